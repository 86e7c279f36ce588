#include "fucard/TaskPainter.h"

#include <QPainter>
#include <QPixmapCache>

#include "common/HostFiles.h"

namespace {

QPixmap ChestPicture(const QString& path)
{
    QPixmap pixmap;
    if (path.isEmpty())
        return pixmap;
    if (!QPixmapCache::find(path, &pixmap) && commonui::LoadHostPixmap(pixmap, path))
        QPixmapCache::insert(path, pixmap);
    return pixmap;
}

} // namespace

TaskPainter::TaskPainter(QObject* parent) : QStyledItemDelegate(parent) {}

TaskPainter::~TaskPainter() = default;

QString TaskPainter::PeriodText(int period)
{
    switch (period) {
    case 1:
        return QStringLiteral("1-10日");
    case 2:
        return QStringLiteral("11-20日");
    default:
        return QStringLiteral("21-月末");
    }
}

QRect TaskPainter::PeriodRect(const QRect& cell)
{
    return QRect(cell.right() - 63, cell.top() + 54, 40, 20);
}

void TaskPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect& r = option.rect;
    painter->save();
    const QPixmap chest = ChestPicture(index.data(kImageRole).toString());
    if (!chest.isNull())
        painter->drawPixmap(r.left() + 16, r.top() + 14, chest);

    painter->setPen(QColor(153, 153, 153));
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPointSize(8);
    painter->setFont(font);
    painter->drawText(PeriodRect(r), Qt::AlignCenter, PeriodText(index.data(kPeriodRole).toInt()));
    painter->restore();
}

QSize TaskPainter::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(option)
    Q_UNUSED(index)
    return QSize(kCellWidth, kCellHeight);
}
