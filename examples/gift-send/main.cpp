// A gift sent end to end, as a host sees it, in a room (`gift-send room`) or in a
// private chat (`gift-send private`). The host registers what the gift panel asks of
// it, creates the panel and connects SigSendGift; the user opens the common gifts,
// clicks a gift, gets a recipient from the host's chat-target notification, types a
// count and presses send. SigSendGift then tells the host what to buy.

#include "FakeHost.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace fakehost;

namespace {

constexpr unsigned kMe = 10001, kFriend = 10002;
constexpr int kRose = 1001, kCastle = 1002;

// What the host's SigSendGift handler received.
struct Purchase
{
    int count = 0; // number of signals
    uint32 to = 0;
    int giftId = 0, pieces = 0;
    bool marquee = false;
    QString nick; // the recipient, as the host's chat line names him
};

void RegisterHost(bool privateChat)
{
    auto* catalogue = new Catalogue;
    catalogue->categories = {{2, QStringLiteral("热门")}};
    catalogue->AddGift(kRose, "玫瑰", "朵", 10, 2);
    catalogue->AddGift(kCastle, "城堡", "座", 100000, 2);
    com::RegisterComponent<IPropData>(catalogue);
    com::RegisterComponent<IRoomLoginManager>(new Login(kMe));
    // Who is in the room, and which balance pays: the room's or the private chat's.
    com::RegisterComponent<IRoomIOManager>(new RoomIO(privateChat ? 2 : 1));
    if (privateChat) {
        auto* users = new PtpUserList;
        users->nicks[kFriend] = "Xiaoming";
        com::RegisterComponent<IPTPUserListManager>(users);
        auto* beans = new ChatBeans;
        beans->beans = 1000000;
        com::RegisterComponent<IP2PGiftPropController>(beans);
    } else {
        auto* users = new UserList;
        users->nicks[kFriend] = "Xiaoming";
        com::RegisterComponent<IUserListManager>(users);
        auto* beans = new RoomBeans;
        beans->beans = 1000000;
        com::RegisterComponent<IUserWealth>(beans);
    }
}

// Clicks the cell of `giftId` in the grid on show, as the user does.
bool ClickGift(QWidget* container, int giftId)
{
    auto* grid = Shown<GiftListView>(container);
    if (!grid)
        return false;
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        const QModelIndex cell = grid->model()->index(row, 0);
        if (cell.data(GiftListViewModel::IdRole).toInt() != giftId)
            continue;
        if (!QTest::qWaitFor([&] { return grid->visualRect(cell).isValid(); }))
            return false;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        return true;
    }
    return false;
}

void TypeCount(QWidget* container, const QString& count)
{
    QLineEdit* edit = Shown<QComboBox>(container, QStringLiteral("m_pComboCount"))->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, count);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool privateChat = argc > 1 && QLatin1String(argv[1]) == QLatin1String("private");
    std::printf("gift sent in %s\n", privateChat ? "a private chat" : "a room");
    Checks check;
    RegisterHost(privateChat);

    CGiftUIDlg panel;
    panel.Initialize(privateChat ? GIFT_VIEW_PRIVATE_CHAT : GIFT_VIEW_ROOM);
    panel.SetUserBeans(1000000);
    Purchase bought;
    QObject::connect(&panel, &CGiftUIDlg::SigSendGift, &panel,
                     [&bought](uint32 to, int giftId, int pieces, bool marquee) {
                         bought = {bought.count + 1, to, giftId, pieces, marquee, QString()};
                         UtilFunction::GetUserNick(to, bought.nick);
                     });
    panel.resize(434, 255);
    panel.show();

    QPushButton* flashTab = Button(&panel, "GiftPanel_Tab1", QStringLiteral("动感礼物"));
    check(flashTab && flashTab->isVisible() != privateChat, "flash gifts are offered in rooms only");
    Button(&panel, "GiftPanel_Tab1", QStringLiteral("传情礼物"))->click();
    QWidget* common = Shown<CGiftContainer>(&panel);
    Button(common, "Gift_Category_Tab", QStringLiteral("热门"))->click();
    check(ClickGift(common, kRose), "the catalogue's category tab shows the rose");

    // The host names the chat target; every send bar takes him as the recipient.
    Send(notify::kMsgCurrentTargetChanged,
         {{notify::MSG_Key_Uin, kFriend}, {notify::MSG_Key_Nick, QStringLiteral("Xiaoming")}});
    check(Shown<CUserCombox>(common)->GetCurrentUin() == kFriend, "the chat target becomes the recipient");
    TypeCount(common, QStringLiteral("3"));
    check(Shown<QLabel>(common, QStringLiteral("m_pLabelPrice"))->text() == QStringLiteral("30"),
          "the send bar shows price x count: 30");
    Shown<QToolButton>(common, QStringLiteral("GiftPanel_GiftButton"))->click();
    check(bought.count == 1 && bought.to == kFriend && bought.giftId == kRose && bought.pieces == 3 &&
              !bought.marquee,
          "SigSendGift(10002, 1001, 3, false)");
    check(bought.nick == QStringLiteral("Xiaoming"), "the host finds the recipient's nickname");

    // 5 castles cost 500000 beans: a room asks for confirmation (the user ticks the
    // marquee); a private chat sends without asking.
    bool asked = false;
    QTimer* answering = AnswerNextModal([&asked](QWidget* prompt) {
        asked = true;
        prompt->findChild<QAbstractButton*>(QStringLiteral("m_checkboxMarquee"))->click();
        Button(prompt, "common_button", QStringLiteral("确定"))->click(); // both buttons share the skin name
    });
    ClickGift(common, kCastle);
    TypeCount(common, QStringLiteral("5"));
    Shown<QToolButton>(common, QStringLiteral("GiftPanel_GiftButton"))->click();
    if (privateChat) {
        delete answering;
        check(!asked && bought.count == 2 && bought.giftId == kCastle && bought.pieces == 5 &&
                  !bought.marquee,
              "private chat: SigSendGift(10002, 1002, 5, false) without confirmation");
    } else {
        check(asked && bought.count == 2 && bought.giftId == kCastle && bought.pieces == 5 && bought.marquee,
              "room: confirmed with the marquee ticked, SigSendGift(10002, 1002, 5, true)");
    }
    com::ResetRegistry();
    return check.ExitCode();
}
