#include <array>
#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "LookupTrace.h"
#include "com/ComMan.h"
#include "log/Log.h"
#include "notify/NotificationCenter.h"

namespace notify {
INotificationCenter* CenterOfScope(int scope);
}

namespace com {

CBaseComObject::~CBaseComObject() = default;

IComponent::IComponent(QObject* parent) : QObject(parent) {}
IComponent::~IComponent() = default;
HRESULT IComponent::Initialize()
{
    return S_OK;
}
HRESULT IComponent::Uninitialize()
{
    return S_OK;
}
HRESULT IComponent::Invoke(int, void*)
{
    return E_NOTIMPL;
}

IApplication::~IApplication() = default;

namespace {

// What the registry remembers about failed lookups, and the test tracer.
struct LookupDiagnostics
{
    std::mutex lock;
    std::set<std::pair<int, std::string>> reported; // (scope, name); "" for the scope itself
    detail::LookupTracer tracer;
    std::atomic<bool> tracing{false}; // lets a successful lookup skip the lock
};

LookupDiagnostics& Diagnostics()
{
    // Never destroyed: lookups may still run in static destructors of hosts.
    static LookupDiagnostics* diagnostics = new LookupDiagnostics;
    return *diagnostics;
}

// A missing component makes the library's operation do nothing, silently; the log
// tells the host developer why. Once per (scope, name), so that a component the host
// never offers does not flood the log on every click.
void LogMiss(int scope, const char* name)
{
    if (!name) {
        LogWrite(37, L"component;", L"registry scope %d is not set up: every lookup in it finds nothing",
                 scope);
        return;
    }
    const std::string narrow(name);
    const std::wstring wide(narrow.begin(), narrow.end()); // interface names are ASCII
    LogWrite(37, L"component;", L"no component \"%ls\" registered in scope %d: what needs it does nothing",
             wide.c_str(), scope);
}

// Every lookup passes here once the registry has answered it.
void NoteLookup(int scope, const char* name, bool found)
{
    LookupDiagnostics& d = Diagnostics();
    if (found && !d.tracing.load(std::memory_order_acquire))
        return; // lookups are frequent: the common case takes no lock
    detail::LookupTracer tracer;
    bool firstMiss = false;
    {
        std::lock_guard<std::mutex> lock(d.lock);
        tracer = d.tracer;
        if (!found)
            firstMiss = d.reported.emplace(scope, name ? std::string(name) : std::string()).second;
    }
    if (tracer)
        tracer(scope, name, found);
    if (firstMiss)
        LogMiss(scope, name);
}

} // namespace

namespace detail {

void SetLookupTracer(LookupTracer tracer)
{
    LookupDiagnostics& d = Diagnostics();
    LookupTracer previous;
    {
        std::lock_guard<std::mutex> lock(d.lock);
        previous.swap(d.tracer);
        d.tracer = std::move(tracer);
        d.tracing.store(static_cast<bool>(d.tracer), std::memory_order_release);
    }
}

} // namespace detail

CComponentsCreater::CComponentsCreater(int scope) : m_scope(scope) {}
CComponentsCreater::~CComponentsCreater() = default;

HRESULT CComponentsCreater::GetComponentInternal(const char* name, IComponent** out)
{
    if (!name || !out)
        return E_FAIL;
    IComponent* found = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        auto it = m_components.find(std::string_view(name));
        if (it != m_components.end())
            found = it->second.get();
    }
    NoteLookup(m_scope, name, found != nullptr);
    if (!found)
        return E_FAIL;
    *out = found;
    return S_OK;
}

void CComponentsCreater::Register(const char* name, const base::scoped_refptr<IComponent>& component)
{
    if (!name)
        return;
    // The replaced component is released after the lock is dropped: its destructor
    // may look things up again.
    base::scoped_refptr<IComponent> previous;
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        auto& slot = m_components[name];
        previous.swap(slot);
        slot = component;
    }
}

bool CComponentsCreater::Unregister(const char* name)
{
    if (!name)
        return false;
    base::scoped_refptr<IComponent> previous;
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        auto it = m_components.find(std::string_view(name));
        if (it == m_components.end())
            return false;
        previous.swap(it->second);
        m_components.erase(it);
    }
    return true;
}

void CComponentsCreater::Clear()
{
    std::map<std::string, base::scoped_refptr<IComponent>, std::less<>> old;
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        old.swap(m_components);
    }
}

int CComponentsCreater::Count() const
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return static_cast<int>(m_components.size());
}

namespace {

struct Registry
{
    std::mutex lock;
    std::array<base::scoped_refptr<CComponentsCreater>, kScopeCount> scopes;
    IApplication* app = nullptr;
};

Registry& TheRegistry()
{
    // Never destroyed: components may still be released by static destructors of hosts.
    static Registry* registry = new Registry;
    return *registry;
}

bool ValidScope(int scope)
{
    return scope >= 0 && scope < kScopeCount;
}

// The registry of a scope, without noting the lookup: for the host-side calls.
base::scoped_refptr<CComponentsCreater> ScopeRegistry(int scope)
{
    if (!ValidScope(scope))
        return {};
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.lock);
    return r.scopes[static_cast<size_t>(scope)];
}

} // namespace

base::scoped_refptr<CComponentsCreater> ComMan(int scope)
{
    base::scoped_refptr<CComponentsCreater> registry = ScopeRegistry(scope);
    // com::Find stops here when the scope is missing: the name it was after never
    // reaches the registry, so the scope itself is what gets reported.
    if (!registry)
        NoteLookup(scope, nullptr, false);
    return registry;
}

notify::INotificationCenter* NotifyCenter(int scope)
{
    return ValidScope(scope) ? notify::CenterOfScope(scope) : nullptr;
}

IApplication* GetApp()
{
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.lock);
    return r.app;
}

base::scoped_refptr<CComponentsCreater> CreateScope(int scope)
{
    if (!ValidScope(scope))
        return {};
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.lock);
    auto& slot = r.scopes[static_cast<size_t>(scope)];
    if (!slot)
        slot = new CComponentsCreater(scope);
    return slot;
}

void RemoveScope(int scope)
{
    if (!ValidScope(scope))
        return;
    base::scoped_refptr<CComponentsCreater> old;
    {
        Registry& r = TheRegistry();
        std::lock_guard<std::mutex> lock(r.lock);
        old.swap(r.scopes[static_cast<size_t>(scope)]);
    }
}

void RegisterComponent(int scope, const char* name, const base::scoped_refptr<IComponent>& component)
{
    if (base::scoped_refptr<CComponentsCreater> registry = CreateScope(scope))
        registry->Register(name, component);
}

bool UnregisterComponent(int scope, const char* name)
{
    base::scoped_refptr<CComponentsCreater> registry = ScopeRegistry(scope);
    return registry && registry->Unregister(name);
}

void SetApp(IApplication* app)
{
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.lock);
    r.app = app;
}

void ResetRegistry()
{
    std::array<base::scoped_refptr<CComponentsCreater>, kScopeCount> old;
    {
        Registry& r = TheRegistry();
        std::lock_guard<std::mutex> lock(r.lock);
        old.swap(r.scopes);
        r.app = nullptr;
    }
    for (auto& registry : old)
        if (registry)
            registry->Clear();
}

} // namespace com
