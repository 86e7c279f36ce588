// Host notifications sent or posted from a worker thread: every id the library follows
// is handled on the GUI thread, where its widgets live, and Send still tells whether
// someone took the notification.

#include <QComboBox>
#include <QProgressBar>
#include <QThread>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>
#include <functional>
#include <memory>

#include "TestSupport.h"
#include "fucard/CFulcardTaskView.h"
#include "fucard/CTaskDlg.h"
#include "gift/CUserCombox.h"
#include "hostsim/HostSim.h"
#include "sdk/HostNotifications.h"

namespace {

using Check = std::function<bool()>;

QString Key(const char* key)
{
    return QString::fromLatin1(key);
}

// Runs `work` on a new thread and waits for it: the GUI thread handles no event
// meanwhile, so whatever the handlers did on it shows only once the loop runs again.
void RunOnWorker(const std::function<void()>& work)
{
    std::unique_ptr<QThread> worker(QThread::create(work));
    worker->start();
    worker->wait();
}

QStringList Entries(const CUserCombox& box)
{
    QStringList out;
    auto* combo = box.findChild<QComboBox*>(QStringLiteral("commonstyle"));
    for (int i = 0; combo && i < combo->count(); ++i)
        out << QStringLiteral("%1:%2").arg(combo->itemData(i).toUInt()).arg(combo->itemText(i));
    return out;
}

} // namespace

class TestNotifyThreads : public QObject
{
    Q_OBJECT

    std::unique_ptr<hostsim::HostSim> m_host;
    std::unique_ptr<QWidget> m_parent;
    CUserCombox* m_box = nullptr;
    CFulcardTaskView* m_view = nullptr;

    // What each id must have changed on the GUI side once handled.
    Check EffectOf(unsigned id)
    {
        switch (id) {
        case notify::kMsgCurrentTargetChanged:
            return [this] { return Entries(*m_box).contains(QStringLiteral("10002:小明")); };
        case notify::kMsgUserLeftRoom:
            return [this] { return Entries(*m_box) == QStringList{QStringLiteral("10004:小刚")}; };
        case notify::kMsgPropOperate:
            return [this] { return Entries(*m_box).contains(QStringLiteral("10003:神秘人")); };
        case notify::kMsgFortuneCard:
            return [this] {
                auto* bar = m_view->findChild<QProgressBar*>(QStringLiteral("m_PBFlucard"));
                return bar && bar->text() == QStringLiteral("70W");
            };
        case notify::kMsgTaskDays:
            return [this] { return m_view->IsTaskDone(); };
        case notify::kMsgPeriodStates:
            return [this] { return m_view->TaskDlg()->CurrentPeriod() == 2; };
        case notify::kMsgLuckyWinner:
            return [this] {
                QWebView* web = m_view->findChild<QWebView*>();
                return web && web->page()->mainFrame()->findFirstElement(QStringLiteral("marquee")).toPlainText() ==
                                  QStringLiteral("恭喜A夺得大奖，共计1000 豆");
            };
        }
        return [] { return false; };
    }

private slots:
    void init()
    {
        m_host = std::make_unique<hostsim::HostSim>();
        m_host->Install();
        m_host->SetAutoAnswer(false);
        m_host->SetLoginUin(10001);
        m_host->SetUser(hostsim::SimUser(10001, QStringLiteral("我")));
        m_host->SetUser(hostsim::SimUser(10002, QStringLiteral("小明")));
        m_host->SetUser(hostsim::SimUser(10003, QStringLiteral("小红")));
        m_host->SetUser(hostsim::SimUser(10004, QStringLiteral("小刚")));
        m_host->SetCloaked(10003, true); // what the host knows before it tells of 1060
        m_host->SetTodayFluValue(70);
        m_parent = std::make_unique<QWidget>();
        m_box = new CUserCombox(USER_BOX_USERS, m_parent.get());
        m_box->SetCurrentUser(10004, QStringLiteral("小刚"));
        m_box->SetCurrentUser(10003, QStringLiteral("小红"));
        m_view = new CFulcardTaskView(m_parent.get());
        m_view->setGeometry(0, 0, 276, 58);
    }

