#pragma once
// Rules shared by the gift grid's view, its delegate and the exported painting
// functions.

#include <QPoint>
#include <QRect>
#include <QSize>

class QPainter;

namespace commonui {

// Side of the square count badge.
constexpr int kBadgeSize = 14;

// `pos` moved back to the top-left corner of its cell in a grid of `cell`-sized cells
// starting at 0. A cell without width (or height) leaves that coordinate as it is.
QPoint CellOrigin(QPoint pos, QSize cell);

// The count badge drawn into `square` (kBadgeSize x kBadgeSize): the disc picture
// scaled into it, then the number (below 100) or "…" centred in white.
void DrawNumberBadge(QPainter* painter, const QRect& square, int number);

} // namespace commonui
