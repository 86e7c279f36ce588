/*
 * Provides two cell helpers for the gift grid: snapping a point back to its cell's corner, and
 * painting the count badge.
 */
#include "gift/GiftCellRules.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPixmap>

#include "common/HostFiles.h"
#include "gift/GiftTexts.h"

namespace commonui {

QPoint CellOrigin(QPoint pos, QSize cell)
{
    // Subtracting the remainder snaps down, e.g. x 100 with width 43 gives 100 - 14 = 86. The
    // width check avoids a division by zero.
    const int x = cell.width() > 0 ? pos.x() - pos.x() % cell.width() : pos.x();
    const int y = cell.height() > 0 ? pos.y() - pos.y() % cell.height() : pos.y();
    return QPoint(x, y);
}

void DrawNumberBadge(QPainter* painter, const QRect& square, int number)
{
    // Loaded through the pixmap cache: the file is read once, not per cell.
    const QPixmap disc = LoadHostPixmap(QStringLiteral("res/common/numberpoint.png"));
    painter->drawPixmap(square, disc);
    painter->setPen(QPen(QBrush(Qt::white), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QFont font(gifttext::CellFontFamily());
    font.setPointSize(7);
    painter->setFont(font);
    // From 100 up the text is an ellipsis, so at most two digits are drawn in the badge.
    const QString text = number < 100 ? QString::number(number) : QStringLiteral("…");
    painter->drawText(square, Qt::AlignCenter, text);
}

} // namespace commonui
