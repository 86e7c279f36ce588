// The registry's diagnostics: a lookup that finds nothing is written to the log once
// per scope and name (or once per scope that was never set up), and every lookup, and
// nothing else, reaches the private lookup tracer.
//
// The registry remembers what it reported for the life of the process: each test
// below misses its own (scope, name) pairs, so that they do not depend on each other.

#include <QtTest>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "LookupTrace.h"
#include "log/Log.h"
#include "sdk/HostSdk.h"

namespace {

struct Record
{
    int code;
    QString tag;
    QString text;
};

class CapturingController : public ILogController
{
public:
    bool IsEnabled(int, const wchar_t*) override { return true; }
    void Write(int code, const wchar_t* tag, const wchar_t* text) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_records.push_back({code, QString::fromWCharArray(tag), QString::fromWCharArray(text)});
    }
    std::vector<Record> Records()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_records;
    }
    QStringList Texts()
    {
        QStringList texts;
        for (const Record& r : Records())
            texts << r.text;
        return texts;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_records.clear();
    }

private:
    std::mutex m_lock;
    std::vector<Record> m_records;
};

// One traced lookup; the name is empty for a scope that is not set up.
struct Seen
{
    int scope;
    QString name;
    bool found;
    bool operator==(const Seen& o) const { return scope == o.scope && name == o.name && found == o.found; }
};

QString Describe(const QVector<Seen>& seen)
{
    QStringList parts;
    for (const Seen& s : seen)
        parts << QStringLiteral("(%1, \"%2\", %3)").arg(s.scope).arg(s.name).arg(s.found);
    return parts.join(QStringLiteral(", "));
}

class FakeWealth : public IUserWealth
{
public:
    unsigned GetBeanBalance() override { return 1; }
};

QString MissText(const char* name, int scope)
{
    return QStringLiteral("no component \"%1\" registered in scope %2: what needs it does nothing")
        .arg(QLatin1String(name))
        .arg(scope);
}

QString NoScopeText(int scope)
{
    return QStringLiteral("registry scope %1 is not set up: every lookup in it finds nothing").arg(scope);
}

} // namespace

class TestRegistryLog : public QObject
{
    Q_OBJECT

    CapturingController m_log;
    std::mutex m_seenLock;
    QVector<Seen> m_seen;

    QVector<Seen> SeenSoFar()
    {
        std::lock_guard<std::mutex> lock(m_seenLock);
        return m_seen;
    }

private slots:
    void init()
    {
        com::ResetRegistry();
        m_log.Clear();
        m_seen.clear();
        SetLogController(&m_log);
        com::detail::SetLookupTracer([this](int scope, const char* name, bool found) {
            std::lock_guard<std::mutex> lock(m_seenLock);
            m_seen.push_back({scope, name ? QString::fromLatin1(name) : QString(), found});
        });
    }

    void cleanup()
    {
        com::detail::SetLookupTracer({});
        SetLogController(nullptr);
        com::ResetRegistry();
    }

    void missingComponentIsLoggedOnceWithItsNameAndScope()
    {
        com::CreateScope(com::EM_COM_ROOM);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!com::Find<IUserWealth>());
        const std::vector<Record> records = m_log.Records();
        QCOMPARE(records.size(), size_t(1));
        QCOMPARE(records[0].code, 37);
        QCOMPARE(records[0].tag, QStringLiteral("component;"));
        QCOMPARE(records[0].text, MissText("IUserWealth", 2));

        // Registered, it is found; removed again, it is not reported a second time.
        com::RegisterComponent<IUserWealth>(base::scoped_refptr<IUserWealth>(new FakeWealth));
        QVERIFY(com::Find<IUserWealth>());
        QVERIFY(com::UnregisterComponent(com::EM_COM_ROOM, IUserWealth::InterfaceName()));
        QVERIFY(!com::Find<IUserWealth>());
        QCOMPARE(m_log.Records().size(), size_t(1));

        // The same name in another scope is another miss.
        com::CreateScope(com::EM_COM_MAIN);
        QVERIFY(!com::Find<IUserWealth>(com::EM_COM_MAIN));
        QCOMPARE(m_log.Texts(), (QStringList{MissText("IUserWealth", 2), MissText("IUserWealth", 1)}));
    }

    void scopeNeverSetUpIsLoggedOncePerScope()
    {
        // com::Find stops at the empty scope: the scope is reported, whatever the name.
        QVERIFY(!com::Find<IClientConfig>());
        QVERIFY(!com::Find<IPixmapManager>());
        QCOMPARE(m_log.Texts(), QStringList{NoScopeText(0)});
        QVERIFY(!com::Find<IMyContantInfo>());
        QCOMPARE(m_log.Texts(), (QStringList{NoScopeText(0), NoScopeText(3)}));
        // The tracer still sees every one of them.
        QCOMPARE(SeenSoFar(),
                 (QVector<Seen>{{0, QString(), false}, {0, QString(), false}, {3, QString(), false}}));
    }

    void tracerSeesEveryLookupAndNoHostCall()
    {
        // Host-side calls are not lookups.
        com::RegisterComponent<IUserWealth>(base::scoped_refptr<IUserWealth>(new FakeWealth));
        com::CreateScope(com::EM_COM_COMMUNITY);
        QVERIFY(!com::UnregisterComponent(com::EM_COM_ROOM, "INotRegisteredHere"));
        QVERIFY(!com::UnregisterComponent(com::EM_COM_MAIN, "INotRegisteredHere"));
        com::RemoveScope(com::EM_COM_COMMUNITY);
        QVERIFY2(SeenSoFar().isEmpty(), qPrintable(Describe(SeenSoFar())));

        QVERIFY(com::Find<IUserWealth>());
        QVERIFY(!com::Find<IRoomLoginManager>());
        QVERIFY(!com::Find<IRoomIOManager>()); // scope 1 is not set up
        QVERIFY(!com::ComMan(7));              // not a scope at all
        com::IComponent* raw = nullptr;
        QCOMPARE(com::ComMan(com::EM_COM_ROOM)->GetComponentInternal("IUserWealth", &raw), S_OK);
        QVERIFY(raw);
        const QVector<Seen> expected{{2, QStringLiteral("IUserWealth"), true},
                                     {2, QStringLiteral("IRoomLoginManager"), false},
                                     {1, QString(), false},
                                     {7, QString(), false},
                                     {2, QStringLiteral("IUserWealth"), true}};
        QCOMPARE(SeenSoFar(), expected);

        com::detail::SetLookupTracer({});
        QVERIFY(com::Find<IUserWealth>());
        QCOMPARE(SeenSoFar().size(), expected.size());
    }

    void concurrentMissesAreLoggedOnce()
    {
        com::CreateScope(com::EM_COM_ROOM);
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([&go] {
                while (!go.load())
                    std::this_thread::yield();
                for (int i = 0; i < 200; ++i)
                    (void)com::Find<IUserListView>();
            });
        go = true;
        for (std::thread& t : threads)
            t.join();
        QCOMPARE(m_log.Texts(), QStringList{MissText("IUserListView", 2)});
        QCOMPARE(SeenSoFar().size(), 8 * 200);
    }
};

QTEST_MAIN(TestRegistryLog)
#include "tst_registrylog.moc"
