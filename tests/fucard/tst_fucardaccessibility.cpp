// What a screen reader and a keyboard get from the fortune and task strip: one named
// item per painted card and chest carrying its state, named claim buttons whose press
// claims as a click does, named picture buttons, and reward popups closed by Escape.

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

#include "AccessibleAudit.h"
#include "FortuneSkin.h"
#include "TestSupport.h"
#include "fucard/CFucardDlg.h"
#include "fucard/CFulcardTaskView.h"
#include "fucard/CFulcardWgt.h"
#include "fucard/CTaskDlg.h"
#include "fucard/CTaskWgt.h"
#include "hostsim/HostSim.h"
#include "lucky/CLuckyExplainView.h"

using namespace fortunetest;

namespace {

// Call name that marks a claim; tests clear the host's record first and then look for it, so any
// count or list match comes from the step under test.
const QString kClaim = QStringLiteral("ITaskService.ClaimPeriodReward()");
// Claim button object names in period order; Button() reads entry period - 1, so period 1 maps to
// "m_btfirst".
const char* const kButtons[] = {"m_btfirst", "m_btsecond", "m_btthird"};

// "kind:count kind:count ..."
std::vector<FucardItem> Cards(const QString& list)
{
    // Splits on spaces and drops empty parts, then reads the kind before the colon and the count
    // after it; "22:3 20:0" gives two records, {22, 3} and {20, 0}. A part with no colon gets
    // count 0.
    std::vector<FucardItem> cards;
    for (const QString& part : list.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        FucardItem card;
        card.nType = part.section(QLatin1Char(':'), 0, 0).toInt();
        card.nCount = part.section(QLatin1Char(':'), 1, 1).toUInt();
        cards.push_back(card);
    }
    return cards;
}

QListWidget* List(QWidget& dlg)
{
    // Looks the list up by object name, so renaming it in the dialog makes this return null.
    return dlg.findChild<QListWidget*>(QStringLiteral("mpListWidget"));
}

QStringList ChildTexts(QObject* object, QAccessible::Text text)
{
    // Reads one text role from each accessible child in child order. For the lists this is row
    // order, which the expected string lists follow. A widget with no interface gives an empty
    // list because the loop checks iface.
    QStringList texts;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    for (int i = 0; iface && i < iface->childCount(); ++i)
        texts << iface->child(i)->text(text);
    return texts;
}

QPushButton* Button(CTaskDlg& dlg, int period)
{
    // Period must be 1 to 3, since it indexes kButtons at period - 1.
    return dlg.findChild<QPushButton*>(QLatin1String(kButtons[period - 1]));
}

// Where a key typed now goes: the focused widget, else the active window.
QWidget* KeyTarget()
{
    // Keys are sent where a real keyboard would deliver them, not straight to the popup, so focus
    // and activation are part of what is checked.
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

} // namespace

// Each test gets a fresh host in init(). cleanup() deletes the host window and with it every
// dialog parented to it, then fails the test if any top-level widget is left.
class TestFucardAccessibility : public QObject
{
    Q_OBJECT

    std::unique_ptr<FortuneSkin> m_skin;
    // Recreated for every test, so recorded calls never carry over between tests.
    std::unique_ptr<hostsim::HostSim> m_host;
    // Owns the shown host window; dialogs created with it as parent are deleted when it is reset.
    std::unique_ptr<QWidget> m_window;

    QWidget* ShowHostWindow()
    {
        // Resetting deletes the window from any earlier call along with its children.
        m_window.reset(new QWidget);
        m_window->setObjectName(QStringLiteral("hostWindow"));
        m_window->resize(300, 300);
        m_window->show();
        // Exposure failure only warns; the checks that follow fail on their own if geometry is
        // wrong.
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qWarning("host window not exposed");
        return m_window.get();
    }

private slots:
    void initTestCase()
    {
        // A fixed style keeps item rects and sizes independent of the platform's default style.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        // With animations off, show and hide take effect at once, so the checks need no waiting on
        // frames.
        CCustomFrame::SetAnimationsEnabled(false);
        m_skin = std::make_unique<FortuneSkin>();
        // The test cannot run without a valid skin, and QVERIFY here aborts the whole run.
        QVERIFY(m_skin->IsValid());
    }

    void cleanupTestCase() { m_skin.reset(); }

    void init()
    {
        m_host.reset(new hostsim::HostSim);
        // Both the answering setting and the installation happen before any dialog is built, so
        // dialogs created in the test see this host.
        m_host->SetAutoAnswer(false);
        m_host->Install();
    }

