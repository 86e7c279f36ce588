#pragma once
// The fixed grid of the fortune-card and task dialogs: cells of the painter's size
// laid out top to bottom, not movable, without frame or focus, painted by `painter`
// (which the list takes).
//
// The cells are painted only; a screen reader gets one item per cell, named by the
// dialog that holds the list (a CardNamer), with a press that does what a click on
// the cell does: it makes the cell current and nothing else happens.

#include <QString>

class CardCellPainter;
class QListWidget;

namespace fucard {

// What a dialog says about its list's cells to a screen reader: the label and state
// as painted, and what the picture shows beyond that.
class CardNamer
{
public:
    virtual QString CellName(int row) const = 0;
    virtual QString CellDescription(int row) const;

protected:
    ~CardNamer();
};

// `list` must be a child of the CardNamer that names its cells.
void SetUpCardList(QListWidget* list, CardCellPainter* painter);

} // namespace fucard
