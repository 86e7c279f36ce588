#pragma once
// The texts the lucky-treasure badge and its ranking show, each in one place.
// Templates carry "%1".."%2" for commonui::FillTemplate.

#include <QString>

namespace luckytext {

// The badge's countdown while the box is closed: %1 minutes, %2 seconds.
inline QString Countdown()
{
    return QStringLiteral("金宝开放剩余时间 %1:%2");
}

// The ranking's status line for a user below the first place: %1 the next rank up,
// %2 the beans missing to it.
inline QString BehindNext()
{
    return QStringLiteral("您距离第%1名还差%2趣豆");
}
// The ranking's status line for the first of at least two: %1 the lead in beans.
inline QString AheadOfSecond()
{
    return QStringLiteral("您领先第2名共%1趣豆");
}

} // namespace luckytext
