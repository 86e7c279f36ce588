#pragma once
/**
 * @file
 * @brief Painting and placement shared by the gift grids and the backpack lists.
 *        Stateless; GUI thread (they paint and map widget positions).
 */

#include <QPoint>
#include <QRect>

#include <CommonUI/commonui_export.h>

class QListView;
class QPainter;

/// Draws the count badge (the "res/common/numberpoint.png" disc, 14 x 14, with the
/// number in white) into the top-right corner of `rect`: x = rect.right() - 14,
/// y = rect.top(). Numbers from 100 on read "…". The painter's state is kept; a null
/// painter draws nothing. The painter is not owned.
COMMONUI_EXPORT void DrawNumberPoint(QPainter* painter, QRect rect, int number);

/// The screen position of the top-left corner of the cell under `pos` (viewport
/// coordinates of `view`), for a grid of equal cells of the view delegate's size hint
/// that starts at view coordinate 0. Null view: a null point. A view without
/// delegate (or an empty size hint) maps `pos` itself. The view is not owned.
COMMONUI_EXPORT QPoint GetListViewItemPos(const QListView* view, QPoint pos);
