/*
 * Builds the CommonPanel form, then hands its widgets to SendBar::_SetUp in Parts order, placing
 * the recipient box at (31, 6), 97 by 22.
 */
#include "giftdialog/CommonPage.h"

#include "ui_CommonPanel.h"

CommonPage::CommonPage(QWidget* parent) : SendBar(parent), ui(new Ui::CommonPanel)
{
    ui->setupUi(this);
    setFocus();
    ui->m_pBtSend->setObjectName(QStringLiteral("GiftPanel_GiftButton"));
    _SetUp({ui->m_pBtSend, ui->m_pComboCount, ui->m_pLabelPrice, ui->m_pLabelBean, ui->label_1, ui->label_3},
           QRect(31, 6, 97, 22));
}

CommonPage::~CommonPage()
{
    delete ui;
}
