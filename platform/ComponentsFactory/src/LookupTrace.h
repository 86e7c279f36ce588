#pragma once
// Lookup tracing, for tests only (not installed): a test sees every lookup the code
// under it makes in the registry, to hold the guide's component matrix against the
// code.

#include <functional>

#include <CommonUI/ComponentsFactory/componentsfactory_export.h>

namespace com {
namespace detail {

// Called for every lookup by name (CComponentsCreater::GetComponentInternal, which the
// typed lookups use) with the registry's scope, the name and whether a component is
// registered under it; and for every com::ComMan of a scope that is not set up, with
// that scope, a null name and false (com::Find then never gets to the name). Runs on
// the thread that looks up, possibly inside a registry's lock: it must not look
// anything up itself.
using LookupTracer = std::function<void(int scope, const char* name, bool found)>;

// Installs `tracer` (an empty one removes it); the previous one is dropped.
COMPONENTSFACTORY_EXPORT void SetLookupTracer(LookupTracer tracer);

} // namespace detail
} // namespace com
