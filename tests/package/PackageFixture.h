/*
 * Builds the records the backpack tests share and loads a simulated host with them. Owned makes an
 * owned-item entry, and Gift, Stamp, FunctionProp, Coupon and Animated each make one catalogue
 * entry as a shared pointer. Populate logs in user 10001, registers three users and installs the
 * whole catalogue on a HostSim that the caller has already created. WritePicture writes a
 * one-colour PNG inside a temporary directory. WorkingDir swaps the process's current directory
 * for one scope and puts the old one back when it is destroyed.
 */
#pragma once
// Shared pieces of the backpack tests: owned items, a small catalogue of gifts,
// stamps, function props and coupons in the simulated host, one-colour pictures
// written on the fly and a working directory that is put back.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "hostsim/HostSim.h"

namespace packagefixture {

// Both times default to empty strings, which is how an item without a period is built; dated items
// pass both strings.
inline PropInPackage Owned(std::uint32_t id, int count, const char* start = "", const char* end = "")
{
    PropInPackage item;
    item.propId = id;
    item.count = count;
    item.startTime = start;
    item.endTime = end;
    return item;
}

// Both paths are derived from the id, so id 1001 gets "/anim/1001.gif" and "/pictures/1001.png";
// the lucky mark stays false unless it is asked for.
inline GiftInfoPtr Gift(int id, int price, const QString& name, bool lucky = false)
{
    GiftInfoPtr gift(new GiftInfo);
    gift->giftId = id;
    gift->price = price;
    gift->name = name;
    gift->luckyMark = lucky;
    gift->animationPath = QStringLiteral("/anim/%1.gif").arg(id);
    gift->imagePath = QStringLiteral("/pictures/%1.png").arg(id);
    return gift;
}

// The minutes go into duration unchanged, so 1440 is stored as a one-day stamp.
inline StampInfoPtr Stamp(int id, const QString& name, int price, int minutes, const QString& picture)
{
    StampInfoPtr stamp(new StampInfo);
    stamp->stampId = id;
    stamp->name = name;
    stamp->price = price;
    stamp->duration = minutes;
    stamp->picturePath = picture;
    return stamp;
}

// The name is derived from the id, so 7001 is named "道具7001".
inline FunctionPropInfoPtr FunctionProp(int id)
{
    FunctionPropInfoPtr prop(new FunctionPropInfo);
    prop->propId = id;
    prop->name = QStringLiteral("道具%1").arg(id);
    return prop;
}

inline CouponInfoPtr Coupon(int id, int kind, const QString& name, const QString& description,
                            const QString& note)
{
    CouponInfoPtr coupon(new CouponInfo);
    coupon->couponId = id;
    coupon->kind = kind;
    coupon->name = name;
    coupon->description = description;
    coupon->note = note;
    return coupon;
}

// Only one of the two path members is set: kind 1 fills flashPath and any other kind fills
// svgaPath.
inline FlashGiftPtr Animated(unsigned char kind, const QString& path)
{
    FlashGiftPtr record(new CFlashGift);
    record->kind = kind;
    (kind == 1 ? record->flashPath : record->svgaPath) = path;
    return record;
}

// Gifts 1001 (10 beans), 1002 (500), 1003 (lucky, 3268621), 1004 (flash record),
// 1005 (SVGA record), 1006 (1); stamps 1..3; function props 7001, 7002; coupons
// (7001, 1), (7003, 1) without its prop, (8001, 2), (8001, 3), (9001, 3), (70001, 3), (5, 4).
inline void Populate(hostsim::HostSim& host)
{
    // The login uin is the first of the registered users, so the host's own user is "我".
    host.SetLoginUin(10001);
    host.SetUser(hostsim::SimUser(10001, QStringLiteral("我")));
    host.SetUser(hostsim::SimUser(10002, QStringLiteral("小明")));
    host.SetUser(hostsim::SimUser(10003, QStringLiteral("小红")));
    host.SetCommonGifts({Gift(1001, 10, QStringLiteral("玫瑰")), Gift(1002, 500, QStringLiteral("城堡")),
                         Gift(1003, 3268621, QStringLiteral("火箭"), true),
                         Gift(1004, 100, QStringLiteral("烟花")), Gift(1005, 200, QStringLiteral("跑车")),
                         Gift(1006, 1, QStringLiteral("掌声"))});
    // Only 1004 and 1005 get animated records, using kinds 1 and 2, so both path members of
    // Animated are exercised.
    host.SetAnimatedGift(1004, Animated(1, QStringLiteral("/anim/烟花.swf")));
    host.SetAnimatedGift(1005, Animated(2, QStringLiteral("/anim/跑车.svga")));
    host.SetStamps({Stamp(1, QStringLiteral("可爱"), 100, 60, QStringLiteral("/stamps/1.png")),
                    Stamp(2, QStringLiteral("霸气"), 200, 1440, QStringLiteral("/stamps/2.png")),
                    Stamp(3, QStringLiteral("土豪"), 1000000000, 10080, QStringLiteral("/stamps/3.png"))});
    host.SetFunctionProps({FunctionProp(7001), FunctionProp(7002)});
    // Coupon 8001 appears twice with kinds 2 and 3, so two entries can share an id and differ only
    // by kind.
    host.SetCoupons(
        {Coupon(7001, 1, QStringLiteral("隐身卡券"), QStringLiteral("价值:500豆"),
                QStringLiteral("可兑换一张隐身卡")),
         Coupon(7003, 1, QStringLiteral("飞屏卡券"), QStringLiteral("价值:50豆"), QStringLiteral("飞屏")),
         Coupon(8001, 2, QStringLiteral("座驾券"), QStringLiteral("价值:3000豆"),
                QStringLiteral("体验座驾七天")),
         Coupon(8001, 3, QStringLiteral("座驾礼券"), QStringLiteral("价值:30豆"), QStringLiteral("同号礼券")),
         Coupon(9001, 3, QStringLiteral("玫瑰券"), QStringLiteral("价值:99豆"),
                QStringLiteral("玫瑰九十九朵")),
         Coupon(70001, 3, QStringLiteral("大礼券"), QStringLiteral("价值:1豆"), QStringLiteral("大礼")),
         Coupon(5, 4, QStringLiteral("未知券"), QStringLiteral("?"), QStringLiteral("?"))});
}

// A one-colour PNG in `dir`, so that a painted pixel tells which picture it came from.
inline QString WritePicture(const QTemporaryDir& dir, const QString& name, const QColor& colour,
                            QSize size = QSize(40, 40))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    // The file is placed inside the temporary directory, so it is removed together with that
    // directory.
    const QString path = dir.filePath(name);
    image.save(path, "PNG");
    return path;
}

// The sample install directory, where pictures named by relative path live.
inline QString SampleInstallDir()
{
    // The path is relative to the host's default sample directory, so it moves with that
    // directory.
    return hostsim::HostSim::DefaultSampleDir() + QStringLiteral("/install");
}

// Changes the working directory for one scope.
class WorkingDir
{
public:
    // The previous path is captured in the initializer list, before setCurrent runs in the body.
    explicit WorkingDir(const QString& dir) : m_previous(QDir::currentPath()) { QDir::setCurrent(dir); }
    // The old directory is restored on every exit from the scope, early returns and failed test
    // macros included.
    ~WorkingDir() { QDir::setCurrent(m_previous); }
    // Copying is deleted, so the previous directory is restored exactly once.
    WorkingDir(const WorkingDir&) = delete;
    WorkingDir& operator=(const WorkingDir&) = delete;

private:
    QString m_previous;
};

} // namespace packagefixture
