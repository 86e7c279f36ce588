/*
 * Turns a QListView into a gift grid that reports clicks, right-clicks, Return/Enter/Space and
 * mouse movement as gift-id signals read from GiftListViewModel roles. It keeps the model's mark
 * animations in step with visibility: hiding pauses them all, showing resumes them, and each
 * scroll or geometry update tells the model which rows are visible. _InstallDelegate swaps the
 * painter and caches the item size that hover positions use.
 */
#include "gift/GiftListView.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionViewItem>

#include "gift/GiftCellRules.h"
#include "gift/GiftGridAccessible.h"
#include "gift/GiftItemDelegate.h"
#include "gift/GiftListViewModel.h"

GiftListView::GiftListView(QWidget* parent) : QListView(parent)
{
    commonui::RegisterGiftTypes();
    commonui::RegisterGiftGridAccessible();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setViewMode(QListView::IconMode);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalScrollBar()->setObjectName(QStringLiteral("commonstyle2"));
    setStyleSheet(QStringLiteral("QListView{ border: 0px solid black; background-color:#fbfbfb; "
                                 "padding-top:4px; padding-left:2px; }"));
    setContextMenuPolicy(Qt::CustomContextMenu);
    setMouseTracking(true);
    // Hover events give the delegate the mouse-over state it frames the cell for.
    viewport()->setAttribute(Qt::WA_Hover);
    connect(this, &QListView::clicked, this, &GiftListView::OnItemClicked);
    connect(this, &QWidget::customContextMenuRequested, this, &GiftListView::OnCustomMenuRequested);
}

void GiftListView::InstallNormalDelegate()
{
    _InstallDelegate(false);
}

void GiftListView::InstallLuckyDelegate()
{
    _InstallDelegate(true);
}

void GiftListView::SetBackgroundColor(const QColor& color)
{
    if (!m_pDelegate)
        return;
    m_pDelegate->SetBackgroundColor(color);
    viewport()->update();
}

void GiftListView::showEvent(QShowEvent* event)
{
    QListView::showEvent(event);
    if (auto* gifts = qobject_cast<GiftListViewModel*>(model()))
        gifts->SetAnimationsPaused(false);
    _UpdateMarksInSight();
}

void GiftListView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    _UpdateMarksInSight();
}

void GiftListView::updateGeometries()
{
    QListView::updateGeometries();
    _UpdateMarksInSight();
}

void GiftListView::_UpdateMarksInSight()
{
    auto* gifts = qobject_cast<GiftListViewModel*>(model());
    if (!gifts)
        return;
    const QRect sight = viewport()->rect();
    // visualRect is relative to the viewport, so intersecting it with viewport()->rect() tests
    // whether the row is visible.
    gifts->SetRowsInSight(
        [this, gifts, sight](int row) { return visualRect(gifts->index(row, 0)).intersects(sight); });
}

void GiftListView::hideEvent(QHideEvent* event)
{
    if (auto* gifts = qobject_cast<GiftListViewModel*>(model()))
        gifts->SetAnimationsPaused(true);
    QListView::hideEvent(event);
}

void GiftListView::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        m_nHoverRow = -1;
        emit mouseLeave();
        return;
    }
    // Moving within the same cell emits nothing. Resetting m_nHoverRow to -1 over empty space or
    // on leave makes re-entering that cell emit again.
    if (index.row() == m_nHoverRow)
        return;
    m_nHoverRow = index.row();
    m_nHoverGiftId = index.data(GiftListViewModel::IdRole).toInt();
    // Example: pos (100, 50) with 43 x 39 cells gives (86, 39), which is then mapped to the
    // screen. Before any painter is installed the size is invalid, so the mouse position is used
    // unchanged.
    m_ptHoverPos = mapToGlobal(commonui::CellOrigin(event->pos(), m_szItem));
    emit mouseEnter(m_nHoverGiftId, m_ptHoverPos);
}

void GiftListView::leaveEvent(QEvent* event)
{
    QListView::leaveEvent(event);
    m_nHoverRow = -1;
    emit mouseLeave();
}

void GiftListView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool choose = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // Only the keypad modifier is tolerated, so keypad Enter counts while Ctrl+Space and similar
    // keys go to the base class.
    if (choose && currentIndex().isValid() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        commonui::ChooseGridCell(this, currentIndex());
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void GiftListView::OnItemClicked(QModelIndex index)
{
    emit itemClicked(index.data(GiftListViewModel::IdRole).toInt(),
                     index.data(GiftListViewModel::PriceRole).toUInt());
}

void GiftListView::OnCustomMenuRequested(QPoint pos)
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return;
    const QPoint globalPos = viewport()->mapToGlobal(pos);
    const int id = index.data(GiftListViewModel::IdRole).toInt();
    // itemClicked comes first, so its listeners have run before itemRightClicked arrives.
    emit itemClicked(id, index.data(GiftListViewModel::PriceRole).toUInt());
    emit itemRightClicked(id, globalPos);
}

void GiftListView::_InstallDelegate(bool lucky)
{
    GiftItemDelegate* previous = m_pDelegate;
    // The new delegate is set before the old one is deleted, so the view never holds a deleted
    // delegate.
    m_pDelegate = new GiftItemDelegate(this);
    if (lucky)
        m_pDelegate->SetLuckyStyle();
    else
        m_pDelegate->SetNormalStyle();
    setItemDelegate(m_pDelegate);
    // The size ignores the option and index, so empty ones suffice.
    m_szItem = m_pDelegate->sizeHint(QStyleOptionViewItem(), QModelIndex());
    delete previous;
}
