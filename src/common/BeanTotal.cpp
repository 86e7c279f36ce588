#include "common/BeanTotal.h"

#include "common/TextTemplate.h"

namespace beantotal {

quint64 Total(qint64 price, qint64 count)
{
    // Both factors come from 32-bit values, so the product fits in 64 bits.
    const qint64 total = price * count;
    return total > 0 ? static_cast<quint64>(total) : 0;
}

QString Format(quint64 total)
{
    if (total <= 900000000u)
        return commonui::FillTemplate(QStringLiteral("%1豆"), {QString::number(total)});
    return commonui::FillTemplate(QStringLiteral("%1万 豆"), {QString::number(total / 10000u)});
}

} // namespace beantotal
