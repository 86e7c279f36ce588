// The registry, reference counting and notification layer the library stands on.

#include <QtTest>
#include <atomic>
#include <climits>
#include <thread>
#include <vector>

#include "RefCountProbe.h"
#include "sdk/HostSdk.h"

namespace {

// Counts destructions so a test can tell "deleted exactly once".
class Tracked : public base::CRefCountedThreadSafe<Tracked>
{
public:
    // Keeps a pointer to a shared counter, which must outlive every Tracked that points at it.
    explicit Tracked(std::atomic<int>* deaths) : m_deaths(deaths) {}
    // Each destruction adds one, so the tests can compare the total against the number of objects
    // and show each was deleted exactly once.
    ~Tracked() override { m_deaths->fetch_add(1); }

private:
    std::atomic<int>* m_deaths;
};

class FakeWealth : public IUserWealth
{
public:
    // A fixed 42 lets a lookup show that it found this very object.
    unsigned GetBeanBalance() override { return 42; }
};

class FakeLogin : public IRoomLoginManager
{
public:
    unsigned GetLoginUin() override { return 10001; }
};

// The application object as a host sets it: plain data the registry only hands out.
class StandInApp : public com::IApplication
{
public:
    // Fixed paths let a test check that the application object handed back is the one it set.
    QString GetInstallDir() const override { return QStringLiteral("/opt/client"); }
    QString GetSkinDir() const override { return QStringLiteral("/opt/client/skin"); }
    QString GetSkinFilePath(const QString& relativePath) const override
    {
        // The relative path is appended as is, with no separator added, so "a.png" gives
        // "/opt/client/skina.png".
        return GetSkinDir() + relativePath;
    }
};

// An owner as the library's widgets are: it answers the messages it handles.
class Owner
{
public:
    // Binds the observer to this owner in the given scope, which is 2 unless stated.
    explicit Owner(int scope = 2) : observer(this, scope) {}

    // Records the id, the thread and the message's uin, or 0 for a null message. It answers S_OK
    // only for category 2 with id 1053; every other pair gets E_FAIL, which Send hands back to its
    // caller.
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

// One delivery as its owner saw it; the payload is read out while it is delivered.
struct Delivery
{
    unsigned category = 0;
    unsigned msgId = 0;
    QThread* thread = nullptr;
    QMap<QByteArray, QVariant> values;
};

// An owner that records every delivery and handles them all.
class Recorder
{
public:
    // Subscribes in the room scope, the same scope deliveryCarriesCategoryIdAndPayload fetches its
    // centre from.
    Recorder() : observer(this, com::EM_COM_ROOM) {}

    HRESULT OnMsgNotified(unsigned category, unsigned msgId, notify::CNotificationMessage* msg)
    {
        // A null message leaves the values empty rather than failing.
        Delivery delivery{category, msgId, QThread::currentThread(), {}};
        if (msg)
            for (const QByteArray& key : msg->Keys())
                delivery.values.insert(key, msg->GetValue(key.constData()));
        deliveries.append(delivery);
        return S_OK;
    }

    QList<Delivery> deliveries;
    notify::CNotificationObserver<Recorder> observer;
};

// Builds a message carrying only the uin key, which Owner reads back as lastUin.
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
    // Drops every scope and registered component after each test, so registrations never leak into
    // the next test.
    void cleanup() { com::ResetRegistry(); }

