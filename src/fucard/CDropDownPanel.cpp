/*
 * A frameless panel that paints its styled background and folds away when its window loses
 * activation. _DropDownAt sets the flags and geometry, leaves the panel hidden and installs it as
 * its own event filter.
 */
#include "fucard/CDropDownPanel.h"

#include <QEvent>

#include "fucard/StyledBackground.h"

CDropDownPanel::CDropDownPanel(QWidget* parent) : CCustomFrame(parent) {}

CDropDownPanel::~CDropDownPanel() = default;

void CDropDownPanel::_DropDownAt(const QRect& geometry)
{
    // Changing window flags hides a widget in Qt, so the panel must be shown again after this.
    setWindowFlags(Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    setGeometry(geometry);
    hide();
    installEventFilter(this);
}

bool CDropDownPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The host window lost activation: the panel folds away.
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        // Returning true consumes the deactivation, so the base frame never sees it.
        return true;
    }
    return CCustomFrame::eventFilter(watched, event);
}

void CDropDownPanel::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    fucard::PaintStyledBackground(this);
}
