// The task dialog and its chest painter: the form, the period states of the claim
// buttons, the day count, the host queries and claims, and hiding.

#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QtTest>
#include <memory>
#include <type_traits>

#include "../lucky/RecordingPaintDevice.h"
#include "FortuneSkin.h"
#include "TestSupport.h"
#include "fucard/CTaskDlg.h"
#include "fucard/TaskPainter.h"
#include "hostsim/HostSim.h"

// Compile-time guard: the build fails if CTaskDlg stops deriving from CCustomFrame, whose
// animation switch initTestCase turns off for every dialog built here.
static_assert(std::is_base_of_v<CCustomFrame, CTaskDlg>);

using namespace fortunetest;

namespace {

// Method names exactly as the host simulator records them; Calls and CountCalls are compared
// against these strings.
const QString kClaim = QStringLiteral("ITaskService.ClaimPeriodReward()");
const QString kQueryCurrent = QStringLiteral("ITaskService.QueryCurPeriodTask()");
const QString kQueryMonth = QStringLiteral("ITaskService.QueryMonthPeriodTask()");
// Item image paths the dialog stores under kImageRole; periodStates expects the open one only for
// claimed periods.
const QString kClosedChest = QStringLiteral("./res/skins/default/image/lucky/taskchest_close.png");
const QString kOpenChest = QStringLiteral("./res/skins/default/image/lucky/taskchest_open.png");

// Expected button style sheets, compared as exact strings. The start look and the light look
// differ only by the space after "color:", so reformatting either sheet in the dialog breaks these
// comparisons.
const QString kStartStyle = QStringLiteral(
    "QPushButton{background-color:transparent;background-color:#ffdd8b;border-radius:8px;color: #ffffff;}");
const QString kOrangeStyle = QStringLiteral(
    "QPushButton{background-color:transparent;background-color:#ff9219;border-radius:8px;color:#ffffff;}");
const QString kLightStyle = QStringLiteral(
    "QPushButton{background-color:transparent;background-color:#ffdd8b;border-radius:8px;color:#ffffff;}");
const QString kGreyStyle = QStringLiteral(
    "QPushButton{background-color:transparent;background-color:#bdbdbd;border-radius:8px;color:#ffffff;}");

// Object names of the three claim buttons, indexed by period minus one.
const char* const kButtons[] = {"m_btfirst", "m_btsecond", "m_btthird"};

// Looks up the claim button for a period; period must be 1 to 3 because it indexes kButtons
// directly.
QPushButton* Button(CTaskDlg& dlg, int period)
{
    return dlg.findChild<QPushButton*>(QLatin1String(kButtons[period - 1]));
}

// Finds the chest list by object name; its rows 0 to 2 hold periods 1 to 3.
QListWidget* List(CTaskDlg& dlg)
{
    return dlg.findChild<QListWidget*>(QStringLiteral("mpListWidget"));
}

// Waits until a single shot started now, as long as the dialog's, has fired: by
// then the dialog's own would have too.
bool WaitPastTheQueryDelay()
{
    bool fired = false;
    QTimer::singleShot(CTaskDlg::kQueryDelayMs, [&fired] { fired = true; });
    // Gives up after 5000 ms and returns false, so callers wrap it in QVERIFY instead of hanging.
    return QTest::qWaitFor([&fired] { return fired; }, 5000);
}

// Runs "states c s1 s2 s3" and "cur s" steps, separated by ";".
void Apply(CTaskDlg& dlg, const QString& steps)
{
    // Empty parts are skipped on both splits, so an empty steps string applies nothing and the
    // space after each ";" is harmless; e.g. "states 2 2 0 1; cur 2" calls SetPeriodStates(2, 2,
    // 0, 1) and then SetCurPeriodState(2).
    for (const QString& step : steps.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList words = step.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Any first word other than "states" is taken as a "cur" step, and only its second word is
        // read.
        if (words.first() == QStringLiteral("states"))
            dlg.SetPeriodStates(words.at(1).toInt(), words.at(2).toInt(), words.at(3).toInt(),
                                words.at(4).toInt());
        else
            dlg.SetCurPeriodState(words.at(1).toInt());
    }
}

// One case of periodStates().
struct PeriodStatesCase
{
    // Steps fed to Apply before checking; empty means the dialog is checked as constructed.
    QString steps;
    // Expected CurrentPeriod after the steps.
    int current = 0;
    // Per period: S start look, O claimable, L not yet met, G claimed.
    QString looks;
    QString enabled; // 1 / 0 per period
    QString claimed; // 1: "已领取" and the open chest
};

} // namespace

