#pragma once
// One mode of the gift dialog for the common and the flash gifts: category buttons,
// the grids of the categories, and the send bar (CommonPage) below them.

#include <QWidget>
#include <memory>

#include "commonui_export.h"

class CTabWidget;
class CategoryTabBar;
class CommonPage;

class COMMONUI_EXPORT CGiftContainer : public QWidget
{
    Q_OBJECT
public:
    explicit CGiftContainer(QWidget* parent = nullptr);
    ~CGiftContainer() override;

    // A category tab (button "Gift_Category_Tab" + page); returns its index.
    int addTab(const QString& text, QWidget* page);
    // A widget at the right end of the category bar; null is ignored. Returns 0.
    int addWidgetOnRight(QWidget* widget);
    void setCurrentIndex(int index);
    int currentIndex() const;
    // The gift chosen in a grid: the send bar shows price x count and keeps both.
    void setGiftInfo(int giftId, unsigned price);
    // The user's balance, shown in the send bar.
    void setRemainBean(int beans);

    CommonPage* SendBar() const { return m_pCommonPage; }

signals:
    void SigCurrentChanged(int index);

private:
    QWidget* m_pTabBar = nullptr;
    CommonPage* m_pCommonPage = nullptr;
    std::unique_ptr<CategoryTabBar> m_pBar;
    CTabWidget* m_pTabWidget = nullptr;
};
