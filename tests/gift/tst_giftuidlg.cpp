// The gift dialog: tabs that load when first shown, the road of one gift from a
// click to SigSendGift, and every check of a send on the way.

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QRegularExpression>
#include <QtTest>

#include "ExtendWidgets/CTabWidget.h"
#include "GiftDialogFixture.h"
#include "TestSupport.h"
#include "giftdialog/CGiftContainer.h"
#include "giftdialog/CGiftUIDlg.h"
#include "giftdialog/CLuckyGiftContainer.h"
#include "giftdialog/CommonPage.h"
#include "gift/GiftListView.h"
#include "log/Log.h"
#include "package/CPackageContainer.h"

// Tests the gift dialog CGiftUIDlg against a HostSim that records each component call it receives;
// init gives every test a fresh host filled by the fixture. The table-driven send() sets up the
// host, queues an answer on a ModalHelper before OnSendClicked blocks in a modal, and then
// compares the one dialog's text, the SigSendGift arguments and the mall calls. The other tests
// find widgets by object name to drive lazily loaded tabs, the price label, category tabs per room
// kind, the backpack red point, menus and logging. Cleanup requires that no top-level window is
// left behind. This metatype lets Setup be a QFETCH column.
Q_DECLARE_METATYPE(std::function<void(hostsim::HostSim&)>)

namespace {

using Setup = std::function<void(hostsim::HostSim&)>;

// How a test answers the dialogs a send opens: message boxes by button bit, the
// confirmation by its buttons.
enum Answer
{
    // With nothing queued, send() also expects that no dialog was recorded at all.
    NoDialog,
    MsgBoxOk,       // a refusal, answered with its only button
    Recharge,       // the not-enough-beans box, "充值"
    CloseBox,       // the not-enough-beans box, "关闭"
    ConfirmCancel,  // confirmation: "取消"
    ConfirmClose,   // confirmation: window closed
    ConfirmYes,     // confirmation: "确定"
    ConfirmMarquee, // confirmation: "我要上跑道" ticked, then "确定"
};

// Searches all descendants, not just direct children, and returns the first exact text match or
// nullptr; the Queue lambdas click the result at once, so the button must exist.
QPushButton* ButtonWithText(QWidget* dialog, const QString& text)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Must run before the send, because OnSendClicked blocks inside the modal and only an answer
// queued beforehand can end it; each Answer queues exactly one action.
void Queue(ModalHelper& modal, Answer answer)
{
    switch (answer) {
    case NoDialog:
        break;
    case MsgBoxOk:
    case Recharge:
        // MsgBoxOk and Recharge press the same button value; the rows tell them apart only through
        // the expected mall call count.
        modal.PressMsgBoxButton(1);
        break;
    case CloseBox:
        modal.PressMsgBoxButton(8);
        break;
    case ConfirmCancel:
        // The confirmation is not a plain message box, so its button is found by text inside the
        // running modal.
        modal.Run([](QWidget* d) { ButtonWithText(d, QStringLiteral("取消"))->click(); });
        break;
    case ConfirmClose:
        // Rejecting stands for closing the window; the "500000 closed" row expects no signal, just
        // as a cancel does.
        modal.Reject();
        break;
    case ConfirmYes:
    case ConfirmMarquee:
        // answer is captured by value because the lambda runs later, once the confirmation is
        // open.
        modal.Run([answer](QWidget* d) {
            // The checkbox is set explicitly in both cases, so its default state never decides the
            // fourth SigSendGift argument.
            d->findChild<QCheckBox*>(QStringLiteral("m_checkboxMarquee"))
                ->setChecked(answer == ConfirmMarquee);
            ButtonWithText(d, QStringLiteral("确定"))->click();
        });
        break;
    }
}

// Returns nullptr when the container has no CTabWidget or when its current page is not a
// GiftListView; callers dereference it right away.
GiftListView* CurrentGrid(QWidget* container)
{
    auto* tabs = container->findChild<CTabWidget*>();
    return tabs ? qobject_cast<GiftListView*>(tabs->currentWidget()) : nullptr;
}

// send() treats this prefix as a marker: a row whose dialogText equals it is checked with
// startsWith, because the rest of the not-enough-beans text varies.
const QString kNotEnoughStart = QStringLiteral("<p>&nbsp;<img src=':/ico/warning.png'/>");

// One case of send(); a field a row does not set keeps the value below.
struct SendCase
{
    // Cast straight to GiftViewType in send(); the private-chat rows use 1.
    int viewType = 0; // a GiftViewType
    // Runs after Initialize, so it only changes host state that the dialog reads at send time; the
    // default does nothing.
    Setup setup = [](hostsim::HostSim&) {};
    // 0 means no recipient: a normal gift is refused, while flash gift 5001 is sent to everyone.
    unsigned dst = 0;
    int propId = 0;
    int propNum = 0;
    // Stored as int and cast back to Answer in send().
    int answer = int(NoDialog); // how the dialogs are answered
    QString dialogText;         // what the first dialog said ("" when none)
    // Recipient, gift id, count and marquee flag, in signal order; each is compared separately.
    QVariantList emitted;       // SigSendGift arguments, empty when nothing
    // Expected number of OpenMallView(0, null) calls; only the recharge row expects one.
    int mallCalls = 0;
};

} // namespace

