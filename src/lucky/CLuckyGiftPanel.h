#pragma once
/**
 * @file
 * @brief CLuckyGiftPanel, the lucky-treasure badge.
 */

#include <QMovie>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

#include <CommonUI/commonui_export.h>
#include <CommonUI/sdk/HostRecords.h>

class CLuckyGiftDlg;

/**
 * The lucky-treasure badge: a painted 132 x 140 child of a host window showing the
 * treasure box, three progress bars and, while the box is still closed, the time
 * left until it opens ("金宝开放剩余时间 m:s"). It moves to its parent's top-right
 * corner whenever the parent is resized, can be dragged inside the parent, and
 * toggles the treasure ranking with a left click. All data comes from the host
 * through SetLuckyGiftInfo and SetMyScore; the panel only paints and forwards.
 *
 * The host creates it with a parent and shows it; it is deleted with the parent or
 * when closed (delete-on-close). It owns the ranking dialog (a Qt child). Pictures
 * come from the host application's skin directory; the ranking dialog asks the
 * host's "IMyContantInfo". GUI thread only.
 */
class COMMONUI_EXPORT CLuckyGiftPanel : public QWidget
{
    Q_OBJECT

public:
    /// Width of the badge, in pixels.
    static constexpr int kWidth = 132;
    /// Height of the badge, in pixels.
    static constexpr int kHeight = 140;

    /// The badge with empty bars, no countdown and a hidden ranking dialog; when
    /// `parent` is given, it watches the parent's resizes. The panel deletes itself
    /// when closed.
    explicit CLuckyGiftPanel(QWidget* parent = nullptr);
    /// The ranking dialog goes with the panel.
    ~CLuckyGiftPanel() override;

    /// Takes the bar percentages and the seconds left until the box opens (the fifth
    /// argument is not used) and hands a copy of the ranking to the ranking dialog.
    /// A positive countdown (re)starts the one-second countdown, anything else stops
    /// it. Does not repaint by itself; does nothing without the ranking dialog.
    /// Always 0. Percentages are drawn clamped to 0 to 100.
    int SetLuckyGiftInfo(std::vector<_lucky_prop_ex_bonus_user>& ranking, int progress1, int progress2,
                         int progress3, int ignored, int remainSeconds);
    /// Hands the user's own score to the ranking dialog; nothing without it. Always 0.
    int SetMyScore(unsigned int score);
    /// Drops the box back to its rest picture (schedules a repaint); leaves the
    /// ranking dialog as it is. Always 0.
    int HideDlg();

public slots:
    /// Stops the panel's animation; no visible effect (no animation is ever loaded).
    void OnTimeout();
    /// Stops the panel's animation; no visible effect.
    void StopMovie();
    /// Starts the panel's animation when one is loaded; no visible effect.
    void StartMovie();
    /// One second of the countdown: counts down to 0 and repaints at once. At 0
    /// nothing happens; the timer keeps running until the next SetLuckyGiftInfo().
    void OnCountDown();

protected:
    /// On a resize of the parent, moves the panel to the parent's top-right corner;
    /// never consumes the event.
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Left button: toggles the ranking dialog and starts dragging. Accepted.
    void mousePressEvent(QMouseEvent* event) override;
    /// Left button: ends dragging. Accepted.
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// While dragging: hides the ranking dialog and moves the panel with the mouse,
    /// kept inside the parent and 60 pixels above its bottom edge. Accepted.
    void mouseMoveEvent(QMouseEvent* event) override;
    /// Enter or Space toggles the ranking dialog as a click does; Escape hides it.
    void keyPressEvent(QKeyEvent* event) override;
    /// Marks the panel hovered (the box shows its hover picture at the next repaint).
    void enterEvent(QEvent* event) override;
    /// Clears the hover mark and hides the ranking dialog unless the pointer moved
    /// onto it.
    void leaveEvent(QEvent* event) override;
    /// Paints the box, the countdown (while above 0) and the three bars.
    void paintEvent(QPaintEvent* event) override;

private:
    bool _LoadBgPix();
    void _ToggleRanking();
    void _UpdateAccessibleText();
    void _LoadPictures();
    void _PaintCountdown(QPainter& painter, const QRect& strip) const;
    void _PaintBars(QPainter& painter, const QRect& strip) const;
    QPoint _ClampedDragPos(const QPoint& pos) const;

    QPixmap m_pBoxNormal;
    QPixmap m_pBoxHover;
    unsigned int m_nMyScore = 0;
    int m_nProgress1 = 0;
    int m_nProgress2 = 0;
    int m_nProgress3 = 0;
    int m_nRemainSeconds = 0;
    QPixmap m_pProgressBg;
    QPixmap m_pProgress1;
    QPixmap m_pProgress2;
    QPixmap m_pProgress3;
    QTimer m_countDownTimer{this};
    int m_nHover = 0;
    bool m_bDragging = false;
    QPoint m_dragStartGlobal;
    QPoint m_dragStartPos;
    QMovie m_movie;
    QPixmap m_moviePix;
    QPointer<CLuckyGiftDlg> m_pRankDlg;
};
