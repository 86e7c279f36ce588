// The emoticon picker and its prompts for screen-reader users: every emoticon of every
// grid is an accessible item named by its tip, reachable from the picker's window; its
// press action picks exactly as a mouse press does; nothing interactive is unnamed.

#include <QAccessible>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include "AccessibleAudit.h"
#include "TestSupport.h"
#include "emotion/CEmotionDlg_p.h"
#include "emotion/CEmotionItem.h"
#include "emotion/CEmotionMikePromptDlg.h"
#include "emotion/CEmotionPromptDlg.h"
#include "hostsim/HostSim.h"

using hostsim::HostSim;

namespace {

// Sample picture files per category: kSampleCount says how many there are and kSampleFirstId gives
// the first file number. MakeEntries cycles through them with i % kSampleCount. For example, entry
// 40 of category 1 uses file 201 + 40 % 36 = 205.
constexpr int kSampleCount[] = {100, 36, 36};
constexpr int kSampleFirstId[] = {1, 201, 301};
// Object names of the three page widgets, indexed by category (0, 1, 2). Page() and Table() find
// the widgets through these names.
const char* const kPages[] = {"pCommonPlace", "pVipPlace", "pJianbaoPlace"};

// A fresh picker for each test. It exposes _OnLoadEmotion so a test can fire loading ticks one at
// a time instead of waiting for the timer.
class TestPicker : public CEmotionDlg
{
public:
    TestPicker() : CEmotionDlg(nullptr) {}

    using CEmotionDlg::_OnLoadEmotion;

    // Stretches the load timer's interval to a day, so it never fires during a test. Grids then
    // fill only when the test calls _OnLoadEmotion.
    void HoldTimer() { EmotionDlgProbe::LoadTimer(*this).setInterval(24 * 3600 * 1000); }
    QWidget* Page(int category) const { return findChild<QWidget*>(QLatin1String(kPages[category])); }
    // Searches the page's descendants for its grid, so a grid nested at any depth under the page
    // is found.
    QTableWidget* Table(int category) const { return Page(category)->findChild<QTableWidget*>(); }
    QTabWidget* Tabs() const { return findChild<QTabWidget*>(); }
};

// `count` entries of a category; the tips of the ids in `untipped` are blank.
std::vector<EmotionEntryPtr> MakeEntries(int category, int count, int firstId,
                                         const QList<int>& untipped = {})
{
    // Each category has its own sample directory; the category number is the last part of the
    // path.
    const QString dir = HostSim::DefaultSampleDir() + QStringLiteral("/emotion/%1/").arg(category);
    std::vector<EmotionEntryPtr> entries;
    for (int i = 0; i < count; ++i) {
        const int file = kSampleFirstId[category] + i % kSampleCount[category];
        EmotionEntryPtr entry(new EmotionEntry);
        // Ids count up from firstId and do not depend on the picture file numbers, so a list
        // longer than the sample set still gets distinct ids.
        entry->id = firstId + i;
        // An untipped entry gets two spaces, not an empty string. The tests expect the grid to
        // name such an item with the bare prefix instead.
        entry->tip =
            untipped.contains(entry->id) ? QStringLiteral("  ") : QStringLiteral("表情%1").arg(entry->id);
        entry->staticImagePath = dir + QStringLiteral("%1.png").arg(file);
        entry->gifPath = dir + QStringLiteral("%1.gif").arg(file);
        entries.push_back(entry);
    }
    return entries;
}

// The names of every item below `element` whose role is `role`, in tree order.
void CollectNames(QAccessibleInterface* element, QAccessible::Role role, QStringList& names)
{
    // child() can return null, so the walk stops quietly on a missing branch.
    if (!element)
        return;
    // Only interfaces with no QObject of their own are collected. These are the virtual items the
    // grid reports; widgets that also report this role are skipped.
    if (element->role() == role && !element->object())
        names << element->text(QAccessible::Name);
    // Depth-first order, so names come out in the order a screen reader walking the tree would
    // meet them.
    for (int i = 0; i < element->childCount(); ++i)
        CollectNames(element->child(i), role, names);
}

void Press(QAccessibleInterface* item)
{
    // The press action must be listed before it is triggered, so a missing action fails the test
    // here instead of doing nothing silently.
    QAccessibleActionInterface* actions = item->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
}

QtMessageHandler s_previousHandler = nullptr;

// The offscreen platform warns that it cannot raise windows on every show. Only those warnings are
// dropped.
void DropPlatformLimitNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    // Every other message goes to the handler that was installed before, so real warnings still
    // reach the test log.
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

} // namespace

