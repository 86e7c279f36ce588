/*
 * Paints backpack grid cells from PackageModel roles: the icon, an outline while selected or
 * hovered, and a count badge. Icons come through the shared pixmap cache under a "package-icon:"
 * key.
 */
#include "package/PackagePainter.h"

#include <QPainter>
#include <QPixmapCache>

#include "gift/GiftPainting.h"
#include "package/PackageModel.h"

namespace {

// The icon of a path, decoded once and then taken from the process-wide pixmap
// cache: a grid repaints every visible cell on each scroll step and hover change.
QPixmap Icon(const QString& path)
{
    QPixmap icon;
    if (path.isEmpty())
        return icon;
    const QString key = QStringLiteral("package-icon:") + path;
    // Only a cache miss loads from disk. A failed load is inserted as a null pixmap, which paint
    // then skips.
    if (!QPixmapCache::find(key, &icon)) {
        icon.load(path);
        QPixmapCache::insert(key, icon);
    }
    return icon;
}

} // namespace

PackagePainter::PackagePainter(QObject* parent) : QStyledItemDelegate(parent) {}

void PackagePainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    // The pen and brush are changed below; restore hands the painter back unchanged to the next
    // cell.
    painter->save();
    const QRect square(option.rect.left() + 5, option.rect.top() + 2, 34, 34);
    const QPixmap icon = Icon(index.data(PackageModel::IconPathRole).toString());
    if (!icon.isNull())
        painter->drawPixmap(square, icon);
    if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver)) {
        painter->setPen(QColor(QStringLiteral("#62d6ff")));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(square);
    }
    const int count = index.data(PackageModel::CountRole).toInt();
    // A single piece gets no badge, and neither does a count of 0 or a missing role (0).
    if (count > 1)
        DrawNumberPoint(painter, option.rect, count);
    painter->restore();
}

QSize PackagePainter::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(option)
    Q_UNUSED(index)
    return QSize(43, 39);
}
