/*
 * Lays a transparent child over a widget to mark keyboard focus. The child ignores the mouse and
 * filters the widget's events. On focus in it covers the widget, rises above its siblings and
 * shows; on focus out it hides; on resize it takes the widget's new size. ShowFocusRing looks for
 * an existing ring by object name, so a second call adds none.
 */
#include "common/FocusRing.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace commonui {

namespace {

constexpr int kRingWidth = 2;

class FocusRing : public QWidget
{
public:
    explicit FocusRing(QWidget* target) : QWidget(target)
    {
        setObjectName(QStringLiteral("commonui_focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The ring's parent is its target, so this selects the target's own events.
        if (watched == parent()) {
            switch (event->type()) {
            case QEvent::FocusIn:
                setGeometry(parentWidget()->rect());
                raise();
                show();
                break;
            case QEvent::FocusOut:
                hide();
                break;
            case QEvent::Resize:
                setGeometry(parentWidget()->rect());
                break;
            default:
                break;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override
    {
        // Four bands along the edges; the inside stays the widget's own picture.
        QPainter painter(this);
        const QColor colour = palette().color(QPalette::Highlight);
        const int w = width();
        const int h = height();
        // With kRingWidth 2 on a 100×40 ring, the bands are rows 0–1 and 38–39 and columns 0–1 and
        // 98–99.
        painter.fillRect(0, 0, w, kRingWidth, colour);
        painter.fillRect(0, h - kRingWidth, w, kRingWidth, colour);
        painter.fillRect(0, 0, kRingWidth, h, colour);
        painter.fillRect(w - kRingWidth, 0, kRingWidth, h, colour);
    }
};

} // namespace

void ShowFocusRing(QWidget* widget)
{
    if (widget &&
        !widget->findChild<QWidget*>(QStringLiteral("commonui_focusRing"), Qt::FindDirectChildrenOnly))
        new FocusRing(widget);
}

} // namespace commonui
