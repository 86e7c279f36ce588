#pragma once
// The texts the fortune-card and task panels show, each in one place. Templates carry
// "%1".."%2" for commonui::FillTemplate.

#include <QString>

namespace fucardtext {

// A number of fortune cards: the card dialog's total ("labelFluNum") and the count
// under each card; %1 the number.
inline QString Cards()
{
    return QStringLiteral("%1张");
}
// The strip's number of fortune cards held ("m_labelFluNum"); %1 the number.
inline QString CardsHeld()
{
    return QStringLiteral("%1福");
}
// A number of days on which the task was met: the strip's "m_labelTaskDay" and the
// task dialog's bar; %1 the number.
inline QString Days()
{
    return QStringLiteral("%1天");
}
// A fortune value in tens of thousands of beans: the strip's two bars, the card
// dialog's bar and the task dialog's "labelTaskNum"; %1 the number.
inline QString TenThousands()
{
    return QStringLiteral("%1W");
}

// The strip's winner marquee: %1 the winner's nickname, %2 the amount; the unit
// follows it.
inline QString WinnerLine()
{
    return QStringLiteral("恭喜%1夺得大奖，共计%2");
}
inline QString WinnerUnit()
{
    return QStringLiteral(" 豆");
}

// The fortune-card reward popup: %1 whole ten-thousands of beans, from 10000 on...
inline QString RewardTenThousands()
{
    return QStringLiteral("你已获得%1万趣豆福卡奖励");
}
// ...%1 the beans themselves below that.
inline QString RewardBeans()
{
    return QStringLiteral("你已获得%1趣豆福卡奖励");
}

// The task dialog's claim buttons, before and after the period's reward was claimed.
inline QString Claim()
{
    return QStringLiteral("领取");
}
inline QString Claimed()
{
    return QStringLiteral("已领取");
}

// The task dialog's labels under the chests of periods 1, 2 and 3.
inline QString FirstPeriod()
{
    return QStringLiteral("1-10日");
}
inline QString SecondPeriod()
{
    return QStringLiteral("11-20日");
}
inline QString LastPeriod()
{
    return QStringLiteral("21-月末");
}

// What a screen reader says for a fortune card: %1 the card's number (1 to 5), %2 the
// count under it as drawn ("%1张"). Its description says whether it is held.
inline QString CardName()
{
    return QStringLiteral("福卡%1 %2");
}
inline QString CardHeld()
{
    return QStringLiteral("已获得");
}
inline QString CardNotHeld()
{
    return QStringLiteral("未获得");
}

// What a screen reader says for a task chest: %1 the period ("1-10日"...), %2 its
// state below.
inline QString ChestName()
{
    return QStringLiteral("%1宝箱 %2");
}
inline QString Claimable()
{
    return QStringLiteral("可领取");
}
inline QString NotYetMet()
{
    return QStringLiteral("未达成");
}
// A claim button: %1 its visible text ("领取" or "已领取"), %2 the period.
inline QString ClaimButtonName()
{
    return QStringLiteral("%1 %2宝箱");
}

// The reward popups' OK button (a picture only).
inline QString Ok()
{
    return QStringLiteral("确定");
}

// The strip's picture-only buttons: the explanation card, the host's ranking panel,
// the fortune-card dialog and the task dialog.
inline QString Explain()
{
    return QStringLiteral("说明");
}
inline QString Rank()
{
    return QStringLiteral("排行榜");
}
inline QString CardDetails()
{
    return QStringLiteral("福卡详情");
}
inline QString TaskDetails()
{
    return QStringLiteral("任务详情");
}

} // namespace fucardtext
