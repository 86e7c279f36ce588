#pragma once
// Paints one period chest of the task dialog: the chest's picture (named by
// kImageRole) and the period's days below it in grey. Stateless.

#include <QStyledItemDelegate>

class TaskPainter : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The period (1, 2 or 3) and the path of the chest's picture.
    static constexpr int kPeriodRole = Qt::UserRole + 10;
    static constexpr int kImageRole = Qt::UserRole + 11;
    static constexpr int kCellWidth = 84;
    static constexpr int kCellHeight = 90;

    explicit TaskPainter(QObject* parent = nullptr);
    ~TaskPainter() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // "1-10日", "11-20日", or "21-月末" for any other period.
    static QString PeriodText(int period);
    static QRect PeriodRect(const QRect& cell);
};