// Registered so that a whole row travels through a single QTest column.
Q_DECLARE_METATYPE(SendCase)

class TestGiftUIDlg : public QObject
{
    Q_OBJECT

    hostsim::HostSim* m_host = nullptr;

private slots:
    // A new host per test keeps call counts, balances and removed components from leaking into the
    // next test.
    void init()
    {
        m_host = new hostsim::HostSim;
        m_host->Install();
        giftdialogfixture::Populate(*m_host);
    }

    // LeftoverTopLevels is evaluated twice, once for the check and once for the message listing
    // what stayed open.
    void cleanup()
    {
        delete m_host;
        QVERIFY2(LeftoverTopLevels().isEmpty(), qPrintable(LeftoverTopLevels().join(", ")));
    }

    // ---- sending ------------------------------------------------------------

    void send_data()
    {
        QTest::addColumn<SendCase>("row");
        // Refusal texts shared by several rows below.
        const QString choose = QStringLiteral("请选择赠送的礼物"), count = QStringLiteral("请输入正确的数量");
        // Builds the expected SigSendGift arguments in emission order.
        auto sent = [](unsigned to, int id, int n, bool marquee) { return QVariantList{to, id, n, marquee}; };

        {
            SendCase row;
            // With the send lock on, nothing happens even for gift id 0, which would otherwise
            // draw the "choose" refusal.
            row.setup = Setup([](hostsim::HostSim& h) { h.SetSendLocked(true); });
            row.dst = 10002u;
            row.propId = 0;
            row.propNum = 1;
            QTest::newRow("input locked: nothing at all") << row;
        }
        {
            SendCase row;
            row.dst = 10002u;
            row.propId = 0;
            row.propNum = 1;
            row.answer = int(MsgBoxOk);
            row.dialogText = choose;
            QTest::newRow("no gift") << row;
        }
        {
            SendCase row;
            row.dst = 10002u;
            row.propId = 1001;
            row.propNum = 0;
            row.answer = int(MsgBoxOk);
            row.dialogText = count;
            QTest::newRow("count 0") << row;
        }
        {
            SendCase row;
            row.dst = 10002u;
            row.propId = 1001;
            // 1315 is refused while the 1314 row below is sent, so the limit is inclusive at 1314.
            row.propNum = 1315;
            row.answer = int(MsgBoxOk);
            row.dialogText = count;
            QTest::newRow("count 1315") << row;
        }
        {
            SendCase row;
            row.dst = 10002u;
            row.propId = 1001;
            // Send refuses -5 with the count text, even though countChecks has CheckNumber
            // accepting "-3".
            row.propNum = -5;
            row.answer = int(MsgBoxOk);
            row.dialogText = count;
            QTest::newRow("count negative") << row;
        }
        {
            SendCase row;
            row.dst = 10002u;
            row.propId = 1001;
            row.propNum = 1314;
            row.emitted = sent(10002, 1001, 1314, false);
            QTest::newRow("count 1314") << row;
        }
        {
            SendCase row;
            // Without IPropData the send ends with no dialog and no signal.
            row.setup = Setup([](hostsim::HostSim& h) { h.RemoveComponent("IPropData"); });
            row.dst = 10002u;
            row.propId = 1001;
            row.propNum = 1;
            QTest::newRow("no catalogue: silent") << row;
        }
        {
            SendCase row;
            // Same dst 0 as the flash-for-everyone row, but for a normal gift it draws the
            // recipient refusal.
            row.dst = 0u;
            row.propId = 1001;
            row.propNum = 1;
            row.answer = int(MsgBoxOk);
            row.dialogText = QStringLiteral("请选择要赠送的好友");
            QTest::newRow("no recipient") << row;
        }
        {
            SendCase row;
            row.dst = 10002u;
            // 7777 is not in the catalogue and is still sent, without any confirmation.
            row.propId = 7777;
            row.propNum = 1;
            row.emitted = sent(10002, 7777, 1, false);
            QTest::newRow("unknown gift sends at price 0") << row;
        }
        {
            SendCase row;
            row.dst = 10002u;
            // Together with the 1002 rows, the row names place the confirmation threshold at
            // exactly 500000: 499999 passes straight through.
            row.propId = 1004;
            row.propNum = 1;
            row.emitted = sent(10002, 1004, 1, false);
            QTest::newRow("499999 without confirmation") << row;
        }
        // Expected confirmation text: nickname and id in brackets, count with unit, then the total
        // in beans.
        const QString castle = QStringLiteral("您确定要赠送给：[小明(10002)]1座城堡吗？您将花费500000个趣豆");
        {
            SendCase row;
            row.dst = 10002u;
            row.propId = 1002;
            row.propNum = 1;
            // Cancel and close both end with no signal and exactly one dialog.
            row.answer = int(ConfirmCancel);
            row.dialogText = castle;
            QTest::newRow("500000 cancelled") << row;
        }
        {
            SendCase row;
            row.dst = 10002u;
            row.propId = 1002;
            row.propNum = 1;
            row.answer = int(ConfirmClose);
            row.dialogText = castle;
            QTest::newRow("500000 closed") << row;
        }
        {
            SendCase row;
            row.dst = 10002u;
            row.propId = 1002;
            row.propNum = 1;
            row.answer = int(ConfirmYes);
            row.dialogText = castle;
            row.emitted = sent(10002, 1002, 1, false);
            QTest::newRow("500000 confirmed") << row;
        }
        {
            SendCase row;
            row.dst = 10002u;
            row.propId = 1002;
            row.propNum = 1;
            // Ticking the marquee box is the only way the fourth argument becomes true for a
            // confirmed gift.
            row.answer = int(ConfirmMarquee);
            row.dialogText = castle;
            row.emitted = sent(10002, 1002, 1, true);
            QTest::newRow("500000 with marquee") << row;
        }
        {
            SendCase row;
            row.viewType = 1;
            row.dst = 10002u;
            row.propId = 1002;
            // Twenty castles, 20 × 500000 = 10000000, go out in private chat without any
            // confirmation.
            row.propNum = 20;
            row.emitted = sent(10002, 1002, 20, false);
            QTest::newRow("private chat never confirms") << row;
        }
        {
            SendCase row;
            row.viewType = 1;
            // Private chat reads the IM balance: 99 beans against the rose's price of 100 is one
            // short.
            row.setup = Setup([](hostsim::HostSim& h) { h.SetImBeanBalance(99); });
            row.dst = 10002u;
            row.propId = 1001;
            row.propNum = 1;
            row.answer = int(CloseBox);
            row.dialogText = kNotEnoughStart;
            QTest::newRow("private chat balance short") << row;
        }
        {
            SendCase row;
            row.dst = 0u;
            row.propId = 5001;
            row.propNum = 3;
            // Flash for everyone emits marquee true although no confirmation was answered.
            row.emitted = sent(0, 5001, 3, true);
            QTest::newRow("flash for everyone") << row;
        }
        {
            SendCase row;
            // 2999 beans is not enough for three of gift 5001, while the default balance in the
            // previous row is.
            row.setup = Setup([](hostsim::HostSim& h) { h.SetBeanBalance(2999); });
            row.dst = 0u;
            row.propId = 5001;
            row.propNum = 3;
            row.answer = int(CloseBox);
            row.dialogText = kNotEnoughStart;
            QTest::newRow("flash for everyone, balance short") << row;
        }
        {
            SendCase row;
            row.dst = 10002u;
            row.propId = 5002;
            row.propNum = 2;
            row.emitted = sent(10002, 5002, 2, false);
            QTest::newRow("flash with recipient") << row;
        }
        {
            SendCase row;
            // 10009 is not among the fixture's users, so the send is refused as if the friend had
            // left.
            row.dst = 10009u;
            row.propId = 1001;
            row.propNum = 1;
            row.answer = int(MsgBoxOk);
            row.dialogText = QStringLiteral("您要赠与礼物的好友已经离开，请重新选择");
            QTest::newRow("recipient left") << row;
        }
        {
            SendCase row;
            // With room type 2 the lookup misses 10002, so the same message appears as for an
            // absent user.
            row.setup = Setup([](hostsim::HostSim& h) { h.SetRoomType(2); });
            row.dst = 10002u;
            row.propId = 1001;
            row.propNum = 1;
            row.answer = int(MsgBoxOk);
            row.dialogText = QStringLiteral("您要赠与礼物的好友已经离开，请重新选择");
            QTest::newRow("point-to-point room looks in its own list") << row;
        }
        {
            SendCase row;
            // 99 beans against the rose's 100 opens the not-enough box; choosing recharge opens
            // the mall once.
            row.setup = Setup([](hostsim::HostSim& h) { h.SetBeanBalance(99); });
            row.dst = 10002u;
            row.propId = 1001;
            row.propNum = 1;
            row.answer = int(Recharge);
            row.dialogText = kNotEnoughStart;
            row.mallCalls = 1;
            QTest::newRow("one bean short, recharge") << row;
        }
        {
            SendCase row;
            row.setup = Setup([](hostsim::HostSim& h) { h.SetBeanBalance(99); });
            row.dst = 10002u;
            row.propId = 1001;
            row.propNum = 1;
            row.answer = int(CloseBox);
            row.dialogText = kNotEnoughStart;
            QTest::newRow("one bean short, closed") << row;
        }
        {
            SendCase row;
            // 3268621 × 1314 = 4294967994 exceeds the 32-bit maximum 4294967295; wrapped it would
            // be 698, which this balance covers, so a refusal shows that the total is kept wide.
            row.setup = Setup([](hostsim::HostSim& h) { h.SetBeanBalance(4294967295u); });
            row.dst = 10002u;
            row.propId = 1003;
            row.propNum = 1314;
            row.answer = int(CloseBox);
            row.dialogText = kNotEnoughStart;
            QTest::newRow("total beyond 32 bits is refused, not wrapped") << row;
        }
        {
            SendCase row;
            row.setup = Setup([](hostsim::HostSim& h) {
                // The nickname contains markup and a "%6" placeholder; the expected text repeats
                // them verbatim, so neither is rendered nor substituted.
                h.SetUser(hostsim::SimUser(10002, QStringLiteral("<b></b><!--%6")));
            });
            row.dst = 10002u;
            row.propId = 1002;
            row.propNum = 1;
            row.answer = int(ConfirmYes);
            row.dialogText =
                QStringLiteral("您确定要赠送给：[<b></b><!--%6(10002)]1座城堡吗？您将花费500000个趣豆");
            row.emitted = sent(10002, 1002, 1, false);
            QTest::newRow("hostile nickname stays text") << row;
        }
    }

