// The registry, reference counting and notification layer the library stands on.

#include <QtTest>
#include <atomic>
#include <thread>
#include <vector>

#include "RefCountProbe.h"
#include "sdk/HostSdk.h"

namespace {

// Counts destructions so a test can tell "deleted exactly once".
class Tracked : public base::CRefCountedThreadSafe<Tracked>
{
public:
    explicit Tracked(std::atomic<int>* deaths) : m_deaths(deaths) {}
    ~Tracked() override { m_deaths->fetch_add(1); }

private:
    std::atomic<int>* m_deaths;
};

class FakeWealth : public IUserWealth
{
public:
    unsigned GetBeanBalance() override { return 42; }
};

class FakeLogin : public IRoomLoginManager
{
public:
    unsigned GetLoginUin() override { return 10001; }
};

// An owner as the library's widgets are: it answers the messages it handles.
class Owner
{
public:
    explicit Owner(int scope = 2) : observer(this, scope) {}

    HRESULT OnMsgNotified(unsigned category, unsigned msgId, notify::CNotificationMessage* msg)
    {
        received.append(msgId);
        threads.append(QThread::currentThread());
        lastUin = msg ? msg->GetValue(notify::MSG_Key_Uin).toUInt() : 0;
        return category == 2 && msgId == 1053 ? S_OK : E_FAIL;
    }

    QList<unsigned> received;
    QList<QThread*> threads;
    unsigned lastUin = 0;
    notify::CNotificationObserver<Owner> observer;
};

notify::MessagePtr MessageWithUin(unsigned uin)
{
    notify::MessagePtr msg(new notify::CNotificationMessage);
    msg->SetValue(notify::MSG_Key_Uin, uin);
    return msg;
}

} // namespace

