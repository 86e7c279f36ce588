#pragma once
// The simulated host's components. Each answers from the shared SimCore and
// records every call made on it.

#include <memory>

#include "CallText.h"
#include "SimCore.h"

namespace hostsim {

template <class I> class CSimComponent : public I
{
public:
    explicit CSimComponent(std::shared_ptr<SimCore> core) : m_core(std::move(core)) {}

protected:
    void Record(const char* method, const QStringList& args = QStringList()) const
    {
        if (m_core->IsRecording())
            m_core->Record(calltext::Call(I::InterfaceName(), method, args));
    }

    const std::shared_ptr<SimCore> m_core;
};

// Each registers fresh components for the interfaces of one registry scope.
void RegisterAppScope(const std::shared_ptr<SimCore>& core);
void RegisterMainScope(const std::shared_ptr<SimCore>& core);
void RegisterRoomScope(const std::shared_ptr<SimCore>& core);
void RegisterCommunityScope(const std::shared_ptr<SimCore>& core);

// The props controller with its six service objects (scope 2).
base::scoped_refptr<IPropsController> MakePropsController(const std::shared_ptr<SimCore>& core);

} // namespace hostsim
