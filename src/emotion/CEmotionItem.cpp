#include "emotion/CEmotionItem.h"

#include <QMouseEvent>
#include <QMovie>

#include "emotion/EmotionTexts.h"

const QString CEmotionItem::kRestStyle =
    QStringLiteral("background-color: transparent; border: 1px solid rgba(0,0,0,0);");
const QString CEmotionItem::kHoverStyle =
    QStringLiteral("background-color: white; border: 1px solid #89c4f5;");

CEmotionItem::CEmotionItem(int nId, const QString& staticImagePath, const QString& gifPath,
                           const QString& tip, QWidget* parent)
    : QLabel(parent), m_nId(nId), m_strTip(tip), m_pixmap(staticImagePath), m_gifPath(gifPath)
{
    // The movie opens its file lazily: nothing is decoded until the first hover.
    m_pMovie = new QMovie(gifPath, QByteArray(), this);
    m_pMovie->setCacheMode(QMovie::CacheAll);
    setToolTip(tip);
    setStyleSheet(kRestStyle);
    setAlignment(Qt::AlignCenter);
    setScaledContents(false);
    setPixmap(m_pixmap);
    setAccessibleName(AccessibleText());
}

QString CEmotionItem::AccessibleText() const
{
    return m_strTip.trimmed().isEmpty() ? emotiontext::UnnamedEmotion() : m_strTip;
}

CEmotionItem::~CEmotionItem()
{
    if (m_pMovie->state() == QMovie::Running)
        m_pMovie->stop();
}

void CEmotionItem::enterEvent(QEvent* event)
{
    QLabel::enterEvent(event);
    _ShowHover();
}

void CEmotionItem::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    _ShowRest();
}

void CEmotionItem::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // Last statement: a receiver may hide the picker or run a prompt's modal loop.
    Press();
}

void CEmotionItem::Press()
{
    emit OnClicked(m_gifPath, m_nId);
}

void CEmotionItem::hideEvent(QHideEvent* event)
{
    QLabel::hideEvent(event);
    // Only the hovered item shows its movie; the others keep their look untouched,
    // so hiding a full picker costs no style sheet changes.
    if (movie())
        _ShowRest();
}

void CEmotionItem::_ShowHover()
{
    setStyleSheet(kHoverStyle);
    setMovie(m_pMovie);
    m_pMovie->start();
}

void CEmotionItem::_ShowRest()
{
    setStyleSheet(kRestStyle);
    setPixmap(m_pixmap);
    m_pMovie->stop();
}
