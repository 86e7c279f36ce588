#pragma once
// Gifts of the private-chat service.

#include <QString>

#include "com/IComponent.h"

class COMPONENTSFACTORY_EXPORT IP2PGiftPropController : public com::IComponent
{
    COMMONUI_INTERFACE(IP2PGiftPropController, 3)
public:
    ~IP2PGiftPropController() override;
    // The balance of the private-chat gift service, in beans.
    virtual unsigned GetImBeanBalance() = 0;
};
