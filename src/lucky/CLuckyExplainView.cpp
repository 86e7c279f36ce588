/*
 * Builds the card from its designer form, fixes its size, makes it a frameless tool window, and
 * wires the close button to hide it rather than delete it.
 */
#include "lucky/CLuckyExplainView.h"

#include "lucky/LuckyTexts.h"
#include "ui_CLuckyExplainView.h"

CLuckyExplainView::CLuckyExplainView(QWidget* parent) : QWidget(parent), m_pUi(new Ui::CLuckyExplainView)
{
    m_pUi->setupUi(this);
    setFixedSize(360, 209);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    m_pUi->m_closeButton->setAccessibleName(luckytext::Close());
    connect(m_pUi->m_closeButton, &QPushButton::clicked, this, &QWidget::hide);
}

CLuckyExplainView::~CLuckyExplainView() = default;
