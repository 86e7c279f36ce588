// The checks of a gift send where the gift dialog and the luxury dialog ask them
// differently: which user list finds the recipient, which catalogue and which balance
// serve the send, and how a typed count is judged. Each check tells its own refusal.

#include <QtTest>

#include "GiftDialogFixture.h"
#include "TestSupport.h"
#include "gift/SendChecks.h"

using Setup = std::function<void(hostsim::HostSim&)>;
// Lets a host-setup callable travel in a QTest data column, so each row can change the host before
// its check runs.
Q_DECLARE_METATYPE(Setup)

namespace {

// The only box text that every row reporting the recipient gone expects.
const QString kLeft = QStringLiteral("您要赠与礼物的好友已经离开，请重新选择");
// Only this opening of the shortfall box's HTML is compared.
const QString kNotEnoughStart = QStringLiteral("<p>&nbsp;<img src=':/ico/warning.png'/>");

// Returns a setup that removes the named component from the host. The pointer is captured as it
// is, so it must outlive the row, as string literals do.
Setup Remove(const char* component)
{
    return [component](hostsim::HostSim& h) { h.RemoveComponent(component); };
}

// Returns a setup that sets the host's room kind. Rows call kind 2 point-to-point and kind 7
// unknown.
Setup RoomKind(int kind)
{
    return [kind](hostsim::HostSim& h) { h.SetRoomType(kind); };
}

// Gifts around the ids whose extra text is offered as default words.
void AddWordsGifts(hostsim::HostSim& host)
{
    // Four luxury gifts at 1000 beans each, all with the same extra text. readCatalogue expects
    // only ids 3001 to 3998 to pass that text on as words, so 3000 and 3999 sit just outside that
    // range.
    std::vector<GiftInfoPtr> gifts;
    for (int id : {3000, 3001, 3998, 3999}) {
        GiftInfoPtr gift = giftdialogfixture::Gift(id, 1, 1000, QStringLiteral("跑车"), QStringLiteral("辆"));
        gift->extraText = QStringLiteral("一路顺风");
        gifts.push_back(gift);
    }
    host.SetLuxuryGifts(gifts);
}

} // namespace

class TestSendChecks : public QObject
{
    Q_OBJECT

private:
    // Created fresh by init. cleanup deletes it without resetting the pointer, and the next init
    // overwrites it.
    hostsim::HostSim* m_host = nullptr;

    // What the boxes of one check said, in order.
    QStringList Told(ModalHelper& modal) const
    {
        // Compared as an ordered list, so a check that showed two boxes would need both texts in
        // that order.
        QStringList texts;
        for (const ModalHelper::SeenDialog& dialog : modal.Dialogs())
            texts << dialog.text;
        return texts;
    }

private slots:
    void init()
    {
        m_host = new hostsim::HostSim;
        m_host->Install();
        // Fills the host with the shared fixture data that the rows rely on, including the users
        // and the two balances noted below.
        giftdialogfixture::Populate(*m_host);
    }

    void cleanup()
    {
        delete m_host;
        QVERIFY2(LeftoverTopLevels().isEmpty(), qPrintable(LeftoverTopLevels().join(", ")));
    }

    // With the serving list, the room kind picks the list. The default kind finds room users, kind
    // 2 asks the point-to-point list, and an unknown kind or a missing list reports the recipient
    // gone. RoomUsersOnly ignores the kind. With no room component, or with RoomUsersOnly and no
    // list, the check refuses without a box.
    void recipientStillInRoom_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<unsigned>("uin");
        QTest::addColumn<bool>("goOn");
        QTest::addColumn<QString>("told"); // "" when silent
        QTest::addColumn<QString>("nick");
        const int serving = int(sendcheck::UserList::ServingTheRoom);
        const int roomUsers = int(sendcheck::UserList::RoomUsersOnly);
        const Setup none = [](hostsim::HostSim&) {};
        // Puts 10003 only in the point-to-point list. In a kind 2 room the serving list finds it
        // there, while 10002 counts as gone.
        const Setup ptpUser = [](hostsim::HostSim& h) {
            h.SetRoomType(2);
            hostsim::SimUser user(10003, QStringLiteral("小红"));
            user.inRoomList = false;
            user.inPtpList = true;
            h.SetUser(user);
        };