    void cleanup()
    {
        m_parent.reset();
        m_host.reset();
        QVERIFY2(LeftoverTopLevels().isEmpty(), qPrintable(LeftoverTopLevels().join(", ")));
    }

    void handledOnTheGuiThread_data()
    {
        QTest::addColumn<unsigned>("id");
        QTest::addColumn<QVariantMap>("payload");
        QTest::addColumn<bool>("posted");
        const QVariantMap payloads[] = {
            {{Key(notify::MSG_Key_Uin), 10002u}, {Key(notify::MSG_Key_Nick), QStringLiteral("小明")}},
            {{Key(notify::MSG_Key_Uin), 10003u}},
            {{Key(notify::MSG_Key_Prop_Operate), notify::kPropOperateCloakOn}, {Key(notify::MSG_Key_UInt32), 10003u}},
            {{Key(notify::MSG_key_PTS_Parameter1), notify::kFortuneValue}},
            {{Key(notify::MSG_key_PTS_Parameter1), 0},
             {Key(notify::MSG_key_PTS_Parameter3), 5},
             {Key(notify::MSG_key_PTS_Parameter4), 5}},
            {{Key(notify::MSG_key_PTS_Parameter1), 2},
             {Key(notify::MSG_key_PTS_Parameter2), 2},
             {Key(notify::MSG_key_PTS_Parameter3), 0},
             {Key(notify::MSG_key_PTS_Parameter4), 1}},
            {{Key(notify::MSG_key_PTS_Parameter2), QStringLiteral("A")}, {Key(notify::MSG_key_PTS_Parameter3), 1000}},
        };
        const unsigned ids[] = {notify::kMsgCurrentTargetChanged, notify::kMsgUserLeftRoom, notify::kMsgPropOperate,
                                notify::kMsgFortuneCard,          notify::kMsgTaskDays,     notify::kMsgPeriodStates,
                                notify::kMsgLuckyWinner};
        for (int i = 0; i < 7; ++i)
            for (bool posted : {false, true})
                QTest::addRow("%u %s", ids[i], posted ? "posted" : "sent") << ids[i] << payloads[i] << posted;
    }

    // The worker finishes before the GUI thread runs any event: a handler that ran on
    // the worker would show its effect at once, one handled on the GUI thread only
    // after the loop ran.
    void handledOnTheGuiThread()
    {
        QFETCH(unsigned, id);
        QFETCH(QVariantMap, payload);
        QFETCH(bool, posted);
        const Check effect = EffectOf(id);
        QVERIFY(!effect());
        bool taken = false;
        RunOnWorker([&] {
            taken = posted ? m_host->Post(notify::kCategoryRoom, id, payload) == 1
                           : m_host->Send(notify::kCategoryRoom, id, payload);
        });
        QVERIFY(taken);
        QVERIFY(!effect());
        QTRY_VERIFY(effect());
    }

    // On the GUI thread Send still runs the handler before it returns.
    void sentOnTheGuiThreadIsHandledAtOnce()
    {
        QVERIFY(m_host->SendCurrentUserChanged(10002, QStringLiteral("小明")));
        QVERIFY(EffectOf(notify::kMsgCurrentTargetChanged)());
    }

    // Nobody follows it: Send reports so, from any thread.
    void unfollowedIdIsNotTaken()
    {
        bool taken = true;
        RunOnWorker([&] { taken = m_host->Send(notify::kCategoryRoom, 4242, {}); });
        QVERIFY(!taken);
    }

    // A delivery still queued when its owner goes away is dropped, not run on a
    // destroyed widget.
    void queuedDeliveryDiesWithItsOwner()
    {
        RunOnWorker([&] {
            m_host->Send(notify::kCategoryRoom, notify::kMsgCurrentTargetChanged,
                         {{Key(notify::MSG_Key_Uin), 10002u}, {Key(notify::MSG_Key_Nick), QStringLiteral("小明")}});
        });
        m_parent.reset();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(com::NotifyCenter(com::EM_COM_ROOM)->ObserverCount(), 0);
    }
};

QTEST_MAIN(TestNotifyThreads)
#include "tst_notifythreads.moc"
