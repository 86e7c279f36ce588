// The purchase and use flows of docs/flows.md against the library: every refusal of
// the gift dialog's, the luxury dialog's and the backpack's send, in the documented
// order and with the documented text, the confirmation and its marquee option, and
// what the host sees of a luxury send.
//
// Order: the case of step n breaks step n and every later step that can be broken
// with it, and passes every earlier one, so the refusal seen must be step n's. A step
// documented for one panel kind is also passed by the other kind.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <map>
#include <vector>

#include "../gift/GiftDialogFixture.h"
#include "DocTable.h"
#include "TestSupport.h"
#include "giftdialog/CGiftUIDlg.h"
#include "luxury/CLuxuryGiftUIDlg.h"
#include "package/CPackageContainer.h"
#include "package/PackageCouponPage.h"
#include "package/PackageGiftPage.h"
#include "package/PackageListView.h"
#include "package/PackageStampPage.h"

using testsupport::DocRow;
using testsupport::DocTable;

namespace {

using Setup = std::function<void(hostsim::HostSim&)>;

// Every documented table is read from this document through DocTable, chosen by a column heading
// such as "Step", "Luxury step" or "Count typed".
const QString kFlows = QStringLiteral("flows.md");
// A refusal cell holding this dash means the send is refused without any box: ExpectRefusal then
// registers no answer and requires that no dialog appeared.
const QString kSilent = QStringLiteral("—");

constexpr unsigned kFriend = 10002;    // in the room
constexpr unsigned kStranger = 10009;  // not in the room
constexpr int kRose = 1001;            // 100 beans
constexpr int kFlashForTheRoom = 5001; // flash category 4
constexpr int kLuxuryCar = 3001;       // 1000 beans, default words
// The second entry of the luxury catalogue carries this id, and luxury step 3 selects it by
// choosing list row 1.
constexpr int kLuxuryWithoutId = 0;
// Set as the car's extraText; the words dialog must show exactly this text before the user edits
// it.
const QString kCarWords = QStringLiteral("一路顺风");

// A message box's text as the user reads it: markup left out, the picture's place
// holder dropped, white space collapsed.
QString Readable(const QString& text)
{
    // Parsing as HTML turns markup and entities into plain text. For example, "<p>Not&nbsp;enough
    // <img src=x> beans</p>" becomes "Not enough  beans" once the object character is removed, and
    // "Not enough beans" after simplified().
    QTextDocument document;
    document.setHtml(text);
    QString plain = document.toPlainText();
    plain.remove(QChar::ObjectReplacementCharacter);
    plain.replace(QChar::Nbsp, QLatin1Char(' '));
    return plain.simplified();
}

// The first visible button whose label matches exactly, in findChildren order, or null. The
// visibility test keeps a hidden button with the same label from being picked.
QAbstractButton* ButtonWithText(QWidget* dialog, const QString& text)
{
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (button->text() == text && button->isVisible())
            return button;
    return nullptr;
}

// Answers a refusal: "关闭" on the not-enough-beans box (so that nothing opens the
// mall), the only button on any other box.
void Dismiss(QWidget* dialog)
{
    // Both lookups go by object name. Button8 is preferred when both exist; with neither, the
    // window is closed so the modal loop still ends.
    auto* close = dialog->findChild<QAbstractButton*>(QStringLiteral("MsgBox_Button8"));
    auto* only = dialog->findChild<QAbstractButton*>(QStringLiteral("MsgBox_Button1"));
    if (close)
        close->click();
    else if (only)
        only->click();
    else
        dialog->close();
}

// The step number comes from the first cell. A cell that is not a number yields -1, which makes
// Numbered fail and labels the data row "step -1".
int StepOf(const DocRow& row)
{
    bool ok = false;
    const int step = row.value(0).toInt(&ok);
    return ok ? step : -1;
}

// The documented steps must be numbered 1..n without gaps.
bool Numbered(const QVector<DocRow>& rows)
{
    // Row i must carry step i+1. For example, rows numbered 1, 2, 4 fail at i = 2. An empty table
    // passes.
    for (int i = 0; i < rows.size(); ++i)
        if (StepOf(rows[i]) != i + 1)
            return false;
    return true;
}

// ---- gift dialog ----------------------------------------------------------------

struct GiftSend
{
    // The defaults form a send that no step refuses: a friend in the room, a rose, a count of 1,
    // and no host changes.
    unsigned dst = kFriend;
    int propId = kRose;
    int count = 1;
    // Host changes are kept here rather than applied at once, because the test runs them only
    // after the dialog is initialised.
    std::vector<Setup> host;
};
using GiftBreaker = std::function<void(GiftSend&)>;

// What makes each step of the gift dialog's send refuse, step 1 first.
std::vector<GiftBreaker> GiftBreakers()
{
    // Wraps a HostSim change into a breaker that defers it by appending it to send.host.
    auto host = [](Setup setup) { return [setup](GiftSend& send) { send.host.push_back(setup); }; };
    // The position is the step: entry i breaks step i+1. Both giftStepsCoverEveryCheck and the
    // refusal tests depend on this order matching the table.
    return {
        host([](hostsim::HostSim& h) { h.SetSendLocked(true); }),
        [](GiftSend& send) { send.propId = 0; },
        [](GiftSend& send) { send.count = 0; },
        host([](hostsim::HostSim& h) { h.RemoveComponent("IPropData"); }),
        [](GiftSend& send) {
            // Step 5 needs both changes. Breakers run from the last step down, so this 999 is
            // queued after step 8's 99 and wins whenever step 5 or an earlier step is tested.
            // Likewise step 2's propId of 0 overwrites this flash id.
            send.propId = kFlashForTheRoom;
            send.host.push_back([](hostsim::HostSim& h) { h.SetBeanBalance(999); });
        },
        [](GiftSend& send) { send.dst = 0; },
        host([](hostsim::HostSim& h) { h.SetImBeanBalance(99); }),
        host([](hostsim::HostSim& h) { h.SetBeanBalance(99); }),
        host([](hostsim::HostSim& h) { h.RemoveComponent("IRoomIOManager"); }),
        [](GiftSend& send) { send.dst = kStranger; },
    };
}

// The panel kinds a documented step applies to, read from its Check cell.
QList<int> ViewsOf(const DocRow& row)
{
    // The Check cell is the second column. Only the two prefixes restrict a step; any other text
    // applies the step to both panel kinds.
    const QString check = row.value(1);
    if (check.startsWith(QLatin1String("Private-chat panel")))
        return {GIFT_VIEW_PRIVATE_CHAT};
    if (check.startsWith(QLatin1String("Room panel")))
        return {GIFT_VIEW_ROOM};
    return {GIFT_VIEW_ROOM, GIFT_VIEW_PRIVATE_CHAT};
}

QString ViewName(int view)
{
    // Any view other than GIFT_VIEW_ROOM is named "private chat".
    return view == GIFT_VIEW_ROOM ? QStringLiteral("room") : QStringLiteral("private chat");
}

// ---- luxury dialog --------------------------------------------------------------

struct LuxurySend
{
    int row = 0; // the list row chosen, -1 none
    QString count = QStringLiteral("1");
    unsigned recipient = kFriend; // 0: nobody named by the host
    std::vector<Setup> host;
};
using LuxuryBreaker = std::function<void(LuxurySend&)>;

std::vector<LuxuryBreaker> LuxuryBreakers()
{
    // Same deferral as in GiftBreakers. Since step 10 runs before step 6, a test of step 6 or
    // earlier ends with recipient 0, not the stranger.
    auto host = [](Setup setup) { return [setup](LuxurySend& send) { send.host.push_back(setup); }; };
    return {
        host([](hostsim::HostSim& h) { h.SetSendLocked(true); }),
        [](LuxurySend& send) { send.row = -1; },
        [](LuxurySend& send) { send.row = 1; }, // the gift without an id
        [](LuxurySend& send) { send.count = QStringLiteral("0"); },
        host([](hostsim::HostSim& h) { h.RemoveComponent("IPropData"); }),
        [](LuxurySend& send) { send.recipient = 0; },
        host([](hostsim::HostSim& h) { h.SetBeanBalance(999); }),
        host([](hostsim::HostSim& h) { h.RemoveComponent("IRoomIOManager"); }),
        host([](hostsim::HostSim& h) { h.RemoveComponent("IUserListManager"); }),
        [](LuxurySend& send) { send.recipient = kStranger; },
    };
}

// ---- backpack -------------------------------------------------------------------

struct BackpackUse
{
    // With all three flags true the use passes every check. Each breaker clears one flag.
    bool inDialog = true;
    bool recipient = true;
    bool item = true;
};
using BackpackBreaker = std::function<void(BackpackUse&)>;

// These page names must equal the backpack table's page column (cell 1), which is also the key of
// BackpackBreakers.
const QString kGiftsPage = QStringLiteral("礼物");
const QString kStampsPage = QStringLiteral("印章");
const QString kCouponsPage = QStringLiteral("奖券");

// Each page keeps its own step order. Stamps check the item before the recipient, the reverse of
// gifts, and coupons have no recipient step at all.
std::map<QString, std::vector<BackpackBreaker>> BackpackBreakers()
{
    const BackpackBreaker outside = [](BackpackUse& use) { use.inDialog = false; };
    const BackpackBreaker noRecipient = [](BackpackUse& use) { use.recipient = false; };
    const BackpackBreaker noItem = [](BackpackUse& use) { use.item = false; };
    // std::map orders its keys, so backpackStepsCoverEveryCheck walks the pages in key order, not
    // in the order written here.
    return {{kGiftsPage, {outside, noRecipient, noItem}},
            {kStampsPage, {outside, noItem, noRecipient}},
            {kCouponsPage, {outside, noItem}}};
}

// Builds one owned backpack entry; the backpack test gives each page exactly one of these.
PropInPackage Owned(std::uint32_t id, int count)
{
    PropInPackage item;
    item.propId = id;
    item.count = count;
    return item;
}

} // namespace

