#include "fucard/CFulcardWgt.h"

#include <QPainter>
#include <QStyleOption>

#include "common/TextTemplate.h"
#include "ui_CFulcardWgt.h"

CFulcardWgt::CFulcardWgt(QWidget* parent) : QWidget(parent), m_pUi(new Ui::CFulcardWgt)
{
    m_pUi->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags((windowFlags() & ~Qt::WindowMaximizeButtonHint) | Qt::Tool | Qt::FramelessWindowHint);
    connect(m_pUi->m_BtOk, &QPushButton::clicked, this, &QWidget::close);
}

CFulcardWgt::~CFulcardWgt() = default;

void CFulcardWgt::SetReward(int beans)
{
    if (beans >= 10000) {
        m_pUi->m_label->setText(commonui::FillTemplate(QStringLiteral("你已获得%1万趣豆福卡奖励"),
                                                       {QString::number(beans / 10000)}));
    } else {
        m_pUi->m_label->setText(
            commonui::FillTemplate(QStringLiteral("你已获得%1趣豆福卡奖励"), {QString::number(beans)}));
    }
}

void CFulcardWgt::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    // Lets the style sheet's background picture show on this plain widget.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
