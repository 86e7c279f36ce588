#include "package/CPackageContainer.h"

#include "ExtendWidgets/CTabWidget.h"
#include "gift/CategoryTabBar.h"

CPackageContainer::CPackageContainer(QWidget* parent) : QWidget(parent)
{
    m_pHeader = new QWidget(this);
    m_pHeader->setGeometry(0, 0, 276, 27);
    m_pBar = std::make_unique<CategoryTabBar>(m_pHeader);
    m_pTabWidget = new CTabWidget(this);
    m_pTabWidget->setGeometry(0, 27, 276, 183);
    connect(m_pTabWidget, &CTabWidget::currentChanged, this, &CPackageContainer::SigCurrentChanged);
}

CPackageContainer::~CPackageContainer() = default;

int CPackageContainer::addTab(const QString& title, QWidget* page)
{
    return m_pBar->AddTab(m_pTabWidget, title, page);
}

int CPackageContainer::addWidgetOnRight(QWidget* widget)
{
    return m_pBar->AddWidgetOnRight(widget);
}

void CPackageContainer::setCurrentIndex(int index)
{
    m_pTabWidget->setCurrentIndex(index);
}
