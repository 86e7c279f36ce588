#include "fucard/FlipView.h"

#include <QGraphicsScene>

#include "fucard/Picture.h"

FlipView::FlipView(QWidget* parent) : QGraphicsView(parent)
{
    setStyleSheet(QStringLiteral("background: transparent;border:0px"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setCacheMode(QGraphicsView::CacheBackground);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

FlipView::~FlipView() = default;

void FlipView::SetCard(int kind)
{
    auto* scene = new QGraphicsScene(this);
    auto* picture = new Picture;
    picture->SetCard(kind);
    scene->addItem(picture); // takes the item
    // The card's own rectangle: while it is scaled down the items' bounds shrink, and
    // the view must not follow them.
    scene->setSceneRect(QRectF(picture->pos(), picture->boundingRect().size()));
    setScene(scene);
    delete m_pScene;
    m_pScene = scene;
    m_pPicture = picture;
    picture->SetPaused(!isVisible());
    _FitPicture();
}

void FlipView::Start()
{
    if (m_pPicture)
        m_pPicture->Start();
}

void FlipView::Stop()
{
    if (m_pPicture)
        m_pPicture->Stop();
}

void FlipView::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    if (m_pPicture)
        m_pPicture->SetPaused(false);
}

void FlipView::hideEvent(QHideEvent* event)
{
    QGraphicsView::hideEvent(event);
    if (m_pPicture)
        m_pPicture->SetPaused(true);
}

void FlipView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    _FitPicture();
}

void FlipView::_FitPicture()
{
    if (!m_pPicture)
        return;
    // The picture's untransformed rectangle: a fit on its scaled bounds would do
    // nothing at scale 0 (an empty rectangle) and zoom in on a half-grown card.
    const QRectF rect(m_pPicture->pos(), m_pPicture->boundingRect().size());
    if (!rect.isEmpty())
        fitInView(rect, Qt::KeepAspectRatioByExpanding);
}
