// The backpack container's three updates, fed from the simulated host: which owned
// items become rows and with what, what the host is asked for, and what happens
// when a host component is missing.

#include <QAbstractItemModelTester>
#include <QMovie>
#include <QtTest>

#include "PackageFixture.h"
#include "TestSupport.h"
#include "gift/GiftListViewModel.h"
#include "package/CPackageContainer.h"
#include "package/PackageCouponPage.h"
#include "package/PackageGiftPage.h"
#include "package/PackageModel.h"
#include "package/PackageStampPage.h"
#include "sys/Sys.h"

using packagefixture::Owned;

// Registers PropInPackage with Qt's meta-type system, which QTest::addColumn and QFETCH need
// before they can carry it as a data-table column.
Q_DECLARE_METATYPE(PropInPackage)

namespace {

// One row as "field=value" pairs, for readable table comparisons.
QStringList GiftRow(const CPackageContainer& container, int row)
{
    // Reads the gift page's model row and its preview card at the same index, so the comparison
    // only holds while the model and PreviewRows() stay in step.
    const auto* page = container.findChild<PackageGiftPage*>();
    const QModelIndex index = page->Model()->index(row, 0);
    const PackageItemInfo& card = page->PreviewRows().at(static_cast<size_t>(row));
    // The field order matches the "row" column of giftRows_data: four model roles, with the lucky
    // flag folded to "lucky" or "-", then the four card texts.
    return {index.data(GiftListViewModel::IdRole).toString(),
            index.data(GiftListViewModel::PriceRole).toString(),
            index.data(GiftListViewModel::CountRole).toString(),
            index.data(GiftListViewModel::MarkFlagRole).toBool() ? QStringLiteral("lucky")
                                                                 : QStringLiteral("-"),
            card.m_strName,
            card.m_strPreviewPath,
            card.m_strValue,
            card.m_strExpiry};
}

// Reads every role from KindRole through NoteRole as text, so it relies on those roles being
// numbered consecutively; the stamp and coupon tables list eleven fields in that order.
QStringList ModelRow(const PackageModel* model, int row)
{
    QStringList fields;
    for (int role = PackageModel::KindRole; role <= PackageModel::NoteRole; ++role)
        fields << model->index(row, 0).data(role).toString();
    return fields;
}

QString Centre()
{
    // Builds the screen centre as the host records it in call logs, halving with integer division:
    // a 1920 by 1080 screen gives "960, 540", and a width of 1365 gives 682.
    return QStringLiteral("%1, %2").arg(sys::PrimaryScreenWidth() / 2).arg(sys::PrimaryScreenHeight() / 2);
}

} // namespace

// Each test gets a fresh simulated host, so a component removed in one test is back in the next.
class TestPackageUpdates : public QObject
{
    Q_OBJECT

    hostsim::HostSim* m_host = nullptr;

private slots:
    // Qt runs init before every test function and every data row, so removals and recorded calls
    // never carry over from one row to the next.
    void init()
    {
        m_host = new hostsim::HostSim;
        m_host->Install();
        packagefixture::Populate(*m_host);
    }

    void cleanup()
    {
        // Deletes the host first, then fails if any top-level widget outlived the test, listing
        // the leftovers in the failure message.
        delete m_host;
        QVERIFY2(LeftoverTopLevels().isEmpty(), qPrintable(LeftoverTopLevels().join(", ")));
    }

