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
#include <type_traits>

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
/// Write(). A null format writes nothing. Strings are passed wide, with "%ls"
/// (for example QString::toStdWString().c_str()): it is the one conversion that every
/// C library reads as a wide string in a wide format, whereas "%s" and "%S" mean a
/// narrow string to one and a wide string to another.
LOG_EXPORT void LogWrite(int code, const wchar_t* tag, const wchar_t* format, ...);

/// @cond
// Not part of the API: the test behind the overload below.
namespace log_detail {

template <class T>
constexpr bool
    kIsNarrowString = std::is_pointer<T>::value &&
                      (std::is_same<std::remove_cv_t<std::remove_pointer_t<T>>, char>::value ||
                       std::is_same<std::remove_cv_t<std::remove_pointer_t<T>>, signed char>::value ||
                       std::is_same<std::remove_cv_t<std::remove_pointer_t<T>>, unsigned char>::value);

// What a printf-style call can print the same way with every C library: numbers,
// enumerations and pointers other than narrow strings.
template <class T>
constexpr bool kIsLogArgument = (std::is_arithmetic<T>::value || std::is_enum<T>::value ||
                                 std::is_pointer<T>::value || std::is_null_pointer<T>::value) &&
                                !kIsNarrowString<T>;

} // namespace log_detail
/// @endcond

/// Refuses at compile time a record with an argument that LogWrite() cannot print
/// portably: a narrow (char) string, which a wide format reads as a wide one with the
/// Windows C library (garbled text, reading past its end), or an object such as a
/// std::wstring or QString (pass `.c_str()` of a std::wstring). Chosen over the
/// variadic function whenever such an argument is given, and deleted.
template <class... Args, std::enable_if_t<!(log_detail::kIsLogArgument<std::decay_t<Args>> && ...), int> = 0>
void LogWrite(int code, const wchar_t* tag, const wchar_t* format, Args&&... args) = delete;
