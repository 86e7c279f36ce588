// The luxury gift dialog: its form, the list it fills from the host, the count and
// value of a choice, the balance, the hover card under the real pointer and timer,
// and every check of a send up to the words dialog and the host's prop sender.

#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "LuxuryFixture.h"
#include "TestSupport.h"
#include "gift/CUserCombox.h"
#include "luxury/CGiftLuxuryListWid.h"
#include "luxury/CLuxuryGiftPreview.h"
#include "luxury/CLuxuryGiftUIDlg.h"

// Tests drive a real luxury gift dialog against a simulated host that holds the luxury catalogue,
// the bean balance, the room's users and a log of every host call. Each test gets a fresh host and
// dialog from init(), and cleanup() destroys both and fails if any top-level window is left. Most
// tests call ShowDialog() first, because InitCommonContainer() is what fills the list from the
// host. ModalHelper answers the message boxes and the words dialog that a test's actions open, and
// the send tests then read the host's call log to see which checks ran.
Q_DECLARE_METATYPE(std::function<void(hostsim::HostSim&)>)

namespace {

using Setup = std::function<void(hostsim::HostSim&)>;

// These strings are compared with the text of the single message box ModalHelper records;
// kNotEnoughStart is only a prefix and is matched with startsWith().
const QString kChooseGift = QStringLiteral("请选择赠送的礼物");
const QString kValidCount = QStringLiteral("请输入正确的数量");
const QString kTooMany = QStringLiteral("礼物数量不能超过1314");
const QString kNoRecipient = QStringLiteral("请选择要赠送的好友");
const QString kRecipientLeft = QStringLiteral("您要赠与礼物的好友已经离开，请重新选择");
const QString kNotEnoughStart = QStringLiteral("<p>&nbsp;<img src=':/ico/warning.png'/>");

// Returns the first push button whose visible text matches exactly, or nullptr; used to press "取消"
// or "确定" inside the words dialog, which the test finds by text rather than by object name.
QPushButton* ButtonWithText(QWidget* dialog, const QString& text)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// What the words dialog showed before the test pressed "确定".
struct WordsSeen
{
    // Filled inside the ModalHelper callback while the words dialog is open, so the test can
    // compare the values after Press() returns.
    QString recipient;
    QString value;
    QString words;
};

// One case of sendThroughTheWordsDialog().
struct WordsSendCase
{
    int giftId = 0;
    QString count;
    bool marquee = false;
    QString recipient; // the words dialog's labels
    QString value;
    QString words; // offered, and sent as they are
};

// One case of send(); a field a row does not set keeps the value below.
struct LuxurySendCase
{
    // Runs after the dialog is shown and the gift and recipient are chosen, so removing a
    // component or changing the balance here affects only the send path and not the list that is
    // already filled.
    Setup setup = [](hostsim::HostSim&) {};
    int giftId = 0;             // the current item's gift; -1: none
    QString count;              // the count box's text
    bool recipient = false;     // whether 10002 was chosen
    QString told;               // the one message box; "" when none
    bool balanceAsked = false;  // whether the host's balance was read
    bool wordsExpected = false; // whether the words dialog opened
};

} // namespace

Q_DECLARE_METATYPE(WordsSendCase)
Q_DECLARE_METATYPE(LuxurySendCase)

class TestLuxuryGiftUIDlg : public QObject
{
    Q_OBJECT

    hostsim::HostSim* m_host = nullptr;
    // Destroyed in cleanup() before the host, so the dialog and its child card go away while the
    // host they use still exists.
    std::unique_ptr<CLuxuryGiftUIDlg> m_dialog;

    CGiftLuxuryListWid* List() const
    {
        return m_dialog->findChild<CGiftLuxuryListWid*>(QStringLiteral("GiftLuxry_ListWidget"));
    }
    QComboBox* CountBox() const
    {
        return m_dialog->findChild<QComboBox*>(QStringLiteral("GiftLuxury_Count"));
    }
    QLabel* Label(const char* name) const { return m_dialog->findChild<QLabel*>(QLatin1String(name)); }
    CLuxuryGiftPreview* Card() const { return m_dialog->findChild<CLuxuryGiftPreview*>(); }
    // The hover delay timer is found by its object name; the hover tests read its active state,
    // interval and remaining time directly.
    QTimer* HoverTimer() const { return m_dialog->findChild<QTimer*>(QStringLiteral("m_pTimerHover")); }
    CUserCombox* UserBox() const { return m_dialog->findChild<CUserCombox*>(); }

    // The dialog on screen, filled from the host's luxury gifts.
    void ShowDialog()
    {
        m_dialog->InitCommonContainer();
        m_dialog->move(200, 150);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    }

