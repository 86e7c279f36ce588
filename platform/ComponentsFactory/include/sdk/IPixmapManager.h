#pragma once
/**
 * @file
 * The client's picture catalogue.
 */

#include <QString>

#include <CommonUI/com/IComponent.h>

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
    /// Install-relative path of the room-manager badge of a kind (0 first holder,
    /// 1 second holder, 2 and 3 management levels), backslash-separated; the library
    /// puts the install directory and a backslash in front. Asked only for a user who
    /// holds one of these roles, so answer a picture for each of the four kinds: an
    /// empty answer still yields a badge, pointing at the install directory itself.
    virtual QString GetManagerPixmapPath(int kind) = 0;
};
