#pragma once
// Paints one period chest of the task dialog: the chest's picture (named by
// kImageRole) and the period's days below it in grey. Stateless.

#include "fucard/CardCellPainter.h"

class TaskPainter : public CardCellPainter
{
    Q_OBJECT

public:
    // The period (1, 2 or 3).
    static constexpr int kPeriodRole = Qt::UserRole + 10;
    static constexpr int kCellWidth = 84;
    static constexpr int kCellHeight = 90;

    explicit TaskPainter(QObject* parent = nullptr);
    ~TaskPainter() override;

    // "1-10日", "11-20日", or "21-月末" for any other period.
    static QString PeriodText(int period);
    static QRect PeriodRect(const QRect& cell);

protected:
    Caption _CaptionOf(const QModelIndex& index, const QRect& cell) const override;
};
