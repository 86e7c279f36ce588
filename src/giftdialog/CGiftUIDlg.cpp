/*
 * Implements the gift panel. _PrepareLayout creates the four main containers; Initialize then adds
 * category tabs through _AddTabPage, which records each tab's view, model, category and container
 * index in m_vecCommon, m_vecFlash or m_vecLucky. A container's SigCurrentChanged reaches
 * On*TabIndexChanged, where _TakeUnloaded marks the matching record loaded and FillOnce fills its
 * grid from IPropData, so each tab loads at most once. Catalogue updates merge only into loaded
 * tabs, apart from the recommended tab. Grid hovers drive the lazily made preview, and send-bar
 * presses go through OnSendClicked's checks to SigSendGift. Flash tabs are created only on the
 * first visit to the flash main tab in room mode.
 */
#include "giftdialog/CGiftUIDlg.h"

#include <QAction>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <optional>

#include "ExtendWidgets/CCustomMenu.h"
#include "ExtendWidgets/CTabWidget.h"
#include "com/ComMan.h"
#include "common/BeanTotal.h"
#include "common/HostFiles.h"
#include "common/LogCodes.h"
#include "common/TextTemplate.h"
#include "gift/GiftGridAccessible.h"
#include "gift/GiftListView.h"
#include "gift/GiftListViewModel.h"
#include "gift/ItemInfo.h"
#include "gift/SendChecks.h"
#include "giftdialog/CGiftContainer.h"
#include "giftdialog/CGiftPreview.h"
#include "giftdialog/CLuckyGiftContainer.h"
#include "giftdialog/CSysPromptDlg.h"
#include "giftdialog/GiftDialogTexts.h"
#include "giftdialog/PageTabAccessible.h"
#include "giftdialog/SendBar.h"
#include "host/CTextTable.h"
#include "log/Log.h"
#include "package/CPackageContainer.h"
#include "package/PackageCouponPage.h"
#include "package/PackageGiftPage.h"
#include "package/PackageStampPage.h"
#include "sdk/IClientConfig.h"
#include "sdk/IMyContantInfo.h"
#include "sdk/IPropData.h"
#include "sdk/IPropMallView.h"
#include "sdk/IRoomIOManager.h"
#include "sys/Sys.h"
#include "ui_CGiftUIDlg.h"

namespace {

// The send bars and the backpack pages only say what the user pressed; the dialog
// checks gift sends and speaks to the host.
void ConnectSends(CGiftUIDlg* dialog, CPackageContainer* package)
{
    // findChildren sees only the bars and pages that exist at this moment, so this must run after
    // the containers are created.
    for (SendBar* bar : dialog->findChildren<SendBar*>())
        QObject::connect(bar, &SendBar::SigSend, dialog, &CGiftUIDlg::OnSendClicked);
    for (PackageGiftPage* page : package->findChildren<PackageGiftPage*>())
        QObject::connect(page, &PackageGiftPage::SigUseGift, dialog, &CGiftUIDlg::SigUseGiftInPackage);
    for (PackageStampPage* page : package->findChildren<PackageStampPage*>())
        QObject::connect(page, &PackageStampPage::SigUseStamp, dialog, &CGiftUIDlg::SigUseStampInPackage);
    for (PackageCouponPage* page : package->findChildren<PackageCouponPage*>())
        QObject::connect(page, &PackageCouponPage::SigUseCoupon, dialog, &CGiftUIDlg::SigUseCouponInPackage);
}

// Sends of this many beans or more are confirmed first.
constexpr quint64 kConfirmFrom = 500000;
// These indices match the addTab order in _PrepareLayout and are compared with the main tab
// widget's currentChanged index.
constexpr int kMainLucky = 0, kMainCommon = 1, kMainFlash = 2, kMainPackage = 3;

// The room's kind as the host reports it (any value), or nothing when the host has
// no room component.
std::optional<int> ReportedRoomKind()
{
    // The reported kind is passed through unchanged; nullopt means only that the room component is
    // absent.
    base::scoped_refptr<IRoomIOManager> roomIO = com::Find<IRoomIOManager>();
    if (!roomIO)
        return std::nullopt;
    return roomIO->GetRoomType();
}

int RoomKind()
{
    // -1 stands for "no room component", so it never equals a real kind that is compared against
    // it.
    return ReportedRoomKind().value_or(-1);
}

// Copies the id, price, image and both lucky flags; the flash overload below has no lucky flags to
// copy.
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
    // Null entries are skipped, so a catalogue with gaps gives fewer rows than entries.
    std::vector<ItemInfo> items;
    for (const GiftPtr& gift : gifts)
        if (gift && keep(*gift))
            items.push_back(ItemOf(*gift));
    return items;
}

