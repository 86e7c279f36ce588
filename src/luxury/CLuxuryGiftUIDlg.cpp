#include "luxury/CLuxuryGiftUIDlg.h"

#include <QCursor>
#include <QIntValidator>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QTimer>
#include <climits>

#include "com/ComMan.h"
#include "common/BeanTotal.h"
#include "common/ChildSignals.h"
#include "common/TextTemplate.h"
#include "gift/CAddWordsAlertDlg.h"
#include "gift/CUserCombox.h"
#include "gift/SendChecks.h"
#include "luxury/CGiftLuxuryListWid.h"
#include "luxury/CLuxuryGiftPreview.h"
#include "luxury/LuxuryTexts.h"
#include "sdk/IPropData.h"
#include "ui_CLuxuryGiftUIDlg.h"

namespace {

constexpr int kDragHeight = 30;
constexpr int kHoverDelayMs = 500;
constexpr int kPreviewGap = 25;
constexpr unsigned kBalanceInTenThousands = 900000000u;
const QRect kUserBoxGeometry(45, 200, 96, 20);

// The list of luxury gifts, in the list area of the form.
CGiftLuxuryListWid* AddGiftList(QWidget* area, QLayout* layout)
{
    auto* list = new CGiftLuxuryListWid(area);
    list->setObjectName(QStringLiteral("GiftLuxry_ListWidget"));
    layout->addWidget(list);
    return list;
}

// The gift id of the list's current item; 0 (no gift) without one.
int ChosenGiftId(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    return item ? item->data(CGiftLuxuryListWid::kGiftIdRole).toInt() : 0;
}

} // namespace

CLuxuryGiftUIDlg::CLuxuryGiftUIDlg(QWidget* parent) : CCustomFrame(parent), ui(new Ui::CLuxuryGiftUIDlg)
{
    ui->setupUi(this);
    EnableMax(false);
    EnableStretch(false);
    SetDragHeight(kDragHeight);

    m_pListWidget = AddGiftList(ui->GiftLuxury_Widget, ui->vlay_list);
    // Over the room the choice area leaves for it, next to "赠予:".
    m_pUserBox = new CUserCombox(USER_BOX_USERS, this);
    m_pUserBox->setGeometry(kUserBoxGeometry);
    ui->GiftLuxury_Count->setValidator(new QIntValidator(0, INT_MAX, ui->GiftLuxury_Count));
    m_pTimerHover = new QTimer(this);
    m_pTimerHover->setObjectName(QStringLiteral("m_pTimerHover"));
    m_pTimerHover->setSingleShot(true);
    // A window of its own (a tool window), owned by the dialog; hidden until a hover.
    m_pPreview = new CLuxuryGiftPreview(this);
    m_pPreview->hide();

    connect(m_pListWidget, &QListWidget::itemEntered, this, &CLuxuryGiftUIDlg::OnItemEntered);
    connect(m_pListWidget, &QListWidget::itemClicked, this, &CLuxuryGiftUIDlg::CalcPrice);
    connect(m_pListWidget, &CGiftLuxuryListWid::sigLeaveEvent, this, &CLuxuryGiftUIDlg::OnLeaveEvent);
    connect(ui->GiftLuxury_Count, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CLuxuryGiftUIDlg::CalcPrice);
    connect(ui->GiftLuxury_Count, &QComboBox::editTextChanged, this, &CLuxuryGiftUIDlg::CalcPrice);
    connect(ui->GiftLuxry_GiftButton, &QToolButton::clicked, this, &CLuxuryGiftUIDlg::OnSendClicked);
    connect(m_pTimerHover, &QTimer::timeout, this, &CLuxuryGiftUIDlg::OnTimeOut);
    connect(ui->GiftLuxury_CloseBtn, &QPushButton::clicked, this, &CLuxuryGiftUIDlg::close);
    // A press from a screen reader has no pointer resting on the item: its card shows
    // at once.
    connect(m_pListWidget, &CGiftLuxuryListWid::sigShowCard, this, [this](QListWidgetItem* item) {
        if (item)
            _PreviewAbove(item);
    });
    _NameControls();
}

// Names for screen readers: the picture-only buttons, and the boxes after their labels.
void CLuxuryGiftUIDlg::_NameControls()
{
    ui->GiftLuxry_GiftButton->setAccessibleName(luxurytext::Send());
    ui->GiftLuxury_CloseBtn->setAccessibleName(luxurytext::Close());
    m_pListWidget->setAccessibleName(luxurytext::GiftList());
    ui->GiftLuxury_Count->setAccessibleName(luxurytext::Count());
    ui->GiftLuxury_Count->lineEdit()->setAccessibleName(luxurytext::Count());
    ui->label_2->setBuddy(ui->GiftLuxury_Count);
    auto* recipient = m_pUserBox->findChild<QComboBox*>();
    QWidget* stop = recipient ? static_cast<QWidget*>(recipient) : m_pUserBox;
    if (stop->accessibleName().isEmpty())
        stop->setAccessibleName(luxurytext::Recipient());
    ui->label->setBuddy(stop);
}

CLuxuryGiftUIDlg::~CLuxuryGiftUIDlg()
{
    commonui::DisconnectChildrenFrom(this);
    delete ui;
}

void CLuxuryGiftUIDlg::SetUserBeans(int beans)
{
    const unsigned value = static_cast<unsigned>(beans);
    ui->GiftLuxury_Beans->setText(
        value > kBalanceInTenThousands
            ? commonui::FillTemplate(luxurytext::BalanceInTenThousands(), {QString::number(value / 10000u)})
            : commonui::FillTemplate(luxurytext::Balance(), {QString::number(value)}));
}

