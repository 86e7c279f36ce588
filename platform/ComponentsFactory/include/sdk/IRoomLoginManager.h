#pragma once
// The room login.

#include <QString>

#include "com/IComponent.h"

class COMPONENTSFACTORY_EXPORT IRoomLoginManager : public com::IComponent
{
    COMMONUI_INTERFACE(IRoomLoginManager, 2)
public:
    ~IRoomLoginManager() override;
    // The logged-in user's Uin; 0 when nobody is logged in.
    virtual unsigned GetLoginUin() = 0;
};
