// The run-time files of docs/runtime-files.md against the library: with an empty
// install directory (and working directory), every panel that reads a file from the
// installation must report exactly the documented paths as missing, each once; the
// SVGA controller logs each documented cause of an undelivered request once.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "DocTable.h"
#include "fucard/CFucardDlg.h"
#include "fucard/CTaskDlg.h"
#include "fucard/Picture.h"
#include "giftdialog/CGiftUIDlg.h"
#include "gift/GiftItemDelegate.h"
#include "gift/GiftListViewModel.h"
#include "gift/GiftPainting.h"
#include "gift/ItemInfo.h"
#include "common/HostFiles.h"
#include "hostsim/HostSim.h"
#include "log/Log.h"
#include "lucky/CLuckyGiftDlg.h"
#include "lucky/CLuckyGiftPanel.h"
#include "package/PackagePreview.h"
#include "svga/CSvgaController.h"
#include "svga/CSvgaSettings.h"
#include "weekstar/CWeekStarDlg.h"
#include "weekstar/CWeekStarPanel.h"

namespace {

// Name of the guide whose tables DocTable reads. Each test picks its table by a header cell,
// either "File" or "Cause".
const QString kDoc = QStringLiteral("runtime-files.md");
// MissingPaths keeps only log texts that start with this prefix and treats the rest as the
// reported path. The prefix must therefore match the library's text exactly, trailing space
// included.
const QString kMissingPrefix = QStringLiteral("missing host file ");
// _Expand puts this in for <n>/<id> before the path is regex-escaped. It has no regex
// metacharacters, so escaping leaves it intact and it can then be swapped for \d+.
const QString kNumberToken = QStringLiteral("NUMBERTOKEN");

// What the test does to make the library read the file of one guide row.
enum class Scenario
{
    NumberBadge,
    RedPoint,
    PackagePreviewCard,
    LuckyGridStyle,
    LuckyLabel,
    // Idle and Held share one branch in _Run. Held first gives the dialog one card of each type,
    // so the other image variant is read.
    FortuneCardsIdle,
    FortuneCardsHeld,
    TaskChestsClosed,
    TaskChestsOpen,
    CardAnimationLight,
    CardAnimationCards,
    // LuckyPanel drives six guide rows and LuckyRanking drives two. Each row checks only that its
    // own file appears among everything the scenario reports.
    LuckyPanel,
    LuckyRanking,
    PluginIcons,
    WeekStarConfig,
};

// One guide row to drive: the File cell with its placeholders kept, how to make the library read
// it, and the numbers put in for <n> or <id>. Empty numbers means the row is checked once with an
// empty substitution.
struct FileCase
{
    const char* file; // the File cell of the guide
    Scenario scenario;
    QStringList numbers; // the values of <n> / <id> the scenario reads
};

// The card numbers that the fortune-card and card-animation rows expect. Each must yield its own
// report, e.g. "3" gives fucard_3_1.png.
const QStringList kCards{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                         QStringLiteral("5")};
// Plugin ids given to the host in PluginIcons. They must equal the numbers listed in the plugin
// icon row, "200" and "201".
const std::vector<std::uint8_t> kPluginIds{200, 201};

// The Record cells of the guide's table of undelivered animation requests.
const QString kRecordNotFound = QStringLiteral("svga play dropped: service program <program> not found");
// Before comparing whole log texts, the animation test replaces <program>, <path> and <key> with
// the configured program and segment key.
const QString kRecordNotStarted = QStringLiteral("svga play dropped: service <path> could not be started");
const QString kRecordNoSegment = QStringLiteral("svga play waiting: shared memory <key> not available");

// Built once on first use and shared. The _data function stores only indices into this vector, and
// the test later reads the same element through that index.
const std::vector<FileCase>& FileCases()
{
    static const std::vector<FileCase> cases{
        {"res/common/numberpoint.png", Scenario::NumberBadge, {}},
        {"res/common/redpoint.png", Scenario::RedPoint, {}},
        {"res/common/package_preview_bg.png", Scenario::PackagePreviewCard, {}},
        {"./res/skins/default/image/lucky/select.png", Scenario::LuckyGridStyle, {}},
        {"./res/skins/default/image/luckeygift/spe_lucky_label.png", Scenario::LuckyLabel, {}},
        {"./res/skins/default/image/lucky/fucard_<n>_0.png", Scenario::FortuneCardsIdle, kCards},
        {"./res/skins/default/image/lucky/fucard_<n>_1.png", Scenario::FortuneCardsHeld, kCards},
        {"./res/skins/default/image/lucky/taskchest_close.png", Scenario::TaskChestsClosed, {}},
        {"./res/skins/default/image/lucky/taskchest_open.png", Scenario::TaskChestsOpen, {}},
        {"./res/skins/default/image/animation/shadow.png", Scenario::CardAnimationLight, {}},
        {"./res/skins/default/image/animation/flucard-<n>.png", Scenario::CardAnimationCards, kCards},
        {"<skin dir>/image/luckytreasure/lucky_box_1.png", Scenario::LuckyPanel, {}},
        {"<skin dir>/image/luckytreasure/lucky_box_2.png", Scenario::LuckyPanel, {}},
        {"<skin dir>/image/luckytreasure/lucky_progress_bg.png", Scenario::LuckyPanel, {}},
        {"<skin dir>/image/luckytreasure/lucky_progress1.png", Scenario::LuckyPanel, {}},
        {"<skin dir>/image/luckytreasure/lucky_progress2.png", Scenario::LuckyPanel, {}},
        {"<skin dir>/image/luckytreasure/lucky_progress3.png", Scenario::LuckyPanel, {}},
        {"<skin dir>/image/luckytreasure/lucky_box_frame.png", Scenario::LuckyRanking, {}},
        {"<skin dir>/image/luckytreasure/rank_prg_bg.png", Scenario::LuckyRanking, {}},
        {"<install dir>//plugins//<id>.png",
         Scenario::PluginIcons,
         {QStringLiteral("200"), QStringLiteral("201")}},
        {"<application dir>/config/eph.cfg", Scenario::WeekStarConfig, {}},
    };
    // Order matters only for those indices; guideAndCasesListTheSameFiles sorts both sides before
    // comparing.
    return cases;
}

// Log records as the default controller hands them to its capture hook.
struct LogRecord
{
    QString tag;
    QString text;
};

// Collects every record the log controller passes to its capture hook, from construction until
// destruction. The hook is a single global, so only one capture may be live at a time.
class LogCapture
{
public:
    LogCapture()
    {
        // Appends are guarded by m_lock because the hook may be called from other threads. The
        // lambda captures this, so the hook must be cleared before the object dies.
        SetLogCaptureHook([this](int, const std::wstring& tag, const std::wstring& text) {
            std::lock_guard<std::mutex> locker(m_lock);
            m_records.push_back({QString::fromStdWString(tag), QString::fromStdWString(text)});
        });
    }
    // Clears the hook so no later log call reaches a destroyed capture.
    ~LogCapture() { SetLogCaptureHook(nullptr); }
    // Copying is deleted because the installed hook points at this exact instance.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Returns the texts recorded under exactly `tag`, copied while holding the lock so a
    // concurrent append cannot disturb the loop.
    QStringList Texts(const QString& tag) const
    {
        std::lock_guard<std::mutex> locker(m_lock);
        QStringList texts;
        for (const LogRecord& record : m_records)
            if (record.tag == tag)
                texts << record.text;
        return texts;
    }