// Each documented table row becomes a QTest data row, so editing flows.md changes the cases that
// run. m_host is recreated for every test function by init and cleanup.
class TestDocFlows : public QObject
{
    Q_OBJECT

    hostsim::HostSim* m_host = nullptr;
    // Filled once in initTestCase, before any _data function reads them.
    QVector<DocRow> m_giftSteps;
    QVector<DocRow> m_luxurySteps;
    QVector<DocRow> m_backpackSteps;

    // Runs a send and checks that it was refused with `text` (kSilent: without a box).
    void ExpectRefusal(const std::function<void()>& send, const QString& text)
    {
        // An answering action is registered only when a box is expected. For a silent refusal none
        // is set, and the dialog count below must be zero.
        ModalHelper modal;
        if (text != kSilent)
            modal.Run(Dismiss);
        send();
        // Failures collects problems the helper met while answering; any entry fails the case with
        // its messages joined.
        QVERIFY2(modal.Failures().isEmpty(), qPrintable(modal.Failures().join(QStringLiteral("; "))));
        // No dialog may still be waiting for an answer once send() has returned.
        QCOMPARE(modal.Pending(), 0);
        QCOMPARE(modal.Dialogs().size(), text == kSilent ? 0 : 1);
        if (text != kSilent)
            QCOMPARE(Readable(modal.Dialogs().at(0).text), text);
    }