// A generic lambda, so the same filter serves both GiftInfo and CFlashGift lists.
const auto kEveryGift = [](const auto&) { return true; };

// The rows of a common tab: the recommended list for the recommended tab, else the
// catalogue's gifts of the tab's category.
std::vector<ItemInfo> CommonRows(IPropData& props, int category)
{
    std::vector<GiftInfoPtr> gifts;
    // The recommended tab ignores the category filter and takes the host's recommended list whole.
    if (category == giftcategory::kRecommended) {
        props.GetRecommendGifts(gifts);
        return ItemsOf(gifts, kEveryGift);
    }
    props.GetAllCommonGifts(gifts);
    return ItemsOf(gifts, [category](const GiftInfo& gift) { return gift.categoryId == category; });
}

// The rows of a flash tab: the flash gifts of its category.
std::vector<ItemInfo> FlashRows(IPropData& props, int category)
{
    std::vector<FlashGiftPtr> gifts;
    props.GetAllFlashGifts(gifts);
    return ItemsOf(gifts, [category](const CFlashGift& gift) { return gift.categoryId == category; });
}

// The rows of the lucky tab: every lucky gift.
std::vector<ItemInfo> LuckyRows(IPropData& props, int)
{
    std::vector<GiftInfoPtr> gifts;
    props.GetLuckyGifts(gifts);
    return ItemsOf(gifts, kEveryGift);
}

// Fills the grid of a tab that is shown for the first time (`record`, null when the
// tab is unknown or already loaded) with the rows `rowsOf` takes from the catalogue.
template <class Record, class RowsOf> void FillOnce(Record* record, RowsOf rowsOf)
{
    // _TakeUnloaded has already marked the record loaded, so if IPropData is missing here, the tab
    // stays empty and is not retried on a later visit.
    if (!record)
        return;
    base::scoped_refptr<IPropData> props = com::Find<IPropData>();
    if (!props)
        return;
    std::vector<ItemInfo> items = rowsOf(*props, record->categoryId);
    // setData replaces the whole row set, unlike the UpdateItems merge used for catalogue updates.
    record->model->setData(items);
}

// A category grid as every tab of the dialog shows it.
void SetUpGrid(GiftListView* view, GiftListViewModel* model, bool lucky)
{
    if (lucky)
        view->InstallLuckyDelegate();
    else
        view->InstallNormalDelegate();
    view->SetBackgroundColor(QColor(QStringLiteral("#fbfbfb")));
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setModel(model);
    // The model keeps a back-reference to its view, in addition to the view showing the model.
    model->SetListView(view);
}

// Clicks and hovers of a grid reach the dialog; flash grids preview flash gifts and
// offer the right-click menu.
void ConnectGrid(CGiftUIDlg* dialog, GiftListView* view, bool flash)
{
    QObject::connect(view, &GiftListView::itemClicked, dialog, &CGiftUIDlg::OnItemClicked);
    if (flash) {
        // A screen reader names flash cells from the flash catalogue, as the preview does.
        commonui::SetGridCatalogue(view, commonui::GridCatalogue::FlashGifts);
        // Only flash grids route hovers to the flash preview and offer a right-click menu; common
        // and lucky grids share the ordinary preview.
        QObject::connect(view, &GiftListView::mouseEnter, dialog, &CGiftUIDlg::OnShowFlashPropPreview);
        QObject::connect(view, &GiftListView::itemRightClicked, dialog, &CGiftUIDlg::OnItemRightClicked);
    } else {
        QObject::connect(view, &GiftListView::mouseEnter, dialog, &CGiftUIDlg::OnShowPreview);
    }
    // Every grid hides the preview on leave, whichever preview it showed.
    QObject::connect(view, &GiftListView::mouseLeave, dialog, &CGiftUIDlg::OnHidePreview);
}

// The send confirmation: nickname, Uin, count, unit, name and total filled in.
QString ConfirmationText(const QString& nick, unsigned uin, int count, const sendcheck::GiftRecord& gift,
                         quint64 total)
{
    // The placeholders are filled in this order: nickname, Uin, count, unit, name, total.
    return commonui::FillTemplate(
        CTextTable::Instance().Text(TextId::ConfirmSend),
        {nick, QString::number(uin), QString::number(count), gift.unit, gift.name, QString::number(total)});
}

