// The SVGA controller against the real stand-in player service, run as a second
// process: hand-over order and the "Already" hand-shake, the record's fields, starting
// the service, a service that is late or missing, a segment too short for the record,
// the worker's end, the entry point.
//
// Every test function gets a segment key of its own, and the service runs from a copy
// of the stand-in under a name of its own, so parallel runs never meet.

#include <QApplication>
#include <QLibrary>
#include <QPointer>
#include <QProcess>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QtTest>
#include <climits>
#include <cstring>

#include "RefCountProbe.h"
#include "TestSupport.h"
#include "svga/CSMManager.h"
#include "svga/CSvgaController.h"
#include "svga/CSvgaRecord.h"
#include "svga/CSvgaSettings.h"
#include "svga/DllGetComponent.h"
#include "sys/Sys.h"

#ifdef Q_OS_UNIX
#include <signal.h>
#endif

namespace {

// UseFreshKey points this variable at the current run's log file together with the segment key
// variable, so services and controllers started later in a test write to the log that test reads.
const char kServiceLogVariable[] = "COMMONUI_SVGA_SERVICE_LOG";
// initTestCase sets this to the test process's pid.
const char kOwnerVariable[] = "COMMONUI_SVGA_SERVICE_OWNER_PID";
// main compares argv[1] with this flag to run RunExitHost instead of the test suite; the mode
// ("keep" or "forget") follows as argv[2].
const char kExitHostArgument[] = "--exit-host";
// One 20-second limit for starting and finishing processes and for polling the service log.
constexpr int kProcessTimeoutMs = 20000;

// One request line of the service, split into its fields.
struct Request
{
    // Each word of the form name=value before " path=", keyed by its name: "x=960" gives "x" ->
    // "960".
    QMap<QByteArray, QByteArray> fields;
    // Everything after " path=", kept whole so that a path holding blanks or "=" is not split into
    // words.
    QByteArray path;
};

// Example: "request command=0 x=1 y=2 path=/a b.svga" gives path "/a b.svga" and the fields
// command, x and y; the leading word "request" has no "=" and is skipped.
Request ParseRequest(const QByteArray& line)
{
    Request request;
    // The search includes the leading blank, so pathAt + 6 is the first byte of the path itself.
    const int pathAt = line.indexOf(" path=");
    request.path = line.mid(pathAt + 6);
    const QList<QByteArray> words = line.left(pathAt).split(' ');
    for (const QByteArray& word : words) {
        const int equals = word.indexOf('=');
        // equals > 0 keeps only words with a non-empty name before the "="; "=x" and plain words
        // are dropped.
        if (equals > 0)
            request.fields.insert(word.left(equals), word.mid(equals + 1));
    }
    return request;
}

// The returned scoped_refptr holds the test's reference; reset() on it releases that reference,
// which lastReleaseStopsTheWorker relies on.
base::scoped_refptr<CSvgaController> NewController()
{
    return base::scoped_refptr<CSvgaController>(new CSvgaController);
}

// Run as a child process: a host that keeps a controller until the very end of the
// process, or forgets it, with a request that can never be delivered (the "service" is
// this very program, which serves no segment), so the worker is busy polling at exit.
int RunExitHost(const QString& mode)
{
    // A QPointer reads as null once the worker object is deleted, so the check after the block
    // never touches a destroyed object.
    QPointer<CSMManager> worker;
    {
        // QCoreApplication keeps references to argc and argv for its whole life, so they are
        // static rather than locals of this block.
        static int argc = 1;
        static char name[] = "exit-host";
        static char* argv[] = {name, nullptr};
        // The application object lives only in this block; leaving the block destroys it, and that
        // is the "application exit" checked below.
        QCoreApplication app(argc, argv);
        // Static, so in "keep" mode the controller's reference outlives the application object and
        // is released only at process exit.
        static base::scoped_refptr<CSvgaController> keptToTheEnd;
        base::scoped_refptr<CSvgaController> controller = NewController();
        worker = controller->Worker();
        // Exit code 3 marks a missing worker and 4 a worker still running, so the parent's failure
        // message tells them apart.
        if (!worker)
            return 3;
        // This request cannot be delivered, so the worker is still busy with it when the block
        // ends.
        controller->Play("/never/delivered.svga", 1, 2);
        if (mode == QLatin1String("forget"))
            controller->Forget();
        else
            keptToTheEnd = controller;
    }
    // The application object is gone: a forgotten worker must be stopped by now.
    const bool stopped = worker.isNull() || worker->isFinished();
    // workerStoppedAtApplicationExit looks for this exact line in the child's output.
    std::printf("worker %s at application exit\n", stopped ? "stopped" : "still running");
    std::fflush(stdout);
    return stopped ? 0 : 4;
}

} // namespace

