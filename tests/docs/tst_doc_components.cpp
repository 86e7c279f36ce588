// docs/components.md against the code. Each panel of the page has a scenario below that
// builds the panel against a full in-memory host and drives its main job (and the side
// paths that need components); the registry's lookup tracer records what it asks for.
// Checked in both directions: every documented (interface, scope) of a panel is looked
// up by its scenario, and every lookup the scenario makes is documented for the panel
// or for a panel it contains. A `required` component, removed, stops the main job
// (with the message, or the silence, the page names); an `optional` one does not.

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <mutex>

#include "DocTable.h"
#include "ExtendWidgets/CTabWidget.h"
#include "LookupTrace.h"
#include "TestSupport.h"
#include "emotion/CEmotionDlg.h"
#include "emotion/CEmotionItem.h"
#include "giftdialog/CGiftContainer.h"
#include "giftdialog/CGiftUIDlg.h"
#include "giftdialog/CLuckyGiftContainer.h"
#include "gift/CPopupManager.h"
#include "gift/CUserCombox.h"
#include "gift/GiftListView.h"
#include "gift/GiftListViewModel.h"
#include "gift/ItemInfo.h"
#include "host/UtilFunction.h"
#include "hostsim/HostSim.h"
#include "lucky/CLuckyGiftDlg.h"
#include "lucky/CLuckyGiftPanel.h"
#include "luxury/CGiftLuxuryListWid.h"
#include "luxury/CLuxuryGiftUIDlg.h"
#include "msg/CHtmlMsgTranslater.h"
#include "package/CPackageContainer.h"
#include "package/PackageCouponPage.h"
#include "package/PackageGiftPage.h"
#include "package/PackageModel.h"
#include "package/PackageStampPage.h"
#include "weekstar/CWeekStarPanel.h"
#include "widgets/CFontSelectDlg.h"
#include "widgets/CGameFloatWidget.h"

using hostsim::HostSim;
using hostsim::SimRoom;
using hostsim::SimUser;
using testsupport::DocCellValues;
using testsupport::DocRow;
using testsupport::DocTable;

namespace {

// Uins of the login user, of the friend every scenario picks as recipient, and of a manager.
// kBeans is the starting balance of both bean accounts.
constexpr unsigned kMe = 10001;
constexpr unsigned kFriend = 10002;
constexpr unsigned kManager = 10003;
constexpr unsigned kBeans = 10000000;
// The rose is the gift the gift-dialog scenarios send. At 100 beans it costs twice the short
// balance those scenarios set.
constexpr int kRose = 1001;
constexpr int kRosePrice = 100;
constexpr int kOwnedSvgaGift = 1002;
constexpr int kLuckyStar = 4001;
constexpr int kCarriage = 3001;
// Ids of the one stamp and the one coupon that the host offers and the backpack holds.
constexpr int kStamp = 7;
constexpr int kCoupon = 9;
const QString kFriendNick = QStringLiteral("小明");

// ---- the lookups --------------------------------------------------------------------

// (interface, scope); the interface is empty for a lookup in a scope not set up.
using Lookup = QPair<QString, int>;

// Records every registry lookup made between Start and Stop, in the order they happen. It keeps
// repeats, so Seen can give the distinct pairs and Count can give how often an interface was asked
// for.
class LookupLog
{
public:
    // Clears the previous run's entries before installing the tracer, so a run's record holds only
    // its own lookups.
    void Start()
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_lookups.clear();
        }
        // The tracer's last argument is not used. A null name is stored as an empty interface,
        // which marks a lookup in a scope that was not set up.
        com::detail::SetLookupTracer([this](int scope, const char* name, bool) {
            std::lock_guard<std::mutex> lock(m_lock);
            m_lookups.append({name ? QString::fromLatin1(name) : QString(), scope});
        });
    }
    // Installs an empty tracer, so later lookups go unrecorded. The entries stay readable until
    // the next Start.
    void Stop() { com::detail::SetLookupTracer({}); }
    // Repeats collapse into one (interface, scope) pair, which is the form the documented-lookup
    // checks compare.
    QSet<Lookup> Seen() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return QSet<Lookup>(m_lookups.begin(), m_lookups.end());
    }
    // Counts across all scopes; LuckyContainer polls this while it waits for delayed lookups.
    int Count(const QString& name) const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return static_cast<int>(std::count_if(m_lookups.begin(), m_lookups.end(),
                                              [&name](const Lookup& l) { return l.first == name; }));
    }

private:
    // Every access to m_lookups is made under this lock, so tracer calls and readers never touch
    // the list at the same time. It is mutable so the const readers can take it.
    mutable std::mutex m_lock;
    QVector<Lookup> m_lookups;
};

// One log for the whole process, shared by Run and by the scenarios that poll it.
LookupLog& Trace()
{
    static LookupLog log;
    return log;
}

// Sorts the parts so a failure message does not depend on the set's iteration order. For example
// {("IPropsController", 2)} becomes "IPropsController in scope 2".
QString Describe(QSet<Lookup> lookups)
{
    QStringList parts;
    for (const Lookup& l : lookups)
        parts << QStringLiteral("%1 in scope %2")
                     .arg(l.first.isEmpty() ? QStringLiteral("(scope not set up)") : l.first)
                     .arg(l.second);
    parts.sort();
    return parts.join(QStringLiteral(", "));
}

