/*
 * Supplies the grey period caption drawn under each chest cell. The base painter calls _CaptionOf,
 * which turns the period role into its day-range text and a box fixed relative to the cell.
 */
#include "fucard/TaskPainter.h"

#include "fucard/FucardTexts.h"

TaskPainter::TaskPainter(QObject* parent)
    : CardCellPainter(QSize(kCellWidth, kCellHeight), QPoint(16, 14), parent)
{
}

TaskPainter::~TaskPainter() = default;

QString TaskPainter::PeriodText(int period)
{
    switch (period) {
    case 1:
        return fucardtext::FirstPeriod();
    case 2:
        return fucardtext::SecondPeriod();
    default:
        return fucardtext::LastPeriod();
    }
}

QRect TaskPainter::PeriodRect(const QRect& cell)
{
    // For an 84x90 cell at (0,0), right() is 83, so the caption box is 40x20 at (20, 54).
    return QRect(cell.right() - 63, cell.top() + 54, 40, 20);
}

CardCellPainter::Caption TaskPainter::_CaptionOf(const QModelIndex& index, const QRect& cell) const
{
    return Caption{PeriodText(index.data(kPeriodRole).toInt()), QColor(153, 153, 153), PeriodRect(cell)};
}
