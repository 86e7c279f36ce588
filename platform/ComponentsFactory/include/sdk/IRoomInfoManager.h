#pragma once
// The record of the current room (kinds 1, 3, 4, 5).

#include <QString>

#include "com/IComponent.h"
#include "sdk/HostRecords.h"

class COMPONENTSFACTORY_EXPORT IRoomInfoManager : public com::IComponent
{
    COMMONUI_INTERFACE(IRoomInfoManager, 2)
public:
    ~IRoomInfoManager() override;
    virtual RoomInfoPtr GetCurrentRoomInfo() = 0;
};
