#include "fucard/CardList.h"

#include <QAbstractItemDelegate>
#include <QListWidget>
#include <QScrollBar>

namespace fucard {

void SetUpCardList(QListWidget* list, QSize cell, QAbstractItemDelegate* painter)
{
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
