#pragma once
// What the two send bars (CommonPage, LuckyPage) share: reading the count, showing
// the price, telling a send key.

#include <QtGlobal>

class QComboBox;
class QEvent;
class QLabel;
class QWidget;

namespace sendbar {

// The count box's text as a decimal number; 0 when it is not one.
int Count(const QComboBox* countBox);
// Price times count, in 64 bits (a large price times 1314 does not fit in 32).
qint64 Total(int price, int count);
// The price label shows the total as a bare number.
void ShowTotal(QLabel* priceLabel, int price, int count);
// A key press of Return or Enter.
bool IsSendKey(const QEvent* event);

} // namespace sendbar
