#include "widgets/CGameFloatWidget.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPixmap>

#include "sdk/HostSdk.h"
#include "ui_GameFloatWidget.h"

CGameFloatWidget::CGameFloatWidget(QWidget* parent) : QWidget(parent), m_pUi(new Ui::GameFloatWidget)
{
    m_pUi->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::PointingHandCursor);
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
    resize(pixmap.width(), pixmap.height());
}

bool CGameFloatWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        move(parentWidget()->width() - width(), kTopMargin);
    return QWidget::eventFilter(watched, event);
}

// The press is the widget's own: the base handler would hand it on to the parent.
void CGameFloatWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (auto guide = com::Find<IMainGuideUIView>())
        guide->ShowGuideView(kGameGuideKind);
}
