#pragma once
// The user list of rooms of kinds 1, 3, 4 and 5.

#include <QString>
#include <string>

#include "com/IComponent.h"
#include "sdk/HostRecords.h"

class COMPONENTSFACTORY_EXPORT IUserListManager : public com::IComponent
{
    COMMONUI_INTERFACE(IUserListManager, 2)
public:
    ~IUserListManager() override;
    virtual UserInfoPtr GetUserInfo(unsigned uin) = 0;
    virtual UserManageInfoPtr GetManageInfo(unsigned uin) = 0;
    // The user's current nickname (local 8-bit); false when the user is not listed.
    virtual bool GetUserNick(unsigned uin, std::string& nick) = 0;
};
