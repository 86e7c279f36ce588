#pragma once
/**
 * @file
 * The record of the current room (kinds 1, 3, 4, 5).
 */

#include <QString>

#include <CommonUI/com/IComponent.h>
#include <CommonUI/sdk/HostRecords.h>

/**
 * The record of the current room of kinds 1, 3, 4 and 5 (see
 * IRoomIOManager::GetRoomType). Implemented by the host and registered in scope 2
 * (com::EM_COM_ROOM). Called on the GUI thread.
 */
class COMPONENTSFACTORY_EXPORT IRoomInfoManager : public com::IComponent
{
    COMMONUI_INTERFACE(IRoomInfoManager, 2)
public:
    /// Destroyed by the last release of its reference count.
    ~IRoomInfoManager() override;
    /// The current room's record; empty when there is none.
    /// UtilFunction::GetCurrentRoomInfo() answers with it in rooms of kinds 1, 3 and 5;
    /// chat lines read the room's holders from it for the manager badges, whatever the
    /// kind (an empty answer shows no manager badge).
    virtual RoomInfoPtr GetCurrentRoomInfo() = 0;
};