    void refCountsSurviveConcurrentAddAndRelease()
    {
        std::atomic<int> deaths{0};
        // shared holds one reference throughout; the workers only add and drop their own.
        base::scoped_refptr<Tracked> shared(new Tracked(&deaths));
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t) {
            threads.emplace_back([&shared] {
                for (int i = 0; i < 20000; ++i) {
                    // The move hands the reference over without changing the count, so each
                    // iteration is one AddRef and one Release.
                    base::scoped_refptr<Tracked> copy = shared; // AddRef
                    base::scoped_refptr<Tracked> moved = std::move(copy);
                } // Release
            });
        }
        for (auto& t : threads)
            t.join();
        // After 8 × 20000 paired increments and decrements, the count must be back to exactly 1
        // with nothing deleted.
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
            // Both smart pointers adopt the same raw object, giving it two references. The two
            // threads then race to drop them, and exactly one of them must delete it, so 200
            // rounds give 200 deaths.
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
        // a held the first object's only reference, so reassigning a deletes that object and
        // leaves b's object with two holders.
        a = b; // the first object goes
        QCOMPARE(deaths.load(), 1);
        QCOMPARE(base::RefCountProbe::Of(b), 2);
        a = a; // self-assignment must not free it
        QCOMPARE(base::RefCountProbe::Of(b), 2);
        // Clearing a and resetting b drop the last two references, which deletes the second
        // object.
        a = nullptr;
        b.reset();
        QCOMPARE(deaths.load(), 2);
    }

    void lookupFindsRegisteredComponent()
    {
        base::scoped_refptr<IUserWealth> wealth(new FakeWealth);
        com::RegisterComponent<IUserWealth>(wealth);
        // The count is read after registering because the registry keeps its own reference.
        const int before = base::RefCountProbe::Of(wealth);

        // Find without a scope looks in scope 2, where RegisterComponent<IUserWealth> put the
        // component.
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
        // The four setups are: no scope 2 at all; scope 2 holding only another interface; scope 2
        // holding the wrong object under the right name; and a scope 2 that existed and was
        // removed.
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

        // handle starts out non-null and pointing at sentinel, so a failed lookup that cleared or
        // replaced it would be caught.
        base::scoped_refptr<IUserWealth> sentinel(new FakeWealth);
        base::scoped_refptr<IUserWealth> handle = sentinel;
        base::scoped_refptr<com::CComponentsCreater> registry = com::ComMan(2);
        // With no scope, the registry itself is null. Otherwise GetComponent must answer E_FAIL
        // and leave the handle untouched.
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
        // Registered only in scope 3, the component is found there but not through the default
        // scope 2.
        com::RegisterComponent(3, IUserWealth::InterfaceName(),
                               base::scoped_refptr<com::IComponent>(new FakeWealth));
        QVERIFY(!com::Find<IUserWealth>()); // its own scope is 2
        QVERIFY(com::Find<IUserWealth>(3));
    }

    // The application object sits right behind the table of scopes: a scope one past
    // the end taken for a real one would be read as a registry, or overwritten by a
    // new one. Every entry point refuses such scopes, whether or not an application
    // object is set, and leaves the application object and the scopes as they were.
    void scopesOutsideTheTableAreRefused_data()
    {
        QTest::addColumn<int>("scope");
        QTest::addColumn<bool>("withApp");
        // The bad scopes are -1, the two indices right after the last valid one, and the int
        // extremes. Each runs once with an application object set and once without.
        const std::pair<const char*, int> scopes[] = {
            {"-1", -1},
            {"one past the end", com::kScopeCount},
            {"two past the end", com::kScopeCount + 1},
            {"INT_MIN", INT_MIN},
            {"INT_MAX", INT_MAX},
        };
        for (const auto& [name, scope] : scopes) {
            QTest::addRow("%s, no application", name) << scope << false;
            QTest::addRow("%s, application set", name) << scope << true;
        }
    }

