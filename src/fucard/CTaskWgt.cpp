#include "fucard/CTaskWgt.h"

#include <QPainter>
#include <QStyleOption>

#include "ui_CTaskWgt.h"

CTaskWgt::CTaskWgt(QWidget* parent) : QWidget(parent), m_pUi(new Ui::CTaskWgt)
{
    m_pUi->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags((windowFlags() & ~Qt::WindowMaximizeButtonHint) | Qt::Tool | Qt::FramelessWindowHint);
    connect(m_pUi->m_BtOk, &QPushButton::clicked, this, &QWidget::close);
}

CTaskWgt::~CTaskWgt() = default;

void CTaskWgt::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    // Lets the style sheet's background picture show on this plain widget.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
