/*
 * Implements the frame's dragging, border resizing, maximising and fading. A single
 * QVariantAnimation created in the constructor drives every fade: its values go through
 * _ApplyOpacity into the window opacity or a lazily created opacity effect, and its end runs
 * _OnFadeFinished, which hides after a fade-out and restores full opacity. m_eAnim records which
 * fade is running, and setVisible resets it, so any direct show or hide cancels a fade. A press
 * records the global point and geometry, and each move derives the new position or rectangle from
 * that fixed origin.
 */
#include "ExtendWidgets/CCustomFrame.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QVariantAnimation>

namespace {
// Shared by every frame. It is read only when a fade would start, so turning it off leaves fades
// that are already running to finish.
bool s_bAnimationsEnabled = true;
} // namespace

CCustomFrame::CCustomFrame(QWidget* parent) : CShadowDialog(parent)
{
    m_pAnimation = new QVariantAnimation(this);
    m_pAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_pAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { _ApplyOpacity(value.toReal()); });
    connect(m_pAnimation, &QVariantAnimation::finished, this, &CCustomFrame::_OnFadeFinished);
}

CCustomFrame::~CCustomFrame() = default;

void CCustomFrame::EnableStretch(bool enable)
{
    m_bStretch = enable;
    // Hover tracking is only needed to show the resize cursors.
    setMouseTracking(enable);
    if (!enable)
        unsetCursor();
}

bool CCustomFrame::IsStretchEnabled() const
{
    return m_bStretch;
}

void CCustomFrame::EnableMax(bool enable)
{
    m_bMax = enable;
}

bool CCustomFrame::IsMaxEnabled() const
{
    return m_bMax;
}

void CCustomFrame::SetDragHeight(int height)
{
    m_nDragHeight = qMax(0, height);
}

int CCustomFrame::DragHeight() const
{
    return m_nDragHeight;
}

// ---------------------------------------------------------------------------
// Show / Hide

void CCustomFrame::Show(EM_GENERAL_ANI kind)
{
    // Read before show(), because show() clears a running fade and resets the opacity to 1.
    // Mid-fade, the fade resumes from the current value. Otherwise a hidden frame starts at 0, and
    // a visible idle frame is already at 1, so the check below returns without fading. Example:
    // Show during a fade-out at 0.4 fades from 0.4 and takes 180 × 0.6 = 108 ms.
    const qreal from = m_eAnim != AnimIdle ? _CurrentOpacity() : (isHidden() ? 0.0 : 1.0);
    show(); // cancels a pending fade-out
    // _CanFade requires the frame to be visible, so it can only be checked after show().
    if (!_CanFade(kind) || from >= 1.0)
        return;
    _StartFade(AnimShowing, from, 1.0);
}

void CCustomFrame::Hide(EM_GENERAL_ANI kind)
{
    // A second fade-out Hide is ignored so that the remaining time does not restart.
    if (isHidden() || m_eAnim == AnimHiding)
        return;
    if (!_CanFade(kind)) {
        hide();
        return;
    }
    // The frame stays visible until _OnFadeFinished hides it.
    _StartFade(AnimHiding, _CurrentOpacity(), 0.0);
}

bool CCustomFrame::IsAnimating() const
{
    return m_eAnim != AnimIdle;
}

void CCustomFrame::SetAnimationsEnabled(bool enabled)
{
    s_bAnimationsEnabled = enabled;
}

bool CCustomFrame::AnimationsEnabled()
{
    return s_bAnimationsEnabled;
}

void CCustomFrame::setVisible(bool visible)
{
    // A direct visibility change overrides whatever a fade was about to do.
    _StopFade();
    CShadowDialog::setVisible(visible);
}

bool CCustomFrame::_CanFade(EM_GENERAL_ANI kind) const
{
    if (kind != EM_ANI_FADE || !s_bAnimationsEnabled || !isVisible())
        return false;
    // A child's fade needs the graphics effect slot; leave an effect set by a
    // derived class alone and act at once instead.
    return isWindow() || !graphicsEffect() || graphicsEffect() == m_pEffect;
}

