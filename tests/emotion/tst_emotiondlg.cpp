// The emoticon picker: background loading from the simulated host, its names and
// tabs, view types, picks by real presses, hover and the animation while hidden.

#include <QHeaderView>
#include <QMovie>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "RefCountProbe.h"
#include "TestSupport.h"
#include "emotion/CEmotionDlg_p.h"
#include "emotion/CEmotionItem.h"
#include "hostsim/HostSim.h"
#include "log/Log.h"

using hostsim::HostSim;

namespace {

// Columns per grid. With six rows, grids hold 72 (basic) or 36 emoticons, and a tick adds 24 or
// 12.
constexpr int kColumns[] = {12, 6, 6};
constexpr int kSampleCount[] = {100, 36, 36};
constexpr int kSampleFirstId[] = {1, 201, 301};
const char* const kPages[] = {"pCommonPlace", "pVipPlace", "pJianbaoPlace"};

// A fresh picker per test; the loading timer only ticks when a test says so.
class TestPicker : public CEmotionDlg
{
public:
    TestPicker() : CEmotionDlg(nullptr) {}

    using CEmotionDlg::_OnLoadEmotion;

    void HoldTimer() { EmotionDlgProbe::LoadTimer(*this).setInterval(24 * 3600 * 1000); }
    // The load timer stays active until every shown grid is full or its list is used up.
    bool Loading() const { return EmotionDlgProbe::LoadTimer(*this).isActive(); }
    int LoadInterval() const { return EmotionDlgProbe::LoadTimer(*this).interval(); }

    QWidget* Page(int category) const { return findChild<QWidget*>(QLatin1String(kPages[category])); }
    QTableWidget* Table(int category) const { return Page(category)->findChild<QTableWidget*>(); }
    // Returns every item under the table, placed in a cell or not. VerifyPlacement uses this to
    // catch items that are not in any cell.
    QList<CEmotionItem*> Items(int category) const { return Table(category)->findChildren<CEmotionItem*>(); }
    QTabWidget* Tabs() const { return findChild<QTabWidget*>(); }
};

// Entries with pictures of the sample set (reused for lists longer than it).
std::vector<EmotionEntryPtr> MakeEntries(int category, int count, int firstId = -1)
{
    const QString dir = HostSim::DefaultSampleDir() + QStringLiteral("/emotion/%1/").arg(category);
    std::vector<EmotionEntryPtr> entries;
    for (int i = 0; i < count; ++i) {
        const int file = kSampleFirstId[category] + i % kSampleCount[category];
        EmotionEntryPtr entry(new EmotionEntry);
        entry->id = (firstId < 0 ? kSampleFirstId[category] : firstId) + i;
        entry->tip = QStringLiteral("表情%1").arg(entry->id);
        entry->staticImagePath = dir + QStringLiteral("%1.png").arg(file);
        entry->gifPath = dir + QStringLiteral("%1.gif").arg(file);
        entries.push_back(entry);
    }
    return entries;
}

// Window coordinates, because the tests send mouse events to the window handle. Events then reach
// the item through the real hit testing, not directly.
QPoint CentreInWindow(QWidget* widget)
{
    return widget->mapTo(widget->window(), widget->rect().center());
}

// Moves the pointer as the user does: the platform sends the enter and leave events.
void PointAt(QWidget* widget, QPoint pos)
{
    // Only the cursor moves. Enter and leave events arrive later, which is why the checks after it
    // use QTRY.
    QCursor::setPos(widget->mapToGlobal(pos));
}

QtMessageHandler s_previousHandler = nullptr;

// The offscreen platform cannot raise windows and says so on every show.
void DropPlatformLimitNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

// The movie the item owns as a child, whether or not it is currently set on the label.
QMovie* MovieOf(CEmotionItem* item)
{
    return item->findChild<QMovie*>();
}

// The rest look means four things at once: the rest style sheet, no movie on the label, a static
// picture, and the owned movie stopped.
bool ShowsRestLook(CEmotionItem* item)
{
    return item->styleSheet() == CEmotionItem::kRestStyle && !item->movie() &&
           !item->pixmap(Qt::ReturnByValue).isNull() && MovieOf(item)->state() == QMovie::NotRunning;
}

} // namespace

