#pragma once
// The current room's kind.

#include <QString>

#include "com/IComponent.h"

class COMPONENTSFACTORY_EXPORT IRoomIOManager : public com::IComponent
{
    COMMONUI_INTERFACE(IRoomIOManager, 1)
public:
    ~IRoomIOManager() override;
    // 1..5; 2 is a point-to-point room. Other values: no room.
    virtual int GetRoomType() = 0;
};
