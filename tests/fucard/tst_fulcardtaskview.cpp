// The fortune and task strip: the host's notifications 1149..1152 and what they
// change in the strip and its dialogs, what the strip asks of the host, the winner
// marquee in a real web view, the buttons, and the card animation's window.

#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPauseAnimation>
#include <QPointer>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSequentialAnimationGroup>
#include <QStyleFactory>
#include <QThread>
#include <QTimer>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QtTest>
#include <memory>

#include "FortuneSkin.h"
#include "TestSupport.h"
#include "com/ComMan.h"
#include "fucard/CFucardDlg.h"
#include "fucard/CFulcardTaskView.h"
#include "fucard/CFulcardWgt.h"
#include "fucard/CTaskDlg.h"
#include "fucard/CTaskWgt.h"
#include "fucard/FlipView.h"
#include "fucard/Picture.h"
#include "fucard/Widget.h"
#include "giftdialog/CLuckyGiftContainer.h"
#include "hostsim/HostSim.h"
#include "lucky/CLuckyExplainView.h"

using namespace fortunetest;

namespace {

// Tests CFulcardTaskView, the fortune and task strip, against a simulated host. Each test builds a
// fresh container and view with MakeView. It then has HostSim send or post category-2
// notifications, or calls OnMsgNotified directly, and checks the bars, labels, dialogs, reward
// popups, web marquee and card window by object name. init installs a new HostSim with automatic
// answers off, so only the notifications a test sends reach the view, and HostSim's call log shows
// which host services the view asked for. cleanup destroys the container before the host and fails
// if any top-level window is left behind. kP1 to kP4 are the parameter keys of a notification
// message, turned into QString so they can key a QVariantMap.
const QString kP1 = QString::fromLatin1(notify::MSG_key_PTS_Parameter1);
const QString kP2 = QString::fromLatin1(notify::MSG_key_PTS_Parameter2);
const QString kP3 = QString::fromLatin1(notify::MSG_key_PTS_Parameter3);
const QString kP4 = QString::fromLatin1(notify::MSG_key_PTS_Parameter4);
// The strings are the entries that HostSim's call log records for the view's host queries; tests
// count them with CountCalls after ClearCalls.
const QString kFluQuery = QStringLiteral("IFortuneTaskService.GetTodayFluValue()");
const QString kListQuery = QStringLiteral("IFortuneTaskService.GetFucardList()");
const QString kCurrentQuery = QStringLiteral("ITaskService.QueryCurPeriodTask()");
// This is the exact style sheet the task dialog gives a claimable button.
// periodStatesReachTheDialog and the host-answering test compare it as a whole string, so any
// change to the dialog's style must be copied here.
const QString kOrange = QStringLiteral(
    "QPushButton{background-color:transparent;background-color:#ff9219;border-radius:8px;color:#ffffff;}");

// A null root gives a null result instead of a crash, so a helper can be called on a dialog that
// does not exist. findChild searches all descendants, not only direct children.
template <class T> T* Child(QObject* root, const char* name)
{
    return root ? root->findChild<T*>(QLatin1String(name)) : nullptr;
}

// Tries a label, then a push button, then a progress bar, in that order. If the name matches none
// of them, the result is "<missing name>", so a failing QCOMPARE shows which child was absent
// instead of crashing. For a progress bar this is the formatted text shown in the bar, which the
// tests expect to read like "30W".
QString Text(QObject* root, const char* name)
{
    if (auto* label = Child<QLabel>(root, name))
        return label->text();
    if (auto* button = Child<QPushButton>(root, name))
        return button->text();
    auto* bar = Child<QProgressBar>(root, name);
    return bar ? bar->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// When no bar has that name, the result is -12345, a value outside every range the tests expect,
// so a missing bar fails the comparison instead of passing by accident.
int Value(QObject* root, const char* name)
{
    auto* bar = Child<QProgressBar>(root, name);
    return bar ? bar->value() : -12345;
}

// "type:count ..." -> records.
std::vector<FucardItem> Cards(const QString& list)
{
    // Each space-separated "type:count" part becomes one record; "20:2 21:0" gives {20,2} and
    // {21,0}. Empty parts are skipped, so "" gives no records. The count goes through toUInt, so
    // 4294967295 still fits, while a part with no colon gets count 0.
    std::vector<FucardItem> cards;
    for (const QString& part : list.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        FucardItem card;
        card.nType = part.section(QLatin1Char(':'), 0, 0).toInt();
        card.nCount = part.section(QLatin1Char(':'), 1, 1).toUInt();
        cards.push_back(card);
    }
    return cards;
}

// Collects every top-level window of type Widget. The card tests use it to prove that exactly one
// card window, or none, is left after a replacement or a close.
QList<Widget*> CardWindows()
{
    QList<Widget*> windows;
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets)
        if (auto* card = qobject_cast<Widget*>(widget))
            windows << card;
    return windows;
}

// Searches only the view's direct children, so the dialogs, which hang off the container, are
// never counted. The reward popups are windows, yet they are still parented to the view, which is
// why they appear here. Hidden popups are left out, so a popup closed by its button no longer
// counts.
QList<QWidget*> VisiblePopups(QWidget* view)
{
    QList<QWidget*> popups;
    for (QWidget* child : view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if ((qobject_cast<CFulcardWgt*>(child) || qobject_cast<CTaskWgt*>(child)) && child->isVisible())
            popups << child;
    return popups;
}

// The web view is looked up and dereferenced without a null check, so this may only be called on a
// view whose form contains m_webView.
QWebFrame* Frame(CFulcardTaskView* view)
{
    return Child<QWebView>(view, "m_webView")->page()->mainFrame();
}

// QThread::create runs work on a new thread, and wait blocks until it returns. References the
// lambda captures therefore stay valid, and the work is finished before the caller goes on. The
// GUI thread processes no events while it waits, so anything posted to it stays queued until the
// test next spins the event loop.
void RunOnWorker(const std::function<void()>& work)
{
    std::unique_ptr<QThread> worker(QThread::create(work));
    worker->start();
    worker->wait();
}

// One case of fortuneValue(); a field a row does not set keeps the value below.
struct FortuneValueCase
{
    // When set, the test first sends a complete task-days report, so the view treats the task as
    // done before the value under test arrives.
    bool taskDone = false;
    int value = 0;
    // Expected value of the strip's fortune bar and of the fortune dialog's bar; the bar's maximum
    // is 200.
    int fluBar = 0;
    // Expected task-bar value. Its maximum is 50, and it reads 50 whenever the task is done.
    int taskBar = 0;
    // The task bar's text, which can differ from the fortune text: 60 shows "60W" on the fortune
    // bar but "50W" on the task bar.
    QString taskText;
    // How many current-period task queries the second notification should cause; only a value of
    // exactly 50 on an unfinished task causes one.
    int queries = 0; // current-period task queries
};

// One case of taskDays(); a field a row does not set keeps the value below.
struct TaskDaysCase
{
    // Parameters of the 1150 message, keyed by kP1 to kP4. A key a row leaves out tests how the
    // view reads a missing parameter.
    QVariantMap message;
    // The strip's day label, the days-done parameter followed by the day suffix.
    QString dayLabel;
    int taskBar = 0; // before: 20
    // Expected IsTaskDone after the message: days done at least days needed, where days needed
    // reads as 5 when it is missing or not a number.
    bool done = false;
    // Whether one CTaskWgt reward popup appears and the current period's button turns to claimed;
    // only a reward flag of 1 does this.
    bool reward = false;
    // Expected value of the task dialog's PBTask bar, which equals the days done.
    int dialogDays = 0;
    // The dialog's labelTaskNum text, ten times the days done with a W suffix: 3 days gives "30W".
    QString dialogToday;
};

} // namespace

// QTest::addColumn and QFETCH need the struct to be a registered metatype.
Q_DECLARE_METATYPE(FortuneValueCase)
Q_DECLARE_METATYPE(TaskDaysCase)

class TestFulcardTaskView : public QObject
{
    Q_OBJECT

