#pragma once
// Totals of a gift send (price times count) kept in 64 bits, and the balance checks
// that take them. Balances are unsigned 32-bit, so a total beyond that can never be
// paid; it must not reach the checks wrapped to a small number.

#include <QString>
#include <QtGlobal>

class QWidget;

namespace beantotal {

// price x count; a negative product counts as 0.
quint64 Total(qint64 price, qint64 count);
// The total written like UtilFunction::FormatBeans ("%1豆" up to 900000000, else
// "%1万 豆" in whole ten-thousands), for totals of any size.
QString Format(quint64 total);
// CPopupManager::CheckBeanBalance / CheckImBeanBalance for a 64-bit total: a total
// above 4294967295 is refused as a balance that falls short (the not-enough-beans
// box) without asking the host.
bool CheckBeanBalance(quint64 total, QWidget* parent);
bool CheckImBeanBalance(quint64 total, QWidget* parent);

} // namespace beantotal