    // The paths of the "missing host file" records, in order, repeats kept.
    QStringList MissingPaths() const
    {
        QStringList paths;
        // The tag comes from the library's own wide-char constant rather than a literal copy.
        for (const QString& text : Texts(QString::fromWCharArray(commonui::kHostFileLogTag)))
            if (text.startsWith(kMissingPrefix))
                paths << text.mid(kMissingPrefix.size());
        return paths;
    }

private:
    // Mutable so that the const readers can lock it.
    mutable std::mutex m_lock;
    std::vector<LogRecord> m_records;
};

// Makes a path absolute against the current directory and normalises it. With cwd /tmp/i,
// "./res/a.png" becomes "/tmp/i/res/a.png", and doubled slashes such as "//plugins//" collapse.
// Reported paths must be in this form to compare equal.
QString AbsoluteClean(const QString& path)
{
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path);
}

// Takes the list by value and keeps the first occurrence of each entry, in order.
QStringList Unique(QStringList list)
{
    list.removeDuplicates();
    return list;
}

// Paints every row through the list's delegate into an off-screen image, using a fixed 120x120
// rect, so any images the delegate needs for painting are requested.
void PaintEveryRow(QListWidget* list)
{
    QImage image(200, 200, QImage::Format_ARGB32);
    QPainter painter(&image);
    for (int row = 0; row < list->count(); ++row) {
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 120, 120);
        list->itemDelegate()->paint(&painter, option, list->model()->index(row, 0));
    }
}

