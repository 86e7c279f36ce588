#pragma once
// What the three backpack pages share: telling the user what is missing, the hover card, and putting the
// selection back after the container replaced their rows.

#include <QModelIndex>
#include <QString>
#include <functional>

class PackagePreview;
class QEvent;
class QListView;
class QObject;
class QWidget;
struct PropInPackage;

namespace packagepage {

// A key press of Return or Enter.
bool IsSendKey(const QEvent* event);

// A warning box with one button, parented to `page`, run modally.
void Tell(QWidget* page, const QString& text);

// "无限期" for an item without a start time, else "<start>-<end>".
QString ValidityText(const PropInPackage& item);

// What the card shows for one row.
struct CardText
{
    QString picture;
    QString name;
    QString value;
    QString expiry;
};

// The hover rule of a page that filters its grid's and the viewport's events:
// leaving the grid or moving over empty space hides the card; moving onto another
// cell fills the card with cardOf(row) and shows it above the cell. `hoveredRow`
// is the page's record of the cell the card shows (-1 none).
void FollowHover(QListView* grid, PackagePreview* card, int& hoveredRow, QObject* watched, QEvent* event,
                 const std::function<CardText(int row)>& cardOf);

// Hides the card and forgets the hovered row (its number may name another item now).
void ForgetHover(PackagePreview* card, int& hoveredRow);

// After new rows: the index of `selectedRow` when that row still holds the item the
// user chose (sameItem), else an invalid index. A row number alone would silently
// move the choice to whatever item now sits there.
QModelIndex StillSelected(const QListView* grid, int selectedRow,
                          const std::function<bool(const QModelIndex&)>& sameItem);

// Makes `index` the grid's only selected and current index; an invalid index
// leaves the grid without selection.
void SelectOnly(QListView* grid, const QModelIndex& index);

} // namespace packagepage
