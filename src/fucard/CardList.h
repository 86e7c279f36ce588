#pragma once
// The fixed grid of the fortune-card and task dialogs: cells of one size laid out
// top to bottom, not movable, without frame or focus, painted by `painter` (which
// the list takes).

#include <QSize>

class QAbstractItemDelegate;
class QListWidget;

namespace fucard {

void SetUpCardList(QListWidget* list, QSize cell, QAbstractItemDelegate* painter);

} // namespace fucard
