#pragma once
// The record of the current point-to-point room.

#include <QString>

#include "com/IComponent.h"
#include "sdk/HostRecords.h"

class COMPONENTSFACTORY_EXPORT IPTPRoomInfoManager : public com::IComponent
{
    COMMONUI_INTERFACE(IPTPRoomInfoManager, 2)
public:
    ~IPTPRoomInfoManager() override;
    virtual RoomInfoPtr GetCurrentRoomInfo() = 0;
};
