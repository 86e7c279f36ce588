/*
 * Builds the form's widgets, then passes its OK button to _SetUpPopup.
 */
#include "fucard/CTaskWgt.h"

#include "ui_CTaskWgt.h"

CTaskWgt::CTaskWgt(QWidget* parent) : CRewardPopup(parent), m_pUi(new Ui::CTaskWgt)
{
    m_pUi->setupUi(this);
    _SetUpPopup(m_pUi->m_BtOk);
}

CTaskWgt::~CTaskWgt() = default;