    // A count straight into the box, past CheckNumber (which corrects typed counts).
    void SetCountQuietly(const QString& text)
    {
        // With the combo box's signals blocked, neither the correction nor the value update runs,
        // so send() can hand counts such as "0", "-2", "1315" or "abc" straight to the send
        // checks.
        const QSignalBlocker blocker(CountBox());
        CountBox()->setEditText(text);
    }

    // The pointer moves as the window system reports it: enter, leave and move events.
    static void MovePointer(const QPoint& global)
    {
        // Moving the real cursor and then processing events lets the window system produce the
        // enter, leave and move events, so the hover timer and card react just as they would to a
        // user.
        QCursor::setPos(global);
        QCoreApplication::processEvents();
    }

    // The centre is taken from the item's rectangle in viewport coordinates and mapped to global
    // ones, because QCursor::setPos() and the card's placement both use screen coordinates.
    QPoint GlobalCentre(QListWidgetItem* item) const
    {
        return List()->viewport()->mapToGlobal(List()->visualItemRect(item).center());
    }

    // Clicks the send button, which runs every send check in order; any modal box it opens has to
    // be armed in ModalHelper before this call.
    void Press() { m_dialog->findChild<QToolButton*>(QStringLiteral("GiftLuxry_GiftButton"))->click(); }

private slots:
    void init()
    {
        // The pointer starts at the screen corner, away from the dialog that ShowDialog() moves to
        // (200, 150), so hover events come only from the test's own MovePointer() calls.
        QCursor::setPos(0, 0);
        m_host = new hostsim::HostSim;
        m_host->Install();
        luxuryfixture::Populate(*m_host);
        m_dialog.reset(new CLuxuryGiftUIDlg);
    }

    void cleanup()
    {
        m_dialog.reset();
        delete m_host;
        m_host = nullptr;
        // The leftover list is built twice only so the failure message can name the windows that
        // are still open.
        QVERIFY2(LeftoverTopLevels().isEmpty(), qPrintable(LeftoverTopLevels().join(", ")));
    }

    // ---- construction ---------------------------------------------------------

    void formAndFrame()
    {
        CLuxuryGiftUIDlg& dlg = *m_dialog;
        for (const char* name :
             {"GiftLuxury_Title", "label_6", "GiftLuxury_CloseBtn", "GiftLuxury_Widget", "vlay_list",
              "GiftLuxury_Property", "label", "label_2", "GiftLuxury_Count", "label_3", "GiftLuxury_Price",
              "label_4", "GiftLuxury_Beans", "widget", "GiftLuxry_GiftButton", "GiftLuxry_ListWidget"})
            QVERIFY2(dlg.findChild<QObject*>(QLatin1String(name)), name);
        // The size is fixed: the minimum equals the initial size and stretching is off.
        QCOMPARE(dlg.size(), QSize(293, 260));
        QCOMPARE(dlg.minimumSize(), QSize(293, 260));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("奢华礼物"));
        QCOMPARE(dlg.palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(!dlg.IsMaxEnabled());
        QVERIFY(!dlg.IsStretchEnabled());
        QCOMPARE(dlg.DragHeight(), 30);
        QCOMPARE(Label("label_6")->text(), QStringLiteral("奢华礼物"));
        QCOMPARE(Label("label")->text(), QStringLiteral("赠予:"));
        QCOMPARE(Label("label_2")->text(), QStringLiteral("数量:"));
        QCOMPARE(Label("label_3")->text(), QStringLiteral("价值:"));
        QCOMPARE(Label("label_4")->text(), QStringLiteral("余额:"));
        QCOMPARE(Label("GiftLuxury_Price")->text(), QStringLiteral("0豆"));
        QCOMPARE(Label("GiftLuxury_Beans")->text(), QStringLiteral("0豆"));
        QVERIFY(Label("GiftLuxury_Price")->minimumWidth() >= 80);
        QVERIFY(Label("GiftLuxury_Beans")->minimumWidth() >= 60);
        auto* title = dlg.findChild<QWidget*>(QStringLiteral("GiftLuxury_Title"));
        QCOMPARE(title->maximumHeight(), 26);
        QVERIFY(title->styleSheet().contains(QStringLiteral("#dde0df")));
        QCOMPARE(dlg.findChild<QWidget*>(QStringLiteral("GiftLuxury_Widget"))->maximumHeight(), 168);
        QCOMPARE(dlg.findChild<QWidget*>(QStringLiteral("GiftLuxury_Property"))->maximumHeight(), 54);
        QCOMPARE(dlg.findChild<QWidget*>(QStringLiteral("GiftLuxury_CloseBtn"))->maximumSize(),
                 QSize(10, 10));
        QVERIFY(dlg.findChild<QToolButton*>(QStringLiteral("GiftLuxry_GiftButton"))->minimumSize() ==
                QSize(46, 46));
        QCOMPARE(List()->parentWidget(), dlg.findChild<QWidget*>(QStringLiteral("GiftLuxury_Widget")));
        QCOMPARE(List()->viewMode(), QListView::IconMode);
        // The icon size matches the 128 x 46 banners in the sample data, and the 135 x 50 grid
        // leaves a few pixels of spacing around each banner.
        QCOMPARE(List()->iconSize(), QSize(128, 46));
        QCOMPARE(List()->gridSize(), QSize(135, 50));
    }

