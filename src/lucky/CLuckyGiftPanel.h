#pragma once
// The lucky-treasure badge: a painted 132 x 140 child of a host window showing the
// treasure box, three progress bars and, while the box is still closed, the time
// left until it opens. It sits at its parent's top-right corner (and snaps back there
// whenever the parent is resized), can be dragged inside the parent, and toggles the
// treasure ranking with a left click. All data comes from the host through
// SetLuckyGiftInfo and SetMyScore; the panel only paints and forwards.

#include <QMovie>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "commonui_export.h"
#include "sdk/HostRecords.h"

class CLuckyGiftDlg;

class COMMONUI_EXPORT CLuckyGiftPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 132;
    static constexpr int kHeight = 140;

    explicit CLuckyGiftPanel(QWidget* parent = nullptr);
    ~CLuckyGiftPanel() override;

    // Takes the bar percentages and the seconds left until the box opens (the fifth
    // argument is not used) and hands a copy of the ranking to the ranking dialog.
    // A positive countdown (re)starts the one-second countdown, anything else stops
    // it. Does not repaint by itself; does nothing without the ranking dialog.
    // Always 0.
    int SetLuckyGiftInfo(std::vector<_lucky_prop_ex_bonus_user>& ranking, int progress1, int progress2,
                         int progress3, int ignored, int remainSeconds);
    // Hands the user's own score to the ranking dialog. Always 0.
    int SetMyScore(unsigned int score);
    // Drops the box back to its rest picture at the next repaint; leaves the
    // ranking dialog as it is. Always 0.
    int HideDlg();

public slots:
    void OnTimeout();
    void StopMovie();
    void StartMovie();
    // One second of the countdown: counts down to 0 and repaints at once.
    void OnCountDown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool _LoadBgPix();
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
