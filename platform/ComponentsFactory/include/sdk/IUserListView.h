#pragma once
// The room's user list view.

#include <QString>

#include "com/IComponent.h"

class COMPONENTSFACTORY_EXPORT IUserListView : public com::IComponent
{
    COMMONUI_INTERFACE(IUserListView, 2)
public:
    ~IUserListView() override;
    // The Uin of the user selected in the list; 0 when none.
    virtual unsigned GetSelectedUin() = 0;
};
