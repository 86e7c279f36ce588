#pragma once
/**
 * @file
 * The movable frame of the widget library, with fade-in and fade-out.
 */

#include <QPointer>

#include <CommonUI/ExtendWidgets/CShadowDialog.h>

class QGraphicsOpacityEffect;
class QVariantAnimation;

/// How Show and Hide bring a frame in and out. Every kind other than EM_ANI_FADE
/// acts at once.
enum EM_GENERAL_ANI
{
    EM_ANI_NONE = 0,  ///< at once, without animation
    EM_ANI_FADE = 14, ///< fade in or out over at most CCustomFrame::kAnimationMs
};

/**
 * Movable frame. A left-button drag that starts in the top strip (DragHeight pixels
 * below the shadow band) moves it: on the screen when it is a window, inside its
 * parent when it is a child widget. Optionally resizable by its borders and
 * maximisable by a double click on the strip.
 *
 * Show and Hide fade the frame in and out (windows through their window opacity,
 * child widgets through a temporary opacity effect). Show makes the frame visible at
 * once; Hide hides it when the fade ends. Each call cancels a fade still running, so
 * the last request always wins; a plain show()/hide() cancels a running fade too.
 * Once a fade ends the frame is fully opaque again.
 *
 * Part of the widget library; the library's fortune-card, luxury-gift and task
 * dialogs derive from it. A Qt widget: owned by its parent, used on the GUI thread only.
 */
class EXTENDWIDGETS_EXPORT CCustomFrame : public CShadowDialog
{
    Q_OBJECT

public:
    /// Height of the drag strip of a new frame, in pixels.
    static constexpr int kDefaultDragHeight = 30;
    /// Duration of a full fade, in milliseconds; a fade that starts half-way takes
    /// the remaining part only.
    static constexpr int kAnimationMs = 180;
    /// Width of the resize grip inside the body, next to the shadow band.
    static constexpr int kStretchGrip = 4;

    /// A frame with dragging by the default strip, no stretching, no maximising.
    explicit CCustomFrame(QWidget* parent = nullptr);
    /// Destroys the frame and its children.
    ~CCustomFrame() override;

    /// Resizing by dragging the borders (off by default).
    void EnableStretch(bool enable);
    /// True when resizing by the borders is on.
    bool IsStretchEnabled() const;
    /// Maximising and restoring by a double click on the drag strip (off by default).
    /// Only windows can be maximised.
    virtual void EnableMax(bool enable);
    /// True when maximising by a double click is on.
    bool IsMaxEnabled() const;
    /// Height of the drag strip; negative values count as 0 (no dragging).
    void SetDragHeight(int height);
    /// Height of the drag strip, in pixels.
    int DragHeight() const;

    /// Shows the frame at once and, for EM_ANI_FADE, fades it in from its current
    /// opacity (only when animations are enabled and the frame is then visible).
    void Show(EM_GENERAL_ANI kind);
    /// Hides the frame: at once, or for EM_ANI_FADE after fading it out. Does nothing
    /// when the frame is hidden or already fading out.
    void Hide(EM_GENERAL_ANI kind);
    /// True while a Show or Hide fade is running.
    bool IsAnimating() const;

    /// Process-wide switch (on by default); when off, Show and Hide act at once.
    static void SetAnimationsEnabled(bool enabled);
    /// The process-wide switch.
    static bool AnimationsEnabled();

    /// Cancels a running fade, then shows or hides as QDialog does.
    void setVisible(bool visible) override;

protected:
    /// Starts a drag in the drag strip, or a resize on a border when stretching is on.
    void mousePressEvent(QMouseEvent* event) override;
    /// Moves or resizes while the left button is held; updates the border cursor.
    void mouseMoveEvent(QMouseEvent* event) override;
    /// Ends a drag or resize.
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// Toggles maximising on a double click in the drag strip when maximising is on.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    /// Maximises a normal window and restores a maximised one; no-op for child widgets.
    void ToggleMaximized();

private:
    enum AnimState
    {
        AnimIdle,
        AnimShowing,
        AnimHiding,
    };

    bool _InDragStrip(const QPoint& pos) const;
    Qt::Edges _EdgesAt(const QPoint& pos) const;
    void _UpdateCursor(const QPoint& pos);
    void _DragTo(const QPoint& globalPos);
    QPoint _ClampedToParent(const QPoint& topLeft) const;
    QRect _StretchedGeometry(const QPoint& delta) const;

    bool _CanFade(EM_GENERAL_ANI kind) const;
    void _StartFade(AnimState state, qreal from, qreal to);
    void _StopFade();
    void _OnFadeFinished();
    qreal _CurrentOpacity() const;
    void _ApplyOpacity(qreal opacity);
    void _ClearOpacity();

    bool m_bStretch = false;
    bool m_bMax = false;
    int m_nDragHeight = kDefaultDragHeight;

    bool m_bPressed = false;
    Qt::Edges m_grabEdges;
    QPoint m_ptPressGlobal;
    QRect m_rcPressGeometry;

    AnimState m_eAnim = AnimIdle;
    QVariantAnimation* m_pAnimation = nullptr;
    QPointer<QGraphicsOpacityEffect> m_pEffect;
};
