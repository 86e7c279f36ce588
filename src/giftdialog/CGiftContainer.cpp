/*
 * Builds the gift container from fixed-geometry parts: category buttons in the top strip, the
 * grids in a tab widget below, the send bar under them. CategoryTabBar ties each button to its
 * page, and tab changes are both forwarded as SigCurrentChanged and used to rechain the send bar's
 * tab order.
 */
#include "giftdialog/CGiftContainer.h"

#include "ExtendWidgets/CTabWidget.h"
#include "gift/CategoryTabBar.h"
#include "giftdialog/CommonPage.h"

CGiftContainer::CGiftContainer(QWidget* parent) : QWidget(parent)
{
    // Rows 276 pixels wide stacked top to bottom: buttons at y 0 to 27, grids 27 to 152, send bar
    // 152 to 210.
    m_pTabBar = new QWidget(this);
    m_pTabBar->setGeometry(0, 0, 276, 27);
    m_pTabWidget = new CTabWidget(this);
    m_pTabWidget->setGeometry(0, 27, 276, 125);
    connect(m_pTabWidget, &CTabWidget::currentChanged, this, &CGiftContainer::SigCurrentChanged);
    m_pCommonPage = new CommonPage(this);
    // Tab leaves the shown grid for the send bar.
    connect(m_pTabWidget, &CTabWidget::currentChanged, this,
            [this] { m_pCommonPage->ChainAfter(m_pTabWidget->currentWidget()); });
    m_pCommonPage->setGeometry(0, 152, 276, 58);
    m_pBar = std::make_unique<CategoryTabBar>(m_pTabBar);
}

CGiftContainer::~CGiftContainer() = default;

int CGiftContainer::addTab(const QString& text, QWidget* page)
{
    const int index = m_pBar->AddTab(m_pTabWidget, text, page);
    // Adding a tab need not change the current one, so the tab order is renewed here as well as on
    // each tab change.
    m_pCommonPage->ChainAfter(m_pTabWidget->currentWidget());
    return index;
}

int CGiftContainer::addWidgetOnRight(QWidget* widget)
{
    return m_pBar->AddWidgetOnRight(widget);
}

void CGiftContainer::setCurrentIndex(int index)
{
    m_pTabWidget->setCurrentIndex(index);
}

int CGiftContainer::currentIndex() const
{
    return m_pTabWidget->currentIndex();
}

void CGiftContainer::setGiftInfo(int giftId, unsigned price)
{
    if (m_pCommonPage)
        m_pCommonPage->ShowGift(giftId, static_cast<int>(price));
}

void CGiftContainer::setRemainBean(int beans)
{
    // The int balance converts modulo 2^32, so -1 would be shown as 4294967295.
    if (m_pCommonPage)
        m_pCommonPage->ShowBalance(static_cast<unsigned>(beans));
}
