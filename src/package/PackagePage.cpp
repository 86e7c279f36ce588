#include "package/PackagePage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "common/ChildSignals.h"
#include "common/TextTemplate.h"
#include "gift/CUserCombox.h"
#include "gift/GiftPainting.h"
#include "gift/SendKey.h"
#include "gift/WarningBox.h"
#include "package/PackageListView.h"
#include "package/PackageModel.h"
#include "package/PackagePreview.h"
#include "package/PackageTexts.h"

namespace {

constexpr int kFormHeight = 58;

} // namespace

PackagePage::PackagePage(QWidget* parent) : QWidget(parent)
{
    // The grid reports its and its viewport's events to the page (eventFilter).
    m_pListView = new PackageListView(this);
    RegisterPackageGridAccessible();
}

PackagePage::~PackagePage()
{
    commonui::DisconnectChildrenFrom(this);
}

// ---- construction -------------------------------------------------------------------

void PackagePage::_SetUpGrid(QAbstractItemModel* model, QAbstractItemDelegate* painter)
{
    m_pListView->setItemDelegate(painter);
    m_pListView->setModel(model);
    connect(m_pListView, &QAbstractItemView::clicked, this, &PackagePage::OnItemClicked);
}

void PackagePage::_PlaceForm(QWidget* form)
{
    form->setFixedHeight(kFormHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pListView);
    layout->addWidget(form);
}

CUserCombox* PackagePage::_AddRecipientBox(QWidget* form, QLabel* label)
{
    auto* box = new CUserCombox(USER_BOX_USERS, form);
    box->setGeometry(36, 6, 97, 22);
    QWidget* stop = _RecipientStop(box);
    if (stop->accessibleName().isEmpty())
        stop->setAccessibleName(packagetext::Recipient());
    label->setBuddy(stop);
    return box;
}

QWidget* PackagePage::_RecipientStop(CUserCombox* box)
{
    auto* combo = box->findChild<QComboBox*>();
    return combo ? static_cast<QWidget*>(combo) : box;
}

void PackagePage::_Finish(QAbstractButton* send, const QMetaMethod& signal,
                          std::initializer_list<QWidget*> stops)
{
    m_sendSignal = signal;
    connect(send, &QAbstractButton::clicked, this, &PackagePage::OnSend);
    m_pPreview = new PackagePreview(this);
    // The keyboard path of a page: the grid (arrows, then Space or Enter), then the
    // page's boxes, then the button.
    send->setFocusPolicy(Qt::StrongFocus);
    QWidget* previous = m_pListView;
    for (QWidget* stop : stops) {
        setTabOrder(previous, stop);
        previous = stop;
    }
    setTabOrder(previous, send);
}

// ---- sending --------------------------------------------------------------------------

void PackagePage::OnSend()
{
    // Outside a gift dialog nobody takes the send: the page does nothing.
    if (!isSignalConnected(m_sendSignal))
        return;
    if (const std::optional<QString> missing = _MissingChoice()) {
        commonui::ShowWarning(this, *missing);
        return;
    }
    _EmitSend();
}

bool PackagePage::event(QEvent* event)
{
    if (commonui::IsSendKey(event))
        OnSend();
    return QWidget::event(event);
}

// ---- the choice across new rows ------------------------------------------------------

void PackagePage::ReapplySelection()
{
    _ForgetHover();
    const QModelIndex index = _StillSelected();
    OnItemClicked(index);
    _SelectOnly(index);
}

// The index of the selected row while that row still holds the item the user chose,
// else an invalid index: a row number alone would silently move the choice to whatever
// item now sits there.
QModelIndex PackagePage::_StillSelected() const
{
    if (!m_pListView->model() || m_nSelectedRow < 0)
        return QModelIndex();
    const QModelIndex index = m_pListView->model()->index(m_nSelectedRow, 0);
    return index.isValid() && _HoldsChoice(index) ? index : QModelIndex();
}

// `index` becomes the grid's only selected and current index; an invalid index leaves
// the grid without selection.
void PackagePage::_SelectOnly(const QModelIndex& index)
{
    QItemSelectionModel* selection = m_pListView->selectionModel();
    if (!selection)
        return;
    selection->clear();
    if (index.isValid())
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

// ---- the hover card -------------------------------------------------------------------

PackagePage::CardText PackagePage::_CardOfModelRow(const QModelIndex& index, int pictureRole)
{
    return CardText{index.data(pictureRole).toString(), index.data(PackageModel::NameRole).toString(),
                    index.data(PackageModel::ValueRole).toString(),
                    index.data(PackageModel::ExpiryRole).toString()};
}

bool PackagePage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pListView && _ChooseByKey(event))
        return true;
    // The grid reports to the page from its own construction on, before the card exists.
    if (m_pPreview)
        _FollowHover(watched, event);
    return QWidget::eventFilter(watched, event);
}

// Leaving the grid or moving over empty space hides the card; moving onto another cell
// fills the card with that row's content and shows it above the cell.
void PackagePage::_FollowHover(QObject* watched, QEvent* event)
{
    if (watched == m_pListView && event->type() == QEvent::Leave) {
        _ForgetHover();
        return;
    }
    if (watched != m_pListView->viewport() || event->type() != QEvent::MouseMove)
        return;
    const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
    const QModelIndex index = m_pListView->indexAt(pos);
    if (!index.isValid()) {
        _ForgetHover();
        return;
    }
    if (index.row() == m_nHoveredRow)
        return;
    m_nHoveredRow = index.row();
    const QPoint cell = GetListViewItemPos(m_pListView, pos);
    const CardText text = _CardOf(index.row());
    m_pPreview->SetShowParam(text.picture, text.name, text.value, text.expiry);
    m_pPreview->move(cell.x() + 22 - m_pPreview->width() / 2, cell.y() - m_pPreview->height());
    m_pPreview->show();
}

// Hides the card and forgets the hovered row (its number may name another item now).
void PackagePage::_ForgetHover()
{
    m_pPreview->hide();
    m_nHoveredRow = -1;
}

// ---- screen readers and the keyboard ------------------------------------------------

QString PackagePage::AccessibleItemName(int row) const
{
    const QModelIndex index = m_pListView->model() ? m_pListView->model()->index(row, 0) : QModelIndex();
    return commonui::FillTemplate(packagetext::ItemNameAndCount(),
                                  {index.data(PackageModel::NameRole).toString(),
                                   QString::number(index.data(PackageModel::CountRole).toInt())});
}

QString PackagePage::AccessibleItemDescription(int row) const
{
    const CardText card = _CardOf(row);
    return commonui::FillTemplate(packagetext::CardDescription(), {card.value, card.expiry});
}

void PackagePage::ClickRow(int row)
{
    const QModelIndex index = m_pListView->model() ? m_pListView->model()->index(row, 0) : QModelIndex();
    if (!index.isValid())
        return;
    if (QItemSelectionModel* selection = m_pListView->selectionModel())
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    emit m_pListView->pressed(index);
    emit m_pListView->clicked(index);
}

// Space on the grid chooses the current cell as a click does. Return and Enter choose
// it too when it is not the chosen one yet (a second choice would refill the count
// box), then go on to the page, which sends.
bool PackagePage::_ChooseByKey(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const QModelIndex current = m_pListView->currentIndex();
    if (!current.isValid())
        return false;
    if (key == Qt::Key_Space || key == Qt::Key_Select) {
        ClickRow(current.row());
        return true;
    }
    if (commonui::IsSendKey(event) && current.row() != m_nSelectedRow)
        ClickRow(current.row());
    return false;
}
