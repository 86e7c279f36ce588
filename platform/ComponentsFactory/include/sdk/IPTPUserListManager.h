#pragma once
// The user list of point-to-point rooms.

#include <QString>

#include "com/IComponent.h"
#include "sdk/HostRecords.h"

class COMPONENTSFACTORY_EXPORT IPTPUserListManager : public com::IComponent
{
    COMMONUI_INTERFACE(IPTPUserListManager, 2)
public:
    ~IPTPUserListManager() override;
    virtual UserInfoPtr GetUserInfo(unsigned uin) = 0;
};
