#pragma once
// Screen-reader access to a backpack grid (PackageListView): one item per row, named
// and described by the page that shows the grid, and pressed as a click on its cell.
// The grid's model, painter and focus policy stay as they are.

#include <QString>

// What a backpack page tells a screen reader about the rows of its grid. The grid's
// parent widget answers these questions.
class PackageGridItems
{
public:
    // The row's name and the pieces owned; never empty for a row of the grid.
    virtual QString AccessibleItemName(int row) const = 0;
    // What the row's hover card says besides the name.
    virtual QString AccessibleItemDescription(int row) const = 0;
    // Does what a click on the row's cell does.
    virtual void ClickRow(int row) = 0;

protected:
    ~PackageGridItems() = default;
};

// Makes Qt build the grid interface for every PackageListView; calling it again does
// nothing. GUI thread only.
void RegisterPackageGridAccessible();
