/*
 * Builds and drives the animated card item. SetCard drops any earlier card, loads the image,
 * installs a Y-axis rotation, assembles the appear, turn, rest and disappear sequence and starts
 * the two light timers, in that order because each step needs the one before: the rotation origin
 * needs the image width and the turn animates the rotation. The light is a 50 ms timer that
 * redraws m_pixShown from m_pixClean plus the shadow image, stepping diagonally. Pausing saves
 * each pending timer's remaining time and whether the sweep ran; resuming restarts them from those
 * values.
 */
#include "fucard/Picture.h"

#include <QGraphicsRotation>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QTimer>
#include <QTimerEvent>

#include "common/HostFiles.h"
#include "common/TextTemplate.h"
#include "sdk/HostRecords.h"

namespace {

QTimer* SingleShot(int ms, QObject* parent)
{
    // Parented to the item, so it goes with it; _Clear also deletes it when a new card is set.
    auto* timer = new QTimer(parent);
    timer->setSingleShot(true);
    // As a plain single shot under 2 s would be: on time, not up to 5 % early.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(ms);
    return timer;
}

} // namespace

Picture::Picture(QGraphicsItem* parent) : QGraphicsObject(parent)
{
    // Loaded once per item and kept across SetCard calls; only the card image changes.
    commonui::LoadHostPixmap(m_pixLight, QStringLiteral("./res/skins/default/image/animation/shadow.png"));
}

Picture::~Picture() = default;

QString Picture::CardImagePath(int kind)
{
    // kKindFirst maps to flucard-1, kKindFirst + 2 to flucard-3; a kind outside the range gives an
    // empty path and so no card.
    if (kind < fortunecard::kKindFirst || kind > fortunecard::kKindLast)
        return QString();
    return commonui::FillTemplate(QStringLiteral("./res/skins/default/image/animation/flucard-%1.png"),
                                  {QString::number(kind - fortunecard::kKindFirst + 1)});
}

void Picture::SetCard(int kind)
{
    // _Clear must come first: it stops the old sequence and timers before their pointers are
    // replaced.
    _Clear();
    _LoadCard(kind);
    _SetUpTurn();
    _BuildSequence();
    _ScheduleLight();
    // The light timers were just started; _PauseWork freezes them with their full times left.
    if (m_bPaused)
        _PauseWork();
}

void Picture::_LoadCard(int kind)
{
    // The bounding rectangle follows m_pixShown's size, so the scene must be told before the image
    // changes.
    prepareGeometryChange();
    m_pixShown = QPixmap();
    const QString path = CardImagePath(kind);
    if (!path.isEmpty())
        commonui::LoadHostPixmap(m_pixShown, path);
    // The unlit copy: each light tick redraws from it, so the light never accumulates on the card.
    m_pixClean = m_pixShown;
}

// The turn is the item's only transformation, about its vertical centre line; the
// scale grows from and shrinks to the centre.
void Picture::_SetUpTurn()
{
    m_pRotation = new QGraphicsRotation(this);
    m_pRotation->setAxis(Qt::YAxis);
    // Half the image width, e.g. x = 35 for a 70-pixel-wide image, so the turn pivots on the
    // vertical centre line.
    m_pRotation->setOrigin(QVector3D(float(m_pixShown.width() * 0.5), 0, 0));
    setTransformations({m_pRotation});
    // Set after the image is loaded, so the scale's origin is the card's centre.
    setTransformOriginPoint(boundingRect().center());
}

