// Skin pictures: read from the skin directory the host's application object reports,
// a missing one reported with its absolute path, nothing read or reported without an
// application object.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <mutex>

#include "common/HostFiles.h"
#include "common/SkinPixmap.h"
#include "hostsim/HostSim.h"
#include "log/Log.h"

namespace {

const QString kBox = QStringLiteral("/image/luckytreasure/lucky_box_1.png");

QByteArray GreenPng()
{
    QImage picture(6, 3, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

bool WriteFile(const QString& path, const QByteArray& content)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The texts of the host-file records.
class HostFileRecords
{
public:
    HostFileRecords()
    {
        SetLogCaptureHook([this](int, const std::wstring& tag, const std::wstring& text) {
            std::lock_guard<std::mutex> locker(m_lock);
            if (tag == commonui::kHostFileLogTag)
                m_texts << QString::fromStdWString(text);
        });
    }
    ~HostFileRecords() { SetLogCaptureHook(nullptr); }
    HostFileRecords(const HostFileRecords&) = delete;
    HostFileRecords& operator=(const HostFileRecords&) = delete;

    QStringList Texts() const
    {
        std::lock_guard<std::mutex> locker(m_lock);
        return m_texts;
    }

private:
    mutable std::mutex m_lock;
    QStringList m_texts;
};

} // namespace

class TestSkinPixmap : public QObject
{
    Q_OBJECT

    // A fresh install directory per test: reported paths are remembered per process.
    std::unique_ptr<QTemporaryDir> m_install;
    std::unique_ptr<hostsim::HostSim> m_host;
    std::unique_ptr<HostFileRecords> m_records;

    QString SkinFile(const QString& relativePath) const
    {
        return m_install->path() + QStringLiteral("/res/skins/default") + relativePath;
    }

private slots:
    void init()
    {
        m_install = std::make_unique<QTemporaryDir>();
        QVERIFY(m_install->isValid());
        m_host = std::make_unique<hostsim::HostSim>();
        m_host->Install();
        m_host->SetInstallDir(m_install->path());
        m_records = std::make_unique<HostFileRecords>();
    }

    void cleanup()
    {
        m_records.reset();
        m_host.reset();
        m_install.reset();
    }

    void pathIsTheSkinDirectoryFollowedByTheRelativePath()
    {
        QCOMPARE(commonui::SkinFilePath(kBox), QDir::toNativeSeparators(m_host->SkinDir()) + kBox);
        QCOMPARE(commonui::SkinFilePath(kBox), QDir::toNativeSeparators(SkinFile(kBox)));
        // The directory follows the host's answer at each call.
        m_host->SetInstallDir(m_install->filePath(QStringLiteral("other")));
        QCOMPARE(commonui::SkinFilePath(kBox),
                 QDir::toNativeSeparators(m_install->filePath(QStringLiteral("other/res/skins/default"))) +
                     kBox);
    }

    void loadSkinPixmap_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("reported");
        QTest::newRow("picture") << GreenPng() << true << false;
        QTest::newRow("missing") << QByteArray() << false << true;
        QTest::newRow("not a picture") << QByteArray("not a picture") << false << false;
    }

    // A missing picture is reported once with the absolute path it was looked for at;
    // a file that is there is never reported, even when it does not decode.
    void loadSkinPixmap()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, loaded);
        QFETCH(bool, reported);
        if (!content.isEmpty())
            QVERIFY(WriteFile(SkinFile(kBox), content));
        for (int i = 0; i < 2; ++i) {
            const QPixmap pixmap = commonui::LoadSkinPixmap(kBox);
            QCOMPARE(!pixmap.isNull(), loaded);
            if (loaded) {
                QCOMPARE(pixmap.size(), QSize(6, 3));
                QCOMPARE(pixmap.toImage().pixelColor(1, 1), QColor(Qt::green));
            }
        }
        QCOMPARE(m_records->Texts(), reported ? QStringList{QStringLiteral("missing host file ") +
                                                            QDir::cleanPath(SkinFile(kBox))}
                                              : QStringList());
    }

    // Without an application object there is no skin: no path, no picture, no record,
    // and nothing is read from the working directory instead.
    void noApplicationObjectMeansNoPicture()
    {
        QVERIFY(WriteFile(SkinFile(kBox), GreenPng()));
        const QString previousDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_install->path()));
        QVERIFY(WriteFile(m_install->filePath(QStringLiteral("image/luckytreasure/lucky_box_1.png")),
                          GreenPng()));
        m_host->SetAppInstalled(false);
        const QString path = commonui::SkinFilePath(QStringLiteral("image/luckytreasure/lucky_box_1.png"));
        const QPixmap pixmap =
            commonui::LoadSkinPixmap(QStringLiteral("image/luckytreasure/lucky_box_1.png"));
        const QPixmap absolute = commonui::LoadSkinPixmap(kBox);
        QDir::setCurrent(previousDir);

        QCOMPARE(path, QString());
        QVERIFY(pixmap.isNull());
        QVERIFY(absolute.isNull());
        QCOMPARE(m_records->Texts(), QStringList());

        m_host->SetAppInstalled(true);
        QVERIFY(!commonui::LoadSkinPixmap(kBox).isNull());
    }
};

QTEST_MAIN(TestSkinPixmap)
#include "tst_skinpixmap.moc"
