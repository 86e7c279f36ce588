/*
 * Paints a cell's count badge and maps a point in a list view to the screen origin of the grid
 * cell under it, for grids of equal cells.
 */
#include "gift/GiftPainting.h"

#include <QAbstractItemDelegate>
#include <QListView>
#include <QPainter>
#include <QStyleOptionViewItem>

#include "gift/GiftCellRules.h"

void DrawNumberPoint(QPainter* painter, QRect rect, int number)
{
    if (!painter)
        return;
    // Saved and restored around the badge, so the caller's pen, brush and font come back
    // unchanged.
    painter->save();
    commonui::DrawNumberBadge(
        painter,
        QRect(rect.right() - commonui::kBadgeSize, rect.top(), commonui::kBadgeSize, commonui::kBadgeSize),
        number);
    painter->restore();
}

QPoint GetListViewItemPos(const QListView* view, QPoint pos)
{
    if (!view)
        return QPoint();
    QSize cell;
    if (QAbstractItemDelegate* delegate = view->itemDelegate())
        cell = delegate->sizeHint(QStyleOptionViewItem(), QModelIndex());
    return view->mapToGlobal(commonui::CellOrigin(pos, cell));
}
