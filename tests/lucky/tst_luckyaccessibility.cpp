// What a screen reader and a keyboard get from the lucky-treasure badge and its
// ranking: names and descriptions that carry what is painted, one item per ranking
// row, and the ranking opened by Enter or Space on the badge and closed by Escape.

#include <QLineEdit>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "AccessibleAudit.h"
#include "LuckySkin.h"
#include "TestSupport.h"
#include "lucky/CLuckyGiftDlg.h"
#include "lucky/CLuckyGiftPanel.h"

using namespace luckytest;

// Ranking entries as (account, score), best first.
using Entries = QList<QPair<unsigned, unsigned>>;

namespace {

// Tests what the lucky-treasure badge (CLuckyGiftPanel) and its ranking dialog (CLuckyGiftDlg)
// expose to accessibility and to the keyboard. Each test starts from init, which writes the
// picture skin into a temporary install directory, points the simulated host at it and sets the
// current account to kMe. Ranking builds the entry list that SetLuckyGiftInfo takes, and RankingOf
// finds the ranking dialog as a child of the panel. Keyboard tests go through ShowBadge, which
// gives the badge a real active window and a focused text box to Tab from.
constexpr unsigned kMe = 7777;
const QString kMyNick = QStringLiteral("我自己");

// Nicks follow the rows: kMe gets kMyNick in local 8-bit encoding, and every other account gets
// "user" plus a counter that counts only the others. In {{kMe,0},{1,400}}, account 1 is therefore
// "user1", not "user2".
std::vector<_lucky_prop_ex_bonus_user> Ranking(const Entries& entries)
{
    std::vector<_lucky_prop_ex_bonus_user> list;
    int n = 0;
    for (const auto& [uin, score] : entries) {
        _lucky_prop_ex_bonus_user entry;
        entry.uin = uin;
        entry.score = score;
        entry.nick = uin == kMe ? kMyNick.toLocal8Bit().toStdString() : "user" + std::to_string(++n);
        list.push_back(entry);
    }
    return list;
}

// The dialog is looked up by object name, so the result is null if the panel has not created a
// child with that name.
CLuckyGiftDlg* RankingOf(CLuckyGiftPanel& panel)
{
    return panel.findChild<CLuckyGiftDlg*>(QStringLiteral("CLuckyGiftDlg"));
}

QString Description(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

// Where a key typed now goes: the focused widget, else the active window.
QWidget* KeyTarget()
{
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

} // namespace

class TestLuckyAccessibility : public QObject
{
    Q_OBJECT

    std::unique_ptr<SkinnedHost> m_skin;
    // Only keyboard tests fill this; cleanup resets it before m_skin, so the widgets are gone
    // before the host and its install directory.
    std::unique_ptr<QWidget> m_window;

    hostsim::HostSim& Host() { return m_skin->host; }

    // A host window with a text box before the badge, shown and active.
    CLuckyGiftPanel* ShowBadge()
    {
        m_window.reset(new QWidget);
        m_window->resize(400, 400);
        // The text box is created before the panel, so in Qt's default tab order, which follows
        // creation order, one Tab from it lands on the badge.
        auto* before = new QLineEdit(m_window.get());
        before->setObjectName(QStringLiteral("before"));
        before->setGeometry(0, 0, 100, 20);
        auto* panel = new CLuckyGiftPanel(m_window.get());
        panel->move(200, 200);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        // Returns null when the window never becomes active, and callers QVERIFY that, because
        // focus and key clicks need an active window.
        if (!QTest::qWaitForWindowActive(m_window.get()))
            return nullptr;
        before->setFocus();
        return panel;
    }

private slots:
    // Fixes the style for every test so results do not depend on the platform's default style.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    void init()
    {
        m_skin.reset(new SkinnedHost);
        QVERIFY(m_skin->Setup());
        Host().SetAccountInfo(kMe, kMyNick);
    }

    void cleanup()
    {
        m_window.reset();
        m_skin.reset();
        // Any top-level widget still alive after both resets fails the test, and the failure
        // message lists those widgets.
        const QStringList leftovers = LeftoverTopLevels();
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QStringLiteral(", "))));
    }

    // ---- what is announced ------------------------------------------------------

    void badgeIsANamedButton()
    {
        QWidget parent;
        CLuckyGiftPanel panel(&parent);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&panel);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("幸运金宝"));
        QVERIFY(iface->actionInterface());
        QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QCOMPARE(testsupport::UnnamedAccessibles(&panel), QStringList());
    }

    void badgeDescriptionReadsWhatIsPainted_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QList<int>>("bars");
        QTest::addColumn<QString>("description");

        // The countdown reads minutes:seconds without padding, so 61 s gives "1:1" and one
        // OnCountDown tick later gives "1:0".
        QTest::newRow("counting") << 61 << 0 << QList<int>{10, 20, 30}
                                  << QStringLiteral("金宝开放剩余时间 1:1，进度 10%、20%、30%");
        QTest::newRow("one second later") << 61 << 1 << QList<int>{10, 20, 30}
                                          << QStringLiteral("金宝开放剩余时间 1:0，进度 10%、20%、30%");
        // At 1 s one tick reaches zero, and from then on only the progress part is announced.
        QTest::newRow("counted down")
            << 1 << 1 << QList<int>{0, 100, 50} << QStringLiteral("进度 0%、100%、50%");
        QTest::newRow("no countdown") << 0 << 0 << QList<int>{5, 5, 5} << QStringLiteral("进度 5%、5%、5%");
        // Bars are clamped to 0..100 as they are drawn, so -20 reads 0% and 250 reads 100%, and a
        // negative countdown adds no time part.
        QTest::newRow("negative countdown, bars clamped as drawn")
            << -3 << 0 << QList<int>{-20, 250, 7} << QStringLiteral("进度 0%、100%、7%");
    }

    void badgeDescriptionReadsWhatIsPainted()
    {
        QFETCH(int, seconds);
        QFETCH(int, ticks);
        QFETCH(QList<int>, bars);
        QFETCH(QString, description);

        QWidget parent;
        CLuckyGiftPanel panel(&parent);
        std::vector<_lucky_prop_ex_bonus_user> list = Ranking({{1, 100}});
        panel.SetLuckyGiftInfo(list, bars[0], bars[1], bars[2], 0, seconds);
        for (int i = 0; i < ticks; ++i)
            panel.OnCountDown();
        QCOMPARE(Description(&panel), description);
    }

    void rankingRowsAndStatusLine_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<unsigned>("myScore");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("status");

        // SetMyScore replaces kMe's listed 0 with 1000, so the total is 4500. The rows then read
        // 2000/4500 = 44%, 1500/4500 = 33% and 1000/4500 = 22%, and the status gives the 500 still
        // needed to pass second place (1500 − 1000).
        QTest::newRow("me third") << Entries{{1, 2000}, {2, 1500}, {kMe, 0}} << 1000u
                                  << QStringList{QStringLiteral("第1名 user1 44%"),
                                                 QStringLiteral("第2名 user2 33%"),
                                                 QStringLiteral("第3名 我自己 22%")}
                                  << QStringLiteral("您距离第2名还差500趣豆");
        // Percentages are truncated, not rounded: 900/1300 is 69.2% and 400/1300 is 30.7%. Being
        // first, the status gives the lead over second place, 900 − 400 = 500.
        QTest::newRow("me first") << Entries{{kMe, 0}, {1, 400}} << 900u
                                  << QStringList{QStringLiteral("第1名 我自己 69%"),
                                                 QStringLiteral("第2名 user1 30%")}
                                  << QStringLiteral("您领先第2名共500趣豆");
        // Without kMe in the list the status is empty, and equal scores each read 10/30 = 33%.
        QTest::newRow("not ranked") << Entries{{1, 10}, {2, 10}, {3, 10}} << 0u
                                    << QStringList{QStringLiteral("第1名 user1 33%"),
                                                   QStringLiteral("第2名 user2 33%"),
                                                   QStringLiteral("第3名 user3 33%")}
                                    << QString();
        // An empty list gives no rows and an empty status, even with a score of its own.
        QTest::newRow("empty") << Entries{} << 5u << QStringList{} << QString();
    }

    void rankingRowsAndStatusLine()
    {
        QFETCH(Entries, entries);
        QFETCH(unsigned, myScore);
        QFETCH(QStringList, rows);
        QFETCH(QString, status);

        QWidget parent;
        CLuckyGiftPanel panel(&parent);
        std::vector<_lucky_prop_ex_bonus_user> list = Ranking(entries);
        panel.SetLuckyGiftInfo(list, 0, 0, 0, 0, 0);
        panel.SetMyScore(myScore);
        CLuckyGiftDlg* dlg = RankingOf(panel);
        QVERIFY(dlg);

        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(dlg);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("金宝排行榜"));
        QCOMPARE(iface->text(QAccessible::Description), status);
        // The accessible description must be the same text that StatusText returns, so what a
        // screen reader hears and what is painted cannot drift apart.
        QCOMPARE(iface->text(QAccessible::Description), dlg->StatusText());
        QCOMPARE(testsupport::ChildNames(dlg), rows);
        QCOMPARE(testsupport::UnnamedAccessibles(dlg), QStringList());
        // Each row sits where it is painted, one under the other.
        for (int i = 1; i < iface->childCount(); ++i)
            QVERIFY(iface->child(i)->rect().top() >= iface->child(i - 1)->rect().bottom());
    }

    void rankingFollowsANewList()
    {
        QWidget parent;
        CLuckyGiftPanel panel(&parent);
        std::vector<_lucky_prop_ex_bonus_user> list = Ranking({{1, 10}, {2, 10}});
        panel.SetLuckyGiftInfo(list, 0, 0, 0, 0, 0);
        // A second SetLuckyGiftInfo must replace the rows, not add to them. With both scores 0 and
        // no own score, the one remaining row reads 0%.
        QCOMPARE(testsupport::ChildNames(RankingOf(panel)).size(), 2);
        list = Ranking({{1, 10}});
        panel.SetLuckyGiftInfo(list, 0, 0, 0, 0, 0);
        QCOMPARE(testsupport::ChildNames(RankingOf(panel)), QStringList{QStringLiteral("第1名 user1 0%")});
    }

    // ---- keyboard -----------------------------------------------------------------

    void tabReachesTheBadgeAndKeysToggleTheRanking_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void tabReachesTheBadgeAndKeysToggleTheRanking()
    {
        QFETCH(int, key);
        CLuckyGiftPanel* panel = ShowBadge();
        QVERIFY(panel);
        CLuckyGiftDlg* dlg = RankingOf(*panel);
        // Waits until focus has landed on the text box, because focus arrives only once the window
        // has been activated.
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(dlg->isVisible());

        // Escape goes to wherever keys now go, focused widget or active window, so the test does
        // not assume which widget holds focus once the ranking is open.
        QTest::keyClick(KeyTarget(), Qt::Key_Escape);
        QVERIFY(!dlg->isVisible());
    }

    void escapeOnTheRankingClosesIt()
    {
        QWidget parent;
        CLuckyGiftPanel panel(&parent);
        CLuckyGiftDlg* dlg = RankingOf(panel);
        dlg->show();
        QTest::keyClick(dlg, Qt::Key_Escape);
        QVERIFY(!dlg->isVisible());
    }

    void escapeOnTheBadgeWithoutRankingIsLeftToTheWindow()
    {
        QWidget parent;
        CLuckyGiftPanel panel(&parent);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&panel, &escape);
        // The badge leaves Escape unaccepted when no ranking is open, so the key can reach the
        // enclosing window.
        QVERIFY(!escape.isAccepted());
        QVERIFY(!RankingOf(panel)->isVisible());
    }

    void pressActionTogglesTheRankingLikeAClick()
    {
        QWidget parent;
        CLuckyGiftPanel panel(&parent);
        CLuckyGiftDlg* dlg = RankingOf(panel);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&panel);
        QVERIFY(testsupport::Press(iface));
        QVERIFY(dlg->isVisible());
        QVERIFY(testsupport::Press(iface));
        QVERIFY(!dlg->isVisible());
        // A click still toggles the same way.
        QTest::mouseClick(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
        QVERIFY(dlg->isVisible());
        dlg->hide();
    }
};

QTEST_MAIN(TestLuckyAccessibility)
#include "tst_luckyaccessibility.moc"
