/*
 * Helpers behind the backpack pages' shared behaviour: the Return/Enter test, the modal warning
 * box, the validity line, the hover card and re-selecting after rows change. FollowHover and
 * ForgetHover keep the card and the caller's hoveredRow in step: the row is -1 exactly when the
 * card has been hidden through them. StillSelected and SelectOnly split re-selection into finding
 * the row and then selecting it.
 */
#include "package/PackagePageSupport.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>

#include "ExtendWidgets/CCustomMsgBox.h"
#include "common/TextTemplate.h"
#include "gift/GiftPainting.h"
#include "package/PackagePreview.h"
#include "sdk/HostRecords.h"

namespace packagepage {

bool IsSendKey(const QEvent* event)
{
    // The type must be checked before the cast, because only key events can be read as a
    // QKeyEvent.
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void Tell(QWidget* page, const QString& text)
{
    CCustomMsgBox box(CCustomMsgBox::ML_WARNING, CCustomMsgBox::BM_FIRST, page);
    box.SetContent(text);
    box.Exec(0, true);
}

QString ValidityText(const PropInPackage& item)
{
    // Only the start time decides; an empty end time still gives "<start>-".
    if (item.startTime.empty())
        return QStringLiteral("无限期");
    return commonui::FillTemplate(QStringLiteral("%1-%2"), {QString::fromStdString(item.startTime),
                                                            QString::fromStdString(item.endTime)});
}

void FollowHover(QListView* grid, PackagePreview* card, int& hoveredRow, QObject* watched, QEvent* event,
                 const std::function<CardText(int row)>& cardOf)
{
    if (watched == grid && event->type() == QEvent::Leave) {
        ForgetHover(card, hoveredRow);
        return;
    }
    if (watched != grid->viewport() || event->type() != QEvent::MouseMove)
        return;
    const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
    const QModelIndex index = grid->indexAt(pos);
    if (!index.isValid()) {
        ForgetHover(card, hoveredRow);
        return;
    }
    // Moving within the same cell keeps the card as it is. Refilling it would replace its movie on
    // every mouse move.
    if (index.row() == hoveredRow)
        return;
    hoveredRow = index.row();
    const QPoint cell = GetListViewItemPos(grid, pos);
    const CardText text = cardOf(index.row());
    card->SetShowParam(text.picture, text.name, text.value, text.expiry);
    // The card is 110 x 148, so for a cell point of (100, 200) it goes to (67, 52), with its
    // bottom edge on that point.
    card->move(cell.x() + 22 - card->width() / 2, cell.y() - card->height());
    card->show();
}

void ForgetHover(PackagePreview* card, int& hoveredRow)
{
    card->hide();
    hoveredRow = -1;
}

QModelIndex StillSelected(const QListView* grid, int selectedRow,
                          const std::function<bool(const QModelIndex&)>& sameItem)
{
    // Without a model, or with no choice (-1), nothing is selected.
    if (!grid->model() || selectedRow < 0)
        return QModelIndex();
    const QModelIndex index = grid->model()->index(selectedRow, 0);
    return index.isValid() && sameItem(index) ? index : QModelIndex();
}

void SelectOnly(QListView* grid, const QModelIndex& index)
{
    QItemSelectionModel* selection = grid->selectionModel();
    if (!selection)
        return;
    // Clearing first means an invalid index leaves no selection behind.
    selection->clear();
    if (index.isValid())
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

} // namespace packagepage
