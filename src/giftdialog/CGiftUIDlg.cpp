#include "giftdialog/CGiftUIDlg.h"

#include <QAction>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <optional>

#include "ExtendWidgets/CCustomMenu.h"
#include "ExtendWidgets/CCustomMsgBox.h"
#include "ExtendWidgets/CTabWidget.h"
#include "com/ComMan.h"
#include "common/BeanTotal.h"
#include "common/HostFiles.h"
#include "common/TextCodec.h"
#include "common/TextTemplate.h"
#include "gift/BalanceChecks.h"
#include "gift/GiftListView.h"
#include "gift/GiftListViewModel.h"
#include "gift/ItemInfo.h"
#include "giftdialog/CGiftContainer.h"
#include "giftdialog/CGiftPreview.h"
#include "giftdialog/CLuckyGiftContainer.h"
#include "giftdialog/CSysPromptDlg.h"
#include "giftdialog/CommonPage.h"
#include "giftdialog/LuckyPage.h"
#include "host/CTextTable.h"
#include "log/Log.h"
#include "package/CPackageContainer.h"
#include "package/PackageCouponPage.h"
#include "package/PackageGiftPage.h"
#include "package/PackageStampPage.h"
#include "sdk/IClientConfig.h"
#include "sdk/IMyContantInfo.h"
#include "sdk/IPTPUserListManager.h"
#include "sdk/IPropData.h"
#include "sdk/IPropMallView.h"
#include "sdk/IRoomIOManager.h"
#include "sdk/ITextEditView.h"
#include "sdk/IUserListManager.h"
#include "sys/Sys.h"
#include "ui_CGiftUIDlg.h"

namespace {

// The send bars and the backpack pages only say what the user pressed; the dialog
// checks gift sends and speaks to the host.
void ConnectSends(CGiftUIDlg* dialog, CPackageContainer* package)
{
    for (CommonPage* bar : dialog->findChildren<CommonPage*>())
        QObject::connect(bar, &CommonPage::SigSend, dialog, &CGiftUIDlg::OnSendClicked);
    for (LuckyPage* bar : dialog->findChildren<LuckyPage*>())
        QObject::connect(bar, &LuckyPage::SigSend, dialog, &CGiftUIDlg::OnSendClicked);
    for (PackageGiftPage* page : package->findChildren<PackageGiftPage*>())
        QObject::connect(page, &PackageGiftPage::SigUseGift, dialog, &CGiftUIDlg::SigUseGiftInPackage);
    for (PackageStampPage* page : package->findChildren<PackageStampPage*>())
        QObject::connect(page, &PackageStampPage::SigUseStamp, dialog, &CGiftUIDlg::SigUseStampInPackage);
    for (PackageCouponPage* page : package->findChildren<PackageCouponPage*>())
        QObject::connect(page, &PackageCouponPage::SigUseCoupon, dialog, &CGiftUIDlg::SigUseCouponInPackage);
}

constexpr int kRecommendCategory = 1069;
constexpr int kHiddenCategory = 10;
constexpr int kGuardCategory = 5;
constexpr int kNoFlashCategory = 1;
constexpr int kFlashWithoutRecipient = 4;
constexpr int kMaxCount = 1314;
constexpr quint64 kConfirmFrom = 500000;
constexpr int kMainLucky = 0, kMainCommon = 1, kMainFlash = 2, kMainPackage = 3;

// The room's kind as the host reports it (any value), or nothing when the host has
// no room component.
std::optional<int> ReportedRoomKind()
{
    base::scoped_refptr<IRoomIOManager> roomIO = com::Find<IRoomIOManager>();
    if (!roomIO)
        return std::nullopt;
    return roomIO->GetRoomType();
}

int RoomKind()
{
    return ReportedRoomKind().value_or(-1);
}

ItemInfo ItemOf(const GiftInfo& gift)
{
    ItemInfo item;
    item.m_nGiftId = gift.giftId;
    item.m_uPrice = static_cast<quint32>(gift.price);
    item.m_strImagePath = gift.imagePath;
    item.m_bLuckyMark = gift.luckyMark;
    item.m_bLuckyLabel = gift.luckyLabel;
    return item;
}

ItemInfo ItemOf(const CFlashGift& gift)
{
    ItemInfo item;
    item.m_nGiftId = gift.flashId;
    item.m_uPrice = static_cast<quint32>(gift.price);
    item.m_strImagePath = gift.imagePath;
    return item;
}

// One grid row per gift that `keep` accepts, in catalogue order.
template <class GiftPtr, class Keep>
std::vector<ItemInfo> ItemsOf(const std::vector<GiftPtr>& gifts, Keep keep)
{
    std::vector<ItemInfo> items;
    for (const GiftPtr& gift : gifts)
        if (gift && keep(*gift))
            items.push_back(ItemOf(*gift));
    return items;
}

const auto kEveryGift = [](const auto&) { return true; };

// The recipient's record in the user list that serves the room's kind; empty when
// the list is missing, the user is not there or the kind is unknown.
UserInfoPtr RecipientInRoom(unsigned uin)
{
    const int kind = RoomKind();
    if (kind == room::kKindPointToPoint) {
        base::scoped_refptr<IPTPUserListManager> list = com::Find<IPTPUserListManager>();
        return list ? list->GetUserInfo(uin) : nullptr;
    }
    if (room::IsListRoomKind(kind)) {
        base::scoped_refptr<IUserListManager> list = com::Find<IUserListManager>();
        return list ? list->GetUserInfo(uin) : nullptr;
    }
    return nullptr;
}

} // namespace