// ---- what a scenario reports ----------------------------------------------------------

struct Outcome
{
    bool done = false;    // the panel's main job happened
    QStringList told;     // the texts of the dialogs the main step showed
    QStringList problems; // what went differently from a full host's run
};

using Scenario = std::function<Outcome(HostSim&)>;

// The dialog texts, in the order ModalHelper lists the dialogs it saw.
QStringList Texts(const ModalHelper& modal)
{
    QStringList texts;
    for (const ModalHelper::SeenDialog& dialog : modal.Dialogs())
        texts << dialog.text;
    return texts;
}

// Dialogs a side step answers: the ones not met and the ones not expected are problems
// on a full host, and the usual thing once a component is missing.
void Finish(Outcome& out, const ModalHelper& modal, const QString& step)
{
    // Each answer that went wrong and each dialog that was not expected becomes a problem labelled
    // with the step.
    for (const QString& failure : modal.Failures())
        out.problems << step + QStringLiteral(": ") + failure;
    // Pending() > 0 means an expected dialog was never shown.
    if (modal.Pending() > 0)
        out.problems << step + QStringLiteral(": a dialog did not come");
}

// Searches every descendant button and returns the first whose text matches exactly, or nullptr
// when none does.
QAbstractButton* ButtonWithText(QWidget* dialog, const QString& text)
{
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Builds one mouse event at pos in widget coordinates and delivers it synchronously. A release
// carries NoButton as the held-buttons state, since the left button is up once it is released.
void Press(QWidget* widget, QPoint pos, QEvent::Type type)
{
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A press and a release at the same point, delivered straight to the widget without a real cursor.
void Click(QWidget* widget, QPoint pos)
{
    Press(widget, pos, QEvent::MouseButtonPress);
    Press(widget, pos, QEvent::MouseButtonRelease);
}

// ---- the host -----------------------------------------------------------------------

GiftInfoPtr Gift(int id, int category, int price, const QString& name, bool recommended = false)
{
    // Every gift gets the unit "个", and recommended is false unless asked for.
    GiftInfoPtr g(new GiftInfo);
    g->giftId = id;
    g->categoryId = category;
    g->price = price;
    g->name = name;
    g->unit = QStringLiteral("个");
    g->recommended = recommended;
    return g;
}

// Category 6 is the one flash category that Populate sets up, so these gifts fall under "动感".
FlashGiftPtr Animated(int id, unsigned char kind)
{
    FlashGiftPtr f(new CFlashGift);
    f->flashId = id;
    f->categoryId = 6;
    f->price = 200;
    f->name = QStringLiteral("彩虹");
    f->unit = QStringLiteral("个");
    f->kind = kind;
    f->flashPath = QStringLiteral("flash/rainbow.swf");
    f->svgaPath = QStringLiteral("anim/rainbow.svga");
    return f;
}

// The id is cast to the unsigned width that propId holds.
PropInPackage Owned(int id, int count)
{
    PropInPackage item;
    item.propId = static_cast<std::uint32_t>(id);
    item.count = count;
    return item;
}

// Sets up a full host: the login user, a friend and a manager, a room and a private-chat room,
// balances, config URLs, gift lists, a stamp, a coupon and emotions. Every scenario starts from
// this state.
void Populate(HostSim& host)
{
    host.SetLoginUin(kMe);
    SimUser me(kMe, QStringLiteral("我"));
    me.inPtpList = true;
    host.SetUser(me);
    SimUser buddy(kFriend, kFriendNick, 1, 7, 1);
    buddy.inPtpList = true;
    host.SetUser(buddy);
    SimUser manager(kManager, QStringLiteral("管理员"));
    manager.manageLevel = 2;
    host.SetUser(manager);
    // Of the users, only the friend and the manager are used as recipients or in chat lines.
    host.SetRoom(SimRoom(1, QStringLiteral("大厅"), kFriend));
    host.SetPtpRoom(SimRoom(2, QStringLiteral("私聊")));
    host.SetSelectedUin(kFriend);
    host.SetStampId(kFriend, 3);
    host.SetBeanBalance(kBeans);
    host.SetImBeanBalance(kBeans);
    host.SetAccountInfo(kMe, QStringLiteral("我"));
    host.SetCommunityAccountId(kMe);
    host.SetLoginTicket(QStringLiteral("ticket"));
    host.SetConfigValue(QStringLiteral("Prop"), QStringLiteral("HELP_URL"),
                        QStringLiteral("https://example.com/help"));
    host.SetConfigValue(QStringLiteral("Eph"), QStringLiteral("VIP"),
                        QStringLiteral("https://example.com/vip"));
    host.SetConfigValue(QStringLiteral("Eph"), QStringLiteral("ANCHOR"),
                        QStringLiteral("https://example.com/anchor?uin=%1&ticket=%2"));

    host.SetCommonCategories({{1, QStringLiteral("热门")}, {2, QStringLiteral("浪漫")}});
    host.SetFlashCategories({{6, QStringLiteral("动感")}});
    // The rose is recommended and sits in both the common and the recommended lists, so it is
    // expected first in the common grid.
    const GiftInfoPtr rose = Gift(kRose, 1, kRosePrice, QStringLiteral("玫瑰"), true);
    host.SetCommonGifts({rose, Gift(kOwnedSvgaGift, 2, 10, QStringLiteral("棒棒糖"))});
    host.SetRecommendGifts({rose});
    host.SetLuckyGifts({Gift(kLuckyStar, 1, 10, QStringLiteral("幸运星"))});
    host.SetLuxuryGifts({Gift(kCarriage, 0, 100000, QStringLiteral("豪华马车"))});
    host.SetFlashGifts({Animated(5002, 1)});
    host.SetAnimatedGift(kRose, Animated(kRose, 1));
    host.SetAnimatedGift(kOwnedSvgaGift, Animated(kOwnedSvgaGift, 2));

    StampInfoPtr stamp(new StampInfo);
    stamp->stampId = kStamp;
    stamp->name = QStringLiteral("印章");
    host.SetStamps({stamp});
    CouponInfoPtr coupon(new CouponInfo);
    coupon->couponId = kCoupon;
    coupon->kind = 3;
    coupon->name = QStringLiteral("礼物券");
    host.SetCoupons({coupon});

    // One emotion in each of categories 0, 1 and 2, with ids 1, 2 and 3.
    for (int category = 0; category < 3; ++category) {
        EmotionEntryPtr entry(new EmotionEntry);
        entry->id = 1 + category;
        entry->tip = QStringLiteral("表情");
        host.SetEmotions(category, {entry});
    }
}

// ---- scenarios ----------------------------------------------------------------------

GiftListView* CurrentGrid(QWidget* container)
{
    // Returns null when there is no container, when the container has no tab widget, or when the
    // current page is not a GiftListView.
    auto* tabs = container ? container->findChild<CTabWidget*>() : nullptr;
    return tabs ? qobject_cast<GiftListView*>(tabs->currentWidget()) : nullptr;
}

// A private-chat dialog is expected to read the IM bean balance; the other dialogs read the room
// balance.
void SetBalance(HostSim& host, bool privateChat, unsigned beans)
{
    if (privateChat)
        host.SetImBeanBalance(beans);
    else
        host.SetBeanBalance(beans);
}

// Runs the recharge and help side steps, then the short-balance path, and then the main send. The
// main job counts as done only if the rose was offered first and exactly one send signal carried
// the friend, the rose and a count of 1.
Outcome GiftDialog(HostSim& host, GiftViewType type, int roomKind)
{
    Outcome out;
    const bool privateChat = type == GIFT_VIEW_PRIVATE_CHAT;
    host.SetRoomType(roomKind);
    CGiftUIDlg dialog;
    dialog.Initialize(type);
    dialog.SetUserBeans(kBeans);
    auto* tabs = dialog.findChild<CTabWidget*>(QStringLiteral("m_tabWidget"));
    // Visiting tabs 2 and 3 builds those pages, so their lookups are recorded. Ending on tab 1
    // leaves the common gifts current.
    for (int tab : {2, 3, 1}) // flash, backpack, then the common gifts stay current
        tabs->setCurrentIndex(tab);
    QWidget* common = tabs->widget(1);
    const GiftListView* grid = CurrentGrid(common);
    const bool offered = grid && grid->model()->rowCount() > 0 &&
                         grid->model()->index(0, 0).data(GiftListViewModel::IdRole).toInt() == kRose;

    {
        ModalHelper modal;
        dialog.findChild<QToolButton*>(QStringLiteral("m_tbnCharge"))->click();
        QMetaObject::invokeMethod(&dialog, "OnHelpClicked");
        // No answers are set in this block, so any dialog these steps show is a problem on a full
        // host.
        Finish(out, modal, QStringLiteral("recharge and help"));
    }
    {
        // A balance that falls short: the not-enough-beans box, answered with "充值".
        SetBalance(host, privateChat, kRosePrice / 2);
        ModalHelper modal;
        // Answers the not-enough-beans box with message-box button 1.
        modal.PressMsgBoxButton(1);
        dialog.OnSendClicked(kFriend, kRose, 1);
        Finish(out, modal, QStringLiteral("short balance"));
        // Restores the full balance before the main path, so the send below is not blocked by
        // price.
        SetBalance(host, privateChat, kBeans);
    }

    // The main path: the host's chat target becomes the recipient, the user clicks the
    // gift in the grid and presses send.
    host.SendCurrentUserChanged(kFriend, kFriendNick);
    dialog.OnItemClicked(kRose, kRosePrice);
    // The spy is attached before the click, so it catches the one emission the send button should
    // cause.
    QSignalSpy sent(&dialog, &CGiftUIDlg::SigSendGift);
    {
        ModalHelper modal;
        common->findChild<QToolButton*>(QStringLiteral("GiftPanel_GiftButton"))->click();
        // Whatever dialogs the send shows are kept, so a required-component test can look for the
        // text the page names.
        out.told = Texts(modal);
    }
    // The fourth signal value must be false.
    out.done = offered && sent.count() == 1 && sent.at(0) == (QVariantList{kFriend, kRose, 1, false});
    return out;
}

// Sends one carriage to the friend. Done means the rendered list offered the carriage first and
// exactly one IPropSender.SendProp call was made for recipient 10002, gift 3001 and count 1.
Outcome LuxuryDialog(HostSim& host)
{
    Outcome out;
    host.SetRoomType(1);
    CLuxuryGiftUIDlg dialog;
    dialog.InitCommonContainer();
    // kBeans is 10,000,000, which fits in an int.
    dialog.SetUserBeans(static_cast<int>(kBeans));
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("GiftLuxry_ListWidget"));
    QListWidgetItem* item = list->count() > 0 ? list->item(0) : nullptr;
    const bool offered = item && item->data(CGiftLuxuryListWid::kGiftIdRole).toInt() == kCarriage;
    host.SendCurrentUserChanged(kFriend, kFriendNick);
    if (item)
        list->setCurrentItem(item);
    // The count edit goes through 2 and ends on 1, so its text changes on the way to the count the
    // call check expects.
    dialog.findChild<QComboBox*>(QStringLiteral("GiftLuxury_Count"))->setEditText(QStringLiteral("2"));
    dialog.findChild<QComboBox*>(QStringLiteral("GiftLuxury_Count"))->setEditText(QStringLiteral("1"));
    auto* send = dialog.findChild<QToolButton*>(QStringLiteral("GiftLuxry_GiftButton"));
    {
        // 50 beans is short of the carriage's 100000, so the send stops at the not-enough box.
        host.SetBeanBalance(50);
        ModalHelper modal;
        modal.PressMsgBoxButton(1);
        send->click();
        Finish(out, modal, QStringLiteral("short balance"));
        host.SetBeanBalance(kBeans);
    }
    // Drops the calls from the steps above, so only the confirmed send is counted.
    host.ClearCalls();
    {
        ModalHelper modal;
        // Confirms the words dialog with its "确定" button. A dialog without one is closed, so the
        // modal loop always ends.
        modal.Run([](QWidget* words) {
            if (QAbstractButton* yes = ButtonWithText(words, QStringLiteral("确定")))
                yes->click();
            else
                words->close();
        });
        send->click();
        out.told = Texts(modal);
        Finish(out, modal, QStringLiteral("words"));
    }
    out.done = offered && host.CountCalls(QStringLiteral("IPropSender.SendProp(10002, 3001, 1, ")) == 1;
    return out;
}

Outcome Backpack(HostSim& host)
{
    Outcome out;
    CPackageContainer container;
    // Two owned gifts, one stamp and one coupon paired with 3. Done expects those counts as rows:
    // 2, 1 and 1.
    container.UpdateGiftInPackage({Owned(kRose, 3), Owned(kOwnedSvgaGift, 1)});
    container.UpdateStampInPackage({Owned(kStamp, 2)});
    container.UpdateCouponInPackage({{Owned(kCoupon, 1), 3}});
    // Side path that asks for buying more; it only adds lookups and does not enter the done check.
    container.OnClickedBuyPackage();
    host.SendCurrentUserChanged(kFriend, kFriendNick);
    auto* gifts = container.findChild<PackageGiftPage*>();
    auto* stamps = container.findChild<PackageStampPage*>();
    auto* coupons = container.findChild<PackageCouponPage*>();
    out.done = gifts && stamps && coupons && gifts->Model()->rowCount() == 2 &&
               stamps->Model()->rowCount() == 1 && coupons->Model()->rowCount() == 1;
    return out;
}

Outcome LuckyContainer(HostSim& host)
{
    Outcome out;
    QWidget parent;
    // Parented to the local widget, so it is deleted when the scenario returns.
    auto* container = new CLuckyGiftContainer(&parent);
    // The fortune-card dialog asks once and the task dialog twice, 1.5 s after they are made.
    if (!QTest::qWaitFor([] { return Trace().Count(QStringLiteral("IPropsController")) >= 3; }, 10000))
        out.problems << QStringLiteral("the fortune and task dialogs did not ask");
    host.SendFortune(notify::kFortuneValue);
    container->findChild<QPushButton*>(QStringLiteral("m_btRank"))->click();
    // Selecting the lucky star at 10 beans must show "10" in the price label.
    container->setGiftInfo(kLuckyStar, 10);
    const auto* price = container->findChild<QLabel*>(QStringLiteral("m_pLabelPrice"));
    out.done = price && price->text() == QStringLiteral("10");
    return out;
}

Outcome RecipientBox(HostSim& host, UserBoxType type)
{
    Outcome out;
    CUserCombox box(type);
    host.SendCurrentUserChanged(kFriend, kFriendNick);
    out.done = box.GetCurrentUin() == kFriend;
    // Cloak on and then off for the friend are side paths: they add lookups but are not part of
    // done.
    host.SendPropOperate(notify::kPropOperateCloakOn, kFriend);
    host.SendPropOperate(notify::kPropOperateCloakOff, kFriend);
    return out;
}

// Uses no host directly. The lookups come from the model while it builds items and answers roles.
Outcome GridModel(HostSim&)
{
    Outcome out;
    GiftListViewModel model;
    ItemInfo item;
    item.m_nGiftId = kRose;
    item.m_uPrice = kRosePrice;
    // Both lucky flags are set so the mark-frame and label roles have something to render; their
    // results are only read for the lookups they cause.
    item.m_bLuckyMark = true;
    item.m_bLuckyLabel = true;
    std::vector<ItemInfo> items;
    items.push_back(item);
    model.setData(items);
    const QModelIndex index = model.index(0, 0);
    model.data(index, GiftListViewModel::MarkFrameRole);
    model.data(index, GiftListViewModel::LabelRole);
    out.done = model.rowCount() == 1 && index.data(GiftListViewModel::IdRole).toInt() == kRose;
    return out;
}

// Subclass whose only job is to make the protected _OnLoadEmotion callable from the scenario.
class Picker : public CEmotionDlg
{
public:
    Picker() : CEmotionDlg(nullptr) {}
    using CEmotionDlg::_OnLoadEmotion;
};

Outcome EmotionPicker(HostSim&)
{
    Outcome out;
    Picker picker;
    picker.Initialize(EMOTION_VIEW_ALL);
    picker._OnLoadEmotion();
    out.done = !picker.findChildren<CEmotionItem*>().isEmpty();
    // The VIP hint and the anchor hint each show a prompt. The handler clicks the prompt's open
    // button by object name when it exists and closes the prompt if it is still visible, so
    // neither hint can block the run.
    for (const bool vip : {true, false}) {
        ModalHelper modal;
        const QString button = vip ? QStringLiteral("common_button") : QStringLiteral("pbnMike");
        modal.Run([button](QWidget* prompt) {
            if (auto* open = prompt->findChild<QPushButton*>(button))
                QTest::mouseClick(open, Qt::LeftButton);
            if (prompt->isVisible())
                prompt->close();
        });
        if (vip)
            picker.ShowVipHint();
        else
            picker.ShowJianHint();
        Finish(out, modal, vip ? QStringLiteral("VIP prompt") : QStringLiteral("anchor prompt"));
    }
    return out;
}

Outcome FontBar(HostSim&)
{
    Outcome out;
    QWidget parent;
    auto* bar = new CFontSelectDlg(QStringLiteral("RoomChat"), &parent);
    // The slot is reached by name through the meta-object system. Done checks that the font info
    // then reports bold.
    QMetaObject::invokeMethod(bar, "OnBold", Q_ARG(bool, true));
    out.done = bar->GetFontInfo().bold;
    return out;
}

Outcome LuckyTreasure(HostSim&)
{
    Outcome out;
    QWidget parent;
    auto* panel = new CLuckyGiftPanel(&parent);
    // Three ranking entries: uins 20001, 20002 and 20003 with scores 300, 200 and 100. Done needs
    // the rank dialog to hold all three with 20001 first.
    std::vector<_lucky_prop_ex_bonus_user> ranking(3);
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        ranking[i].uin = 20001 + static_cast<std::uint32_t>(i);
        ranking[i].score = 300 - 100 * static_cast<std::uint32_t>(i);
    }
    panel->SetLuckyGiftInfo(ranking, 10, 20, 30, 0, 0);
    panel->SetMyScore(250);
    const auto* rank = panel->findChild<CLuckyGiftDlg*>();
    out.done = rank && rank->Ranking().size() == 3 && rank->Ranking().front().uin == 20001;
    return out;
}

