#pragma once
/**
 * @file
 * Result codes and registry scopes shared by the host and the library.
 *
 * On Windows the result codes come from the system headers; elsewhere this file
 * defines the same names with the same values.
 */

#include <cstdint>

#ifdef _WIN32
#include <winerror.h>
#else
/// Result code in the Windows convention: 32-bit, 0 or more means success,
/// negative means failure.
using HRESULT = std::int32_t;
/// Success.
constexpr HRESULT S_OK = 0;
/// Unspecified failure (0x80004005): lookup failed, not handled, bad argument.
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
/// The name asked for is not served here (0x80004002).
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
/// The operation is not offered (0x80004001).
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
/// True for a success code (0 or more).
constexpr bool SUCCEEDED(HRESULT hr)
{
    return hr >= 0;
}
/// True for a failure code (negative).
constexpr bool FAILED(HRESULT hr)
{
    return hr < 0;
}
#endif

namespace com {

/**
 * The registry scopes in which the host registers its components. Each interface
 * names its scope in its `kScope` constant; the library looks it up there and
 * nowhere else, so a component registered in another scope is never found.
 */
enum EM_COM_TYPE : int
{
    EM_COM_APP = 0,       ///< client-wide services: configuration, pictures
    EM_COM_MAIN = 1,      ///< main window: catalogue, emoticons, room kind
    EM_COM_ROOM = 2,      ///< the current room and its users, props, wealth
    EM_COM_COMMUNITY = 3, ///< the logged-in account and its community services
};
/// Number of scopes; valid scopes are 0 to kScopeCount - 1.
constexpr int kScopeCount = 4;

} // namespace com
