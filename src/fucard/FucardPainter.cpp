/*
 * Supplies the card cells' fixed geometry and their count caption; CardCellPainter draws the
 * picture and the caption.
 */
#include "fucard/FucardPainter.h"

#include "common/TextTemplate.h"
#include "fucard/FucardTexts.h"

FucardPainter::FucardPainter(QObject* parent)
    : CardCellPainter(QSize(kCellWidth, kCellHeight), QPoint(10, 14), parent)
{
}

FucardPainter::~FucardPainter() = default;

QRect FucardPainter::CountRect(const QRect& cell)
{
    // A 49x70 cell at (0,0) gives x 13..48 and y 70..85: flush with the cell's right edge and
    // starting just below it.
    return QRect(cell.right() - 35, cell.top() + 70, 36, 16);
}

CardCellPainter::Caption FucardPainter::_CaptionOf(const QModelIndex& index, const QRect& cell) const
{
    const uint count = index.data(kCountRole).toUInt();
    return Caption{commonui::FillTemplate(fucardtext::Cards(), {QString::number(count)}),
                   count > 0 ? QColor(255, 125, 23) : QColor(130, 130, 130), CountRect(cell)};
}
