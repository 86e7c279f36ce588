/*
 * Works as CommonPage does, but on the LuckyPanel form, with the recipient box 75 by 20 at (31,
 * 6).
 */
#include "giftdialog/LuckyPage.h"

#include "ui_LuckyPanel.h"

LuckyPage::LuckyPage(QWidget* parent) : SendBar(parent), ui(new Ui::LuckyPanel)
{
    ui->setupUi(this);
    setFocus();
    _SetUp({ui->m_pBtSend, ui->m_pComboCount, ui->m_pLabelPrice, ui->m_pLabelBean, ui->label_1, ui->label_3},
           QRect(31, 6, 75, 20));
}

LuckyPage::~LuckyPage()
{
    delete ui;
}