class TestComponentsFactory : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { com::ResetRegistry(); }

    void refCountsSurviveConcurrentAddAndRelease()
    {
        std::atomic<int> deaths{0};
        base::scoped_refptr<Tracked> shared(new Tracked(&deaths));
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t) {
            threads.emplace_back([&shared] {
                for (int i = 0; i < 20000; ++i) {
                    base::scoped_refptr<Tracked> copy = shared; // AddRef
                    base::scoped_refptr<Tracked> moved = std::move(copy);
                } // Release
            });
        }
        for (auto& t : threads)
            t.join();
        QCOMPARE(base::RefCountProbe::Of(shared), 1);
        QCOMPARE(deaths.load(), 0);
        shared.reset();
        QCOMPARE(deaths.load(), 1);
    }

    void lastReleaseOnAnotherThreadDeletesOnce()
    {
        std::atomic<int> deaths{0};
        for (int round = 0; round < 200; ++round) {
            auto* raw = new Tracked(&deaths);
            base::scoped_refptr<Tracked> a(raw), b(raw);
            std::thread t1([p = std::move(a)]() mutable { p.reset(); });
            std::thread t2([p = std::move(b)]() mutable { p.reset(); });
            t1.join();
            t2.join();
        }
        QCOMPARE(deaths.load(), 200);
    }

    void scopedRefptrAssignmentKeepsCountsRight()
    {
        std::atomic<int> deaths{0};
        base::scoped_refptr<Tracked> a(new Tracked(&deaths));
        base::scoped_refptr<Tracked> b(new Tracked(&deaths));
        a = b; // the first object goes
        QCOMPARE(deaths.load(), 1);
        QCOMPARE(base::RefCountProbe::Of(b), 2);
        a = a; // self-assignment must not free it
        QCOMPARE(base::RefCountProbe::Of(b), 2);
        a = nullptr;
        b.reset();
        QCOMPARE(deaths.load(), 2);
    }

    void lookupFindsRegisteredComponent()
    {
        base::scoped_refptr<IUserWealth> wealth(new FakeWealth);
        com::RegisterComponent<IUserWealth>(wealth);
        const int before = base::RefCountProbe::Of(wealth);

        base::scoped_refptr<IUserWealth> found = com::Find<IUserWealth>();
        QVERIFY(found);
        QCOMPARE(found->GetBeanBalance(), 42u);
        QCOMPARE(base::RefCountProbe::Of(wealth), before + 1); // the handle holds its own reference
        found.reset();
        QCOMPARE(base::RefCountProbe::Of(wealth), before);
    }

    void lookupFailuresLeaveTheHandleUnchanged_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("missing scope") << "none";
        QTest::newRow("missing name") << "other-name";
        QTest::newRow("failed cast") << "wrong-type";
        QTest::newRow("scope removed") << "removed";
    }

    void lookupFailuresLeaveTheHandleUnchanged()
    {
        QFETCH(QString, setup);
        if (setup == "other-name")
            com::RegisterComponent<IRoomLoginManager>(base::scoped_refptr<IRoomLoginManager>(new FakeLogin));
        if (setup == "wrong-type") // registered under IUserWealth's name but not one
            com::RegisterComponent(2, IUserWealth::InterfaceName(),
                                   base::scoped_refptr<com::IComponent>(new FakeLogin));
        if (setup == "removed") {
            com::RegisterComponent<IUserWealth>(base::scoped_refptr<IUserWealth>(new FakeWealth));
            com::RemoveScope(2);
        }

        base::scoped_refptr<IUserWealth> sentinel(new FakeWealth);
        base::scoped_refptr<IUserWealth> handle = sentinel;
        base::scoped_refptr<com::CComponentsCreater> registry = com::ComMan(2);
        if (setup == "none" || setup == "removed") {
            QVERIFY(!registry);
        } else {
            QVERIFY(registry);
            QCOMPARE(registry->GetComponent(handle), E_FAIL);
        }
        QCOMPARE(handle.get(), sentinel.get());
        QVERIFY(!com::Find<IUserWealth>());
    }

    void scopesAreSeparate()
    {
        com::RegisterComponent(3, IUserWealth::InterfaceName(),
                               base::scoped_refptr<com::IComponent>(new FakeWealth));
        QVERIFY(!com::Find<IUserWealth>()); // its own scope is 2
        QVERIFY(com::Find<IUserWealth>(3));
        QVERIFY(!com::ComMan(-1));
        QVERIFY(!com::ComMan(com::kScopeCount));
        QVERIFY(!com::NotifyCenter(7));
    }

    void resetReleasesComponents()
    {
        std::atomic<int> deaths{0};
        class Dying : public IUserWealth
        {
        public:
            explicit Dying(std::atomic<int>* d) : m_d(d) {}
            ~Dying() override { m_d->fetch_add(1); }
            unsigned GetBeanBalance() override { return 0; }

        private:
            std::atomic<int>* m_d;
        };
        com::RegisterComponent<IUserWealth>(base::scoped_refptr<IUserWealth>(new Dying(&deaths)));
        QCOMPARE(deaths.load(), 0);
        com::ResetRegistry();
        QCOMPARE(deaths.load(), 1);
        QVERIFY(!com::ComMan(2));
    }

    void synchronousDeliveryAnswersWhatTheOwnerAnswers()
    {
        Owner owner;
        QCOMPARE(owner.observer.Register(2, 1053), S_OK);
        QCOMPARE(owner.observer.Register(2, 1023), S_OK);
        notify::INotificationCenter* center = com::NotifyCenter(2);

        QCOMPARE(center->Send(2, 1053, MessageWithUin(7).get()), S_OK);
        QCOMPARE(center->Send(2, 1023, MessageWithUin(8).get()), E_FAIL); // owner did not handle it
        QCOMPARE(center->Send(2, 9999, MessageWithUin(9).get()), E_FAIL); // nobody subscribed
        QCOMPARE(owner.received, (QList<unsigned>{1053, 1023}));
        QCOMPARE(owner.lastUin, 8u);
    }

    void postedDeliveryWaitsForTheEventLoop()
    {
        Owner owner;
        owner.observer.Register(2, 1053);
        QCOMPARE(com::NotifyCenter(2)->Post(2, 1053, MessageWithUin(5)), 1);
        QVERIFY(owner.received.isEmpty());
        QTRY_COMPARE(owner.received.size(), 1);
        QCOMPARE(owner.lastUin, 5u);
    }

    void postFromWorkerIsHandledOnGuiThreadAndCompletes()
    {
        Owner owner;
        owner.observer.Register(2, 1053);
        auto done = std::make_shared<notify::CCompletionEvent>();
        std::thread worker([done] { com::NotifyCenter(2)->Post(2, 1053, MessageWithUin(11), done); });
        worker.join();
        QVERIFY(!done->IsSet());
        QTRY_VERIFY(done->IsSet());
        QCOMPARE(owner.threads, (QList<QThread*>{QThread::currentThread()}));
    }

    // Several workers post while the GUI thread subscribes another observer and
    // delivers: every message reaches the first owner once, on the GUI thread, and
    // every completion is set. Run in the thread-checker build, this is the test of
    // the centre's locking.
    void concurrentPostsAreAllDeliveredOnce()
    {
        Owner owner;
        owner.observer.Register(2, 1053);
        constexpr int kWorkers = 4;
        constexpr int kPostsEach = 50;
        std::vector<std::shared_ptr<notify::CCompletionEvent>> done;
        for (int i = 0; i < kWorkers * kPostsEach; ++i)
            done.push_back(std::make_shared<notify::CCompletionEvent>());
        std::vector<std::thread> workers;
        for (int w = 0; w < kWorkers; ++w)
            workers.emplace_back([w, &done] {
                for (int i = 0; i < kPostsEach; ++i) {
                    const int n = w * kPostsEach + i;
                    com::NotifyCenter(2)->Post(2, 1053, MessageWithUin(static_cast<unsigned>(n)), done[n]);
                }
            });
        Owner late;
        late.observer.Register(2, 1053);
        QCoreApplication::processEvents();
        for (std::thread& worker : workers)
            worker.join();
        QTRY_COMPARE(owner.received.size(), kWorkers * kPostsEach);
        for (const auto& event : done)
            QTRY_VERIFY(event->IsSet());
        QCOMPARE(owner.threads.count(QThread::currentThread()), kWorkers * kPostsEach);
        QVERIFY(late.received.size() <= kWorkers * kPostsEach);
    }

    void completionCountsEverySubscriber()
    {
        Owner a, b;
        a.observer.Register(2, 1053);
        b.observer.Register(2, 1053);
        auto done = std::make_shared<notify::CCompletionEvent>();
        QCOMPARE(com::NotifyCenter(2)->Post(2, 1053, MessageWithUin(1), done), 2);
        QTRY_VERIFY(done->IsSet());
        QCOMPARE(a.received.size(), 1);
        QCOMPARE(b.received.size(), 1);

        auto none = std::make_shared<notify::CCompletionEvent>();
        QCOMPARE(com::NotifyCenter(2)->Post(2, 4242, MessageWithUin(1), none), 0);
        QVERIFY(none->IsSet()); // nobody to wait for
    }

    void nothingArrivesAfterTheOwnerDetached()
    {
        auto* owner = new Owner;
        owner->observer.Register(2, 1053);
        notify::INotificationCenter* center = com::NotifyCenter(2);
        auto done = std::make_shared<notify::CCompletionEvent>();
        center->Post(2, 1053, MessageWithUin(3), done); // queued, then the owner goes
        QCOMPARE(center->ObserverCount(), 1);
        delete owner;
        QCOMPARE(center->ObserverCount(), 0);
        QVERIFY(done->IsSet()); // the dropped delivery does not leave a waiter hanging
        QCoreApplication::processEvents();
        QCOMPARE(center->Send(2, 1053, MessageWithUin(4).get()), E_FAIL);
    }

    void detachedObserverAnswersZeroWithoutCallingTheOwner()
    {
        Owner owner;
        owner.observer.Register(2, 1053);
        owner.observer.Detach();
        QCOMPARE(owner.observer.OnNotify(2, 1053, MessageWithUin(1).get()), S_OK);
        QVERIFY(owner.received.isEmpty());
    }

    void handlerMayUnsubscribeAnotherObserverDuringDelivery()
    {
        struct Killer
        {
            HRESULT OnMsgNotified(unsigned, unsigned, notify::CNotificationMessage*)
            {
                delete victim;
                victim = nullptr;
                return S_OK;
            }
            Owner* victim = nullptr;
        };
        Killer killer;
        notify::CNotificationObserver<Killer> killerObserver(&killer, 2);
        killerObserver.Register(2, 1053);
        killer.victim = new Owner;
        killer.victim->observer.Register(2, 1053);
        QCOMPARE(com::NotifyCenter(2)->Send(2, 1053, MessageWithUin(1).get()), S_OK);
        QVERIFY(!killer.victim);
        QCOMPARE(com::NotifyCenter(2)->ObserverCount(), 1);
    }

    void messageValuesByKey()
    {
        notify::MessagePtr msg(new notify::CNotificationMessage);
        msg->SetValue(notify::MSG_Key_Nick, QStringLiteral("小明"));
        QVERIFY(msg->HasValue("MSG_Key_Nick"));
        QCOMPARE(msg->GetValue("MSG_Key_Nick").toString(), QStringLiteral("小明"));
        QVERIFY(!msg->GetValue(notify::MSG_Key_Uin).isValid());
        QVERIFY(!msg->HasValue("msg_key_nick")); // keys are exact
    }
};

QTEST_MAIN(TestComponentsFactory)
#include "tst_componentsfactory.moc"
