/*
 * Each cell is drawn in two layers: first the picture whose path is in kImageRole, fetched through
 * the process-wide QPixmapCache keyed by that path, then the caption a subclass supplies through
 * _CaptionOf. sizeHint ignores the index and returns the cell size given to the constructor.
 */
#include "fucard/CardCellPainter.h"

#include <QPainter>
#include <QPixmapCache>

#include "common/HostFiles.h"

namespace {

QPixmap CellPicture(const QString& path)
{
    QPixmap pixmap;
    // A cell with no kImageRole data reads as an empty path and draws no picture.
    if (path.isEmpty())
        return pixmap;
    // Only a successful load is cached, so a path that fails to load is tried again on every
    // paint.
    if (!QPixmapCache::find(path, &pixmap) && commonui::LoadHostPixmap(pixmap, path))
        QPixmapCache::insert(path, pixmap);
    return pixmap;
}

} // namespace

CardCellPainter::CardCellPainter(QSize cellSize, QPoint pictureOffset, QObject* parent)
    : QStyledItemDelegate(parent), m_cellSize(cellSize), m_pictureOffset(pictureOffset)
{
}

CardCellPainter::~CardCellPainter() = default;

void CardCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    const QRect& r = option.rect;
    // save and restore keep this cell's pen and font from carrying over to the next cell the
    // shared painter draws.
    painter->save();
    const QPixmap picture = CellPicture(index.data(kImageRole).toString());
    if (!picture.isNull())
        painter->drawPixmap(r.topLeft() + m_pictureOffset, picture);

    const Caption caption = _CaptionOf(index, r);
    painter->setPen(caption.colour);
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPointSize(8);
    painter->setFont(font);
    painter->drawText(caption.box, Qt::AlignCenter, caption.text);
    painter->restore();
}

QSize CardCellPainter::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(option)
    Q_UNUSED(index)
    return m_cellSize;
}
