#include "giftdialog/CGiftContainer.h"

#include <QComboBox>
#include <QLabel>

#include "ExtendWidgets/CTabWidget.h"
#include "gift/CategoryTabBar.h"
#include "giftdialog/CommonPage.h"
#include "giftdialog/SendBarSupport.h"
#include "host/UtilFunction.h"
#include "ui_CommonPanel.h"

CGiftContainer::CGiftContainer(QWidget* parent) : QWidget(parent)
{
    m_pTabBar = new QWidget(this);
    m_pTabBar->setGeometry(0, 0, 276, 27);
    m_pTabWidget = new CTabWidget(this);
    m_pTabWidget->setGeometry(0, 27, 276, 125);
    connect(m_pTabWidget, &CTabWidget::currentChanged, this, &CGiftContainer::SigCurrentChanged);
    m_pCommonPage = new CommonPage(this);
    m_pCommonPage->setGeometry(0, 152, 276, 58);
    m_pBar = std::make_unique<CategoryTabBar>(m_pTabBar);
}

CGiftContainer::~CGiftContainer() = default;

int CGiftContainer::addTab(const QString& text, QWidget* page)
{
    return m_pBar->AddTab(m_pTabWidget, text, page);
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
    if (!m_pCommonPage)
        return;
    Ui::CommonPanel* form = m_pCommonPage->Form();
    sendbar::ShowTotal(form->m_pLabelPrice, static_cast<int>(price), sendbar::Count(form->m_pComboCount));
    m_pCommonPage->SetGift(giftId, static_cast<int>(price));
}

void CGiftContainer::setRemainBean(int beans)
{
    if (m_pCommonPage)
        m_pCommonPage->Form()->m_pLabelBean->setText(UtilFunction::FormatBeans(static_cast<unsigned>(beans)));
}
