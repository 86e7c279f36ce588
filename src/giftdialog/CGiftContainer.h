#pragma once
/**
 * @file
 * @brief CGiftContainer, the common-gift and flash-gift mode of the gift dialog.
 */

#include <QWidget>
#include <memory>

#include <CommonUI/commonui_export.h>

class CTabWidget;
class CategoryTabBar;
class CommonPage;

/**
 * One mode of the gift dialog for the common and the flash gifts: category buttons,
 * the grids of the categories, and the send bar (CommonPage, with its recipient box)
 * below them. 276 pixels wide, laid out with fixed geometry.
 *
 * Created and owned by CGiftUIDlg (two instances), which adds the grids. The send
 * bar sends through the dialog that holds the container (its send operation); outside
 * a gift dialog send does nothing. Uses no host component itself. GUI thread only.
 */
class COMMONUI_EXPORT CGiftContainer : public QWidget
{
    Q_OBJECT
public:
    /// An empty container (no tabs) with its send bar; `parent` owns it.
    explicit CGiftContainer(QWidget* parent = nullptr);
    /// Children go with the widget.
    ~CGiftContainer() override;

    /// A category tab (button "Gift_Category_Tab" + page); the tab widget takes
    /// `page` as its child. Returns its index, -1 (button added, no page) for a
    /// null page or one already added. The first tab added becomes current and
    /// emits SigCurrentChanged(0).
    int addTab(const QString& text, QWidget* page);
    /// A widget at the right end of the category bar (the bar's layout takes it);
    /// null is ignored. Returns 0.
    int addWidgetOnRight(QWidget* widget);
    /// Selects a tab; the current index or one out of range does nothing.
    void setCurrentIndex(int index);
    /// The current tab, -1 while there is none.
    int currentIndex() const;
    /// The gift chosen in a grid: the send bar shows price x count (a bare number)
    /// and keeps both for the next send.
    void setGiftInfo(int giftId, unsigned price);
    /// The user's balance, shown in the send bar as UtilFunction::FormatBeans() of
    /// the value taken as unsigned.
    void setRemainBean(int beans);

signals:
    /// The current category tab changed (also when the first tab is added): its index.
    void SigCurrentChanged(int index);

private:
    QWidget* m_pTabBar = nullptr;
    CommonPage* m_pCommonPage = nullptr;
    std::unique_ptr<CategoryTabBar> m_pBar;
    CTabWidget* m_pTabWidget = nullptr;
};
