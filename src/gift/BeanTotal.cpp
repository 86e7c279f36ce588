/*
 * Computes gift totals in 64 bits and bridges them to the 32-bit formatting and balance checks.
 * Anything above the unsigned maximum is formatted in ten-thousands and refused as unaffordable.
 */
#include "gift/BeanTotal.h"

#include <limits>

#include "gift/CPopupManager.h"
#include "host/TextTemplate.h"
#include "host/UtilFunction.h"

namespace beantotal {

namespace {

// This is the largest balance an unsigned can hold, so every total at or below it narrows without
// loss.
constexpr quint64 kMaxBalance = std::numeric_limits<unsigned>::max();

} // namespace

quint64 Total(qint64 price, qint64 count)
{
    // Both factors come from 32-bit values, so the product fits in 64 bits.
    const qint64 total = price * count;
    // A zero or negative product becomes 0; for example, price 5 and count -2 give -10, which
    // returns 0.
    return total > 0 ? static_cast<quint64>(total) : 0;
}

QString Format(quint64 total)
{
    if (total <= kMaxBalance)
        return UtilFunction::FormatBeans(static_cast<unsigned>(total));
    // Integer division drops the remainder, so 5000000000 becomes "500000万 豆".
    return commonui::FillTemplate(QStringLiteral("%1万 豆"), {QString::number(total / 10000u)});
}

bool CheckBeanBalance(quint64 total, QWidget* parent)
{
    if (total > kMaxBalance) {
        CPopupManager::OpenBeanNotEnough(parent);
        return false;
    }
    return CPopupManager::CheckBeanBalance(static_cast<unsigned>(total), parent);
}

bool CheckImBeanBalance(quint64 total, QWidget* parent)
{
    if (total > kMaxBalance) {
        CPopupManager::OpenBeanNotEnough(parent);
        return false;
    }
    return CPopupManager::CheckImBeanBalance(static_cast<unsigned>(total), parent);
}

} // namespace beantotal
