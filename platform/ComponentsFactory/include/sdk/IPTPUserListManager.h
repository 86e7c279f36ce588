#pragma once
/**
 * @file
 * The user list of point-to-point rooms.
 */

#include <QString>

#include <CommonUI/com/IComponent.h>
#include <CommonUI/sdk/HostRecords.h>

/**
 * The user list of point-to-point rooms (room kind 2, see IRoomIOManager::GetRoomType).
 * Implemented by the host and registered in scope 2 (com::EM_COM_ROOM). Called on the
 * GUI thread. In a room of kind 2 it takes the place of IUserListManager::GetUserInfo.
 */
class COMPONENTSFACTORY_EXPORT IPTPUserListManager : public com::IComponent
{
    COMMONUI_INTERFACE(IPTPUserListManager, 2)
public:
    /// Destroyed by the last release of its reference count.
    ~IPTPUserListManager() override;
    /// The record of a user in the current point-to-point room; empty when the user is
    /// not there. The library reads nicknames and badges from it, and the gift dialog
    /// stops a send with "recipient left" when the recipient's record is empty.
    virtual UserInfoPtr GetUserInfo(unsigned uin) = 0;
};
