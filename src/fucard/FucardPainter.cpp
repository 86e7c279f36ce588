#include "fucard/FucardPainter.h"

#include <QPainter>
#include <QPixmapCache>

#include "common/HostFiles.h"
#include "common/TextTemplate.h"

namespace {

QPixmap CardPicture(const QString& path)
{
    QPixmap pixmap;
    if (path.isEmpty())
        return pixmap;
    if (!QPixmapCache::find(path, &pixmap) && commonui::LoadHostPixmap(pixmap, path))
        QPixmapCache::insert(path, pixmap);
    return pixmap;
}

} // namespace

FucardPainter::FucardPainter(QObject* parent) : QStyledItemDelegate(parent) {}

FucardPainter::~FucardPainter() = default;

QRect FucardPainter::CountRect(const QRect& cell)
{
    return QRect(cell.right() - 35, cell.top() + 70, 36, 16);
}

void FucardPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const
{
    const QRect& r = option.rect;
    painter->save();
    const QPixmap picture = CardPicture(index.data(kImageRole).toString());
    if (!picture.isNull())
        painter->drawPixmap(r.left() + 10, r.top() + 14, picture);

    const uint count = index.data(kCountRole).toUInt();
    painter->setPen(count > 0 ? QColor(255, 125, 23) : QColor(130, 130, 130));
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPointSize(8);
    painter->setFont(font);
    painter->drawText(CountRect(r), Qt::AlignCenter,
                      commonui::FillTemplate(QStringLiteral("%1张"), {QString::number(count)}));
    painter->restore();
}

QSize FucardPainter::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(option)
    Q_UNUSED(index)
    return QSize(kCellWidth, kCellHeight);
}
