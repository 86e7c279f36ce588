/*
 * Helpers for the send bars: reading the typed count, computing and showing the total, finding the
 * owning gift dialog and spotting send keys.
 */
#include "gift/SendBarSupport.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>

#include "gift/CGiftUIDlg.h"

namespace sendbar {

int Count(const QComboBox* countBox)
{
    bool ok = false;
    const int n = countBox->currentText().toInt(&ok, 10);
    return ok ? n : 0;
}

qint64 Total(int price, int count)
{
    // Widened before multiplying: 2,000,000 beans times 1314 pieces is 2,628,000,000, past the int
    // range.
    return static_cast<qint64>(price) * count;
}

void ShowTotal(QLabel* priceLabel, int price, int count)
{
    priceLabel->setText(QString::number(Total(price, count)));
}

CGiftUIDlg* DialogOf(const QWidget* bar)
{
    // Starts at the parent and climbs two more levels, so the third ancestor is cast; null when
    // that one is no CGiftUIDlg.
    QObject* ancestor = bar->parent();
    for (int i = 1; ancestor && i < 3; ++i)
        ancestor = ancestor->parent();
    return qobject_cast<CGiftUIDlg*>(ancestor);
}

bool IsSendKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace sendbar