// A gift with only its id and lucky-label flag set, for the LabelRole query in the LuckyLabel
// scenario.
ItemInfo LabelledItem(int id)
{
    ItemInfo item;
    item.m_nGiftId = id;
    item.m_bLuckyLabel = true;
    return item;
}

} // namespace

// Each test starts in a fresh temporary directory that is both the working directory and the
// host's install directory. Every file the library looks for under either of them is therefore
// absent.
class TestDocRuntimeFiles : public QObject
{
    Q_OBJECT

private slots:
    // The directory must be valid before it becomes the cwd and install dir. The log capture comes
    // last, so it records only what the test itself triggers.
    void init()
    {
        m_install = std::make_unique<QTemporaryDir>();
        QVERIFY(m_install->isValid());
        // Saved so cleanup can leave the temporary directory before it is removed.
        m_previousDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_install->path()));
        m_host = std::make_unique<hostsim::HostSim>();
        m_host->Install();
        m_host->SetInstallDir(m_install->path());
        m_log = std::make_unique<LogCapture>();
    }

    // Undoes init in reverse. The hook goes first, and the cwd is restored before the directory is
    // deleted. The SVGA variables are cleared so they do not leak into the next row. The last
    // check fails the row if a scenario left a top-level widget alive.
    void cleanup()
    {
        m_log.reset();
        m_host.reset();
        QDir::setCurrent(m_previousDir);
        m_install.reset();
        qunsetenv(CSvgaSettings::kServiceVariable);
        qunsetenv(CSvgaSettings::kSegmentKeyVariable);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // Both directions between the guide's table and the cases below: a row without
    // a case, or a case for a file the guide does not list, fails.
    void guideAndCasesListTheSameFiles()
    {
        // Column 0 of each row under the "File" header, with placeholders as written.
        QStringList documented;
        for (const testsupport::DocRow& row : testsupport::DocTable(kDoc, QStringLiteral("File")))
            documented << row.value(0);
        QStringList driven;
        for (const FileCase& c : FileCases())
            driven << QString::fromUtf8(c.file);
        documented.sort();
        driven.sort();
        // Comparing the sorted lists checks both directions at once: a file only in the guide, or
        // only in FileCases, makes them differ.
        QCOMPARE(documented, driven);
        // The guide must not list a file twice; deduplication would shorten the list and fail this
        // comparison.
        QCOMPARE(Unique(documented), documented);
    }

    void missingFileIsReportedOnceWithItsFullPath_data()
    {
        QTest::addColumn<int>("index");
        // Each row is named by its File cell and carries only its index into FileCases.
        for (int i = 0; i < static_cast<int>(FileCases().size()); ++i)
            QTest::newRow(FileCases()[static_cast<size_t>(i)].file) << i;
    }

    // The scenario runs twice: the documented path (every documented number of it)
    // must be reported, each reported path exactly once, and nothing undocumented.
    void missingFileIsReportedOnceWithItsFullPath()
    {
        QFETCH(int, index);
        const FileCase& fileCase = FileCases()[static_cast<size_t>(index)];
        const QString file = QString::fromUtf8(fileCase.file);
        const QVector<testsupport::DocRow> rows = testsupport::DocTable(kDoc, QStringLiteral("File"));
        QStringList documented;
        for (const testsupport::DocRow& row : rows)
            documented << row.value(0);
        QVERIFY2(documented.contains(file), qPrintable(file));
        // A real config file beside the executable would let the read succeed with nothing
        // reported, so this row is skipped instead of failed.
        if (fileCase.scenario == Scenario::WeekStarConfig && QFile::exists(_Expand(file, QString())))
            QSKIP("a configuration file lies beside the test executable");

        // The second run must add no repeat: a library that logged on every failed read would
        // report each path twice and fail below.
        _Run(fileCase.scenario);
        _Run(fileCase.scenario);

        const QStringList reported = m_log->MissingPaths();
        // Every distinct reported path, from whatever the scenario touched, must occur exactly
        // once and match some documented row, not only the row under test.
        for (const QString& path : Unique(reported)) {
            QVERIFY2(reported.count(path) == 1,
                     qPrintable(QStringLiteral("reported %1 times: %2").arg(reported.count(path)).arg(path)));
            QVERIFY2(_IsDocumented(documented, path), qPrintable(QStringLiteral("not documented: ") + path));
        }
        // Rows without a placeholder get one empty substitution, so the loop still checks their
        // single path.
        const QStringList numbers = fileCase.numbers.isEmpty() ? QStringList{QString()} : fileCase.numbers;
        for (const QString& number : numbers) {
            // For example, "./res/skins/default/image/lucky/fucard_<n>_0.png" with "3" and cwd
            // /tmp/i expands to "/tmp/i/res/skins/default/image/lucky/fucard_3_0.png".
            const QString expected = _Expand(file, number);
            QVERIFY2(reported.contains(expected),
                     qPrintable(
                         QStringLiteral("%1 not reported; reported: %2").arg(expected, reported.join(", "))));
        }
    }

    // Each row pairs the guide's Record text with the value the service variable is set to.
    void undeliveredAnimationIsLoggedOncePerCause_data()
    {
        QTest::addColumn<QString>("record");  // the guide's Record cell
        QTest::addColumn<QString>("program"); // COMMONUI_SVGA_SERVICE; empty: a file made here
        // A program path whose directory does not exist, so nothing can be found there.
        QTest::newRow("not found") << kRecordNotFound
                                   << QStringLiteral("/nonexistent-commonui/QuivraService-none");
        QTest::newRow("not started") << kRecordNotStarted << QString();
        // The test itself runs: the service is "found" but serves no segment.
        QTest::newRow("no segment") << kRecordNoSegment << QCoreApplication::applicationFilePath();
    }

    // Two controllers with the same cause, two requests each: one record, which the
    // guide's table names.
    void undeliveredAnimationIsLoggedOncePerCause()
    {
        QFETCH(QString, record);
        QFETCH(QString, program);
        QStringList documented;
        // Column 1 under the "Cause" header holds the Record cell.
        for (const testsupport::DocRow& row : testsupport::DocTable(kDoc, QStringLiteral("Cause")))
            documented << row.value(1);
        QVERIFY2(documented.contains(record), qPrintable(record));

        if (program.isEmpty()) {
            // Executable, but no program the system can run.
            program = m_install->filePath(
                QStringLiteral("QuivraService-broken-%1").arg(QCoreApplication::applicationPid()));
            QFile file(program);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("neither a program nor a script\n");
            file.close();
            QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
        }
        // A segment key unique to this process.
        const QString key = QStringLiteral("commonui-doc-svga-%1").arg(QCoreApplication::applicationPid());
        qputenv(CSvgaSettings::kServiceVariable, program.toUtf8());
        qputenv(CSvgaSettings::kSegmentKeyVariable, key.toUtf8());
        // Two controllers, each using both Play overloads. One record in total is expected, so a
        // cause must be logged once across controllers and requests.
        for (int i = 0; i < 2; ++i) {
            base::scoped_refptr<CSvgaController> controller(new CSvgaController);
            controller->Play("/anim/a.svga", 1, 2);
            controller->Play("/anim/b.svga", 1, 2, 3);
        }
        // For "not found" this gives "svga play dropped: service program
        // /nonexistent-commonui/QuivraService-none not found".
        QString expected = record;
        expected.replace(QStringLiteral("<program>"), program)
            .replace(QStringLiteral("<path>"), program)
            .replace(QStringLiteral("<key>"), key);
        // Compares the full list under the "svga;" tag, so any second record, or a different text,
        // fails.
        QCOMPARE(m_log->Texts(QStringLiteral("svga;")), QStringList{expected});
    }

    // Each documented cause has a case above, and each case a row in the guide.
    void guideListsTheTestedCauses()
    {
        QStringList documented;
        for (const testsupport::DocRow& row : testsupport::DocTable(kDoc, QStringLiteral("Cause")))
            documented << row.value(1);
        documented.sort();
        QStringList tested{kRecordNotFound, kRecordNotStarted, kRecordNoSegment};
        tested.sort();
        // A cause that is documented but untested, or tested but undocumented, makes the sorted
        // lists differ.
        QCOMPARE(documented, tested);
    }

private:
    // The absolute, cleaned path a guide File cell names, with `number` for <n>/<id>.
    QString _Expand(QString file, const QString& number) const
    {
        // <skin dir> is put in with native separators, while the install and application dirs go
        // in as given. <n> and <id> get the same number; a cell holds at most one of them.
        file.replace(QStringLiteral("<install dir>"), m_host->InstallDir())
            .replace(QStringLiteral("<skin dir>"), QDir::toNativeSeparators(m_host->SkinDir()))
            .replace(QStringLiteral("<application dir>"), QCoreApplication::applicationDirPath())
            .replace(QStringLiteral("<n>"), number)
            .replace(QStringLiteral("<id>"), number);
        return AbsoluteClean(file);
    }

    // Builds an anchored regex from each documented row, with the number placeholder standing for
    // one or more digits. Under install dir /tmp/i, "/tmp/i/plugins/201.png" matches the plugin
    // row but "/tmp/i/plugins/x.png" does not.
    bool _IsDocumented(const QStringList& documented, const QString& path) const
    {
        for (const QString& file : documented) {
            // Escaping after expansion makes dots in real paths match literally. The token is
            // replaced afterwards because escaping \d+ would turn it into a literal.
            QString pattern = QRegularExpression::escape(_Expand(file, kNumberToken));
            pattern.replace(kNumberToken, QStringLiteral("\\d+"));
            if (QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(path).hasMatch())
                return true;
        }
        return false;
    }

    // Each case builds its objects locally, so all widgets are gone when it ends, as cleanup's
    // top-level check requires.
    void _Run(Scenario scenario)
    {
        switch (scenario) {
        case Scenario::NumberBadge: {
            QImage image(40, 40, QImage::Format_ARGB32);
            QPainter painter(&image);
            // Two draws with different numbers: the second must not report the same file again.
            DrawNumberPoint(&painter, QRect(0, 0, 40, 40), 5);
            DrawNumberPoint(&painter, QRect(0, 0, 40, 40), 7);
            break;
        }
        case Scenario::RedPoint: {
            CGiftUIDlg dialog;
            // Called twice within one dialog; a repeated read must still yield only one report.
            dialog.ShowPackageNewOrExpire(true);
            dialog.ShowPackageNewOrExpire(true);
            break;
        }
        case Scenario::PackagePreviewCard: {
            // Only constructed and destroyed; the read has to happen within that.
            PackagePreview card;
            break;
        }
        case Scenario::LuckyGridStyle: {
            GiftItemDelegate delegate;
            delegate.SetLuckyStyle();
            delegate.SetLuckyStyle();
            break;
        }
        case Scenario::LuckyLabel: {
            // Two labelled items, then LabelRole is queried for every row.
            GiftListViewModel model;
            model.addItem(LabelledItem(4001));
            model.addItem(LabelledItem(4002));
            for (int row = 0; row < model.rowCount(); ++row)
                model.data(model.index(row), GiftListViewModel::LabelRole);
            break;
        }
        case Scenario::FortuneCardsIdle:
        case Scenario::FortuneCardsHeld: {
            CFucardDlg dialog;
            if (scenario == Scenario::FortuneCardsHeld) {
                // One card per type starting at kFirstCardType, each with count 1.
                std::vector<FucardItem> cards(CFucardDlg::kCardCount);
                for (int i = 0; i < CFucardDlg::kCardCount; ++i) {
                    cards[static_cast<size_t>(i)].nType = CFucardDlg::kFirstCardType + i;
                    cards[static_cast<size_t>(i)].nCount = 1;
                }
                dialog.UpdateCards(cards);
            }
            // The list is looked up by its object name "mpListWidget".
            PaintEveryRow(dialog.findChild<QListWidget*>(QStringLiteral("mpListWidget")));
            break;
        }
        case Scenario::TaskChestsClosed:
        case Scenario::TaskChestsOpen: {
            CTaskDlg dialog;
            if (scenario == Scenario::TaskChestsOpen)
                dialog.SetPeriodStates(1, CTaskDlg::Claimed, CTaskDlg::Claimed, CTaskDlg::Claimed);
            PaintEveryRow(dialog.findChild<QListWidget*>(QStringLiteral("mpListWidget")));
            break;
        }
        case Scenario::CardAnimationLight: {
            Picture picture;
            break;
        }
        case Scenario::CardAnimationCards: {
            Picture picture;
            // Walks kCardCount consecutive card types starting at kFirstCardType.
            for (int kind = CFucardDlg::kFirstCardType;
                 kind < CFucardDlg::kFirstCardType + CFucardDlg::kCardCount; ++kind)
                picture.SetCard(kind);
            break;
        }
        case Scenario::LuckyPanel: {
            CLuckyGiftPanel panel;
            break;
        }
        case Scenario::LuckyRanking: {
            CLuckyGiftDlg ranking;
            break;
        }
        case Scenario::PluginIcons: {
            std::vector<PluginInfo> plugins;
            for (std::uint8_t id : kPluginIds) {
                PluginInfo plugin;
                plugin.pluginId = id;
                plugins.push_back(plugin);
            }
            // Account state and plugins are set on the host before the panel is built, because the
            // panel is only constructed and destroyed here.
            m_host->SetRestrictedAccount(false);
            m_host->SetPlugins(plugins);
            CWeekStarPanel panel;
            break;
        }
        case Scenario::WeekStarConfig: {
            CWeekStarDlg dialog;
            break;
        }
        }
    }

    // Reset in cleanup, after the host is gone and the cwd has been restored.
    std::unique_ptr<QTemporaryDir> m_install;
    QString m_previousDir;
    std::unique_ptr<hostsim::HostSim> m_host;
    std::unique_ptr<LogCapture> m_log;
};

// Creates the QApplication that the widget scenarios need and runs every private slot, with init
// and cleanup around each.
QTEST_MAIN(TestDocRuntimeFiles)
#include "tst_doc_runtimefiles.moc"
