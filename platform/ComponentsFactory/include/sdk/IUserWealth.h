#pragma once
// The user's room beans.

#include <QString>

#include "com/IComponent.h"

class COMPONENTSFACTORY_EXPORT IUserWealth : public com::IComponent
{
    COMMONUI_INTERFACE(IUserWealth, 2)
public:
    ~IUserWealth() override;
    virtual unsigned GetBeanBalance() = 0;
};
