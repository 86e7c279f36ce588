#include "common/BeanTotal.h"

#include <limits>

#include "common/CommonTexts.h"
#include "common/TextTemplate.h"

namespace beantotal {

quint64 Total(qint64 price, qint64 count)
{
    // Factors from 32-bit values always fit; larger ones must not wrap (signed overflow
    // is undefined): a product beyond 64 bits saturates.
    qint64 total = 0;
    if (__builtin_mul_overflow(price, count, &total))
        return (price < 0) == (count < 0) ? std::numeric_limits<quint64>::max() : 0;
    return total > 0 ? static_cast<quint64>(total) : 0;
}

QString Format(quint64 total)
{
    if (total <= 900000000u)
        return commonui::FillTemplate(commontext::Beans(), {QString::number(total)});
    return commonui::FillTemplate(commontext::TenThousandBeans(), {QString::number(total / 10000u)});
}

} // namespace beantotal
