// The animation service of docs/animation-service.md against the library: the request
// record's layout (what the record really holds at each documented offset), the
// settings and their variables, where the backpack looks the controller up, where the
// controller looks for the service and in which order, and a service killed while
// requests are queued.
//
// Services are copies of the stand-in under names of this run, on segment keys of this
// run, so parallel runs never meet; every service started here quits with this run.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <memory>
#include <string>

#include "DocTable.h"
#include "TestSupport.h"
#include "hostsim/HostSim.h"
#include "package/CPackageContainer.h"
#include "svga/CSMManager.h"
#include "svga/CSvgaController.h"
#include "svga/CSvgaRecord.h"
#include "svga/CSvgaSettings.h"
#include "sys/Sys.h"

#ifdef Q_OS_UNIX
#include <signal.h>
#endif

using testsupport::DocRow;
using testsupport::DocTable;

namespace {

const QString kDoc = QStringLiteral("animation-service.md");
const char kOwnerVariable[] = "COMMONUI_SVGA_SERVICE_OWNER_PID";
constexpr int kProcessTimeoutMs = 20000;

// Values written into a record; each field must come back at its documented offset.
constexpr qint32 kX = -123456;
constexpr qint32 kY = 654321;
constexpr qint32 kExtra = -42;
constexpr quint32 kTime = 0xA1B2C3D4u;
const std::string kPath = "/anim/1008.svga";

quint32 FieldValue(const QString& field)
{
    if (field == QLatin1String("command") || field == QLatin1String("reserved"))
        return 0;
    if (field == QLatin1String("x"))
        return static_cast<quint32>(kX);
    if (field == QLatin1String("y"))
        return static_cast<quint32>(kY);
    if (field == QLatin1String("time"))
        return kTime;
    if (field == QLatin1String("extra"))
        return static_cast<quint32>(kExtra);
    return 0xFFFFFFFFu;
}

// Records what it is asked to play: stands in for the controller in the registry.
class RecordingSvga : public ISvgaController
{
public:
    QStringList plays;
    void Forget() override {}
    void Play(const std::string& path, int, int) override { plays << QString::fromStdString(path); }
    void Play(const std::string& path, int, int, int) override { plays << QString::fromStdString(path); }
};

QList<QByteArray> LogLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    lines.removeAll(QByteArray());
    return lines;
}

bool HasLine(const QString& log, const QByteArray& start)
{
    for (const QByteArray& line : LogLines(log))
        if (line.startsWith(start))
            return true;
    return false;
}

QList<QByteArray> RequestPaths(const QString& log)
{
    QList<QByteArray> paths;
    for (const QByteArray& line : LogLines(log))
        if (line.startsWith("request "))
            paths << line.mid(line.indexOf(" path=") + 6);
    return paths;
}

void StopProcess(qint64 pid)
{
#ifdef Q_OS_UNIX
    if (pid > 0)
        ::kill(static_cast<pid_t>(pid), SIGTERM);
#else
    Q_UNUSED(pid)
#endif
}

} // namespace

