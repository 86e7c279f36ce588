#pragma once
// The community login of the account.

#include <QString>

#include "com/IComponent.h"

class COMPONENTSFACTORY_EXPORT ICommunityLoginManager : public com::IComponent
{
    COMMONUI_INTERFACE(ICommunityLoginManager, 3)
public:
    ~ICommunityLoginManager() override;
    virtual unsigned GetAccountId() = 0;
    virtual QString GetLoginTicket() = 0;
};
