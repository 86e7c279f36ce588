/*
 * Builds the catalogue and room that the gift dialog tests start from. Gift and Flash make one
 * catalogue record each, and Populate loads users, bean balances, categories and gifts into a
 * HostSim through its setters. InstallDirScope moves the working directory for the length of one
 * scope. Tests run Populate on a fresh host and may then call the same setters again to change
 * single parts of the catalogue.
 */
#pragma once
// A small catalogue and room for the gift dialog tests.

#include <QDir>

#include "hostsim/HostSim.h"

namespace giftdialogfixture {

// Only the listed fields are set. Every other GiftInfo field, such as tip and description, keeps
// the value it was constructed with until a test assigns it.
inline GiftInfoPtr Gift(int id, int category, int price, const QString& name, const QString& unit,
                        bool recommended = false)
{
    GiftInfoPtr g(new GiftInfo);
    g->giftId = id;
    g->categoryId = category;
    g->price = price;
    g->name = name;
    g->unit = unit;
    g->recommended = recommended;
    return g;
}

// Unlike Gift, the unit is not passed in, so every flash record gets the same fixed unit.
inline FlashGiftPtr Flash(int id, int category, int price, const QString& name)
{
    FlashGiftPtr f(new CFlashGift);
    f->flashId = id;
    f->categoryId = category;
    f->price = price;
    f->name = name;
    f->unit = QStringLiteral("个");
    return f;
}

// User 10001 is both the login uin and a known user. 10002 is the second user whom tests pick as a
// recipient. Category id 1 appears in both the common and the flash category lists, each time
// under a different name.
inline void Populate(hostsim::HostSim& host)
{
    host.SetLoginUin(10001);
    host.SetUser(hostsim::SimUser(10001, QStringLiteral("我")));
    host.SetUser(hostsim::SimUser(10002, QStringLiteral("小明")));
    host.SetBeanBalance(10000000);
    host.SetImBeanBalance(20000000);
    host.SetCommonCategories({{1, QStringLiteral("热门")},
                              {2, QStringLiteral("浪漫")},
                              {5, QStringLiteral("守护")},
                              {10, QStringLiteral("隐藏")}});
    host.SetFlashCategories(
        {{1, QStringLiteral("不显示")}, {4, QStringLiteral("全场")}, {6, QStringLiteral("动感")}});
    // The rose is held in a variable so that the same object goes into both the common list and
    // the recommend list.
    const GiftInfoPtr rose = Gift(1001, 1, 100, QStringLiteral("玫瑰"), QStringLiteral("朵"), true);
    host.SetCommonGifts({rose, Gift(1002, 2, 500000, QStringLiteral("城堡"), QStringLiteral("座")),
                         Gift(1003, 5, 3268621, QStringLiteral("火箭"), QStringLiteral("枚")),
                         Gift(1004, 1, 499999, QStringLiteral("钻戒"), QStringLiteral("枚")),
                         Gift(1005, 2, 10, QStringLiteral("棒棒糖"), QStringLiteral("根"))});
    host.SetRecommendGifts({rose});
    host.SetLuckyGifts({Gift(4001, 1, 10, QStringLiteral("幸运星"), QStringLiteral("颗"))});
    host.SetFlashGifts(
        {Flash(5001, 4, 1000, QStringLiteral("烟花")), Flash(5002, 6, 200, QStringLiteral("彩虹"))});
}

// Runs the test from the sample install directory, where the skin's relative
// pictures ("res/common/...") live, and goes back afterwards.
class InstallDirScope
{
public:
    // The current directory is read in the initializer, before the constructor body changes it, so
    // the destructor can go back to it.
    InstallDirScope() : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(hostsim::HostSim::DefaultSampleDir() + QStringLiteral("/install"));
    }
    ~InstallDirScope() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

} // namespace giftdialogfixture
