/*
 * Fortune-card reward popup: the constructor builds the form and hands its OK button to the shared
 * popup setup, and SetReward writes the reward text.
 */
#include "fucard/CFulcardWgt.h"

#include "common/TextTemplate.h"
#include "fucard/FucardTexts.h"
#include "ui_CFulcardWgt.h"

CFulcardWgt::CFulcardWgt(QWidget* parent) : CRewardPopup(parent), m_pUi(new Ui::CFulcardWgt)
{
    m_pUi->setupUi(this);
    _SetUpPopup(m_pUi->m_BtOk);
}

CFulcardWgt::~CFulcardWgt() = default;

void CFulcardWgt::SetReward(int beans)
{
    // Integer division drops the remainder: 15000 beans read as 1, 9999 as 9999 beans.
    const QString text =
        beans >= 10000
            ? commonui::FillTemplate(fucardtext::RewardTenThousands(), {QString::number(beans / 10000)})
            : commonui::FillTemplate(fucardtext::RewardBeans(), {QString::number(beans)});
    m_pUi->m_label->setText(text);
}
