/*
 * Registers, once, a factory that gives each PackageListView an accessible interface with one item
 * per model row. Selection, focus and cell rectangles are read from the view. Names, descriptions
 * and presses are handed to the view's parent widget through PackageGridItems.
 */
#include "package/PackageGridAccessible.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include "common/AccessibleItems.h"

namespace {

// The rows of a backpack grid as the view shows them: the view's selection is what
// is marked chosen, its current cell what has the keyboard.
class PackageGridAccessible : public commonui::PaintedItemsAccessible
{
public:
    explicit PackageGridAccessible(QWidget* view) : PaintedItemsAccessible(view) {}

    int ItemCount() const override
    {
        const QAbstractItemModel* model = View()->model();
        return model ? model->rowCount() : 0;
    }

    QString ItemName(int item) const override
    {
        const PackageGridItems* page = Page();
        return page ? page->AccessibleItemName(item) : QString();
    }

    QString ItemDescription(int item) const override
    {
        const PackageGridItems* page = Page();
        return page ? page->AccessibleItemDescription(item) : QString();
    }

    QRect ItemRect(int item) const override
    {
        const QAbstractItemView* view = View();
        const QRect cell = view->visualRect(Index(item));
        // A cell scrolled fully out of the viewport reports an empty rectangle.
        if (!cell.isValid() || !view->viewport()->rect().intersects(cell))
            return QRect();
        // visualRect is in viewport coordinates; the interface reports positions relative to the
        // view itself.
        return QRect(view->viewport()->mapTo(view, cell.topLeft()), cell.size());
    }

    void PressItem(int item) override
    {
        if (PackageGridItems* page = Page())
            page->ClickRow(item);
    }

    bool ItemSelected(int item) const override
    {
        const QItemSelectionModel* selection = View()->selectionModel();
        return selection && selection->isSelected(Index(item));
    }

    bool ItemFocused(int item) const override
    {
        const QAbstractItemView* view = View();
        return view->hasFocus() && view->currentIndex() == Index(item);
    }

private:
    QAbstractItemView* View() const { return static_cast<QAbstractItemView*>(widget()); }
    QModelIndex Index(int item) const
    {
        const QAbstractItemModel* model = View()->model();
        return model ? model->index(item, 0) : QModelIndex();
    }
    // A parent that is not a PackageGridItems gives null here, so names come out empty and presses
    // are ignored.
    PackageGridItems* Page() const { return dynamic_cast<PackageGridItems*>(widget()->parentWidget()); }
};

} // namespace

void RegisterPackageGridAccessible()
{
    // The static local's initializer runs only on the first call, so later calls register nothing.
    static const bool registered = [] {
        commonui::RegisterAccessible("PackageListView", [](QWidget* view) -> QAccessibleInterface* {
            // Only item views get the interface; anything else yields null.
            return qobject_cast<QAbstractItemView*>(view) ? new PackageGridAccessible(view) : nullptr;
        });
        return true;
    }();
    Q_UNUSED(registered)
}
