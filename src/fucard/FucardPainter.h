#pragma once
// Paints one fortune card of the card list: the card's picture (named by
// kImageRole) and, below the cell, the number held in orange, or in grey when none
// is held. Stateless.

#include "fucard/CardCellPainter.h"

class FucardPainter : public CardCellPainter
{
    Q_OBJECT

public:
    // Number held (unsigned; absent reads as 0).
    static constexpr int kCountRole = Qt::UserRole + 10;
    static constexpr int kCellWidth = 49;
    static constexpr int kCellHeight = 70;

    explicit FucardPainter(QObject* parent = nullptr);
    ~FucardPainter() override;

    // Where the count is written for a cell: below the cell itself, so a change of
    // count must repaint more than the cell.
    static QRect CountRect(const QRect& cell);

protected:
    Caption _CaptionOf(const QModelIndex& index, const QRect& cell) const override;
};
