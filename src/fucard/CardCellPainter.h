#pragma once
// Paints one cell of the fortune-card and task dialogs' lists: a picture, whole and
// unscaled at a fixed offset in the cell, named by kImageRole, and a one-line caption
// in 8-point "Microsoft YaHei" centred in a box of its own. Every cell has the same
// size. Stateless: the pictures come from the process-wide pixmap cache.

#include <QColor>
#include <QRect>
#include <QStyledItemDelegate>

class CardCellPainter : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // Path of the cell's picture.
    static constexpr int kImageRole = Qt::UserRole + 11;

    ~CardCellPainter() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize CellSize() const { return m_cellSize; }

protected:
    // What a cell writes below its picture.
    struct Caption
    {
        QString text;
        QColor colour;
        QRect box;
    };

    CardCellPainter(QSize cellSize, QPoint pictureOffset, QObject* parent);

    // The caption of `index`, painted in the cell `cell`.
    virtual Caption _CaptionOf(const QModelIndex& index, const QRect& cell) const = 0;

private:
    const QSize m_cellSize;
    const QPoint m_pictureOffset;
};
