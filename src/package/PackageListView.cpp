/*
 * Configures the grid as a mouse-tracked, hover-enabled icon view that re-flows its cells on
 * resize and scrolls vertically per pixel.
 */
#include "package/PackageListView.h"

#include <QScrollBar>

PackageListView::PackageListView(QWidget* parent) : QListView(parent)
{
    if (parent) {
        // Both are filtered because the page reads Leave from the view and mouse moves from the
        // viewport.
        installEventFilter(parent);
        viewport()->installEventFilter(parent);
    }
    setMouseTracking(true);
    // Hover events give the painter the mouse-over state it outlines the cell for.
    viewport()->setAttribute(Qt::WA_Hover);
    setViewMode(QListView::IconMode);
    verticalScrollBar()->setObjectName(QStringLiteral("commonstyle2"));
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setStyleSheet(QStringLiteral("QListView{background-color:rgba(255, 255, 255, 255); padding-top:4px;}"));
    setResizeMode(QListView::Adjust);
}
