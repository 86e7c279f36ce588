#pragma once
/**
 * @file
 * The record of the current point-to-point room.
 */

#include <QString>

#include <CommonUI/com/IComponent.h>
#include <CommonUI/sdk/HostRecords.h>

/**
 * The record of the current point-to-point room (room kind 2, see
 * IRoomIOManager::GetRoomType). Implemented by the host and registered in scope 2
 * (com::EM_COM_ROOM). Called on the GUI thread.
 */
class COMPONENTSFACTORY_EXPORT IPTPRoomInfoManager : public com::IComponent
{
    COMMONUI_INTERFACE(IPTPRoomInfoManager, 2)
public:
    /// Destroyed by the last release of its reference count.
    ~IPTPRoomInfoManager() override;
    /// The current point-to-point room's record; empty when there is none.
    /// UtilFunction::GetCurrentRoomInfo() answers with it in a room of kind 2.
    virtual RoomInfoPtr GetCurrentRoomInfo() = 0;
};