class TestEmotionAccessibility : public QObject
{
    Q_OBJECT

    HostSim* m_host = nullptr;
    // Created in init and deleted in cleanup, so no state carries over between tests.
    TestPicker* m_picker = nullptr;

    // Loads the three grids whole (three ticks of two rows) and shows the picker on `category`'s tab.
    void ShowPicker(const std::vector<EmotionEntryPtr> (&lists)[3], int category)
    {
        // The host lists must be set before Initialize, because the loading ticks read them from
        // the host.
        for (int c = 0; c < 3; ++c)
            m_host->SetEmotions(c, lists[c]);
        // The timer is held before Initialize starts it. The three manual ticks that follow add
        // two rows each, which fills the six-row grids completely.
        m_picker->HoldTimer();
        m_picker->Initialize(EMOTION_VIEW_ALL);
        for (int tick = 0; tick < 3; ++tick)
            m_picker->_OnLoadEmotion();
        // The tab is chosen before showing, so the window is exposed with the wanted page on top.
        m_picker->Tabs()->setCurrentWidget(m_picker->Page(category));
        m_picker->ShowDialog(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(m_picker));
    }

private slots:
    // Installed once for the whole run, and restored in cleanupTestCase.
    void initTestCase() { s_previousHandler = qInstallMessageHandler(DropPlatformLimitNotices); }
    void cleanupTestCase() { qInstallMessageHandler(s_previousHandler); }

    void init()
    {
        // The host is installed before the picker is built. In cleanup the picker is deleted
        // first, while the host still exists.
        m_host = new HostSim;
        m_host->Install();
        m_picker = new TestPicker;
    }

    void cleanup()
    {
        delete m_picker;
        m_picker = nullptr;
        delete m_host;
        m_host = nullptr;
        // Fails if any top-level window outlives the test, such as a prompt left open.
        QCOMPARE(LeftoverTopLevels(), QStringList());
    }

