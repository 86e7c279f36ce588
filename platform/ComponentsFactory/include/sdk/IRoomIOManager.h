#pragma once
/**
 * @file
 * The current room's kind.
 */

#include <QString>

#include <CommonUI/com/IComponent.h>

namespace room {

/// Room kinds that IRoomIOManager::GetRoomType() reports. Any other value means there
/// is no room: the library then finds no user and no room record.
/// @{
constexpr int kKindFirst = 1; ///< The lowest room kind.
/// A point-to-point room: users from IPTPUserListManager, the record from IPTPRoomInfoManager.
constexpr int kKindPointToPoint = 2;
/// A room without a room record; the gift dialog hides its main tab bar and category 5.
constexpr int kKindWithoutRecord = 4;
constexpr int kKindLast = 5; ///< The highest room kind.
/// @}

/// True for the kinds whose users come from IUserListManager (1, 3, 4 and 5).
constexpr bool IsListRoomKind(int kind)
{
    return kind >= kKindFirst && kind <= kKindLast && kind != kKindPointToPoint;
}

/// True for the kinds whose room record comes from IRoomInfoManager (1, 3 and 5).
constexpr bool HasRoomRecord(int kind)
{
    return IsListRoomKind(kind) && kind != kKindWithoutRecord;
}

} // namespace room

/**
 * The current room's kind (see the room::kKind constants). Implemented by the host and registered in scope 1
 * (com::EM_COM_MAIN). Called on the GUI thread, on every user or room query. Without
 * it the library finds no user and no room, the gift dialog shows no common gifts,
 * and room sends are dropped.
 */
class COMPONENTSFACTORY_EXPORT IRoomIOManager : public com::IComponent
{
    COMMONUI_INTERFACE(IRoomIOManager, 1)
public:
    /// Destroyed by the last release of its reference count.
    ~IRoomIOManager() override;
    /// The current room's kind, 1 to 5; other values: no room. Kind 2 is a
    /// point-to-point room, served by IPTPUserListManager and IPTPRoomInfoManager;
    /// kinds 1, 3, 4 and 5 by IUserListManager and IRoomInfoManager, except that kind 4
    /// has no room record. In kind 4 the gift dialog also hides its main tab bar (it
    /// stays on the lucky gifts) and the common-gift category 5.
    virtual int GetRoomType() = 0;
};