    void giftRows_data()
    {
        QTest::addColumn<PropInPackage>("item");
        QTest::addColumn<QStringList>("row"); // id, price, count, lucky, name, preview, value, expiry
        // Builds an expected row whose preview path always comes from the id, so 1001 expects
        // "/anim/1001.gif".
        auto row = [](QString id, QString price, QString count, QString lucky, QString name, QString value,
                      QString expiry) {
            return QStringList{id,    price, count, lucky, name, QStringLiteral("/anim/%1.gif").arg(id),
                               value, expiry};
        };
        // This is the expiry text expected whenever an item has no start time.
        const QString never = QStringLiteral("无限期");
        QTest::newRow("never expires")
            << Owned(1001, 3) << row("1001", "10", "3", "-", "玫瑰", "价值:10豆", never);
        // An empty start time wins over any end time, so the row still shows the never-expires
        // text.
        QTest::newRow("no start time: never, whatever the end")
            << Owned(1001, 3, "", "2024-07-01") << row("1001", "10", "3", "-", "玫瑰", "价值:10豆", never);
        // With both times set, the expiry is the start and the end joined by a single hyphen, each
        // left untouched.
        QTest::newRow("expiring") << Owned(1002, 1, "2024-06-01 00:00", "2024-06-08 00:00")
                                  << row("1002", "500", "1", "-", "城堡", "价值:500豆",
                                         "2024-06-01 00:00-2024-06-08 00:00");
        // Times that look like QString placeholders come out literally and in their given order,
        // so neither time is substituted into the other when the expiry is built.
        QTest::newRow("times are text, filled once")
            << Owned(1002, 1, "%2", "%1") << row("1002", "500", "1", "-", "城堡", "价值:500豆", "%2-%1");
        QTest::newRow("lucky") << Owned(1003, 2)
                               << row("1003", "3268621", "2", "lucky", "火箭", "价值:3268621豆", never);
        // Counts are held to the range 0 to 65535, and 65535 itself is kept as is.
        QTest::newRow("65535 pieces")
            << Owned(1006, 65535) << row("1006", "1", "65535", "-", "掌声", "价值:1豆", never);
        // If the count were cut to 16 bits, 65536 would become 0 and 70000 would become 4464
        // (70000 − 65536). Both must show 65535 instead.
        QTest::newRow("65536 pieces do not wrap to 0")
            << Owned(1006, 65536) << row("1006", "1", "65535", "-", "掌声", "价值:1豆", never);
        QTest::newRow("70000 pieces do not wrap to 4464")
            << Owned(1006, 70000) << row("1006", "1", "65535", "-", "掌声", "价值:1豆", never);
        // A negative count becomes 0 rather than dropping the item, so the row still appears.
        QTest::newRow("a negative count is none")
            << Owned(1006, -4) << row("1006", "1", "0", "-", "掌声", "价值:1豆", never);
        // An id missing from the catalogue yields no row at all, so the expected list is empty.
        QTest::newRow("unknown gift left out") << Owned(9999, 1) << QStringList();
    }