    void scopesOutsideTheTableAreRefused()
    {
        QFETCH(int, scope);
        QFETCH(bool, withApp);
        StandInApp app;
        // expectedApp is null in the rows without an application, so the check below also shows
        // that no call set one.
        com::IApplication* const expectedApp = withApp ? &app : nullptr;
        com::SetApp(expectedApp);
        base::scoped_refptr<IUserWealth> wealth(new FakeWealth);
        // This is the baseline count; if any registry kept the component, the count would be
        // higher at the end.
        const int references = base::RefCountProbe::Of(wealth);

        // Every entry point is tried with the bad scope: lookup, creation, registration,
        // unregistering, removal and the notification centre must all refuse or return null.
        QVERIFY(!com::ComMan(scope));
        QVERIFY(!com::CreateScope(scope));
        com::RegisterComponent(scope, IUserWealth::InterfaceName(),
                               base::scoped_refptr<com::IComponent>(wealth.get()));
        QVERIFY(!com::ComMan(scope));
        QVERIFY(!com::Find<IUserWealth>(scope));
        QVERIFY(!com::UnregisterComponent(scope, IUserWealth::InterfaceName()));
        com::RemoveScope(scope);
        QVERIFY(!com::NotifyCenter(scope));

        QCOMPARE(com::GetApp(), expectedApp);
        if (withApp)
            QCOMPARE(com::GetApp()->GetInstallDir(), QStringLiteral("/opt/client"));
        QCOMPARE(base::RefCountProbe::Of(wealth), references); // no registry took it
        // None of the calls may have set up a valid scope as a side effect.
        for (int valid = 0; valid < com::kScopeCount; ++valid)
            QVERIFY2(!com::ComMan(valid), qPrintable(QStringLiteral("scope %1 was set up").arg(valid)));
    }

    void resetReleasesComponents()
    {
        std::atomic<int> deaths{0};
        // A local IUserWealth that counts its destruction, so the test can see the registry let go
        // of it.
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
        // Resetting drops the registry's only reference, which deletes the component and also
        // removes scope 2.
        com::ResetRegistry();
        QCOMPARE(deaths.load(), 1);
        QVERIFY(!com::ComMan(2));
    }

    void synchronousDeliveryAnswersWhatTheOwnerAnswers()
    {
        Owner owner;
        // Registering 1053 and 1023 makes both ids deliverable, but Owner handles only 1053.
        QCOMPARE(owner.observer.Register(2, 1053), S_OK);
        QCOMPARE(owner.observer.Register(2, 1023), S_OK);
        notify::INotificationCenter* center = com::NotifyCenter(2);

        // Send returns the owner's own answer. 1053 gives S_OK, 1023 gives E_FAIL because the
        // owner declines it, and 9999 gives E_FAIL because it has no subscriber and never reaches
        // the owner.
        QCOMPARE(center->Send(2, 1053, MessageWithUin(7).get()), S_OK);
        QCOMPARE(center->Send(2, 1023, MessageWithUin(8).get()), E_FAIL); // owner did not handle it
        QCOMPARE(center->Send(2, 9999, MessageWithUin(9).get()), E_FAIL); // nobody subscribed
        QCOMPARE(owner.received, (QList<unsigned>{1053, 1023}));
        // lastUin is 8 because the 9999 send never called the owner.
        QCOMPARE(owner.lastUin, 8u);
    }

    // Whichever way a notification comes (Send or Post, from the owner's thread or a
    // worker's), the owner gets it once, on its own thread, with the category, id and
    // payload it was sent with. Observers of the same id in another category, or of
    // the pair the other way round, get nothing.
    void deliveryCarriesCategoryIdAndPayload_data()
    {
        QTest::addColumn<bool>("post");
        QTest::addColumn<bool>("fromWorker");
        QTest::newRow("Send on the GUI thread") << false << false;
        QTest::newRow("Send from a worker") << false << true;
        QTest::newRow("Post on the GUI thread") << true << false;
        QTest::newRow("Post from a worker") << true << true;
    }