    void countBoxEntriesAndLimits()
    {
        QComboBox* box = CountBox();
        QVERIFY(box->isEditable());
        QVERIFY(box->hasFrame());
        // Besides the ten preset counts, the box has a maximum item count and a fixed width of 55.
        QCOMPARE(box->maxCount(), 13456);
        QCOMPARE(box->minimumWidth(), 55);
        QCOMPARE(box->maximumWidth(), 55);
        QStringList entries;
        for (int i = 0; i < box->count(); ++i)
            entries << box->itemText(i);
        // Entries run from largest to smallest, so index 0 is "1314" and index 9 is "1"; other
        // tests pick counts by these indexes.
        QCOMPARE(entries, (QStringList{"1314", "999", "666", "520", "300", "199", "100", "50", "10", "1"}));
        auto* validator = qobject_cast<const QIntValidator*>(box->validator());
        QVERIFY(validator);
        // The validator accepts any non-negative int; the 1..1314 rule is applied by the
        // correction when a count is typed and again by the checks when the gift is sent.
        QCOMPARE(validator->bottom(), 0);
        QCOMPARE(validator->top(), 2147483647);
    }

    void recipientBoxAndCard()
    {
        CUserCombox* users = UserBox();
        QVERIFY(users);
        QCOMPARE(users->parentWidget(), m_dialog.get());
        // The recipient box is placed by absolute geometry on the dialog itself, not inside one of
        // its layouts.
        QCOMPARE(users->geometry(), QRect(45, 200, 96, 20));
        // Box type 1: a combo box of users only, without the everyone entry.
        auto* combo = users->findChild<QComboBox*>();
        QVERIFY(combo);
        QCOMPARE(combo->count(), 0);
        // The host reports a current user, which the box takes up as its one entry and as the
        // current uin.
        QVERIFY(m_host->SendCurrentUserChanged(10002, QStringLiteral("小明")));
        QCOMPARE(users->GetCurrentUin(), 10002u);
        QCOMPARE(combo->count(), 1);

        QPointer<CLuxuryGiftPreview> card = Card();
        QVERIFY(card);
        QCOMPARE(card->parent(), m_dialog.get());
        QVERIFY(card->isHidden());
        QCOMPARE(card->size(), QSize(175, 100));
        // The card is a child of the dialog, so destroying the dialog destroys the card and the
        // QPointer becomes null.
        m_dialog.reset();
        QVERIFY(card.isNull());
    }

    void closeButtonClosesTheDialog()
    {
        ShowDialog();
        m_dialog->findChild<QPushButton*>(QStringLiteral("GiftLuxury_CloseBtn"))->click();
        QVERIFY(!m_dialog->isVisible());
    }

    // ---- the list -------------------------------------------------------------