void CCustomFrame::_StartFade(AnimState state, qreal from, qreal to)
{
    // Stopping does not emit finished, so the replaced fade never runs _OnFadeFinished.
    m_pAnimation->stop();
    m_eAnim = state;
    // A fade that resumes half-way only takes the remaining part of the time.
    m_pAnimation->setDuration(qMax(1, qRound(kAnimationMs * qAbs(to - from))));
    m_pAnimation->setStartValue(from);
    m_pAnimation->setEndValue(to);
    // Sets the starting opacity at once instead of waiting for the animation's first value.
    _ApplyOpacity(from);
    m_pAnimation->start();
}

void CCustomFrame::_StopFade()
{
    if (m_eAnim == AnimIdle)
        return;
    m_eAnim = AnimIdle;
    m_pAnimation->stop();
    _ClearOpacity();
}

void CCustomFrame::_OnFadeFinished()
{
    // The state is reset before hide(). hide() goes through setVisible, and _StopFade then finds
    // the frame idle and does nothing, leaving the single clear below.
    const AnimState finished = m_eAnim;
    m_eAnim = AnimIdle;
    if (finished == AnimHiding)
        hide();
    _ClearOpacity();
}

qreal CCustomFrame::_CurrentOpacity() const
{
    if (isWindow())
        return windowOpacity();
    return m_pEffect ? m_pEffect->opacity() : 1.0;
}

void CCustomFrame::_ApplyOpacity(qreal opacity)
{
    if (isWindow()) {
        setWindowOpacity(opacity);
        return;
    }
    if (!m_pEffect) {
        m_pEffect = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(m_pEffect); // takes ownership
    }
    m_pEffect->setOpacity(opacity);
}

void CCustomFrame::_ClearOpacity()
{
    // The effect costs an off-screen render pass for every paint; drop it at rest.
    if (m_pEffect && graphicsEffect() == m_pEffect)
        setGraphicsEffect(nullptr);
    // The QPointer also becomes null by itself if the effect is deleted elsewhere, such as when it
    // is replaced by another setGraphicsEffect call.
    m_pEffect = nullptr;
    if (isWindow() && windowOpacity() < 1.0)
        setWindowOpacity(1.0);
}

// ---------------------------------------------------------------------------
// Dragging, stretching, maximising

void CCustomFrame::mousePressEvent(QMouseEvent* event)
{
    // A maximised frame neither moves nor resizes.
    if (event->button() == Qt::LeftButton && !isMaximized()) {
        // Borders are tested first, so a grip that overlaps the drag strip resizes rather than
        // moves.
        m_grabEdges = _EdgesAt(event->pos());
        if (m_grabEdges || _InDragStrip(event->pos())) {
            m_bPressed = true;
            m_ptPressGlobal = event->globalPos();
            m_rcPressGeometry = geometry();
            event->accept();
            return;
        }
    }
    CShadowDialog::mousePressEvent(event);
}

void CCustomFrame::mouseMoveEvent(QMouseEvent* event)
{
    // A release that went elsewhere (another window grabbed the mouse) ends the drag.
    if (m_bPressed && !(event->buttons() & Qt::LeftButton))
        m_bPressed = false;
    if (m_bPressed) {
        _DragTo(event->globalPos());
        event->accept();
        return;
    }
    if (m_bStretch)
        _UpdateCursor(event->pos());
    CShadowDialog::mouseMoveEvent(event);
}

void CCustomFrame::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bPressed && event->button() == Qt::LeftButton) {
        m_bPressed = false;
        event->accept();
        return;
    }
    CShadowDialog::mouseReleaseEvent(event);
}