// Registers the struct with Qt's metatype system so QTest::addColumn and QFETCH can carry it as
// one column.
Q_DECLARE_METATYPE(PeriodStatesCase)

class TestTaskDlg : public QObject
{
    Q_OBJECT

    std::unique_ptr<FortuneSkin> m_skin;
    // A fresh simulated host per test, created in init and destroyed in cleanup.
    std::unique_ptr<hostsim::HostSim> m_host;
    // Visible top-level that owns the heap-allocated dialogs; resetting it deletes them too.
    std::unique_ptr<QWidget> m_window;

    // Creates and shows a 300 x 260 top-level for tests that need a real on-screen parent for
    // exposure, mouse input or activation; the reset deletes any earlier one.
    QWidget* ShowHostWindow()
    {
        m_window.reset(new QWidget);
        m_window->setObjectName(QStringLiteral("hostWindow"));
        m_window->resize(300, 260);
        m_window->show();
        return m_window.get();
    }

private slots:
    void initTestCase()
    {
        // Fusion keeps widget metrics and rendering independent of the platform style for the
        // geometry and pixel checks.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        CCustomFrame::SetAnimationsEnabled(false);
        m_skin = std::make_unique<FortuneSkin>();
        // The whole test case aborts here when the skin is not valid.
        QVERIFY(m_skin->IsValid());
    }

    void cleanupTestCase() { m_skin.reset(); }

    void init()
    {
        m_host.reset(new hostsim::HostSim);
        // With auto-answer off, tests drive period states only through the dialog's setters and
        // inspect the recorded calls.
        m_host->SetAutoAnswer(false);
        m_host->Install();
    }

