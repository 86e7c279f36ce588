#pragma once
// The backpack tab of the gift dialog: owned gifts, stamps and coupons.

#include <QWidget>
#include <memory>

#include "commonui_export.h"

class CTabWidget;
class CategoryTabBar;

class COMMONUI_EXPORT CPackageContainer : public QWidget
{
    Q_OBJECT
public:
    explicit CPackageContainer(QWidget* parent = nullptr);
    ~CPackageContainer() override;

    int addTab(const QString& title, QWidget* page);
    // Adds a widget at the right end of the header; null is ignored. Returns 0.
    int addWidgetOnRight(QWidget* widget);
    void setCurrentIndex(int index);

signals:
    void SigCurrentChanged(int index);

private:
    QWidget* m_pHeader = nullptr;
    std::unique_ptr<CategoryTabBar> m_pBar;
    CTabWidget* m_pTabWidget = nullptr;
};
