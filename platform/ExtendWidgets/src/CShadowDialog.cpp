/*
 * Paints a frameless, translucent dialog as a rounded body inside a soft shadow. The body is inset
 * on every side by the shadow margin. The same margin is set as the contents margins, so child
 * layouts stay inside the body. Each paint stacks translucent rings across the margin and then
 * fills the body with the palette's Window colour.
 */
#include "ExtendWidgets/CShadowDialog.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr qreal kBodyRadius = 4.0;
// Alpha added by each ring of the shadow; the rings overlap, so the shadow is
// darkest next to the body and fades out towards the outer edge.
constexpr int kRingAlpha = 14;
} // namespace

CShadowDialog::CShadowDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    // Without a translucent background, the shadow margin would be filled instead of showing what
    // lies behind the dialog.
    setAttribute(Qt::WA_TranslucentBackground);
    setContentsMargins(m_nShadowMargin, m_nShadowMargin, m_nShadowMargin, m_nShadowMargin);
}

CShadowDialog::~CShadowDialog() = default;

int CShadowDialog::ShadowMargin() const
{
    return m_nShadowMargin;
}

void CShadowDialog::SetShadowMargin(int margin)
{
    // A negative margin is clamped to 0, which gives no shadow at all.
    m_nShadowMargin = qMax(0, margin);
    setContentsMargins(m_nShadowMargin, m_nShadowMargin, m_nShadowMargin, m_nShadowMargin);
    update();
}

QRect CShadowDialog::BodyRect() const
{
    return rect().adjusted(m_nShadowMargin, m_nShadowMargin, -m_nShadowMargin, -m_nShadowMargin);
}

void CShadowDialog::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    _PaintShadow(painter);

    QPainterPath body;
    body.addRoundedRect(QRectF(BodyRect()), kBodyRadius, kBodyRadius);
    painter.fillPath(body, palette().color(QPalette::Window));
}

void CShadowDialog::_PaintShadow(QPainter& painter) const
{
    // For margin 10, ring 0 covers the whole widget with radius 14, and ring 9 is inset by 9 with
    // radius 5. Pixels next to the body lie under all 10 rings, while the outer edge lies under
    // one.
    for (int ring = 0; ring < m_nShadowMargin; ++ring) {
        const QRectF area = QRectF(rect()).adjusted(ring, ring, -ring, -ring);
        const qreal radius = kBodyRadius + (m_nShadowMargin - ring);
        QPainterPath path;
        path.addRoundedRect(area, radius, radius);
        painter.fillPath(path, QColor(0, 0, 0, kRingAlpha));
    }
}
