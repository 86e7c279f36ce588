#pragma once
/**
 * @file
 * @brief CPopupManager, the account and balance checks run before something is
 *        bought or sent.
 */

#include <QObject>

#include <CommonUI/commonui_export.h>

class QWidget;

/**
 * The checks that run before something is bought or sent: a plausible account
 * number, enough room beans, enough beans of the private-chat gift service. Each
 * shows its own message box (modal, over `parent`, which is not owned and may be
 * null) and answers whether to go on.
 *
 * Static functions only; no state, no signals. Used by the gift and luxury dialogs
 * and by hosts. Host components used: "IUserWealth", "IP2PGiftPropController",
 * "IPropMallView". GUI thread only (the boxes run a modal loop).
 */
class COMMONUI_EXPORT CPopupManager : public QObject
{
    Q_OBJECT
public:
    /// A stateless object; the checks are static. `parent` owns it.
    explicit CPopupManager(QObject* parent = nullptr);
    /// Trivial.
    ~CPopupManager() override;

    /// True, silently, from 10000 up; otherwise (0 included) tells the user
    /// "您输入的账号有误，请重新输入" and returns false whatever is clicked.
    static bool CheckUinValid(unsigned uin, QWidget* parent);
    /// True when the room bean balance ("IUserWealth") covers `price` (equal passes;
    /// 0 always passes, without asking the host); otherwise shows the
    /// not-enough-beans box (OpenBeanNotEnough()) and returns false, even when the
    /// user then recharges. False without a box when the component is missing.
    static bool CheckBeanBalance(unsigned price, QWidget* parent);
    /// The same against the private-chat gift service's balance
    /// ("IP2PGiftPropController").
    static bool CheckImBeanBalance(unsigned price, QWidget* parent);
    /// The not-enough-beans box with the buttons "充值" and "关闭" and a link to
    /// RechargeUrl(); true only when the user chose "充值" and the host's mall view
    /// was asked to open its recharge page; false otherwise or without the mall view.
    static bool OpenBeanNotEnough(QWidget* parent);

    /// Address of the operator's recharge page linked from that box.
    static QString RechargeUrl();
};