    void send()
    {
        QFETCH(SendCase, row);

        CGiftUIDlg dialog;
        dialog.Initialize(static_cast<GiftViewType>(row.viewType));
        // Setup comes after Initialize and ClearCalls after both, so only calls made by the send
        // itself are counted.
        row.setup(*m_host);
        QSignalSpy spy(&dialog, &CGiftUIDlg::SigSendGift);
        ModalHelper modal;
        // Queued before the send, because the send blocks in the dialog it opens.
        Queue(modal, static_cast<Answer>(row.answer));
        m_host->ClearCalls();

        dialog.OnSendClicked(row.dst, row.propId, row.propNum);

        // Pending 0 shows that the queued answer was actually consumed, meaning an expected dialog
        // did open.
        QVERIFY2(modal.Failures().isEmpty(), qPrintable(modal.Failures().join("; ")));
        QCOMPARE(modal.Pending(), 0);
        // At most one dialog per send: answering the not-enough box never leads on to a second
        // one.
        QCOMPARE(modal.Dialogs().size(), row.answer == NoDialog ? 0 : 1);
        if (row.answer != NoDialog) {
            if (row.dialogText == kNotEnoughStart)
                QVERIFY(modal.Dialogs().at(0).text.startsWith(kNotEnoughStart));
            else
                QCOMPARE(modal.Dialogs().at(0).text, row.dialogText);
        }
        QCOMPARE(spy.count(), row.emitted.isEmpty() ? 0 : 1);
        if (!row.emitted.isEmpty()) {
            QCOMPARE(spy.at(0).at(0).toUInt(), row.emitted.at(0).toUInt());
            QCOMPARE(spy.at(0).at(1).toInt(), row.emitted.at(1).toInt());
            QCOMPARE(spy.at(0).at(2).toInt(), row.emitted.at(2).toInt());
            QCOMPARE(spy.at(0).at(3).toBool(), row.emitted.at(3).toBool());
        }
        // Exact string match on the mall call; only the recharge answer should produce it.
        QCOMPARE(m_host->CountCalls(QStringLiteral("IPropMallView.OpenMallView(0, null)")), row.mallCalls);
    }

