#pragma once
// The logging facility the library writes its timing and diagnostic records to.
//
// A record has a numeric code, a tag that ends in ';' (for example L"TIME_LIST;")
// and a text. The controller decides which tags it wants; LogWrite asks it first
// and formats only when the record is wanted.

#include <functional>
#include <string>

#include "log/log_export.h"

class LOG_EXPORT ILogController
{
public:
    virtual ~ILogController();
    virtual bool IsEnabled(int code, const wchar_t* tag) = 0;
    virtual void Write(int code, const wchar_t* tag, const wchar_t* text) = 0;
};

// The process-wide controller. Never null: without a host controller a default one
// is used, which prints to stderr when the environment variable COMMONUI_LOG is set.
LOG_EXPORT ILogController* GetLogController();

// Installs a host controller (not owned); nullptr restores the default one.
// Returns the controller that was in place.
LOG_EXPORT ILogController* SetLogController(ILogController* controller);

// Records that the default controller hands to a hook as well, for tests and hosts
// that want to see the formatted text. An empty hook removes it.
using LogCaptureHook = std::function<void(int code, const std::wstring& tag, const std::wstring& text)>;
LOG_EXPORT void SetLogCaptureHook(LogCaptureHook hook);

// Size of the format buffer in wide characters, terminator included; longer texts are cut.
constexpr int kLogBufferChars = 2048;

// printf-style wide-character record: LogWrite(37, L"TIME_LIST;", L"GIFT Intialized time:%d", ms).
// Note that with a wide format "%s" takes a narrow (char) string and "%ls" a wide one.
LOG_EXPORT void LogWrite(int code, const wchar_t* tag, const wchar_t* format, ...);
