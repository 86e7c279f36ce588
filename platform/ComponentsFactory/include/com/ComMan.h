#pragma once
/**
 * @file
 * Entry points of the component registry: registries per scope, notification
 * centres per scope, the application object, and the host's registration calls.
 *
 * The host sets the registry up before it creates any panel: it registers one
 * component per interface in the interface's scope (RegisterComponent) and sets the
 * application object (SetApp). The library looks each component up afresh on every
 * use, on the GUI thread, and releases it before the operation returns; a component
 * that is missing makes that operation do nothing, or leave out the piece that needed
 * it. All functions here are thread safe.
 */

#include <CommonUI/com/ComponentsCreater.h>
#include <CommonUI/com/IApplication.h>

namespace notify {
class INotificationCenter;
}

namespace com {

/// The registry of one scope (see EM_COM_TYPE); empty when the host has not set that
/// scope up or `scope` is out of range.
COMPONENTSFACTORY_EXPORT base::scoped_refptr<CComponentsCreater> ComMan(int scope);

/// The notification centre of one scope (it lives as long as the process, whether or
/// not the scope's registry exists); null for a scope outside 0..kScopeCount-1. The
/// library's observers subscribe there; the host delivers its notifications through it.
COMPONENTSFACTORY_EXPORT notify::INotificationCenter* NotifyCenter(int scope);

/// The host's application object; null until the host sets one (the library then
/// leaves out the pictures it finds through it).
COMPONENTSFACTORY_EXPORT IApplication* GetApp();

/**
 * Looks up interface I in scope `scope` (default: the scope the interface is served
 * in). Returns an empty handle when the scope or the component is missing or is not
 * an I. The handle is meant to live only for the operation that looked it up.
 *
 * @tparam I an interface declared with COMMONUI_INTERFACE.
 */
template <class I> base::scoped_refptr<I> Find(int scope = I::kScope)
{
    base::scoped_refptr<I> result;
    base::scoped_refptr<CComponentsCreater> registry = ComMan(scope);
    if (registry)
        registry->GetComponent(result);
    return result;
}

// ---- Host side -------------------------------------------------------------

/// Host side: sets up the registry of a scope (idempotent) and returns it; empty for a
/// scope out of range.
COMPONENTSFACTORY_EXPORT base::scoped_refptr<CComponentsCreater> CreateScope(int scope);
/// Host side: drops the registry of a scope: later ComMan(scope) calls return empty,
/// and its components are released once no lookup still holds them.
COMPONENTSFACTORY_EXPORT void RemoveScope(int scope);
/// Host side: registers a component under an interface name in a scope, creating the
/// scope. The registry keeps a reference; a component already registered under that
/// name is replaced and released. A scope out of range or a null name does nothing.
COMPONENTSFACTORY_EXPORT void RegisterComponent(int scope, const char* name,
                                                const base::scoped_refptr<IComponent>& component);
/// Host side: removes the component registered under `name` in `scope` and releases the
/// registry's reference; true when one was registered.
COMPONENTSFACTORY_EXPORT bool UnregisterComponent(int scope, const char* name);

/**
 * Host side: registers `component` under I's interface name in I's scope (or in
 * `scope`), replacing and releasing any component registered there before. This is
 * the usual way to register: `com::RegisterComponent<IUserWealth>(wealth);`.
 *
 * @tparam I an interface declared with COMMONUI_INTERFACE.
 */
template <class I> void RegisterComponent(const base::scoped_refptr<I>& component, int scope = I::kScope)
{
    RegisterComponent(scope, I::InterfaceName(), base::scoped_refptr<IComponent>(component.get()));
}

/// Host side: sets the application object (not owned: it must outlive every panel;
/// nullptr clears it).
COMPONENTSFACTORY_EXPORT void SetApp(IApplication* app);

/// Host side: removes every scope, component and application object (notification
/// centres and their subscriptions stay, they belong to their observers).
COMPONENTSFACTORY_EXPORT void ResetRegistry();

} // namespace com
