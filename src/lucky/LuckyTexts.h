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

// What a screen reader says for the badge; its description reads the countdown
// (while shown) and then the three bars, joined by Separator().
inline QString PanelName()
{
    return QStringLiteral("幸运金宝");
}
// The three bars from the top: %1, %2, %3 percent.
inline QString PanelProgress()
{
    return QStringLiteral("进度 %1%、%2%、%3%");
}
inline QString Separator()
{
    return QStringLiteral("，");
}

// What a screen reader says for the ranking window; its description is the status
// line.
inline QString RankingName()
{
    return QStringLiteral("金宝排行榜");
}
// One ranking row as painted: %1 the rank, %2 the nickname, %3 the share in percent.
inline QString RankingRow()
{
    return QStringLiteral("第%1名 %2 %3%");
}

// The explanation card's close button (an icon only).
inline QString Close()
{
    return QStringLiteral("关闭");
}

} // namespace luckytext
