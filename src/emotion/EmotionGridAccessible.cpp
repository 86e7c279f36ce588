#include "emotion/EmotionGridAccessible.h"

#include <QTableWidget>
#include <vector>

#include "common/AccessibleItems.h"
#include "emotion/CEmotionItem.h"
#include "emotion/EmotionTexts.h"

namespace emotionaccess {

namespace {

class EmotionGridAccessible : public commonui::PaintedItemsAccessible
{
public:
    explicit EmotionGridAccessible(QTableWidget* table) : PaintedItemsAccessible(table) {}

    int ItemCount() const override { return static_cast<int>(Items().size()); }

    QString ItemName(int item) const override
    {
        const CEmotionItem* emotion = At(item);
        return emotion ? emotion->AccessibleText() : QString();
    }

    QString ItemDescription(int item) const override
    {
        const CEmotionItem* emotion = At(item);
        return emotion && emotion->Id() == 0 ? emotiontext::EmotionNotChoosable() : QString();
    }

    QRect ItemRect(int item) const override
    {
        const CEmotionItem* emotion = At(item);
        if (!emotion || !emotion->isVisible())
            return QRect();
        // Cell widgets live in the viewport; rows scrolled away are out of sight.
        const QWidget* viewport = Table()->viewport();
        const QRect shown = emotion->geometry().intersected(viewport->rect());
        if (shown.isEmpty())
            return QRect();
        return QRect(viewport->mapTo(Table(), shown.topLeft()), shown.size());
    }

    void PressItem(int item) override
    {
        if (CEmotionItem* emotion = At(item))
            emotion->Press();
    }

private:
    QTableWidget* Table() const { return static_cast<QTableWidget*>(widget()); }

    // The placed emoticons in row order; a press may change the grid, so the list is
    // read afresh on every question.
    std::vector<CEmotionItem*> Items() const
    {
        std::vector<CEmotionItem*> items;
        const QTableWidget* table = Table();
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                if (auto* emotion = qobject_cast<CEmotionItem*>(table->cellWidget(row, column)))
                    items.push_back(emotion);
            }
        }
        return items;
    }

    CEmotionItem* At(int item) const
    {
        const std::vector<CEmotionItem*> items = Items();
        return item >= 0 && static_cast<std::size_t>(item) < items.size()
                   ? items[static_cast<std::size_t>(item)]
                   : nullptr;
    }
};

// Marks the picker's grids among all the process's tables.
const char kGridMark[] = "commonui_emotionGrid";

QAccessibleInterface* MakeInterface(QWidget* widget)
{
    // Only the picker's grids: a null answer lets Qt use the stock table interface.
    if (!widget->property(kGridMark).toBool())
        return nullptr;
    return new EmotionGridAccessible(static_cast<QTableWidget*>(widget));
}

} // namespace

void MakeGridAccessible(QTableWidget* grid)
{
    static const bool registered = [] {
        commonui::RegisterAccessible("QTableWidget", &MakeInterface);
        return true;
    }();
    Q_UNUSED(registered)
    grid->setProperty(kGridMark, true);
}

} // namespace emotionaccess