CGiftUIDlg::CGiftUIDlg(QWidget* parent) : QWidget(parent), ui(new Ui::CGiftUIDlg)
{
    commonui::RegisterGiftTypes();
    ui->setupUi(this);
    setObjectName(QStringLiteral("GiftPanel"));
    ui->widget_Tab->setObjectName(QStringLiteral("GiftPanel_Tab1_bg"));
    for (QPushButton* tab : {ui->m_pTabLuckyGift, ui->m_pTabComGift, ui->m_pTabFlashGift, ui->m_pTabPackage})
        tab->setObjectName(QStringLiteral("GiftPanel_Tab1"));
    _PrepareLayout();
    connect(ui->m_tbnCharge, &QToolButton::clicked, this, &CGiftUIDlg::OnChargeClicked);
}

CGiftUIDlg::~CGiftUIDlg()
{
    delete m_pMenu;
    delete ui;
}

void CGiftUIDlg::_PrepareLayout()
{
    m_pLuckyContainer = new CLuckyGiftContainer(this);
    m_pCommonContainer = new CGiftContainer(this);
    m_pFlashContainer = new CGiftContainer(this);
    m_pPackageContainer = new CPackageContainer(this);
    ui->m_tabWidget->addTab(m_pLuckyContainer, ui->m_pTabLuckyGift);
    ui->m_tabWidget->addTab(m_pCommonContainer, ui->m_pTabComGift);
    ui->m_tabWidget->addTab(m_pFlashContainer, ui->m_pTabFlashGift);
    ui->m_tabWidget->addTab(m_pPackageContainer, ui->m_pTabPackage);
    ui->m_tabWidget->setCurrentIndex(kMainLucky);
    connect(ui->m_tabWidget, &CTabWidget::currentChanged, this, &CGiftUIDlg::OnCurrentChanged);
    ConnectSends(this, m_pPackageContainer);
    // Rooms of kind 4 stay on the lucky gifts.
    if (RoomKind() == room::kKindWithoutRecord)
        ui->widget_Tab->hide();
}

void CGiftUIDlg::Initialize(GiftViewType type)
{
    m_eViewType = type;
    const std::uint32_t start = sys::TickCount();
    InitCommonContainer();
    InitLuckyContainer();
    if (type == GIFT_VIEW_PRIVATE_CHAT)
        ui->m_pTabFlashGift->hide();
    LogWrite(37, L"TIME_LIST;", L"GIFT Intialized time:%d", static_cast<int>(sys::TickCount() - start));
}

