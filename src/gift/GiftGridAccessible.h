#pragma once
// What a screen reader finds in a gift grid (GiftListView): one list item per cell,
// named "<gift name>，<price>豆" from the host's catalogue, described with the words
// of the hover card (name, price, tip or description), pressed as a click presses it.
// The grid registers this interface itself; the gift dialog only says which
// catalogue a grid shows. GUI thread only.

#include <QModelIndex>

class QAbstractItemView;
class QListView;

namespace commonui {

// The catalogue a grid's ids belong to. Grids start as common-gift grids.
enum class GridCatalogue
{
    Gifts,      // common and lucky gifts (IPropData::GetGiftInfo)
    FlashGifts, // flash gifts (IPropData::GetFlashGift)
};

void SetGridCatalogue(QListView* grid, GridCatalogue catalogue);

// Does what a left click on the cell `index` does: the cell becomes current and
// selected (its frame shows) and the view emits clicked(index), which the grid turns
// into itemClicked(id, price). Nothing for an invalid index.
void ChooseGridCell(QAbstractItemView* grid, const QModelIndex& index);

// Makes Qt ask for the grid interface for every GiftListView; once is enough.
void RegisterGiftGridAccessible();

} // namespace commonui