void CLuxuryGiftUIDlg::ChangeRoom()
{
    m_pUserBox->ClearComBox();
    ui->GiftLuxury_Count->setEditText(QStringLiteral("1"));
    ui->GiftLuxury_Price->setText(QStringLiteral("0"));
}

void CLuxuryGiftUIDlg::InitCommonContainer()
{
    base::scoped_refptr<IPropData> props = com::Find<IPropData>();
    if (!props)
        return;
    std::vector<GiftInfoPtr> gifts;
    props->GetLuxuryGifts(gifts);
    for (const GiftInfoPtr& gift : gifts) {
        if (!gift)
            continue;
        const QPixmap picture(gift->imagePath);
        QIcon icon(picture);
        // The chosen gift keeps its own colours instead of the style's tinted copy.
        icon.addPixmap(picture, QIcon::Selected);
        auto* item = new QListWidgetItem(icon, QString());
        item->setSizeHint(QSize(CGiftLuxuryListWid::kIconWidth, CGiftLuxuryListWid::kIconHeight));
        item->setData(CGiftLuxuryListWid::kGiftIdRole, gift->giftId);
        m_pListWidget->addItem(item);
    }
}

bool CLuxuryGiftUIDlg::CheckNumber(const QString& text)
{
    // A refused count is put back to one a send accepts: 1314 above the limit, else 1.
    switch (sendcheck::CheckCountText(text, this)) {
    case sendcheck::CountText::Valid:
        return true;
    case sendcheck::CountText::TooMany:
        ui->GiftLuxury_Count->setEditText(QString::number(sendcheck::kMaxCount));
        return false;
    case sendcheck::CountText::NotValid:
        ui->GiftLuxury_Count->setEditText(QStringLiteral("1"));
        return false;
    }
    return false;
}

void CLuxuryGiftUIDlg::CalcPrice()
{
    const QString text = ui->GiftLuxury_Count->currentText();
    if (!CheckNumber(text))
        return;
    QListWidgetItem* item = m_pListWidget->currentItem();
    if (!item)
        return;
    base::scoped_refptr<IPropData> props = com::Find<IPropData>();
    GiftInfoPtr gift =
        props ? props->GetGiftInfo(item->data(CGiftLuxuryListWid::kGiftIdRole).toInt()) : nullptr;
    if (gift)
        ui->GiftLuxury_Price->setText(beantotal::Format(beantotal::Total(gift->price, text.toInt())));
}

void CLuxuryGiftUIDlg::OnItemEntered(QListWidgetItem* item)
{
    Q_UNUSED(item)
    if (m_pPreview->isVisible())
        m_pPreview->hide();
    m_pTimerHover->start(kHoverDelayMs);
}

void CLuxuryGiftUIDlg::OnTimeOut()
{
    m_pTimerHover->stop();
    OnPreviewItem();
}

void CLuxuryGiftUIDlg::OnLeaveEvent()
{
    m_pTimerHover->stop();
    if (m_pPreview->isVisible())
        m_pPreview->hide();
}

void CLuxuryGiftUIDlg::OnPreviewItem()
{
    // Where the pointer really is now, not where it entered the item.
    const QPoint pos = m_pListWidget->viewport()->mapFromGlobal(QCursor::pos());
    QListWidgetItem* item = m_pListWidget->itemAt(pos);
    if (!item)
        return;
    _PreviewAbove(item);
}

void CLuxuryGiftUIDlg::_PreviewAbove(QListWidgetItem* item)
{
    m_pTimerHover->stop();
    const int giftId = item->data(CGiftLuxuryListWid::kGiftIdRole).toInt();
    // The item's area is the one its hit test uses, so its centre is the centre of
    // the run of points around the pointer that still hit the item.
    const QRect cell = m_pListWidget->visualItemRect(item);
    const QPoint centre = m_pListWidget->viewport()->mapToGlobal(cell.center());
    m_pPreview->move(centre.x() - m_pPreview->width() / 2, centre.y() - m_pPreview->height() - kPreviewGap);
    m_pPreview->ShowGift(giftId);
}

void CLuxuryGiftUIDlg::OnSendClicked()
{
    // The gift dialog's checks in the same order, but: common gifts only, always the
    // room balance and the room's own user list, and always the words dialog.
    const int giftId = ChosenGiftId(m_pListWidget);
    const int count = ui->GiftLuxury_Count->currentText().toInt();
    const unsigned toUin = m_pUserBox->GetCurrentUin();
    sendcheck::GiftRecord gift;
    if (!sendcheck::InputAllowsSend() || !sendcheck::GiftChosen(giftId, this) ||
        !sendcheck::CountInRange(count, this) ||
        !sendcheck::ReadCatalogue(giftId, sendcheck::Catalogue::Gifts, gift) ||
        !sendcheck::RecipientChosen(toUin, this))
        return;
    const quint64 total = beantotal::Total(gift.price, count);
    QString nick;
    if (!sendcheck::BalanceCovers(sendcheck::Wallet::Room, total, this) ||
        !sendcheck::RecipientStillInRoom(toUin, sendcheck::UserList::RoomUsersOnly, this, nick))
        return;
    // Without parent, as its own window; it sends the gift itself when the user agrees.
    CAddWordsAlertDlg confirm(nick, toUin, giftId, gift.name, count, gift.unit, total, gift.words, nullptr);
    confirm.exec();
}