    void deliveryCarriesCategoryIdAndPayload()
    {
        QFETCH(bool, post);
        QFETCH(bool, fromWorker);
        using namespace notify;
        Recorder owner, otherCategory, swapped;
        // owner subscribes to two ids in the room category, but only the first id is ever sent.
        QCOMPARE(owner.observer.Register(kCategoryRoom, kMsgCurrentTargetChanged), S_OK);
        QCOMPARE(owner.observer.Register(kCategoryRoom, kMsgUserLeftRoom), S_OK);
        // These two observers use the same id in the next category up, and the category and id
        // swapped, so only an exact ordered pair may match.
        QCOMPARE(otherCategory.observer.Register(kCategoryRoom + 1, kMsgCurrentTargetChanged), S_OK);
        QCOMPARE(swapped.observer.Register(kMsgCurrentTargetChanged, kCategoryRoom), S_OK);

        MessagePtr msg(new CNotificationMessage);
        msg->SetValue(MSG_Key_Uin, 10002u);
        msg->SetValue(MSG_Key_Nick, QStringLiteral("小明"));
        // The third value is a raw byte array and must arrive byte for byte, compared as a
        // QByteArray.
        msg->SetValue(MSG_key_PTS_Parameter2, QByteArray("\xD0\xA1\xC3\xF7"));
        INotificationCenter* center = com::NotifyCenter(com::EM_COM_ROOM);
        auto done = std::make_shared<CCompletionEvent>();
        int reached = -1;
        HRESULT answer = E_FAIL;
        // Send answers with the owner's result. Post answers with how many subscribers it reached,
        // here 1, since only owner holds this exact pair.
        const auto deliver = [&] {
            if (post)
                reached = center->Post(kCategoryRoom, kMsgCurrentTargetChanged, msg, done);
            else
                answer = center->Send(kCategoryRoom, kMsgCurrentTargetChanged, msg.get());
        };
        // The worker is joined at once, so every check below runs after the call has returned on
        // that thread.
        if (fromWorker)
            std::thread(deliver).join();
        else
            deliver();

        if (post) {
            QCOMPARE(reached, 1);
            QVERIFY(!done->IsSet()); // set once the owner has run
        } else {
            QCOMPARE(answer, S_OK);
        }
        // Only a Send on the owner's own thread runs the owner before it returns.
        QCOMPARE(owner.deliveries.size(), post || fromWorker ? 0 : 1);
        // QTRY_COMPARE spins the event loop until the queued delivery has run or its timeout
        // passes.
        QTRY_COMPARE(owner.deliveries.size(), 1);
        if (post)
            QTRY_VERIFY(done->IsSet());
        // One more pass of the event loop gives any duplicate delivery its chance to arrive before
        // the count is checked again.
        QCoreApplication::processEvents();
        QCOMPARE(owner.deliveries.size(), 1);

        const Delivery& got = owner.deliveries.first();
        QCOMPARE(got.category, kCategoryRoom);
        QCOMPARE(got.msgId, kMsgCurrentTargetChanged);
        QCOMPARE(got.thread, QThread::currentThread());
        // QMap returns keys sorted by byte value, not in the order they were set, so the expected
        // list is in sorted order.
        QCOMPARE(got.values.keys(), (QList<QByteArray>{MSG_Key_Nick, MSG_Key_Uin, MSG_key_PTS_Parameter2}));
        QCOMPARE(got.values.value(MSG_Key_Uin), QVariant(10002u));
        QCOMPARE(got.values.value(MSG_Key_Nick), QVariant(QStringLiteral("小明")));
        QCOMPARE(got.values.value(MSG_key_PTS_Parameter2), QVariant(QByteArray("\xD0\xA1\xC3\xF7")));
        QVERIFY(otherCategory.deliveries.isEmpty());
        QVERIFY(swapped.deliveries.isEmpty());
    }

    // Several workers post while the GUI thread subscribes another observer and
    // delivers: every message reaches the first owner once, on the GUI thread, and
    // every completion is set. Run in the thread-checker build, this is the test of
    // the centre's locking.
    void concurrentPostsAreAllDeliveredOnce()
    {
        Owner owner;
        // owner subscribes before any worker starts, so every post has it as a target.
        owner.observer.Register(2, 1053);
        constexpr int kWorkers = 4;
        constexpr int kPostsEach = 50;
        std::vector<std::shared_ptr<notify::CCompletionEvent>> done;
        // There is one completion per post. Worker w's post i uses slot w × 50 + i, so worker 2's
        // post 7 uses slot 107, and no two posts share a slot.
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
        // late subscribes while the workers may already be posting, so it can catch anywhere from
        // none to all of the messages; only the upper bound is checked.
        Owner late;
        late.observer.Register(2, 1053);
        // Runs the GUI thread's event loop while the workers post, so some deliveries happen
        // mid-run.
        QCoreApplication::processEvents();
        for (std::thread& worker : workers)
            worker.join();
        QTRY_COMPARE(owner.received.size(), kWorkers * kPostsEach);
        for (const auto& event : done)
            QTRY_VERIFY(event->IsSet());
        // All 200 deliveries must have run on the GUI thread, whichever worker posted them.
        QCOMPARE(owner.threads.count(QThread::currentThread()), kWorkers * kPostsEach);
        QVERIFY(late.received.size() <= kWorkers * kPostsEach);
    }