class TestEmotionDlg : public QObject
{
    Q_OBJECT

    HostSim* m_host = nullptr;
    TestPicker* m_picker = nullptr;

    // Lists are set on the host only; the picker reads them when loading ticks run.
    void SetLists(int common, int vip, int jianbao)
    {
        m_host->SetEmotions(0, MakeEntries(0, common));
        m_host->SetEmotions(1, MakeEntries(1, vip));
        m_host->SetEmotions(2, MakeEntries(2, jianbao));
    }

    // A picker with full grids, shown on the screen.
    void ShowFilledPicker()
    {
        // 24 basic entries make two rows of 12, and 12 make two rows of 6, so the single tick
        // below fills every list completely.
        SetLists(24, 12, 12);
        m_picker->HoldTimer();
        m_picker->Initialize(EMOTION_VIEW_ALL);
        m_picker->_OnLoadEmotion();
        m_picker->ShowDialog(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(m_picker));
    }

    // Every item of the grid sits in its own cell, in list order.
    void VerifyPlacement(int category, const std::vector<EmotionEntryPtr>& entries)
    {
        QTableWidget* table = m_picker->Table(category);
        const QList<CEmotionItem*> items = m_picker->Items(category);
        QSet<QWidget*> placed;
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                auto* item = qobject_cast<CEmotionItem*>(table->cellWidget(row, column));
                if (!item)
                    continue;
                placed.insert(item);
                // The column must lie inside the grid's width for its category.
                QCOMPARE(column < kColumns[category], true);
                // The cell picks its entry by list position row × columns + column. For example,
                // basic cell (1, 2) maps to entry 14, which has id 15.
                const EmotionEntryPtr& entry = entries.at(row * kColumns[category] + column);
                QCOMPARE(item->toolTip(), entry->tip);
            }
        }
        // Every item under the table must sit in some cell, so a stray item fails this check.
        for (CEmotionItem* item : items)
            QVERIFY2(placed.contains(item), "an item outside every cell");
    }

