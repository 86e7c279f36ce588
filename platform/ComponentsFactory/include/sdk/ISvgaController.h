#pragma once
// Full-screen SVGA gift animations, played by a separate service.

#include <QString>
#include <string>

#include "com/IComponent.h"

class COMPONENTSFACTORY_EXPORT ISvgaController : public com::IComponent
{
    COMMONUI_INTERFACE(ISvgaController, 2)
public:
    ~ISvgaController() override;
    // Drops the references to the service process and the worker.
    virtual void Forget() = 0;
    // Queues the animation at `path` (UTF-8) to be played at a screen position.
    virtual void Play(const std::string& path, int x, int y) = 0;
    virtual void Play(const std::string& path, int x, int y, int extra) = 0;
};
