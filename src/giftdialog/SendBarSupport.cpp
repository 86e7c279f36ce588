/*
 * Stateless helpers for the send bars: parsing the count, multiplying it by the price in 64 bits,
 * and spotting Return or Enter.
 */
#include "giftdialog/SendBarSupport.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>

namespace sendbar {

int Count(const QComboBox* countBox)
{
    bool ok = false;
    const int n = countBox->currentText().toInt(&ok, 10);
    return ok ? n : 0;
}

qint64 Total(int price, int count)
{
    // For example, 2000000 times 1314 is 2628000000, past the 32-bit maximum of 2147483647.
    return static_cast<qint64>(price) * count;
}

void ShowTotal(QLabel* priceLabel, int price, int count)
{
    priceLabel->setText(QString::number(Total(price, count)));
}

bool IsSendKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace sendbar
