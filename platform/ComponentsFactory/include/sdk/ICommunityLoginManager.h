#pragma once
/**
 * @file
 * The community login of the account.
 */

#include <QString>

#include <CommonUI/com/IComponent.h>

/**
 * The community login of the account. Implemented by the host and registered in
 * scope 3 (com::EM_COM_COMMUNITY). Asked, on the GUI thread, only when the user
 * follows the application link of the microphone-user emoticon prompt: both answers
 * go into the address read from IClientConfig ("Eph"/"ANCHOR"). Without it the link
 * opens nothing.
 */
class COMPONENTSFACTORY_EXPORT ICommunityLoginManager : public com::IComponent
{
    COMMONUI_INTERFACE(ICommunityLoginManager, 3)
public:
    /// Destroyed by the last release of its reference count.
    ~ICommunityLoginManager() override;
    /// The account id, written in decimal for %1 of the application address.
    virtual unsigned GetAccountId() = 0;
    /// The login ticket, percent-encoded for %2 of the application address.
    virtual QString GetLoginTicket() = 0;
};
