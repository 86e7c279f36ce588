#pragma once
// The bar of category buttons above a container's grids, shared by the gift and
// backpack containers: category buttons on the left ("Gift_Category_Tab"), an
// expanding space, and a slot for host widgets at the right end.

class CTabWidget;
class QHBoxLayout;
class QString;
class QWidget;

class CategoryTabBar
{
public:
    // Lays the bar out on `bar` (which gets the skin name "GiftPanel_bg2").
    explicit CategoryTabBar(QWidget* bar);

    // A category button for `page` in `tabs`; returns the tab index.
    int AddTab(CTabWidget* tabs, const QString& text, QWidget* page);
    // A host widget at the right end; null is ignored. Returns 0.
    int AddWidgetOnRight(QWidget* widget);

private:
    QHBoxLayout* m_pButtons;
    QHBoxLayout* m_pRight;
};