void CGiftUIDlg::InitCommonContainer()
{
    base::scoped_refptr<IPropData> props = com::Find<IPropData>();
    if (!props)
        return;
    std::vector<CategoryInfo> categories;
    props->GetCommonCategories(categories);
    AddCommonTabPage(QStringLiteral("推荐"), kRecommendCategory);
    // Only a missing room component holds the categories back: a kind the dialog
    // does not know (no room yet, -1) still lists them all.
    const std::optional<int> kind = ReportedRoomKind();
    if (!kind)
        return;
    for (const CategoryInfo& category : categories) {
        if (category.id == kHiddenCategory ||
            (category.id == kGuardCategory && *kind == room::kKindWithoutRecord))
            continue;
        AddCommonTabPage(category.name, category.id);
    }
    connect(m_pCommonContainer, &CGiftContainer::SigCurrentChanged, this,
            &CGiftUIDlg::OnCommonTabIndexChanged);
    m_pCommonContainer->setCurrentIndex(0);
    emit m_pCommonContainer->SigCurrentChanged(0);
}

void CGiftUIDlg::InitFlashContainer()
{
    base::scoped_refptr<IPropData> props = com::Find<IPropData>();
    if (!props)
        return;
    std::vector<CategoryInfo> categories;
    props->GetFlashCategories(categories);
    for (const CategoryInfo& category : categories)
        if (category.id != kNoFlashCategory)
            AddFlashTabPage(category.name, category.id);
    connect(m_pFlashContainer, &CGiftContainer::SigCurrentChanged, this, &CGiftUIDlg::OnFlashTabIndexChanged);
    m_pFlashContainer->setCurrentIndex(0);
    emit m_pFlashContainer->SigCurrentChanged(0);
}

void CGiftUIDlg::InitLuckyContainer()
{
    if (!com::Find<IPropData>())
        return;
    AddLuckyTabPage(QString(), 1);
    connect(m_pLuckyContainer, &CLuckyGiftContainer::SigCurrentChanged, this,
            &CGiftUIDlg::OnLuckyTabIndexChanged);
    m_pLuckyContainer->setCurrentIndex(0);
    emit m_pLuckyContainer->SigCurrentChanged(0);
}

void CGiftUIDlg::AddCommonTabPage(const QString& name, int categoryId)
{
    _AddTabPage(TabKind::Common, name, categoryId);
}

void CGiftUIDlg::AddFlashTabPage(const QString& name, int categoryId)
{
    _AddTabPage(TabKind::Flash, name, categoryId);
}

void CGiftUIDlg::AddLuckyTabPage(const QString& name, int categoryId)
{
    _AddTabPage(TabKind::Lucky, name, categoryId);
}

void CGiftUIDlg::_AddTabPage(TabKind kind, const QString& name, int categoryId)
{
    auto* view = new GiftListView(this);
    auto* model = new GiftListViewModel(view);
    if (kind == TabKind::Lucky)
        view->InstallLuckyDelegate();
    else
        view->InstallNormalDelegate();
    view->SetBackgroundColor(QColor(QStringLiteral("#fbfbfb")));
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setModel(model);
    model->SetListView(view);

    connect(view, &GiftListView::itemClicked, this, &CGiftUIDlg::OnItemClicked);
    if (kind == TabKind::Flash) {
        connect(view, &GiftListView::mouseEnter, this, &CGiftUIDlg::OnShowFlashPropPreview);
        connect(view, &GiftListView::itemRightClicked, this, &CGiftUIDlg::OnItemRightClicked);
    } else {
        connect(view, &GiftListView::mouseEnter, this, &CGiftUIDlg::OnShowPreview);
    }
    connect(view, &GiftListView::mouseLeave, this, &CGiftUIDlg::OnHidePreview);

    TabRecord record;
    record.name = name;
    record.categoryId = categoryId;
    record.view = view;
    record.model = model;
    switch (kind) {
    case TabKind::Common:
        record.tabIndex = m_pCommonContainer->addTab(name, view);
        m_vecCommon.push_back(record);
        break;
    case TabKind::Flash:
        record.tabIndex = m_pFlashContainer->addTab(name, view);
        m_vecFlash.push_back(record);
        break;
    case TabKind::Lucky:
        record.tabIndex = m_pLuckyContainer->addTab(name, view);
        m_vecLucky.push_back(record);
        break;
    }
}

CGiftUIDlg::TabRecord* CGiftUIDlg::_TakeUnloaded(std::vector<TabRecord>& records, int index)
{
    for (TabRecord& record : records) {
        if (record.tabIndex != index)
            continue;
        if (record.loaded)
            return nullptr;
        record.loaded = true;
        return &record;
    }
    return nullptr;
}