private slots:
    void initTestCase() { s_previousHandler = qInstallMessageHandler(DropPlatformLimitNotices); }
    void cleanupTestCase() { qInstallMessageHandler(s_previousHandler); }

    void init()
    {
        m_host = new HostSim;
        m_host->Install();
        m_picker = new TestPicker;
    }

    void cleanup()
    {
        // The cursor is moved to the corner so a hover from this test does not carry into the next
        // one.
        QCursor::setPos(0, 0);
        delete m_picker;
        m_picker = nullptr;
        delete m_host;
        m_host = nullptr;
        // The log hook can capture locals of the finished test by reference, so it is cleared
        // before they go away.
        SetLogCaptureHook({});
        QCOMPARE(LeftoverTopLevels(), QStringList());
    }

    // ---- Loading ------------------------------------------------------------

    void loadsTwoRowsPerTickUpToTheGrid_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("itemsAfterTick"); // until the tick that completes
        // An empty list finishes on the first tick with no items.
        QTest::newRow("empty common") << 0 << 0 << QList<int>{0};
        QTest::newRow("13 common") << 0 << 13 << QList<int>{13};
        // Two rows per tick: 24, 48, 72. Three ticks fill the basic grid, and entries beyond 72
        // are never placed.
        QTest::newRow("72 common") << 0 << 72 << QList<int>{24, 48, 72};
        QTest::newRow("100 common") << 0 << 100 << QList<int>{24, 48, 72};
        // 37 entries of a six-column grid stop at 36, after three ticks of 12.
        QTest::newRow("37 of the first series") << 1 << 37 << QList<int>{12, 24, 36};
        QTest::newRow("37 of the second series") << 2 << 37 << QList<int>{12, 24, 36};
        QTest::newRow("1000 of the second series") << 2 << 1000 << QList<int>{12, 24, 36};
    }

    void loadsTwoRowsPerTickUpToTheGrid()
    {
        QFETCH(int, category);
        QFETCH(int, count);
        QFETCH(QList<int>, itemsAfterTick);

        const std::vector<EmotionEntryPtr> entries = MakeEntries(category, count);
        for (int c = 0; c < 3; ++c)
            m_host->SetEmotions(c, c == category ? entries : std::vector<EmotionEntryPtr>());
        // Reference counts of every entry and of the manager are recorded before loading. Each
        // tick must leave them unchanged, so loading neither keeps nor drops a reference.
        std::vector<int> refsBefore;
        for (const EmotionEntryPtr& entry : entries)
            refsBefore.push_back(base::RefCountProbe::Of(entry));
        const base::scoped_refptr<IEmotionManager> manager = com::Find<IEmotionManager>();
        const int managerRefs = base::RefCountProbe::Of(manager);

        m_picker->HoldTimer();
        m_picker->Initialize(EMOTION_VIEW_ALL);
        // Initialize starts the load timer even when nothing has loaded yet.
        QVERIFY(m_picker->Loading());
        for (int tick = 0; tick < itemsAfterTick.size(); ++tick) {
            m_picker->_OnLoadEmotion();
            QCOMPARE(m_picker->Items(category).size(), itemsAfterTick.at(tick));
            VerifyPlacement(category, entries);
            // The timer stays active until the final expected tick, and stops on that tick.
            QCOMPARE(m_picker->Loading(), tick + 1 < itemsAfterTick.size());
            for (std::size_t i = 0; i < entries.size(); ++i)
                QCOMPARE(base::RefCountProbe::Of(entries[i]), refsBefore[i]);
            QCOMPARE(base::RefCountProbe::Of(manager), managerRefs);
        }
        QCOMPARE(m_picker->Table(category)->focusPolicy(), Qt::NoFocus);
        // A completed grid is not filled again.
        m_picker->_OnLoadEmotion();
        QCOMPARE(m_picker->Items(category).size(), itemsAfterTick.last());
    }

    void missingEmotionComponentKeepsRetrying_data()
    {
        QTest::addColumn<bool>("wholeScope");
        QTest::newRow("component missing") << false;
        QTest::newRow("scope 1 missing") << true;
    }

    void missingEmotionComponentKeepsRetrying()
    {
        QFETCH(bool, wholeScope);
        SetLists(30, 6, 6);
        // Either the whole scope or just the emotion component is removed. In both cases the ticks
        // below find no manager.
        if (wholeScope)
            m_host->RemoveScope(1);
        else
            QVERIFY(m_host->RemoveComponent("IEmotionManager"));

        m_picker->HoldTimer();
        m_picker->Initialize(EMOTION_VIEW_ALL);
        for (int tick = 0; tick < 3; ++tick) {
            m_picker->_OnLoadEmotion();
            // With no manager, each tick places nothing but keeps the timer running, so loading
            // retries on the next tick.
            QVERIFY(m_picker->Loading());
        }
        for (int c = 0; c < 3; ++c)
            QCOMPARE(m_picker->Items(c).size(), 0);

        // Reinstalling the host restores the component, and the next tick loads normally.
        m_host->Install();
        m_picker->_OnLoadEmotion();
        // 24 is two rows of the 30 basic entries, so loading continues. The next tick places the
        // last 6 and stops, since the list is used up before the grid is full.
        QCOMPARE(m_picker->Items(0).size(), 24);
        QCOMPARE(m_picker->Items(1).size(), 6);
        QCOMPARE(m_picker->Items(2).size(), 6);
        QVERIFY(m_picker->Loading());
        m_picker->_OnLoadEmotion();
        QCOMPARE(m_picker->Items(0).size(), 30);
        QVERIFY(!m_picker->Loading());
    }

    void eachStepAsksTheHostAfresh()
    {
        SetLists(72, 36, 36);
        m_picker->HoldTimer();
        m_picker->Initialize(EMOTION_VIEW_ALL);
        m_host->ClearCalls();
        m_picker->_OnLoadEmotion();
        // A tick asks for all three lists, in category order.
        QCOMPARE(m_host->Calls(), (QStringList{QStringLiteral("IEmotionManager.GetEmotionList(0)"),
                                               QStringLiteral("IEmotionManager.GetEmotionList(1)"),
                                               QStringLiteral("IEmotionManager.GetEmotionList(2)")}));
        m_picker->_OnLoadEmotion();
        // A second tick asks again, six calls in all, so no list is cached between ticks.
        QCOMPARE(m_host->CountCalls(QStringLiteral("IEmotionManager.GetEmotionList(")), 6);
    }

    void loadsOnTheRealTimer()
    {
        QVERIFY(m_host->LoadSampleData(HostSim::DefaultSampleDir()));
        // The real interval is 300 ms. The 5 s limit below leaves room for the three ticks that
        // fill six rows.
        QCOMPARE(m_picker->LoadInterval(), 300);
        QVERIFY(!m_picker->Loading()); // nothing before the first Initialize
        m_picker->Initialize(EMOTION_VIEW_ALL);
        QVERIFY(m_picker->Loading());
        QTRY_VERIFY_WITH_TIMEOUT(!m_picker->Loading(), 5000);
        QCOMPARE(m_picker->Items(0).size(), 72);
        QCOMPARE(m_picker->Items(1).size(), 36);
        QCOMPARE(m_picker->Items(2).size(), 36);
        // Three ticks for six rows, then it stops.
        QCOMPARE(m_host->CountCalls(QStringLiteral("IEmotionManager.GetEmotionList(0)")), 3);
    }

    // ---- Names, tabs, view types ----------------------------------------------

    void formAndSkinNamesAroundInitialize()
    {
        QCOMPARE(m_picker->objectName(), QStringLiteral("CEmotionDlg"));
        // Before Initialize the picker already has its size, tab layout and table sizes, but only
        // two tabs.
        QCOMPARE(m_picker->size(), QSize(375, 240));
        QVERIFY(m_picker->styleSheet().isEmpty());
        QTabWidget* tabs = m_picker->Tabs();
        QCOMPARE(tabs->geometry(), QRect(5, 5, 365, 230));
        QCOMPARE(tabs->objectName(), QStringLiteral("EmotionDialog"));
        QCOMPARE(tabs->tabBar()->objectName(), QStringLiteral("EmotionDialog"));
        QList<QWidget*> strips =
            m_picker->findChildren<QWidget*>(QStringLiteral("EmotionDialog"), Qt::FindDirectChildrenOnly);
        strips.removeOne(tabs);
        QCOMPARE(strips.size(), 1);
        QCOMPARE(strips.first()->geometry(), QRect(5, 5, 365, 32));
        // Raising a widget moves it to the end of its parent's children, so this shows the strip
        // is above its siblings.
        QCOMPARE(m_picker->children().last(), strips.first()); // raised above its siblings
        QCOMPARE(m_picker->Table(0)->geometry(), QRect(16, 12, 345, 162));
        QCOMPARE(m_picker->Table(1)->geometry(), QRect(16, 12, 345, 160));
        QCOMPARE(m_picker->Table(2)->geometry(), QRect(16, 12, 345, 160));
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(m_picker->Table(c)->rowCount(), 6);
            QCOMPARE(m_picker->Table(c)->columnCount(), kColumns[c]);
        }

        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("基础表情"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("兔斯基系列"));
        QCOMPARE(tabs->widget(0), m_picker->Page(0));
        QCOMPARE(tabs->widget(1), m_picker->Page(1));
        for (int c = 0; c < 2; ++c) {
            QCOMPARE(m_picker->Table(c)->objectName(), QStringLiteral("EmotionDialog"));
            QCOMPARE(m_picker->Table(c)->verticalScrollBar()->objectName(), QStringLiteral("commonstyle2"));
        }
        // Until Initialize adds the third tab, its table keeps a different name.
        QCOMPARE(m_picker->Table(2)->objectName(), QStringLiteral("m_pTableJianbao"));
        m_picker->ShowDialog(QPoint(50, 50));
        QVERIFY(QTest::qWaitForWindowExposed(m_picker));
        // The third page, not yet a tab, must stay hidden rather than lie over the shown pages.
        QVERIFY(!m_picker->Page(2)->isVisible()); // not lying over the pages
        m_picker->hide();

        QStringList records;
        // The hook captures records by reference; cleanup clears it.
        SetLogCaptureHook([&records](int code, const std::wstring& tag, const std::wstring& text) {
            records << QStringLiteral("%1 %2 %3")
                           .arg(code)
                           .arg(QString::fromStdWString(tag), QString::fromStdWString(text));
        });
        m_picker->HoldTimer();
        QVERIFY(m_picker->Initialize(EMOTION_VIEW_ALL));
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(2), QStringLiteral("贱宝系列"));
        QCOMPARE(tabs->widget(2), m_picker->Page(2));
        QCOMPARE(m_picker->Table(2)->objectName(), QStringLiteral("EmotionDialog"));
        QCOMPARE(m_picker->Table(2)->verticalScrollBar()->objectName(), QStringLiteral("commonstyle2"));
        for (int c = 0; c < 3; ++c) {
            // Basic cells are 27 pixels and the others 53, checked in both headers and at the last
            // column and row.
            const int cell = c == 0 ? 27 : 53;
            QTableWidget* table = m_picker->Table(c);
            QCOMPARE(table->horizontalHeader()->defaultSectionSize(), cell);
            QCOMPARE(table->verticalHeader()->defaultSectionSize(), cell);
            QCOMPARE(table->columnWidth(kColumns[c] - 1), cell);
            QCOMPARE(table->rowHeight(5), cell);
        }
        // The first Initialize logs exactly one timing record.
        QCOMPARE(records.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^37 TIME_LIST; EMOTION Intialized time:\\d+$"))
                     .match(records.first())
                     .hasMatch(),
                 qPrintable(records.first()));

        // Repeated calls, even with another view type, add no tab and log nothing more.
        QVERIFY(m_picker->Initialize(EMOTION_VIEW_ALL));
        QVERIFY(m_picker->Initialize(EMOTION_VIEW_NO_JIANBAO));
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(records.size(), 1);
    }

    void viewTypeOneHidesTheThirdGridAndSkipsItsLoading()
    {
        SetLists(12, 6, 6);
        m_picker->HoldTimer();
        QVERIFY(m_picker->Initialize(EMOTION_VIEW_NO_JIANBAO));
        // The third tab stays, but its table is hidden.
        QCOMPARE(m_picker->Tabs()->count(), 3);
        QVERIFY(m_picker->Table(2)->isHidden());
        // With the third grid skipped, one tick fills the other two and loading stops. The host is
        // never asked for list 2.
        m_picker->_OnLoadEmotion();
        QVERIFY(!m_picker->Loading());
        QCOMPARE(m_picker->Items(0).size(), 12);
        QCOMPARE(m_host->CountCalls(QStringLiteral("IEmotionManager.GetEmotionList(2)")), 0);

        // Back to all grids: the third is loaded after all, not left empty.
        QVERIFY(m_picker->Initialize(EMOTION_VIEW_ALL));
        QVERIFY(!m_picker->Table(2)->isHidden());
        // Switching to all grids restarts loading just for the grid still empty.
        QVERIFY(m_picker->Loading());
        m_picker->_OnLoadEmotion();
        QCOMPARE(m_picker->Items(2).size(), 6);
        QVERIFY(!m_picker->Loading());
        QCOMPARE(m_picker->Items(0).size(), 12);

        // Switching back and forth once everything is loaded starts nothing.
        QVERIFY(m_picker->Initialize(EMOTION_VIEW_NO_JIANBAO));
        QVERIFY(m_picker->Table(2)->isHidden());
        // Value 7 shows the third grid as EMOTION_VIEW_ALL does. Since everything is already
        // loaded, no loading starts.
        QVERIFY(m_picker->Initialize(static_cast<EmotionViewType>(7)));
        QVERIFY(!m_picker->Table(2)->isHidden());
        QVERIFY(!m_picker->Loading());
    }

    void tabClicksThroughTheWindowSwitchPages()
    {
        ShowFilledPicker();
        QTabWidget* tabs = m_picker->Tabs();
        QTabBar* bar = tabs->tabBar();
        // The order 1, 2, 0 makes every click change the tab, including the return to the start.
        for (int index : {1, 2, 0}) {
            const QPoint pos = bar->mapTo(m_picker, bar->tabRect(index).center());
            // The click goes to the window at the tab's position, so the real tab bar handles it.
            QTest::mouseClick(m_picker->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
            QCOMPARE(tabs->currentIndex(), index);
            QCOMPARE(tabs->currentWidget(), m_picker->Page(index));
        }
        m_picker->hide();
    }

    void instanceIsOneParentlessPickerNeverDeletedByClosing()
    {
        CEmotionDlg* picker = CEmotionDlg::Instance();
        QVERIFY(picker);
        QCOMPARE(CEmotionDlg::Instance(), picker);
        QVERIFY(!picker->parentWidget());
        QVERIFY(picker->isHidden());
        QPointer<CEmotionDlg> guard(picker);
        picker->ShowDialog(QPoint(10, 10));
        // Escape hides the picker.
        QTest::keyClick(picker, Qt::Key_Escape);
        QVERIFY(picker->isHidden());
        // Posted deferred deletes are flushed so that any deleteLater from closing would have run;
        // the guard shows the picker survived.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard);
    }

    // ---- Picks ------------------------------------------------------------------

    void pressPicksThenCutsEveryReceiver_data()
    {
        QTest::addColumn<int>("buttonValue");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }

    void pressPicksThenCutsEveryReceiver()
    {
        QFETCH(int, buttonValue);
        // The button is stored as an int in the data table and cast back here.
        const auto button = static_cast<Qt::MouseButton>(buttonValue);
        ShowFilledPicker();
        QSignalSpy spy(m_picker, &CEmotionDlg::SigAddEmotion);
        int lambdaCalls = 0;
        // The lambda counts calls made through a second connection. Both it and the spy must be
        // cut after the pick.
        connect(m_picker, &CEmotionDlg::SigAddEmotion, this, [&lambdaCalls] { ++lambdaCalls; });

        // Cell (1, 2) is entry 14: id 15, picture file 15.
        auto* item = qobject_cast<CEmotionItem*>(m_picker->Table(0)->cellWidget(1, 2));
        QVERIFY(item);
        QTest::mousePress(m_picker->windowHandle(), button, Qt::NoModifier, CentreInWindow(item));
        QCOMPARE(spy.count(), 1);
        const QString dir = HostSim::DefaultSampleDir();
        QCOMPARE(spy.at(0).at(0).toString(), dir + QStringLiteral("/emotion/0/15.gif"));
        QCOMPARE(spy.at(0).at(1).toInt(), 15);
        QCOMPARE(lambdaCalls, 1);
        QVERIFY(m_picker->isHidden());
        // The release arrives after the picker has hidden.
        QTest::mouseRelease(m_picker->windowHandle(), button, Qt::NoModifier, CentreInWindow(item));

        // The next pick reaches only who connected after the last one.
        QSignalSpy fresh(m_picker, &CEmotionDlg::SigAddEmotion);
        m_picker->ShowDialog(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(m_picker));
        auto* other = qobject_cast<CEmotionItem*>(m_picker->Table(0)->cellWidget(0, 0));
        QTest::mouseClick(m_picker->windowHandle(), Qt::LeftButton, Qt::NoModifier, CentreInWindow(other));
        QCOMPARE(fresh.count(), 1);
        QCOMPARE(fresh.at(0).at(1).toInt(), 1);
        // Both earlier receivers stay at one call: the first pick disconnected them.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(lambdaCalls, 1);
    }

    void entryWithIdZeroCannotBePicked()
    {
        // firstId 0 gives ids 0, 1 and 2, so cell (0, 0) holds the id-0 entry.
        std::vector<EmotionEntryPtr> entries = MakeEntries(0, 3, 0);
        m_host->SetEmotions(0, entries);
        m_picker->HoldTimer();
        m_picker->Initialize(EMOTION_VIEW_ALL);
        m_picker->_OnLoadEmotion();
        m_picker->ShowDialog(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(m_picker));
        QSignalSpy spy(m_picker, &CEmotionDlg::SigAddEmotion);

        auto* zero = qobject_cast<CEmotionItem*>(m_picker->Table(0)->cellWidget(0, 0));
        QTest::mouseClick(m_picker->windowHandle(), Qt::LeftButton, Qt::NoModifier, CentreInWindow(zero));
        // Pressing the id-0 entry emits nothing and leaves the picker open.
        QCOMPARE(spy.count(), 0);
        QVERIFY(m_picker->isVisible());
        // Receivers stay connected: the next real pick reaches them.
        auto* one = qobject_cast<CEmotionItem*>(m_picker->Table(0)->cellWidget(0, 1));
        QTest::mouseClick(m_picker->windowHandle(), Qt::LeftButton, Qt::NoModifier, CentreInWindow(one));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(1).toInt(), 1);
    }

    // ---- Hover and animation ----------------------------------------------------

    void hoverPlaysTheAnimationAndLeavingRestores()
    {
        ShowFilledPicker();
        auto* item = qobject_cast<CEmotionItem*>(m_picker->Table(0)->cellWidget(0, 3));
        auto* neighbour = qobject_cast<CEmotionItem*>(m_picker->Table(0)->cellWidget(0, 4));
        QVERIFY(ShowsRestLook(item));
        QCOMPARE(item->alignment(), Qt::AlignCenter);
        QCOMPARE(item->toolTip(), QStringLiteral("表情4"));
        // The movie caches every frame.
        QCOMPARE(MovieOf(item)->cacheMode(), QMovie::CacheAll);

        PointAt(item, item->rect().center());
        // QTRY is needed because the enter event from the moved cursor arrives asynchronously.
        QTRY_COMPARE(item->styleSheet(), CEmotionItem::kHoverStyle);
        QCOMPARE(item->movie(), MovieOf(item));
        QCOMPARE(MovieOf(item)->state(), QMovie::Running);
        QSignalSpy frames(MovieOf(item), &QMovie::frameChanged);
        // Waiting for a frame change shows the movie is actually playing, not just marked running.
        QVERIFY(frames.wait(2000));

        // Moving to the neighbour must return the first item to rest and start the neighbour's
        // hover.
        PointAt(neighbour, neighbour->rect().center());
        QTRY_VERIFY(ShowsRestLook(item));
        QCOMPARE(neighbour->styleSheet(), CEmotionItem::kHoverStyle);
        // The corner point lies outside every item, so the neighbour must return to rest too.
        PointAt(m_picker, QPoint(2, 2));
        QTRY_VERIFY(ShowsRestLook(neighbour));
        m_picker->hide();
    }

    void noAnimationOnceThePickerHidesUnderThePointer_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("pick") << QStringLiteral("pick");
        QTest::newRow("Escape") << QStringLiteral("Escape");
        QTest::newRow("prompt") << QStringLiteral("prompt");
    }

    void noAnimationOnceThePickerHidesUnderThePointer()
    {
        QFETCH(QString, how);
        ShowFilledPicker();
        auto* item = qobject_cast<CEmotionItem*>(m_picker->Table(0)->cellWidget(1, 1));
        PointAt(item, item->rect().center());
        QTRY_COMPARE(MovieOf(item)->state(), QMovie::Running);

        // ModalHelper runs the callback on each modal dialog that opens and collects any failures
        // for the check at the end.
        ModalHelper modal;
        if (how == QLatin1String("pick")) {
            QTest::mouseClick(m_picker->windowHandle(), Qt::LeftButton, Qt::NoModifier, CentreInWindow(item));
        } else if (how == QLatin1String("Escape")) {
            QTest::keyClick(m_picker, Qt::Key_Escape);
        } else {
            modal.Run([item](QWidget* prompt) {
                // The item must already be hidden while the prompt is up, so the picker hides
                // before the prompt opens.
                QVERIFY(!item->isVisible());
                prompt->close();
            });
            m_picker->ShowVipHint();
            QCOMPARE(modal.Dialogs().size(), 1);
        }
        QVERIFY(m_picker->isHidden());
        // The pointer never left the item, yet hiding must still stop the movie and restore the
        // rest look.
        QVERIFY(ShowsRestLook(item));
        QCOMPARE(modal.Failures(), QStringList());
    }
};

QTEST_MAIN(TestEmotionDlg)
#include "tst_emotiondlg.moc"
