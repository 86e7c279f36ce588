/*
 * Builds one simulated room in a HostSim and provides hand-written copies of the HTML fragments
 * the chat builders emit, so tests compare output byte for byte against text the library did not
 * produce. Populate must run on a freshly installed host before any builder is called, because the
 * builders read users, cloak, stamps and holders from it. Res and Badge turn resource paths into
 * badge images, and the link and vest helpers spell out each layout with its exact whitespace.
 */
#pragma once
// A simulated room shared by the chat HTML tests, and the exact fragments the
// builders must produce, written out independently of the library's own templates.

#include <QString>

#include "hostsim/HostSim.h"

namespace chatfixture {

// Every resource path below starts from this directory, and Populate hands the same value to the
// host, so expected and produced paths share one root.
inline const QString kInstall = QStringLiteral("/opt/client");

// kStranger is never passed to SetUser, so any lookup for it finds no record.
enum : unsigned
{
    kMe = 10001,       // logged in, no badges
    kRich = 10002,     // blue VIP, NiuNiu 7, manager level 3, stamp 5, no vest
    kNoble = 10003,    // nobility level 8, vest kind 2
    kCloaked = 10004,  // wears the cloak
    kHolder = 10005,   // the room's first holder, also manager level 3
    kSecond = 10006,   // the room's second holder
    kManager2 = 10007, // manager level 2
    kStranger = 99999, // not in the room
};

inline void Populate(hostsim::HostSim& host)
{
    host.SetInstallDir(kInstall);
    host.SetLoginUin(kMe);
    // Arguments left out mean no VIP, no NiuNiu level and no vest; std::nullopt, unlike 0, means
    // no manage level at all.
    auto user = [&host](unsigned uin, const QString& nick, int vip = 0, int niuniu = 0, int vest = 0,
                        std::optional<int> manage = std::nullopt) {
        hostsim::SimUser u;
        u.uin = uin;
        u.nick = nick;
        u.vipLevel = vip;
        u.niuniuLevel = niuniu;
        u.vestKind = vest;
        u.manageLevel = manage;
        host.SetUser(u);
    };
    user(kMe, QStringLiteral("我"));
    user(kRich, QStringLiteral("小明"), 2, 7, 0, 3);
    user(kNoble, QStringLiteral("花花"), 8, 0, 2);
    user(kCloaked, QStringLiteral("隐身人"));
    user(kHolder, QStringLiteral("房主"), 0, 0, 0, 3);
    user(kSecond, QStringLiteral("副房主"));
    user(kManager2, QStringLiteral("管理"), 0, 0, 0, 2);
    host.SetCloaked(kCloaked, true);
    host.SetStampId(kRich, 5);
    hostsim::SimRoom room;
    room.roomId = 501;
    room.firstHolderUin = kHolder;
    room.secondHolderUin = kSecond;
    host.SetRoom(room);
}

// The trailing &nbsp has no semicolon and must stay that way, since comparisons are exact.
inline QString Badge(const QString& path)
{
    return QStringLiteral("<IMG style=\"vertical-align:text-bottom;\" SRC='file:///") + path +
           QStringLiteral("' ></IMG>&nbsp");
}

// For example Res("nnlevel.png") gives /opt/client\res\common\nnlevel.png, with backslashes after
// the install dir.
inline QString Res(const QString& tail)
{
    return kInstall + QStringLiteral("\\res\\common\\") + tail;
}

// The script argument (attr) and the shown text are separate so escaping tests can expect
// different encodings in each; four tabs and three spaces precede onclick.
inline QString Link1(const QString& color, unsigned uin, const QString& attr, const QString& text)
{
    return QStringLiteral("<a href=\"#\"style=\"cursor:hand;text-decoration:none;color:#") + color +
           QStringLiteral("\" \t\t\t\t   onclick=\"javascript:OnUserNameClicked('") + QString::number(uin) +
           QStringLiteral("/showmenu', '") + attr + QStringLiteral("');\">[") + text +
           QStringLiteral("]</a>");
}

inline QString Link2(const QString& color, unsigned uin, const QString& name)
{
    return QStringLiteral("<a href=\"#\"style=\"cursor:hand;text-decoration:none;color:#") + color +
           QStringLiteral("\" \t\tonclick=\"javascript:OnUserNameClicked('") + QString::number(uin) +
           QStringLiteral("/showmenu', '") + name + QStringLiteral("');\">[") + name +
           QStringLiteral("]</a>");
}

// Like Link1, but only the shown text gains the uin: for uin 10002 and name N the text is
// [N(10002)] while the argument stays N.
inline QString Link3(const QString& color, unsigned uin, const QString& name)
{
    return QStringLiteral("<a href=\"#\"style=\"cursor:hand;text-decoration:none;color:#") + color +
           QStringLiteral("\" \t\t\t\t   onclick=\"javascript:OnUserNameClicked('") + QString::number(uin) +
           QStringLiteral("/showmenu', '") + name + QStringLiteral("');\">[") + name + QStringLiteral("(") +
           QString::number(uin) + QStringLiteral(")]</a>");
}

// Id 0 is valid and yields 0.webp.
inline QString Stamp(int id)
{
    return QStringLiteral("<IMG src=\"file:///") + Res(QStringLiteral("prop\\stamp\\")) +
           QString::number(id) + QStringLiteral(".webp\"/>");
}

inline QString ManagerBadge(int kind)
{
    return Badge(kInstall + QStringLiteral("\\res\\common\\manager\\manager_") + QString::number(kind) +
                 QStringLiteral(".png"));
}

// Three gif frames from vest\colorful\<folder>; only the first carries the imgFrom or imgTo class.
// hideClass is empty or hideimg in the tests.
inline QString VestPictures(bool from, const QString& hideClass, int folder)
{
    QString pics;
    for (int i = 1; i <= 3; ++i) {
        const QString src = QStringLiteral("file:///") + kInstall +
                            QStringLiteral("\\res\\common\\vest\\colorful\\") + QString::number(folder) +
                            QStringLiteral("\\") + QString::number(i) + QStringLiteral(".gif");
        pics += (i == 1 ? QStringLiteral("<img class=\"") + (from ? "imgFrom" : "imgTo") +
                              QStringLiteral("\" src='")
                        : QStringLiteral("<img src='")) +
                src + QStringLiteral("'>");
    }
    return QStringLiteral("<div class=\"") + (from ? "div21 " : "div51 ") + hideClass +
           QStringLiteral("\">") + pics + QStringLiteral("</div>");
}

// Unlike Link1, the name is used unchanged for both the script argument and the bracketed text.
inline QString VestName(bool from, const QString& color, unsigned uin, const QString& name)
{
    return QStringLiteral("<div class=\"") + (from ? "div22" : "div52") + QStringLiteral("\" ><a class=\"") +
           (from ? "nickFrom" : "nickTo") + QStringLiteral("\" style=\"color:#") + color +
           QStringLiteral("\" href=\"#\"  onclick=\"javascript:OnUserNameClicked('") + QString::number(uin) +
           QStringLiteral("/showmenu', '") + name + QStringLiteral("');\">[") + name +
           QStringLiteral("]</a></div>");
}

} // namespace chatfixture
