#pragma once
/**
 * @file
 * The logging facility the library writes its timing and diagnostic records to.
 *
 * A record has a numeric code, a tag that ends in ';' (for example L"TIME_LIST;")
 * and a text. The controller decides which tags it wants; LogWrite asks it first
 * and formats only when the record is wanted.
 */

#include <functional>
#include <string>

#include <CommonUI/log/log_export.h>

/**
 * Where log records go. A host that keeps its own log implements it and installs it
 * with SetLogController(); otherwise the default controller serves. The controller
 * is called on the thread that writes the record (the library logs on the GUI
 * thread) and must stay alive while it is installed.
 */
class LOG_EXPORT ILogController
{
public:
    /// The host destroys its controller itself, after uninstalling it.
    virtual ~ILogController();
    /// True when records of `code` and `tag` are wanted; asked before every record,
    /// which is formatted only on true. The library writes code 37 with the tags
    /// L"TIME_LIST;" (start-up times) and L"file path;" (week-star pictures).
    virtual bool IsEnabled(int code, const wchar_t* tag) = 0;
    /// Takes one wanted record. `text` is the formatted text, NUL-terminated, at most
    /// kLogBufferChars - 1 characters; the pointers are valid only during the call.
    virtual void Write(int code, const wchar_t* tag, const wchar_t* text) = 0;
};

/// The process-wide controller. Never null: without a host controller a default one
/// is used, which prints to stderr when the environment variable COMMONUI_LOG is set.
LOG_EXPORT ILogController* GetLogController();

/// Installs a host controller (not owned); nullptr restores the default one.
/// Returns the controller that was in place. Thread safe.
LOG_EXPORT ILogController* SetLogController(ILogController* controller);

/// A receiver of formatted records: code, tag and text.
using LogCaptureHook = std::function<void(int code, const std::wstring& tag, const std::wstring& text)>;
/// Records that the default controller hands to a hook as well, for tests and hosts
/// that want to see the formatted text; while a hook is set, the default controller
/// wants every record. An empty hook removes it. The hook runs on the thread that
/// writes the record. A host controller installed with SetLogController() does not
/// call the hook.
LOG_EXPORT void SetLogCaptureHook(LogCaptureHook hook);

/// Size of the format buffer in wide characters, terminator included; longer texts are cut.
constexpr int kLogBufferChars = 2048;

/// printf-style wide-character record: LogWrite(37, L"TIME_LIST;", L"GIFT Intialized time:%d", ms).
/// Asks the controller's IsEnabled() first, then formats and hands the text to its
/// Write(). A null format writes nothing. Note that with a wide format "%s" takes a
/// narrow (char) string and "%ls" a wide one.
LOG_EXPORT void LogWrite(int code, const wchar_t* tag, const wchar_t* format, ...);