// Whether a send of `total` beans goes ahead, and with the marquee: below kConfirmFrom
// at once without it; from there only when the user confirms, with the marquee if
// ticked. No value: cancelled.
std::optional<bool> ConfirmedMarquee(quint64 total, const QString& confirmation)
{
    // A total of 499999 returns false at once with no prompt; a total of 500000 opens the modal
    // prompt.
    if (total < kConfirmFrom)
        return false;
    CSysPromptDlg prompt(CTextTable::Instance().Text(TextId::SystemPrompt), confirmation,
                         CSysPromptDlg::BUTTONS_OK_CANCEL_MARQUEE, nullptr);
    prompt.SetIcon(CSysPromptDlg::ICON_MAIN);
    const int answer = prompt.Run();
    if (answer == CSysPromptDlg::RESULT_CANCELLED)
        return std::nullopt;
    // OK without the marquee box gives false, and OK with it gives true; both go ahead.
    return answer == CSysPromptDlg::RESULT_CONFIRMED_MARQUEE;
}

} // namespace

CGiftUIDlg::CGiftUIDlg(QWidget* parent) : QWidget(parent), ui(new Ui::CGiftUIDlg)
{
    commonui::RegisterGiftTypes();
    ui->setupUi(this);
    setObjectName(QStringLiteral("GiftPanel"));
    ui->widget_Tab->setObjectName(QStringLiteral("GiftPanel_Tab1_bg"));
    // All four main tab buttons share one object name, so they share a style, and each is marked
    // as a page tab for screen readers.
    for (QPushButton* tab :
         {ui->m_pTabLuckyGift, ui->m_pTabComGift, ui->m_pTabFlashGift, ui->m_pTabPackage}) {
        tab->setObjectName(QStringLiteral("GiftPanel_Tab1"));
        commonui::MarkAsPageTab(tab);
    }
    _PrepareLayout();
    connect(ui->m_tbnCharge, &QToolButton::clicked, this, &CGiftUIDlg::OnChargeClicked);
}

CGiftUIDlg::~CGiftUIDlg()
{
    // The menu is created without a parent, so the widget tree does not delete it. ui is a plain
    // pointer and is deleted here.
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
    // The index is set before currentChanged is connected, so OnCurrentChanged does not run for
    // it; m_nCurrentTab's default of 0 already equals kMainLucky.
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
    // Elapsed ticks are taken as an unsigned difference, which stays correct across a wrap of the
    // counter.
    const std::uint32_t start = sys::TickCount();
    InitCommonContainer();
    InitLuckyContainer();
    if (type == GIFT_VIEW_PRIVATE_CHAT)
        ui->m_pTabFlashGift->hide();
    // The elapsed ticks are logged as an int.
    LogWrite(commonui::kLogCode, commonui::kTimeLogTag, L"GIFT Intialized time:%d",
             static_cast<int>(sys::TickCount() - start));
}

void CGiftUIDlg::InitCommonContainer()
{
    base::scoped_refptr<IPropData> props = com::Find<IPropData>();
    if (!props)
        return;
    std::vector<CategoryInfo> categories;
    props->GetCommonCategories(categories);
    // The recommended tab is added before the room check. Without a room component it exists, but
    // because the early return skips the connect and emit below, it never loads.
    AddCommonTabPage(giftdialogtext::RecommendedTab(), giftcategory::kRecommended);
    // Only a missing room component holds the categories back: a kind the dialog
    // does not know (no room yet, -1) still lists them all.
    const std::optional<int> kind = ReportedRoomKind();
    if (!kind)
        return;
    for (const CategoryInfo& category : categories) {
        // The never-shown category is always skipped; the one hidden without a room record is
        // skipped only when the room reports that kind.
        if (category.id == giftcategory::kNeverShown ||
            (category.id == giftcategory::kHiddenWithoutRoomRecord && *kind == room::kKindWithoutRecord))
            continue;
        AddCommonTabPage(category.name, category.id);
    }
    // The signal is connected only once all tabs exist. The explicit emit loads tab 0 even when
    // setCurrentIndex(0) changes nothing; if both fire, _TakeUnloaded ignores the second.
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
    // All flash categories become tabs except the never-shown one, in catalogue order.
    for (const CategoryInfo& category : categories)
        if (category.id != giftcategory::kFlashNeverShown)
            AddFlashTabPage(category.name, category.id);
    connect(m_pFlashContainer, &CGiftContainer::SigCurrentChanged, this, &CGiftUIDlg::OnFlashTabIndexChanged);
    m_pFlashContainer->setCurrentIndex(0);
    emit m_pFlashContainer->SigCurrentChanged(0);
}

