/*
 * Paints gift cells off-screen at a fixed item size. One of two styles sets the cell size, picture
 * rect, frame rect and frame mode. paint() composes the layers from GiftListViewModel roles into a
 * buffer and copies that buffer into the option's rect.
 */
#include "gift/GiftItemDelegate.h"

#include <QPainter>
#include <QPixmapCache>

#include "common/HostFiles.h"
#include "gift/GiftCellRules.h"
#include "gift/GiftListViewModel.h"

namespace {

const char kDefaultGiftPath[] = ":/common/common/default-gift.gif";
const char kLuckyFramePath[] = "./res/skins/default/image/lucky/select.png";

// First frame of the built-in default gift picture, read once.
QPixmap DefaultGiftPicture()
{
    QPixmap picture;
    const QString path = QString::fromLatin1(kDefaultGiftPath);
    // Keying the pixmap cache on the resource path decodes the file once while the entry stays
    // cached; an evicted entry is simply reloaded.
    if (!QPixmapCache::find(path, &picture)) {
        picture.load(path);
        QPixmapCache::insert(path, picture);
    }
    return picture;
}

} // namespace

GiftItemDelegate::GiftItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent), m_clrBackground(Qt::white), m_clrFrame(QStringLiteral("#62d6ff"))
{
    SetNormalStyle();
}

void GiftItemDelegate::SetNormalStyle()
{
    m_szItem = QSize(43, 39);
    m_rcImage = QRect(6, 3, 32, 32);
    // The outline rect is the picture rect widened one pixel up and left: (5, 2, 33, 33).
    m_rcFrame = m_rcImage.adjusted(-1, -1, 0, 0);
    m_pixFrame = QPixmap();
    m_nFrameMode = 0;
}

void GiftItemDelegate::SetLuckyStyle()
{
    m_szItem = QSize(65, 50);
    m_rcImage = QRect(17, 3, 40, 40);
    // The frame picture reaches 3 pixels past the picture on every side: (14, 0, 46, 46) inside
    // the 65 x 50 cell.
    m_rcFrame = m_rcImage.adjusted(-3, -3, 3, 3);
    m_pixFrame = commonui::LoadHostPixmap(QString::fromLatin1(kLuckyFramePath));
    m_nFrameMode = 1;
}

void GiftItemDelegate::SetBackgroundColor(const QColor& color)
{
    m_clrBackground = color;
}

QSize GiftItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(option)
    Q_UNUSED(index)
    return m_szItem;
}

void GiftItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    // The buffer has the target's pixel density, so cells stay sharp on a high-DPI
    // screen instead of being drawn at 1x and scaled up.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // Example: a 43 x 39 item at ratio 2 gets an 86 x 78 buffer that still paints in 43 x 39
    // logical units.
    QPixmap buffer(m_szItem * ratio);
    buffer.setDevicePixelRatio(ratio);
    buffer.fill(m_clrBackground);
    {
        // The inner scope ends the buffer's painter before the buffer is drawn onto the target.
        QPainter cell(&buffer);
        // A hovered selected cell draws the frame twice, to the same effect.
        if (option.state & QStyle::State_MouseOver)
            _DrawFrame(cell);
        if (option.state & QStyle::State_Selected)
            _DrawFrame(cell);
        _DrawPicture(cell, index);
        _DrawAtTopRight(cell, index, GiftListViewModel::MarkFlagRole, GiftListViewModel::MarkFrameRole);
        _DrawAtTopRight(cell, index, GiftListViewModel::LabelFlagRole, GiftListViewModel::LabelRole);
        const int count = index.data(GiftListViewModel::CountRole).toInt();
        if (count > 1)
            commonui::DrawNumberBadge(
                &cell,
                QRect(m_szItem.width() - commonui::kBadgeSize, 0, commonui::kBadgeSize, commonui::kBadgeSize),
                count);
    }
    painter->drawPixmap(option.rect, buffer);
}

void GiftItemDelegate::_DrawFrame(QPainter& painter) const
{
    if (m_nFrameMode == 0) {
        painter.save();
        painter.setPen(m_clrFrame);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(m_rcFrame);
        painter.restore();
    } else if (!m_pixFrame.isNull()) {
        painter.drawPixmap(m_rcFrame, m_pixFrame);
    }
}

void GiftItemDelegate::_DrawPicture(QPainter& painter, const QModelIndex& index) const
{
    QPixmap picture = index.data(GiftListViewModel::ImageRole).value<QPixmap>();
    if (picture.isNull())
        picture = DefaultGiftPicture();
    painter.drawPixmap(m_rcImage, picture);
}

// The lucky mark and label sit unscaled in the cell's top-right corner.
void GiftItemDelegate::_DrawAtTopRight(QPainter& painter, const QModelIndex& index, int flagRole,
                                       int pictureRole) const
{
    if (!index.data(flagRole).toBool())
        return;
    const QPixmap picture = index.data(pictureRole).value<QPixmap>();
    if (!picture.isNull())
        painter.drawPixmap(m_szItem.width() - picture.width(), 0, picture);
}