void CGiftUIDlg::OnCommonTabIndexChanged(int index)
{
    TabRecord* record = _TakeUnloaded(m_vecCommon, index);
    if (!record)
        return;
    base::scoped_refptr<IPropData> props = com::Find<IPropData>();
    if (!props)
        return;
    std::vector<GiftInfoPtr> gifts;
    std::vector<ItemInfo> items;
    if (record->categoryId == kRecommendCategory) {
        props->GetRecommendGifts(gifts);
        items = ItemsOf(gifts, kEveryGift);
    } else {
        props->GetAllCommonGifts(gifts);
        const int category = record->categoryId;
        items = ItemsOf(gifts, [category](const GiftInfo& gift) { return gift.categoryId == category; });
    }
    record->model->setData(items);
}

void CGiftUIDlg::OnFlashTabIndexChanged(int index)
{
    TabRecord* record = _TakeUnloaded(m_vecFlash, index);
    if (!record)
        return;
    base::scoped_refptr<IPropData> props = com::Find<IPropData>();
    if (!props)
        return;
    std::vector<FlashGiftPtr> gifts;
    props->GetAllFlashGifts(gifts);
    const int category = record->categoryId;
    std::vector<ItemInfo> items =
        ItemsOf(gifts, [category](const CFlashGift& gift) { return gift.categoryId == category; });
    record->model->setData(items);
}

void CGiftUIDlg::OnLuckyTabIndexChanged(int index)
{
    TabRecord* record = _TakeUnloaded(m_vecLucky, index);
    if (!record)
        return;
    base::scoped_refptr<IPropData> props = com::Find<IPropData>();
    if (!props)
        return;
    std::vector<GiftInfoPtr> gifts;
    props->GetLuckyGifts(gifts);
    std::vector<ItemInfo> items = ItemsOf(gifts, kEveryGift);
    record->model->setData(items);
}

void CGiftUIDlg::UpdateCommonGift(int categoryId, const std::vector<base::scoped_refptr<GiftInfo>>& gifts)
{
    auto find = [this](int id) -> TabRecord* {
        for (TabRecord& record : m_vecCommon)
            if (record.categoryId == id)
                return &record;
        return nullptr;
    };
    TabRecord* record = find(categoryId);
    if (!record)
        return;
    TabRecord* recommended = find(kRecommendCategory);
    std::vector<ItemInfo> all, recommendedItems;
    for (const GiftInfoPtr& gift : gifts) {
        if (!gift)
            continue;
        all.push_back(ItemOf(*gift));
        if (gift->recommended) {
            ItemInfo item;
            item.m_nGiftId = gift->giftId;
            item.m_uPrice = static_cast<quint32>(gift->price);
            item.m_strImagePath = gift->imagePath;
            recommendedItems.push_back(item);
        }
    }
    // The recommended tab takes them even before it was shown.
    if (!recommendedItems.empty() && recommended)
        recommended->model->UpdateItems(recommendedItems);
    if (record->loaded)
        record->model->UpdateItems(all);
}

void CGiftUIDlg::UpdateFlashGift(int categoryId, const std::vector<base::scoped_refptr<CFlashGift>>& gifts)
{
    for (TabRecord& record : m_vecFlash) {
        if (record.categoryId != categoryId)
            continue;
        if (!record.loaded)
            return;
        std::vector<ItemInfo> items;
        for (const FlashGiftPtr& gift : gifts)
            if (gift)
                items.push_back(ItemOf(*gift));
        record.model->UpdateItems(items);
        return;
    }
}

void CGiftUIDlg::SetCurrentUser(unsigned uin, QString nick)
{
    Q_UNUSED(uin)
    Q_UNUSED(nick)
}

void CGiftUIDlg::SetUserBeans(unsigned beans)
{
    const int value = static_cast<int>(beans);
    m_pLuckyContainer->setRemainBean(value);
    m_pCommonContainer->setRemainBean(value);
    m_pFlashContainer->setRemainBean(value);
}

void CGiftUIDlg::ChangeRoom()
{
    ui->m_tabWidget->setCurrentIndex(kMainLucky);
    m_pCommonContainer->setCurrentIndex(0);
    m_pFlashContainer->setCurrentIndex(0);
    m_pPackageContainer->setCurrentIndex(0);
}