// Appear, turn once, rest, disappear.
void Picture::_BuildSequence()
{
    m_pAppear = _ScaleGroup(0.0, 1.0);
    m_pFlip = new QPropertyAnimation(m_pRotation, "angle");
    m_pFlip->setDuration(kStepMs);
    // From the current angle to 360 more: one full turn, ending where it started.
    m_pFlip->setStartValue(m_pRotation->angle());
    m_pFlip->setEndValue(m_pRotation->angle() + 360);
    // Parentless, like the two scale groups; the sequence owns each step once it is added below.
    m_pPause = new QPauseAnimation(kPauseMs);
    m_pDisappear = _ScaleGroup(1.0, 0.0);
    // In sequence: 500 ms appear, 500 ms turn, 1000 ms rest, 500 ms disappear, 2500 ms in all.
    m_pSequence = new QSequentialAnimationGroup(this);
    m_pSequence->addAnimation(m_pAppear);
    m_pSequence->addAnimation(m_pFlip);
    m_pSequence->addAnimation(m_pPause);
    m_pSequence->addAnimation(m_pDisappear);
}

// Counted from now, not from Start(): the owner starts the sequence at once, so the
// light runs while the card rests.
void Picture::_ScheduleLight()
{
    // On at 1000 ms, off at 2000 ms: exactly the rest step (1000..2000 ms) of a sequence started
    // at once.
    m_pLightOn = SingleShot(kLightStartMs, this);
    m_pLightOff = SingleShot(kLightStopMs, this);
    connect(m_pLightOn, &QTimer::timeout, this, &Picture::startShadow);
    connect(m_pLightOff, &QTimer::timeout, this, &Picture::stopShadow);
    m_pLightOn->start();
    m_pLightOff->start();
}

void Picture::_Clear()
{
    Stop();
    // Detaches the rotation before it is deleted, so the item keeps no dangling transformation.
    setTransformations({});
    // The sequence owns the four steps.
    delete m_pSequence;
    delete m_pRotation;
    delete m_pLightOn;
    delete m_pLightOff;
    // Nulled so Stop, Start, _PauseWork and _ResumeWork, which test these pointers, skip them
    // until the next card.
    m_pSequence = nullptr;
    m_pAppear = m_pDisappear = nullptr;
    m_pFlip = nullptr;
    m_pPause = nullptr;
    m_pRotation = nullptr;
    m_pLightOn = m_pLightOff = nullptr;
}

QParallelAnimationGroup* Picture::_ScaleGroup(qreal from, qreal to)
{
    auto* scaling = new QPropertyAnimation(this, "scale");
    scaling->setDuration(kStepMs);
    scaling->setStartValue(from);
    // At 30 % of the 500 ms step, 150 ms, the scale passes 0.5 either way, so both growing and
    // shrinking make half their change in the first 150 ms.
    scaling->setKeyValueAt(0.3, 0.5);
    scaling->setEndValue(to);
    // Parentless: the sequence takes it over when it is added.
    auto* group = new QParallelAnimationGroup;
    group->addAnimation(scaling);
    return group;
}

void Picture::Start()
{
    if (!m_pSequence)
        return;
    m_pSequence->start();
    // Started while paused, it is paused at once and waits at its beginning until
    // SetPaused(false).
    if (m_bPaused)
        m_pSequence->pause();
}

void Picture::SetPaused(bool paused)
{
    // A repeated value does nothing, so a second pause cannot overwrite the saved remaining times.
    if (paused == m_bPaused)
        return;
    m_bPaused = paused;
    if (paused)
        _PauseWork();
    else
        _ResumeWork();
}

void Picture::_PauseWork()
{
    // Only a running sequence is paused; a stopped or finished one stays as it is, and _ResumeWork
    // resumes only a paused one.
    if (m_pSequence && m_pSequence->state() == QAbstractAnimation::Running)
        m_pSequence->pause();
    auto hold = [](QTimer* timer, int& leftMs) {
        leftMs = -1;
        if (timer && timer->isActive()) {
            // -1 marks a timer that was not pending, so _ResumeWork leaves it stopped.
            leftMs = qMax(0, timer->remainingTime());
            timer->stop();
        }
    };
    hold(m_pLightOn, m_nLightOnLeftMs);
    hold(m_pLightOff, m_nLightOffLeftMs);
    // Recorded before the timer is killed, so _ResumeWork can restart the sweep.
    m_bLightWasRunning = m_nLightTimer != 0;
    if (m_nLightTimer != 0) {
        killTimer(m_nLightTimer);
        m_nLightTimer = 0;
    }
}

