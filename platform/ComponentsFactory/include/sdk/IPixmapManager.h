#pragma once
/**
 * @file
 * The client's picture catalogue.
 */

#include <QString>

#include <CommonUI/com/IComponent.h>

/// Kinds of room-manager badge the library asks IPixmapManager::GetManagerPixmapPath()
/// for. The management levels manage::kBadgeLevelLow (2) and manage::kBadgeLevelHigh (3)
/// are asked as kinds 2 and 3.
namespace managerbadge {
/// 0, the room's first holder (ROOM_INFO::firstHolderUin).
constexpr int kFirstHolder = 0;
/// 1, the room's second holder (ROOM_INFO::secondHolderUin).
constexpr int kSecondHolder = 1;
} // namespace managerbadge

/**
 * The client's picture catalogue. Implemented by the host and registered in scope 0
 * (com::EM_COM_APP). Called on the GUI thread when a chat line's nickname is built;
 * without it no room-manager badge is shown.
 */
class COMPONENTSFACTORY_EXPORT IPixmapManager : public com::IComponent
{
    COMMONUI_INTERFACE(IPixmapManager, 0)
public:
    /// Destroyed by the last release of its reference count.
    ~IPixmapManager() override;
    /// Install-relative path of the room-manager badge of a kind (managerbadge::kFirstHolder
    /// (0), managerbadge::kSecondHolder (1), 2 and 3 the management levels), backslash-separated; the library
    /// puts the install directory and a backslash in front. Asked only for a user who
    /// holds one of these roles, so answer a picture for each of the four kinds: an
    /// empty answer still yields a badge, pointing at the install directory itself.
    virtual QString GetManagerPixmapPath(int kind) = 0;
};
