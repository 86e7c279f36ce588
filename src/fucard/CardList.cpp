#include "fucard/CardList.h"

#include <QListWidget>
#include <QScrollBar>

#include "fucard/CardCellPainter.h"

namespace fucard {

void SetUpCardList(QListWidget* list, CardCellPainter* painter)
{
    const QSize cell = painter->CellSize();
    // The application's style sheet styles the bar by this name.
    list->verticalScrollBar()->setObjectName(QStringLiteral("commonstyle2"));
    list->setFrameShape(QFrame::NoFrame);
    list->setViewMode(QListView::IconMode);
    list->setMovement(QListView::Static);
    list->setFocusPolicy(Qt::NoFocus);
    list->setFlow(QListView::TopToBottom);
    list->setResizeMode(QListView::Adjust);
    list->setIconSize(cell);
    list->setGridSize(cell);
    painter->setParent(list);
    list->setItemDelegate(painter);
}

} // namespace fucard
