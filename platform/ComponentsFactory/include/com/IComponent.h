#pragma once
// Base of every host component reachable through the registry.

#include <QObject>

#include "base/RefCounted.h"
#include "com/ComDefs.h"

// Each interface names itself and its registry scope; the typed lookup uses both.
#define COMMONUI_INTERFACE(Name, Scope)                                                                      \
public:                                                                                                      \
    static constexpr const char* InterfaceName()                                                             \
    {                                                                                                        \
        return #Name;                                                                                        \
    }                                                                                                        \
    static constexpr int kScope = (Scope);                                                                   \
                                                                                                             \
private:

namespace com {

// Identity shared by every component object.
class COMPONENTSFACTORY_EXPORT CBaseComObject
{
public:
    virtual ~CBaseComObject();
};

class COMPONENTSFACTORY_EXPORT IComponent : public QObject,
                                            public CBaseComObject,
                                            public base::CRefCountedThreadSafe<IComponent>
{
    Q_OBJECT
public:
    explicit IComponent(QObject* parent = nullptr);
    ~IComponent() override;

    // Life-cycle hooks the registry's host may call; the defaults do nothing.
    virtual HRESULT Initialize();
    virtual HRESULT Uninitialize();
    // Generic command entry; components that offer none answer E_NOTIMPL.
    virtual HRESULT Invoke(int command, void* argument);
};

} // namespace com
