#pragma once
/**
 * @file
 * @brief CLuckyGiftContainer, the lucky-gift mode of the gift dialog.
 */

#include <QWidget>
#include <memory>

#include <CommonUI/commonui_export.h>

class CFulcardTaskView;
class CTabWidget;
class CategoryTabBar;
class LuckyPage;

/**
 * The lucky-gift mode of the gift dialog: the fortune and task strip on top, the
 * lucky grid, and the send bar (LuckyPage, with its recipient box). Its category
 * buttons are not shown (the bar has height 0). 276 pixels wide, fixed geometry.
 *
 * Created and owned by CGiftUIDlg, which adds the grid. It creates and owns the
 * fortune and task strip, which follows the host's fortune-card and task
 * notifications. The send bar sends through the dialog that holds the container.
 * GUI thread only.
 */
class COMMONUI_EXPORT CLuckyGiftContainer : public QWidget
{
    Q_OBJECT
public:
    /// An empty container (no tabs) with the fortune and task strip and the send bar;
    /// `parent` owns it.
    explicit CLuckyGiftContainer(QWidget* parent = nullptr);
    /// Children go with the widget.
    ~CLuckyGiftContainer() override;

    /// A tab (hidden button "Gift_Category_Tab" + page); the tab widget takes `page`
    /// as its child. Returns its index, -1 for a null page or one already added. The
    /// first tab added becomes current and emits SigCurrentChanged(0).
    int addTab(const QString& text, QWidget* page);
    /// A widget at the right end of the (hidden) category bar; null is ignored.
    /// Returns 0.
    int addWidgetOnRight(QWidget* widget);
    /// Selects a tab; the current index or one out of range does nothing.
    void setCurrentIndex(int index);
    /// The current tab, -1 while there is none.
    int currentIndex() const;
    /// The gift chosen in the grid: the send bar shows price x count (a bare number)
    /// and keeps both for the next send.
    void setGiftInfo(int giftId, unsigned price);
    /// The user's balance, shown in the send bar as UtilFunction::FormatBeans() of
    /// the value taken as unsigned.
    void setRemainBean(int beans);
    /// Hides every popup the fortune and task strip has open.
    void closeAll();

signals:
    /// The current tab changed (also when the first tab is added): its index.
    void SigCurrentChanged(int index);

private:
    QWidget* m_pTabBar = nullptr;
    std::unique_ptr<CategoryTabBar> m_pBar;
    CTabWidget* m_pTabWidget = nullptr;
    LuckyPage* m_pLuckyPage = nullptr;
    CFulcardTaskView* m_pTaskView = nullptr;
};
