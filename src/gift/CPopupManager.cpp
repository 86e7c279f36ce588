#include "gift/CPopupManager.h"

#include "ExtendWidgets/CCustomMsgBox.h"
#include "com/ComMan.h"
#include "sdk/IP2PGiftPropController.h"
#include "sdk/IPropMallView.h"
#include "sdk/IUserWealth.h"

namespace {

constexpr unsigned kFirstValidUin = 10000;

template <class Wealth, class Balance> bool CheckBalance(unsigned price, QWidget* parent, Balance balanceOf)
{
    if (price == 0)
        return true;
    base::scoped_refptr<Wealth> wealth = com::Find<Wealth>();
    if (!wealth)
        return false;
    if (price <= balanceOf(wealth.get()))
        return true;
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
    CCustomMsgBox box(CCustomMsgBox::ML_WARNING, CCustomMsgBox::BM_FIRST, parent);
    box.SetContent(QStringLiteral("您输入的账号有误，请重新输入"));
    box.Exec(0, true);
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
    box.SetContent(
        QStringLiteral("<p>&nbsp;<img src=':/ico/warning.png'/>\t\t<span style=' font-size:12pt; "
                       "color: #555555; font-weight:500;'>您的趣豆余额不足</span></p>\t\t<p style='color: "
                       "#555555; line-height: 150%;'>抱歉, 您的趣豆余额不足以支付本次购买, 请您<a href=") +
        RechargeUrl() + QStringLiteral(" target=_blank>充值</a>后再试\t\t</span></p>"));
    box.SetButtonText(CCustomMsgBox::BM_FIRST, QStringLiteral("充值"));
    box.SetButtonText(CCustomMsgBox::BM_FOURTH, QStringLiteral("关闭"));
    if (box.Exec(0, true) != CCustomMsgBox::BM_FIRST)
        return false;
    base::scoped_refptr<IPropMallView> mall = com::Find<IPropMallView>();
    if (!mall)
        return false;
    mall->OpenMallView(mall::kPageRecharge, nullptr);
    return true;
}
