#pragma once
// Entry points of the component registry: registries per scope, notification
// centres per scope, the application object, and the host's registration calls.

#include "com/ComponentsCreater.h"
#include "com/IApplication.h"

namespace notify {
class INotificationCenter;
}

namespace com {

// The registry of one scope; empty when the host has not set that scope up.
COMPONENTSFACTORY_EXPORT base::scoped_refptr<CComponentsCreater> ComMan(int scope);

// The notification centre of one scope (it lives as long as the process); null for
// a scope outside 0..kScopeCount-1.
COMPONENTSFACTORY_EXPORT notify::INotificationCenter* NotifyCenter(int scope);

// The host's application object; null until the host sets one.
COMPONENTSFACTORY_EXPORT IApplication* GetApp();

// Looks up interface I in scope `scope` (default: the scope the interface is served
// in). Returns an empty handle when the scope or the component is missing or is not
// an I. The handle is meant to live only for the operation that looked it up.
template <class I> base::scoped_refptr<I> Find(int scope = I::kScope)
{
    base::scoped_refptr<I> result;
    base::scoped_refptr<CComponentsCreater> registry = ComMan(scope);
    if (registry)
        registry->GetComponent(result);
    return result;
}

// ---- Host side -------------------------------------------------------------

// Sets up the registry of a scope (idempotent) and returns it.
COMPONENTSFACTORY_EXPORT base::scoped_refptr<CComponentsCreater> CreateScope(int scope);
// Drops the registry of a scope: later ComMan(scope) calls return empty.
COMPONENTSFACTORY_EXPORT void RemoveScope(int scope);
// Registers a component under an interface name in a scope, creating the scope.
COMPONENTSFACTORY_EXPORT void RegisterComponent(int scope, const char* name,
                                                const base::scoped_refptr<IComponent>& component);
COMPONENTSFACTORY_EXPORT bool UnregisterComponent(int scope, const char* name);

template <class I> void RegisterComponent(const base::scoped_refptr<I>& component, int scope = I::kScope)
{
    RegisterComponent(scope, I::InterfaceName(), base::scoped_refptr<IComponent>(component.get()));
}

// Sets the application object (not owned; nullptr clears it).
COMPONENTSFACTORY_EXPORT void SetApp(IApplication* app);

// Removes every scope, component and application object (notification centres and
// their subscriptions stay, they belong to their observers).
COMPONENTSFACTORY_EXPORT void ResetRegistry();

} // namespace com
