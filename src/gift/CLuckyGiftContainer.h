#pragma once
// The lucky-gift mode of the gift dialog: the fortune and task strip on top, the
// lucky grid, and the send bar (LuckyPage). Its category buttons are not shown.

#include <QWidget>
#include <memory>

#include "commonui_export.h"

class CFulcardTaskView;
class CTabWidget;
class CategoryTabBar;
class LuckyPage;

class COMMONUI_EXPORT CLuckyGiftContainer : public QWidget
{
    Q_OBJECT
public:
    explicit CLuckyGiftContainer(QWidget* parent = nullptr);
    ~CLuckyGiftContainer() override;

    int addTab(const QString& text, QWidget* page);
    int addWidgetOnRight(QWidget* widget);
    void setCurrentIndex(int index);
    int currentIndex() const;
    void setGiftInfo(int giftId, unsigned price);
    void setRemainBean(int beans);
    // Hides every popup the fortune and task strip has open.
    void closeAll();

    LuckyPage* SendBar() const { return m_pLuckyPage; }
    CFulcardTaskView* TaskView() const { return m_pTaskView; }

signals:
    void SigCurrentChanged(int index);

private:
    QWidget* m_pTabBar = nullptr;
    std::unique_ptr<CategoryTabBar> m_pBar;
    CTabWidget* m_pTabWidget = nullptr;
    LuckyPage* m_pLuckyPage = nullptr;
    CFulcardTaskView* m_pTaskView = nullptr;
};