    void completionCountsEverySubscriber()
    {
        Owner a, b;
        a.observer.Register(2, 1053);
        b.observer.Register(2, 1053);
        auto done = std::make_shared<notify::CCompletionEvent>();
        // Post returns 2 because both owners subscribe to the pair, and done is set only after
        // both have run.
        QCOMPARE(com::NotifyCenter(2)->Post(2, 1053, MessageWithUin(1), done), 2);
        QTRY_VERIFY(done->IsSet());
        QCOMPARE(a.received.size(), 1);
        QCOMPARE(b.received.size(), 1);

        auto none = std::make_shared<notify::CCompletionEvent>();
        // With no subscriber, Post returns 0 and sets the completion straight away.
        QCOMPARE(com::NotifyCenter(2)->Post(2, 4242, MessageWithUin(1), none), 0);
        QVERIFY(none->IsSet()); // nobody to wait for
    }

    void nothingArrivesAfterTheOwnerDetached()
    {
        auto* owner = new Owner;
        owner->observer.Register(2, 1053);
        notify::INotificationCenter* center = com::NotifyCenter(2);
        auto done = std::make_shared<notify::CCompletionEvent>();
        // The post is queued without processing events, so the delivery is still pending when the
        // owner is deleted.
        center->Post(2, 1053, MessageWithUin(3), done); // queued, then the owner goes
        QCOMPARE(center->ObserverCount(), 1);
        // Deleting the owner destroys its observer, which takes it off the centre.
        delete owner;
        QCOMPARE(center->ObserverCount(), 0);
        QVERIFY(done->IsSet()); // the dropped delivery does not leave a waiter hanging
        // Lets the dropped queued delivery be processed; it must not reach the deleted owner.
        QCoreApplication::processEvents();
        // E_FAIL here shows the pair no longer has any subscriber.
        QCOMPARE(center->Send(2, 1053, MessageWithUin(4).get()), E_FAIL);
    }

    void detachedObserverAnswersZeroWithoutCallingTheOwner()
    {
        Owner owner;
        owner.observer.Register(2, 1053);
        // After Detach, a direct OnNotify answers S_OK by itself and never calls the owner.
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
                // Deletes the victim Owner from inside a delivery, which unsubscribes its observer
                // while the centre is still delivering the same message.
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
        // The send must still finish with S_OK and leave only the killer's observer registered.
        QCOMPARE(com::NotifyCenter(2)->Send(2, 1053, MessageWithUin(1).get()), S_OK);
        QVERIFY(!killer.victim);
        QCOMPARE(com::NotifyCenter(2)->ObserverCount(), 1);
    }

    void messageValuesByKey()
    {
        notify::MessagePtr msg(new notify::CNotificationMessage);
        msg->SetValue(notify::MSG_Key_Nick, QStringLiteral("小明"));
        // A key can be given as plain text matching its name, and a key that was never set reads
        // back as an invalid QVariant.
        QVERIFY(msg->HasValue("MSG_Key_Nick"));
        QCOMPARE(msg->GetValue("MSG_Key_Nick").toString(), QStringLiteral("小明"));
        QVERIFY(!msg->GetValue(notify::MSG_Key_Uin).isValid());
        QVERIFY(!msg->HasValue("msg_key_nick")); // keys are exact
    }
};

QTEST_MAIN(TestComponentsFactory)
#include "tst_componentsfactory.moc"