class TestSvga : public QObject
{
    Q_OBJECT

private:
    // Holds the service copy and every run's log, and is removed together with the test object.
    QTemporaryDir m_dir;
    QString m_servicePath;
    // The copy's file name; the process lookups by executable name use it, so only services of
    // this run are ever found.
    QString m_serviceName;
    QString m_key;
    QString m_logPath;
    // Raised by UseFreshKey, so keys and logs also differ within one test function;
    // shortSegmentIsNeverWritten takes two of them.
    int m_run = 0;
    // The service started by StartService, or null when this test started none.
    std::unique_ptr<QProcess> m_service;
    // The pid of a service the controller started itself; cleanup stops it by pid because no
    // QProcess owns it.
    qint64 m_startedPid = 0;

    // Starts the stand-in (the copy under this run's name) on this test's key and log,
    // and waits until it announced `announcement` ("ready" or "waiting").
    bool StartService(const QStringList& extra = {}, const QByteArray& announcement = "ready")
    {
        // A new QProcess replaces any earlier one held here.
        m_service = std::make_unique<QProcess>();
        // The service's standard output is discarded, since its lines are read from the log file;
        // standard error goes to the test's own.
        m_service->setStandardOutputFile(QProcess::nullDevice());
        m_service->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Extra arguments such as {"--step"} or {"--segment-size", "32"} follow the key and log
        // arguments.
        m_service->start(m_servicePath, QStringList{"--key", m_key, "--log", m_logPath} + extra);
        if (!m_service->waitForStarted(kProcessTimeoutMs))
            return false;
        // Waits for a log line starting with "ready key=" or "waiting key=".
        return WaitForLine(announcement + " key=");
    }

    // Rereads the whole log every 5 ms until a line starts with `start` or the limit passes;
    // QTest::qWait also processes events meanwhile.
    bool WaitForLine(const QByteArray& start)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < kProcessTimeoutMs) {
            for (const QByteArray& line : LogLines())
                if (line.startsWith(start))
                    return true;
            QTest::qWait(5);
        }
        return false;
    }

    // Returns an empty list while the log does not exist yet; the empty piece after the final
    // newline is removed.
    QList<QByteArray> LogLines() const
    {
        QFile file(m_logPath);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QList<QByteArray> lines = file.readAll().split('\n');
        lines.removeAll(QByteArray());
        return lines;
    }

    // Only lines starting with "request " count, in log order, so a test can compare the whole
    // delivery order at once.
    QList<QByteArray> RequestPaths() const
    {
        QList<QByteArray> paths;
        for (const QByteArray& line : LogLines())
            if (line.startsWith("request "))
                paths << ParseRequest(line).path;
        return paths;
    }

    // Lines starting with "error"; the tests expect none of them.
    QList<QByteArray> ErrorLines() const
    {
        QList<QByteArray> errors;
        for (const QByteArray& line : LogLines())
            if (line.startsWith("error"))
                errors << line;
        return errors;
    }

    // Sends one command line to the service's standard input: "next" releases a service run with
    // "--step", and "create" makes the segment for one run with "--wait-create".
    void SendToService(const QByteArray& command) { m_service->write(command + '\n'); }

    // A segment key and a service log of their own, for the services and controllers
    // started from now on.
    void UseFreshKey()
    {
        // Example: with pid 4242 and the second run, the key is "SharedMemorySvga-tst-4242-2" and
        // the log is "service-2.log".
        ++m_run;
        m_key =
            QStringLiteral("SharedMemorySvga-tst-%1-%2").arg(QCoreApplication::applicationPid()).arg(m_run);
        m_logPath = m_dir.filePath(QStringLiteral("service-%1.log").arg(m_run));
        // Controllers created after this read the key from the environment, so it must be set
        // before NewController.
        qputenv(CSvgaSettings::kSegmentKeyVariable, m_key.toUtf8());
        qputenv(kServiceLogVariable, m_logPath.toUtf8());
    }

    void StopService()
    {
        if (!m_service)
            return;
        // Terminate first; kill only if the process has not finished within the limit.
        m_service->terminate();
        if (!m_service->waitForFinished(kProcessTimeoutMs))
            m_service->kill();
        m_service.reset();
    }

    // The whole segment as it is now, read under its lock.
    static QByteArray SegmentBytes(QSharedMemory& segment)
    {
        // When the lock fails the result is empty, which never equals the expected bytes, so the
        // comparison fails.
        if (!segment.lock())
            return QByteArray();
        // Copies all size() bytes, so later writes to the segment do not change this snapshot.
        const QByteArray bytes(static_cast<const char*>(segment.constData()), segment.size());
        segment.unlock();
        return bytes;
    }

    void StopProcessById(qint64 pid)
    {
#ifdef Q_OS_UNIX
        // Unix only: SIGTERM is sent only to a positive pid, then the test waits until no process
        // with the copy's name runs; on other systems nothing is stopped here.
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), SIGTERM) == 0)
            QTRY_VERIFY_WITH_TIMEOUT(!sys::IsProcessRunning(m_serviceName), kProcessTimeoutMs);
