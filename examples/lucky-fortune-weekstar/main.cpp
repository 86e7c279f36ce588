// The room window's activity pieces, as a host uses them: the lucky-treasure badge
// fed with the ranking, the fortune and task strip of the gift panel's lucky tab
// following the host's notifications, and the week-star plug-in strip built from the
// client configuration, which asks the room window to open a plug-in.

#include "FakeHost.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWebFrame>
#include <QWebView>

using namespace fakehost;

namespace {

constexpr unsigned kMe = 10001;

// Supplies the install and skin directories; GetSkinFilePath joins the skin directory and the
// relative path with no separator, so a relative path must start with its own slash.
class Application : public com::IApplication
{
public:
    // Set by main to the temporary directory before SetApp, so the week-star strip finds the
    // plug-in icons written under it.
    QString installDir;
    QString GetInstallDir() const override { return installDir; }
    QString GetSkinDir() const override { return installDir + QStringLiteral("/skin"); }
    QString GetSkinFilePath(const QString& relative) const override { return GetSkinDir() + relative; }
};

class Account : public IMyContantInfo
{
public:
    bool IsRestrictedAccount() override { return false; }
    // Always succeeds, reporting kMe as the user's uin with the nick "Me".
    bool GetMyContantInfo(MY_CONTANT_INFO& me) override
    {
        me.uin = kMe;
        me.nick = "Me";
        return true;
    }
};

// The client configuration lists plug-ins 7, 8 and 9; plug-in 8 has no icon file.
class Config : public IClientConfig
{
public:
    QString GetConfigValue(const QString&, const QString&) override { return QString(); }
    // Appends to the caller's vector without clearing it; each entry has only its pluginId set,
    // and every other field keeps its default.
    void GetPluginList(std::vector<PluginInfo>& plugins) override
    {
        for (std::uint8_t id : {7, 8, 9}) {
            PluginInfo plugin;
            plugin.pluginId = id;
            plugins.push_back(plugin);
        }
    }
    void SaveFontInfo(const QString&, const FontInfo&) override {}
};

// Records each plug-in the room window is asked to open, so main can check which icon the strip
// reacted to; the other requests do nothing.
class RoomWindow : public IRoomMainWndView
{
public:
    QList<int> opened;
    void OpenPanel(int, int, int) override {}
    void PreparePluginDlgs() override {}
    void OpenPlugin(int pluginId, int, int) override { opened << pluginId; }
};

// Today's fortune value is 30 (ten thousand beans).
class Fortune : public IFortuneTaskService
{
public:
    void QueryFucard() override {}
    int GetTodayFluValue() override { return 30; }
    std::vector<FucardItem> GetFucardList() override { return {}; }
};

// Only the fortune service is provided; every other getter returns null, so the code under test
// here needs only GetFortuneTaskService.
class Props : public IPropsController
{
public:
    Fortune fortune;
    IPropState* GetPropState() override { return nullptr; }
    IStampTable* GetStampTable() override { return nullptr; }
    IPropSender* GetPropSender() override { return nullptr; }
    IFlashPlayer* GetFlashPlayer() override { return nullptr; }
    IFortuneTaskService* GetFortuneTaskService() override { return &fortune; }
    ITaskService* GetTaskService() override { return nullptr; }
};

// Builds `users` entries with uins counting up from 10002 and scores falling by 1000; for 6 users
// that is uins 10002 to 10007, scores 9000 down to 4000, nicks User1 to User6.
std::vector<_lucky_prop_ex_bonus_user> Ranking(int users)
{
    std::vector<_lucky_prop_ex_bonus_user> ranking;
    for (int i = 0; i < users; ++i) {
        _lucky_prop_ex_bonus_user entry;
        entry.uin = 10002 + i;
        entry.score = 9000 - 1000 * i;
        entry.nick = "User" + std::to_string(i + 1); // local 8-bit
        ranking.push_back(entry);
    }
    return ranking;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Checks check;
    QTemporaryDir install; // the client's install directory, with two plug-in icons
    Application application;
    application.installDir = install.path();
    // QImage::save does not create folders, so the plugins folder must exist before the icons are
    // written.
    QDir(install.path()).mkpath(QStringLiteral("plugins"));
    QImage icon(40, 40, QImage::Format_RGB32);
    icon.fill(Qt::darkCyan);
    // Only plug-ins 7 and 9 get an icon file, which gives the strip one plug-in without an icon.
    icon.save(install.filePath(QStringLiteral("plugins/7.png")));
    icon.save(install.filePath(QStringLiteral("plugins/9.png")));
    // Set before any component is created; because `application` lives on main's stack, it is
    // cleared again with SetApp(nullptr) before main returns.
    com::SetApp(&application);
    com::RegisterComponent<IMyContantInfo>(new Account);
    com::RegisterComponent<IClientConfig>(new Config);
    auto* roomWindow = new RoomWindow;
    com::RegisterComponent<IRoomMainWndView>(roomWindow);
    com::RegisterComponent<IPropsController>(new Props);
    com::RegisterComponent<IPropData>(new Catalogue);

    QWidget room;
    room.resize(800, 600);
    room.show();

    // The lucky-treasure badge: top-right corner, the ranking on a click.
    auto* badge = new CLuckyGiftPanel(&room);
    badge->show();
    std::vector<_lucky_prop_ex_bonus_user> ranking = Ranking(6);
    badge->SetLuckyGiftInfo(ranking, 35, 60, 85, 0, 125);
    badge->SetMyScore(1500);
    // The resize comes after the badge is shown, so the check below sees whether the badge follows
    // its parent's later resizes.
    room.resize(900, 600);
    check(badge->pos() == QPoint(900 - badge->width(), 0), "the badge sits at the room's top-right corner");
    QTest::mouseClick(badge, Qt::LeftButton);
    // The ranking window is found among the badge's children by its object name; a null result
    // makes both checks below fail instead of crashing.
    auto* rankingWindow = badge->findChild<QWidget*>(QStringLiteral("CLuckyGiftDlg"));
    check(rankingWindow && rankingWindow->isVisible() && rankingWindow->height() == 550,
          "a click shows the ranking, tall enough for the host's 6 users");
    QTest::mouseClick(badge, Qt::LeftButton);
    check(rankingWindow && !rankingWindow->isVisible(), "a second click hides it");

    // The fortune and task strip above the lucky gifts of the gift panel.
    CGiftUIDlg panel(&room);
    panel.Initialize(GIFT_VIEW_ROOM);
    panel.show();
    // Send is checked at once with no waiting, unlike the posted message below, which only arrives
    // once qWaitFor runs the event loop.
    Send(notify::kMsgFortuneCard, {{notify::MSG_key_PTS_Parameter1, notify::kFortuneValue}});
    auto* fortuneBar = panel.findChild<QProgressBar*>(QStringLiteral("m_PBFlucard"));
    auto* taskBar = panel.findChild<QProgressBar*>(QStringLiteral("m_PBTask"));
    check(fortuneBar->value() == 30 && fortuneBar->text() == QStringLiteral("30W") && taskBar->value() == 30,
          "1149 (fortune value): both bars show today's 30W");
    // Posted, as from the client's network thread: it arrives through the event loop.
    com::NotifyCenter(com::EM_COM_ROOM)
        ->Post(notify::kCategoryRoom, notify::kMsgTaskDays,
               Message({{notify::MSG_key_PTS_Parameter3, 5}, {notify::MSG_key_PTS_Parameter4, 5}}));
    auto* days = panel.findChild<QLabel*>(QStringLiteral("m_labelTaskDay"));
    // The task bar is read only after the label has changed, so both come from the same handled
    // message.
    check(QTest::qWaitFor([days] { return days->text() == QStringLiteral("5天"); }) && taskBar->value() == 50,
          "1150 (task days, posted): 5 of 5 days done, the task bar is full");
    Send(notify::kMsgLuckyWinner, {{notify::MSG_key_PTS_Parameter2, QStringLiteral("幸运星")},
                                   {notify::MSG_key_PTS_Parameter3, 1000000}});
    QWebFrame* marquee = panel.findChild<QWebView*>(QStringLiteral("m_webView"))->page()->mainFrame();
    // Polled rather than read once, because the web page's text changes only after the event loop
    // has run.
    check(QTest::qWaitFor([marquee] {
              return marquee->toPlainText().contains(QStringLiteral("恭喜幸运星夺得大奖，共计1000000 豆"));
          }),
          "1152 (winner): the marquee congratulates the winner");

    // The week-star strip: one icon per plug-in with an icon file, docked bottom-right.
    auto* strip = new CWeekStarPanel(&room);
    strip->show();
    QList<QLabel*> icons;
    // Labels without a pixmap are skipped, so plug-in 8, which has no icon file, adds no entry and
    // the count stays at 2.
    for (QLabel* label : strip->findChildren<QLabel*>())
        if (!label->pixmap(Qt::ReturnByValue).isNull())
            icons << label;
    // The height depends on the three plug-ins the configuration lists, not on the two icons
    // shown.
    check(icons.size() == 2 && strip->height() == 150, "two icons; the strip is sized for the 3 plug-ins");
    room.resize(800, 600);
    check(strip->geometry().bottomRight() == room.rect().bottomRight(),
          "a resize docks the strip bottom-right");
    // With no icons found, the click lands at the strip's origin, so the check below fails instead
    // of indexing an empty list.
    QTest::mouseClick(strip, Qt::LeftButton, {}, icons.isEmpty() ? QPoint() : icons[0]->geometry().center());
    check(roomWindow->opened == QList<int>{7},
          "clicking the first icon asks the room window to open plug-in 7");

    // The registry is reset while the stack-held application, room and panel still exist, and the
    // app pointer is cleared before `application` is destroyed.
    com::ResetRegistry();
    com::SetApp(nullptr);
    return check.ExitCode();
}
