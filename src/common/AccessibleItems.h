#pragma once
// Screen-reader access to views that paint their items themselves (gift grids, the
// backpack, the luxury list, the emoticon grid, card and chest lists, the ranking).
// A view's accessible interface gets one child per item, with a name, a description
// and a press action that does what a click does. Models, painters and focus policies
// stay as they are: the item texts come from the host's catalogue, not from new model
// roles.
//
// A view class registers its interface once:
//
//   commonui::RegisterAccessible("GiftListView",
//       [](QWidget* view) -> QAccessibleInterface* { return new GiftGridAccessible(view); });
//
// and Qt asks that factory for every widget whose most derived class has that name.
// GUI thread only.

#include <QAccessibleWidget>
#include <vector>

namespace commonui {

class PaintedItemsAccessible : public QAccessibleWidget
{
public:
    explicit PaintedItemsAccessible(QWidget* view, QAccessible::Role viewRole = QAccessible::List,
                                    QAccessible::Role itemRole = QAccessible::ListItem);
    ~PaintedItemsAccessible() override;

    // How many items the view shows now.
    virtual int ItemCount() const = 0;
    // What a screen reader says for the item (never empty for a shown item).
    virtual QString ItemName(int item) const = 0;
    // What the hover card says, where there is one.
    virtual QString ItemDescription(int item) const;
    // Where the item is painted, in the view widget's coordinates; empty when the
    // item is out of sight.
    virtual QRect ItemRect(int item) const = 0;
    // Does exactly what a click on the item does.
    virtual void PressItem(int item) = 0;
    // The item the view marks as chosen or current, if any.
    virtual bool ItemSelected(int item) const;
    virtual bool ItemFocused(int item) const;

    QAccessible::Role ItemRole() const { return m_itemRole; }

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    QAccessible::Role m_itemRole;
    // Registered item interfaces by index, made on first request; 0 not made yet.
    mutable std::vector<QAccessible::Id> m_items;
};

using AccessibleMaker = QAccessibleInterface* (*)(QWidget* view);

// Makes `make` answer for every widget whose most derived class is `className`.
// Registering a name again replaces its maker.
void RegisterAccessible(const char* className, AccessibleMaker make);

} // namespace commonui