    std::unique_ptr<FortuneSkin> m_skin;
    // Replaced in init for every test, so call logs, preset answers and removed components never
    // carry over from one test to the next.
    std::unique_ptr<hostsim::HostSim> m_host;
    // Stands for the lucky-gift container: the dialogs drop down in it.
    std::unique_ptr<QWidget> m_parent;
    // Owned by m_parent, so it is left dangling as soon as the container is reset; every place
    // that resets m_parent also clears this pointer.
    CFulcardTaskView* m_view = nullptr;

    // Resetting m_parent deletes any earlier container together with its view. The 276x58 geometry
    // is the one the lucky-gift container gives the strip, so the child geometries checked in form
    // hold.
    CFulcardTaskView* MakeView(bool show = false)
    {
        m_parent.reset(new QWidget);
        m_parent->setObjectName(QStringLiteral("container"));
        m_parent->resize(300, 300);
        m_view = new CFulcardTaskView(m_parent.get());
        m_view->setGeometry(0, 0, 276, 58);
        // Clicks, mapToGlobal and window activation need a real on-screen window. When exposure
        // fails the test only warns, and the checks that depend on it report the failure.
        if (show) {
            m_parent->move(600, 500);
            m_parent->show();
            if (!QTest::qWaitForWindowExposed(m_parent.get()))
                qWarning("container not exposed");
        }
        return m_view;
    }

    // Sets the card list that HostSim will return to the view's list query, then sends a fortune
    // notification of the given kind with param2. The result is whether the notification was
    // delivered and handled.
    bool SendCards(int kind, int param2, const QString& cards)
    {
        m_host->SetFucards(Cards(cards));
        return m_host->SendFortune(kind, param2);
    }

