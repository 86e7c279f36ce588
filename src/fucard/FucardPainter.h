#pragma once
// Paints one fortune card of the card list: the card's picture (named by
// kImageRole) and, below the cell, the number held in orange, or in grey when none
// is held. Stateless.

#include <QStyledItemDelegate>

class FucardPainter : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // Number held (unsigned; absent reads as 0) and path of the card's picture.
    static constexpr int kCountRole = Qt::UserRole + 10;
    static constexpr int kImageRole = Qt::UserRole + 11;
    static constexpr int kCellWidth = 49;
    static constexpr int kCellHeight = 70;

    explicit FucardPainter(QObject* parent = nullptr);
    ~FucardPainter() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where the count is written for a cell: below the cell itself, so a change of
    // count must repaint more than the cell.
    static QRect CountRect(const QRect& cell);
};