    void listFollowsTheCatalogue()
    {
        // Loading the sample data replaces the fixture's six gifts, so the expected ids are read
        // back from the host rather than written out.
        QVERIFY(m_host->LoadSampleData(hostsim::HostSim::DefaultSampleDir()));
        m_dialog->InitCommonContainer();
        QList<int> expected;
        for (const GiftInfoPtr& gift : m_host->LuxuryGifts())
            expected << gift->giftId;
        QVERIFY(expected.size() >= 5);
        QList<int> ids;
        for (int row = 0; row < List()->count(); ++row) {
            QListWidgetItem* item = List()->item(row);
            ids << item->data(CGiftLuxuryListWid::kGiftIdRole).toInt();
            QCOMPARE(item->sizeHint(), QSize(128, 46));
            QVERIFY(item->text().isEmpty());
            // The picture is the gift's own (the sample's are 128 x 46 banners).
            const QImage picture = item->icon().pixmap(128, 46).toImage();
            QCOMPARE(picture.size(), QSize(128, 46));
            const QImage file(m_host->FindGift(ids.last())->imagePath);
            QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32).pixel(64, 23),
                     file.convertToFormat(QImage::Format_ARGB32).pixel(64, 23));
            // Chosen, it keeps its colours.
            QCOMPARE(item->icon().pixmap(128, 46, QIcon::Selected).toImage(), picture);
        }
        QCOMPARE(ids, expected);
        // The list asks the host for the catalogue exactly once while it is filled.
        QCOMPARE(m_host->CountCalls(QStringLiteral("IPropData.GetLuxuryGifts(")), 1);
    }

    void listStaysEmptyWithoutCatalogue()
    {
        // Without IPropData the list has nothing to show, and InitCommonContainer() must still
        // finish and leave the list empty.
        QVERIFY(m_host->RemoveComponent("IPropData"));
        m_dialog->InitCommonContainer();
        QCOMPARE(List()->count(), 0);
    }

    // ---- balance, value and count ---------------------------------------------

    void balanceLabel_data()
    {
        QTest::addColumn<int>("beans");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << 0 << QStringLiteral("0豆");
        QTest::newRow("900000000") << 900000000 << QStringLiteral("900000000豆");
        // Up to 900000000 the balance is shown in full; above that it is shown in ten-thousands
        // with the remainder dropped, so 900000001 becomes 90000万.
        QTest::newRow("900000001") << 900000001 << QStringLiteral("90000万豆");
        QTest::newRow("1234567890") << 1234567890 << QStringLiteral("123456万豆");
        // -1 read as unsigned is 4294967295, which is shown as 429496万 after the integer division
        // by 10000.
        QTest::newRow("-1 as unsigned") << -1 << QStringLiteral("429496万豆");
    }

    void balanceLabel()
    {
        QFETCH(int, beans);
        QFETCH(QString, shown);
        m_dialog->SetUserBeans(beans);
        QCOMPARE(Label("GiftLuxury_Beans")->text(), shown);
    }

    void typedCountIsCorrectedAtOnce_data()
    {
        QTest::addColumn<QString>("typed"); // after selecting the whole text; "" erases it
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("corrected");
        QTest::newRow("1315") << QStringLiteral("1315") << kTooMany << QStringLiteral("1314");
        QTest::newRow("0") << QStringLiteral("0") << kValidCount << QStringLiteral("1");
        QTest::newRow("emptied") << QString() << kValidCount << QStringLiteral("1");
    }

    void typedCountIsCorrectedAtOnce()
    {
        QFETCH(QString, typed);
        QFETCH(QString, told);
        QFETCH(QString, corrected);
        ShowDialog();
        // The count starts at "1" with signals blocked, so the selectAll() and the key presses
        // below are the only edits the correction sees.
        SetCountQuietly(QStringLiteral("1"));
        QLineEdit* edit = CountBox()->lineEdit();
        edit->setFocus();
        edit->selectAll();
        ModalHelper modal;
        // The message box is modal and opens during the key press itself, so the answer must be
        // queued before typing.
        modal.PressMsgBoxButton(1);
        if (typed.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, typed);

        QCOMPARE(modal.Failures(), QStringList());
        QCOMPARE(modal.Dialogs().size(), 1);
        QCOMPARE(modal.Dialogs().first().text, told);
        // "1315" is cut back to 1314, while "0" and an emptied box both fall back to 1; each case
        // shows exactly one message box.
        QCOMPARE(CountBox()->currentText(), corrected);
    }

    void valueLabelOfTheChosenGift_data()
    {
        QTest::addColumn<int>("giftId");
        QTest::addColumn<int>("countIndex");
        QTest::addColumn<QString>("shown");
        // Entries: 0 "1314", 1 "999", ... 9 "1".
        QTest::newRow("beans") << 3001 << 9 << QStringLiteral("100000豆");
        // 100000 beans x 999 = 99900000, still shown in full with "豆".
        QTest::newRow("beans, 999") << 3001 << 1 << QStringLiteral("99900000豆");
        // Index 5 is "199"; 5000000 x 199 = 995000000, above 900000000, so it is shown as 99500万
        // with a space before "豆", unlike the balance label.
        QTest::newRow("ten-thousands") << 3999 << 5 << QStringLiteral("99500万 豆");
        // 3268621 x 1314 wraps to 698 in 32 bits.
        QTest::newRow("beyond 32 bits") << 3500 << 0 << QStringLiteral("429496万 豆");
    }

    void valueLabelOfTheChosenGift()
    {
        QFETCH(int, giftId);
        QFETCH(int, countIndex);
        QFETCH(QString, shown);
        ShowDialog();
        CountBox()->setCurrentIndex(countIndex);
        QListWidgetItem* item = luxuryfixture::ItemOf(List(), giftId);
        QVERIFY(item);
        // The item is scrolled into view first so that its visual rectangle is on the viewport and
        // the click lands on it.
        List()->scrollToItem(item);
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualItemRect(item).center());
        QCOMPARE(List()->currentItem(), item);
        QCOMPARE(Label("GiftLuxury_Price")->text(), shown);
    }

    void valueFollowsTheCount()
    {
        ShowDialog();
        List()->setCurrentItem(luxuryfixture::ItemOf(List(), 3001));
        // 100000 x 520 = 52000000; the value follows a change of count without a new click on the
        // gift.
        CountBox()->setCurrentIndex(3); // "520"
        QCOMPARE(Label("GiftLuxury_Price")->text(), QStringLiteral("52000000豆"));
        CountBox()->lineEdit()->selectAll();
        // Typing over the selected text replaces the count with "7", so the value becomes 100000 x
        // 7 = 700000.
        QTest::keyClicks(CountBox()->lineEdit(), QStringLiteral("7"));
        QCOMPARE(Label("GiftLuxury_Price")->text(), QStringLiteral("700000豆"));
    }

    void changeRoom()
    {
        ShowDialog();
        QVERIFY(m_host->SendCurrentUserChanged(10002, QStringLiteral("小明")));
        List()->setCurrentItem(luxuryfixture::ItemOf(List(), 3001));
        CountBox()->setCurrentIndex(1);
        QCOMPARE(Label("GiftLuxury_Price")->text(), QStringLiteral("99900000豆"));

        // ChangeRoom() clears the recipient, puts the count back to "1" and sets the value label
        // to "0" without the "豆" that the form starts with.
        m_dialog->ChangeRoom();
        QCOMPARE(UserBox()->GetCurrentUin(), 0u);
        QCOMPARE(CountBox()->currentText(), QStringLiteral("1"));
        QCOMPARE(Label("GiftLuxury_Price")->text(), QStringLiteral("0"));
    }

    // ---- sending ----------------------------------------------------------------

    void send_data()
    {
        QTest::addColumn<LuxurySendCase>("row");
        {
            LuxurySendCase row;
            // With sending locked the press stops at once: no message box and no other host call,
            // which is checked below.
            row.setup = Setup([](hostsim::HostSim& h) { h.SetSendLocked(true); });
            row.giftId = 3001;
            row.count = "1";
            row.recipient = true;
            QTest::newRow("input locked: nothing at all") << row;
        }
        {
            LuxurySendCase row;
            row.giftId = -1;
            row.count = "1";
            row.recipient = true;
            row.told = kChooseGift;
            QTest::newRow("no item") << row;
        }
        {
            LuxurySendCase row;
            row.giftId = 0;
            row.count = "1";
            row.recipient = true;
            row.told = kChooseGift;
            QTest::newRow("gift id 0") << row;
        }
        {
            LuxurySendCase row;
            row.giftId = 3001;
            row.count = "0";
            row.recipient = true;
            row.told = kValidCount;
            QTest::newRow("count 0") << row;
        }
        {
            // On send, 1315 gets the general count message, not the "不能超过1314" text that typing it
            // gives.
            LuxurySendCase row;
            row.giftId = 3001;
            row.count = "1315";
            row.recipient = true;
            row.told = kValidCount;
            QTest::newRow("count 1315") << row;
        }
        {
            LuxurySendCase row;
            row.giftId = 3001;
            row.count = "-2";
            row.recipient = true;
            row.told = kValidCount;
            QTest::newRow("count negative") << row;
        }
        {
            LuxurySendCase row;
            row.giftId = 3001;
            row.count = "abc";
            row.recipient = true;
            row.told = kValidCount;
            QTest::newRow("count not a number") << row;
        }
        {
            LuxurySendCase row;
            // The catalogue is removed after the list was filled, so an item is still current but
            // the send finds no gift data and gives up without a message.
            row.setup = Setup([](hostsim::HostSim& h) { h.RemoveComponent("IPropData"); });
            row.giftId = 3001;
            row.count = "1";
            row.recipient = true;
            QTest::newRow("no catalogue: silent") << row;
        }
        {
            LuxurySendCase row;
            row.giftId = 3001;
            row.count = "1";
            // No recipient is chosen; this check comes before the balance is read, so balanceAsked
            // stays false.
            row.recipient = false;
            row.told = kNoRecipient;
            QTest::newRow("no recipient, before any balance query") << row;
        }
        {
            LuxurySendCase row;
            // 100000 x 2 = 200000 beans against a balance of 199999: one bean short.
            row.setup = Setup([](hostsim::HostSim& h) { h.SetBeanBalance(199999); });
            row.giftId = 3001;
            row.count = "2";
            row.recipient = true;
            row.told = kNotEnoughStart;
            row.balanceAsked = true;
            QTest::newRow("balance short") << row;
        }
        {
            // This row and the next leave balanceAsked false, so the shortfall message is expected
            // without any IUserWealth call.
            LuxurySendCase row;
            row.giftId = 3500;
            row.count = "1314";
            row.recipient = true;
            row.told = kNotEnoughStart;
            QTest::newRow("total wraps in 32 bits: never enough") << row;
        }
        {
            // 5000000 x 1000 = 5000000000, which does not fit in 32 bits.
            LuxurySendCase row;
            row.giftId = 3999;
            row.count = "1000";
            row.recipient = true;
            row.told = kNotEnoughStart;
            QTest::newRow("overflow 5000000 x 1000") << row;
        }
        {
            LuxurySendCase row;
            // The balance is enough, so IUserWealth is read before the missing room manager stops
            // the send without a message.
            row.setup = Setup([](hostsim::HostSim& h) { h.RemoveComponent("IRoomIOManager"); });
            row.giftId = 3001;
            row.count = "1";
            row.recipient = true;
            row.balanceAsked = true;
            QTest::newRow("no room manager: silent") << row;
        }
        {
            LuxurySendCase row;
            row.setup = Setup([](hostsim::HostSim& h) { h.RemoveComponent("IUserListManager"); });
            row.giftId = 3001;
            row.count = "1";
            row.recipient = true;
            row.balanceAsked = true;
            QTest::newRow("no user list: silent") << row;
        }
        {
            LuxurySendCase row;
            // The recipient stays chosen in the box but is removed from the host's users, so the
            // lookup after the balance read fails and the user is told to choose again.
            row.setup = Setup([](hostsim::HostSim& h) { h.RemoveUser(10002); });
            row.giftId = 3001;
            row.count = "1";
            row.recipient = true;
            row.told = kRecipientLeft;
            row.balanceAsked = true;
            QTest::newRow("recipient gone") << row;
        }
        {
            // Every check passes and the words dialog opens; pressing "取消" there must stop the
            // send before IPropSender is called.
            LuxurySendCase row;
            row.giftId = 3001;
            row.count = "2";
            row.recipient = true;
            row.balanceAsked = true;
            row.wordsExpected = true;
            QTest::newRow("all checks pass") << row;
        }
    }

    void send()
    {
        QFETCH(LuxurySendCase, row);
        ShowDialog();
        if (row.recipient)
            QVERIFY(m_host->SendCurrentUserChanged(10002, QStringLiteral("小明")));
        if (row.giftId >= 0)
            List()->setCurrentItem(luxuryfixture::ItemOf(List(), row.giftId));
        // The count is set with signals blocked so that invalid counts reach the send checks
        // unchanged.
        SetCountQuietly(row.count);
        row.setup(*m_host);
        // The log is cleared after setup, so the counts below see only the calls made by Press().
        m_host->ClearCalls();
        QSignalSpy signal(m_dialog.get(), &CLuxuryGiftUIDlg::SigSendLuxuryGift);

        ModalHelper modal;
        // The button index passed to ModalHelper differs for the not-enough box; every other
        // message box gets 1.
        if (!row.told.isEmpty())
            modal.PressMsgBoxButton(row.told == kNotEnoughStart ? 8 : 1);
        if (row.wordsExpected)
            modal.Run([](QWidget* d) { ButtonWithText(d, QStringLiteral("取消"))->click(); });
        Press();

        QCOMPARE(modal.Failures(), QStringList());
        QCOMPARE(modal.Pending(), 0);
        // Each row expects at most one message box, and the words dialog only when no message box
        // is expected, so the total is 0, 1 or 1.
        const int dialogs = (row.told.isEmpty() ? 0 : 1) + (row.wordsExpected ? 1 : 0);
        QCOMPARE(modal.Dialogs().size(), dialogs);
        if (!row.told.isEmpty())
            QVERIFY2(modal.Dialogs().first().text.startsWith(row.told),
                     qPrintable(modal.Dialogs().first().text));
        if (row.wordsExpected)
            QCOMPARE(modal.Dialogs().last().className, QStringLiteral("CAddWordsAlertDlg"));
        // Whether any IUserWealth call happened must match the row's balanceAsked flag, which
        // shows where the balance read falls among the checks.
        QCOMPARE(m_host->CountCalls(QStringLiteral("IUserWealth.")) > 0, row.balanceAsked);
        QCOMPARE(m_host->CountCalls(QStringLiteral("IPropSender.")), 0);
        QCOMPARE(signal.count(), 0);
        // For the locked row the whole call log is compared, proving that the lock check is the
        // first and only thing the press does.
        if (QTest::currentDataTag() == QLatin1String("input locked: nothing at all"))
            QCOMPARE(m_host->Calls(), QStringList{QStringLiteral("ITextEditView.IsSendLocked(0)")});
        // Typed through the line edit, 1000 passes the correction, and the value shows 5000000 x
        // 1000 = 5000000000 as 500000万 without wrapping.
        if (QTest::currentDataTag() == QLatin1String("overflow 5000000 x 1000")) {
            // Typed the ordinary way, the count shows the total without wrapping.
            SetCountQuietly(QStringLiteral("1"));
            CountBox()->lineEdit()->selectAll();
            QTest::keyClicks(CountBox()->lineEdit(), QStringLiteral("1000"));
            QCOMPARE(Label("GiftLuxury_Price")->text(), QStringLiteral("500000万 豆"));
        }
    }

    void sendThroughTheWordsDialog_data()
    {
        QTest::addColumn<WordsSendCase>("row");
        {
            WordsSendCase row;
            row.giftId = 3000;
            row.count = "3";
            row.marquee = false;
            // The label joins the recipient's nickname and uin with the count, the gift's unit and
            // its name, as listed in the host's data.
            row.recipient = "小明(10002) 3辆 金色跑车";
            // 80000 x 3 = 240000; the words dialog shows the value with a space and "趣豆", unlike
            // the main dialog's "豆".
            row.value = "240000 趣豆";
            row.words = "";
            QTest::newRow("3000: below the range, no words") << row;
        }
        {
            WordsSendCase row;
            row.giftId = 3001;
            row.count = "2";
            row.marquee = true;
            row.recipient = "小明(10002) 2辆 豪华马车";
            row.value = "200000 趣豆";
            // Only gifts 3001 and 3998 offer their extra text as words; 3000 and 3999 have extra
            // text in the fixture too, but the dialog offers nothing for them.
            row.words = "愿你一路风光";
            QTest::newRow("3001: first of the range") << row;
        }
        {
            WordsSendCase row;
            row.giftId = 3998;
            row.count = "10";
            row.marquee = false;
            row.recipient = "小明(10002) 10架 私人飞机";
            row.value = "3000000 趣豆";
            row.words = "带你飞";
            QTest::newRow("3998: last of the range") << row;
        }
        {
            WordsSendCase row;
            row.giftId = 3999;
            row.count = "1";
            row.marquee = true;
            row.recipient = "小明(10002) 1艘 星际战舰";
            row.value = "5000000 趣豆";
            // With no words offered, an empty string is sent, and the marquee flag is passed on as
            // it was checked.
            row.words = "";
            QTest::newRow("3999: above the range, no words") << row;
        }
    }

    void sendThroughTheWordsDialog()
    {
        QFETCH(WordsSendCase, row);
        ShowDialog();
        QVERIFY(m_host->SendCurrentUserChanged(10002, QStringLiteral("小明")));
        List()->setCurrentItem(luxuryfixture::ItemOf(List(), row.giftId));
        SetCountQuietly(row.count);
        m_host->ClearCalls();
        QSignalSpy signal(m_dialog.get(), &CLuxuryGiftUIDlg::SigSendLuxuryGift);

        ModalHelper modal;
        WordsSeen seen;
        QWidget* wordsParent = m_dialog.get();
        // The callback runs while the words dialog is open: it reads the labels and the offered
        // words, sets the marquee box and confirms.
        modal.Run([&](QWidget* d) {
            seen.recipient = d->findChild<QLabel*>(QStringLiteral("lab_nickanduin"))->text();
            seen.value = d->findChild<QLabel*>(QStringLiteral("lab_value"))->text();
            seen.words = d->findChild<QTextEdit*>(QStringLiteral("edit_words"))->toPlainText();
            // wordsParent starts as the dialog, so the nullptr check below passes only if the
            // callback ran and the words dialog had no parent widget.
            wordsParent = d->parentWidget();
            d->findChild<QAbstractButton*>(QStringLiteral("m_checkboxMarquee"))->setChecked(row.marquee);
            ButtonWithText(d, QStringLiteral("确定"))->click();
        });
        Press();

        QCOMPARE(modal.Failures(), QStringList());
        QCOMPARE(modal.Dialogs().size(), 1);
        QCOMPARE(seen.recipient, row.recipient);
        QCOMPARE(seen.value, row.value);
        QCOMPARE(seen.words, row.words);
        QCOMPARE(wordsParent, nullptr);
        QCOMPARE(m_host->CountCalls(QStringLiteral("IPropSender.SendProp(")), 1);
        // arg(giftId) fills %1 first, then the three-string arg() fills %2, %3 and %4 in order,
        // giving for example SendProp(10002, 3001, 2, true, "愿你一路风光", 0).
        const QString sent =
            QStringLiteral("IPropSender.SendProp(10002, %1, %2, %3, \"%4\", 0)")
                .arg(row.giftId)
                .arg(row.count, row.marquee ? QStringLiteral("true") : QStringLiteral("false"), row.words);
        QVERIFY2(m_host->HasCall(sent), qPrintable(m_host->Calls().join('\n')));
        // The recipient is looked up in the room's user list.
        QVERIFY(m_host->HasCall(QStringLiteral("IUserListManager.GetUserInfo(10002)")));
        // A successful send goes through the host's prop sender, not through the dialog's
        // SigSendLuxuryGift signal.
        QCOMPARE(signal.count(), 0);
    }

    // ---- hover --------------------------------------------------------------------

    void crossingItemsQuicklyShowsNoCard()
    {
        ShowDialog();
        // Six items, one per gift in the fixture's catalogue; the loop below crosses the first
        // three twice.
        QCOMPARE(List()->count(), 6);
        QElapsedTimer clock;
        for (int round = 0; round < 2; ++round) {
            for (int row = 0; row < 3; ++row) {
                QListWidgetItem* item = List()->item(row);
                List()->scrollToItem(item);
                MovePointer(GlobalCentre(item));
                clock.start();
                // Every item entered hides the card and starts the delay afresh.
                QVERIFY(!Card()->isVisible());
                QVERIFY(HoverTimer()->isActive());
                // The interval is 500 ms, so more than 400 ms left shows that the timer was
                // restarted when this item was entered.
                QVERIFY(HoverTimer()->remainingTime() > 400);
                // After 100 ms the card must still be hidden, because the delay has not run out.
                QTest::qWait(100);
                // A machine that lagged past the delay proves nothing here.
                if (clock.elapsed() < 450)
                    QVERIFY(!Card()->isVisible());
            }
        }
    }

    void restingShowsTheCardAboveTheItem()
    {
        ShowDialog();
        QListWidgetItem* item = List()->item(1);
        const int giftId = item->data(CGiftLuxuryListWid::kGiftIdRole).toInt();
        const QPoint centre = GlobalCentre(item);
        // Off the centre: the card is placed by the item, not by the pointer.
        MovePointer(centre + QPoint(-30, 10));
        QVERIFY(HoverTimer()->isActive());
        // The card appears only after the pointer has rested for this 500 ms delay, and the timer
        // is stopped once the card is shown.
        QCOMPARE(HoverTimer()->interval(), 500);
        QTRY_VERIFY_WITH_TIMEOUT(Card()->isVisible(), 3000);
        QVERIFY(!HoverTimer()->isActive());

        const QRect card = Card()->geometry();
        // A 175-pixel-wide card cannot be centred exactly on a pixel, so one pixel of rounding is
        // allowed.
        QVERIFY2(
            qAbs(card.center().x() - centre.x()) <= 1,
            qPrintable(QStringLiteral("card %1, item centre %2").arg(card.center().x()).arg(centre.x())));
        // geometry().bottom() is the last row of the card, so bottom() + 1 is the edge that sits
        // 25 pixels above the item's centre.
        QCOMPARE(card.bottom() + 1, centre.y() - 25);
        QCOMPARE(card.size(), QSize(175, 100));
        // The card's movie plays the hovered gift's animation file, and its name label holds the
        // gift's name.
        QCOMPARE(Card()->findChild<QMovie*>()->fileName(), m_host->FindGift(giftId)->animationPath);
        QVERIFY(Card()
                    ->findChild<QLabel*>(QStringLiteral("lbName"))
                    ->text()
                    .contains(m_host->FindGift(giftId)->name));
    }

    void leavingHidesTheCardAndStopsTheTimer()
    {
        ShowDialog();
        MovePointer(GlobalCentre(List()->item(0)));
        QTRY_VERIFY_WITH_TIMEOUT(Card()->isVisible(), 3000);
        // Leaving for a point outside the dialog hides the card; QTRY allows for the leave event
        // to arrive later.
        MovePointer(QPoint(20, 20));
        QTRY_VERIFY(!Card()->isVisible());

        // Leaving before the delay ends: no card later either.
        MovePointer(GlobalCentre(List()->item(2)));
        QVERIFY(HoverTimer()->isActive());
        // Leaving before the delay ends stops the timer at once, so no card can appear afterwards.
        MovePointer(QPoint(20, 20));
        QVERIFY(!HoverTimer()->isActive());
        // Waiting longer than the 500 ms delay confirms that no card shows up late.
        QTest::qWait(600);
        QVERIFY(!Card()->isVisible());
    }

    void enteringAnotherItemHidesTheShownCard()
    {
        ShowDialog();
        MovePointer(GlobalCentre(List()->item(0)));
        QTRY_VERIFY_WITH_TIMEOUT(Card()->isVisible(), 3000);
        MovePointer(GlobalCentre(List()->item(1)));
        // Entering another item hides the shown card at once and restarts the delay for the new
        // item.
        QVERIFY(!Card()->isVisible());
        QVERIFY(HoverTimer()->isActive());
    }
};

QTEST_MAIN(TestLuxuryGiftUIDlg)
#include "tst_luxurygiftdlg.moc"