CPackageContainer* CGiftUIDlg::GetPackageContainer()
{
    return m_pPackageContainer;
}

void CGiftUIDlg::OnCurrentChanged(int index)
{
    switch (index) {
    case kMainLucky:
        m_nCurrentTab = kMainLucky;
        break;
    case kMainCommon:
        m_nCurrentTab = kMainCommon;
        m_pLuckyContainer->closeAll();
        break;
    case kMainFlash:
        if (!m_bFlashInitialized && m_eViewType == GIFT_VIEW_ROOM) {
            InitFlashContainer();
            OnFlashTabIndexChanged(0);
            m_bFlashInitialized = true;
        }
        m_nCurrentTab = kMainFlash;
        m_pLuckyContainer->closeAll();
        break;
    case kMainPackage:
        if (m_pRedPoint && m_pRedPoint->isVisible())
            m_pRedPoint->hide();
        m_nCurrentTab = kMainPackage;
        m_pLuckyContainer->closeAll();
        break;
    default:
        break;
    }
}

void CGiftUIDlg::OnItemClicked(int nId, uint32 nPrice)
{
    switch (m_nCurrentTab) {
    case kMainLucky:
        m_pLuckyContainer->setGiftInfo(nId, nPrice);
        break;
    case kMainCommon:
        m_pCommonContainer->setGiftInfo(nId, nPrice);
        break;
    case kMainFlash:
        m_pFlashContainer->setGiftInfo(nId, nPrice);
        break;
    default:
        break;
    }
}

void CGiftUIDlg::OnItemRightClicked(int Id, QPoint globalPos)
{
    // One menu at a time: the previous one goes when the next is made.
    delete m_pMenu;
    m_pMenu = new CCustomMenu(nullptr);
    QAction* preview = m_pMenu->addAction(QIcon(), QStringLiteral("预览"));
    preview->setData(Id);
    connect(preview, &QAction::triggered, this, &CGiftUIDlg::FlashPreview);
    m_pMenu->popup(globalPos);
}

void CGiftUIDlg::FlashPreview()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    emit SigFlashPreview(action->data().toInt());
}

CGiftPreview* CGiftUIDlg::_Preview()
{
    if (!m_pPreview)
        m_pPreview = new CGiftPreview(this);
    return m_pPreview;
}

void CGiftUIDlg::OnShowPreview(int nId, QPoint globalPos)
{
    _Preview()->ShowGift(nId, globalPos);
}

void CGiftUIDlg::OnShowFlashPropPreview(int nId, QPoint globalPos)
{
    _Preview()->ShowFlashGift(nId, globalPos);
}

void CGiftUIDlg::OnHidePreview()
{
    if (m_pPreview)
        m_pPreview->hide();
}

void CGiftUIDlg::hideEvent(QHideEvent* event)
{
    OnHidePreview();
    QWidget::hideEvent(event);
}