    // In private chat the IM balance is read once, and no IUserWealth or user-list call is made,
    // so the "recipient left" check never runs there.
    void privateChatChecksTheOtherBalance()
    {
        CGiftUIDlg dialog;
        dialog.Initialize(GIFT_VIEW_PRIVATE_CHAT);
        m_host->ClearCalls();
        dialog.OnSendClicked(10002, 1001, 1);
        QCOMPARE(m_host->CountCalls(QStringLiteral("IP2PGiftPropController.GetImBeanBalance")), 1);
        QCOMPARE(m_host->CountCalls(QStringLiteral("IUserWealth.")), 0);
        QCOMPARE(m_host->CountCalls(QStringLiteral("IUserListManager.GetUserInfo")), 0);
    }

    // CheckNumber accepts 1 to 1314 and negatives; 0 and letters get the count text, and 1315 gets
    // its own limit text.
    void countChecks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("told");
        QTest::newRow("1") << "1" << true << "";
        QTest::newRow("1314") << "1314" << true << "";
        QTest::newRow("negative passes here") << "-3" << true << "";
        QTest::newRow("0") << "0" << false << "请输入正确的数量";
        QTest::newRow("letters") << "abc" << false << "请输入正确的数量";
        QTest::newRow("1315") << "1315" << false << "礼物数量不能超过1314";
    }

    void countChecks()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, told);
        CGiftUIDlg dialog;
        ModalHelper modal;
        // A button press is queued only when a refusal box is expected; otherwise nothing must
        // open.
        if (!ok)
            modal.PressMsgBoxButton(1);
        QCOMPARE(dialog.CheckNumber(text), ok);
        QCOMPARE(modal.Dialogs().size(), ok ? 0 : 1);
        if (!ok)
            QCOMPARE(modal.Dialogs().at(0).text, told);
        // The text-changed slot skips empty text and the group entry.
        ModalHelper quiet;
        // The slot is called by name; a fresh helper with nothing queued records any box these two
        // texts would wrongly open.
        QMetaObject::invokeMethod(&dialog, "OnTextChanged", Q_ARG(QString, QString()));
        QMetaObject::invokeMethod(&dialog, "OnTextChanged", Q_ARG(QString, QStringLiteral("5(一组)")));
        QVERIFY(quiet.Dialogs().isEmpty());
    }

    // ---- the road of one gift ---------------------------------------------------

    void clickChooseAndPressEnter()
    {
        CGiftUIDlg dialog;
        dialog.Initialize(GIFT_VIEW_ROOM);
        // 10000000 beans covers 520 roses at 100 each, 52000, which also stays under the
        // confirmation threshold.
        dialog.SetUserBeans(10000000);
        // A fixed size and a real show give the grid geometry, so visualRect yields a point the
        // click can hit.
        dialog.resize(434, 255);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* tabs = dialog.findChild<CTabWidget*>(QStringLiteral("m_tabWidget"));
        tabs->setCurrentIndex(1); // common gifts: the recommended tab holds the rose
        auto* common = qobject_cast<CGiftContainer*>(tabs->currentWidget());
        QVERIFY(common);
        GiftListView* grid = CurrentGrid(common);
        QVERIFY(grid);
        QCOMPARE(grid->model()->rowCount(), 1);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(0, 0)).center());

        auto* page = common->findChild<CommonPage*>();
        auto* price = page->findChild<QLabel*>(QStringLiteral("m_pLabelPrice"));
        // One rose at 100 shows "100", without the unit that the empty label carries.
        QCOMPARE(price->text(), QStringLiteral("100")); // price x count 1, no unit

        // Sets the recipient to 10002, which the Enter send then carries.
        m_host->SendCurrentUserChanged(10002, QStringLiteral("小明"));
        auto* count = page->findChild<QComboBox*>(QStringLiteral("m_pComboCount"));
        count->setCurrentIndex(count->findText(QStringLiteral("520")));
        QCOMPARE(price->text(), QStringLiteral("52000"));
        // Typed text also reprices: 9 × 100 = 900.
        count->setEditText(QStringLiteral("9")); // a typed count updates the price too
        QCOMPARE(price->text(), QStringLiteral("900"));
        count->setCurrentIndex(count->findText(QStringLiteral("520")));

        QSignalSpy spy(&dialog, &CGiftUIDlg::SigSendGift);
        // Enter and Return each trigger a send, so the count rises to 2.
        QTest::keyClick(page, Qt::Key_Enter);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0), (QVariantList{10002u, 1001, 520, false}));
        QTest::keyClick(page, Qt::Key_Return);
        QCOMPARE(spy.count(), 2);
        dialog.hide();
    }

    // A bare container has no gift dialog above it, so OnSend does nothing but keeps the chosen
    // gift.
    void sendBarOutsideADialogDoesNothing()
    {
        CGiftContainer container;
        container.setGiftInfo(1001, 100);
        container.findChild<CommonPage*>()->OnSend(); // no gift dialog above: no crash, nothing
        QCOMPARE(container.findChild<CommonPage*>()->GiftId(), 1001);
        // 900000001 beans shown in units of 10000 truncate to "90000万 豆".
        container.setRemainBean(900000001);
        QCOMPARE(container.findChild<CommonPage*>()->findChild<QLabel*>(QStringLiteral("m_pLabelBean"))->text(),
                 QStringLiteral("90000万 豆"));
    }

    // The empty label shows "0豆" with its unit; after a gift is chosen the number stands alone.
    void priceLabelStartsWithUnit()
    {
        CGiftContainer container;
        auto* price = container.findChild<CommonPage*>()->findChild<QLabel*>(QStringLiteral("m_pLabelPrice"));
        QCOMPARE(price->text(), QStringLiteral("0豆"));
        container.setGiftInfo(1003, 3268621);
        auto* count = container.findChild<CommonPage*>()->findChild<QComboBox*>(QStringLiteral("m_pComboCount"));
        count->setCurrentIndex(count->findText(QStringLiteral("1314")));
        // 3268621 × 1314 = 4294967994; a 32-bit product would have wrapped to 698.
        QCOMPARE(price->text(), QStringLiteral("4294967994")); // 64-bit: no wrap to 698
    }

    // ---- tabs -------------------------------------------------------------------

    void tabsLoadOnceWhenFirstShown()
    {
        // Only the recommended and lucky lists are fetched by Initialize; the others wait for
        // their tab.
        CGiftUIDlg dialog;
        dialog.Initialize(GIFT_VIEW_ROOM);
        // At start: the recommended tab and the lucky tab are loaded, nothing else.
        QCOMPARE(m_host->CountCalls(QStringLiteral("IPropData.GetRecommendGifts()")), 1);
        QCOMPARE(m_host->CountCalls(QStringLiteral("IPropData.GetLuckyGifts()")), 1);
        QCOMPARE(m_host->CountCalls(QStringLiteral("IPropData.GetAllCommonGifts()")), 0);
        QCOMPARE(m_host->CountCalls(QStringLiteral("IPropData.GetFlashCategories()")), 0);

        auto* tabs = dialog.findChild<CTabWidget*>(QStringLiteral("m_tabWidget"));
        auto* common = qobject_cast<CGiftContainer*>(tabs->widget(1));
        // Tabs: 推荐 热门 浪漫 守护 (10 skipped).
        QCOMPARE(common->findChild<CTabWidget*>()->count(), 4);
        common->setCurrentIndex(2);
        common->setCurrentIndex(0);
        // Going to category 2, away and back again fetches the common list only once.
        common->setCurrentIndex(2);
        QCOMPARE(m_host->CountCalls(QStringLiteral("IPropData.GetAllCommonGifts()")), 1);
        QCOMPARE(CurrentGrid(common)->model()->rowCount(), 2); // category 2: 1002, 1005

        // The flash tab fetches categories and gifts on its first visit only.
        tabs->setCurrentIndex(2); // flash: initialised on the first visit only
        tabs->setCurrentIndex(0);
        tabs->setCurrentIndex(2);
        QCOMPARE(m_host->CountCalls(QStringLiteral("IPropData.GetFlashCategories()")), 1);
        QCOMPARE(m_host->CountCalls(QStringLiteral("IPropData.GetAllFlashGifts()")), 1);
        auto* flash = qobject_cast<CGiftContainer*>(tabs->widget(2));
        // Only flash categories 4 and 6 get tabs; category 1 does not.
        QCOMPARE(flash->findChild<CTabWidget*>()->count(), 2); // categories 4 and 6, not 1
        QCOMPARE(CurrentGrid(flash)->model()->rowCount(), 1);
    }

    // Whatever kind the room component reports, the catalogue's categories get their
    // tabs (10 never, 5 not in kind 4) and the container loads the tab shown; only a
    // missing component leaves the recommended tab alone, never loaded.
    void categoryTabsForEveryRoomKind_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("categoryTabs");
        QTest::addColumn<bool>("modesHidden");
        const QStringList all{QStringLiteral("推荐"), QStringLiteral("热门"), QStringLiteral("浪漫"),
                              QStringLiteral("守护")};
        // Every room kind except 4 gets all four tabs and keeps the mode background visible.
        for (int kind : {-1, 0, 1, 2, 3, 5, 6})
            QTest::addRow("kind %d", kind)
                << Setup([kind](hostsim::HostSim& h) { h.SetRoomType(kind); }) << all << false;
        // Kind 4 drops the last tab, leaving the first three names.
        const QStringList withoutGuard = all.mid(0, 3);
        QTest::newRow("kind 4") << Setup([](hostsim::HostSim& h) { h.SetRoomType(4); }) << withoutGuard
                                << true;
        QTest::newRow("component absent")
            << Setup([](hostsim::HostSim& h) { h.RemoveComponent("IRoomIOManager"); })
            << QStringList{QStringLiteral("推荐")} << false;
    }

    void categoryTabsForEveryRoomKind()
    {
        QFETCH(Setup, setup);
        QFETCH(QStringList, categoryTabs);
        QFETCH(bool, modesHidden);
        // Setup runs before the dialog is built, since the room kind must be in place when
        // Initialize makes the tabs.
        setup(*m_host);
        CGiftUIDlg dialog;
        dialog.Initialize(GIFT_VIEW_ROOM);
        dialog.resize(434, 255);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The mode background is hidden only for kind 4.
        QCOMPARE(dialog.findChild<QWidget*>(QStringLiteral("GiftPanel_Tab1_bg"))->isHidden(), modesHidden);
        auto* tabs = dialog.findChild<CTabWidget*>(QStringLiteral("m_tabWidget"));
        tabs->setCurrentIndex(1);
        auto* common = qobject_cast<CGiftContainer*>(tabs->widget(1));
        QStringList shown;
        // The buttons come back in creation order, which the comparison with the expected list
        // relies on.
        const auto buttons = common->findChildren<QPushButton*>(QStringLiteral("Gift_Category_Tab"));
        for (QPushButton* button : buttons)
            shown << button->text();
        QCOMPARE(shown, categoryTabs);
        QCOMPARE(common->findChild<CTabWidget*>()->count(), categoryTabs.size());

        // A single tab happens only in the component-absent row.
        const bool connected = categoryTabs.size() > 1;
        // The recommended tab (the rose) loads at once only through the connection.
        QCOMPARE(m_host->CountCalls(QStringLiteral("IPropData.GetRecommendGifts()")), connected ? 1 : 0);
        QCOMPARE(CurrentGrid(common)->model()->rowCount(), connected ? 1 : 0);
        if (!connected)
            return;

        // A category tab loads when chosen, and a gift clicked in it reaches the send bar.
        buttons.at(categoryTabs.indexOf(QStringLiteral("浪漫")))->click();
        GiftListView* grid = CurrentGrid(common);
        QCOMPARE(grid->model()->rowCount(), 2); // category 2: 1002, 1005
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(0, 0)).center());
        QCOMPARE(common->findChild<CommonPage*>()->GiftId(), 1002);
        QCOMPARE(common->findChild<QLabel*>(QStringLiteral("m_pLabelPrice"))->text(),
                 QStringLiteral("500000"));
        dialog.hide();
    }

    // The third GiftPanel_Tab1 button is hidden in private chat, and even shown, the flash
    // container gets no tabs and fetches nothing.
    void privateChatHasNoFlashTabs()
    {
        CGiftUIDlg dialog;
        dialog.Initialize(GIFT_VIEW_PRIVATE_CHAT);
        QVERIFY(dialog.findChildren<QPushButton*>(QStringLiteral("GiftPanel_Tab1")).at(2)->isHidden());
        auto* tabs = dialog.findChild<CTabWidget*>(QStringLiteral("m_tabWidget"));
        tabs->setCurrentIndex(2);
        QCOMPARE(qobject_cast<CGiftContainer*>(tabs->widget(2))->findChild<CTabWidget*>()->count(), 0);
        QCOMPARE(m_host->CountCalls(QStringLiteral("IPropData.GetFlashCategories()")), 0);
    }

    // An update for category 2 before that tab is shown reaches the recommended tab, which then
    // holds the rose plus 1006.
    void updatesReachLoadedTabsAndTheRecommendedOne()
    {
        CGiftUIDlg dialog;
        dialog.Initialize(GIFT_VIEW_ROOM);
        auto* common = qobject_cast<CGiftContainer*>(
            dialog.findChild<CTabWidget*>(QStringLiteral("m_tabWidget"))->widget(1));
        const std::vector<GiftInfoPtr> update{
            giftdialogfixture::Gift(1006, 2, 77, QStringLiteral("新品"), QStringLiteral("个"), true)};
        dialog.UpdateCommonGift(2, update); // category 2 never shown
        common->setCurrentIndex(0);
        QCOMPARE(CurrentGrid(common)->model()->rowCount(), 2); // the rose, then the new one
        common->setCurrentIndex(2);
        // Category 2 shows the fetched 1002 and 1005, not the earlier update's 1006.
        QCOMPARE(CurrentGrid(common)->model()->rowCount(), 2); // fetched fresh on first show
        dialog.UpdateCommonGift(99, update);                   // no such tab: nothing
        dialog.UpdateCommonGift(2,
                                {giftdialogfixture::Gift(1007, 2, 1, QStringLiteral("x"), QStringLiteral("个"))});
        // Once the tab is loaded, an update appends to it: 2 rows become 3.
        QCOMPARE(CurrentGrid(common)->model()->rowCount(), 3);
    }

    // ChangeRoom resets both the outer and the inner tab to index 0 without any catalogue calls.
    void changeRoomGoesBackToTheFirstTabs()
    {
        CGiftUIDlg dialog;
        dialog.Initialize(GIFT_VIEW_ROOM);
        auto* tabs = dialog.findChild<CTabWidget*>(QStringLiteral("m_tabWidget"));
        auto* common = qobject_cast<CGiftContainer*>(tabs->widget(1));
        tabs->setCurrentIndex(1);
        common->setCurrentIndex(2);
        m_host->ClearCalls();
        dialog.ChangeRoom();
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(common->currentIndex(), 0);
        QCOMPARE(m_host->CountCalls(QStringLiteral("IPropData.")), 0); // nothing reloads
    }

    // A click while the backpack, tab 3, is current leaves the price labels of tabs 0 to 2 at
    // "0豆".
    void clicksOnTheBackpackTouchNoSendBar()
    {
        CGiftUIDlg dialog;
        dialog.Initialize(GIFT_VIEW_ROOM);
        auto* tabs = dialog.findChild<CTabWidget*>(QStringLiteral("m_tabWidget"));
        tabs->setCurrentIndex(3);
        dialog.OnItemClicked(1001, 100);
        for (int i = 0; i < 3; ++i) {
            QWidget* container = tabs->widget(i);
            for (QLabel* price : container->findChildren<QLabel*>(QStringLiteral("m_pLabelPrice")))
                QCOMPARE(price->text(), QStringLiteral("0豆"));
        }
        tabs->setCurrentIndex(0);
        // On tab 0 the same call does reach the send bar: 4001 at 10 shows "10".
        dialog.OnItemClicked(4001, 10);
        QCOMPARE(tabs->widget(0)->findChild<QLabel*>(QStringLiteral("m_pLabelPrice"))->text(),
                 QStringLiteral("10"));
    }

    void redPointOnTheBackpackButton()
    {
        // The install-directory scope stays in place for the whole test.
        giftdialogfixture::InstallDirScope here;
        CGiftUIDlg dialog;
        dialog.Initialize(GIFT_VIEW_ROOM);
        dialog.resize(434, 255);
        dialog.ShowPackageNewOrExpire(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* button = dialog.findChildren<QPushButton*>(QStringLiteral("GiftPanel_Tab1")).at(3);
        auto* point = button->findChild<QLabel*>();
        QVERIFY(point && point->isVisible());
        // The red point is a 4×4 label; its center pixel must be mostly red, and it must sit in
        // the button's right half.
        QCOMPARE(point->size(), QSize(4, 4));
        const QImage image = button->grab().toImage();
        const QPoint center = point->geometry().center();
        const QColor pixel = image.pixelColor(center);
        QVERIFY2(pixel.red() > 150 && pixel.green() < 100, qPrintable(pixel.name()));
        QVERIFY(center.x() > button->width() / 2); // at the button's right end

        auto* tabs = dialog.findChild<CTabWidget*>(QStringLiteral("m_tabWidget"));
        // Opening the backpack hides the point, and it stays hidden until
        // ShowPackageNewOrExpire(true) is called again.
        tabs->setCurrentIndex(3);
        QVERIFY(!point->isVisible());
        tabs->setCurrentIndex(0);
        QVERIFY(!point->isVisible()); // back only on the next call
        dialog.ShowPackageNewOrExpire(true);
        QVERIFY(point->isVisible());
        dialog.hide();
    }

    void rechargeMallAndHelp()
    {
        CGiftUIDlg dialog;
        // For a restricted account the charge button opens nothing.
        m_host->SetRestrictedAccount(true);
        dialog.findChild<QToolButton*>(QStringLiteral("m_tbnCharge"))->click();
        QCOMPARE(m_host->CountCalls(QStringLiteral("IPropMallView.")), 0);
        m_host->SetRestrictedAccount(false);
        dialog.findChild<QToolButton*>(QStringLiteral("m_tbnCharge"))->click();
        QVERIFY(m_host->HasCall(QStringLiteral("IPropMallView.OpenMallView(0, null)")));
        // The mall slot opens page 5, while the charge button opens page 0.
        QVERIFY(QMetaObject::invokeMethod(&dialog, "OnOpenMall"));
        QVERIFY(m_host->HasCall(QStringLiteral("IPropMallView.OpenMallView(5, null)")));

        UrlRecorder recorder;
        // The recorder catches https URLs instead of opening them; the handler is removed before
        // the check so later tests are unaffected.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "Open");
        m_host->SetConfigValue(QStringLiteral("Prop"), QStringLiteral("HELP_URL"),
                               QStringLiteral("https://example.com/help"));
        QVERIFY(QMetaObject::invokeMethod(&dialog, "OnHelpClicked"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(recorder.urls, QList<QUrl>{QUrl(QStringLiteral("https://example.com/help"))});
    }

    void flashPreviewMenu()
    {
        CGiftUIDlg dialog;
        QSignalSpy spy(&dialog, &CGiftUIDlg::SigFlashPreview);
        // Without a right-clicked item there is nothing to preview, so no signal is emitted.
        dialog.FlashPreview(); // no sending action: nothing
        QCOMPARE(spy.count(), 0);
        dialog.OnItemRightClicked(5002, QPoint(100, 100));
        QMenu* menu = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
                menu = m;
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("预览"));
        QPointer<QMenu> old(menu);
        // The previous menu is deleted, not just hidden, so the QPointer goes null.
        dialog.OnItemRightClicked(5001, QPoint(100, 100)); // the previous menu goes
        QVERIFY(old.isNull());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
                menu = m;
        // The preview action carries the latest right-clicked id, 5001.
        menu->actions().at(0)->trigger();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 5001);
        // Hidden so that cleanup finds no menu left open.
        menu->hide();
    }

    void initializeLogsItsTime()
    {
        QStringList lines;
        // The hook captures lines by reference, so it is cleared before lines goes out of scope.
        SetLogCaptureHook([&lines](int code, const std::wstring& tag, const std::wstring& text) {
            if (tag == L"file path;" || tag == L"component;")
                return; // what the host's installation lacks is reported on its own
            lines << QStringLiteral("%1 %2 %3")
                         .arg(code)
                         .arg(QString::fromStdWString(tag), QString::fromStdWString(text));
        });
        CGiftUIDlg dialog;
        dialog.Initialize(GIFT_VIEW_ROOM);
        SetLogCaptureHook(nullptr);
        // Exactly one timing line remains: code 37, tag TIME_LIST, a digit count.
        QCOMPARE(lines.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^37 TIME_LIST; GIFT Intialized time:\\d+$"))
                     .match(lines.at(0))
                     .hasMatch(),
                 qPrintable(lines.at(0)));
    }

    void skinNames()
    {
        CGiftUIDlg dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("GiftPanel"));
        QCOMPARE(dialog.findChildren<QPushButton*>(QStringLiteral("GiftPanel_Tab1")).size(), 4);
        QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("GiftPanel_Tab1_bg")));
        QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("GiftPanel_GiftButton")));
        // At least three GiftPanel_bg2 widgets exist; the package container sits two levels below
        // the dialog.
        QVERIFY(dialog.findChildren<QWidget*>(QStringLiteral("GiftPanel_bg2")).size() >= 3);
        QVERIFY(dialog.GetPackageContainer());
        QCOMPARE(dialog.GetPackageContainer()->parent()->parent(), &dialog);
    }
};

// Builds the test application and runs every private slot, with init and cleanup around each.
QTEST_MAIN(TestGiftUIDlg)
#include "tst_giftuidlg.moc"
