// Host files: a missing one is reported once per absolute path for the whole process,
// only while the log wants the tag, never when the file exists; the record reaches the
// standard error through the default log when COMMONUI_LOG is set.
//
// The reported paths are remembered for the whole process, so every test works in a
// fresh temporary working directory.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#ifdef Q_OS_UNIX
#include <langinfo.h>
#include <unistd.h>
#endif

#include "common/HostFiles.h"
#include "log/Log.h"

namespace {

const QString kMissingPrefix = QStringLiteral("missing host file ");

QString Tag()
{
    return QString::fromWCharArray(commonui::kHostFileLogTag);
}

// The texts of the records the default controller hands to its capture hook.
class LogCapture
{
public:
    LogCapture()
    {
        SetLogCaptureHook([this](int code, const std::wstring& tag, const std::wstring& text) {
            std::lock_guard<std::mutex> locker(m_lock);
            if (QString::fromStdWString(tag) == Tag())
                m_texts << QString::number(code) + QLatin1Char(' ') + QString::fromStdWString(text);
        });
    }
    ~LogCapture() { SetLogCaptureHook(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The paths of the "missing host file" records, in order, repeats kept.
    QStringList MissingPaths() const
    {
        std::lock_guard<std::mutex> locker(m_lock);
        QStringList paths;
        const QString prefix = QStringLiteral("37 ") + kMissingPrefix;
        for (const QString& text : m_texts)
            if (text.startsWith(prefix))
                paths << text.mid(prefix.size());
        return paths;
    }

private:
    mutable std::mutex m_lock;
    QStringList m_texts;
};

// A log controller that wants only the tags it is given.
class TagController : public ILogController
{
public:
    explicit TagController(QStringList tags) : m_tags(std::move(tags)) {}
    bool IsEnabled(int, const wchar_t* tag) override { return m_tags.contains(QString::fromWCharArray(tag)); }
    void Write(int, const wchar_t*, const wchar_t* text) override { texts << QString::fromWCharArray(text); }
    QStringList texts;

private:
    QStringList m_tags;
};

QString AbsoluteClean(const QString& path)
{
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path);
}

QByteArray RedPng()
{
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

bool WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

#ifdef Q_OS_UNIX
// What is written to the standard error while this object lives.
class StderrCapture
{
public:
    explicit StderrCapture(const QString& file) : m_file(file)
    {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        std::FILE* sink = std::fopen(QFile::encodeName(file).constData(), "wb");
        ::dup2(::fileno(sink), STDERR_FILENO);
        std::fclose(sink);
    }
    QByteArray Finish()
    {
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
        QFile file(m_file);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    ~StderrCapture()
    {
        if (m_saved >= 0)
            Finish();
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

private:
    QString m_file;
    int m_saved = -1;
};
#endif

} // namespace

class TestHostFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_install;
    QString m_previousDir;
    std::unique_ptr<LogCapture> m_log;

private slots:
    void init()
    {
        m_install = std::make_unique<QTemporaryDir>();
        QVERIFY(m_install->isValid());
        m_previousDir = QDir::currentPath();
        // A working directory one level down, so that paths above it stay in the
        // temporary directory too.
        QVERIFY(QDir().mkpath(m_install->filePath(QStringLiteral("work"))));
        QVERIFY(QDir::setCurrent(m_install->filePath(QStringLiteral("work"))));
        m_log = std::make_unique<LogCapture>();
    }

    void cleanup()
    {
        m_log.reset();
        SetLogController(nullptr);
        qunsetenv("COMMONUI_LOG");
        QDir::setCurrent(m_previousDir);
        m_install.reset();
    }

    // An existing file is never reported, whether or not it decodes.
    void helperReportsOnlyMissingFilesOncePerPath_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<QStringList>("spellings");
        QTest::addColumn<int>("records");
        const QStringList spellings{QStringLiteral("pic.png"), QStringLiteral("./pic.png"),
                                    QStringLiteral("sub/../pic.png"), QStringLiteral(".//pic.png")};
        const QByteArray png = RedPng();
        QTest::newRow("missing, four spellings of one path") << QByteArray() << spellings << 1;
        QTest::newRow("present picture") << png << spellings << 0;
        QTest::newRow("present but not a picture") << QByteArray("not a picture") << spellings << 0;
        QTest::newRow("empty path") << QByteArray() << QStringList{QString(), QString()} << 0;
    }

    void helperReportsOnlyMissingFilesOncePerPath()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, spellings);
        QFETCH(int, records);
        QVERIFY(QDir().mkpath(QStringLiteral("sub")));
        if (!content.isEmpty()) {
            QFile file(QStringLiteral("pic.png"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), qint64(content.size()));
        }
        for (const QString& path : spellings) {
            QPixmap target;
            const bool loaded = commonui::LoadHostPixmap(target, path);
            const QPixmap returned = commonui::LoadHostPixmap(path);
            commonui::NoteMissingHostFile(path);
            QCOMPARE(loaded, !target.isNull());
            QCOMPARE(returned.isNull(), target.isNull());
        }
        const QStringList reported = m_log->MissingPaths();
        QCOMPARE(reported.size(), records);
        if (records == 1)
            QCOMPARE(reported.first(), AbsoluteClean(QStringLiteral("pic.png")));
    }