void CCustomFrame::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_bMax && event->button() == Qt::LeftButton && _InDragStrip(event->pos())) {
        // The first press of the double click may have started a drag; clearing the flag stops it.
        m_bPressed = false;
        ToggleMaximized();
        event->accept();
        return;
    }
    CShadowDialog::mouseDoubleClickEvent(event);
}

void CCustomFrame::ToggleMaximized()
{
    if (!isWindow())
        return;
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

bool CCustomFrame::_InDragStrip(const QPoint& pos) const
{
    const int margin = ShadowMargin();
    // Example: margin 5, width 300, drag height 30 covers x 5..294 and y 5..34, which leaves out
    // the shadow bands.
    return QRect(margin, margin, width() - 2 * margin, m_nDragHeight).contains(pos);
}

Qt::Edges CCustomFrame::_EdgesAt(const QPoint& pos) const
{
    Qt::Edges edges;
    if (!m_bStretch || isMaximized() || !rect().contains(pos))
        return edges;
    // Example: margin 5 gives a reach of 9. In a 300×200 frame, x 3 is the left edge, x 291 and
    // above is the right edge, and (3, 3) gives Left|Top.
    const int reach = ShadowMargin() + kStretchGrip;
    if (pos.x() < reach)
        edges |= Qt::LeftEdge;
    else if (pos.x() >= width() - reach)
        edges |= Qt::RightEdge;
    if (pos.y() < reach)
        edges |= Qt::TopEdge;
    else if (pos.y() >= height() - reach)
        edges |= Qt::BottomEdge;
    return edges;
}

void CCustomFrame::_UpdateCursor(const QPoint& pos)
{
    const Qt::Edges edges = _EdgesAt(pos);
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        // The top-left and bottom-right corners use the backslash diagonal cursor; the other two
        // corners use the slash one.
        const bool mainDiagonal =
            edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge);
        setCursor(mainDiagonal ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    } else if (horizontal) {
        setCursor(Qt::SizeHorCursor);
    } else if (vertical) {
        setCursor(Qt::SizeVerCursor);
    } else {
        unsetCursor();
    }
}

void CCustomFrame::_DragTo(const QPoint& globalPos)
{
    // Measured from the press point rather than the last move, so the small steps never accumulate
    // error.
    const QPoint delta = globalPos - m_ptPressGlobal;
    if (m_grabEdges)
        setGeometry(_StretchedGeometry(delta));
    else if (isWindow())
        move(m_rcPressGeometry.topLeft() + delta);
    else
        move(_ClampedToParent(m_rcPressGeometry.topLeft() + delta));
}

QPoint CCustomFrame::_ClampedToParent(const QPoint& topLeft) const
{
    const QWidget* parent = parentWidget();
    if (!parent)
        return topLeft;
    // Keep the whole frame inside the parent; a frame larger than its parent sticks
    // to the top-left corner.
    const int maxX = qMax(0, parent->width() - width());
    const int maxY = qMax(0, parent->height() - height());
    return QPoint(qBound(0, topLeft.x(), maxX), qBound(0, topLeft.y(), maxY));
}

QRect CCustomFrame::_StretchedGeometry(const QPoint& delta) const
{
    QRect r = m_rcPressGeometry;
    // The limit combines the layout hint and the set minimum, and is never below 1×1.
    const QSize minSize = minimumSizeHint().expandedTo(minimumSize()).expandedTo(QSize(1, 1));
    if (m_grabEdges & Qt::LeftEdge)
        r.setLeft(qMin(r.left() + delta.x(), r.right() - minSize.width() + 1));
    if (m_grabEdges & Qt::RightEdge)
        r.setRight(qMax(r.right() + delta.x(), r.left() + minSize.width() - 1));
    if (m_grabEdges & Qt::TopEdge)
        r.setTop(qMin(r.top() + delta.y(), r.bottom() - minSize.height() + 1));
    if (m_grabEdges & Qt::BottomEdge)
        r.setBottom(qMax(r.bottom() + delta.y(), r.top() + minSize.height() - 1));
    return r;
}
