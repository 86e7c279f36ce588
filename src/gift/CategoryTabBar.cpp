/*
 * Lays a host widget out as one horizontal bar with a left row of category buttons, an expanding
 * spacer and a right row for host widgets. AddTab creates each button in the left row and passes
 * it with its page to the tab widget's addTab.
 */
#include "gift/CategoryTabBar.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "ExtendWidgets/CTabWidget.h"

CategoryTabBar::CategoryTabBar(QWidget* bar)
{
    bar->setObjectName(QStringLiteral("GiftPanel_bg2"));
    auto* layout = new QHBoxLayout(bar);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pButtons = new QHBoxLayout;
    m_pButtons->setSpacing(10);
    m_pButtons->setContentsMargins(8, 0, 0, 0);
    layout->addLayout(m_pButtons);
    // The spacer takes all free width, so the buttons stay packed at the left and the right row
    // stays at the right edge.
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pRight = new QHBoxLayout;
    m_pRight->setSpacing(0);
    m_pRight->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(m_pRight);
}

int CategoryTabBar::AddTab(CTabWidget* tabs, const QString& text, QWidget* page)
{
    auto* button = new QPushButton(text);
    button->setObjectName(QStringLiteral("Gift_Category_Tab"));
    m_pButtons->addWidget(button);
    return tabs->addTab(page, button);
}

int CategoryTabBar::AddWidgetOnRight(QWidget* widget)
{
    if (widget)
        m_pRight->addWidget(widget);
    return 0;
}