        QTest::newRow("room list, in the room") << serving << none << 10002u << true << ""
                                                << "小明";
        QTest::newRow("room list, gone") << serving << none << 10009u << false << kLeft << "";
        QTest::newRow("point-to-point room asks its own list")
            << serving << RoomKind(2) << 10002u << false << kLeft << "";
        QTest::newRow("point-to-point user found") << serving << ptpUser << 10003u << true << ""
                                                   << "小红";
        QTest::newRow("missing list counts as gone")
            << serving << Remove("IUserListManager") << 10002u << false << kLeft << "";
        QTest::newRow("unknown room kind counts as gone")
            << serving << RoomKind(7) << 10002u << false << kLeft << "";
        QTest::newRow("no room component: silent")
            << serving << Remove("IRoomIOManager") << 10002u << false << ""
            << "";
        QTest::newRow("room users only, whatever the kind")
            << roomUsers << RoomKind(2) << 10002u << true << ""
            << "小明";
        QTest::newRow("room users only, gone") << roomUsers << none << 10009u << false << kLeft << "";
        QTest::newRow("room users only, missing list: silent")
            << roomUsers << Remove("IUserListManager") << 10002u << false << ""
            << "";
        QTest::newRow("room users only, no room component: silent")
            << roomUsers << Remove("IRoomIOManager") << 10002u << false << ""
            << "";
    }

    void recipientStillInRoom()
    {
        QFETCH(int, list);
        QFETCH(Setup, setup);
        QFETCH(unsigned, uin);
        QFETCH(bool, goOn);
        QFETCH(QString, told);
        QFETCH(QString, nick);
        setup(*m_host);
        QWidget parent;
        ModalHelper modal;
        // A button press is arranged only for rows that expect a box, and ModalHelper must report
        // no failures either way.
        if (!told.isEmpty())
            modal.PressMsgBoxButton(1);

        QString foundNick;
        QCOMPARE(
            sendcheck::RecipientStillInRoom(uin, static_cast<sendcheck::UserList>(list), &parent, foundNick),
            goOn);

        QVERIFY2(modal.Failures().isEmpty(), qPrintable(modal.Failures().join("; ")));
        QCOMPARE(Told(modal), told.isEmpty() ? QStringList() : QStringList{told});
        // foundNick is filled only when the recipient is found, and every refusing row expects it
        // to stay empty.
        QCOMPARE(foundNick, nick);
    }

    // Gifts reads the common catalogue only, while GiftsThenFlash also looks up flash gifts. An id
    // found nowhere still goes on, at price 0 with an empty name. Without IPropData the read
    // refuses. Words are given only for ids 3001 to 3998, and withoutRecipient is set only for
    // flash gift 5001.
    void readCatalogue_data()
    {
        QTest::addColumn<int>("catalogue");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("giftId");
        QTest::addColumn<bool>("goOn");
        QTest::addColumn<qint64>("price");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("withoutRecipient");
        const int gifts = int(sendcheck::Catalogue::Gifts);
        const int thenFlash = int(sendcheck::Catalogue::GiftsThenFlash);
        const Setup none = [](hostsim::HostSim&) {};
        const QString car = QStringLiteral("跑车"), words = QStringLiteral("一路顺风");

        QTest::newRow("common gift") << gifts << none << 1001 << true << qint64(100) << "玫瑰"
                                     << "" << false;
        QTest::newRow("flash id, common gifts only: unknown")
            << gifts << none << 5001 << true << qint64(0) << ""
            << "" << false;
        QTest::newRow("flash gift for everyone")
            << thenFlash << none << 5001 << true << qint64(1000) << "烟花"
            << "" << true;
        QTest::newRow("flash gift with a recipient")
            << thenFlash << none << 5002 << true << qint64(200) << "彩虹"
            << "" << false;
        QTest::newRow("unknown id goes on at price 0") << thenFlash << none << 7777 << true << qint64(0) << ""
                                                       << "" << false;
        QTest::newRow("no words below 3001")
            << gifts << Setup(AddWordsGifts) << 3000 << true << qint64(1000) << car << "" << false;
        QTest::newRow("words from 3001")
            << gifts << Setup(AddWordsGifts) << 3001 << true << qint64(1000) << car << words << false;
        QTest::newRow("words up to 3998")
            << gifts << Setup(AddWordsGifts) << 3998 << true << qint64(1000) << car << words << false;
        QTest::newRow("no words above 3998")
            << gifts << Setup(AddWordsGifts) << 3999 << true << qint64(1000) << car << "" << false;
        QTest::newRow("no catalogue: silent")
            << thenFlash << Remove("IPropData") << 1001 << false << qint64(0) << ""
            << "" << false;
    }

    void readCatalogue()
    {
        QFETCH(int, catalogue);
        QFETCH(Setup, setup);
        QFETCH(int, giftId);
        QFETCH(bool, goOn);
        QFETCH(qint64, price);
        QFETCH(QString, name);
        QFETCH(QString, words);
        QFETCH(bool, withoutRecipient);
        setup(*m_host);
        // Clearing the calls made by setup leaves the count below with only the read's own calls.
        m_host->ClearCalls();

        sendcheck::GiftRecord gift;
        QCOMPARE(sendcheck::ReadCatalogue(giftId, static_cast<sendcheck::Catalogue>(catalogue), gift), goOn);

        QCOMPARE(gift.price, price);
        QCOMPARE(gift.name, name);
        QCOMPARE(gift.words, words);
        QCOMPARE(gift.withoutRecipient, withoutRecipient);
        // With the common catalogue only, the flash lookup must not be asked at all, not even for
        // an unknown id.
        if (catalogue == int(sendcheck::Catalogue::Gifts))
            QCOMPARE(m_host->CountCalls(QStringLiteral("IPropData.GetFlashGift")), 0);
    }

    // A total equal to the balance passes, and one bean more fails with a box. A total of 0 passes
    // even without a wallet component. Without a wallet, any other total is refused with no box.
    void balanceCovers_data()
    {
        QTest::addColumn<int>("wallet");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<quint64>("total");
        QTest::addColumn<bool>("goOn");
        QTest::addColumn<bool>("shortfallBox");
        QTest::addColumn<QString>("asked"); // the balance component asked, "" for none
        const int room = int(sendcheck::Wallet::Room);
        const int privateChat = int(sendcheck::Wallet::PrivateChat);
        const Setup none = [](hostsim::HostSim&) {};
        const QString wealth = QStringLiteral("IUserWealth."), im = QStringLiteral("IP2PGiftPropController.");

        // The fixture's balances: 10000000 room beans, 20000000 private-chat beans.
        QTest::newRow("room: the whole balance")
            << room << none << quint64(10000000) << true << false << wealth;
        QTest::newRow("room: one bean more") << room << none << quint64(10000001) << false << true << wealth;
        QTest::newRow("private chat pays from its own balance")
            << privateChat << none << quint64(20000000) << true << false << im;
        QTest::newRow("private chat: one bean more")
            << privateChat << none << quint64(20000001) << false << true << im;
        QTest::newRow("nothing to pay passes without a wallet")
            << room << Remove("IUserWealth") << quint64(0) << true << false << "";
        // 0x100000000 is 2^32 = 4294967296, one past the largest 32-bit unsigned value. It is
        // refused with a box, and neither balance component is asked.
        QTest::newRow("beyond any balance: box without asking")
            << room << none << quint64(0x100000000ull) << false << true << "";
        QTest::newRow("no wallet: silent")
            << room << Remove("IUserWealth") << quint64(100) << false << false << "";
    }

    void balanceCovers()
    {
        QFETCH(int, wallet);
        QFETCH(Setup, setup);
        QFETCH(quint64, total);
        QFETCH(bool, goOn);
        QFETCH(bool, shortfallBox);
        QFETCH(QString, asked);
        setup(*m_host);
        // After this clear, the asked column reflects the calls made by BalanceCovers alone.
        m_host->ClearCalls();
        QWidget parent;
        ModalHelper modal;
        if (shortfallBox)
            modal.PressMsgBoxButton(8); // "关闭"

        QCOMPARE(sendcheck::BalanceCovers(static_cast<sendcheck::Wallet>(wallet), total, &parent), goOn);

        QVERIFY2(modal.Failures().isEmpty(), qPrintable(modal.Failures().join("; ")));
        QCOMPARE(modal.Dialogs().size(), shortfallBox ? 1 : 0);
        if (shortfallBox)
            QVERIFY(modal.Dialogs().at(0).text.startsWith(kNotEnoughStart));
        // Each balance component must be called exactly when it is the one the row names. A room
        // check never asks the private-chat controller, or the reverse, and an empty asked means
        // neither is called.
        for (const QString& component :
             {QStringLiteral("IUserWealth."), QStringLiteral("IP2PGiftPropController.")})
            QCOMPARE(m_host->CountCalls(component) > 0, component == asked);
    }

    // Counts up to 1314 are valid, and 1315 is too many with a box of its own. Zero, text that is
    // not a number, and numbers beyond int range share the box asking for a valid count. A count
    // of -5 is reported Valid.
    void countText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("told");
        const int valid = int(sendcheck::CountText::Valid);
        const int notValid = int(sendcheck::CountText::NotValid);
        const int tooMany = int(sendcheck::CountText::TooMany);
        const QString enterValid = QStringLiteral("请输入正确的数量");

        QTest::newRow("1") << "1" << valid << "";
        QTest::newRow("1314") << "1314" << valid << "";
        QTest::newRow("negative passes here") << "-5" << valid << "";
        QTest::newRow("1315") << "1315" << tooMany << "礼物数量不能超过1314";
        QTest::newRow("0") << "0" << notValid << enterValid;
        QTest::newRow("not a number") << "abc" << notValid << enterValid;
        QTest::newRow("beyond int") << "99999999999" << notValid << enterValid;
    }

    void countText()
    {
        QFETCH(QString, text);
        QFETCH(int, verdict);
        QFETCH(QString, told);
        QWidget parent;
        ModalHelper modal;
        if (!told.isEmpty())
            modal.PressMsgBoxButton(1);

        // The verdict is compared as an int because the data column holds ints.
        QCOMPARE(int(sendcheck::CheckCountText(text, &parent)), verdict);

        QVERIFY2(modal.Failures().isEmpty(), qPrintable(modal.Failures().join("; ")));
        QCOMPARE(Told(modal), told.isEmpty() ? QStringList() : QStringList{told});
    }
};

QTEST_MAIN(TestSendChecks)
#include "tst_sendchecks.moc"
