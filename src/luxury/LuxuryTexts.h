#pragma once
// The words of the luxury-gift dialog that the user reads. Those it shares with the
// gift dialog live in gift/GiftTexts.h; texts of the shared table are read from there.

#include <QString>

namespace luxurytext {

// The balance label up to 900000000 beans; %1 the beans.
inline QString Balance()
{
    return QStringLiteral("%1豆");
}

// The balance label above 900000000 beans; %1 the whole ten-thousands.
inline QString BalanceInTenThousands()
{
    return QStringLiteral("%1万豆");
}

// Screen readers: a gift of the list; %1 its name, %2 its formatted price.
inline QString GiftNameAndPrice()
{
    return QStringLiteral("%1, %2");
}
// Screen readers: the send button (its visible text), the title bar's ×, the count
// box after its "数量:" label and the recipient box after its "赠予:" label.
// Screen readers: the gift list, named as the window.
inline QString GiftList()
{
    return QStringLiteral("奢华礼物");
}
inline QString Send()
{
    return QStringLiteral("赠送");
}
inline QString Close()
{
    return QStringLiteral("关闭");
}
inline QString Count()
{
    return QStringLiteral("数量");
}
inline QString Recipient()
{
    return QStringLiteral("赠予");
}

} // namespace luxurytext
