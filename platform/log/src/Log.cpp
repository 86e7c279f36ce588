/*
 * Routes log records to one process-wide controller. LogWrite takes the controller from
 * GetLogController, which falls back to a built-in default, checks IsEnabled, formats into a fixed
 * wide buffer and hands the text to Write. The default forwards each record to the hook set by
 * SetLogCaptureHook and, while COMMONUI_LOG is set, prints it to stderr; an atomic flag mirrors
 * whether a hook is set, so IsEnabled needs no lock.
 */
#include "log/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <mutex>

ILogController::~ILogController() = default;

namespace {

std::mutex g_hookLock;
LogCaptureHook g_hook;
std::atomic<bool> g_hasHook{false};

class DefaultLogController final : public ILogController
{
public:
    bool IsEnabled(int, const wchar_t*) override { return g_hasHook.load() || std::getenv("COMMONUI_LOG"); }

    void Write(int code, const wchar_t* tag, const wchar_t* text) override
    {
        LogCaptureHook hook;
        {
            std::lock_guard<std::mutex> lock(g_hookLock);
            // The hook is copied under the lock and called after it is released, so a hook that
            // logs again or calls SetLogCaptureHook does not block on g_hookLock.
            hook = g_hook;
        }
        if (hook)
            hook(code, tag ? tag : L"", text ? text : L"");
        if (std::getenv("COMMONUI_LOG"))
            std::fprintf(stderr, "[%d %ls] %ls\n", code, tag ? tag : L"", text ? text : L"");
    }
};

DefaultLogController g_default;
std::atomic<ILogController*> g_controller{nullptr};

} // namespace

ILogController* GetLogController()
{
    ILogController* c = g_controller.load();
    return c ? c : &g_default;
}

ILogController* SetLogController(ILogController* controller)
{
    ILogController* previous = g_controller.exchange(controller);
    return previous ? previous : &g_default;
}

void SetLogCaptureHook(LogCaptureHook hook)
{
    std::lock_guard<std::mutex> lock(g_hookLock);
    g_hook = std::move(hook);
    g_hasHook = static_cast<bool>(g_hook);
}

void LogWrite(int code, const wchar_t* tag, const wchar_t* format, ...)
{
    ILogController* controller = GetLogController();
    if (!controller || !format || !controller->IsEnabled(code, tag))
        return;
    wchar_t buffer[kLogBufferChars];
    buffer[0] = L'\0';
    va_list args;
    va_start(args, format);
    // vswprintf never writes past the given size; on a text that does not fit it
    // reports failure, so the terminator is set again to keep what was written.
    std::vswprintf(buffer, kLogBufferChars, format, args);
    va_end(args);
    buffer[kLogBufferChars - 1] = L'\0';
    controller->Write(code, tag, buffer);
}
