/*
 * Builds the floating game-centre picture from its form and keeps it at its parent's top-right
 * corner through an event filter on the parent. A mouse press, or Enter, Return or Space, goes to
 * gamefloat::OpenGameCentre. The constructor installs the filter only when a parent is given, so
 * an unparented widget never places itself.
 */
#include "widgets/CGameFloatWidget.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

#include "common/FocusRing.h"
#include "sdk/HostSdk.h"
#include "ui_GameFloatWidget.h"
#include "widgets/GameFloatAccess.h"
#include "widgets/WidgetTexts.h"

CGameFloatWidget::CGameFloatWidget(QWidget* parent) : QWidget(parent), m_pUi(new Ui::GameFloatWidget)
{
    m_pUi->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::PointingHandCursor);
    // Reached by Tab only: a click must not take the focus from the host's input.
    setFocusPolicy(Qt::TabFocus);
    commonui::ShowFocusRing(this);
    gamefloat::RegisterAccessible();
    setAccessibleName(widgettext::GameCentre());
    if (parent)
        parent->installEventFilter(this);
}

CGameFloatWidget::~CGameFloatWidget()
{
    delete m_pUi;
}

void CGameFloatWidget::SetPixmap(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return;
    m_pUi->m_PixLabel->setPixmap(pixmap);
    // Only a later parent resize places the widget using this new width.
    resize(pixmap.width(), pixmap.height());
}

bool CGameFloatWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Placement happens only on a parent resize. An 800-wide parent and a 40-wide picture give x
    // 760 and y 5, so the right edges meet.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        move(parentWidget()->width() - width(), kTopMargin);
    // The base result is passed on, so the parent still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

// The press is the widget's own: the base handler would hand it on to the parent.
void CGameFloatWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    gamefloat::OpenGameCentre();
}

void CGameFloatWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_Space:
        event->accept();
        gamefloat::OpenGameCentre();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
