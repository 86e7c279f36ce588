#include "luxury/CLuxuryGiftUIDlg.h"

#include <QCursor>
#include <QIntValidator>
#include <QListWidgetItem>
#include <QTimer>
#include <climits>

#include "ExtendWidgets/CCustomMsgBox.h"
#include "com/ComMan.h"
#include "common/BeanTotal.h"
#include "common/ChildSignals.h"
#include "common/TextCodec.h"
#include "common/TextTemplate.h"
#include "gift/BalanceChecks.h"
#include "gift/CAddWordsAlertDlg.h"
#include "gift/CUserCombox.h"
#include "host/CTextTable.h"
#include "luxury/CGiftLuxuryListWid.h"
#include "luxury/CLuxuryGiftPreview.h"
#include "sdk/IPropData.h"
#include "sdk/IRoomIOManager.h"
#include "sdk/ITextEditView.h"
#include "sdk/IUserListManager.h"
#include "ui_CLuxuryGiftUIDlg.h"

namespace {

constexpr int kDragHeight = 30;
constexpr int kHoverDelayMs = 500;
constexpr int kPreviewGap = 25;
constexpr int kMaxCount = 1314;
constexpr unsigned kBalanceInTenThousands = 900000000u;
// Gifts in this id range offer their extra text as the default words.
constexpr int kFirstWordsGift = 3001;
constexpr int kLastWordsGift = 3998;
const QRect kUserBoxGeometry(45, 200, 96, 20);

// What a send needs of the catalogue record of a gift.
struct GiftChoice
{
    qint64 price = 0;
    QString name;
    QString unit;
    QString words;
};

// The gift's price, name, unit and default words; a gift the catalogue does not know
// stays at price 0 without texts. False without the catalogue.
bool ReadGift(int giftId, GiftChoice& choice)
{
    base::scoped_refptr<IPropData> props = com::Find<IPropData>();
    if (!props)
        return false;
    if (GiftInfoPtr gift = props->GetGiftInfo(giftId)) {
        choice.price = gift->price;
        choice.name = gift->name;
        choice.unit = gift->unit;
        if (giftId >= kFirstWordsGift && giftId <= kLastWordsGift)
            choice.words = gift->extraText;
    }
    return true;
}

// The recipient's record in the room's user list; `listed` is false without the list.
UserInfoPtr RecipientRecord(unsigned uin, bool& listed)
{
    base::scoped_refptr<IUserListManager> users = com::Find<IUserListManager>();
    listed = static_cast<bool>(users);
    return users ? users->GetUserInfo(uin) : nullptr;
}

} // namespace