void CGiftUIDlg::InitLuckyContainer()
{
    if (!com::Find<IPropData>())
        return;
    // The lucky container gets exactly one unnamed tab, for the lucky category.
    AddLuckyTabPage(QString(), giftcategory::kLucky);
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
    // The model is parented to its view, so it goes when the view does.
    auto* view = new GiftListView(this);
    auto* model = new GiftListViewModel(view);
    SetUpGrid(view, model, kind == TabKind::Lucky);
    ConnectGrid(this, view, kind == TabKind::Flash);

    TabRecord record;
    record.name = name;
    record.categoryId = categoryId;
    record.view = view;
    record.model = model;
    // The index returned by addTab is what _TakeUnloaded later compares with the container's
    // SigCurrentChanged index.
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

// Returns the record at container index `index` only on its first request. For example, the first
// call for index 2 returns the record and sets loaded; later calls, and indices with no record,
// return null.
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
    FillOnce(_TakeUnloaded(m_vecCommon, index), CommonRows);
}

void CGiftUIDlg::OnFlashTabIndexChanged(int index)
{
    FillOnce(_TakeUnloaded(m_vecFlash, index), FlashRows);
}

void CGiftUIDlg::OnLuckyTabIndexChanged(int index)
{
    FillOnce(_TakeUnloaded(m_vecLucky, index), LuckyRows);
}

