#pragma once
// The logged-in account.

#include <QString>

#include "com/IComponent.h"
#include "sdk/HostRecords.h"

class COMPONENTSFACTORY_EXPORT IMyContantInfo : public com::IComponent
{
    COMMONUI_INTERFACE(IMyContantInfo, 3)
public:
    ~IMyContantInfo() override;
    // True for accounts that may not recharge nor use plug-ins.
    virtual bool IsRestrictedAccount() = 0;
    // The account's record; false when unknown.
    virtual bool GetMyContantInfo(MY_CONTANT_INFO& info) = 0;
};
