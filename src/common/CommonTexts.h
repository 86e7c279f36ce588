#pragma once
// The texts of the shared helpers that the user reads.

#include <QString>

namespace commontext {

// A bean amount up to 900000000 beans (prices, totals, balances): %1 the whole number.
inline QString Beans()
{
    return QStringLiteral("%1豆");
}

// A larger bean amount, in whole units of ten thousand: %1 the number of units.
inline QString TenThousandBeans()
{
    return QStringLiteral("%1万 豆");
}

} // namespace commontext
