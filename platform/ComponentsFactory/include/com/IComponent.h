#pragma once
/**
 * @file
 * Base of every host component reachable through the registry.
 */

#include <QObject>

#include <CommonUI/base/RefCounted.h>
#include <CommonUI/com/ComDefs.h>

/**
 * Declares an interface's registry identity: InterfaceName() (the string `#Name`)
 * and `kScope` (the scope the host registers it in). com::Find and
 * com::RegisterComponent use both, so the host registers a component with
 * `com::RegisterComponent<IName>(component)`.
 */
#define COMMONUI_INTERFACE(Name, Scope)                                                                      \
public:                                                                                                      \
    /** The name the interface is registered and looked up under: its own class name. */                     \
    static constexpr const char* InterfaceName()                                                             \
    {                                                                                                        \
        return #Name;                                                                                        \
    }                                                                                                        \
    /** The registry scope (com::EM_COM_TYPE) the host registers the component in. */                        \
    static constexpr int kScope = (Scope);                                                                   \
                                                                                                             \
private:

namespace com {

/// Identity shared by every component object; it carries nothing but a virtual destructor.
class COMPONENTSFACTORY_EXPORT CBaseComObject
{
public:
    /// Virtual, so that a component is destroyed whole through any of its bases.
    virtual ~CBaseComObject();
};

/**
 * Base of every host component. The host derives its component from one interface
 * of the SDK (which derives from this class), creates it with `new`, and registers it
 * with com::RegisterComponent. Ownership is by reference count: the registry holds
 * one reference, and each lookup holds one more for the operation that made it; the
 * last release deletes the component. Leave its QObject parent null, so that no Qt
 * parent deletes it while references remain.
 *
 * The library calls components on the GUI thread only; a component that keeps state
 * shared with other threads guards it itself.
 */
class COMPONENTSFACTORY_EXPORT IComponent : public QObject,
                                            public CBaseComObject,
                                            public base::CRefCountedThreadSafe<IComponent>
{
    Q_OBJECT
public:
    /// A component with a count of 0; `parent` should stay null (see above).
    explicit IComponent(QObject* parent = nullptr);
    /// Runs when the last reference is released.
    ~IComponent() override;

    /// Life-cycle hook the host may call after creating the component; the default
    /// answers S_OK. Neither the registry nor the library calls it.
    virtual HRESULT Initialize();
    /// Life-cycle hook the host may call before dropping the component; the default
    /// answers S_OK. Neither the registry nor the library calls it.
    virtual HRESULT Uninitialize();
    /// Generic command entry; components that offer none answer E_NOTIMPL (the
    /// default). The library does not call it.
    virtual HRESULT Invoke(int command, void* argument);
};

} // namespace com