    // List row 0 is the 1000-bean car with default words, and row 1 is the gift with id 0.
    // PrepareLuxury requires exactly these two rows.
    void SetLuxuryCatalogue()
    {
        GiftInfoPtr car =
            giftdialogfixture::Gift(kLuxuryCar, 0, 1000, QStringLiteral("跑车"), QStringLiteral("辆"));
        car->extraText = kCarWords;
        GiftInfoPtr withoutId =
            giftdialogfixture::Gift(kLuxuryWithoutId, 0, 5, QStringLiteral("无名"), QStringLiteral("个"));
        m_host->SetLuxuryGifts({car, withoutId});
    }

    // A luxury dialog with the list filled and the host's state of `send` applied,
    // ready for its send button.
    void PrepareLuxury(CLuxuryGiftUIDlg& dialog, const LuxurySend& send)
    {
        dialog.InitCommonContainer();
        dialog.SetUserBeans(10000000);
        // A recipient of 0 announces nobody, which is how luxury step 6 is broken.
        if (send.recipient != 0)
            m_host->SendCurrentUserChanged(send.recipient, QStringLiteral("小明"));
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("GiftLuxry_ListWidget"));
        QVERIFY(list && list->count() == 2);
        // A row of -1 clears the current row, which breaks luxury step 2.
        list->setCurrentRow(send.row);
        auto* count = dialog.findChild<QComboBox*>(QStringLiteral("GiftLuxury_Count"));
        QVERIFY(count);
        {
            // The box corrects every edit it sees: put the count there unseen.
            const QSignalBlocker quiet(count);
            count->setEditText(send.count);
        }
        // Host changes run only after the list is filled and the recipient is announced, so the
        // dialog is prepared under the default host state.
        for (const Setup& setup : send.host)
            setup(*m_host);
    }

    static void PressLuxurySend(CLuxuryGiftUIDlg& dialog)
    {
        // The button is found by object name and clicked directly; the tests assume it exists.
        dialog.findChild<QToolButton*>(QStringLiteral("GiftLuxry_GiftButton"))->click();
    }

