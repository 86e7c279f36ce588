#pragma once

#include <QStyledItemDelegate>

#include <CommonUI/commonui_export.h>

/**
 * @file
 * @brief PackagePainter, the cell painter of the backpack's stamp and coupon grids.
 */

/**
 * Paints one cell of a backpack grid from a PackageModel's roles: the icon scaled
 * into a 34 x 34 square at (5, 2) of the cell, a "#62d6ff" outline on that square
 * when the cell is selected or hovered, and the count badge for more than one
 * piece. Nothing of the base class painting (background, focus, text) is used.
 * Cells are 43 x 39. No state. Created and owned (Qt parent) by its page; icons are
 * decoded once per path through the process-wide pixmap cache. GUI thread only.
 */
class COMMONUI_EXPORT PackagePainter : public QStyledItemDelegate
{
    Q_OBJECT
public:
    /// A painter; `parent` owns it.
    explicit PackagePainter(QObject* parent = nullptr);

    /// Paints the cell of `index` into `option.rect`: icon (nothing when its path is
    /// empty or unreadable), outline when selected or hovered, badge for a count
    /// above 1. The painter's state is kept.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    /// 43 x 39 for every index.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