#else
        Q_UNUSED(pid)
#endif
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The name carries the test process's pid, so FindProcessesByExeName never sees a service
        // of a parallel run.
        m_serviceName = QStringLiteral("QuivraService-tst-%1").arg(QCoreApplication::applicationPid());
        m_servicePath = m_dir.filePath(m_serviceName);
        QVERIFY(QFile::copy(QStringLiteral(SVGA_SERVICE_PATH), m_servicePath));
        // Owner read, write and execute, so the copy can be started.
        QVERIFY(QFile::setPermissions(m_servicePath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Every service this run starts quits when the run ends, however it ends.
        qputenv(kOwnerVariable, QByteArray::number(QCoreApplication::applicationPid()));
    }

    void init()
    {
        UseFreshKey();
        // The controller's default service is this run's copy; some tests replace it with another
        // program.
        qputenv(CSvgaSettings::kServiceVariable, m_servicePath.toUtf8());
        // Reset, so cleanup stops only a service that this test's controller started.
        m_startedPid = 0;
    }

    void cleanup()
    {
        // Stops this test's own service first, then one the controller started, then checks that
        // no windows are left.
        StopService();
        StopProcessById(m_startedPid);
        QCOMPARE(LeftoverTopLevels(), QStringList());
    }

    void settingsDefaults()
    {
        // Both variables are unset so that the built-in defaults are read.
        qunsetenv(CSvgaSettings::kServiceVariable);
        qunsetenv(CSvgaSettings::kSegmentKeyVariable);
        QCOMPARE(CSvgaSettings::SegmentKey(), QStringLiteral("SharedMemorySvga"));
#ifdef Q_OS_WIN
        QCOMPARE(CSvgaSettings::ServiceProgram(), QStringLiteral("QuivraService.exe"));
#else
        QCOMPARE(CSvgaSettings::ServiceProgram(), QStringLiteral("QuivraService"));
#endif
    }

    void twoQuickRequestsArriveInOrderAfterAlready()
    {
        // "--step" makes the service hold back "Already" after each request until it gets "next",
        // so the second Play stays queued.
        QVERIFY(StartService({"--step"}));
        auto controller = NewController();
        CSMManager* worker = controller->Worker();
        QVERIFY(worker);
        controller->Play("/anim/first.svga", 1, 1);
        controller->Play("/anim/second.svga", 2, 2);
        QTRY_COMPARE(RequestPaths(), QList<QByteArray>{"/anim/first.svga"});
        // The service holds back "Already": the worker keeps trying and is refused.
        const quint64 attempts = worker->HandOverAttempts();
        // Three more attempts after the first request arrived show that the worker keeps retrying
        // while it is refused, without dropping or sending the request.
        QTRY_VERIFY(worker->HandOverAttempts() >= attempts + 3);
        QCOMPARE(RequestPaths(), QList<QByteArray>{"/anim/first.svga"});
        QCOMPARE(worker->PendingCount(), 1);
        SendToService("next");
        // After "next" the held-back request arrives, and it arrives second.
        QTRY_COMPARE(RequestPaths(), (QList<QByteArray>{"/anim/first.svga", "/anim/second.svga"}));
        QCOMPARE(ErrorLines(), QList<QByteArray>());
        QTRY_COMPARE(worker->PendingCount(), 0);
    }

    void manyRequestsArriveInOrder()
    {
        // Forty requests with x = y = i; the comparison of the whole list proves that none is
        // lost, repeated or reordered.
        QVERIFY(StartService());
        auto controller = NewController();
        QList<QByteArray> expected;
        for (int i = 0; i < 40; ++i) {
            expected << "/anim/" + QByteArray::number(i) + ".svga";
            controller->Play(expected.last().toStdString(), i, i);
        }
        QTRY_COMPARE(RequestPaths(), expected);
    }

    // At most 199 bytes of a path arrive, and the cut never splits a UTF-8 character. "a" plus 66
    // three-byte characters is exactly 199 bytes. "ab" plus 65 is 197, and a 66th character would
    // reach 200. "abc" plus 65 is 198, and the next would reach 201. "a" plus 49 four-byte
    // characters is 197, and the next would reach 201. Bytes that are not UTF-8 are cut at 199,
    // and a NUL ends the path.
    void pathArrivesWithinTheTextField_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("arrives");
        const QByteArray han = QStringLiteral("中").toUtf8();
        const QByteArray smile = QStringLiteral("\U0001F600").toUtf8();
        QTest::newRow("short") << QByteArray("/anim/1008.svga") << QByteArray("/anim/1008.svga");
        QTest::newRow("199 bytes") << QByteArray(199, 'a') << QByteArray(199, 'a');
        QTest::newRow("200 bytes") << QByteArray(200, 'a') << QByteArray(199, 'a');
        QTest::newRow("300 bytes") << QByteArray(300, 'p') << QByteArray(300, 'p').left(199);
        QTest::newRow("3-byte chars end at 199") << "a" + han.repeated(100) << "a" + han.repeated(66);
        QTest::newRow("3-byte char across 199") << "ab" + han.repeated(100) << "ab" + han.repeated(65);
        QTest::newRow("3-byte char ends at 200") << "abc" + han.repeated(100) << "abc" + han.repeated(65);
        QTest::newRow("4-byte char across 199") << "a" + smile.repeated(60) << "a" + smile.repeated(49);
        QTest::newRow("not UTF-8") << QByteArray(300, '\x80') << QByteArray(199, '\x80');
        QTest::newRow("embedded NUL") << QByteArray("/a.svga\0/b.svga", 15) << QByteArray("/a.svga");
    }

    void pathArrivesWithinTheTextField()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, arrives);
        QVERIFY(StartService());
        auto controller = NewController();
        // The std::string is built with an explicit size, so the "embedded NUL" row passes all 15
        // bytes and the NUL reaches the controller.
        controller->Play(std::string(path.constData(), static_cast<std::size_t>(path.size())), 0, 0);
        QTRY_COMPARE(RequestPaths().size(), 1);
        QCOMPARE(RequestPaths().first(), arrives);
    }

    void fieldsArriveAsWritten_data()
    {
        // "screen centre" leaves out extra and expects 0, the same as "extra zero given", so the
        // record cannot show whether extra was passed.
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("withExtra");
        QTest::addColumn<int>("extra");
        QTest::newRow("screen centre") << 960 << 540 << false << 0;
        QTest::newRow("negative, extra") << -5 << -1 << true << 42;
        QTest::newRow("limits") << INT_MIN << INT_MAX << true << -7;
        QTest::newRow("extra zero given") << 1 << 2 << true << 0;
    }

    void fieldsArriveAsWritten()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, withExtra);
        QFETCH(int, extra);
        QVERIFY(StartService());
        auto controller = NewController();
        // The record's time must lie between the seconds read before and after Play, truncated to
        // 32 bits as here.
        const quint32 before = static_cast<quint32>(QDateTime::currentSecsSinceEpoch());
        if (withExtra)
            controller->Play("/anim/x.svga", x, y, extra);
        else
            controller->Play("/anim/x.svga", x, y);
        const quint32 after = static_cast<quint32>(QDateTime::currentSecsSinceEpoch());
        QTRY_COMPARE(RequestPaths().size(), 1);
        Request request;
        // The last request line wins; only one is expected.
        for (const QByteArray& line : LogLines())
            if (line.startsWith("request "))
                request = ParseRequest(line);
        // In every row, command and reserved arrive as "0".
        QCOMPARE(request.fields.value("command"), QByteArray("0"));
        QCOMPARE(request.fields.value("reserved"), QByteArray("0"));
        QCOMPARE(request.fields.value("x").toInt(), x);
        QCOMPARE(request.fields.value("y").toInt(), y);
        QCOMPARE(request.fields.value("extra").toInt(), extra);
        const quint32 time = request.fields.value("time").toUInt();
        QVERIFY2(time >= before && time <= after, request.fields.value("time"));
    }

    // A segment shorter than the record is not the player's: writing the record would
    // run past the end of a mapping another process owns. The worker attaches but
    // never writes, the request stays queued, and the service takes nothing; a proper
    // segment afterwards gets the request.
    void shortSegmentIsNeverWritten_data()
    {
        // 32 bytes, or one byte less than the record needs.
        QTest::addColumn<int>("size");
        QTest::newRow("up to the answer only") << 32;
        QTest::newRow("one byte short") << CSvgaRecord::kSize - 1;
    }

    void shortSegmentIsNeverWritten()
    {
        QFETCH(int, size);
        QVERIFY(StartService({"--segment-size", QString::number(size)}));
        // Attached read-only, so the test only observes the segment and never writes it.
        QSharedMemory segment(m_key);
        QVERIFY2(segment.attach(QSharedMemory::ReadOnly), qPrintable(segment.errorString()));
        QCOMPARE(segment.size(), size);
        QByteArray untouched(size, '\0');
        std::memcpy(untouched.data() + CSvgaRecord::kTextOffset, "Already", 8);
        QCOMPARE(SegmentBytes(segment), untouched);

        auto controller = NewController();
        CSMManager* worker = controller->Worker();
        QVERIFY(worker);
        // The worker attaches to the short segment anyway; the checks below show that it writes
        // nothing.
        QVERIFY(worker->IsAttached());
        controller->Play("/anim/short.svga", 1, 2);
        // A few refused attempts (or a request gone, when one was not refused).
        QTRY_VERIFY(worker->HandOverAttempts() >= 3 || worker->PendingCount() == 0);
        QCOMPARE(worker->PendingCount(), 1);
        QCOMPARE(SegmentBytes(segment), untouched);
        QCOMPARE(RequestPaths(), QList<QByteArray>());
        QCOMPARE(ErrorLines(), QList<QByteArray>());
        QCOMPARE(m_service->state(), QProcess::Running);
        // The controller, the segment and the service are released before the fresh key, so the
        // second half runs against a new, full-size segment.
        controller.reset();
        segment.detach();
        StopService();

        UseFreshKey();
        QVERIFY(StartService());
        controller = NewController();
        QVERIFY(controller->Worker());
        controller->Play("/anim/short.svga", 1, 2);
        QTRY_COMPARE(RequestPaths(), QList<QByteArray>{"/anim/short.svga"});
        QTRY_COMPARE(controller->Worker()->PendingCount(), 0);
    }

    void serviceStartedWhenAbsent()
    {
        // The copy must not be running yet, so the controller has to start it.
        QVERIFY(!sys::IsProcessRunning(m_serviceName));
        auto controller = NewController();
        m_startedPid = controller->StartedServicePid();
        QVERIFY(controller->IsServiceRunning());
        QVERIFY(m_startedPid > 0);
        QVERIFY(controller->Worker());
        // Exactly one process runs under the copy's name, and it has the pid the controller
        // reported.
        QCOMPARE(sys::FindProcessesByExeName(m_serviceName), std::vector<std::int64_t>{m_startedPid});
        controller->Play("/anim/started.svga", 3, 4);
        // The full process limit, because the delivery waits for a freshly started service.
        QTRY_COMPARE_WITH_TIMEOUT(RequestPaths(), QList<QByteArray>{"/anim/started.svga"}, kProcessTimeoutMs);
        // The service outlives the controller: it is not this library's to stop.
        controller.reset();
        // After the controller is released the service still runs; cleanup stops it through
        // m_startedPid.
        QVERIFY(sys::IsProcessRunning(m_serviceName));
    }

    void runningServiceIsNotStartedAgain()
    {
        QVERIFY(StartService());
        auto controller = NewController();
        QVERIFY(controller->IsServiceRunning());
        // A pid of 0 means the controller found the service running and started none.
        QCOMPARE(controller->StartedServicePid(), qint64(0));
        QCOMPARE(sys::FindProcessesByExeName(m_serviceName),
                 std::vector<std::int64_t>{m_service->processId()});
        QVERIFY(controller->Worker()->IsAttached());
        controller->Play("/anim/running.svga", 0, 0);
        QTRY_COMPARE(RequestPaths(), QList<QByteArray>{"/anim/running.svga"});
    }

    void serviceThatCannotStartLeavesNoWorker_data()
    {
        QTest::addColumn<QString>("program");
        // A path that does not exist, a bare name that no process has and no search finds, and a
        // file that is not executable.
        QTest::newRow("missing path") << m_dir.filePath(QStringLiteral("no-such-service"));
        QTest::newRow("missing name")
            << QStringLiteral("QuivraService-none-%1").arg(QCoreApplication::applicationPid());
        QTest::newRow("not executable") << QStringLiteral(SVGA_TEST_SOURCE_FILE);
    }

    void serviceThatCannotStartLeavesNoWorker()
    {
        QFETCH(QString, program);
        qputenv(CSvgaSettings::kServiceVariable, program.toUtf8());
        auto controller = NewController();
        QVERIFY(!controller->IsServiceRunning());
        QCOMPARE(controller->StartedServicePid(), qint64(0));
        QVERIFY(!controller->Worker());
        // With no worker, Play with and without extra, Forget, and Play after Forget must all
        // return; the test passes as long as none of them crashes or hangs.
        controller->Play("/anim/dropped.svga", 1, 2);
        controller->Play("/anim/dropped.svga", 1, 2, 3);
        controller->Forget();
        controller->Play("/anim/dropped.svga", 1, 2);
    }

    void lateSegmentStillReceivesQueuedRequests()
    {
        // "--wait-create" makes the service announce "waiting" without creating a segment until it
        // gets "create".
        QVERIFY(StartService({"--wait-create"}, "waiting"));
        auto controller = NewController();
        CSMManager* worker = controller->Worker();
        QVERIFY(worker);
        QVERIFY(!worker->IsAttached());
        controller->Play("/anim/early-1.svga", 0, 0);
        controller->Play("/anim/early-2.svga", 0, 0);
        const quint64 attempts = worker->HandOverAttempts();
        // The worker keeps its two requests queued and keeps trying while no segment exists.
        QTRY_VERIFY(worker->HandOverAttempts() >= attempts + 3);
        QVERIFY(!worker->IsAttached());
        SendToService("create");
        // Once the segment exists, the worker attaches and delivers both early requests in their
        // order.
        QTRY_COMPARE(RequestPaths(), (QList<QByteArray>{"/anim/early-1.svga", "/anim/early-2.svga"}));
        QVERIFY(worker->IsAttached());
    }

    void forgottenWorkerKeepsDelivering()
    {
        QVERIFY(StartService({"--step"}));
        auto controller = NewController();
        controller->Play("/anim/a.svga", 0, 0);
        controller->Play("/anim/b.svga", 0, 0);
        QTRY_COMPARE(RequestPaths(), QList<QByteArray>{"/anim/a.svga"});
        // Forget detaches the worker from the controller: Worker() becomes null and the later Play
        // does not arrive, yet the worker delivers what it already holds after the controller is
        // released.
        controller->Forget();
        QVERIFY(!controller->Worker());
        controller->Play("/anim/after-forget.svga", 0, 0);
        controller.reset();
        SendToService("next");
        QTRY_COMPARE(RequestPaths(), (QList<QByteArray>{"/anim/a.svga", "/anim/b.svga"}));
        QCOMPARE(ErrorLines(), QList<QByteArray>());
    }

    void lastReleaseStopsTheWorker()
    {
        // The held-back second request keeps the worker running when the last reference goes.
        QVERIFY(StartService({"--step"}));
        auto controller = NewController();
        QPointer<CSMManager> worker = controller->Worker();
        controller->Play("/anim/a.svga", 0, 0);
        controller->Play("/anim/held-back.svga", 0, 0);
        QTRY_COMPARE(RequestPaths(), QList<QByteArray>{"/anim/a.svga"});
        QVERIFY(worker && worker->isRunning());
        controller.reset();
        // Checked at once, without QTRY: the worker is deleted during the release itself.
        QVERIFY(worker.isNull());
    }

    void workerStoppedAtApplicationExit_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("controller kept to the end") << QStringLiteral("keep");
        QTest::newRow("controller forgotten") << QStringLiteral("forget");
    }

    void workerStoppedAtApplicationExit()
    {
        // Runs this program as a child host; its service setting names this test binary, which is
        // found running but serves no segment, so Initialize fails and the request can never be
        // delivered.
        QFETCH(QString, mode);
        QProcess host;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The "service" is the host itself: found running, serving no segment.
        environment.insert(CSvgaSettings::kServiceVariable, QCoreApplication::applicationFilePath());
        host.setProcessEnvironment(environment);
        host.start(QCoreApplication::applicationFilePath(), {kExitHostArgument, mode});
        QVERIFY(host.waitForFinished(kProcessTimeoutMs));
        const QByteArray output = host.readAllStandardOutput();
        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        // On failure the message shows the child's standard output and standard error.
        QVERIFY2(host.exitCode() == 0, output + host.readAllStandardError());
        QVERIFY2(output.contains("CSMManager Initialize() Failed\n"), output);
        QVERIFY2(output.contains("worker stopped at application exit\n"), output);
    }

    void entryPointByName_data()
    {
        // Only the exact, case-sensitive name "ISvgaController" answers S_OK; another case,
        // another name, a trailing blank or an empty name all give E_NOINTERFACE.
        QTest::addColumn<QString>("name");
        QTest::addColumn<HRESULT>("result");
        QTest::newRow("exact") << QStringLiteral("ISvgaController") << S_OK;
        QTest::newRow("other case") << QStringLiteral("isvgacontroller") << E_NOINTERFACE;
        QTest::newRow("other name") << QStringLiteral("IPropData") << E_NOINTERFACE;
        QTest::newRow("longer") << QStringLiteral("ISvgaController ") << E_NOINTERFACE;
        QTest::newRow("empty") << QString() << E_NOINTERFACE;
    }

    void entryPointByName()
    {
        QFETCH(QString, name);
        QFETCH(HRESULT, result);
        // No service can start here: the entry point alone is under test.
        qputenv(CSvgaSettings::kServiceVariable, m_dir.filePath(QStringLiteral("no-such-service")).toUtf8());
        // A sentinel that is never dereferenced: a failing call must leave the out parameter
        // exactly as it was.
        com::IComponent* const untouched = reinterpret_cast<com::IComponent*>(0x1);
        com::IComponent* component = untouched;
        QCOMPARE(DllGetComponent(name, &component), result);
        if (result != S_OK) {
            QCOMPARE(component, untouched);
            return;
        }
        QVERIFY(component != untouched && component);
        // The owner adopts the returned reference; a count of 1 shows that DllGetComponent handed
        // over exactly one reference.
        base::scoped_refptr<com::IComponent> owner(component);
        QCOMPARE(base::RefCountProbe::Of(owner), 1);
        QVERIFY(dynamic_cast<ISvgaController*>(component));
        QCOMPARE(component->Initialize(), S_OK);
        QCOMPARE(component->Uninitialize(), S_OK);
        // Invoke answers E_NOTIMPL for any call.
        QCOMPARE(component->Invoke(0, nullptr), E_NOTIMPL);
    }

    void entryPointWithoutOutParameter()
    {
        // A null out parameter gives E_FAIL for the known name and E_NOINTERFACE for an unknown
        // one.
        QCOMPARE(DllGetComponent(QStringLiteral("ISvgaController"), nullptr), E_FAIL);
        QCOMPARE(DllGetComponent(QStringLiteral("IOther"), nullptr), E_NOINTERFACE);
    }

    void entryPointExportedUnderItsPlainName()
    {
        // Loads the built library and resolves the unmangled "DllGetComponent"; EntryPoint must
        // have the same signature as the exported function.
        QLibrary library(QStringLiteral(COMMONUI_LIBRARY_PATH));
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        using EntryPoint = HRESULT (*)(const QString&, com::IComponent**);
        const auto entry = reinterpret_cast<EntryPoint>(library.resolve("DllGetComponent"));
        QVERIFY(entry);
        com::IComponent* component = nullptr;
        QCOMPARE(entry(QStringLiteral("isvgacontroller"), &component), E_NOINTERFACE);
        QVERIFY(!component);
    }
};

int main(int argc, char** argv)
{
    // Exactly three arguments with the flag select the exit-host mode, before any QApplication
    // exists; RunExitHost creates its own QCoreApplication.
    if (argc == 3 && std::strcmp(argv[1], kExitHostArgument) == 0)
        return RunExitHost(QString::fromLocal8Bit(argv[2]));
    QApplication app(argc, argv);
    TestSvga test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_svga.moc"
