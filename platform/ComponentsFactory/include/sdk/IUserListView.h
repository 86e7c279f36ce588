#pragma once
/**
 * @file
 * The room's user list view.
 */

#include <QString>

#include <CommonUI/com/IComponent.h>

/**
 * The room's user list view. Implemented by the host and registered in scope 2
 * (com::EM_COM_ROOM). Called on the GUI thread.
 */
class COMPONENTSFACTORY_EXPORT IUserListView : public com::IComponent
{
    COMMONUI_INTERFACE(IUserListView, 2)
public:
    /// Destroyed by the last release of its reference count.
    ~IUserListView() override;
    /// The Uin of the user selected in the list; 0 when none.
    /// UtilFunction::GetCurrentSelectUser() answers with it.
    virtual unsigned GetSelectedUin() = 0;
};
