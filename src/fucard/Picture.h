#pragma once
// The card of the card animation, as one graphics item: it grows in, turns once about
// its vertical axis, rests, and shrinks away (one 2500 ms sequence), while a light
// sweeps across the card from 1000 to 2000 ms after the card was set. The light is
// painted into the shown image only where the card is opaque.

#include <QGraphicsObject>
#include <QPixmap>

class QGraphicsRotation;
class QParallelAnimationGroup;
class QPauseAnimation;
class QPropertyAnimation;
class QSequentialAnimationGroup;
class QTimer;

class Picture : public QGraphicsObject
{
    Q_OBJECT

public:
    static constexpr int kStepMs = 500;
    static constexpr int kPauseMs = 1000;
    static constexpr int kLightStartMs = 1000;
    static constexpr int kLightStopMs = 2000;
    static constexpr int kLightTickMs = 50;
    static constexpr int kLightStart = -80;
    static constexpr int kLightStep = 20;

    explicit Picture(QGraphicsItem* parent = nullptr);
    ~Picture() override;

    // Loads the card of `kind` (20..24; any other kind leaves the card empty), builds
    // the animations and schedules the light.
    void SetCard(int kind);
    // Starts the sequence; Stop stops every animation, the light and its schedule.
    void Start();
    void Stop();
    // While paused the card does no work: the sequence, the light and its schedule
    // wait, and go on from where they stood when unpaused. Its view pauses it while
    // hidden. A card set or started while paused waits too.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_bPaused; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The card as drawn (with the light) and the untouched card.
    const QPixmap& ShownImage() const { return m_pixShown; }
    const QPixmap& CleanImage() const { return m_pixClean; }
    QSequentialAnimationGroup* Sequence() const { return m_pSequence; }
    QGraphicsRotation* Rotation() const { return m_pRotation; }
    bool IsLightRunning() const { return m_nLightTimer != 0; }
    QPoint LightPosition() const { return QPoint(m_nLightX, m_nLightY); }

    static QString CardImagePath(int kind);

public slots:
    void startShadow();
    void stopShadow();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    // Drops the animations and the schedule of an earlier card.
    void _Clear();
    // The steps of SetCard, in order.
    void _LoadCard(int kind);
    void _SetUpTurn();
    void _BuildSequence();
    void _ScheduleLight();
    QParallelAnimationGroup* _ScaleGroup(qreal from, qreal to);
    void _PaintLight();
    void _PauseWork();
    void _ResumeWork();

    QPixmap m_pixShown;
    QPixmap m_pixClean;
    QPixmap m_pixLight;
    QPropertyAnimation* m_pFlip = nullptr;
    QPauseAnimation* m_pPause = nullptr;
    QParallelAnimationGroup* m_pDisappear = nullptr;
    QParallelAnimationGroup* m_pAppear = nullptr;
    QSequentialAnimationGroup* m_pSequence = nullptr;
    QGraphicsRotation* m_pRotation = nullptr;
    int m_nLightTimer = 0;
    int m_nLightX = kLightStart;
    int m_nLightY = kLightStart;
    // The light's schedule; stopped with the card.
    QTimer* m_pLightOn = nullptr;
    QTimer* m_pLightOff = nullptr;
    bool m_bPaused = false;
    // What a pause stopped: the schedule's remaining times (-1: not pending) and
    // whether the light was sweeping.
    int m_nLightOnLeftMs = -1;
    int m_nLightOffLeftMs = -1;
    bool m_bLightWasRunning = false;
};
