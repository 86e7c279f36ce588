#pragma once
/**
 * @file
 * One registry of host components (one per scope).
 */

#include <map>
#include <mutex>
#include <string>

#include <CommonUI/com/IComponent.h>

namespace com {

/**
 * The registry of one scope: a map from interface name to the component the host
 * registered under it. Implemented by the library; created by com::CreateScope (or
 * the first com::RegisterComponent of its scope) and handed out, reference-counted,
 * by com::ComMan. Every operation takes the registry's lock, so registration and
 * lookup may happen on any thread; the library looks up on the GUI thread.
 */
class COMPONENTSFACTORY_EXPORT CComponentsCreater : public base::CRefCountedThreadSafe<CComponentsCreater>
{
public:
    /// An empty registry for `scope`; the host normally uses com::CreateScope instead.
    explicit CComponentsCreater(int scope);
    /// Releases every component still registered.
    ~CComponentsCreater() override;

    /// The scope this registry serves (see com::EM_COM_TYPE).
    int Scope() const { return m_scope; }

    /// Raw lookup by interface name: S_OK with *out set (not add-referenced; the
    /// registry keeps its own reference) or E_FAIL with *out untouched, also for a
    /// null `name` or `out`.
    HRESULT GetComponentInternal(const char* name, IComponent** out);

    /**
     * Typed lookup: under the registry's lock, find the component registered under
     * I's name, cast it to I and store it, add-referenced, in `out`. S_OK on success;
     * E_FAIL when the name is missing or the component is not an I (out unchanged).
     *
     * @tparam I an interface declared with COMMONUI_INTERFACE.
     */
    template <class I> HRESULT GetComponent(base::scoped_refptr<I>& out)
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        IComponent* raw = nullptr;
        if (FAILED(GetComponentInternal(I::InterfaceName(), &raw)) || !raw)
            return E_FAIL;
        I* typed = dynamic_cast<I*>(raw);
        if (!typed)
            return E_FAIL;
        out = typed;
        return S_OK;
    }

    /// Host side: register or replace the component served under `name`; the registry
    /// keeps a reference and releases the replaced component. A null name does nothing.
    void Register(const char* name, const base::scoped_refptr<IComponent>& component);
    /// Host side: remove it and release the registry's reference; true when it was registered.
    bool Unregister(const char* name);
    /// Host side: removes and releases every component of this registry.
    void Clear();
    /// The number of names registered.
    int Count() const;

private:
    const int m_scope;
    mutable std::recursive_mutex m_lock;
    std::map<std::string, base::scoped_refptr<IComponent>, std::less<>> m_components;
};

} // namespace com