private slots:
    void initTestCase()
    {
        // The three step tables; every other table is read inside its own _data function.
        m_giftSteps = DocTable(kFlows, QStringLiteral("Step"));
        m_luxurySteps = DocTable(kFlows, QStringLiteral("Luxury step"));
        m_backpackSteps = DocTable(kFlows, QStringLiteral("Backpack step"));
    }

    void init()
    {
        // A fresh host is installed before any dialog exists, then filled with the catalogue the
        // tests rely on, such as the rose, the flash gift and gift 1002.
        m_host = new hostsim::HostSim;
        m_host->Install();
        giftdialogfixture::Populate(*m_host);
    }

    void cleanup()
    {
        // The host is deleted before the check, so each test must close or destroy every top-level
        // window it opened.
        delete m_host;
        m_host = nullptr;
        QVERIFY2(LeftoverTopLevels().isEmpty(), qPrintable(LeftoverTopLevels().join(QStringLiteral(", "))));
    }

    // ---- gift dialog ------------------------------------------------------------

    void giftStepsCoverEveryCheck()
    {
        // The documented steps and the breakers must agree in count. A new documented step without
        // a breaker fails here.
        QVERIFY(Numbered(m_giftSteps));
        QCOMPARE(int(m_giftSteps.size()), int(GiftBreakers().size()));
    }

    void giftStepRefuses_data()
    {
        // One data row per step and panel kind. A step restricted to one panel yields one row; any
        // other step yields two. The expected text is cell 2.
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("text");
        for (const DocRow& row : m_giftSteps)
            for (int view : ViewsOf(row))
                QTest::addRow("step %d, %s", StepOf(row), qPrintable(ViewName(view)))
                    << StepOf(row) << view << row.value(2);
    }

    void giftStepRefuses()
    {
        QFETCH(int, step);
        QFETCH(int, view);
        QFETCH(QString, text);
        // Applies the breakers from the last step down to the tested step. For step 6 of 10,
        // breakers 10, 9, 8, 7 and 6 run, and step 6's dst of 0 replaces step 10's stranger. Steps
        // 1 to 5 stay intact, so only step 6 can refuse.
        const std::vector<GiftBreaker> breakers = GiftBreakers();
        QVERIFY(step >= 1 && step <= int(breakers.size()));
        GiftSend send;
        for (int later = int(breakers.size()); later >= step; --later)
            breakers[size_t(later - 1)](send);

        CGiftUIDlg dialog;
        // The table stores the view as an int; it goes back to the enum here.
        dialog.Initialize(static_cast<GiftViewType>(view));
        for (const Setup& setup : send.host)
            setup(*m_host);
        // A refused send must never emit SigSendGift.
        QSignalSpy sent(&dialog, &CGiftUIDlg::SigSendGift);
        ExpectRefusal([&] { dialog.OnSendClicked(send.dst, send.propId, send.count); }, text);
        QCOMPARE(sent.count(), 0);
    }

    // What no step refuses is sent; a step documented for one panel kind lets the
    // other kind through.
    void giftSendPasses_data()
    {
        // One passing row per panel kind with nothing broken, plus, for every single-panel step,
        // that step alone broken in the other panel.
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("brokenStep");
        for (int view : {int(GIFT_VIEW_ROOM), int(GIFT_VIEW_PRIVATE_CHAT)})
            QTest::addRow("nothing broken, %s", qPrintable(ViewName(view))) << view << 0;
        for (const DocRow& row : m_giftSteps) {
            const QList<int> views = ViewsOf(row);
            if (views.size() != 1)
                continue;
            const int other = views.first() == GIFT_VIEW_ROOM ? GIFT_VIEW_PRIVATE_CHAT : GIFT_VIEW_ROOM;
            QTest::addRow("step %d passes in a %s panel", StepOf(row), qPrintable(ViewName(other)))
                << other << StepOf(row);
        }
    }

    void giftSendPasses()
    {
        QFETCH(int, view);
        QFETCH(int, brokenStep);
        GiftSend send;
        if (brokenStep > 0)
            GiftBreakers()[size_t(brokenStep - 1)](send);
        CGiftUIDlg dialog;
        dialog.Initialize(static_cast<GiftViewType>(view));
        for (const Setup& setup : send.host)
            setup(*m_host);
        QSignalSpy sent(&dialog, &CGiftUIDlg::SigSendGift);
        ModalHelper modal;
        dialog.OnSendClicked(send.dst, send.propId, send.count);
        // No box at all: the default rose at count 1 is sent without a refusal or a confirmation.
        QVERIFY2(modal.Dialogs().isEmpty(), qPrintable(modal.Failures().join(QStringLiteral("; "))));
        QCOMPARE(sent.count(), 1);
        // The arguments are recipient, prop id, count and marquee, and the marquee is false when
        // nothing asked for it.
        QCOMPARE(sent.at(0), (QVariantList{send.dst, send.propId, send.count, false}));
    }

    void flashGiftForTheRoomIsSentWithMarquee()
    {
        CGiftUIDlg dialog;
        dialog.Initialize(GIFT_VIEW_ROOM);
        QSignalSpy sent(&dialog, &CGiftUIDlg::SigSendGift);
        ModalHelper modal;
        // Although kFriend is passed, the flash gift for the room is emitted with recipient 0 and
        // marquee true, with no prompt.
        dialog.OnSendClicked(kFriend, kFlashForTheRoom, 3);
        QVERIFY(modal.Dialogs().isEmpty());
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0), (QVariantList{0u, kFlashForTheRoom, 3, true}));
    }

    void confirmationThreshold_data()
    {
        // Cell 0 is the total in beans and cell 1 is "yes" when a confirmation is expected. A
        // non-numeric total parses as 0.
        QTest::addColumn<unsigned>("total");
        QTest::addColumn<bool>("asked");
        for (const DocRow& row : DocTable(kFlows, QStringLiteral("Total (beans)")))
            QTest::addRow("%s", qPrintable(row.value(0)))
                << row.value(0).toUInt() << (row.value(1) == QLatin1String("yes"));
    }

    void confirmationThreshold()
    {
        QFETCH(unsigned, total);
        QFETCH(bool, asked);
        // The catalogue is replaced by one gift priced at the tested total, sent at a count of 1.
        m_host->SetCommonGifts(
            {giftdialogfixture::Gift(1099, 1, int(total), QStringLiteral("礼盒"), QStringLiteral("个"))});
        CGiftUIDlg dialog;
        dialog.Initialize(GIFT_VIEW_ROOM);
        QSignalSpy sent(&dialog, &CGiftUIDlg::SigSendGift);
        ModalHelper modal;
        // When the prompt is expected it is cancelled, so nothing is sent. That separates "asked"
        // (0 signals) from "not asked" (1 signal).
        if (asked)
            modal.Run([](QWidget* prompt) { ButtonWithText(prompt, QStringLiteral("取消"))->click(); });
        dialog.OnSendClicked(kFriend, 1099, 1);
        QVERIFY2(modal.Failures().isEmpty(), qPrintable(modal.Failures().join(QStringLiteral("; "))));
        QCOMPARE(modal.Dialogs().size(), asked ? 1 : 0);
        QCOMPARE(sent.count(), asked ? 0 : 1);
    }

    void confirmationAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("marquee");
        for (const DocRow& row : DocTable(kFlows, QStringLiteral("Confirmation answer")))
            QTest::addRow("%s", qPrintable(row.value(0))) << row.value(0) << row.value(1) << row.value(2);
    }

    void confirmationAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(QString, signal);
        QFETCH(QString, marquee);
        // Maps each documented answer text to the way of giving it. A table row with any other
        // text fails at the check below.
        const std::map<QString, ModalHelper::Action> answers{
            {QStringLiteral("确定 with 我要上跑道 ticked"),
             [](QWidget* prompt) {
                 prompt->findChild<QCheckBox*>(QStringLiteral("m_checkboxMarquee"))->setChecked(true);
                 ButtonWithText(prompt, QStringLiteral("确定"))->click();
             }},
            {QStringLiteral("确定"),
             [](QWidget* prompt) { ButtonWithText(prompt, QStringLiteral("确定"))->click(); }},
            {QStringLiteral("取消"),
             [](QWidget* prompt) { ButtonWithText(prompt, QStringLiteral("取消"))->click(); }},
            {QStringLiteral("closed with the window's close button"),
             [](QWidget* prompt) { prompt->close(); }},
        };
        QVERIFY2(answers.count(answer), qPrintable(QStringLiteral("no way to answer '%1'").arg(answer)));
        // The signal column may only name SigSendGift or "none".
        QVERIFY(signal == QLatin1String("SigSendGift") || signal == QLatin1String("none"));

        CGiftUIDlg dialog;
        dialog.Initialize(GIFT_VIEW_ROOM);
        QSignalSpy sent(&dialog, &CGiftUIDlg::SigSendGift);
        ModalHelper modal;
        modal.Run(answers.at(answer));
        // Gift 1002's price is above the confirmation threshold, so the prompt must appear.
        dialog.OnSendClicked(kFriend, 1002, 1); // 500000 beans
        QVERIFY2(modal.Failures().isEmpty(), qPrintable(modal.Failures().join(QStringLiteral("; "))));
        QCOMPARE(modal.Dialogs().size(), 1);
        // The prompt is identified by class name and title, not just by its appearance.
        QCOMPARE(modal.Dialogs().at(0).className, QStringLiteral("CSysPromptDlg"));
        QCOMPARE(modal.Dialogs().at(0).title, QStringLiteral("赠送礼物"));
        QCOMPARE(sent.count(), signal == QLatin1String("none") ? 0 : 1);
        if (sent.count() == 1)
            QCOMPARE(sent.at(0), (QVariantList{kFriend, 1002, 1, marquee == QLatin1String("true")}));
    }

    // ---- luxury dialog ----------------------------------------------------------

    void luxuryStepsCoverEveryCheck()
    {
        QVERIFY(Numbered(m_luxurySteps));
        QCOMPARE(int(m_luxurySteps.size()), int(LuxuryBreakers().size()));
    }

    void luxuryStepRefuses_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("text");
        for (const DocRow& row : m_luxurySteps)
            QTest::addRow("step %d", StepOf(row)) << StepOf(row) << row.value(2);
    }

    void luxuryStepRefuses()
    {
        QFETCH(int, step);
        QFETCH(QString, text);
        const std::vector<LuxuryBreaker> breakers = LuxuryBreakers();
        // A step cell outside 1..n fails here, before any breaker is indexed.
        QVERIFY(step >= 1 && step <= int(breakers.size()));
        LuxurySend send;
        for (int later = int(breakers.size()); later >= step; --later)
            breakers[size_t(later - 1)](send);
        SetLuxuryCatalogue();
        CLuxuryGiftUIDlg dialog;
        PrepareLuxury(dialog, send);
        // A QVERIFY failing inside PrepareLuxury only returns from the helper, so the test stops
        // here itself.
        if (QTest::currentTestFailed())
            return;
        QSignalSpy declared(&dialog, &CLuxuryGiftUIDlg::SigSendLuxuryGift);
        // Clearing first makes the call count below cover only the press. Any call whose text
        // starts with "IPropSender." counts.
        m_host->ClearCalls();
        ExpectRefusal([&] { PressLuxurySend(dialog); }, text);
        QCOMPARE(m_host->CountCalls(QStringLiteral("IPropSender.")), 0);
        QCOMPARE(declared.count(), 0);
    }

    // After every check the words dialog sends through the host's prop sender, with
    // the gift's default words replaced by what the user typed, and the marquee box.
    void luxurySendGoesThroughThePropSender()
    {
        SetLuxuryCatalogue();
        CLuxuryGiftUIDlg dialog;
        // A default LuxurySend passes every luxury step: the car in row 0, a count of 1 and the
        // friend as recipient.
        PrepareLuxury(dialog, LuxurySend());
        if (QTest::currentTestFailed())
            return;
        QSignalSpy declared(&dialog, &CLuxuryGiftUIDlg::SigSendLuxuryGift);
        QString prefilled;
        ModalHelper modal;
        modal.Run([&prefilled](QWidget* words) {
            // Captures the prefilled words before replacing them, then ticks the marquee box and
            // confirms.
            auto* edit = words->findChild<QTextEdit*>(QStringLiteral("edit_words"));
            prefilled = edit->toPlainText();
            edit->setPlainText(QStringLiteral("祝你快乐"));
            words->findChild<QCheckBox*>(QStringLiteral("m_checkboxMarquee"))->setChecked(true);
            ButtonWithText(words, QStringLiteral("确定"))->click();
        });
        m_host->ClearCalls();
        PressLuxurySend(dialog);
        QVERIFY2(modal.Failures().isEmpty(), qPrintable(modal.Failures().join(QStringLiteral("; "))));
        QCOMPARE(modal.Dialogs().size(), 1);
        QCOMPARE(modal.Dialogs().at(0).className, QStringLiteral("CAddWordsAlertDlg"));
        QCOMPARE(modal.Dialogs().at(0).title, QStringLiteral("赠送礼物"));
        QCOMPARE(prefilled, kCarWords);
        // Exactly one SendProp, carrying recipient 10002, car 3001, count 1, the ticked marquee
        // and the typed words.
        QCOMPARE(m_host->CountCalls(QStringLiteral("IPropSender.SendProp(")), 1);
        QVERIFY2(
            m_host->HasCall(QStringLiteral("IPropSender.SendProp(10002, 3001, 1, true, \"祝你快乐\", 0)")),
            qPrintable(m_host->Calls().join(QStringLiteral("\n"))));
        // A luxury send reaches the host only through the prop sender; SigSendLuxuryGift stays
        // silent.
        QCOMPARE(declared.count(), 0);
    }

    void luxuryWordsDialogStaysOpenWithoutAPropSender()
    {
        SetLuxuryCatalogue();
        // RemoveService must report success, or the test would not be testing a missing sender.
        QVERIFY(m_host->RemoveService(QStringLiteral("IPropSender")));
        CLuxuryGiftUIDlg dialog;
        PrepareLuxury(dialog, LuxurySend());
        if (QTest::currentTestFailed())
            return;
        bool openAfterYes = false;
        ModalHelper modal;
        modal.Run([&openAfterYes](QWidget* words) {
            // With no prop sender, confirming leaves the words dialog visible. Cancelling
            // afterwards closes it so the modal loop ends.
            ButtonWithText(words, QStringLiteral("确定"))->click();
            openAfterYes = words->isVisible();
            ButtonWithText(words, QStringLiteral("取消"))->click();
        });
        PressLuxurySend(dialog);
        QVERIFY2(modal.Failures().isEmpty(), qPrintable(modal.Failures().join(QStringLiteral("; "))));
        QVERIFY(openAfterYes);
    }

    void luxuryCountBoxCorrectsItself_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        // Cells: the text typed, the box expected (or the dash), and the text the box shows
        // afterwards.
        for (const DocRow& row : DocTable(kFlows, QStringLiteral("Count typed")))
            QTest::addRow("%s", qPrintable(row.value(0))) << row.value(0) << row.value(1) << row.value(2);
    }

    void luxuryCountBoxCorrectsItself()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, after);
        SetLuxuryCatalogue();
        CLuxuryGiftUIDlg dialog;
        dialog.InitCommonContainer();
        auto* count = dialog.findChild<QComboBox*>(QStringLiteral("GiftLuxury_Count"));
        // Unlike PrepareLuxury, no signal blocker is used here, so the box's own correction runs
        // and may show a box.
        ExpectRefusal([&] { count->setEditText(typed); }, text);
        QCOMPARE(count->currentText(), after);
    }

    // ---- backpack ---------------------------------------------------------------

    void backpackStepsCoverEveryCheck()
    {
        // Rows are numbered per page, from 1 and in table order; rows of different pages may
        // interleave. Every page must end with as many rows as it has breakers.
        const auto breakers = BackpackBreakers();
        std::map<QString, int> seen;
        for (const DocRow& row : m_backpackSteps) {
            const QString page = row.value(1);
            // A page name that is not a key of BackpackBreakers fails here.
            QVERIFY2(breakers.count(page), qPrintable(QStringLiteral("unknown page '%1'").arg(page)));
            QCOMPARE(StepOf(row), ++seen[page]);
        }
        for (const auto& [page, list] : breakers)
            QCOMPARE(seen[page], int(list.size()));
    }

    void backpackStepRefuses_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("text");
        for (const DocRow& row : m_backpackSteps)
            QTest::addRow("%s step %d", qPrintable(row.value(1)), StepOf(row))
                << row.value(1) << StepOf(row) << row.value(3);
        // Nothing broken: the page's signal.
        for (const QString& page : {kGiftsPage, kStampsPage, kCouponsPage})
            QTest::addRow("%s used", qPrintable(page)) << page << 0 << QString();
    }

    void backpackStepRefuses()
    {
        QFETCH(QString, page);
        QFETCH(int, step);
        QFETCH(QString, text);
        const auto breakers = BackpackBreakers();
        QVERIFY(breakers.count(page));
        const std::vector<BackpackBreaker>& list = breakers.at(page);
        // Step 0 means nothing broken. Otherwise breakers run from the page's last step down to
        // the tested one, as for the gift dialog.
        QVERIFY(step >= 0 && step <= int(list.size()));
        BackpackUse use;
        if (step > 0)
            for (int later = int(list.size()); later >= step; --later)
                list[size_t(later - 1)](use);

        // The stamp id 2 and coupon id 8001 match the owned items added below, so each page's grid
        // can show its one item.
        StampInfoPtr stamp(new StampInfo);
        stamp->stampId = 2;
        stamp->name = QStringLiteral("印章");
        m_host->SetStamps({stamp});
        CouponInfoPtr coupon(new CouponInfo);
        coupon->couponId = 8001;
        coupon->kind = 2;
        coupon->name = QStringLiteral("座驾券");
        m_host->SetCoupons({coupon});

        std::unique_ptr<CGiftUIDlg> dialog;
        std::unique_ptr<CPackageContainer> alone;
        CPackageContainer* backpack = nullptr;
        // Outside a gift dialog the container stands alone, with no dialog to emit the use
        // signals.
        if (use.inDialog) {
            dialog = std::make_unique<CGiftUIDlg>();
            dialog->Initialize(GIFT_VIEW_ROOM);
            backpack = dialog->GetPackageContainer();
        } else {
            alone = std::make_unique<CPackageContainer>();
            backpack = alone.get();
        }
        // One item per page, so each grid must hold exactly one row. The coupon entry pairs the
        // owned item with 2, the kind set on the coupon above.
        backpack->UpdateGiftInPackage({Owned(kRose, 5)});
        backpack->UpdateStampInPackage({Owned(2, 1)});
        backpack->UpdateCouponInPackage({{Owned(8001, 1), 2}});
        // The recipient is announced only when the recipient step is not broken.
        if (use.recipient)
            m_host->SendCurrentUserChanged(kFriend, QStringLiteral("小明"));

        std::function<void()> press;
        QListView* grid = nullptr;
        std::function<void(const QModelIndex&)> choose;
        if (page == kGiftsPage) {
            auto* p = backpack->findChild<PackageGiftPage*>();
            grid = p->Grid();
            choose = [p](const QModelIndex& index) { p->OnItemClicked(index); };
            press = [p] { p->OnSend(); };
        } else if (page == kStampsPage) {
            auto* p = backpack->findChild<PackageStampPage*>();
            grid = p->Grid();
            choose = [p](const QModelIndex& index) { p->OnItemClicked(index); };
            press = [p] { p->OnSend(); };
        } else {
            auto* p = backpack->findChild<PackageCouponPage*>();
            grid = p->Grid();
            choose = [p](const QModelIndex& index) { p->OnItemClicked(index); };
            press = [p] { p->OnSend(); };
        }
        QCOMPARE(grid->model()->rowCount(), 1);
        // Clicking the only row selects it. With the item step broken nothing is chosen before the
        // press.
        if (use.item)
            choose(grid->model()->index(0, 0));

        // Spies exist only with a dialog. In the standalone case only the refusal box is checked.
        std::unique_ptr<QSignalSpy> gifts, stamps, coupons;
        if (dialog) {
            gifts = std::make_unique<QSignalSpy>(dialog.get(), &CGiftUIDlg::SigUseGiftInPackage);
            stamps = std::make_unique<QSignalSpy>(dialog.get(), &CGiftUIDlg::SigUseStampInPackage);
            coupons = std::make_unique<QSignalSpy>(dialog.get(), &CGiftUIDlg::SigUseCouponInPackage);
        }
        // A broken step must refuse with the documented text and emit none of the three use
        // signals.
        if (step > 0) {
            ExpectRefusal(press, text);
            if (dialog)
                QCOMPARE(gifts->count() + stamps->count() + coupons->count(), 0);
            return;
        }
        // With nothing broken, no box may appear and the page's own signal carries its arguments.
        ModalHelper modal;
        press();
        QVERIFY(modal.Dialogs().isEmpty());
        if (page == kGiftsPage)
            QCOMPARE(gifts->value(0), (QVariantList{kFriend, kRose, 1, true}));
        else if (page == kStampsPage)
            QCOMPARE(stamps->value(0), (QVariantList{kFriend, 2}));
        else
            QCOMPARE(coupons->value(0), (QVariantList{QVariant::fromValue<uint16>(8001), 2}));
    }
};

QTEST_MAIN(TestDocFlows)
#include "tst_doc_flows.moc"
