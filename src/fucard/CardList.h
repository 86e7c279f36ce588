#pragma once
// The fixed grid of the fortune-card and task dialogs: cells of the painter's size
// laid out top to bottom, not movable, without frame or focus, painted by `painter`
// (which the list takes).

class CardCellPainter;
class QListWidget;

namespace fucard {

void SetUpCardList(QListWidget* list, CardCellPainter* painter);

} // namespace fucard
