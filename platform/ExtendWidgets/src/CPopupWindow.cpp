#include "ExtendWidgets/CPopupWindow.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QTimer>

namespace {
bool IsAncestorOf(const QWidget* ancestor, const QWidget* widget)
{
    // Unlike QWidget::isAncestorOf this crosses window boundaries.
    for (const QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (w == ancestor)
            return true;
    }
    return false;
}
} // namespace

CPopupWindow::CPopupWindow(QWidget* parent) : CShadowDialog(parent)
{
    // A tool window rather than Qt::Popup: a popup grabs mouse and keyboard, which
    // would keep the leave events away and swallow the first click outside.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    m_pLeaveTimer = new QTimer(this);
    m_pLeaveTimer->setSingleShot(true);
    m_pLeaveTimer->setInterval(kDefaultLeaveCloseDelay);
    connect(m_pLeaveTimer, &QTimer::timeout, this, &CPopupWindow::_OnLeaveTimeout);
}

CPopupWindow::~CPopupWindow() = default;

void CPopupWindow::SetLeaveCloseDelay(int ms)
{
    m_pLeaveTimer->setInterval(qMax(0, ms));
}

int CPopupWindow::LeaveCloseDelay() const
{
    return m_pLeaveTimer->interval();
}

void CPopupWindow::show()
{
    m_pLeaveTimer->stop();
    CShadowDialog::show();
    raise();
    activateWindow();
}

void CPopupWindow::show(const QPoint& globalPos)
{
    move(globalPos);
    show();
}

void CPopupWindow::enterEvent(QEvent* event)
{
    m_pLeaveTimer->stop();
    CShadowDialog::enterEvent(event);
}

void CPopupWindow::leaveEvent(QEvent* event)
{
    CShadowDialog::leaveEvent(event);
    if (m_pLeaveTimer->interval() == 0)
        _OnLeaveTimeout();
    else
        m_pLeaveTimer->start();
}

void CPopupWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        _CloseSelf();
        event->accept();
        return;
    }
    CShadowDialog::keyPressEvent(event);
}

void CPopupWindow::hideEvent(QHideEvent* event)
{
    m_pLeaveTimer->stop();
    CShadowDialog::hideEvent(event);
}

void CPopupWindow::_OnLeaveTimeout()
{
    if (_MayCloseOnLeave())
        _CloseSelf();
}

bool CPopupWindow::_MayCloseOnLeave() const
{
    if (!isVisible() || frameGeometry().contains(QCursor::pos()))
        return false;
    // The pointer is over something the user opened from this popup: a combo-box
    // list, a menu, a colour dialog. Closing now would pull the rug from under it.
    if (QApplication::activePopupWidget())
        return false;
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == this || IsAncestorOf(modal, this);
}

void CPopupWindow::_CloseSelf()
{
    hide();
    emit SigClosed();
}
