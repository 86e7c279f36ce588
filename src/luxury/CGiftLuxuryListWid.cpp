#include "luxury/CGiftLuxuryListWid.h"

#include <QScrollBar>

CGiftLuxuryListWid::CGiftLuxuryListWid(QWidget* parent) : QListWidget(parent)
{
    // The application's style sheet styles the bar by this name.
    verticalScrollBar()->setObjectName(QStringLiteral("commonstyle2"));
    setFrameShape(QFrame::NoFrame);
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setFocusPolicy(Qt::NoFocus);
    // itemEntered fires only while the mouse is tracked.
    setMouseTracking(true);
    setResizeMode(QListView::Adjust);
    setIconSize(QSize(kIconWidth, kIconHeight));
    setGridSize(QSize(kGridWidth, kGridHeight));
    setStyleSheet(QStringLiteral("QListView {\tshow-decoration-selected: 1;background: transparent;}"));
}

CGiftLuxuryListWid::~CGiftLuxuryListWid() = default;

void CGiftLuxuryListWid::leaveEvent(QEvent* event)
{
    QListWidget::leaveEvent(event);
    emit sigLeaveEvent();
}
