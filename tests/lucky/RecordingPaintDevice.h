#pragma once
// A paint device that draws nothing and records what a painter asked of it: each
// piece of text with the pen and font it was drawn with, and each pixmap with its
// target and source rectangles. Painting a widget into it (QWidget::render) or a
// delegate through a QPainter on it shows what was drawn where, without pixels.

#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>
#include <climits>

struct RecordedText
{
    QString text;
    QPen pen;
    QFont font;
    QPointF baseline; // device coordinates of the text's start on its baseline
    qreal width = 0;
};

struct RecordedPixmap
{
    QRectF target; // device coordinates
    QRectF source;
    QSize size;
};

class RecordingPaintEngine : public QPaintEngine
{
public:
    RecordingPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState&) override {}

    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        m_pixmaps.push_back({painter()->transform().mapRect(target), source, pixmap.size()});
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags) override
    {
        m_pixmaps.push_back({painter()->transform().mapRect(target), source, image.size()});
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QPointF at = painter()->transform().map(p);
        // A text whose characters come from several fonts arrives in pieces, each
        // starting where the previous one ended: join them into one entry.
        if (!m_texts.isEmpty()) {
            RecordedText& last = m_texts.last();
            if (last.pen == painter()->pen() && last.font == item.font() &&
                qAbs(last.baseline.y() - at.y()) < 0.01 && qAbs(m_lastEnd - at.x()) < 0.5) {
                last.text += item.text();
                last.width += item.width();
                m_lastEnd = at.x() + item.width();
                return;
            }
        }
        m_texts.push_back({item.text(), painter()->pen(), item.font(), at, item.width()});
        m_lastEnd = at.x() + item.width();
    }
    // Shapes are not recorded.
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}

    QVector<RecordedText> m_texts;
    QVector<RecordedPixmap> m_pixmaps;

private:
    qreal m_lastEnd = -1e9;
};

class RecordingPaintDevice : public QPaintDevice
{
public:
    explicit RecordingPaintDevice(const QSize& size) : m_size(size) {}
    ~RecordingPaintDevice() override = default;

    QPaintEngine* paintEngine() const override { return &m_engine; }

    const QVector<RecordedText>& Texts() const { return m_engine.m_texts; }
    const QVector<RecordedPixmap>& Pixmaps() const { return m_engine.m_pixmaps; }
    QStringList TextStrings() const
    {
        QStringList list;
        for (const RecordedText& t : Texts())
            list << t.text;
        return list;
    }
    void Clear()
    {
        m_engine.m_texts.clear();
        m_engine.m_pixmaps.clear();
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    mutable RecordingPaintEngine m_engine;
};