Outcome PluginStrip(HostSim& host)
{
    Outcome out;
    // The directory and the fake install inside it are removed when the scenario returns.
    QTemporaryDir dir;
    const QString install = dir.filePath(QStringLiteral("client"));
    QImage icon(40, 40, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    // The icon file is named 1.png, the same number as the plugin id set below.
    if (!QDir().mkpath(install + QStringLiteral("/plugins")) ||
        !icon.save(install + QStringLiteral("/plugins/1.png")))
        out.problems << QStringLiteral("no icon file");
    host.SetInstallDir(install);
    PluginInfo plugin;
    plugin.pluginId = 1;
    host.SetPlugins({plugin});
    QWidget parent;
    // The window is given a size and shown so the strip's labels have real geometry to click.
    parent.setGeometry(300, 200, 400, 500);
    auto* panel = new CWeekStarPanel(&parent);
    parent.show();
    if (!QTest::qWaitForWindowExposed(&parent))
        out.problems << QStringLiteral("the strip never showed");
    // Clicks the centre of every label's geometry; done needs the host to record OpenPlugin(1, 0,
    // 0).
    for (QLabel* label : panel->findChildren<QLabel*>())
        Click(panel, label->geometry().center());
    out.done = host.HasCall(QStringLiteral("IRoomMainWndView.OpenPlugin(1, 0, 0)"));
    return out;
}

Outcome GameFloat(HostSim& host)
{
    Outcome out;
    QWidget parent;
    auto* widget = new CGameFloatWidget(&parent);
    // A press alone, with no release, must be enough for the host to record ShowGuideView(7).
    Press(widget, QPoint(2, 2), QEvent::MouseButtonPress);
    out.done = host.HasCall(QStringLiteral("IMainGuideUIView.ShowGuideView(7)"));
    return out;
}

// Formats the friend and the manager with room type 1, then the friend again with room type 2.
// Done needs the friend's nick at least twice and the manager's nick once in the joined HTML.
Outcome ChatLines(HostSim& host)
{
    Outcome out;
    host.SetRoomType(1);
    QString html = CHtmlMsgTranslater::FormatNickAndPrefix(kFriend, kFriendNick, NICK_COLOR_UNKNOWN);
    html += CHtmlMsgTranslater::FormatNickAndPrefix(kManager, QStringLiteral("管理员"), NICK_COLOR_UNKNOWN);
    host.SetRoomType(2);
    html += CHtmlMsgTranslater::FormatNickAndPrefix(kFriend, kFriendNick, NICK_COLOR_UNKNOWN);
    out.done = html.count(kFriendNick) >= 2 && html.contains(QStringLiteral("管理员"));
    return out;
}

// Calls each UtilFunction query against the host, first with room type 1 and then with type 2 for
// the user and room queries.
Outcome Queries(HostSim& host)
{
    Outcome out;
    QWidget mainWindow;
    host.SetMainWidget(&mainWindow);
    host.SetCloaked(kManager, true);
    bool ok = true;
    host.SetRoomType(1);
    // ok is placed last in each && so every query runs even after an earlier one failed, and every
    // lookup is recorded.
    ok = UtilFunction::GetCurrentLoginUin() == kMe && ok;
    ok = UtilFunction::GetUserInfo(kFriend) && ok;
    QString nick;
    ok = UtilFunction::GetUserNick(kFriend, nick) && nick == kFriendNick && ok;
    ok = UtilFunction::GetCurrentRoomInfo() && ok;
    QString cloak;
    ok = UtilFunction::GetCloakName(cloak, kManager) && ok;
    unsigned selected = 0;
    QString selectedNick;
    ok = UtilFunction::GetCurrentSelectUser(selected, selectedNick) && selected == kFriend && ok;
    ok = UtilFunction::GetClientWidget() == &mainWindow && ok;
    host.SetRoomType(2);
    ok = UtilFunction::GetUserInfo(kFriend) && ok;
    ok = UtilFunction::GetCurrentRoomInfo() && ok;
    // Cleared before mainWindow is destroyed at the end of the scope.
    host.SetMainWidget(nullptr);
    out.done = ok;
    return out;
}

Outcome BalanceChecks(HostSim&)
{
    Outcome out;
    QWidget parent;
    {
        ModalHelper modal;
        // Both balances are 10,000,000, so a 100-bean check should pass. Any dialog they show is
        // kept in told.
        const bool room = CPopupManager::CheckBeanBalance(kRosePrice, &parent);
        const bool privateChat = CPopupManager::CheckImBeanBalance(kRosePrice, &parent);
        out.done = room && privateChat;
        out.told = Texts(modal);
    }
    ModalHelper modal;
    // The not-enough box is answered with button 1. The call is a side step that counts only
    // through Finish.
    modal.PressMsgBoxButton(1);
    CPopupManager::OpenBeanNotEnough(&parent);
    Finish(out, modal, QStringLiteral("not enough beans"));
    return out;
}

// The offscreen platform cannot raise windows nor resize popups to their hints; its
// notices about that say nothing about the library.
QtMessageHandler s_previousHandler = nullptr;

// Drops only warnings that begin with that platform prefix. Every other message goes on to the
// handler that was installed before.
void DropPlatformLimitNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

// Keys are the panel names of the page, and the panel-list check compares the two sets exactly.
// The three gift-dialog rows differ only in view type and room kind.
const QMap<QString, Scenario>& Scenarios()
{
    static const QMap<QString, Scenario> scenarios{
        {QStringLiteral("CGiftUIDlg (room)"), [](HostSim& h) { return GiftDialog(h, GIFT_VIEW_ROOM, 1); }},
        {QStringLiteral("CGiftUIDlg (point-to-point)"),
         [](HostSim& h) { return GiftDialog(h, GIFT_VIEW_ROOM, 2); }},
        {QStringLiteral("CGiftUIDlg (private chat)"),
         [](HostSim& h) { return GiftDialog(h, GIFT_VIEW_PRIVATE_CHAT, 1); }},
        {QStringLiteral("CLuxuryGiftUIDlg"), LuxuryDialog},
        {QStringLiteral("CPackageContainer"), Backpack},
        {QStringLiteral("CLuckyGiftContainer"), LuckyContainer},
        {QStringLiteral("CUserCombox (USER_BOX_USERS)"),
         [](HostSim& h) { return RecipientBox(h, USER_BOX_USERS); }},
        {QStringLiteral("CUserCombox (USER_BOX_WITH_ALL)"),
         [](HostSim& h) { return RecipientBox(h, USER_BOX_WITH_ALL); }},
        {QStringLiteral("GiftListViewModel"), GridModel},
        {QStringLiteral("CEmotionDlg"), EmotionPicker},
        {QStringLiteral("CFontSelectDlg"), FontBar},
        {QStringLiteral("CLuckyGiftPanel"), LuckyTreasure},
        {QStringLiteral("CWeekStarPanel"), PluginStrip},
        {QStringLiteral("CGameFloatWidget"), GameFloat},
        {QStringLiteral("CHtmlMsgTranslater"), ChatLines},
        {QStringLiteral("UtilFunction"), Queries},
        {QStringLiteral("CPopupManager"), BalanceChecks},
    };
    return scenarios;
}

// ---- the page -----------------------------------------------------------------------

struct MatrixRow
{
    QString panel;
    QString interface;
    // Stays -1 when the scope cell is not a number; the matrix check rejects any negative scope.
    int scope = -1;
    QString need;
    QString whenMissing;
};

// Reads the table headed "Panel" from components.md afresh on every call. Its columns are panel,
// interface, scope, need and what happens when the component is missing.
QVector<MatrixRow> Matrix()
{
    QVector<MatrixRow> rows;
    for (const DocRow& cells : DocTable(QStringLiteral("components.md"), QStringLiteral("Panel"))) {
        // A row without five cells fails the current test but is skipped, so the remaining rows
        // still load.
        if (cells.size() != 5) {
            QTest::qFail(qPrintable(QStringLiteral("matrix row of %1 cells").arg(cells.size())), __FILE__,
                         __LINE__);
            continue;
        }
        bool ok = false;
        const int scope = cells.at(2).toInt(&ok);
        rows.append({cells.at(0), cells.at(1), ok ? scope : -1, cells.at(3), cells.at(4)});
    }
    return rows;
}

// Panel name -> the panels it contains.
QMap<QString, QStringList> PanelList()
{
    // Reads the table headed "Panel name": the first cell is the panel and the third holds the
    // panels it contains. value(2) yields an empty cell when a row is shorter.
    QMap<QString, QStringList> panels;
    for (const DocRow& cells : DocTable(QStringLiteral("components.md"), QStringLiteral("Panel name")))
        panels.insert(cells.at(0), DocCellValues(cells.value(2)));
    return panels;
}

// Only the panel's own rows count here, not those of panels it contains.
QSet<Lookup> Documented(const QString& panel)
{
    QSet<Lookup> lookups;
    for (const MatrixRow& row : Matrix())
        if (row.panel == panel)
            lookups.insert({row.interface, row.scope});
    return lookups;
}

// A panel's own rows and those of every panel it contains, at any depth.
QSet<Lookup> Allowed(const QString& panel, const QMap<QString, QStringList>& panels, QSet<QString> seen = {})
{
    // seen is passed by value, so each branch carries the panels above it. If A contains B and B
    // contains A, the walk gathers both sets of rows and then stops.
    QSet<Lookup> lookups = Documented(panel);
    seen.insert(panel);
    for (const QString& part : panels.value(panel))
        if (!seen.contains(part))
            lookups.unite(Allowed(part, panels, seen));
    return lookups;
}

// Returns the text inside the first tells "..." of the cell. For example, tells "no room" gives no
// room, and a cell without that phrase gives an empty string.
QString Quoted(const QString& whenMissing)
{
    static const QRegularExpression tells(QStringLiteral("tells \"([^\"]+)\""));
    return tells.match(whenMissing).captured(1);
}

} // namespace