class TestDocSvga : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_name; // this run's service program name
    QString m_path; // a copy of the stand-in under that name
    QString m_key;
    int m_run = 0;
    QByteArray m_savedPath;
    std::vector<std::unique_ptr<QProcess>> m_services;
    std::vector<qint64> m_startedPids;

    QString LogPath(const QString& what) const
    {
        return m_dir.filePath(QStringLiteral("%1-%2.log").arg(what).arg(m_run));
    }

    // Starts the stand-in copy on this test's key, writing to `log`, and waits until it
    // serves the segment.
    bool StartService(const QString& log, const QStringList& extra = {})
    {
        auto service = std::make_unique<QProcess>();
        service->setStandardOutputFile(QProcess::nullDevice());
        service->start(m_path,
                       QStringList{QStringLiteral("--key"), m_key, QStringLiteral("--log"), log} + extra);
        if (!service->waitForStarted(kProcessTimeoutMs))
            return false;
        m_services.push_back(std::move(service));
        return QTest::qWaitFor([&] { return HasLine(log, "ready key="); }, kProcessTimeoutMs);
    }

    bool CopyService(const QString& target)
    {
        return QFile::copy(QStringLiteral(SVGA_SERVICE_PATH), target) &&
               QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_name = QStringLiteral("QuivraService-doc-%1").arg(QCoreApplication::applicationPid());
        m_path = m_dir.filePath(m_name);
        QVERIFY(CopyService(m_path));
        qputenv(kOwnerVariable, QByteArray::number(QCoreApplication::applicationPid()));
        m_savedPath = qgetenv("PATH");
    }

    void init()
    {
        ++m_run;
        m_key =
            QStringLiteral("SharedMemorySvga-doc-%1-%2").arg(QCoreApplication::applicationPid()).arg(m_run);
        qputenv(CSvgaSettings::kSegmentKeyVariable, m_key.toUtf8());
        qunsetenv(CSvgaSettings::kServiceVariable);
    }

    void cleanup()
    {
        for (auto& service : m_services) {
            service->terminate();
            if (!service->waitForFinished(kProcessTimeoutMs))
                service->kill();
        }
        m_services.clear();
        for (qint64 pid : m_startedPids)
            StopProcess(pid);
        m_startedPids.clear();
        qputenv("PATH", m_savedPath);
        qunsetenv(CSvgaSettings::kServiceVariable);
        qunsetenv(CSvgaSettings::kSegmentKeyVariable);
        QCOMPARE(LeftoverTopLevels(), QStringList());
    }

    // ---- the request record -----------------------------------------------------

    void recordLayout()
    {
        const QVector<DocRow> rows = DocTable(kDoc, QStringLiteral("Offset"));
        QStringList fields;
        int next = 0;
        for (const DocRow& row : rows) {
            const int offset = row.value(0).toInt();
            const int size = row.value(1).toInt();
            QCOMPARE(offset, next); // no gap, no overlap
            next = offset + size;
            fields << row.value(2);
        }
        QCOMPARE(next, CSvgaRecord::kSize);
        QCOMPARE(int(sizeof(CSvgaRecord)), CSvgaRecord::kSize);
        QCOMPARE(fields, (QStringList{"command", "x", "y", "reserved", "time", "extra", "path"}));

        const CSvgaRecord record = CSvgaRecord::Make(kPath, kX, kY, kExtra, kTime);
        const char* bytes = record.Data();
        for (const DocRow& row : rows) {
            const int offset = row.value(0).toInt();
            const int size = row.value(1).toInt();
            const QString field = row.value(2);
            if (field == QLatin1String("path")) {
                QCOMPARE(offset, CSvgaRecord::kTextOffset);
                QCOMPARE(size, CSvgaRecord::kTextSize);
                const QByteArray text(bytes + offset, size);
                QCOMPARE(text.left(int(kPath.size())), QByteArray::fromStdString(kPath));
                QCOMPARE(text.mid(int(kPath.size())), QByteArray(size - int(kPath.size()), '\0'));
                continue;
            }
            QCOMPARE(size, 4);
            QCOMPARE(qFromLittleEndian<quint32>(bytes + offset), FieldValue(field));
        }
    }

    // At most 199 bytes of path and the NUL fit the 200-byte field.
    void longPathIsCutTo199Bytes()
    {
        const CSvgaRecord record = CSvgaRecord::Make(std::string(300, 'p'), 0, 0, 0, 0);
        const QByteArray text(record.Data() + CSvgaRecord::kTextOffset, CSvgaRecord::kTextSize);
        QCOMPARE(text.left(199), QByteArray(199, 'p'));
        QCOMPARE(text.at(199), '\0');
    }

    // ---- settings ----------------------------------------------------------------

    void settings_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("linuxDefault");
        QTest::addColumn<QString>("windowsDefault");
        QTest::addColumn<QString>("variable");
        for (const DocRow& row : DocTable(kDoc, QStringLiteral("Setting")))
            QTest::addRow("%s", qPrintable(row.value(0)))
                << row.value(0) << row.value(1) << row.value(2) << row.value(3);
    }

    void settings()
    {
        QFETCH(QString, setting);
        QFETCH(QString, linuxDefault);
        QFETCH(QString, windowsDefault);
        QFETCH(QString, variable);
#ifdef Q_OS_WIN
        const QString documented = windowsDefault;
#else
        const QString documented = linuxDefault;
        Q_UNUSED(windowsDefault)
#endif
        std::function<QString()> current;
        QString name;
        if (setting == QLatin1String("Service program")) {
            current = &CSvgaSettings::ServiceProgram;
            name = QLatin1String(CSvgaSettings::kServiceVariable);
            QCOMPARE(CSvgaSettings::DefaultServiceProgram(), documented);
        } else if (setting == QLatin1String("Segment key")) {
            current = &CSvgaSettings::SegmentKey;
            name = QLatin1String(CSvgaSettings::kSegmentKeyVariable);
            QCOMPARE(CSvgaSettings::DefaultSegmentKey(), documented);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown setting '%1'").arg(setting)));
        }
        QCOMPARE(variable, name);
        const QByteArray key = variable.toLatin1();
        qunsetenv(key.constData());
        QCOMPARE(current(), documented);
        qputenv(key.constData(), "custom-value");
        QCOMPARE(current(), QStringLiteral("custom-value"));
        qputenv(key.constData(), ""); // empty counts as unset
        QCOMPARE(current(), documented);
    }

    // ---- registration ------------------------------------------------------------

    // The backpack plays an owned SVGA gift through the controller registered under
    // the documented name in the documented scope, and through no other.
    void backpackFindsTheControllerWhereDocumented()
    {
        QString name;
        int scope = -1;
        for (const DocRow& row : DocTable(kDoc, QStringLiteral("Registration"))) {
            if (row.value(0) == QLatin1String("Interface name"))
                name = row.value(1);
            else if (row.value(0) == QLatin1String("Scope"))
                scope = row.value(1).toInt();
        }
        QCOMPARE(name, QLatin1String(ISvgaController::InterfaceName()));
        QCOMPARE(scope, ISvgaController::kScope);

        hostsim::HostSim host;
        host.Install();
        FlashGiftPtr animated(new CFlashGift);
        animated->kind = 2;
        animated->svgaPath = QStringLiteral("/anim/1008.svga");
        host.SetAnimatedGift(1008, animated);
        QVERIFY(host.RemoveComponent("ISvgaController"));
        PropInPackage owned;
        owned.propId = 1008;
        owned.count = 1;

        const QByteArray interfaceName = name.toLatin1();
        for (int registeredIn = 0; registeredIn < com::kScopeCount; ++registeredIn) {
            base::scoped_refptr<RecordingSvga> svga(new RecordingSvga);
            com::RegisterComponent(registeredIn, interfaceName.constData(),
                                   base::scoped_refptr<com::IComponent>(svga.get()));
            CPackageContainer backpack;
            backpack.UpdateGiftInPackage({owned});
            QCOMPARE(svga->plays, registeredIn == scope ? QStringList{"/anim/1008.svga"} : QStringList());
            QVERIFY(com::UnregisterComponent(registeredIn, interfaceName.constData()));
        }
    }

    // ---- where the controller looks for the service ------------------------------

    void lookupOrder()
    {
        QStringList keys;
        const QVector<DocRow> rows = DocTable(kDoc, QStringLiteral("Lookup"));
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].value(0).toInt(), i + 1);
            keys << rows[i].value(1).section(QLatin1Char(':'), 0, 0);
        }
        // Each step below shows one place taking precedence over the next.
        QCOMPARE(keys, (QStringList{"running", "path", "beside", "PATH", "none"}));
    }

    // running: a service found running by its file name is used, even when the program
    // is given with a directory where nothing is; nothing is started.
    void runningServiceIsUsed()
    {
        QVERIFY(StartService(LogPath(QStringLiteral("running"))));
        qputenv(CSvgaSettings::kServiceVariable, ("/no/such/dir/" + m_name).toUtf8());
        base::scoped_refptr<CSvgaController> controller(new CSvgaController);
        QVERIFY(controller->IsServiceRunning());
        QCOMPARE(controller->StartedServicePid(), qint64(0));
        QVERIFY(controller->Worker());
        controller->Play("/anim/running.svga", 0, 0);
        QTRY_COMPARE_WITH_TIMEOUT(RequestPaths(LogPath(QStringLiteral("running"))),
                                  QList<QByteArray>{"/anim/running.svga"}, kProcessTimeoutMs);
    }

    // path: a program with a directory is used as it is; a bare name of the same file
    // beside the application is not tried instead.
    void programWithDirectoryIsUsedAsItIs()
    {
        const QString beside =
            QDir(QCoreApplication::applicationDirPath()).filePath(CSvgaSettings::DefaultServiceProgram());
        QVERIFY2(QFileInfo(beside).isExecutable(), qPrintable(beside));
        QCOMPARE(CSvgaSettings::ResolveServiceProgram(m_path), m_path);
        QCOMPARE(CSvgaSettings::ResolveServiceProgram(QStringLiteral("/no/such/dir/") +
                                                      CSvgaSettings::DefaultServiceProgram()),
                 QString());
        QCOMPARE(CSvgaSettings::ResolveServiceProgram(m_dir.filePath(QStringLiteral("not-there"))),
                 QString());
    }

    // beside before PATH: the same name in a PATH directory loses to the application's
    // directory.
    void besideTheApplicationBeforePath()
    {
        const QString program = CSvgaSettings::DefaultServiceProgram();
        const QString pathDir = m_dir.filePath(QStringLiteral("path-%1").arg(m_run));
        QVERIFY(QDir().mkpath(pathDir));
        QVERIFY(CopyService(QDir(pathDir).filePath(program)));
        qputenv("PATH", pathDir.toUtf8() + ':' + m_savedPath);
        QCOMPARE(CSvgaSettings::ResolveServiceProgram(program),
                 QDir(QCoreApplication::applicationDirPath()).filePath(program));
    }

    // PATH: a name found only on the PATH is started from there.
    void foundOnPathAndStarted()
    {
        const QString name = m_name + QStringLiteral("-path");
        const QString pathDir = m_dir.filePath(QStringLiteral("path-%1").arg(m_run));
        QVERIFY(QDir().mkpath(pathDir));
        const QString onPath = QDir(pathDir).filePath(name);
        QVERIFY(CopyService(onPath));
        qputenv("PATH", pathDir.toUtf8() + ':' + m_savedPath);
        QCOMPARE(CSvgaSettings::ResolveServiceProgram(name), onPath);
        QVERIFY(!sys::IsProcessRunning(name));
        qputenv(CSvgaSettings::kServiceVariable, name.toUtf8());
        base::scoped_refptr<CSvgaController> controller(new CSvgaController);
        m_startedPids.push_back(controller->StartedServicePid());
        QVERIFY(controller->IsServiceRunning());
        QVERIFY(controller->StartedServicePid() > 0);
        QTRY_COMPARE_WITH_TIMEOUT(sys::FindProcessesByExeName(name),
                                  std::vector<std::int64_t>{controller->StartedServicePid()},
                                  kProcessTimeoutMs);
    }

    // none: nothing to start leaves the controller without a worker; Play does nothing.
    void nothingFoundDropsEveryRequest()
    {
        qputenv(CSvgaSettings::kServiceVariable, (m_name + QStringLiteral("-nowhere")).toUtf8());
        base::scoped_refptr<CSvgaController> controller(new CSvgaController);
        QVERIFY(!controller->IsServiceRunning());
        QCOMPARE(controller->StartedServicePid(), qint64(0));
        QVERIFY(!controller->Worker());
        controller->Play("/anim/dropped.svga", 1, 2);
        controller->Play("/anim/dropped.svga", 1, 2, 3);
    }

    // ---- a killed service --------------------------------------------------------

    // Requests queued while the service is gone stay queued; a service started again
    // on the same key takes over the segment and receives them.
    void killedServiceRestartedReceivesTheQueue()
    {
        const QString first = LogPath(QStringLiteral("first"));
        const QString second = LogPath(QStringLiteral("second"));
        QVERIFY(StartService(first, {QStringLiteral("--step")}));
        qputenv(CSvgaSettings::kServiceVariable, m_path.toUtf8());
        base::scoped_refptr<CSvgaController> controller(new CSvgaController);
        QCOMPARE(controller->StartedServicePid(), qint64(0));
        controller->Play("/anim/a.svga", 0, 0);
        controller->Play("/anim/b.svga", 0, 0);
        // The service took the first request and holds back "Already".
        QTRY_COMPARE_WITH_TIMEOUT(RequestPaths(first), QList<QByteArray>{"/anim/a.svga"}, kProcessTimeoutMs);
        m_services.back()->kill();
        QVERIFY(m_services.back()->waitForFinished(kProcessTimeoutMs));
        QTRY_COMPARE_WITH_TIMEOUT(controller->Worker()->PendingCount(), 1, kProcessTimeoutMs);
        QVERIFY(StartService(second));
        QTRY_COMPARE_WITH_TIMEOUT(RequestPaths(second), QList<QByteArray>{"/anim/b.svga"}, kProcessTimeoutMs);
    }
};

QTEST_MAIN(TestDocSvga)
#include "tst_doc_svga.moc"