    // Calls from several threads at once still give one record.
    void helperReportsOnceAcrossThreads()
    {
        const QString path = m_install->filePath(QStringLiteral("raced.png"));
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([path] {
                for (int i = 0; i < 50; ++i)
                    commonui::NoteMissingHostFile(path);
            });
        for (std::thread& thread : threads)
            thread.join();
        QCOMPARE(m_log->MissingPaths(), QStringList{AbsoluteClean(path)});
    }

    // While the controller does not want the tag nothing is recorded, and the path is
    // still reported once the tag is wanted.
    void helperWaitsForTheTag()
    {
        const QString path = m_install->filePath(QStringLiteral("later.png"));
        TagController off(QStringList{QStringLiteral("TIME_LIST;")});
        TagController on(QStringList{QString::fromWCharArray(commonui::kHostFileLogTag)});
        SetLogController(&off);
        commonui::NoteMissingHostFile(path);
        SetLogController(&on);
        commonui::NoteMissingHostFile(path);
        commonui::NoteMissingHostFile(path);
        SetLogController(nullptr);
        QCOMPARE(off.texts, QStringList());
        QCOMPARE(on.texts, QStringList{kMissingPrefix + AbsoluteClean(path)});
    }

    // The path in the record is absolute and clean whatever spelling the caller used;
    // an absolute spelling is only cleaned.
    void recordGivesTheAbsoluteCleanPath_data()
    {
        QTest::addColumn<QString>("path");     // as the caller spells it; <root>: the temporary directory
        QTest::addColumn<QString>("reported"); // under the temporary directory (the working one is work/)
        QTest::newRow("plain relative") << "res/common/redpoint.png"
                                        << "work/res/common/redpoint.png";
        QTest::newRow("dot and doubled separators") << "./res//skins/./default/a.png"
                                                    << "work/res/skins/default/a.png";
        QTest::newRow("parent steps") << "res/x/../y/../z.png"
                                      << "work/res/z.png";
        QTest::newRow("above the working directory") << "../above.png"
                                                     << "above.png";
        QTest::newRow("absolute with steps") << "<root>//a/./b/../c.png"
                                             << "a/c.png";
        QTest::newRow("chinese names") << "图片/缺失.png"
                                       << "work/图片/缺失.png";
    }

    void recordGivesTheAbsoluteCleanPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, reported);
        const QString root = QDir::cleanPath(QDir::currentPath() + QStringLiteral("/.."));
        path.replace(QStringLiteral("<root>"), root);
        const QString expected = root + QLatin1Char('/') + reported;
        QCOMPARE(commonui::HostFileAbsolutePath(path), expected);
        QVERIFY(commonui::LoadHostPixmap(path).isNull());
        QCOMPARE(m_log->MissingPaths(), QStringList{expected});
    }

    // An existing picture comes back whole through both calls.
    void loadsAnExistingPicture()
    {
        QVERIFY(WriteFile(QStringLiteral("red.png"), RedPng()));
        const QPixmap returned = commonui::LoadHostPixmap(QStringLiteral("./red.png"));
        QPixmap target;
        QVERIFY(commonui::LoadHostPixmap(target, QStringLiteral("red.png")));
        for (const QPixmap& pixmap : {returned, target}) {
            QCOMPARE(pixmap.size(), QSize(4, 4));
            QCOMPARE(pixmap.toImage().pixelColor(2, 2), QColor(Qt::red));
        }
        QCOMPARE(m_log->MissingPaths(), QStringList());
    }

    // No host controller and no capture hook: the default log prints the record on the
    // standard error only when COMMONUI_LOG is set, once per path; the path asked about
    // while nothing was logged is reported on the first call that is logged.
    void defaultLogPrintsTheRecordWhenCommonuiLogIsSet_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("ascii") << QStringLiteral("missing.png");
        QTest::newRow("chinese") << QStringLiteral("缺失的图.png");
    }

    void defaultLogPrintsTheRecordWhenCommonuiLogIsSet()
    {
#ifdef Q_OS_UNIX
        QFETCH(QString, name);
        // The default log prints wide text through the C library, in its LC_CTYPE.
        if (name.toLatin1() != name.toUtf8() && QByteArray(nl_langinfo(CODESET)) != "UTF-8")
            QSKIP("the C library does not write UTF-8 under this locale");
        m_log.reset(); // the hook would make the default log want every record
        const QString path = m_install->filePath(name);
        const QString expected =
            QStringLiteral("[37 file path;] missing host file %1\n").arg(AbsoluteClean(path));

        qunsetenv("COMMONUI_LOG");
        StderrCapture quiet(m_install->filePath(QStringLiteral("quiet.txt")));
        commonui::NoteMissingHostFile(path);
        const QByteArray before = quiet.Finish();

        qputenv("COMMONUI_LOG", "1");
        StderrCapture loud(m_install->filePath(QStringLiteral("loud.txt")));
        commonui::NoteMissingHostFile(path);
        commonui::NoteMissingHostFile(path);
        QVERIFY(commonui::LoadHostPixmap(path).isNull());
        const QByteArray after = loud.Finish();
        qunsetenv("COMMONUI_LOG");

        QCOMPARE(QString::fromUtf8(before), QString());
        QCOMPARE(QString::fromUtf8(after), expected);
#else
        QSKIP("the standard error is captured through POSIX descriptors");
#endif
    }
};

QTEST_MAIN(TestHostFiles)
#include "tst_hostfiles.moc"
