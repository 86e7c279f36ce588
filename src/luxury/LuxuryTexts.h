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

} // namespace luxurytext