    // The view's own direct-child timers: the pending close of a card.
    int CloseTimers() const
    {
        // Counts only direct-child timers. After one card or a replacement card this must be 1,
        // and after the close has fired it must be 0.
        return m_view->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly).size();
    }

private slots:
    // Fusion keeps style-sheet rendering and widget sizes the same on every platform. Animations
    // are turned off for every test so that dialogs show and hide at once. The one test that turns
    // them on switches them off again at its end.
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        CCustomFrame::SetAnimationsEnabled(false);
        m_skin = std::make_unique<FortuneSkin>();
        QVERIFY(m_skin->IsValid());
    }

    void cleanupTestCase() { m_skin.reset(); }

    void init()
    {
        // With automatic answers off, a query the view makes gets no reply, so only the values a
        // test sends reach the strip.
        m_host.reset(new hostsim::HostSim);
        m_host->SetAutoAnswer(false);
        m_host->Install();
    }

    void cleanup()
    {
        // The container goes first so that the view, which is the registered observer, is
        // destroyed while the host still exists. Then the host is destroyed.
        m_parent.reset();
        m_view = nullptr;
        m_host.reset();
        // Widgets released with deleteLater are only destroyed when deferred-delete events run.
        // Flushing them here keeps them out of the leftover-window check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QStringList leftovers = LeftoverTopLevels();
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QStringLiteral(", "))));
    }

    // ---- form -------------------------------------------------------------------

    void form()
    {
        CFulcardTaskView* view = MakeView();
        QCOMPARE(view->objectName(), QStringLiteral("CFulcardTaskView"));
        QCOMPARE(view->maximumSize(), QSize(500, 500));
        QCOMPARE(view->styleSheet(),
                 QStringLiteral("QWidget#CFulcardTaskView\n{\n\tbackground-color:#fbfbfb;\n}"));
        auto* body = Child<QWidget>(view, "widget");
        QCOMPARE(body->styleSheet(),
                 QStringLiteral("QWidget#widget\n{\n\tmargin-right:0px;\n\tmargin-top:-10px;\n"
                                "\tbackground-image: url(:/common/common/luckygift-bg.png);\n}"));
        QCOMPARE(view->layout()->spacing(), 0);
        QCOMPARE(view->layout()->contentsMargins(), QMargins());

        struct Expected
        {
            const char* name;
            QRect geometry;
            QString text;
        };
        // Every child sits in the inner "widget". Its geometry and initial text are fixed here,
        // and the web view is skipped for text because it has none.
        const Expected children[] = {
            {"m_webView", QRect(10, 6, 190, 16), QString()},
            {"m_PBFlucard", QRect(10, 30, 190, 8), QStringLiteral("0W")},
            {"m_PBTask", QRect(10, 45, 190, 8), QStringLiteral("0W")},
            {"m_btExplain", QRect(213, 5, 20, 20), QString()},
            {"m_btRank", QRect(244, 5, 20, 20), QString()},
            {"m_labelFlucard", QRect(210, 24, 25, 18), QStringLiteral("福值")},
            {"m_labelFluNum", QRect(240, 23, 22, 20), QStringLiteral("0福")},
            {"m_btFlucard", QRect(260, 30, 12, 12), QString()},
            {"m_labelTask", QRect(210, 40, 25, 18), QStringLiteral("任务")},
            {"m_labelTaskDay", QRect(240, 39, 22, 20), QStringLiteral("0天")},
            {"m_btTask", QRect(260, 46, 12, 12), QString()},
        };
        for (const Expected& e : children) {
            auto* widget = Child<QWidget>(view, e.name);
            QVERIFY2(widget, e.name);
            QCOMPARE(widget->parentWidget(), body);
            QCOMPARE(widget->geometry(), e.geometry);
            if (!qobject_cast<QWebView*>(widget))
                QCOMPARE(Text(view, e.name), e.text);
        }
        // The two details buttons name their image without an extension; the QImage check proves
        // that each resource path, as written, loads.
        const QPair<const char*, const char*> buttons[] = {{"m_btExplain", ":/common/common/explain-bt.png"},
                                                           {"m_btRank", ":/common/common/rank-bt.png"},
                                                           {"m_btFlucard", ":/common/common/details-bt"},
                                                           {"m_btTask", ":/common/common/details-bt"}};
        for (const auto& button : buttons) {
            auto* widget = Child<QPushButton>(view, button.first);
            QVERIFY(widget->isFlat());
            QVERIFY(
                widget->styleSheet().contains(QStringLiteral("url(%1)").arg(QLatin1String(button.second))));
            QVERIFY2(!QImage(QLatin1String(button.second)).isNull(), button.second);
        }
        QVERIFY(!QImage(QStringLiteral(":/common/common/luckygift-bg.png")).isNull());
        // These maxima are the ranges the value tests rely on: the fortune bar stops at 200 and
        // the task bar at 50.
        QCOMPARE(Child<QProgressBar>(view, "m_PBFlucard")->maximum(), 200);
        QCOMPARE(Child<QProgressBar>(view, "m_PBTask")->maximum(), 50);
        for (const char* bar : {"m_PBFlucard", "m_PBTask"}) {
            const QString style = Child<QProgressBar>(view, bar)->styleSheet();
            for (const char* part :
                 {"border-radius: 4px", "#A2D5FF", "#79bdf0", "font-size: 10px", "#ffffff"})
                QVERIFY2(style.contains(QLatin1String(part)), part);
        }
        for (const char* blue : {"m_labelFlucard", "m_labelTask"})
            QVERIFY(Child<QLabel>(view, blue)->styleSheet().contains(QStringLiteral("#46a6ec")));
        for (const char* orange : {"m_labelFluNum", "m_labelTaskDay"})
            QVERIFY(Child<QLabel>(view, orange)->styleSheet().contains(QStringLiteral("#ff6300")));

        auto* web = Child<QWebView>(view, "m_webView");
        QCOMPARE(web->page()->mainFrame()->scrollBarPolicy(Qt::Vertical), Qt::ScrollBarAlwaysOff);
        QCOMPARE(web->page()->mainFrame()->scrollBarPolicy(Qt::Horizontal), Qt::ScrollBarAlwaysOff);

        // The explanation card is the view's; the dialogs drop down in its parent.
        QCOMPARE(view->ExplainView()->parentWidget(), view);
        // The dialogs are parented to the container, not the strip, so they can drop down below
        // the 58-pixel strip inside the container.
        QCOMPARE(view->FucardDlg()->parentWidget(), m_parent.get());
        QCOMPARE(view->TaskDlg()->parentWidget(), m_parent.get());
        QVERIFY(view->ExplainView()->isHidden());
        QVERIFY(view->FucardDlg()->isHidden());
        QVERIFY(view->TaskDlg()->isHidden());
        QVERIFY(!view->IsTaskDone());
        // No card window exists until a card notification of kind 7 arrives.
        QVERIFY(!view->CardAnimation());
    }

    // ---- 1149: fortune value ----------------------------------------------------

    void fortuneValue_data()
    {
        QTest::addColumn<FortuneValueCase>("row");
        {
            // Below 50 and with the task not done, both bars and both texts follow the value
            // directly.
            FortuneValueCase row;
            row.value = 30;
            row.fluBar = 30;
            row.taskBar = 30;
            row.taskText = "30W";
            QTest::newRow("30") << row;
        }
        {
            FortuneValueCase row;
            row.value = 49;
            row.fluBar = 49;
            row.taskBar = 49;
            row.taskText = "49W";
            QTest::newRow("49") << row;
        }
        {
            // 50 is the only value that causes a current-period task query; 49 and 51 cause none.
            FortuneValueCase row;
            row.value = 50;
            row.fluBar = 50;
            row.taskBar = 50;
            row.taskText = "50W";
            row.queries = 1;
            QTest::newRow("exactly 50 asks once") << row;
        }
        {
            // Above 50 the task bar and its text stop at 50, while the fortune bar keeps the real
            // value.
            FortuneValueCase row;
            row.value = 51;
            row.fluBar = 51;
            row.taskBar = 50;
            row.taskText = "50W";
            QTest::newRow("51") << row;
        }
        {
            FortuneValueCase row;
            row.value = 60;
            row.fluBar = 60;
            row.taskBar = 50;
            row.taskText = "50W";
            QTest::newRow("60") << row;
        }
        {
            // When the task is done, the task bar shows 50 even though the value is 30.
            FortuneValueCase row;
            row.taskDone = true;
            row.value = 30;
            row.fluBar = 30;
            row.taskBar = 50;
            row.taskText = "50W";
            QTest::newRow("30, task done") << row;
        }
        {
            FortuneValueCase row;
            row.taskDone = true;
            row.value = 50;
            row.fluBar = 50;
            row.taskBar = 50;
            row.taskText = "50W";
            QTest::newRow("50, task done asks nothing") << row;
        }
        {
            // 250 exceeds the fortune bar's maximum, so the bar reads 200 while its text still
            // says "250W".
            FortuneValueCase row;
            row.value = 250;
            row.fluBar = 200;
            row.taskBar = 50;
            row.taskText = "50W";
            QTest::newRow("250 fills the bar") << row;
        }
        {
            // A negative value puts both bars at 0. The fortune text still shows "-5W", and so
            // does the task text, because -5 is below the cap of 50.
            FortuneValueCase row;
            row.value = -5;
            row.fluBar = 0;
            row.taskBar = 0;
            row.taskText = "-5W";
            QTest::newRow("-5 empties both") << row;
        }
        {
            FortuneValueCase row;
            row.value = 0;
            row.fluBar = 0;
            row.taskBar = 0;
            row.taskText = "0W";
            QTest::newRow("0") << row;
        }
    }

    void fortuneValue()
    {
        QFETCH(FortuneValueCase, row);
        CFulcardTaskView* view = MakeView();
        // Something else first, so that a value the bars ignore would show.
        m_host->SetTodayFluValue(120);
        // The first value is 120, so a bar that failed to take the new value would read 120, or 50
        // for the task bar, and the comparison would fail.
        QVERIFY(m_host->SendFortune(CFulcardTaskView::kFortuneValue));
        if (row.taskDone)
            QVERIFY(m_host->SendTaskDays(0, 5, 5));
        // Confirms that the preparation really set the done state before the value under test is
        // sent.
        QCOMPARE(view->IsTaskDone(), row.taskDone);

        m_host->SetTodayFluValue(row.value);
        // Clears the log so that only the calls caused by the second notification are counted:
        // exactly one fortune-value query and the expected number of task queries.
        m_host->ClearCalls();
        // Delivered at once, with no event loop in between: the dialogs' own timed
        // queries cannot interfere.
        QVERIFY(m_host->SendFortune(CFulcardTaskView::kFortuneValue));
        const QString text = QStringLiteral("%1W").arg(row.value);
        QCOMPARE(Value(view, "m_PBFlucard"), row.fluBar);
        QCOMPARE(Text(view, "m_PBFlucard"), text);
        QCOMPARE(Value(view->FucardDlg(), "PBFlucard"), row.fluBar);
        QCOMPARE(Text(view->FucardDlg(), "PBFlucard"), text);
        QCOMPARE(Value(view, "m_PBTask"), row.taskBar);
        QCOMPARE(Text(view, "m_PBTask"), row.taskText);
        QCOMPARE(m_host->CountCalls(kCurrentQuery), row.queries);
        QCOMPARE(m_host->CountCalls(kFluQuery), 1);
    }

    // ---- 1149: cards ------------------------------------------------------------

    void cards_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("param2");
        QTest::addColumn<QString>("cards");
        QTest::addColumn<QString>("fortune"); // the strip's "%1福"
        QTest::addColumn<QString>("held");    // the dialog's "%1张"
        // The strip's 福 label adds up the counts of every record (2+0+1+0+3 = 6). The dialog's 张
        // label counts only card types 20 to 24, so "20:1 19:5 30:2" gives 8 and 1.
        QTest::newRow("4: five kinds") << 4 << 0 << "20:2 21:0 22:1 23:0 24:3"
                                       << "6福"
                                       << "6张";
        QTest::newRow("4: every record counts for 福, only cards for 张") << 4 << 0 << "20:1 19:5 30:2"
                                                                          << "8福"
                                                                          << "1张";
        // Two counts of 4294967295 add up to 8589934590, so the sum must not wrap around at 32
        // bits.
        QTest::newRow("4: two full 32-bit counts") << 4 << 0 << "20:4294967295 21:4294967295"
                                                   << "8589934590福"
                                                   << "8589934590张";
        QTest::newRow("4: empty list") << 4 << 0 << ""
                                       << "0福"
                                       << "0张";
        // A kind-7 notification refreshes the counts whatever its card type, but it plays the
        // animation only for types 20 to 24, so 25 gets no card.
        QTest::newRow("7: kind 25 plays nothing but updates") << 7 << 25 << "22:3"
                                                              << "3福"
                                                              << "3张";
        QTest::newRow("7: card 21") << 7 << 21 << "21:1 24:1"
                                    << "2福"
                                    << "2张";
        // Kind 8 carries the bean amount in param2 and shows one CFulcardWgt reward popup.
        QTest::newRow("8: reward") << 8 << 700000 << "20:1 21:1 22:1 23:1 24:1"
                                   << "5福"
                                   << "5张";
    }

    void cards()
    {
        QFETCH(int, kind);
        QFETCH(int, param2);
        QFETCH(QString, cards);
        QFETCH(QString, fortune);
        QFETCH(QString, held);
        CFulcardTaskView* view = MakeView();
        QVERIFY(SendCards(kind, param2, cards));
        QCOMPARE(Text(view, "m_labelFluNum"), fortune);
        QCOMPARE(Text(view->FucardDlg(), "labelFluNum"), held);
        // Each card notification asks for the list exactly once and never asks for the fortune
        // value.
        QCOMPARE(m_host->CountCalls(kListQuery), 1);
        QCOMPARE(m_host->CountCalls(kFluQuery), 0);
        // Mirrors the rule in the data: a card window and a pending close exist only for kind 7
        // with a card type from 20 to 24.
        const bool plays = kind == 7 && param2 >= 20 && param2 <= 24;
        QCOMPARE(view->CardAnimation() != nullptr, plays);
        QCOMPARE(view->IsCardClosePending(), plays);
        // Only kind 8 shows a reward popup, whatever the card type.
        QCOMPARE(VisiblePopups(view).size(), kind == 8 ? 1 : 0);
    }

    void otherKindsChangeNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("0") << 0;
        QTest::newRow("5") << 5;
        QTest::newRow("9") << 9;
        QTest::newRow("-6") << -6;
    }

    void otherKindsChangeNothing()
    {
        QFETCH(int, kind);
        CFulcardTaskView* view = MakeView();
        // A first kind-4 notification puts "3福" on the strip. The host's list is then changed to
        // 9, so any later list query would show up on the label.
        QVERIFY(SendCards(4, 0, QStringLiteral("20:3")));
        m_host->SetFucards(Cards(QStringLiteral("20:9")));
        m_host->ClearCalls();
        QVERIFY(m_host->SendFortune(kind, 21)); // answered as handled
        // For an unhandled kind, the only call made is the one that fetches the fortune task
        // service. No list or value query follows, so the view must check the kind after getting
        // the service.
        QCOMPARE(m_host->Calls(), QStringList{QStringLiteral("IPropsController.GetFortuneTaskService()")});
        QCOMPARE(Text(view, "m_labelFluNum"), QStringLiteral("3福"));
        QCOMPARE(Text(view, "m_PBFlucard"), QStringLiteral("0W"));
        QVERIFY(!view->CardAnimation());
        QVERIFY(VisiblePopups(view).isEmpty());
    }

    void cardReward_data()
    {
        QTest::addColumn<int>("beans");
        QTest::addColumn<QString>("text");
        // Amounts from 10000 up are shown divided by 10000 with the 万 unit, so 700000 shows as 70
        // and 10000 as 1. 9999 is shown unchanged.
        QTest::newRow("700000") << 700000 << QStringLiteral("你已获得70万趣豆福卡奖励");
        QTest::newRow("10000") << 10000 << QStringLiteral("你已获得1万趣豆福卡奖励");
        QTest::newRow("9999") << 9999 << QStringLiteral("你已获得9999趣豆福卡奖励");
        QTest::newRow("0") << 0 << QStringLiteral("你已获得0趣豆福卡奖励");
    }

    void cardReward()
    {
        QFETCH(int, beans);
        QFETCH(QString, text);
        CFulcardTaskView* view = MakeView(true);
        QVERIFY(SendCards(8, beans, QStringLiteral("20:1")));
        const QList<QWidget*> popups = VisiblePopups(view);
        QCOMPARE(popups.size(), 1);
        // A QPointer is used because the popup can be deleted after the OK click; a plain pointer
        // would then dangle.
        QPointer<QWidget> popup = popups.first();
        QVERIFY(qobject_cast<CFulcardWgt*>(popup));
        QVERIFY(popup->isWindow());
        QCOMPARE(Text(popup, "m_label"), text);
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QTest::mouseClick(Child<QPushButton>(popup, "m_BtOk"), Qt::LeftButton);
        // The popup disappears from memory, not just from view, after OK. QTRY gives a deferred
        // delete time to run.
        QTRY_VERIFY(popup.isNull());
    }

    // ---- 1150, 1151 ---------------------------------------------------------------

    void taskDays_data()
    {
        QTest::addColumn<TaskDaysCase>("row");
        {
            TaskDaysCase row;
            // A full message with 3 of 5 days done and reward flag 0 gives "3天", the task bar left
            // at the value 20, and the dialog at 3 and "30W".
            row.message = QVariantMap{{kP1, 0}, {kP2, 0}, {kP3, 5}, {kP4, 3}};
            row.dayLabel = "3天";
            row.taskBar = 20;
            row.dialogDays = 3;
            row.dialogToday = "30W";
            QTest::newRow("3 of 5") << row;
        }
        {
            TaskDaysCase row;
            row.message = QVariantMap{{kP1, 0}, {kP2, 0}, {kP3, 5}, {kP4, 5}};
            row.dayLabel = "5天";
            row.taskBar = 50;
            row.done = true;
            row.dialogDays = 5;
            row.dialogToday = "50W";
            QTest::newRow("5 of 5") << row;
        }
        {
            TaskDaysCase row;
            // With no days-needed parameter the default of 5 applies, so 5 days done completes the
            // task and the task bar jumps to 50.
            row.message = QVariantMap{{kP1, 0}, {kP4, 5}};
            row.dayLabel = "5天";
            row.taskBar = 50;
            row.done = true;
            row.dialogDays = 5;
            row.dialogToday = "50W";
            QTest::newRow("5 without days needed") << row;
        }
        {
            TaskDaysCase row;
            row.message = QVariantMap{{kP1, 0}, {kP4, 4}};
            row.dayLabel = "4天";
            row.taskBar = 20;
            row.dialogDays = 4;
            row.dialogToday = "40W";
            QTest::newRow("4 without days needed") << row;
        }
        {
            TaskDaysCase row;
            // A days-needed value of "x" reads like a missing one, and the default of 5 is used.
            row.message = QVariantMap{{kP3, QStringLiteral("x")}, {kP4, 5}};
            row.dayLabel = "5天";
            row.taskBar = 50;
            row.done = true;
            row.dialogDays = 5;
            row.dialogToday = "50W";
            QTest::newRow("days needed not a number") << row;
        }
        {
            TaskDaysCase row;
            row.message = QVariantMap();
            row.dayLabel = "0天";
            row.taskBar = 20;
            row.dialogDays = 0;
            row.dialogToday = "0W";
            QTest::newRow("nothing at all: 0 of 5") << row;
        }
        {
            TaskDaysCase row;
            // 3 days done against 2 needed counts as done, so the check is "at least", not
            // "equal".
            row.message = QVariantMap{{kP3, 2}, {kP4, 3}};
            row.dayLabel = "3天";
            row.taskBar = 50;
            row.done = true;
            row.dialogDays = 3;
            row.dialogToday = "30W";
            QTest::newRow("3 of 2") << row;
        }
        {
            TaskDaysCase row;
            row.message = QVariantMap{{kP1, 1}, {kP3, 5}, {kP4, 2}};
            row.dayLabel = "2天";
            row.taskBar = 20;
            row.reward = true;
            row.dialogDays = 2;
            row.dialogToday = "20W";
            QTest::newRow("reward flag 1") << row;
        }
        {
            TaskDaysCase row;
            // Only a reward flag of exactly 1 gives the reward; 2 does nothing.
            row.message = QVariantMap{{kP1, 2}, {kP3, 5}, {kP4, 2}};
            row.dayLabel = "2天";
            row.taskBar = 20;
            row.dialogDays = 2;
            row.dialogToday = "20W";
            QTest::newRow("reward flag 2 is no reward") << row;
        }
    }

    void taskDays()
    {
        QFETCH(TaskDaysCase, row);
        CFulcardTaskView* view = MakeView(true);
        // A value of 20 gives the starting task bar of 20, the level a not-done row expects to
        // find unchanged.
        m_host->SetTodayFluValue(20);
        QVERIFY(m_host->SendFortune(CFulcardTaskView::kFortuneValue));
        // Puts the task dialog in period 2 with the second button claimable, so a reward can be
        // seen to mark that button as claimed.
        QVERIFY(m_host->SendPeriodStates(2, 2, 0, 1));

        QVERIFY(m_host->Send(2, 1150, row.message));
        QCOMPARE(Text(view, "m_labelTaskDay"), row.dayLabel);
        QCOMPARE(Value(view, "m_PBTask"), row.taskBar);
        QCOMPARE(Text(view, "m_PBTask"), QStringLiteral("%1W").arg(row.taskBar));
        QCOMPARE(view->IsTaskDone(), row.done);
        QCOMPARE(Value(view->TaskDlg(), "PBTask"), row.dialogDays);
        QCOMPARE(Text(view->TaskDlg(), "labelTaskNum"), row.dialogToday);
        const QList<QWidget*> popups = VisiblePopups(view);
        QCOMPARE(popups.size(), row.reward ? 1 : 0);
        if (row.reward)
            QVERIFY(qobject_cast<CTaskWgt*>(popups.first()));
        // The reward marks the current period (2) as claimed.
        QCOMPARE(Text(view->TaskDlg(), "m_btsecond"),
                 row.reward ? QStringLiteral("已领取") : QStringLiteral("领取"));
        // A claimed button is also disabled; without a reward it stays enabled.
        QCOMPARE(Child<QPushButton>(view->TaskDlg(), "m_btsecond")->isEnabled(), !row.reward);
    }

    void taskDoneFollowsTheLatestReport()
    {
        CFulcardTaskView* view = MakeView();
        // A complete report sets the done flag, and the next value of 30 then leaves the task bar
        // at 50.
        QVERIFY(m_host->SendTaskDays(0, 5, 5));
        QVERIFY(view->IsTaskDone());
        m_host->SetTodayFluValue(30);
        QVERIFY(m_host->SendFortune(CFulcardTaskView::kFortuneValue));
        QCOMPARE(Value(view, "m_PBTask"), 50);

        QVERIFY(m_host->SendTaskDays(0, 5, 3)); // a new period began
        QVERIFY(!view->IsTaskDone());
        // Losing the done flag does not redraw the bar by itself; only the next 1149 value brings
        // it down to the real 30.
        QCOMPARE(Value(view, "m_PBTask"), 50); // left as it was until the next value
        QVERIFY(m_host->SendFortune(CFulcardTaskView::kFortuneValue));
        QCOMPARE(Value(view, "m_PBTask"), 30);
        QCOMPARE(Text(view, "m_PBTask"), QStringLiteral("30W"));
    }

    void periodStatesReachTheDialog()
    {
        CFulcardTaskView* view = MakeView();
        // The dialog then shows period 2 as current, its first button claimed, its second button
        // claimable in orange and its third disabled.
        QVERIFY(m_host->SendPeriodStates(2, 2, 0, 1));
        CTaskDlg* dlg = view->TaskDlg();
        QCOMPARE(dlg->CurrentPeriod(), 2);
        QCOMPARE(Text(dlg, "m_btfirst"), QStringLiteral("已领取"));
        QCOMPARE(Child<QPushButton>(dlg, "m_btsecond")->styleSheet(), kOrange);
        QVERIFY(Child<QPushButton>(dlg, "m_btsecond")->isEnabled());
        QVERIFY(!Child<QPushButton>(dlg, "m_btthird")->isEnabled());
        // Missing parameters read as 0: no current period, all claimable.
        QVERIFY(m_host->Send(2, 1151, QVariantMap{{kP3, 1}}));
        // A message carrying only kP3 resets the current period to 0, which enables the first
        // button and disables the second.
        QCOMPARE(dlg->CurrentPeriod(), 0);
        QVERIFY(Child<QPushButton>(dlg, "m_btfirst")->isEnabled());
        QVERIFY(!Child<QPushButton>(dlg, "m_btsecond")->isEnabled());
    }

    // ---- answers ----------------------------------------------------------------

    void answers_data()
    {
        QTest::addColumn<uint>("category");
        QTest::addColumn<uint>("id");
        QTest::addColumn<bool>("handled");
        // Only category 2 with ids 1149 to 1152 is handled. Neighbouring ids, and the same ids in
        // another category, give E_FAIL.
        QTest::newRow("2/1149") << 2u << 1149u << true;
        QTest::newRow("2/1150") << 2u << 1150u << true;
        QTest::newRow("2/1151") << 2u << 1151u << true;
        QTest::newRow("2/1152") << 2u << 1152u << true;
        QTest::newRow("2/1148") << 2u << 1148u << false;
        QTest::newRow("2/1153") << 2u << 1153u << false;
        QTest::newRow("2/1053") << 2u << 1053u << false;
        QTest::newRow("1/1149") << 1u << 1149u << false;
        QTest::newRow("3/1150") << 3u << 1150u << false;
        QTest::newRow("0/1152") << 0u << 1152u << false;
    }

    void answers()
    {
        QFETCH(uint, category);
        QFETCH(uint, id);
        QFETCH(bool, handled);
        CFulcardTaskView* view = MakeView();
        notify::MessagePtr message(new notify::CNotificationMessage);
        message->SetValue(notify::MSG_key_PTS_Parameter1, 4);
        // The result depends only on category and id. A null message still gives S_OK for a
        // handled id, and the view must not crash on it.
        QCOMPARE(view->OnMsgNotified(category, id, message.get()), handled ? S_OK : E_FAIL);
        QCOMPARE(view->OnMsgNotified(category, id, nullptr), handled ? S_OK : E_FAIL);
    }

    void missingHostChangesNothing_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("kind");
        for (const char* what : {"component", "scope", "service"})
            for (int kind : {4, 6, 7, 8})
                QTest::addRow("%s, kind %d", what, kind) << QString::fromLatin1(what) << kind;
    }

    void missingHostChangesNothing()
    {
        QFETCH(QString, what);
        QFETCH(int, kind);
        CFulcardTaskView* view = MakeView();
        m_host->SetTodayFluValue(50);
        m_host->SetFucards(Cards(QStringLiteral("20:4")));
        if (what == QStringLiteral("component"))
            QVERIFY(m_host->RemoveComponent("IPropsController"));
        else if (what == QStringLiteral("scope"))
            m_host->RemoveScope(2);
        else
            QVERIFY(m_host->RemoveService(QStringLiteral("IFortuneTaskService")));
        notify::MessagePtr message(new notify::CNotificationMessage);
        message->SetValue(notify::MSG_key_PTS_Parameter1, kind);
        message->SetValue(notify::MSG_key_PTS_Parameter2, 20);
        // The notification is still reported as handled. The view must then give up quietly: no
        // bar, label, card or popup changes, and no call reaches either service.
        QCOMPARE(view->OnMsgNotified(2, 1149, message.get()), S_OK);
        QCOMPARE(Text(view, "m_PBFlucard"), QStringLiteral("0W"));
        QCOMPARE(Text(view, "m_PBTask"), QStringLiteral("0W"));
        QCOMPARE(Text(view, "m_labelFluNum"), QStringLiteral("0福"));
        QVERIFY(!view->CardAnimation());
        QVERIFY(VisiblePopups(view).isEmpty());
        QCOMPARE(m_host->CountCalls(QStringLiteral("IFortuneTaskService.")), 0);
        QCOMPARE(m_host->CountCalls(QStringLiteral("ITaskService.")), 0);
    }

    void fiftyWithoutTaskServiceStillFillsTheBar()
    {
        CFulcardTaskView* view = MakeView();
        // Only the task service is missing. The view asks the controller for it once, gets
        // nothing, and still puts the task bar at 50 for a value of 50.
        QVERIFY(m_host->RemoveService(QStringLiteral("ITaskService")));
        m_host->SetTodayFluValue(50);
        QVERIFY(m_host->SendFortune(CFulcardTaskView::kFortuneValue));
        QCOMPARE(Value(view, "m_PBTask"), 50);
        QCOMPARE(m_host->CountCalls(QStringLiteral("IPropsController.GetTaskService()")), 1);
    }

    // ---- the observer -------------------------------------------------------------

    void handledOnTheGuiThread_data()
    {
        QTest::addColumn<bool>("posted");
        QTest::newRow("posted from a worker thread") << true;
        QTest::newRow("sent from a worker thread") << false;
    }

    void handledOnTheGuiThread()
    {
        QFETCH(bool, posted);
        CFulcardTaskView* view = MakeView();
        m_host->SetTodayFluValue(70);
        QList<QThread*> threads;
        // A direct connection runs the lambda on whichever thread makes the host call, so the list
        // records the real thread of each fortune-value query.
        connect(
            m_host.get(), &hostsim::HostSim::SigCall, this,
            [&threads](const QString& call) {
                if (call == kFluQuery)
                    threads << QThread::currentThread();
            },
            Qt::DirectConnection);
        bool delivered = false;
        // The notification starts on a worker thread, either posted or sent, and Post's result is
        // expected to be 1 delivery.
        RunOnWorker([&] {
            const QVariantMap values{{kP1, CFulcardTaskView::kFortuneValue}};
            delivered = posted ? m_host->Post(2, 1149, values) == 1 : m_host->Send(2, 1149, values);
        });
        QVERIFY(delivered);
        // QTRY spins the GUI event loop, so any handling queued to the GUI thread gets the chance
        // to run.
        QTRY_COMPARE(Text(view, "m_PBFlucard"), QStringLiteral("70W"));
        // Exactly one query was made, and it was made on the GUI thread, in both the posted and
        // the sent case.
        QCOMPARE(threads, QList<QThread*>{QThread::currentThread()});
    }

    void nothingArrivesAfterTheViewIsGone_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("posted") << QStringLiteral("post");
        QTest::newRow("posted from a worker thread") << QStringLiteral("worker post");
        QTest::newRow("sent from a worker thread") << QStringLiteral("worker send");
    }

    void nothingArrivesAfterTheViewIsGone()
    {
        QFETCH(QString, how);
        notify::INotificationCenter* center = com::NotifyCenter(2);
        QVERIFY(center);
        // The observer count shows that building the view registers it with the category-2 center
        // and that destroying it unregisters it.
        QCOMPARE(center->ObserverCount(), 0);
        MakeView();
        QCOMPARE(center->ObserverCount(), 1);
        const QVariantMap values{{kP1, CFulcardTaskView::kFortuneValue}};
        // In every case the notification is queued while the view is alive, and no event loop runs
        // before the view is deleted.
        if (how == QStringLiteral("post"))
            QCOMPARE(m_host->Post(2, 1149, values), 1);
        else
            RunOnWorker([&] {
                if (how == QStringLiteral("worker post"))
                    m_host->Post(2, 1149, values);
                else
                    m_host->Send(2, 1149, values);
            });
        // Destroying the container deletes the view while its notification is still waiting in the
        // queue.
        m_parent.reset();
        m_view = nullptr;
        QCOMPARE(center->ObserverCount(), 0);
        // Running the queued events now must not reach the deleted view; the call log stays free
        // of fortune-service calls.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(m_host->CountCalls(QStringLiteral("IFortuneTaskService.")), 0);
        QVERIFY(!m_host->Send(2, 1149, values)); // nobody listens any more
    }

    // ---- the winner marquee ---------------------------------------------------------

    void noMarqueeBeforeAWinner()
    {
        CFulcardTaskView* view = MakeView();
        QWebFrame* frame = Frame(view);
        // QTRY waits until the page has loaded and contains its div.bgcon holder.
        QTRY_VERIFY(!frame->findFirstElement(QStringLiteral("div.bgcon")).isNull());
        QCOMPARE(frame->findAllElements(QStringLiteral("marquee")).count(), 0);
        QVERIFY(frame->findFirstElement(QStringLiteral("div.bgcon")).toPlainText().isEmpty());
    }

    void marqueeShowsTheWinner()
    {
        CFulcardTaskView* view = MakeView();
        QWebFrame* frame = Frame(view);
        QVERIFY(m_host->SendWinner(QStringLiteral("A"), 1000));
        // The winner notification adds one marquee, of class "main" and holding one p line, inside
        // div.bgcon.
        QTRY_COMPARE(frame->findAllElements(QStringLiteral("marquee")).count(), 1);
        const QWebElement marquee = frame->findFirstElement(QStringLiteral("div.bgcon > marquee"));
        QCOMPARE(marquee.attribute(QStringLiteral("class")), QStringLiteral("main"));
        QCOMPARE(marquee.findAll(QStringLiteral("p")).count(), 1);
        // The shown line is the fixed text around the nickname and the amount, with a space before
        // the bean unit.
        QCOMPARE(marquee.toPlainText(), QStringLiteral("恭喜A夺得大奖，共计1000 豆"));
        // A later winner replaces the line.
        QVERIFY(m_host->SendWinner(QStringLiteral("B"), 2));
        QTRY_COMPARE(frame->findFirstElement(QStringLiteral("marquee")).toPlainText(),
                     QStringLiteral("恭喜B夺得大奖，共计2 豆"));
        // The later winner's text replaces the earlier one, and the page still holds a single
        // marquee.
        QCOMPARE(frame->findAllElements(QStringLiteral("marquee")).count(), 1);
    }

    void hostileNicknamesStayText_data()
    {
        QTest::addColumn<QString>("nick");
        // Each nickname contains quotes, tags, script, entities or %-placeholders. Each must come
        // out as the same literal text and add no element of its own.
        QTest::newRow("quotes") << QStringLiteral("a\"b'c");
        QTest::newRow("closing tags") << QStringLiteral("x</p></marquee></div><b>bold</b>");
        QTest::newRow("script") << QStringLiteral("<script>document.title='pwned'</script>");
        QTest::newRow("img onerror") << QStringLiteral(
            "<img src=\"nowhere\" onerror=\"document.title='pwned'\">");
        QTest::newRow("placeholder %2") << QStringLiteral("%2");
        QTest::newRow("placeholder %1") << QStringLiteral("%1%1");
        QTest::newRow("entity") << QStringLiteral("&lt;b&gt;");
        QTest::newRow("byte string") << QStringLiteral("bytes");
    }

    void hostileNicknamesStayText()
    {
        QFETCH(QString, nick);
        CFulcardTaskView* view = MakeView();
        QWebFrame* frame = Frame(view);
        QTRY_VERIFY(!frame->findFirstElement(QStringLiteral("div.bgcon")).isNull());
        // The spy is made before sending, so a page load that finishes during the send is not
        // missed. The wait below only runs when no load has finished yet.
        QSignalSpy loaded(frame, &QWebFrame::loadFinished);
        if (nick == QStringLiteral("bytes"))
            QVERIFY(m_host->Send(2, 1152, QVariantMap{{kP2, QByteArray("<i>x</i>")}, {kP3, 1000}}));
        else
            QVERIFY(m_host->SendWinner(nick, 1000));
        if (loaded.isEmpty())
            QVERIFY(loaded.wait(5000));
        const QString shown = nick == QStringLiteral("bytes") ? QStringLiteral("<i>x</i>") : nick;
        QCOMPARE(frame->findAllElements(QStringLiteral("marquee")).count(), 1);
        QCOMPARE(frame->findFirstElement(QStringLiteral("marquee")).toPlainText(),
                 QStringLiteral("恭喜") + shown + QStringLiteral("夺得大奖，共计1000 豆"));
        // No element named in any nickname may exist in the page.
        for (const char* tag : {"script", "img", "b", "i"})
            QVERIFY2(frame->findAllElements(QLatin1String(tag)).count() == 0, tag);
        // Lets any script or image handler that had been created run, before the title is checked
        // for the value those nicknames would set.
        QCoreApplication::processEvents();
        QVERIFY(frame->evaluateJavaScript(QStringLiteral("document.title")).toString() !=
                QStringLiteral("pwned"));
    }

    // ---- buttons ----------------------------------------------------------------

    void rankButtonOpensThePanel()
    {
        CFulcardTaskView* view = MakeView(true);
        m_host->ClearCalls();
        QTest::mouseClick(Child<QPushButton>(view, "m_btRank"), Qt::LeftButton);
        // A rank click makes exactly one call, to OpenPanel with fixed arguments.
        QCOMPARE(m_host->Calls(), QStringList{QStringLiteral("IRoomMainWndView.OpenPanel(11, 16, 0)")});
        QVERIFY(m_host->RemoveComponent("IRoomMainWndView"));
        // With the component gone, a second click makes no call at all.
        QTest::mouseClick(Child<QPushButton>(view, "m_btRank"), Qt::LeftButton);
        QCOMPARE(m_host->Calls().size(), 1);
    }

    void dialogsToggle_data()
    {
        QTest::addColumn<QString>("presses"); // F fortune-card button, T task button
        QTest::addColumn<QString>("shown");   // F, T or none
        // Pressing the open dialog's button hides it, and pressing the other button swaps the
        // dialogs, so at most one is visible. In "FTT", F opens fortune, T swaps to tasks, and T
        // closes tasks.
        QTest::newRow("F") << "F"
                           << "F";
        QTest::newRow("FF") << "FF"
                            << "";
        QTest::newRow("T") << "T"
                           << "T";
        QTest::newRow("TT") << "TT"
                            << "";
        QTest::newRow("FT") << "FT"
                            << "T";
        QTest::newRow("TF") << "TF"
                            << "F";
        QTest::newRow("FTF") << "FTF"
                             << "F";
        QTest::newRow("FTT") << "FTT"
                             << "";
    }

    void dialogsToggle()
    {
        QFETCH(QString, presses);
        QFETCH(QString, shown);
        CFulcardTaskView* view = MakeView(true);
        for (const QChar press : presses)
            QTest::mouseClick(
                Child<QPushButton>(view, press == QLatin1Char('F') ? "m_btFlucard" : "m_btTask"),
                Qt::LeftButton);
        QCOMPARE(view->FucardDlg()->isVisible(), shown == QStringLiteral("F"));
        QCOMPARE(view->TaskDlg()->isVisible(), shown == QStringLiteral("T"));
        if (!shown.isEmpty()) {
            // Above whatever the parent created after the strip.
            new QWidget(m_parent.get());
            // Two clicks hide the dialog and show it again. It must then be raised to the last
            // child of the container, above the sibling just created.
            QTest::mouseClick(
                Child<QPushButton>(view, shown == QStringLiteral("F") ? "m_btFlucard" : "m_btTask"),
                Qt::LeftButton);
            QTest::mouseClick(
                Child<QPushButton>(view, shown == QStringLiteral("F") ? "m_btFlucard" : "m_btTask"),
                Qt::LeftButton);
            QWidget* dlg =
                shown == QStringLiteral("F") ? static_cast<QWidget*>(view->FucardDlg()) : view->TaskDlg();
            QVERIFY(dlg->isVisible());
            QCOMPARE(m_parent->children().last(), dlg);
        }
    }

    void dialogsFadeWithTheFrameAnimation()
    {
        // The global animation switch is on only here and is turned off again at the end.
        CCustomFrame::SetAnimationsEnabled(true);
        CFulcardTaskView* view = MakeView(true);
        QTest::mouseClick(Child<QPushButton>(view, "m_btFlucard"), Qt::LeftButton);
        QVERIFY(view->FucardDlg()->isVisible());
        // Showing the dialog starts its frame animation, so it is visible and animating at once.
        QVERIFY(view->FucardDlg()->IsAnimating());
        QTest::mouseClick(Child<QPushButton>(view, "m_btTask"), Qt::LeftButton);
        QVERIFY(view->TaskDlg()->IsAnimating());
        // Switching to the task dialog starts both animations. The fortune dialog only becomes
        // hidden after its fade, so QTRY waits for it.
        QTRY_VERIFY(view->FucardDlg()->isHidden());
        QVERIFY(view->TaskDlg()->isVisible());
        CCustomFrame::SetAnimationsEnabled(false);
    }

    void explanationOpensLeftOfTheStrip()
    {
        CFulcardTaskView* view = MakeView(true);
        QTest::mouseClick(Child<QPushButton>(view, "m_btExplain"), Qt::LeftButton);
        CLuckyExplainView* card = view->ExplainView();
        QVERIFY(card->isVisible());
        QVERIFY(card->isWindow());
        // The explanation card opens as its own window, 370 pixels to the left of the strip's
        // global top-left corner, at the same height.
        QCOMPARE(card->pos(), view->mapToGlobal(QPoint(0, 0)) + QPoint(-370, 0));
    }

    void closeAllLeavesPopupsAndCard()
    {
        CFulcardTaskView* view = MakeView(true);
        QTest::mouseClick(Child<QPushButton>(view, "m_btExplain"), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>(view, "m_btFlucard"), Qt::LeftButton);
        // The card, a reward and a task-days report with a reward flag put a card window and two
        // reward popups on screen before closeAll.
        QVERIFY(SendCards(7, 20, QStringLiteral("20:1")));
        QVERIFY(SendCards(8, 700000, QStringLiteral("20:1")));
        QVERIFY(m_host->SendTaskDays(1, 5, 1));
        view->closeAll();
        QVERIFY(view->ExplainView()->isHidden());
        QVERIFY(view->FucardDlg()->isHidden());
        QVERIFY(view->TaskDlg()->isHidden());
        // closeAll hides the explanation card and both dialogs, but leaves both reward popups and
        // the flying card visible.
        QCOMPARE(VisiblePopups(view).size(), 2);
        QVERIFY(view->CardAnimation() && view->CardAnimation()->isVisible());

        QTest::mouseClick(Child<QPushButton>(view, "m_btTask"), Qt::LeftButton);
        QVERIFY(view->TaskDlg()->isVisible());
        // After closeAll the dialogs still open normally, and a second closeAll hides the task
        // dialog again.
        view->closeAll();
        QVERIFY(view->TaskDlg()->isHidden());
    }

    void deactivatingTheWindowHidesADialog_data()
    {
        QTest::addColumn<bool>("task");
        QTest::newRow("fortune cards") << false;
        QTest::newRow("tasks") << true;
    }

    void deactivatingTheWindowHidesADialog()
    {
        QFETCH(bool, task);
        CFulcardTaskView* view = MakeView(true);
        // The container has to be the active window first, so that activating another window is a
        // real deactivation.
        QApplication::setActiveWindow(m_parent.get());
        QTRY_VERIFY(m_parent->isActiveWindow());
        QTest::mouseClick(Child<QPushButton>(view, task ? "m_btTask" : "m_btFlucard"), Qt::LeftButton);
        QWidget* dlg = task ? static_cast<QWidget*>(view->TaskDlg()) : view->FucardDlg();
        QVERIFY(dlg->isVisible());
        QWidget other;
        other.setObjectName(QStringLiteral("otherWindow"));
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QApplication::setActiveWindow(&other);
        // Activating a different top-level window hides whichever dialog was open. QTRY waits
        // because activation changes arrive as events.
        QTRY_VERIFY(dlg->isHidden());
        other.hide();
    }

    void luckyContainerHoldsTheStrip()
    {
        CLuckyGiftContainer container;
        // The real lucky-gift container builds the strip itself, with the same geometry and dialog
        // parent that MakeView imitates.
        CFulcardTaskView* view = container.findChild<CFulcardTaskView*>();
        QVERIFY(view);
        QCOMPARE(view->parentWidget(), &container);
        QCOMPARE(view->geometry(), QRect(0, 0, 276, 58));
        QCOMPARE(view->FucardDlg()->parentWidget(), &container);
        QCOMPARE(view->TaskDlg()->parentWidget(), &container);
        container.resize(276, 260);
        container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&container));
        QTest::mouseClick(Child<QPushButton>(view, "m_btTask"), Qt::LeftButton);
        QVERIFY(view->TaskDlg()->isVisible());
        QCOMPARE(container.children().last(), view->TaskDlg());
        // The container's closeAll reaches the strip's dialogs.
        container.closeAll();
        QVERIFY(view->TaskDlg()->isHidden());
    }

    // ---- the card animation -------------------------------------------------------

    void cardPath_data()
    {
        QTest::addColumn<int>("time");
        QTest::addColumn<QPoint>("offset"); // from the strip's global corner
        // The path rises 400 pixels in 500 ms, pauses for 500 and then 1000 ms, and moves to (350,
        // 0) in the last 500 ms. Positions change linearly: at 250 ms the card has risen halfway,
        // to -200.
        QTest::newRow("start") << 0 << QPoint(-500, 0);
        QTest::newRow("rising") << 250 << QPoint(-500, -200);
        QTest::newRow("top") << 500 << QPoint(-500, -400);
        QTest::newRow("first pause") << 800 << QPoint(-500, -400);
        // At 1999 ms the card is still in the second pause, which ends at 2000.
        QTest::newRow("second pause") << 1999 << QPoint(-500, -400);
        // Halfway through the last move, x is -500 + 850/2 = -75 and y is -400 + 400/2 = -200.
        QTest::newRow("aside half") << 2250 << QPoint(-75, -200);
        QTest::newRow("end") << 2500 << QPoint(350, 0);
    }

    void cardPath()
    {
        QFETCH(int, time);
        QFETCH(QPoint, offset);
        CFulcardTaskView* view = MakeView(true);
        const QPoint origin = view->mapToGlobal(QPoint(0, 0));
        QVERIFY(SendCards(7, 22, QStringLiteral("22:1")));
        Widget* card = view->CardAnimation();
        QVERIFY(card);
        QVERIFY(card->isVisible());
        QVERIFY(card->isWindow());
        // The card is a parentless, always-on-top window that ignores mouse input, so it can fly
        // outside the container without blocking clicks.
        QVERIFY(!card->parentWidget());
        QVERIFY(card->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(card->windowFlags() & Qt::WindowTransparentForInput);
        QVERIFY(card->windowFlags() & Qt::WindowStaysOnTopHint);
        // The picture for card 22 is filled with the colour TestSupport's CardColour gives for 3,
        // and its own sequence is running.
        QCOMPARE(card->View()->CardPicture()->CleanImage().toImage().pixel(20, 30), CardColour(3).rgb());
        QCOMPARE(card->View()->CardPicture()->Sequence()->state(), QAbstractAnimation::Running);

        auto* path = card->findChild<QSequentialAnimationGroup*>(QStringLiteral("cardPath"));
        QVERIFY(path);
        QCOMPARE(path->state(), QAbstractAnimation::Running);
        QCOMPARE(path->animationCount(), 4);
        QVERIFY(qobject_cast<QPropertyAnimation*>(path->animationAt(0)));
        QCOMPARE(qobject_cast<QPauseAnimation*>(path->animationAt(1))->duration(), 500);
        QCOMPARE(qobject_cast<QPauseAnimation*>(path->animationAt(2))->duration(), 1000);
        QVERIFY(qobject_cast<QPropertyAnimation*>(path->animationAt(3)));
        QCOMPARE(path->duration(), 2500);
        // Pausing the path and setting its time samples the position at that moment, without
        // waiting for the clock.
        path->pause();
        path->setCurrentTime(time);
        QCOMPARE(card->pos(), origin + offset);
    }

    void secondCardReplacesTheFirst()
    {
        CFulcardTaskView* view = MakeView(true);
        QVERIFY(SendCards(7, 20, QStringLiteral("20:1")));
        QPointer<Widget> first = view->CardAnimation();
        QPointer<QTimer> timer = m_view->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(first && timer);
        // The second card arrives while the first is still flying.
        QVERIFY(SendCards(7, 24, QStringLiteral("20:1 24:1")));
        QPointer<Widget> second = view->CardAnimation();
        QVERIFY(second && second != first);
        QVERIFY(!first || first->isHidden());
        // The first window is hidden at once and deleted later, so QTRY waits for the QPointer to
        // clear.
        QTRY_VERIFY(first.isNull());
        // One pending close for both, the first card's.
        QCOMPARE(CloseTimers(), 1);
        // The remaining timer is the same object created for the first card, so the close still
        // counts from when the first card started.
        QCOMPARE(m_view->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly), timer.data());
        // Only the second card's window is left among the top-level windows.
        QCOMPARE(CardWindows(), QList<Widget*>{second.data()});
    }

    void cardClosesFiveSecondsAfterItStarted()
    {
        CFulcardTaskView* view = MakeView(true);
        QElapsedTimer clock;
        // The clock starts before the card is sent, so the measured time covers the whole span up
        // to the close.
        clock.start();
        QVERIFY(SendCards(7, 23, QStringLiteral("23:1")));
        QPointer<Widget> card = view->CardAnimation();
        QPointer<QObject> path = card->findChild<QSequentialAnimationGroup*>(QStringLiteral("cardPath"));
        QPointer<QTimer> timer = m_view->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(card && path && timer);
        // The close takes kCardCloseMs; the 8-second timeout leaves room above it.
        QTRY_VERIFY_WITH_TIMEOUT(card.isNull(), 8000);
        // A coarse timer may fire up to 5 % early.
        QVERIFY2(clock.elapsed() >= CFulcardTaskView::kCardCloseMs * 95 / 100,
                 qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!view->CardAnimation());
        QVERIFY(!view->IsCardClosePending());
        // Closing deletes the card window, its path animation and the close timer, and clears the
        // view's pending state.
        QVERIFY(path.isNull());
        QTRY_VERIFY(timer.isNull());
        QVERIFY(CardWindows().isEmpty());
        QCOMPARE(CloseTimers(), 0);
        // The next card starts a new close.
        QVERIFY(SendCards(7, 20, QStringLiteral("20:1")));
        QVERIFY(view->IsCardClosePending());
        QCOMPARE(CloseTimers(), 1);
    }

    void deletingTheViewMidFlightLeavesNothing()
    {
        CFulcardTaskView* view = MakeView(true);
        QVERIFY(SendCards(7, 21, QStringLiteral("21:1")));
        QPointer<Widget> card = view->CardAnimation();
        QVERIFY(card);
        QPointer<Picture> picture = card->View()->CardPicture();
        QPointer<QObject> path = card->findChild<QSequentialAnimationGroup*>(QStringLiteral("cardPath"));
        QPointer<QTimer> timer = m_view->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(picture && path && timer);
        // Lets the animation run for a moment, so the view is deleted while the card is in flight.
        QTest::qWait(50);
        m_parent.reset();
        m_view = nullptr;
        // Nothing is left that could fire later: window, card, path and close are gone.
        QVERIFY(card.isNull());
        QVERIFY(picture.isNull());
        QVERIFY(path.isNull());
        QVERIFY(timer.isNull());
        QVERIFY(CardWindows().isEmpty());
    }

    // ---- with the host answering ----------------------------------------------------

    void stripFillsFromTheHostAndAClaimOpensTheChest()
    {
        m_host->SetTodayFluValue(35);
        m_host->SetFucards(Cards(QStringLiteral("20:2 21:0 22:1 23:0 24:3")));
        m_host->SetTaskDays(5, 3);
        m_host->SetPeriodStates(2, 2, 0, 1);
        // With automatic answers on, the queries the view makes when it is built are answered with
        // the preset value, cards, days and period states. The strip fills without any test-sent
        // notification.
        m_host->SetAutoAnswer(true);
        CFulcardTaskView* view = MakeView(true);
        // The first answers may take a while to arrive, so this wait is longer. Once it passes,
        // the remaining values are checked with shorter waits or directly.
        QTRY_COMPARE_WITH_TIMEOUT(Text(view, "m_labelFluNum"), QStringLiteral("6福"), 5000);
        QTRY_COMPARE(Text(view, "m_labelTaskDay"), QStringLiteral("3天"));
        QTRY_COMPARE(Child<QPushButton>(view->TaskDlg(), "m_btsecond")->styleSheet(), kOrange);
        QCOMPARE(Value(view, "m_PBFlucard"), 35);
        // 35 is below 50 and 3 of 5 days is not done, so the task bar shows the value just as the
        // fortune bar does.
        QCOMPARE(Value(view, "m_PBTask"), 35);
        QCOMPARE(Text(view->FucardDlg(), "labelFluNum"), QStringLiteral("6张"));
        QCOMPARE(Text(view->TaskDlg(), "m_btfirst"), QStringLiteral("已领取"));

        QTest::mouseClick(Child<QPushButton>(view, "m_btTask"), Qt::LeftButton);
        // Claiming the current period calls the task service once. The button turns to claimed,
        // the second list item switches to the open-chest image, and one reward popup appears.
        QTest::mouseClick(Child<QPushButton>(view->TaskDlg(), "m_btsecond"), Qt::LeftButton);
        QTRY_COMPARE(Text(view->TaskDlg(), "m_btsecond"), QStringLiteral("已领取"));
        auto* list = Child<QListWidget>(view->TaskDlg(), "mpListWidget");
        // The image path is stored in the list item's data at Qt::UserRole + 11.
        QCOMPARE(list->item(1)->data(Qt::UserRole + 11).toString(),
                 QStringLiteral("./res/skins/default/image/lucky/taskchest_open.png"));
        QCOMPARE(VisiblePopups(view).size(), 1);
        QCOMPARE(m_host->CountCalls(QStringLiteral("ITaskService.ClaimPeriodReward()")), 1);
    }
};

// The moc include is needed because TestFulcardTaskView uses Q_OBJECT inside this .cpp file.
QTEST_MAIN(TestFulcardTaskView)
#include "tst_fulcardtaskview.moc"
