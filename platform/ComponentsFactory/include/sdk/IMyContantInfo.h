#pragma once
/**
 * @file
 * The logged-in account.
 */

#include <QString>

#include <CommonUI/com/IComponent.h>
#include <CommonUI/sdk/HostRecords.h>

/**
 * The logged-in account as the community service knows it. Implemented by the host
 * and registered in scope 3 (com::EM_COM_COMMUNITY). Called on the GUI thread.
 * Without it the account counts as restricted and the lucky ranking cannot find the
 * user's own entry.
 */
class COMPONENTSFACTORY_EXPORT IMyContantInfo : public com::IComponent
{
    COMMONUI_INTERFACE(IMyContantInfo, 3)
public:
    /// Destroyed by the last release of its reference count.
    ~IMyContantInfo() override;
    /// True for accounts that may not recharge nor use plug-ins: the gift dialog's
    /// recharge button then does nothing, and the week-star panel shows no plug-ins.
    virtual bool IsRestrictedAccount() = 0;
    /// Fills `info` with the account's record; false when unknown. The lucky ranking
    /// asks when it is created (a false answer leaves it without the user's Uin) and
    /// again, for the nickname, when it inserts the user's own entry.
    virtual bool GetMyContantInfo(MY_CONTANT_INFO& info) = 0;
};
