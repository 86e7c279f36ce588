#pragma once

#include <QStyledItemDelegate>

#include "commonui_export.h"

// Paints one cell of a backpack grid from a PackageModel's roles: the icon scaled
// into a 34 x 34 square at (5, 2) of the cell, a "#62d6ff" outline on that square
// when the cell is selected or hovered, and the count badge for more than one
// piece. Nothing of the base class painting (background, focus, text) is used.
// Cells are 43 x 39. No state.
class COMMONUI_EXPORT PackagePainter : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit PackagePainter(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