    void cleanup()
    {
        // The window goes first so dialogs holding host interfaces die before the host. Deferred
        // deletes are then flushed so popups that called deleteLater are gone before leftovers are
        // counted.
        m_window.reset();
        m_host.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QStringList leftovers = LeftoverTopLevels();
        // On failure the message lists the leftover windows by name.
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QStringLiteral(", "))));
    }

    // ---- fortune cards --------------------------------------------------------------

    void cardItemsCarryLabelAndCount_data()
    {
        // records uses the Cards() format. names and descriptions hold the expected accessible
        // texts for rows 0 to 4.
        QTest::addColumn<QString>("records");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("descriptions");

        const QString held = QStringLiteral("已获得");
        const QString none = QStringLiteral("未获得");
        // An empty record string skips UpdateCards, so all five items show 0 and the "not held"
        // text.
        QTest::newRow("before any update")
            << QString()
            << QStringList{QStringLiteral("福卡1 0张"), QStringLiteral("福卡2 0张"),
                           QStringLiteral("福卡3 0张"), QStringLiteral("福卡4 0张"),
                           QStringLiteral("福卡5 0张")}
            << QStringList{none, none, none, none, none};
        // The expected rows put kinds 20 to 24 on cards 1 to 5. Kinds 19 and 25 leave every item
        // unchanged, and 20:0 stays "not held".
        QTest::newRow("card 3 held thrice, others skipped or empty")
            << QStringLiteral("22:3 20:0 25:9 19:4")
            << QStringList{QStringLiteral("福卡1 0张"), QStringLiteral("福卡2 0张"),
                           QStringLiteral("福卡3 3张"), QStringLiteral("福卡4 0张"),
                           QStringLiteral("福卡5 0张")}
            << QStringList{none, none, held, none, none};
        // Kind 24 arrives twice; the later count 7 replaces 1 on card 5.
        QTest::newRow("last record of a kind wins")
            << QStringLiteral("24:1 24:7 21:2")
            << QStringList{QStringLiteral("福卡1 0张"), QStringLiteral("福卡2 2张"),
                           QStringLiteral("福卡3 0张"), QStringLiteral("福卡4 0张"),
                           QStringLiteral("福卡5 7张")}
            << QStringList{none, held, none, none, held};
    }

    void cardItemsCarryLabelAndCount()
    {
        QFETCH(QString, records);
        QFETCH(QStringList, names);
        QFETCH(QStringList, descriptions);

        QWidget parent;
        CFucardDlg dlg(&parent);
        if (!records.isEmpty())
            dlg.UpdateCards(Cards(records));
        QListWidget* list = List(dlg);
        QCOMPARE(ChildTexts(list, QAccessible::Name), names);
        QCOMPARE(ChildTexts(list, QAccessible::Description), descriptions);
        // An empty list means every accessible in the dialog has a name.
        QCOMPARE(testsupport::UnnamedAccessibles(&dlg), QStringList());
        // The list stays out of the Tab order; the items are reached through the tree.
        QCOMPARE(list->focusPolicy(), Qt::NoFocus);
    }

    void cardItemsSitWhereTheyArePainted()
    {
        // A shown, exposed window is needed so visual rects and global mapping are real.
        QWidget* host = ShowHostWindow();
        auto* dlg = new CFucardDlg(host);
        dlg->show();
        QListWidget* list = List(*dlg);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(iface->childCount(), 5);
        for (int row = 0; row < 5; ++row) {
            // Accessible rects are in screen coordinates, so the item's viewport rect is mapped to
            // global before comparing.
            const QRect expected(
                list->viewport()->mapToGlobal(list->visualItemRect(list->item(row)).topLeft()),
                list->visualItemRect(list->item(row)).size());
            QCOMPARE(iface->child(row)->rect(), expected);
            // Hit testing at the item's centre, also in global coordinates, must return the same
            // child the tree lists at that row.
            QCOMPARE(iface->childAt(expected.center().x(), expected.center().y()), iface->child(row));
        }
    }

    // ---- task chests ----------------------------------------------------------------

    void chestItemsAndClaimButtonsCarryTheState_data()
    {
        // The first value is the current period, followed by the states of periods 1 to 3.
        QTest::addColumn<QList<int>>("states"); // current, period 1..3; empty: no report
        QTest::addColumn<int>("currentState");  // then SetCurPeriodState; -1: none
        QTest::addColumn<QStringList>("chests");
        QTest::addColumn<QStringList>("buttons");

        // Before any report, all three chests read "not met" and the buttons read "claim" plus the
        // chest name.
        QTest::newRow("before any report")
            << QList<int>{} << -1
            << QStringList{QStringLiteral("1-10日宝箱 未达成"), QStringLiteral("11-20日宝箱 未达成"),
                           QStringLiteral("21-月末宝箱 未达成")}
            << QStringList{QStringLiteral("领取 1-10日宝箱"), QStringLiteral("领取 11-20日宝箱"),
                           QStringLiteral("领取 21-月末宝箱")};
        // The expected texts read state 2 as claimed, 0 as claimable and 1 as not met. The button
        // name gains the claimed prefix only for a claimed chest.
        QTest::newRow("claimed, claimable, not yet met")
            << QList<int>{2, 2, 0, 1} << -1
            << QStringList{QStringLiteral("1-10日宝箱 已领取"), QStringLiteral("11-20日宝箱 可领取"),
                           QStringLiteral("21-月末宝箱 未达成")}
            << QStringList{QStringLiteral("已领取 1-10日宝箱"), QStringLiteral("领取 11-20日宝箱"),
                           QStringLiteral("领取 21-月末宝箱")};
        // SetCurPeriodState(2) applies to period 2, the current period given first, and turns it
        // claimed.
        QTest::newRow("current period claimed afterwards")
            << QList<int>{2, 2, 0, 1} << 2
            << QStringList{QStringLiteral("1-10日宝箱 已领取"), QStringLiteral("11-20日宝箱 已领取"),
                           QStringLiteral("21-月末宝箱 未达成")}
            << QStringList{QStringLiteral("已领取 1-10日宝箱"), QStringLiteral("已领取 11-20日宝箱"),
                           QStringLiteral("领取 21-月末宝箱")};
        // Current period 3 is already claimed (state 2), and a later 0 does not reopen it. State 5
        // on period 1 also reads as claimed.
        QTest::newRow("claimed stays claimed under a later state")
            << QList<int>{3, 5, 1, 2} << 0
            << QStringList{QStringLiteral("1-10日宝箱 已领取"), QStringLiteral("11-20日宝箱 未达成"),
                           QStringLiteral("21-月末宝箱 已领取")}
            << QStringList{QStringLiteral("已领取 1-10日宝箱"), QStringLiteral("领取 11-20日宝箱"),
                           QStringLiteral("已领取 21-月末宝箱")};
    }

    void chestItemsAndClaimButtonsCarryTheState()
    {
        QFETCH(QList<int>, states);
        QFETCH(int, currentState);
        QFETCH(QStringList, chests);
        QFETCH(QStringList, buttons);

        QWidget parent;
        CTaskDlg dlg(&parent);
        // Each row can skip the report or the follow-up, covering the dialog before either call.
        if (!states.isEmpty())
            dlg.SetPeriodStates(states[0], states[1], states[2], states[3]);
        if (currentState >= 0)
            dlg.SetCurPeriodState(currentState);

        QCOMPARE(ChildTexts(List(dlg), QAccessible::Name), chests);
        QStringList buttonNames;
        for (int period = 1; period <= 3; ++period) {
            buttonNames
                << QAccessible::queryAccessibleInterface(Button(dlg, period))->text(QAccessible::Name);
            // Buttons stay out of the Tab order; they are reached through the accessibility tree.
            QCOMPARE(Button(dlg, period)->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(buttonNames, buttons);
        QCOMPARE(testsupport::UnnamedAccessibles(&dlg), QStringList());
        QCOMPARE(List(dlg)->focusPolicy(), Qt::NoFocus);
    }

    void pressingAChestDoesWhatAClickDoes()
    {
        QWidget* host = ShowHostWindow();
        auto* dlg = new CTaskDlg(host);
        dlg->show();
        // Current period 1 with all states 0. Calls are cleared after this setup so only calls
        // caused by the press are counted.
        dlg->SetPeriodStates(1, 0, 0, 0);
        m_host->ClearCalls();
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(List(*dlg));
        // Pressing the second chest selects row 1.
        QVERIFY(testsupport::Press(list->child(1)));
        // A chest claims nothing: only its button does.
        QCOMPARE(List(*dlg)->currentRow(), 1);
        QCOMPARE(m_host->CountCalls(kClaim), 0);
    }

    void claimButtonPressEndsInTheClickHostCall_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<bool>("accessiblePress");
        QTest::newRow("period 1, click") << 1 << false;
        QTest::newRow("period 1, press") << 1 << true;
        QTest::newRow("period 3, click") << 3 << false;
        QTest::newRow("period 3, press") << 3 << true;
    }

    void claimButtonPressEndsInTheClickHostCall()
    {
        QFETCH(int, period);
        QFETCH(bool, accessiblePress);
        QWidget* host = ShowHostWindow();
        auto* dlg = new CTaskDlg(host);
        dlg->show();
        // The current period is the one under test and every state is 0, which leaves its button
        // enabled.
        dlg->SetPeriodStates(period, 0, 0, 0);
        m_host->ClearCalls();

        QPushButton* button = Button(*dlg, period);
        if (accessiblePress)
            QVERIFY(testsupport::Press(QAccessible::queryAccessibleInterface(button)));
        else
            QTest::mouseClick(button, Qt::LeftButton);
        // The exact list requires the service lookup followed by a single claim, whether the
        // button was clicked or pressed. QTRY allows the calls to arrive after the event loop
        // runs.
        QTRY_COMPARE(m_host->Calls(),
                     (QStringList{QStringLiteral("IPropsController.GetTaskService()"), kClaim}));
    }

    void notYetMetClaimButtonIsAnnouncedDisabled()
    {
        QWidget parent;
        CTaskDlg dlg(&parent);
        dlg.SetPeriodStates(1, 1, 2, 0);
        // With states 1, 2 and 0, the not-met and claimed buttons report disabled and only the
        // claimable third one does not.
        QVERIFY(QAccessible::queryAccessibleInterface(Button(dlg, 1))->state().disabled);
        QVERIFY(QAccessible::queryAccessibleInterface(Button(dlg, 2))->state().disabled);
        QVERIFY(!QAccessible::queryAccessibleInterface(Button(dlg, 3))->state().disabled);
    }

    // ---- the strip ------------------------------------------------------------------

    void stripButtonsAreNamed()
    {
        QWidget* host = ShowHostWindow();
        auto* view = new CFulcardTaskView(host);
        // The strip gets a fixed 276 x 58 geometry so its buttons are laid out before they are
        // looked up.
        view->setGeometry(0, 0, 276, 58);
        view->show();
        const QList<QPair<const char*, QString>> expected{{"m_btExplain", QStringLiteral("说明")},
                                                          {"m_btRank", QStringLiteral("排行榜")},
                                                          {"m_btFlucard", QStringLiteral("福卡详情")},
                                                          {"m_btTask", QStringLiteral("任务详情")}};
        for (const auto& [name, text] : expected) {
            auto* button = view->findChild<QPushButton*>(QLatin1String(name));
            QVERIFY2(button, name);
            QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), text);
        }
        // The strip and both drop-downs, open or not: nothing unnamed.
        QCOMPARE(testsupport::UnnamedAccessibles(host), QStringList());
        // Opening each drop-down, then checking it, covers children that only exist or show after
        // opening.
        view->OnFlucard();
        QCOMPARE(testsupport::UnnamedAccessibles(view->FucardDlg()), QStringList());
        view->OnTask();
        QCOMPARE(testsupport::UnnamedAccessibles(view->TaskDlg()), QStringList());
        QCOMPARE(testsupport::UnnamedAccessibles(view->ExplainView()), QStringList());
    }

    // ---- reward popups --------------------------------------------------------------

    void rewardPopupClosesOnEscape_data()
    {
        QTest::addColumn<bool>("fortune");
        QTest::newRow("fortune-card reward") << true;
        QTest::newRow("task reward") << false;
    }

    void rewardPopupClosesOnEscape()
    {
        QFETCH(bool, fortune);
        QWidget* host = ShowHostWindow();
        QPointer<QWidget> popup;
        if (fortune) {
            auto* wgt = new CFulcardWgt(host);
            wgt->SetReward(700000);
            popup = wgt;
        } else {
            popup = new CTaskWgt(host);
        }
        popup->show();
        // Activation is forced and awaited so that KeyTarget() resolves inside the popup.
        QApplication::setActiveWindow(popup);
        QVERIFY(QTest::qWaitForWindowActive(popup));

        auto* ok = popup->findChild<QPushButton*>(QStringLiteral("m_BtOk"));
        QVERIFY(ok);
        QCOMPARE(QAccessible::queryAccessibleInterface(ok)->text(QAccessible::Name), QStringLiteral("确定"));
        QCOMPARE(testsupport::UnnamedAccessibles(popup), QStringList());

        QWidget* target = KeyTarget();
        QVERIFY(target);
        // The key must land in the popup's window; otherwise Escape would test some other widget.
        QCOMPARE(target->window(), popup.data());
        QTest::keyClick(target, Qt::Key_Escape);
        // QPointer only turns null once the popup is deleted, so Escape must end in deletion, not
        // just hiding. QTRY lets a deferred delete run.
        QTRY_VERIFY(popup.isNull());
    }

    void otherKeysLeaveThePopupOpen()
    {
        QWidget* host = ShowHostWindow();
        QPointer<CTaskWgt> popup = new CTaskWgt(host);
        popup->show();
        QTest::keyClick(popup, Qt::Key_A);
        // Deferred deletes are flushed first, so a deleteLater triggered by the key would already
        // have run before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!popup.isNull());
        QVERIFY(popup->isVisible());
        // The popup is closed before cleanup removes its host window.
        popup->close();
    }
};

// Creates the application object and runs every private slot in declaration order, with init and
// cleanup around each.
QTEST_MAIN(TestFucardAccessibility)
#include "tst_fucardaccessibility.moc"