void Picture::_ResumeWork()
{
    if (m_pSequence && m_pSequence->state() == QAbstractAnimation::Paused)
        m_pSequence->resume();
    auto release = [](QTimer* timer, int& leftMs) {
        // A timer held with 0 ms left restarts at 0 and fires at once.
        if (timer && leftMs >= 0)
            timer->start(leftMs);
        leftMs = -1;
    };
    release(m_pLightOn, m_nLightOnLeftMs);
    release(m_pLightOff, m_nLightOffLeftMs);
    // The zero check keeps a second tick timer from being started if one already runs.
    if (m_bLightWasRunning && m_nLightTimer == 0)
        m_nLightTimer = startTimer(kLightTickMs);
    m_bLightWasRunning = false;
}

void Picture::Stop()
{
    // Any of these may be null before the first SetCard.
    for (QAbstractAnimation* animation :
         {static_cast<QAbstractAnimation*>(m_pAppear), static_cast<QAbstractAnimation*>(m_pDisappear),
          static_cast<QAbstractAnimation*>(m_pFlip), static_cast<QAbstractAnimation*>(m_pPause),
          static_cast<QAbstractAnimation*>(m_pSequence)}) {
        if (animation)
            animation->stop();
    }
    if (m_pLightOn)
        m_pLightOn->stop();
    if (m_pLightOff)
        m_pLightOff->stop();
    // Clears what a pause saved, so a later resume does not restart what Stop cancelled.
    m_nLightOnLeftMs = m_nLightOffLeftMs = -1;
    m_bLightWasRunning = false;
    stopShadow();
}

void Picture::startShadow()
{
    // While paused the sweep is only recorded and reset to its start; _ResumeWork starts its
    // timer.
    if (m_bPaused) {
        // Starts sweeping when unpaused.
        m_bLightWasRunning = true;
        m_nLightX = kLightStart;
        m_nLightY = kLightStart;
        return;
    }
    // The check keeps a repeated start from creating a second tick timer; the position restarts at
    // (-80, -80) either way.
    if (m_nLightTimer == 0)
        m_nLightTimer = startTimer(kLightTickMs);
    m_nLightX = kLightStart;
    m_nLightY = kLightStart;
}

void Picture::stopShadow()
{
    // Cleared even while paused, so a later _ResumeWork does not restart a stopped sweep.
    m_bLightWasRunning = false;
    if (m_nLightTimer != 0) {
        killTimer(m_nLightTimer);
        m_nLightTimer = 0;
    }
}

void Picture::timerEvent(QTimerEvent* event)
{
    // Only the light's own timer paints; any other timer event goes to the base class.
    if (event->timerId() != m_nLightTimer || m_nLightTimer == 0) {
        QGraphicsObject::timerEvent(event);
        return;
    }
    _PaintLight();
}

void Picture::_PaintLight()
{
    // A painter on a null pixmap paints nothing but warns; there is no card to light.
    if (!m_pixShown.isNull()) {
        QPainter painter(&m_pixShown);
        // Only where the card is opaque: its transparent corners stay transparent.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        // The clean card is drawn first, so each tick shows one light and no trail.
        painter.drawPixmap(0, 0, m_pixClean);
        painter.drawPixmap(m_nLightX, m_nLightY, m_pixLight);
        painter.end();
        update();
    }
    // 20 px diagonally per 50 ms tick: the 20 ticks between light-on and light-off take it from
    // -80 to 320. It advances even with no card.
    m_nLightX += kLightStep;
    m_nLightY += kLightStep;
}

QRectF Picture::boundingRect() const
{
    // Empty before a card loads or for a kind out of range; FlipView's fit skips an empty
    // rectangle.
    return QRectF(0, 0, m_pixShown.width(), m_pixShown.height());
}

void Picture::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->drawPixmap(0, 0, m_pixShown);
}
