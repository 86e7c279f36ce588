#pragma once
/**
 * @file
 * The room login.
 */

#include <QString>

#include <CommonUI/com/IComponent.h>

/**
 * The room login. Implemented by the host and registered in scope 2
 * (com::EM_COM_ROOM). Called on the GUI thread; without it nobody counts as logged in.
 */
class COMPONENTSFACTORY_EXPORT IRoomLoginManager : public com::IComponent
{
    COMMONUI_INTERFACE(IRoomLoginManager, 2)
public:
    /// Destroyed by the last release of its reference count.
    ~IRoomLoginManager() override;
    /// The logged-in user's Uin; 0 when nobody is logged in. The library colours the
    /// user's own nickname by it (UtilFunction::GetCurrentLoginUin), and a recipient box
    /// with an everyone entry ignores a notify::kMsgCurrentTargetChanged naming this user
    /// unless the user wears the cloak.
    virtual unsigned GetLoginUin() = 0;
};