    void giftRows()
    {
        QFETCH(PropInPackage, item);
        QFETCH(QStringList, row);
        CPackageContainer container;
        auto* page = container.findChild<PackageGiftPage*>();
        // The tester checks every signal the model emits during the update and aborts the test on
        // the first inconsistency.
        QAbstractItemModelTester tester(page->Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        container.UpdateGiftInPackage({item});
        // An empty expected row means that neither the model nor the preview list may gain an
        // entry.
        QCOMPARE(page->Model()->rowCount(), row.isEmpty() ? 0 : 1);
        QCOMPARE(page->PreviewRows().size(), size_t(row.isEmpty() ? 0 : 1));
        if (!row.isEmpty())
            QCOMPARE(GiftRow(container, 0), row);
    }

    void unknownItemsLeaveBothListsInStep()
    {
        CPackageContainer container;
        // Unknown ids 9999 and 9998 sit between known ones. Skipping them must not shift the
        // preview list against the model, so row 1 is 1002 in both lists.
        container.UpdateGiftInPackage({Owned(1001, 1), Owned(9999, 1), Owned(1002, 2), Owned(9998, 1)});
        auto* page = container.findChild<PackageGiftPage*>();
        QCOMPARE(page->Model()->rowCount(), 2);
        QCOMPARE(GiftRow(container, 0).first(), QStringLiteral("1001"));
        QCOMPARE(GiftRow(container, 1).first(), QStringLiteral("1002"));
        QCOMPARE(page->PreviewRows().at(1).m_strName, QStringLiteral("城堡"));
    }

    void stampRows_data()
    {
        QTest::addColumn<PropInPackage>("item");
        // kind, id, count, price, duration, name, icon, preview, value, expiry, note
        QTest::addColumn<QStringList>("row");
        // Stamp 1 also leads every stampRows update. This second entry with the same id lands in
        // its own row with count 2, so repeated ids are not merged. A stamp's kind is 0, and its
        // preview and note are empty.
        QTest::newRow("stamp") << Owned(1, 2)
                               << QStringList{
                                      "0", "1",          "2",      "100", "60", "可爱", "/stamps/1.png",
                                      "",  "价值:100豆", "无限期", ""};
        QTest::newRow("expiring") << Owned(2, 1, "2024-06-01", "2024-06-30")
                                  << QStringList{"0",
                                                 "2",
                                                 "1",
                                                 "200",
                                                 "1440",
                                                 "霸气",
                                                 "/stamps/2.png",
                                                 "",
                                                 "价值:200豆",
                                                 "2024-06-01-2024-06-30",
                                                 ""};
        // A price of 1000000000 is above 900000000, so the value is shown in ten-thousands:
        // 1000000000 / 10000 = 100000. The ten-thousand sign follows, with a space before the
        // unit.
        QTest::newRow("above 900000000 in ten-thousands")
            << Owned(3, 1)
            << QStringList{
                   "0",      "3", "1", "1000000000", "10080", "土豪", "/stamps/3.png", "", "价值:100000万 豆",
                   "无限期", ""};
        QTest::newRow("unknown stamp left out") << Owned(77, 1) << QStringList();
    }

    void stampRows()
    {
        QFETCH(PropInPackage, item);
        QFETCH(QStringList, row);
        CPackageContainer container;
        PackageModel* model = container.findChild<PackageStampPage*>()->Model();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Every update starts with the known stamp 1, so the item under test lands at row 1. An
        // unknown item therefore leaves exactly one row.
        container.UpdateStampInPackage({Owned(1, 1), item});
        QCOMPARE(model->rowCount(), row.isEmpty() ? 1 : 2);
        if (!row.isEmpty())
            QCOMPARE(ModelRow(model, 1), row);
    }

    void couponRows_data()
    {
        QTest::addColumn<PropInPackage>("item");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("row"); // as for stamps
        // Coupon pictures come from this fixed resource folder rather than the catalogue;
        // couponPicturesAreInTheResources checks that they load.
        const QString prefix = QStringLiteral(":/common/common/");
        // Coupons carry 0 for both price and duration. Kind 1 needs a coupon record and also the
        // function prop it stands for, and 7003 and 7002 each lack one of the two.
        QTest::newRow("kind 1 with its function prop") << Owned(7001, 2) << 1
                                                       << QStringList{"1",
                                                                      "7001",
                                                                      "2",
                                                                      "0",
                                                                      "0",
                                                                      "隐身卡券",
                                                                      prefix + "coupon_funcprop.png",
                                                                      prefix + "coupon_funcprop_preview.gif",
                                                                      "价值:500豆",
                                                                      "无限期",
                                                                      "可兑换一张隐身卡"};
        QTest::newRow("kind 1 without its function prop") << Owned(7003, 1) << 1 << QStringList();
        QTest::newRow("kind 1 without a coupon record") << Owned(7002, 1) << 1 << QStringList();
        // Kind 2 takes its expiry from the owned item's start and end times, joined as for gifts
        // and stamps.
        QTest::newRow("kind 2") << Owned(8001, 1, "2024-06-01", "2024-07-01") << 2
                                << QStringList{"2",
                                               "8001",
                                               "1",
                                               "0",
                                               "0",
                                               "座驾券",
                                               prefix + "coupon_car.png",
                                               prefix + "coupon_car_preview.gif",
                                               "价值:3000豆",
                                               "2024-06-01-2024-07-01",
                                               "体验座驾七天"};
        QTest::newRow("kind 2 without a coupon record") << Owned(8002, 1) << 2 << QStringList();
        // Kind 3 uses the gift pictures. For every kind, a missing coupon record drops the row.
        QTest::newRow("kind 3") << Owned(9001, 5) << 3
                                << QStringList{"3",
                                               "9001",
                                               "5",
                                               "0",
                                               "0",
                                               "玫瑰券",
                                               prefix + "package_gift.png",
                                               prefix + "package_gift_preview.gif",
                                               "价值:99豆",
                                               "无限期",
                                               "玫瑰九十九朵"};
        QTest::newRow("kind 3 without a coupon record") << Owned(9002, 1) << 3 << QStringList();
        // Only kinds 1 to 3 make rows; kind 4 gives none even though a coupon record exists.
        QTest::newRow("kind 4, even with a record") << Owned(5, 1) << 4 << QStringList();
    }

    void couponRows()
    {
        QFETCH(PropInPackage, item);
        QFETCH(int, kind);
        QFETCH(QStringList, row);
        CPackageContainer container;
        PackageModel* model = container.findChild<PackageCouponPage*>()->Model();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Each coupon arrives paired with its kind, which picks the pictures and the rules checked
        // in the data rows.
        container.UpdateCouponInPackage({{item, kind}});
        QCOMPARE(model->rowCount(), row.isEmpty() ? 0 : 1);
        if (!row.isEmpty())
            QCOMPARE(ModelRow(model, 0), row);
    }

    void couponPicturesAreInTheResources()
    {
        // Each still picture must load as a pixmap, and each preview must be a valid movie with
        // more than one frame, so that it is actually animated.
        for (const char* name : {"coupon_funcprop.png", "coupon_car.png", "package_gift.png"})
            QVERIFY2(!QPixmap(QStringLiteral(":/common/common/") + QLatin1String(name)).isNull(), name);
        for (const char* name :
             {"coupon_funcprop_preview.gif", "coupon_car_preview.gif", "package_gift_preview.gif"}) {
            QMovie movie(QStringLiteral(":/common/common/") + QLatin1String(name));
            QVERIFY2(movie.isValid(), name);
            QVERIFY2(movie.frameCount() > 1, name);
        }
    }

    // Owned animated gifts play on every update: flash through the props controller's
    // player, SVGA through the SVGA controller, at the primary screen's centre.
    void ownedAnimationsPlay_data()
    {
        // An entry starting with "service " names a service after that 8-character prefix; any
        // other non-empty entry names a component.
        QTest::addColumn<QString>("missing"); // component or service taken away
        QTest::addColumn<int>("flash");
        QTest::addColumn<int>("svga");
        // Two updates each play every owned animated gift once, so each counter reaches 2.
        // Removing one player's component or service drops only that player's count to 0.
        QTest::newRow("all there") << QString() << 2 << 2;
        QTest::newRow("no props controller") << QStringLiteral("IPropsController") << 0 << 2;
        QTest::newRow("no flash player") << QStringLiteral("service IFlashPlayer") << 0 << 2;
        QTest::newRow("no SVGA controller") << QStringLiteral("ISvgaController") << 2 << 0;
    }

    void ownedAnimationsPlay()
    {
        QFETCH(QString, missing);
        QFETCH(int, flash);
        QFETCH(int, svga);
        if (missing.startsWith(QLatin1String("service ")))
            QVERIFY(m_host->RemoveService(missing.mid(8)));
        else if (!missing.isEmpty())
            QVERIFY(m_host->RemoveComponent(missing.toLatin1().constData()));
        CPackageContainer container;
        // Calls made while the container is built are cleared first, so only the calls from the
        // updates are counted.
        m_host->ClearCalls();
        for (int update = 0; update < 2; ++update)
            container.UpdateGiftInPackage({Owned(1001, 1), Owned(1004, 1), Owned(1005, 2)});
        QCOMPARE(m_host->CountCalls(QStringLiteral("IFlashPlayer.PlayFlash(\"/anim/烟花.swf\", ") + Centre() +
                                    ")"),
                 flash);
        QCOMPARE(
            m_host->CountCalls(QStringLiteral("ISvgaController.Play(\"/anim/跑车.svga\", ") + Centre() + ")"),
            svga);
        // These prefix counts catch any other call to either player, proving nothing beyond the
        // expected plays happened.
        QCOMPARE(m_host->CountCalls(QStringLiteral("IFlashPlayer.")), flash);
        QCOMPARE(m_host->CountCalls(QStringLiteral("ISvgaController.")), svga);
        // The rows do not depend on the players.
        QCOMPARE(container.findChild<PackageGiftPage*>()->Model()->rowCount(), 3);
    }

    // Each page is first given one row while IPropData exists, and then IPropData is removed.
    void withoutPropDataNothingChanges()
    {
        CPackageContainer container;
        container.UpdateGiftInPackage({Owned(1001, 1)});
        container.UpdateStampInPackage({Owned(1, 1)});
        container.UpdateCouponInPackage({{Owned(8001, 1), 2}});
        QVERIFY(m_host->RemoveComponent("IPropData"));
        m_host->ClearCalls();
        // Without IPropData, later updates must make no host calls. Even empty stamp and coupon
        // lists must leave every page, including the gift preview list, as it was.
        container.UpdateGiftInPackage({Owned(1002, 1), Owned(1004, 1)});
        container.UpdateStampInPackage({});
        container.UpdateCouponInPackage({});
        QCOMPARE(m_host->Calls(), QStringList());
        auto* gifts = container.findChild<PackageGiftPage*>();
        QCOMPARE(gifts->Model()->rowCount(), 1);
        QCOMPARE(gifts->PreviewRows().size(), size_t(1));
        QCOMPARE(container.findChild<PackageStampPage*>()->Model()->rowCount(), 1);
        QCOMPARE(container.findChild<PackageCouponPage*>()->Model()->rowCount(), 1);
    }

    void mallOpensOnTheBackpackPage()
    {
        CPackageContainer container;
        m_host->ClearCalls();
        // The buy button opens the mall with page argument 2 and a null second argument; once
        // IPropMallView is gone, the click makes no call at all.
        container.OnClickedBuyPackage();
        QCOMPARE(m_host->Calls(), QStringList{QStringLiteral("IPropMallView.OpenMallView(2, null)")});
        QVERIFY(m_host->RemoveComponent("IPropMallView"));
        m_host->ClearCalls();
        container.OnClickedBuyPackage();
        QCOMPARE(m_host->Calls(), QStringList());
    }
};

QTEST_MAIN(TestPackageUpdates)
#include "tst_packageupdates.moc"
