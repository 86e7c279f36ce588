/*
 * Implements the pre-send checks. Both balance checks share one template: it looks up a host
 * component, compares the price with that component's balance, and, when the balance is short,
 * opens OpenBeanNotEnough. If the user picks recharge there, the host's mall page is opened.
 */
#include "gift/CPopupManager.h"

#include "ExtendWidgets/CCustomMsgBox.h"
#include "com/ComMan.h"
#include "common/TextTemplate.h"
#include "gift/GiftTexts.h"
#include "gift/WarningBox.h"
#include "sdk/IP2PGiftPropController.h"
#include "sdk/IPropMallView.h"
#include "sdk/IUserWealth.h"

namespace {

constexpr unsigned kFirstValidUin = 10000;

template <class Wealth, class Balance> bool CheckBalance(unsigned price, QWidget* parent, Balance balanceOf)
{
    // A zero price passes before any lookup, so it succeeds even when the component is missing.
    if (price == 0)
        return true;
    base::scoped_refptr<Wealth> wealth = com::Find<Wealth>();
    // Without the component the check fails silently, and no box is shown.
    if (!wealth)
        return false;
    // Equal amounts pass: a price of 100 with a balance of 100 goes on.
    if (price <= balanceOf(wealth.get()))
        return true;
    // The box's result is ignored, so even a recharge leaves this check false and the current send
    // does not go on.
    CPopupManager::OpenBeanNotEnough(parent);
    return false;
}

} // namespace

CPopupManager::CPopupManager(QObject* parent) : QObject(parent) {}
CPopupManager::~CPopupManager() = default;

QString CPopupManager::RechargeUrl()
{
    return QStringLiteral("https://pay.example.com/quivraself/china-pay-money.action?dinnerId=&which=old");
}

bool CPopupManager::CheckUinValid(unsigned uin, QWidget* parent)
{
    if (uin >= kFirstValidUin)
        return true;
    commonui::ShowWarning(parent, gifttext::InvalidAccount());
    return false;
}

bool CPopupManager::CheckBeanBalance(unsigned price, QWidget* parent)
{
    return CheckBalance<IUserWealth>(price, parent, [](IUserWealth* w) { return w->GetBeanBalance(); });
}

bool CPopupManager::CheckImBeanBalance(unsigned price, QWidget* parent)
{
    return CheckBalance<IP2PGiftPropController>(
        price, parent, [](IP2PGiftPropController* w) { return w->GetImBeanBalance(); });
}

bool CPopupManager::OpenBeanNotEnough(QWidget* parent)
{
    CCustomMsgBox box(CCustomMsgBox::ML_WARNING, CCustomMsgBox::BM_FIRST | CCustomMsgBox::BM_FOURTH, parent);
    box.SetContent(commonui::FillTemplate(gifttext::NotEnoughBeans(), {RechargeUrl()}));
    box.SetButtonText(CCustomMsgBox::BM_FIRST, gifttext::Recharge());
    box.SetButtonText(CCustomMsgBox::BM_FOURTH, gifttext::Close());
    // Any answer other than the recharge button, including closing the box, ends here with false.
    if (box.Exec(0, true) != CCustomMsgBox::BM_FIRST)
        return false;
    base::scoped_refptr<IPropMallView> mall = com::Find<IPropMallView>();
    if (!mall)
        return false;
    mall->OpenMallView(mall::kPageRecharge, nullptr);
    return true;
}
