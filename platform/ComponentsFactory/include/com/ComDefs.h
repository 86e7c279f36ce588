#pragma once
// Result codes and registry scopes shared by the host and the library.

#include <cstdint>

#ifdef _WIN32
#include <winerror.h>
#else
// Result codes in the Windows convention: 32-bit, negative means failure.
using HRESULT = std::int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr bool SUCCEEDED(HRESULT hr)
{
    return hr >= 0;
}
constexpr bool FAILED(HRESULT hr)
{
    return hr < 0;
}
#endif

namespace com {

// The registry scopes in which the host registers its components.
enum EM_COM_TYPE : int
{
    EM_COM_APP = 0,       // client-wide services: configuration, pictures
    EM_COM_MAIN = 1,      // main window: catalogue, emoticons, room kind
    EM_COM_ROOM = 2,      // the current room and its users, props, wealth
    EM_COM_COMMUNITY = 3, // the logged-in account and its community services
};
constexpr int kScopeCount = 4;

} // namespace com
