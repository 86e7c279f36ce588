// The backpack of the gift panel, as a host uses it: the host pushes the owned gifts,
// stamps and coupons into the panel's backpack and connects the three "use" signals;
// the user opens the backpack, picks an item on each page and presses its button.

#include "FakeHost.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace fakehost;

namespace {

// kFriend becomes the gift target, so its uin 10002 is the first field of each expected gift and
// stamp record; kMe is only the logged-in user.
constexpr unsigned kMe = 10001, kFriend = 10002;
// kGiftCoupon must equal the coupon's kind in the catalogue, because Catalogue::GetCouponInfo
// returns null when the kind differs.
constexpr int kRose = 1001, kStamp = 6, kCoupon = 9001, kGiftCoupon = 3;

// Registers the host services before the panel is created and initialised; main clears them at
// exit with com::ResetRegistry.
void RegisterHost()
{
    auto* catalogue = new Catalogue;
    // The rose's price of 10 is what makes 4 roses cost 40 in the price check.
    catalogue->AddGift(kRose, "玫瑰", "朵", 10, 2);
    StampInfoPtr stamp(new StampInfo);
    stamp->stampId = kStamp;
    stamp->name = QStringLiteral("大红花");
    stamp->price = 500;
    stamp->duration = 60;
    catalogue->stamps[kStamp] = stamp;
    CouponInfoPtr coupon(new CouponInfo);
    coupon->couponId = kCoupon;
    coupon->kind = kGiftCoupon;
    coupon->name = QStringLiteral("礼物券");
    catalogue->coupons[kCoupon] = coupon;
    com::RegisterComponent<IPropData>(catalogue);
    // In RoomIO, 1 means a room and 2 a private chat.
    com::RegisterComponent<IRoomIOManager>(new RoomIO(1));
    com::RegisterComponent<IRoomLoginManager>(new Login(kMe));
    auto* users = new UserList;
    users->nicks[kFriend] = "Xiaoming";
    com::RegisterComponent<IUserListManager>(users);
}

PropInPackage Owned(std::uint32_t id, int count)
{
    PropInPackage item;
    item.propId = id;
    item.count = count;
    return item; // no start time: never expires
}

// Opens a page by its header button and clicks the first item of its grid.
bool OpenAndPickFirst(CPackageContainer* backpack, const QString& page)
{
    Button(backpack, "Gift_Category_Tab", page)->click();
    // The pages share the grid class, so Shown picks the one visible grid. An empty grid returns
    // false.
    auto* grid = Shown<PackageListView>(backpack);
    if (!grid || grid->model()->rowCount() == 0)
        return false;
    const QModelIndex first = grid->model()->index(0, 0);
    // Waits until the view has laid out the first item; clicking an invalid rect's centre would
    // hit nothing.
    if (!QTest::qWaitFor([&] { return grid->visualRect(first).isValid(); }))
        return false;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(first).center());
    return true;
}

QString Text(QWidget* in, const char* label)
{
    // Returns an empty string when no visible label has that name, so the check fails instead of
    // crashing.
    QLabel* shown = Shown<QLabel>(in, QLatin1String(label));
    return shown ? shown->text() : QString();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Checks check;
    RegisterHost();

    CGiftUIDlg panel;
    panel.Initialize(GIFT_VIEW_ROOM);
    // Entries are appended in emission order, so index 0 is the gift, 1 the stamp and 2 the
    // coupon.
    QStringList used; // the host's record of each signal
    QObject::connect(
        &panel, &CGiftUIDlg::SigUseGiftInPackage, &panel,
        [&used](uint32 to, int giftId, int count, bool fromPackage) {
            // The bool goes to arg as an integer, so true prints as 1, as in "gift 10002 1001 4
            // 1".
            used << QStringLiteral("gift %1 %2 %3 %4").arg(to).arg(giftId).arg(count).arg(fromPackage);
        });
    QObject::connect(&panel, &CGiftUIDlg::SigUseStampInPackage, &panel, [&used](uint32 to, int stampId) {
        used << QStringLiteral("stamp %1 %2").arg(to).arg(stampId);
    });
    QObject::connect(&panel, &CGiftUIDlg::SigUseCouponInPackage, &panel, [&used](uint16 couponId, int kind) {
        used << QStringLiteral("coupon %1 %2").arg(couponId).arg(kind);
    });

    CPackageContainer* backpack = panel.GetPackageContainer();
    // Only the rose should get a grid row; the later check expects exactly 1.
    backpack->UpdateGiftInPackage({Owned(kRose, 6), Owned(4242, 1)}); // 4242: not in the catalogue
    backpack->UpdateStampInPackage({Owned(kStamp, 2)});
    // Each coupon comes with its kind, which the panel passes on in SigUseCouponInPackage.
    backpack->UpdateCouponInPackage({{Owned(kCoupon, 1), kGiftCoupon}});
    panel.resize(434, 255);
    panel.show();
    Button(&panel, "GiftPanel_Tab1", QStringLiteral("包裹"))->click();
    // Send delivers the notification synchronously, so Xiaoming is already the target when the
    // first item is used.
    Send(notify::kMsgCurrentTargetChanged,
         {{notify::MSG_Key_Uin, kFriend}, {notify::MSG_Key_Nick, QStringLiteral("Xiaoming")}});

    check(OpenAndPickFirst(backpack, QStringLiteral("礼物")), "gifts page: the owned rose can be picked");
    check(Shown<PackageListView>(backpack)->model()->rowCount() == 1,
          "a gift the catalogue does not know is left out");
    check(Text(backpack, "m_pLabelGiftNum") == QStringLiteral("6个"), "the page shows the 6 roses owned");
    auto* count = Shown<QComboBox>(backpack, QStringLiteral("m_pComboCount"));
    // The third entry is the full owned count: 6 roses give the items 1, 4, 6.
    check(count && count->count() == 3 && count->itemText(2) == QStringLiteral("6"),
          "the count box offers 1, 4 and all 6");
    // Index 1 selects 4, and 4 × 10 gives the expected 40豆.
    count->setCurrentIndex(1);
    check(Text(backpack, "m_pLabelPrice") == QStringLiteral("40豆"), "4 roses are worth 40豆");
    Shown<QToolButton>(backpack, QStringLiteral("GiftPanel_GiftButton"))->click();
    check(used.value(0) == QStringLiteral("gift 10002 1001 4 1"),
          "SigUseGiftInPackage(10002, 1001, 4, true)");

    check(OpenAndPickFirst(backpack, QStringLiteral("印章")), "stamps page: the owned stamp can be picked");
    check(Text(backpack, "labelName") == QStringLiteral("印章:大红花"), "the page names the stamp");
    Shown<QPushButton>(backpack, QStringLiteral("m_pBtSend"))->click();
    check(used.value(1) == QStringLiteral("stamp 10002 6"), "SigUseStampInPackage(10002, 6)");

    check(OpenAndPickFirst(backpack, QStringLiteral("奖券")), "coupons page: the owned coupon can be picked");
    check(Text(backpack, "label") == QStringLiteral("礼物券"), "the page names the coupon");
    Shown<QPushButton>(backpack, QStringLiteral("m_pBtSend"))->click();
    check(used.value(2) == QStringLiteral("coupon 9001 3"), "SigUseCouponInPackage(9001, 3)");
    // Three entries after three presses show that no press emitted a second signal.
    check(used.size() == 3, "each press emitted exactly one signal");
    com::ResetRegistry();
    return check.ExitCode();
}
