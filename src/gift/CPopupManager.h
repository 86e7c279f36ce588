#pragma once
// The checks that run before something is bought or sent: a plausible account
// number, enough room beans, enough beans of the private-chat gift service. Each
// shows its own message box (modal, over `parent`) and answers whether to go on.
// Static functions only; no state.

#include <QObject>

#include "commonui_export.h"

class QWidget;

class COMMONUI_EXPORT CPopupManager : public QObject
{
    Q_OBJECT
public:
    explicit CPopupManager(QObject* parent = nullptr);
    ~CPopupManager() override;

    // True from 10000 up; otherwise tells the user the account is wrong.
    static bool CheckUinValid(unsigned uin, QWidget* parent);
    // True when the room bean balance covers `price` (0 always passes); otherwise the
    // not-enough-beans box. False without a box when the wealth component is missing.
    static bool CheckBeanBalance(unsigned price, QWidget* parent);
    // The same against the private-chat gift service's balance.
    static bool CheckImBeanBalance(unsigned price, QWidget* parent);
    // The not-enough-beans box; true only when the user chose to recharge and the
    // recharge view was opened.
    static bool OpenBeanNotEnough(QWidget* parent);

    // Address of the operator's recharge page linked from that box.
    static QString RechargeUrl();
};