    void everyEmoticonIsANamedItemOfTheWindow_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("untipped");
        QTest::newRow("13 basic, one without a tip") << 0 << 13 << QList<int>{5};
        // 100 entries in a 6 × 12 grid: only the first 72 get cells.
        QTest::newRow("100 basic: the 72 placed") << 0 << 100 << QList<int>{};
        QTest::newRow("7 of the first series") << 1 << 7 << QList<int>{201};
        // 336 is the last of 36 ids starting at 301, so the last cell is the untipped one.
        QTest::newRow("36 of the second series") << 2 << 36 << QList<int>{336};
    }

    void everyEmoticonIsANamedItemOfTheWindow()
    {
        QFETCH(int, category);
        QFETCH(int, count);
        QFETCH(QList<int>, untipped);
        // Every tab gets a small list so that no page is empty. The list for the category under
        // test is then replaced on the next line, with ids starting at its first sample id so they
        // match the untipped ids.
        std::vector<EmotionEntryPtr> lists[3] = {MakeEntries(0, 3, 1), MakeEntries(1, 2, 201),
                                                 MakeEntries(2, 2, 301)};
        lists[category] = MakeEntries(category, count, kSampleFirstId[category], untipped);
        ShowPicker(lists, category);

        // A grid holds six rows of 12 (basic) or 6 columns. For example, 100 basic entries place
        // 72, and 7 entries of the first series place 7.
        const int placed = qMin(count, category == 0 ? 72 : 36);
        QStringList expected;
        for (int i = 0; i < placed; ++i) {
            const EmotionEntry& entry = *lists[category][static_cast<std::size_t>(i)];
            expected << (untipped.contains(entry.id) ? QStringLiteral("表情") : entry.tip);
        }

        // Reachable from the window, as a screen reader walks it.
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(m_picker->Table(category));
        QVERIFY(grid);
        // The grid itself must carry a name, not just its items.
        QVERIFY(!grid->text(QAccessible::Name).isEmpty());
        QStringList fromWindow;
        CollectNames(QAccessible::queryAccessibleInterface(m_picker), QAccessible::ListItem, fromWindow);
        for (const QString& name : expected)
            QVERIFY2(fromWindow.contains(name), qPrintable(name));
        // The whole window is checked: any unnamed accessible object fails the comparison with an
        // empty list.
        QCOMPARE(testsupport::UnnamedAccessibles(m_picker), QStringList());

        // One item per placed emoticon, in grid order, where its picture is.
        QCOMPARE(grid->childCount(), placed);
        for (int i = 0; i < placed; ++i) {
            QAccessibleInterface* item = grid->child(i);
            QCOMPARE(item->text(QAccessible::Name), expected.at(i));
            QCOMPARE(grid->indexOfChild(item), i);
            // Row is index / columns and column is index % columns. For example, item 14 of the
            // basic grid lies in row 1, column 2.
            auto* widget = qobject_cast<CEmotionItem*>(m_picker->Table(category)->cellWidget(
                i / (category == 0 ? 12 : 6), i % (category == 0 ? 12 : 6)));
            QVERIFY(widget);
            QCOMPARE(widget->accessibleName(), expected.at(i));
            const QRect onScreen(widget->mapToGlobal(QPoint(0, 0)), widget->size());
            // An item scrolled out of view has no on-screen area to compare, so the position
            // checks are skipped for it.
            if (item->state().invisible)
                continue; // scrolled out of the grid
            QVERIFY(onScreen.contains(item->rect()));
            // Hit testing at the cell's centre must return the very same interface pointer as
            // child(i), not an equal copy.
            QCOMPARE(grid->childAt(onScreen.center().x(), onScreen.center().y()), item);
        }
    }

    void pressActionPicksAsAMousePress_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("index");
        QTest::newRow("basic") << 0 << 14;
        QTest::newRow("first series") << 1 << 3;
        // The picker is shown on tab 0 (see below), so this row presses an item whose page is not
        // on screen.
        QTest::newRow("second series, on a hidden tab") << 2 << 0;
    }

    void pressActionPicksAsAMousePress()
    {
        QFETCH(int, category);
        QFETCH(int, index);
        const std::vector<EmotionEntryPtr> lists[3] = {MakeEntries(0, 24, 1), MakeEntries(1, 6, 201),
                                                       MakeEntries(2, 6, 301)};
        ShowPicker(lists, category == 2 ? 0 : category);
        QTableWidget* table = m_picker->Table(category);
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(table)->child(index);
        QVERIFY(item);

        // The spy is connected just before the press, so it counts only this pick.
        QSignalSpy byAccess(m_picker, &CEmotionDlg::SigAddEmotion);
        Press(item);
        QCOMPARE(byAccess.count(), 1);
        const EmotionEntry& entry = *lists[category][static_cast<std::size_t>(index)];
        // The signal carries the entry's gif path, then its id.
        QCOMPARE(byAccess.at(0), (QVariantList{entry.gifPath, entry.id}));
        QVERIFY(m_picker->isHidden());

        // The same emoticon pressed with the mouse: the same signal, the same values.
        QSignalSpy byMouse(m_picker, &CEmotionDlg::SigAddEmotion);
        // The category's tab is brought forward so the cell can receive a real mouse press.
        m_picker->Tabs()->setCurrentWidget(m_picker->Page(category));
        m_picker->ShowDialog(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(m_picker));
        const int columns = category == 0 ? 12 : 6;
        QWidget* cell = table->cellWidget(index / columns, index % columns);
        QTest::mousePress(cell, Qt::LeftButton);
        QCOMPARE(byMouse.count(), 1);
        QCOMPARE(byMouse.at(0), byAccess.at(0));
        QVERIFY(m_picker->isHidden());
        // Still 1: the first spy was cut by the first pick and did not receive the second.
        QCOMPARE(byAccess.count(), 1); // cut after the first pick, as for clicks
    }

    void pressActionOnAnUnchoosableEmoticonDoesNothing()
    {
        // Ids start at 0, so cell 0 holds an entry with id 0. The other two categories are left
        // empty.
        const std::vector<EmotionEntryPtr> lists[3] = {MakeEntries(0, 3, 0), {}, {}};
        ShowPicker(lists, 0);
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(m_picker->Table(0));
        QSignalSpy spy(m_picker, &CEmotionDlg::SigAddEmotion);
        // The item that cannot be picked carries a description; the choosable item checked below
        // has none.
        QVERIFY(!grid->child(0)->text(QAccessible::Description).isEmpty());
        Press(grid->child(0));
        QCOMPARE(spy.count(), 0);
        // A refused press neither hides the picker nor cuts receivers, so the next press still
        // reaches the same spy.
        QVERIFY(m_picker->isVisible());
        QVERIFY(grid->child(1)->text(QAccessible::Description).isEmpty());
        Press(grid->child(1));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(1).toInt(), 1);
    }

    void gridsKeepTheirNoFocusPolicy()
    {
        const std::vector<EmotionEntryPtr> lists[3] = {MakeEntries(0, 3, 1), MakeEntries(1, 2, 201),
                                                       MakeEntries(2, 2, 301)};
        ShowPicker(lists, 0);
        for (int c = 0; c < 3; ++c) {
            // Both the grids and every item in them must refuse keyboard focus.
            QCOMPARE(m_picker->Table(c)->focusPolicy(), Qt::NoFocus);
            for (CEmotionItem* item : m_picker->Table(c)->findChildren<CEmotionItem*>())
                QCOMPARE(item->focusPolicy(), Qt::NoFocus);
        }
    }

    void otherTablesKeepTheStockInterface()
    {
        // A plain table built here shows that only the picker's grids lose the table interface;
        // other tables keep it.
        QTableWidget table(2, 2);
        QAccessibleInterface* stock = QAccessible::queryAccessibleInterface(&table);
        QVERIFY(stock);
        QVERIFY(stock->tableInterface());
        QVERIFY(!QAccessible::queryAccessibleInterface(m_picker->Table(0))->tableInterface());
    }

    void promptsAreFullyNamed_data()
    {
        QTest::addColumn<bool>("vip");
        QTest::newRow("VIP prompt") << true;
        QTest::newRow("microphone prompt") << false;
    }

    void promptsAreFullyNamed()
    {
        QFETCH(bool, vip);
        // Both prompts are handled as plain QDialogs, so one test body covers either kind.
        QScopedPointer<QDialog> prompt(vip ? static_cast<QDialog*>(new CEmotionPromptDlg(nullptr))
                                           : static_cast<QDialog*>(new CEmotionMikePromptDlg(nullptr)));
        prompt->show();
        QVERIFY(QTest::qWaitForWindowExposed(prompt.data()));
        // The close button is found by its object name.
        auto* close = prompt->findChild<QToolButton*>(QStringLiteral("DialogFrame_CloseButton"));
        QVERIFY(close);
        QCOMPARE(QAccessible::queryAccessibleInterface(close)->text(QAccessible::Name),
                 QStringLiteral("关闭"));
        QCOMPARE(testsupport::UnnamedAccessibles(prompt.data()), QStringList());
        // Both buttons are Tab stops and Space presses them.
        const QList<QPushButton*> buttons = prompt->findChildren<QPushButton*>();
        // Exactly two push buttons are expected; any extra or missing button fails before the
        // focus check.
        QCOMPARE(buttons.size(), 2);
        for (QPushButton* button : buttons)
            QVERIFY(button->focusPolicy() & Qt::TabFocus);
    }
};

QTEST_MAIN(TestEmotionAccessibility)
#include "tst_emotionaccessibility.moc"
