#pragma once
// The client's picture catalogue.

#include <QString>

#include "com/IComponent.h"

class COMPONENTSFACTORY_EXPORT IPixmapManager : public com::IComponent
{
    COMMONUI_INTERFACE(IPixmapManager, 0)
public:
    ~IPixmapManager() override;
    // Install-relative path of the room-manager badge of a kind (0 first holder,
    // 1 second holder, 2 and 3 management levels); empty when unknown.
    virtual QString GetManagerPixmapPath(int kind) = 0;
};