    void cleanup()
    {
        // The window goes first, so dialogs parented to it are deleted before the host is;
        // afterwards any top-level still alive fails the test with its name.
        m_window.reset();
        m_host.reset();
        const QStringList leftovers = LeftoverTopLevels();
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QStringLiteral(", "))));
    }

    // ---- form -----------------------------------------------------------------

    void formAndStartState()
    {
        QWidget parent;
        CTaskDlg dlg(&parent);
        // The dialog is a child widget, not a window, despite its frameless flags; it starts
        // hidden with no current period.
        QCOMPARE(dlg.objectName(), QStringLiteral("CTaskDlg"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Dialog"));
        QVERIFY(!dlg.isWindow());
        QVERIFY(dlg.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(dlg.windowFlags() & Qt::CustomizeWindowHint);
        QCOMPARE(dlg.geometry(), QRect(0, 85, 275, 145));
        QVERIFY(dlg.isHidden());
        QCOMPARE(dlg.CurrentPeriod(), 0);

        struct Expected
        {
            const char* name;
            QRect geometry;
        };
        // Expected child geometries relative to their parents, checked by object name.
        const Expected children[] = {
            {"widget", QRect(0, 0, 275, 170)},         {"mpListWidget", QRect(10, 40, 261, 121)},
            {"labelTaskValue", QRect(90, 19, 50, 25)}, {"labelTitle", QRect(10, 0, 20, 25)},
            {"labelTask", QRect(10, 19, 50, 25)},      {"labelTaskNum", QRect(60, 19, 25, 25)},
            {"PBTask", QRect(140, 28, 126, 10)},       {"m_btfirst", QRect(25, 120, 45, 16)},
            {"m_btsecond", QRect(110, 120, 45, 16)},   {"m_btthird", QRect(195, 120, 45, 16)},
            {"frameLine", QRect(10, 20, 261, 5)},
        };
        for (const Expected& child : children) {
            auto* widget = dlg.findChild<QWidget*>(QLatin1String(child.name));
            QVERIFY2(widget, child.name);
            QCOMPARE(widget->geometry(), child.geometry);
        }
        QCOMPARE(dlg.findChild<QWidget*>(QStringLiteral("widget"))->styleSheet(),
                 QStringLiteral("background-color: rgb(255, 255, 255);"));
        QCOMPARE(dlg.findChild<QFrame*>(QStringLiteral("frameLine"))->frameShape(), QFrame::HLine);

        auto label = [&dlg](const char* name) { return dlg.findChild<QLabel*>(QLatin1String(name)); };
        QCOMPARE(label("labelTaskValue")->text(), QStringLiteral("当前周期："));
        QCOMPARE(label("labelTitle")->text(), QStringLiteral("任务"));
        QCOMPARE(label("labelTask")->text(), QStringLiteral("今日完成："));
        QCOMPARE(label("labelTaskNum")->text(), QStringLiteral("0W"));
        QVERIFY(label("labelTaskValue")->styleSheet().contains(QStringLiteral("#46a6ec")));
        QVERIFY(label("labelTask")->styleSheet().contains(QStringLiteral("#46a6ec")));
        QVERIFY(label("labelTaskNum")->styleSheet().contains(QStringLiteral("#ff8717")));

        auto* bar = dlg.findChild<QProgressBar*>(QStringLiteral("PBTask"));
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 5);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->text(), QStringLiteral("0天"));

        for (int period = 1; period <= 3; ++period) {
            QPushButton* button = Button(dlg, period);
            QCOMPARE(button->text(), QStringLiteral("领取"));
            QCOMPARE(button->styleSheet(), kStartStyle);
            QVERIFY(button->isEnabled()); // until the host reports states
            QCOMPARE(button->font().family(), QStringLiteral("Microsoft YaHei UI"));
            QCOMPARE(button->font().pointSize(), 8);
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QVERIFY(button->isFlat());
            QVERIFY(!button->autoDefault());
        }

        QListWidget* list = List(dlg);
        QCOMPARE(list->verticalScrollBar()->objectName(), QStringLiteral("commonstyle2"));
        QCOMPARE(list->frameShape(), QFrame::NoFrame);
        QCOMPARE(list->viewMode(), QListView::IconMode);
        QCOMPARE(list->movement(), QListView::Static);
        QCOMPARE(list->focusPolicy(), Qt::NoFocus);
        QVERIFY(list->hasMouseTracking());
        QCOMPARE(list->flow(), QListView::TopToBottom);
        QCOMPARE(list->resizeMode(), QListView::Adjust);
        QCOMPARE(list->iconSize(), QSize(84, 90));
        QCOMPARE(list->gridSize(), QSize(84, 90));
        // Item painting is delegated to TaskPainter; each row carries its period number and the
        // closed-chest path under the two custom roles.
        QVERIFY(qobject_cast<TaskPainter*>(list->itemDelegate()));
        QCOMPARE(list->count(), 3);
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(list->item(row)->data(TaskPainter::kPeriodRole).toInt(), row + 1);
            QCOMPARE(list->item(row)->data(TaskPainter::kImageRole).toString(), kClosedChest);
        }
        // The roles are fixed at 266 and 267, that is Qt::UserRole (256) plus 10 and 11.
        QCOMPARE(TaskPainter::kPeriodRole, 266);
        QCOMPARE(TaskPainter::kImageRole, 267);
    }

    // ---- states -----------------------------------------------------------------

    void periodStates_data()
    {
        // As the cases below encode it: state 0 is claimable (orange, enabled), 1 not yet met
        // (light, disabled), and 2, 5 or -1 claimed (grey, disabled, claimed text, open chest).
        // Before any report all three buttons keep the start look and stay enabled.
        QTest::addColumn<PeriodStatesCase>("row");
        {
            PeriodStatesCase row;
            row.steps = QString();
            row.current = 0;
            row.looks = "SSS";
            row.enabled = "111";
            row.claimed = "000";
            QTest::newRow("before any report") << row;
        }
        {
            PeriodStatesCase row;
            row.steps = "states 2 2 0 1";
            row.current = 2;
            row.looks = "GOL";
            row.enabled = "010";
            row.claimed = "100";
            QTest::newRow("2: claimed, claimable, not yet met") << row;
        }
        {
            // SetCurPeriodState rewrites only the current period: period 2 goes from claimable to
            // claimed, while 1 and 3 keep their looks.
            PeriodStatesCase row;
            row.steps = "states 2 2 0 1; cur 2";
            row.current = 2;
            row.looks = "GGL";
            row.enabled = "000";
            row.claimed = "110";
            QTest::newRow("then the current period is claimed") << row;
        }
        {
            PeriodStatesCase row;
            row.steps = "states 1 5 1 1";
            row.current = 1;
            row.looks = "GLL";
            row.enabled = "000";
            row.claimed = "100";
            QTest::newRow("5 counts as claimed") << row;
        }
        {
            PeriodStatesCase row;
            row.steps = "states 3 1 1 -1";
            row.current = 3;
            row.looks = "LLG";
            row.enabled = "000";
            row.claimed = "001";
            QTest::newRow("-1 counts as claimed") << row;
        }
        {
            // Going back from claimed (2) to claimable (0) restores the orange look and enables
            // the button, but the claimed text and open chest stay.
            PeriodStatesCase row;
            row.steps = "states 1 2 1 1; states 1 0 1 1";
            row.current = 1;
            row.looks = "OLL";
            row.enabled = "100";
            row.claimed = "100";
            QTest::newRow("claimed keeps its text and chest under a later state") << row;
        }
        {
            // With no current period yet, the cur step is ignored.
            PeriodStatesCase row;
            row.steps = "cur 2";
            row.current = 0;
            row.looks = "SSS";
            row.enabled = "111";
            row.claimed = "000";
            QTest::newRow("current period 0 changes nothing") << row;
        }
        {
            // Current period 4 lies outside 1 to 3, so the cur step touches no button.
            PeriodStatesCase row;
            row.steps = "states 4 1 1 1; cur 2";
            row.current = 4;
            row.looks = "LLL";
            row.enabled = "000";
            row.claimed = "000";
            QTest::newRow("current period 4 changes nothing") << row;
        }
        {
            // cur 0 makes the current period claimable even though its reported state was 1.
            PeriodStatesCase row;
            row.steps = "states 1 1 1 1; cur 0";
            row.current = 1;
            row.looks = "OLL";
            row.enabled = "100";
            row.claimed = "000";
            QTest::newRow("current period 1 made claimable") << row;
        }
        {
            // cur 1 sets the current period to not yet met despite its reported 0, while periods 1
            // and 2 keep their reported state.
            PeriodStatesCase row;
            row.steps = "states 3 0 0 0; cur 1";
            row.current = 3;
            row.looks = "OOL";
            row.enabled = "110";
            row.claimed = "000";
            QTest::newRow("current period 3 not yet met") << row;
        }
    }

    void periodStates()
    {
        QFETCH(PeriodStatesCase, row);
        QWidget parent;
        CTaskDlg dlg(&parent);
        // Each row builds a fresh dialog, so no row sees another row's steps.
        Apply(dlg, row.steps);
        QCOMPARE(dlg.CurrentPeriod(), row.current);
        for (int period = 1; period <= 3; ++period) {
            const QByteArray where = QByteArray("period ") + QByteArray::number(period);
            QPushButton* button = Button(dlg, period);
            const QChar look = row.looks.at(period - 1);
            // Maps the row's look letter for this period to the exact style sheet the button must
            // carry.
            const QString style = look == QLatin1Char('S')   ? kStartStyle
                                  : look == QLatin1Char('O') ? kOrangeStyle
                                  : look == QLatin1Char('L') ? kLightStyle
                                                             : kGreyStyle;
            QVERIFY2(button->styleSheet() == style, where.constData());
            QVERIFY2(button->isEnabled() == (row.enabled.at(period - 1) == QLatin1Char('1')),
                     where.constData());
            const bool isClaimed = row.claimed.at(period - 1) == QLatin1Char('1');
            QVERIFY2(button->text() == (isClaimed ? QStringLiteral("已领取") : QStringLiteral("领取")),
                     where.constData());
            // The chest image follows the claimed column just as the button text does.
            QVERIFY2(List(dlg)->item(period - 1)->data(TaskPainter::kImageRole).toString() ==
                         (isClaimed ? kOpenChest : kClosedChest),
                     where.constData());
        }
    }

    void taskDays_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("bar");
        QTest::addColumn<QString>("barText");
        QTest::addColumn<QString>("today");
        // The bar shows the days clamped to its 0 to 5 range, the bar text shows the raw days with
        // 天, and the today label shows days times ten with W; e.g. 3 gives bar 3, "3天" and "30W",
        // while 7 gives bar 5 but "7天".
        QTest::newRow("3") << 3 << 3 << QStringLiteral("3天") << QStringLiteral("30W");
        QTest::newRow("0") << 0 << 0 << QStringLiteral("0天") << QStringLiteral("0W");
        QTest::newRow("5") << 5 << 5 << QStringLiteral("5天") << QStringLiteral("50W");
        QTest::newRow("7 fills the bar") << 7 << 5 << QStringLiteral("7天") << QStringLiteral("70W");
        QTest::newRow("-1 empties it") << -1 << 0 << QStringLiteral("-1天") << QStringLiteral("-10W");
        // 300000000 x 10 = 3000000000 exceeds the 32-bit int maximum of 2147483647, so the label
        // is right only if the product is formed in a wider type.
        QTest::newRow("x 10 beyond 32 bits")
            << 300000000 << 5 << QStringLiteral("300000000天") << QStringLiteral("3000000000W");
    }

    void taskDays()
    {
        QFETCH(int, days);
        QFETCH(int, bar);
        QFETCH(QString, barText);
        QFETCH(QString, today);
        QWidget parent;
        CTaskDlg dlg(&parent);
        // Setting twice checks that the second count replaces the first instead of adding to it.
        dlg.SetTaskDays(2); // an earlier count is replaced
        dlg.SetTaskDays(days);
        auto* progress = dlg.findChild<QProgressBar*>(QStringLiteral("PBTask"));
        QCOMPARE(progress->value(), bar);
        QCOMPARE(progress->text(), barText);
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("labelTaskNum"))->text(), today);
    }

    // ---- host calls -------------------------------------------------------------

    void asksTheHostOnceAfterTheDelay()
    {
        QWidget parent;
        QElapsedTimer clock;
        clock.start();
        // Timing starts before construction, so the elapsed time covers the whole query delay.
        CTaskDlg dlg(&parent);
        QCOMPARE(m_host->CountCalls(QStringLiteral("ITaskService.")), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_host->CountCalls(kQueryMonth), 1, 5000);
        // 20 ms of slack, since Qt's default coarse timers may fire slightly before their
        // interval.
        QVERIFY2(clock.elapsed() >= CTaskDlg::kQueryDelayMs - 20,
                 qPrintable(QString::number(clock.elapsed())));
        // By the time the month query shows up, the current-period query has also been made, once.
        QCOMPARE(m_host->CountCalls(kQueryCurrent), 1);
        // A full delay later neither query has repeated, and nothing has been claimed.
        QVERIFY(WaitPastTheQueryDelay());
        QCOMPARE(m_host->CountCalls(kQueryCurrent), 1);
        QCOMPARE(m_host->CountCalls(kQueryMonth), 1);
        QCOMPARE(m_host->CountCalls(kClaim), 0);
    }

    void asksNothingWithoutHostOrDialog_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("dialog destroyed at once") << QStringLiteral("destroyed");
        QTest::newRow("IPropsController missing") << QStringLiteral("component");
        QTest::newRow("registry missing") << QStringLiteral("scope");
        QTest::newRow("service missing") << QStringLiteral("service");
    }

    void asksNothingWithoutHostOrDialog()
    {
        QFETCH(QString, what);
        // Each row removes one piece of the host before the dialog is built; the "destroyed" row
        // keeps the host whole and deletes the dialog right after construction instead.
        if (what == QStringLiteral("component"))
            QVERIFY(m_host->RemoveComponent("IPropsController"));
        else if (what == QStringLiteral("scope"))
            m_host->RemoveScope(2);
        else if (what == QStringLiteral("service"))
            QVERIFY(m_host->RemoveService(QStringLiteral("ITaskService")));

        QWidget parent;
        auto* dlg = new CTaskDlg(&parent);
        if (what == QStringLiteral("destroyed"))
            delete dlg;
        // Waits long enough for the delayed queries to have run, had they been scheduled.
        QVERIFY(WaitPastTheQueryDelay());
        QCOMPARE(m_host->CountCalls(QStringLiteral("ITaskService.")), 0);
        // With the service gone the dialog still asks IPropsController for it, twice; with the
        // component or the registry gone it never reaches IPropsController.
        if (what == QStringLiteral("service"))
            QCOMPARE(m_host->CountCalls(QStringLiteral("IPropsController.GetTaskService()")), 2);
        else if (what != QStringLiteral("destroyed"))
            QCOMPARE(m_host->CountCalls(QStringLiteral("IPropsController.")), 0);
    }

    void eachPressClaimsOnce_data()
    {
        QTest::addColumn<int>("period");
        QTest::newRow("first") << 1;
        QTest::newRow("second") << 2;
        QTest::newRow("third") << 3;
    }

    void eachPressClaimsOnce()
    {
        QFETCH(int, period);
        // A real, shown parent lets the dialog be exposed and take mouse clicks.
        QWidget* host = ShowHostWindow();
        auto* dlg = new CTaskDlg(host);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        // Makes the tested period current with every period claimable, so its button is enabled.
        dlg->SetPeriodStates(period, 0, 0, 0);
        QTest::mouseClick(Button(*dlg, period), Qt::LeftButton);
        // A press looks up the service and then claims; nothing else is called.
        QCOMPARE(m_host->Calls(), (QStringList{QStringLiteral("IPropsController.GetTaskService()"), kClaim}));
        // Pressing changes no state here, so the button stays enabled and a second press claims
        // again.
        QTest::mouseClick(Button(*dlg, period), Qt::LeftButton);
        QCOMPARE(m_host->CountCalls(kClaim), 2);

        // A period not yet met, or claimed, cannot be pressed.
        dlg->SetPeriodStates(period, 1, 1, 1);
        // Disabled buttons swallow clicks, so the claim count stays at 2 for not yet met (1) and
        // for claimed (2).
        QTest::mouseClick(Button(*dlg, period), Qt::LeftButton);
        dlg->SetPeriodStates(period, 2, 2, 2);
        QTest::mouseClick(Button(*dlg, period), Qt::LeftButton);
        QCOMPARE(m_host->CountCalls(kClaim), 2);
    }

    void claimWithoutServiceAsksNothing()
    {
        // The service is removed before construction; pressing the still-enabled first button then
        // makes no task call.
        QVERIFY(m_host->RemoveService(QStringLiteral("ITaskService")));
        QWidget parent;
        CTaskDlg dlg(&parent);
        QTest::mouseClick(Button(dlg, 1), Qt::LeftButton);
        QCOMPARE(m_host->CountCalls(QStringLiteral("ITaskService.")), 0);
    }

    // ---- input and hiding -------------------------------------------------------

    void pressesNeverDragIt()
    {
        QWidget* host = ShowHostWindow();
        auto* dlg = new CTaskDlg(host);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        const QRect before = dlg->geometry();
        // In the top strip, where a frame starts a drag.
        const QPoint start(120, 8);
        QTest::mousePress(dlg, Qt::LeftButton, Qt::NoModifier, start);
        // The move is built by hand so the event reports the left button as held, as during a real
        // drag.
        QMouseEvent move(QEvent::MouseMove, start + QPoint(40, 30), dlg->mapToGlobal(start + QPoint(40, 30)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(dlg, &move);
        QTest::mouseRelease(dlg, Qt::LeftButton, Qt::NoModifier, start + QPoint(40, 30));
        // The geometry is unchanged after press, move and release.
        QCOMPARE(dlg->geometry(), before);
    }

    void losingActivationHidesIt()
    {
        QWidget* host = ShowHostWindow();
        auto* dlg = new CTaskDlg(host);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        // The host window is made active first, so the activation can then move away from it.
        QApplication::setActiveWindow(host);
        QTRY_VERIFY(host->isActiveWindow());
        QVERIFY(dlg->isVisible());

        QWidget other;
        other.setObjectName(QStringLiteral("otherWindow"));
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        // Activating another top-level must hide the dialog; QTRY allows for the events that
        // takes.
        QApplication::setActiveWindow(&other);
        QTRY_VERIFY(dlg->isHidden());
        other.hide();
    }

    void paintsTheStyleSheetBackground()
    {
        QWidget parent;
        CTaskDlg dlg(&parent);
        dlg.setStyleSheet(QStringLiteral("CTaskDlg { background-color: rgb(1, 2, 3); }"));
        QImage image(dlg.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // Empty render flags draw neither the window background nor the children, so the white
        // child "widget" covering (0, 0) is left out and the pixel can only come from the dialog
        // painting its own style-sheet background onto the transparent image.
        dlg.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        QCOMPARE(QColor::fromRgba(image.pixel(0, 0)), QColor(1, 2, 3));
    }

    // ---- painting ---------------------------------------------------------------

    void chestPainting_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << kClosedChest << QStringLiteral("1-10日");
        QTest::newRow("2 open") << 2 << kOpenChest << QStringLiteral("11-20日");
        QTest::newRow("3") << 3 << kClosedChest << QStringLiteral("21-月末");
        // Any period other than 1 or 2 gets the third period's text.
        QTest::newRow("other period") << 9 << kClosedChest << QStringLiteral("21-月末");
        QTest::newRow("missing picture")
            << 1 << QStringLiteral("./res/nowhere.png") << QStringLiteral("1-10日");
    }

    void chestPainting()
    {
        QFETCH(int, period);
        QFETCH(QString, image);
        QFETCH(QString, text);
        QListWidget list;
        auto* item = new QListWidgetItem(&list);
        item->setData(TaskPainter::kImageRole, image);
        item->setData(TaskPainter::kPeriodRole, period);

        // The delegate is used on its own, outside a dialog, with an item built by hand.
        TaskPainter painter;
        QStyleOptionViewItem option;
        // The cell is placed at x = 84 to show that drawing is offset by the cell's origin.
        option.rect = QRect(84, 0, 84, 90);
        const QModelIndex index = list.model()->index(0, 0);
        // The size hint is the fixed 84 x 90 cell, whatever the item holds.
        QCOMPARE(painter.sizeHint(option, index), QSize(84, 90));

        RecordingPaintDevice device(QSize(300, 100));
        {
            QPainter p(&device);
            painter.paint(&p, option, index);
        }
        // An unloadable picture draws no pixmap, yet the period text is still drawn.
        if (image.contains(QStringLiteral("nowhere"))) {
            QVERIFY(device.Pixmaps().isEmpty());
        } else {
            QCOMPARE(device.Pixmaps().size(), 1);
            // The chest is drawn at the cell origin plus (16, 14): 84 + 16 = 100 and 0 + 14 = 14.
            QCOMPARE(device.Pixmaps().first().target, QRectF(QPointF(100, 14), QSizeF(kChest)));
        }
        QCOMPARE(device.Texts().size(), 1);
        const RecordedText& drawn = device.Texts().first();
        QCOMPARE(drawn.text, text);
        QCOMPARE(drawn.pen.color(), QColor(153, 153, 153));
        QCOMPARE(drawn.font.family(), QStringLiteral("Microsoft YaHei"));
        QCOMPARE(drawn.font.pointSize(), 8);
        // PeriodRect of (84, 0, 84, 90) is (104, 54, 40, 20), i.e. 20 px in and 54 px down from
        // the cell corner.
        const QRect box = TaskPainter::PeriodRect(option.rect);
        QCOMPARE(box, QRect(104, 54, 40, 20));
        // The baseline must fall inside the box vertically, and the text's midpoint (baseline x
        // plus half the width) must lie within 1.5 px of the box centre at x = 124.
        QVERIFY(drawn.baseline.y() > box.top() && drawn.baseline.y() <= box.bottom() + 1);
        QVERIFY(qAbs(drawn.baseline.x() + drawn.width / 2 - (box.left() + box.width() / 2.0)) < 1.5);
    }

    void dialogShowsTheChestsInARow()
    {
        QWidget* host = ShowHostWindow();
        auto* dlg = new CTaskDlg(host);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        // Period 1 is reported claimed, so its item carries the open chest and the other two the
        // closed one.
        dlg->SetPeriodStates(1, 2, 1, 1);
        QImage image(dlg->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // The default render flags draw children, so the list and its chests appear in the image.
        dlg->render(&image);
        // The list starts at (10, 40); each chest at (16, 14) in its 84 x 90 cell.
        for (int period = 1; period <= 3; ++period) {
            const QRect cell = List(*dlg)->visualItemRect(List(*dlg)->item(period - 1));
            QCOMPARE(cell.size(), QSize(84, 90));
            // Probes 5 px right and down from each chest's corner, mapped from list to dialog
            // coordinates by adding the list's offset.
            const QPoint chest = QPoint(10, 40) + cell.topLeft() + QPoint(16 + 5, 14 + 5);
            QCOMPARE(QColor(image.pixel(chest)), period == 1 ? kChestOpen : kChestClosed);
        }
    }
};

// Creates the QApplication the widget tests need and runs every private slot in order.
QTEST_MAIN(TestTaskDlg)
#include "tst_taskdlg.moc"
