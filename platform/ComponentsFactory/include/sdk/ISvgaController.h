#pragma once
/**
 * @file
 * Full-screen SVGA gift animations, played by a separate service.
 */

#include <QString>
#include <string>

#include <CommonUI/com/IComponent.h>

/// Codes of the hand-over between the library and the SVGA player service, through a
/// shared-memory segment that holds one 224-byte request record.
namespace svga {
/// "SharedMemorySvga", the key of the shared-memory segment the service creates (the
/// environment variable COMMONUI_SVGA_SEGMENT_KEY, when set, names another).
constexpr char kSegmentKey[] = "SharedMemorySvga";
/// 0, the request kind (the record's first field) of a play request: the only kind the
/// library sends.
constexpr int kRequestPlay = 0;
/// "Already" with its NUL, which the service writes into the record's path field when
/// it is ready for the next request; only then does the library write one.
constexpr char kServiceReady[] = "Already";
} // namespace svga

/**
 * Full-screen SVGA gift animations, played by a separate player service. Implemented
 * by the library, not the host: the host obtains one from the library's entry point
 * (`DllGetComponent("ISvgaController", ...)`), holds it in a scoped_refptr, and
 * registers it in scope 2 (com::EM_COM_ROOM) so that the backpack plays owned SVGA
 * gifts through it; the host calls it too for its own gift animations. Call it on
 * the GUI thread: requests are queued there and a worker thread hands them to the
 * service one at a time, in order, as soon as the service is ready for the next.
 */
class COMPONENTSFACTORY_EXPORT ISvgaController : public com::IComponent
{
    COMMONUI_INTERFACE(ISvgaController, 2)
public:
    /// Destroyed by the last release of its reference count.
    ~ISvgaController() override;
    /// Drops the references to the service process and the worker; neither is stopped.
    /// Later play requests are dropped.
    virtual void Forget() = 0;
    /// Queues the animation at `path` (UTF-8; at most 199 bytes reach the service) to be
    /// played at a screen position; the same as the other Play() with `extra` 0.
    /// Dropped when the service could not be started or after Forget().
    virtual void Play(const std::string& path, int x, int y) = 0;
    /// Queues the animation at `path` (UTF-8; at most 199 bytes reach the service) to be
    /// played at screen position (`x`, `y`); `extra` is passed to the service as it is.
    /// Dropped when the service could not be started or after Forget().
    virtual void Play(const std::string& path, int x, int y, int extra) = 0;
};