// Checks the component page in three ways: that the page is well formed, that each scenario's
// lookups match the page, and that removing a required or an optional component has the effect the
// page states.
class TestDocComponents : public QObject
{
    Q_OBJECT

    HostSim* m_host = nullptr;
    // Receives the http, https and file links the panels open, so nothing reaches the desktop.
    UrlRecorder m_urls;

    // Traces only while the scenario runs, so lookups made by init or teardown are not counted.
    Outcome Run(const QString& panel)
    {
        Trace().Start();
        Outcome out = Scenarios().value(panel)(*m_host);
        Trace().Stop();
        return out;
    }

    // One data row for each matrix row with the given need, named "panel / interface".
    void AddRows(const QString& need)
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("whenMissing");
        for (const MatrixRow& row : Matrix())
            if (row.need == need)
                QTest::newRow(qPrintable(row.panel + QStringLiteral(" / ") + row.interface))
                    << row.panel << row.interface << row.whenMissing;
    }

private slots:
    void initTestCase()
    {
        // The previous handler is kept so cleanupTestCase can put it back.
        s_previousHandler = qInstallMessageHandler(DropPlatformLimitNotices);
        // Links and help pages open nothing on the desktop.
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_urls, "Open");
    }

    void cleanupTestCase()
    {
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        qInstallMessageHandler(s_previousHandler);
    }

    // Each test function and each data row gets a new, fully populated host, so a component
    // removed in one row is present again in the next.
    void init()
    {
        m_host = new HostSim;
        m_host->SetAutoAnswer(true);
        m_host->Install();
        Populate(*m_host);
    }

    // The host is deleted before the check, so the test fails if any top-level window is still
    // left afterwards.
    void cleanup()
    {
        Trace().Stop();
        delete m_host;
        m_host = nullptr;
        QCOMPARE(LeftoverTopLevels(), QStringList());
    }

    // The panel list and the scenarios must name the same panels, and every contained panel must
    // be listed. Each matrix row needs a listed panel, an interface HostSim knows, a scope in 0 to
    // kScopeCount-1, a need of required or optional, and a non-empty missing-case text. A (panel,
    // interface) pair may appear only once, whatever its scope.
    void theMatrixNamesListedPanelsAndKnownInterfaces()
    {
        const QMap<QString, QStringList> panels = PanelList();
        QCOMPARE(QSet<QString>(panels.keyBegin(), panels.keyEnd()),
                 QSet<QString>(Scenarios().keyBegin(), Scenarios().keyEnd()));
        for (auto it = panels.begin(); it != panels.end(); ++it)
            for (const QString& part : it.value())
                QVERIFY2(panels.contains(part),
                         qPrintable(it.key() + QStringLiteral(" contains unknown ") + part));
        const QStringList interfaces = HostSim::InterfaceNames();
        QSet<QPair<QString, QString>> pairs;
        for (const MatrixRow& row : Matrix()) {
            const QString where = row.panel + QStringLiteral(" / ") + row.interface;
            QVERIFY2(panels.contains(row.panel), qPrintable(QStringLiteral("unlisted panel: ") + where));
            QVERIFY2(interfaces.contains(row.interface),
                     qPrintable(QStringLiteral("no such interface: ") + where));
            QVERIFY2(row.scope >= 0 && row.scope < com::kScopeCount,
                     qPrintable(QStringLiteral("scope: ") + where));
            QVERIFY2(row.need == QLatin1String("required") || row.need == QLatin1String("optional"),
                     qPrintable(QStringLiteral("need: ") + where));
            QVERIFY2(!row.whenMissing.isEmpty(), qPrintable(QStringLiteral("when missing: ") + where));
            QVERIFY2(!pairs.contains({row.panel, row.interface}),
                     qPrintable(QStringLiteral("twice: ") + where));
            pairs.insert({row.panel, row.interface});
        }
    }

    void lookupsAreTheDocumentedOnes_data()
    {
        QTest::addColumn<QString>("panel");
        for (const QString& panel : Scenarios().keys())
            QTest::newRow(qPrintable(panel)) << panel;
    }

    void lookupsAreTheDocumentedOnes()
    {
        QFETCH(QString, panel);
        const Outcome out = Run(panel);
        QVERIFY2(out.problems.isEmpty(), qPrintable(out.problems.join(QStringLiteral("; "))));
        QVERIFY2(out.done, "the main job did not happen on a full host");
        const QSet<Lookup> seen = Trace().Seen();
        // Only the panel's own rows must be looked up, but lookups may also fall under the rows of
        // the panels it contains.
        const QSet<Lookup> notLookedUp = Documented(panel) - seen;
        QVERIFY2(notLookedUp.isEmpty(),
                 qPrintable(QStringLiteral("documented, not looked up: ") + Describe(notLookedUp)));
        const QSet<Lookup> undocumented = seen - Allowed(panel, PanelList());
        QVERIFY2(undocumented.isEmpty(),
                 qPrintable(QStringLiteral("looked up, not documented: ") + Describe(undocumented)));
    }

    void requiredComponentStopsTheMainJob_data() { AddRows(QStringLiteral("required")); }

    void requiredComponentStopsTheMainJob()
    {
        QFETCH(QString, panel);
        QFETCH(QString, interface);
        QFETCH(QString, whenMissing);
        // The component must exist to be removed, so a row naming an unregistered interface fails
        // here.
        QVERIFY(m_host->RemoveComponent(interface.toLatin1().constData()));
        const Outcome out = Run(panel);
        QVERIFY2(!out.done, "the main job happened without it");
        const QString told = Quoted(whenMissing);
        // A quoted text must be among the dialogs the main step showed. A cell that says "shows
        // nothing" requires that no dialog appeared, and any other wording checks only that the
        // main job failed.
        if (!told.isEmpty())
            QVERIFY2(out.told.contains(told), qPrintable(out.told.join(QStringLiteral(" / "))));
        else if (whenMissing.contains(QLatin1String("shows nothing")))
            QCOMPARE(out.told, QStringList());
    }

    void optionalComponentLeavesTheMainJob_data() { AddRows(QStringLiteral("optional")); }

    void optionalComponentLeavesTheMainJob()
    {
        QFETCH(QString, panel);
        QFETCH(QString, interface);
        QVERIFY(m_host->RemoveComponent(interface.toLatin1().constData()));
        // Problems are not checked here, since unexpected or missing dialogs are normal once a
        // component is gone; only the main job must still be done.
        const Outcome out = Run(panel);
        QVERIFY2(out.done, "the main job failed without it");
    }
};

QTEST_MAIN(TestDocComponents)
#include "tst_doc_components.moc"
