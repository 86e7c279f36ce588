/*
 * Gives screen readers one item per gift grid cell. The interface counts the model's rows and
 * reads each row's id and price from the model. It takes name, tip and description from the host's
 * IPropData catalogue, which a dynamic property on the grid selects. Pressing an item goes through
 * ChooseGridCell, which the grid's key handling also uses. Registration runs once through a static
 * initialiser.
 */
#include "gift/GiftGridAccessible.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QStringList>

#include "com/ComMan.h"
#include "common/AccessibleItems.h"
#include "common/TextTemplate.h"
#include "gift/GiftListViewModel.h"
#include "gift/GiftTexts.h"
#include "sdk/IPropData.h"

namespace commonui {

namespace {

// The dynamic property that holds a grid's GridCatalogue: the grid's public class
// stays as it is.
const char kCatalogueProperty[] = "commonui_gridCatalogue";

// The catalogue's words for one gift; empty name when the catalogue does not know it.
struct CatalogueWords
{
    QString name;
    QString tip;
    QString description;
};

// Looks the gift up on every call. Without the IPropData component, or for an unknown id, all
// words are empty. Flash gifts carry no description.
CatalogueWords WordsOf(int id, GridCatalogue catalogue)
{
    base::scoped_refptr<IPropData> props = com::Find<IPropData>();
    if (!props)
        return {};
    if (catalogue == GridCatalogue::FlashGifts) {
        FlashGiftPtr gift = props->GetFlashGift(id);
        return gift ? CatalogueWords{gift->name, gift->tip, QString()} : CatalogueWords{};
    }
    GiftInfoPtr gift = props->GetGiftInfo(id);
    return gift ? CatalogueWords{gift->name, gift->tip, gift->description} : CatalogueWords{};
}

// The price as the hover card writes it: whole beans below 10000, else ten-thousands.
QString CardPrice(quint32 price)
{
    // Example: 9999 gives "9999", and 25000 gives the ten-thousands template filled with 2, since
    // integer division drops the remainder.
    const QString number =
        price < 10000 ? QString::number(price)
                      : FillTemplate(gifttext::AccessibleTenThousands(), {QString::number(price / 10000)});
    return FillTemplate(gifttext::AccessiblePrice(), {number});
}

class GiftGridAccessible : public PaintedItemsAccessible
{
public:
    explicit GiftGridAccessible(QWidget* view) : PaintedItemsAccessible(view) {}

    int ItemCount() const override { return Grid()->model() ? Grid()->model()->rowCount() : 0; }

    QString ItemName(int item) const override
    {
        const QString name = Words(item).name;
        if (name.isEmpty())
            return FillTemplate(gifttext::AccessibleUnknownGift(), {QString::number(Id(item))});
        return FillTemplate(gifttext::AccessibleGift(), {name, QString::number(Price(item))});
    }

    // The hover card's lines: name, then the description, or the tip's upper part, and
    // the price unless the tip's highlighted part replaces it.
    QString ItemDescription(int item) const override
    {
        const CatalogueWords words = Words(item);
        if (words.name.isEmpty())
            return QString();
        QStringList lines{words.name};
        QString priceLine = CardPrice(Price(item));
        if (!words.description.isEmpty()) {
            lines << words.description;
        } else if (!words.tip.isEmpty()) {
            // Text before the first '#' becomes the card's upper line, and text after it replaces
            // the price line. For example, "Rare#Limited" gives "Rare" and "Limited". Anything
            // after a second '#' is dropped.
            const QStringList parts = words.tip.split(QLatin1Char('#'));
            if (!parts.at(0).isEmpty())
                lines << parts.at(0);
            if (parts.size() > 1)
                priceLine = parts.at(1);
        }
        lines << priceLine;
        return lines.join(gifttext::AccessibleSeparator());
    }

    QRect ItemRect(int item) const override
    {
        const QRect cell = Grid()->visualRect(Index(item));
        // Only the visible part of the cell counts, so a cell scrolled fully out of the viewport
        // reports an empty rect. The rest is mapped from viewport to grid coordinates.
        const QRect shown = cell.intersected(Grid()->viewport()->rect());
        if (shown.isEmpty())
            return QRect();
        return QRect(Grid()->viewport()->mapTo(Grid(), shown.topLeft()), shown.size());
    }

    void PressItem(int item) override { ChooseGridCell(Grid(), Index(item)); }

    bool ItemSelected(int item) const override
    {
        return Grid()->selectionModel() && Grid()->selectionModel()->isSelected(Index(item));
    }

    bool ItemFocused(int item) const override
    {
        return Grid()->hasFocus() && Grid()->currentIndex() == Index(item);
    }

private:
    QListView* Grid() const { return static_cast<QListView*>(widget()); }
    QModelIndex Index(int item) const
    {
        return Grid()->model() ? Grid()->model()->index(item, 0) : QModelIndex();
    }
    int Id(int item) const { return Index(item).data(GiftListViewModel::IdRole).toInt(); }
    quint32 Price(int item) const { return Index(item).data(GiftListViewModel::PriceRole).toUInt(); }
    CatalogueWords Words(int item) const
    {
        // An unset property converts to 0, which is GridCatalogue::Gifts.
        const auto catalogue = static_cast<GridCatalogue>(Grid()->property(kCatalogueProperty).toInt());
        return WordsOf(Id(item), catalogue);
    }
};

} // namespace

void SetGridCatalogue(QListView* grid, GridCatalogue catalogue)
{
    grid->setProperty(kCatalogueProperty, static_cast<int>(catalogue));
}

void ChooseGridCell(QAbstractItemView* grid, const QModelIndex& index)
{
    // Indexes from any other model are ignored. The cell is made current before clicked is
    // emitted, so listeners already see it as current.
    if (!index.isValid() || index.model() != grid->model())
        return;
    grid->setCurrentIndex(index);
    emit grid->clicked(index);
}

void RegisterGiftGridAccessible()
{
    // The lambda runs only on the first call; later calls find the static already initialised.
    static const bool registered = [] {
        RegisterAccessible("GiftListView", [](QWidget* view) -> QAccessibleInterface* {
            return new GiftGridAccessible(view);
        });
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace commonui
