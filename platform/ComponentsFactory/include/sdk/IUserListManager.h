#pragma once
/**
 * @file
 * The user list of rooms of kinds 1, 3, 4 and 5.
 */

#include <QString>
#include <string>

#include <CommonUI/com/IComponent.h>
#include <CommonUI/sdk/HostRecords.h>

/**
 * The user list of rooms of kinds 1, 3, 4 and 5 (see IRoomIOManager::GetRoomType).
 * Implemented by the host and registered in scope 2 (com::EM_COM_ROOM). Called on
 * the GUI thread.
 */
class COMPONENTSFACTORY_EXPORT IUserListManager : public com::IComponent
{
    COMMONUI_INTERFACE(IUserListManager, 2)
public:
    /// Destroyed by the last release of its reference count.
    ~IUserListManager() override;
    /// The record of a user in the current room; empty when the user is not there. The
    /// library reads nicknames and badges from it (UtilFunction::GetUserInfo), and the
    /// gift and luxury-gift dialogs stop a send with "recipient left" when the
    /// recipient's record is empty. The luxury-gift dialog asks this list in every kind
    /// of room, and sends nothing without it.
    virtual UserInfoPtr GetUserInfo(unsigned uin) = 0;
    /// The user's management record; empty when the user has no management role (no
    /// manager badge in chat, unless the user holds the room).
    virtual UserManageInfoPtr GetManageInfo(unsigned uin) = 0;
    /// Sets `nick` to the user's current nickname (local 8-bit); false when the user is
    /// not listed. A recipient box asks when a user in its list takes the cloak off
    /// (notify::kMsgPropOperate), to show the real name again.
    virtual bool GetUserNick(unsigned uin, std::string& nick) = 0;
};
