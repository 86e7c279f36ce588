#pragma once
// Luxury gifts for the luxury dialog tests: a small catalogue with animations of the
// sample data set, a room with one other user, and a few helpers.

#include <QCoreApplication>
#include <QDir>
#include <QListWidget>

#include "hostsim/HostSim.h"
#include "luxury/CGiftLuxuryListWid.h"

namespace luxuryfixture {

inline QString SamplePicture(int giftId, const char* suffix)
{
    return QDir(hostsim::HostSim::DefaultSampleDir())
        .absoluteFilePath(QStringLiteral("luxury/%1.%2").arg(giftId).arg(QLatin1String(suffix)));
}

inline GiftInfoPtr Gift(int id, int price, const QString& name, const QString& unit,
                        const QString& extraText = QString())
{
    GiftInfoPtr gift(new GiftInfo);
    gift->giftId = id;
    gift->price = price;
    gift->name = name;
    gift->unit = unit;
    gift->extraText = extraText;
    // The sample set has pictures for 3001..3005; every test gift borrows one.
    const int picture = 3001 + (qAbs(id) % 5);
    gift->imagePath = SamplePicture(picture, "png");
    gift->animationPath = SamplePicture(picture, "gif");
    return gift;
}

// Gifts at the edges of the range whose extra text becomes the default words.
inline std::vector<GiftInfoPtr> Catalogue()
{
    return {
        Gift(3000, 80000, QStringLiteral("金色跑车"), QStringLiteral("辆"), QStringLiteral("不该出现的话")),
        Gift(3001, 100000, QStringLiteral("豪华马车"), QStringLiteral("辆"), QStringLiteral("愿你一路风光")),
        Gift(3998, 300000, QStringLiteral("私人飞机"), QStringLiteral("架"), QStringLiteral("带你飞")),
        Gift(3999, 5000000, QStringLiteral("星际战舰"), QStringLiteral("艘"), QStringLiteral("超出范围的话")),
        Gift(3500, 3268621, QStringLiteral("钻石王座"), QStringLiteral("座")),
        Gift(0, 1000, QStringLiteral("无号礼物"), QStringLiteral("个"))};
}

inline void Populate(hostsim::HostSim& host)
{
    host.SetLoginUin(10001);
    host.SetUser(hostsim::SimUser(10001, QStringLiteral("我")));
    host.SetUser(hostsim::SimUser(10002, QStringLiteral("小明")));
    host.SetBeanBalance(10000000);
    host.SetLuxuryGifts(Catalogue());
}

inline QListWidgetItem* ItemOf(QListWidget* list, int giftId)
{
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->data(CGiftLuxuryListWid::kGiftIdRole).toInt() == giftId)
            return list->item(row);
    return nullptr;
}

} // namespace luxuryfixture