void CGiftUIDlg::UpdateCommonGift(int categoryId, const std::vector<base::scoped_refptr<GiftInfo>>& gifts)
{
    // Returns the first record of the category, or null if none matches.
    auto find = [this](int id) -> TabRecord* {
        for (TabRecord& record : m_vecCommon)
            if (record.categoryId == id)
                return &record;
        return nullptr;
    };
    TabRecord* record = find(categoryId);
    // An unknown category updates nothing, not even the recommended tab.
    if (!record)
        return;
    TabRecord* recommended = find(giftcategory::kRecommended);
    std::vector<ItemInfo> all, recommendedItems;
    for (const GiftInfoPtr& gift : gifts) {
        if (!gift)
            continue;
        all.push_back(ItemOf(*gift));
        // Recommended rows carry only the id, price and image; the lucky flags that ItemOf copies
        // are left unset here.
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
    // Only the first record of the category counts. An unloaded tab ignores the update, while a
    // loaded one receives it even when `gifts` is empty or all null.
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
    // One value feeds the three send bars; the backpack container is not given a balance.
    const int value = static_cast<int>(beans);
    m_pLuckyContainer->setRemainBean(value);
    m_pCommonContainer->setRemainBean(value);
    m_pFlashContainer->setRemainBean(value);
}

void CGiftUIDlg::ChangeRoom()
{
    // Changing to the lucky main tab triggers OnCurrentChanged only if another main tab was
    // current. The lucky container's own index is not reset.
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
    // m_nCurrentTab routes grid clicks in OnItemClicked. Every main tab other than lucky calls
    // closeAll on the lucky container.
    switch (index) {
    case kMainLucky:
        m_nCurrentTab = kMainLucky;
        break;
    case kMainCommon:
        m_nCurrentTab = kMainCommon;
        m_pLuckyContainer->closeAll();
        break;
    case kMainFlash:
        // Flash tabs are built once, and only in room mode. The flag is set even when
        // InitFlashContainer returned early, so the build is not retried. The extra
        // OnFlashTabIndexChanged(0) does nothing if the emit inside InitFlashContainer already
        // loaded tab 0.
        if (!m_bFlashInitialized && m_eViewType == GIFT_VIEW_ROOM) {
            InitFlashContainer();
            OnFlashTabIndexChanged(0);
            m_bFlashInitialized = true;
        }
        m_nCurrentTab = kMainFlash;
        m_pLuckyContainer->closeAll();
        break;
    case kMainPackage:
        // Visiting the backpack clears the red point that ShowPackageNewOrExpire raised.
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
    // Clicks on the backpack tab, or with any other value, are ignored.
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
    // With no parent the menu is its own top-level popup; the next right-click or the destructor
    // deletes it.
    m_pMenu = new CCustomMenu(nullptr);
    QAction* preview = m_pMenu->addAction(QIcon(), giftdialogtext::PreviewAction());
    // The id travels in the action's data and is read back by FlashPreview.
    preview->setData(Id);
    connect(preview, &QAction::triggered, this, &CGiftUIDlg::FlashPreview);
    m_pMenu->popup(globalPos);
}

void CGiftUIDlg::FlashPreview()
{
    // sender() is null on a direct call, and qobject_cast then gives null, so nothing is emitted.
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    emit SigFlashPreview(action->data().toInt());
}

CGiftPreview* CGiftUIDlg::_Preview()
{
    // The preview is made on the first hover and parented to the dialog, so it is deleted with it.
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
    // The preview is a separate tool window, so it would stay on screen if it were not hidden
    // here.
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
    // The point and its layout are made once. The expanding spacer pushes the 4×4 point to the
    // button's right edge, and the bottom margin of 10 lifts it.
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
    // A missing or restricted account opens no mall page; a missing mall component does nothing
    // either.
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
    // The help address is read from the client configuration each time and opened in the default
    // handler.
    if (config)
        QDesktopServices::openUrl(QUrl(
            config->GetConfigValue(QLatin1String(config::kSectionProp), QLatin1String(config::kKeyHelpUrl))));
}

void CGiftUIDlg::OnTextChanged(QString text)
{
    // Empty text and the group-of-five preset are not checked; anything else goes to CheckNumber,
    // whose result is not used here.
    if (!text.isEmpty() && text != giftdialogtext::GroupOfFive())
        CheckNumber(text);
}

bool CGiftUIDlg::CheckNumber(const QString& text)
{
    return sendcheck::CheckCountText(text, this) == sendcheck::CountText::Valid;
}

void CGiftUIDlg::OnSendClicked(uint32 dstUin, int propId, int propNum)
{
    // The checks in the order of their refusals; each refusal has been told (or is
    // silent) and ends the send.
    sendcheck::GiftRecord gift;
    // The checks short-circuit in this order; ReadCatalogue fills `gift` only after the earlier
    // checks have passed.
    if (!sendcheck::InputAllowsSend() || !sendcheck::GiftChosen(propId, this) ||
        !sendcheck::CountInRange(propNum, this) ||
        !sendcheck::ReadCatalogue(propId, sendcheck::Catalogue::GiftsThenFlash, gift))
        return;
    // The total is computed as quint64, so the threshold comparison and the confirmation use the
    // full product.
    const quint64 total = beantotal::Total(gift.price, propNum);
    if (gift.withoutRecipient) {
        // A flash gift for everyone: no recipient, the room balance, always the marquee.
        if (sendcheck::BalanceCovers(sendcheck::Wallet::Room, total, this))
            emit SigSendGift(0, propId, propNum, true);
        return;
    }
    if (!sendcheck::RecipientChosen(dstUin, this))
        return;
    if (m_eViewType == GIFT_VIEW_PRIVATE_CHAT) {
        // Private chat: its own balance; no presence check, never a confirmation.
        if (sendcheck::BalanceCovers(sendcheck::Wallet::PrivateChat, total, this))
            emit SigSendGift(dstUin, propId, propNum, false);
        return;
    }
    // Room: the room balance, then the recipient must still be there (the nickname for
    // the confirmation). Other modes check neither and confirm without a nickname.
    QString nick;
    // In private chat the code has already returned, so here only room mode checks the balance and
    // presence; other modes leave `nick` empty.
    if (m_eViewType == GIFT_VIEW_ROOM &&
        (!sendcheck::BalanceCovers(sendcheck::Wallet::Room, total, this) ||
         !sendcheck::RecipientStillInRoom(dstUin, sendcheck::UserList::ServingTheRoom, this, nick)))
        return;
    // The if tests whether a value is present, not the value itself: a total of 1000 yields false,
    // so the gift is sent without the marquee, while a cancel yields no value and nothing is sent.
    if (const std::optional<bool> marquee =
            ConfirmedMarquee(total, ConfirmationText(nick, dstUin, propNum, gift, total)))
        emit SigSendGift(dstUin, propId, propNum, *marquee);
}
