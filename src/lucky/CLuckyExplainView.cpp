#include "lucky/CLuckyExplainView.h"

#include "ui_CLuckyExplainView.h"

CLuckyExplainView::CLuckyExplainView(QWidget* parent) : QWidget(parent), m_pUi(new Ui::CLuckyExplainView)
{
    m_pUi->setupUi(this);
    setFixedSize(360, 209);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    connect(m_pUi->m_closeButton, &QPushButton::clicked, this, &QWidget::hide);
}

CLuckyExplainView::~CLuckyExplainView() = default;
