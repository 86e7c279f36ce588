#pragma once
/**
 * @file
 * The user's room beans.
 */

#include <QString>

#include <CommonUI/com/IComponent.h>

/**
 * The user's room beans. Implemented by the host and registered in scope 2
 * (com::EM_COM_ROOM). Called on the GUI thread. Without it every paid room send is
 * dropped silently.
 */
class COMPONENTSFACTORY_EXPORT IUserWealth : public com::IComponent
{
    COMMONUI_INTERFACE(IUserWealth, 2)
public:
    /// Destroyed by the last release of its reference count.
    ~IUserWealth() override;
    /// The user's bean balance. Asked before each send from a gift dialog in room mode
    /// or the luxury-gift dialog (CPopupManager::CheckBeanBalance) whose total is above 0
    /// and fits 32 bits; a balance below the total stops the send with the
    /// not-enough-beans box.
    virtual unsigned GetBeanBalance() = 0;
};
