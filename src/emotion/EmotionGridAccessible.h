#pragma once
// Screen-reader access to the emoticon grids: a grid's item widgets sit in table cells,
// which the stock table interface does not list. The grid's interface lists one item
// per placed emoticon, in row order, named by its tip; its press action does what a
// mouse press does. The grids keep their no-focus policy: the press action is how a
// screen reader chooses an emoticon. GUI thread only.

class QTableWidget;

namespace emotionaccess {

// Makes `grid` answer with that interface (before anything asked for its interface);
// other tables keep the stock one.
void MakeGridAccessible(QTableWidget* grid);

} // namespace emotionaccess