void CGiftUIDlg::ShowPackageNewOrExpire(bool show)
{
    if (!show) {
        if (m_pRedPoint)
            m_pRedPoint->hide();
        return;
    }
    if (!m_pRedPoint) {
        m_pRedPoint = new QLabel(ui->m_pTabPackage);
        m_pRedPoint->setPixmap(commonui::LoadHostPixmap(QStringLiteral("res/common/redpoint.png")));
        m_pRedPoint->setFixedSize(4, 4);
        auto* layout = new QHBoxLayout(ui->m_pTabPackage);
        layout->setContentsMargins(0, 0, 0, 10);
        layout->addItem(new QSpacerItem(30, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        layout->addWidget(m_pRedPoint);
    }
    m_pRedPoint->show();
}

void CGiftUIDlg::OnChargeClicked()
{
    base::scoped_refptr<IMyContantInfo> account = com::Find<IMyContantInfo>();
    if (!account || account->IsRestrictedAccount())
        return;
    if (base::scoped_refptr<IPropMallView> mall = com::Find<IPropMallView>())
        mall->OpenMallView(mall::kPageRecharge, nullptr);
}

void CGiftUIDlg::OnOpenMall()
{
    if (base::scoped_refptr<IPropMallView> mall = com::Find<IPropMallView>())
        mall->OpenMallView(mall::kPageGiftMall, nullptr);
}

void CGiftUIDlg::OnHelpClicked()
{
    base::scoped_refptr<IClientConfig> config = com::Find<IClientConfig>();
    if (config)
        QDesktopServices::openUrl(
            QUrl(config->GetConfigValue(QStringLiteral("Prop"), QStringLiteral("HELP_URL"))));
}

void CGiftUIDlg::OnTextChanged(QString text)
{
    if (!text.isEmpty() && text != QStringLiteral("5(一组)"))
        CheckNumber(text);
}

bool CGiftUIDlg::CheckNumber(const QString& text)
{
    bool ok = false;
    const int count = text.toInt(&ok, 10);
    if (!ok || count == 0) {
        _Tell(QStringLiteral("请输入正确的数量"));
        return false;
    }
    if (count > kMaxCount) {
        _Tell(QStringLiteral("礼物数量不能超过1314"));
        return false;
    }
    return true;
}

void CGiftUIDlg::_Tell(const QString& text)
{
    CCustomMsgBox box(CCustomMsgBox::ML_WARNING, CCustomMsgBox::BM_FIRST, this);
    box.SetContent(text);
    box.Exec(0, true);
}

bool CGiftUIDlg::_CheckBalance(quint64 total, bool privateChat)
{
    return privateChat ? balance::CheckImBeanBalance(total, this) : balance::CheckBeanBalance(total, this);
}

void CGiftUIDlg::OnSendClicked(uint32 dstUin, int propId, int propNum)
{
    if (base::scoped_refptr<ITextEditView> input = com::Find<ITextEditView>())
        if (input->IsSendLocked(0))
            return;
    const CTextTable& texts = CTextTable::Instance();
    if (propId == 0)
        return _Tell(texts.Text(TextId::ChooseGift));
    if (propNum < 1 || propNum > kMaxCount)
        return _Tell(texts.Text(TextId::EnterValidCount));
    base::scoped_refptr<IPropData> props = com::Find<IPropData>();
    if (!props)
        return;

    qint64 price = 0;
    QString name, unit;
    if (GiftInfoPtr gift = props->GetGiftInfo(propId)) {
        price = gift->price;
        name = gift->name;
        unit = gift->unit;
    } else if (FlashGiftPtr flash = props->GetFlashGift(propId)) {
        price = flash->price;
        name = flash->name;
        unit = flash->unit;
        if (flash->categoryId == kFlashWithoutRecipient) {
            if (_CheckBalance(beantotal::Total(price, propNum), false))
                emit SigSendGift(0, propId, propNum, true);
            return;
        }
    }
    if (dstUin == 0)
        return _Tell(QStringLiteral("请选择要赠送的好友"));

    const quint64 total = beantotal::Total(price, propNum);
    QString nick;
    if (m_eViewType == GIFT_VIEW_PRIVATE_CHAT) {
        if (_CheckBalance(total, true))
            emit SigSendGift(dstUin, propId, propNum, false);
        return;
    }
    if (m_eViewType == GIFT_VIEW_ROOM) {
        if (!_CheckBalance(total, false))
            return;
        if (!com::Find<IRoomIOManager>())
            return;
        UserInfoPtr recipient = RecipientInRoom(dstUin);
        if (!recipient)
            return _Tell(texts.Text(TextId::RecipientLeft));
        nick = commonui::DecodeLocal8Bit(recipient->nick);
    }

    const QString confirmation = commonui::FillTemplate(
        texts.Text(TextId::ConfirmSend),
        {nick, QString::number(dstUin), QString::number(propNum), unit, name, QString::number(total)});
    if (total < kConfirmFrom) {
        emit SigSendGift(dstUin, propId, propNum, false);
        return;
    }
    CSysPromptDlg prompt(texts.Text(TextId::SystemPrompt), confirmation, 2, nullptr);
    prompt.SetIcon(2);
    const int answer = prompt.Run();
    if (answer == CSysPromptDlg::RESULT_CANCELLED)
        return;
    emit SigSendGift(dstUin, propId, propNum, answer == CSysPromptDlg::RESULT_CONFIRMED_MARQUEE);
}