CLuxuryGiftUIDlg::CLuxuryGiftUIDlg(QWidget* parent) : CCustomFrame(parent), ui(new Ui::CLuxuryGiftUIDlg)
{
    ui->setupUi(this);
    EnableMax(false);
    EnableStretch(false);
    SetDragHeight(kDragHeight);

    m_pListWidget = new CGiftLuxuryListWid(ui->GiftLuxury_Widget);
    m_pListWidget->setObjectName(QStringLiteral("GiftLuxry_ListWidget"));
    ui->vlay_list->addWidget(m_pListWidget);
    connect(m_pListWidget, &QListWidget::itemEntered, this, &CLuxuryGiftUIDlg::OnItemEntered);
    connect(m_pListWidget, &QListWidget::itemClicked, this, &CLuxuryGiftUIDlg::CalcPrice);
    connect(m_pListWidget, &CGiftLuxuryListWid::sigLeaveEvent, this, &CLuxuryGiftUIDlg::OnLeaveEvent);

    // Over the room the choice area leaves for it, next to "赠予:".
    m_pUserBox = new CUserCombox(USER_BOX_USERS, this);
    m_pUserBox->setGeometry(kUserBoxGeometry);

    ui->GiftLuxury_Count->setValidator(new QIntValidator(0, INT_MAX, ui->GiftLuxury_Count));
    connect(ui->GiftLuxury_Count, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CLuxuryGiftUIDlg::CalcPrice);
    connect(ui->GiftLuxury_Count, &QComboBox::editTextChanged, this, &CLuxuryGiftUIDlg::CalcPrice);

    m_pTimerHover = new QTimer(this);
    m_pTimerHover->setObjectName(QStringLiteral("m_pTimerHover"));
    m_pTimerHover->setSingleShot(true);
    connect(ui->GiftLuxry_GiftButton, &QToolButton::clicked, this, &CLuxuryGiftUIDlg::OnSendClicked);
    connect(m_pTimerHover, &QTimer::timeout, this, &CLuxuryGiftUIDlg::OnTimeOut);
    connect(ui->GiftLuxury_CloseBtn, &QPushButton::clicked, this, &CLuxuryGiftUIDlg::close);

    // A window of its own (a tool window), owned by the dialog; hidden until a hover.
    m_pPreview = new CLuxuryGiftPreview(this);
    m_pPreview->hide();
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
            ? commonui::FillTemplate(QStringLiteral("%1万豆"), {QString::number(value / 10000u)})
            : commonui::FillTemplate(QStringLiteral("%1豆"), {QString::number(value)}));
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
    bool ok = false;
    const int count = text.toInt(&ok, 10);
    if (ok && count != 0) {
        if (count <= kMaxCount)
            return true;
        _Tell(QStringLiteral("礼物数量不能超过1314"));
        ui->GiftLuxury_Count->setEditText(QStringLiteral("1314"));
        return false;
    }
    _Tell(QStringLiteral("请输入正确的数量"));
    ui->GiftLuxury_Count->setEditText(QStringLiteral("1"));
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
    m_pTimerHover->stop();
    const int giftId = item->data(CGiftLuxuryListWid::kGiftIdRole).toInt();
    // The item's area is the one its hit test uses, so its centre is the centre of
    // the run of points around the pointer that still hit the item.
    const QRect cell = m_pListWidget->visualItemRect(item);
    const QPoint centre = m_pListWidget->viewport()->mapToGlobal(cell.center());
    m_pPreview->move(centre.x() - m_pPreview->width() / 2, centre.y() - m_pPreview->height() - kPreviewGap);
    m_pPreview->ShowGift(giftId);
}

void CLuxuryGiftUIDlg::_Tell(const QString& text)
{
    CCustomMsgBox box(CCustomMsgBox::ML_WARNING, CCustomMsgBox::BM_FIRST, this);
    box.SetContent(text);
    box.Exec(0, true);
}

void CLuxuryGiftUIDlg::OnSendClicked()
{
    if (base::scoped_refptr<ITextEditView> input = com::Find<ITextEditView>())
        if (input->IsSendLocked(0))
            return;
    const CTextTable& texts = CTextTable::Instance();
    QListWidgetItem* item = m_pListWidget->currentItem();
    if (!item)
        return _Tell(texts.Text(TextId::ChooseGift));
    const int giftId = item->data(CGiftLuxuryListWid::kGiftIdRole).toInt();
    if (giftId == 0)
        return _Tell(texts.Text(TextId::ChooseGift));
    const int count = ui->GiftLuxury_Count->currentText().toInt();
    if (count < 1 || count > kMaxCount)
        return _Tell(texts.Text(TextId::EnterValidCount));
    GiftChoice gift;
    if (!ReadGift(giftId, gift))
        return;
    const unsigned toUin = m_pUserBox->GetCurrentUin();
    if (toUin == 0)
        return _Tell(QStringLiteral("请选择要赠送的好友"));
    const quint64 total = beantotal::Total(gift.price, count);
    if (!balance::CheckBeanBalance(total, this))
        return;
    if (!com::Find<IRoomIOManager>())
        return;
    bool listed = false;
    const UserInfoPtr recipient = RecipientRecord(toUin, listed);
    if (!listed)
        return;
    if (!recipient)
        return _Tell(texts.Text(TextId::RecipientLeft));

    // Without parent, as its own window; it sends the gift itself when the user agrees.
    CAddWordsAlertDlg confirm(commonui::DecodeLocal8Bit(recipient->nick), toUin, giftId, gift.name, count,
                              gift.unit, total, gift.words, nullptr);
    confirm.exec();
}
