#pragma once
/**
 * @file
 * Gifts of the private-chat service.
 */

#include <QString>

#include <CommonUI/com/IComponent.h>

/**
 * The gift service of private chats. Implemented by the host and registered in
 * scope 3 (com::EM_COM_COMMUNITY). Called on the GUI thread. Without it a gift
 * dialog in private-chat mode drops every paid send silently.
 */
class COMPONENTSFACTORY_EXPORT IP2PGiftPropController : public com::IComponent
{
    COMMONUI_INTERFACE(IP2PGiftPropController, 3)
public:
    /// Destroyed by the last release of its reference count.
    ~IP2PGiftPropController() override;
    /// The balance of the private-chat gift service, in beans. Asked before each send of
    /// a gift dialog in private-chat mode (CPopupManager::CheckImBeanBalance) whose total
    /// is above 0 and fits 32 bits; a balance below the total stops the send with the
    /// not-enough-beans box.
    virtual unsigned GetImBeanBalance() = 0;
};
