#pragma once
// One registry of host components (one per scope).

#include <map>
#include <mutex>
#include <string>

#include "com/IComponent.h"

namespace com {

class COMPONENTSFACTORY_EXPORT CComponentsCreater : public base::CRefCountedThreadSafe<CComponentsCreater>
{
public:
    explicit CComponentsCreater(int scope);
    ~CComponentsCreater() override;

    int Scope() const { return m_scope; }

    // Raw lookup by interface name: S_OK with *out set (not add-referenced; the
    // registry keeps its own reference) or E_FAIL with *out untouched.
    HRESULT GetComponentInternal(const char* name, IComponent** out);

    // Typed lookup: under the registry's lock, find the component registered under
    // I's name, cast it to I and store it, add-referenced, in `out`. S_OK on success;
    // E_FAIL when the name is missing or the component is not an I (out unchanged).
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

    // Host side: register or replace the component served under `name`.
    void Register(const char* name, const base::scoped_refptr<IComponent>& component);
    // Host side: remove it; true when it was registered.
    bool Unregister(const char* name);
    void Clear();
    int Count() const;

private:
    const int m_scope;
    mutable std::recursive_mutex m_lock;
    std::map<std::string, base::scoped_refptr<IComponent>, std::less<>> m_components;
};

} // namespace com
