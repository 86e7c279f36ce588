/*
 * Stacks three children at fixed geometry in a 276-pixel-wide widget: the fortune and task strip
 * at y 0 to 58, the tab widget at 58 to 158 and the send bar at 158 to 208. Tabs go through the
 * CategoryTabBar into the tab widget. Each change of tab is re-emitted as SigCurrentChanged and
 * re-chains the send bar's Tab order after the page now shown. Gift, balance and close calls pass
 * on to the send bar or the strip.
 */
#include "giftdialog/CLuckyGiftContainer.h"

#include "ExtendWidgets/CTabWidget.h"
#include "fucard/CFulcardTaskView.h"
#include "gift/CategoryTabBar.h"
#include "giftdialog/LuckyPage.h"

CLuckyGiftContainer::CLuckyGiftContainer(QWidget* parent) : QWidget(parent)
{
    m_pTaskView = new CFulcardTaskView(this);
    m_pTaskView->setGeometry(0, 0, 276, 58);
    m_pTabBar = new QWidget(this);
    m_pTabBar->setGeometry(0, 0, 276, 0);
    // Its buttons have no room to show: hidden, they stay out of the Tab order and out
    // of a screen reader's way.
    m_pTabBar->hide();
    m_pTabWidget = new CTabWidget(this);
    m_pTabWidget->setGeometry(0, 58, 276, 100);
    // Signal to signal: the tab widget's index is passed on unchanged.
    connect(m_pTabWidget, &CTabWidget::currentChanged, this, &CLuckyGiftContainer::SigCurrentChanged);
    m_pLuckyPage = new LuckyPage(this);
    // Tab leaves the shown grid for the send bar.
    connect(m_pTabWidget, &CTabWidget::currentChanged, this,
            [this] { m_pLuckyPage->ChainAfter(m_pTabWidget->currentWidget()); });
    m_pLuckyPage->setGeometry(0, 158, 276, 50);
    m_pBar = std::make_unique<CategoryTabBar>(m_pTabBar);
}

CLuckyGiftContainer::~CLuckyGiftContainer() = default;

int CLuckyGiftContainer::addTab(const QString& text, QWidget* page)
{
    const int index = m_pBar->AddTab(m_pTabWidget, text, page);
    // Chained on every add as well as on each tab change, so the order holds even when an add
    // leaves the current page as it was.
    m_pLuckyPage->ChainAfter(m_pTabWidget->currentWidget());
    return index;
}

int CLuckyGiftContainer::addWidgetOnRight(QWidget* widget)
{
    return m_pBar->AddWidgetOnRight(widget);
}

void CLuckyGiftContainer::setCurrentIndex(int index)
{
    m_pTabWidget->setCurrentIndex(index);
}

int CLuckyGiftContainer::currentIndex() const
{
    return m_pTabWidget->currentIndex();
}

void CLuckyGiftContainer::setGiftInfo(int giftId, unsigned price)
{
    if (m_pLuckyPage)
        m_pLuckyPage->ShowGift(giftId, static_cast<int>(price));
}

void CLuckyGiftContainer::setRemainBean(int beans)
{
    if (m_pLuckyPage)
        m_pLuckyPage->ShowBalance(static_cast<unsigned>(beans));
}

void CLuckyGiftContainer::closeAll()
{
    if (m_pTaskView)
        m_pTaskView->closeAll();
}
