// Scope 3: the logged-in account and its community services.

#include "SimComponents.h"

namespace hostsim {

namespace {

using namespace calltext;

// Answers account queries from the shared state. Each getter records its call first and then reads
// the current value, so changes made through HostSim show up on the next call.
class CSimCommunityLoginManager final : public CSimComponent<ICommunityLoginManager>
{
public:
    using CSimComponent::CSimComponent;

    unsigned GetAccountId() override
    {
        Record("GetAccountId");
        return m_core->Read([](const SimState& s) { return s.communityAccountId; });
    }

    QString GetLoginTicket() override
    {
        Record("GetLoginTicket");
        return m_core->Read([](const SimState& s) { return s.loginTicket; });
    }
};

class CSimMyContantInfo final : public CSimComponent<IMyContantInfo>
{
public:
    using CSimComponent::CSimComponent;

    bool IsRestrictedAccount() override
    {
        Record("IsRestrictedAccount");
        return m_core->Read([](const SimState& s) { return s.restricted; });
    }

    bool GetMyContantInfo(MY_CONTANT_INFO& info) override
    {
        Record("GetMyContantInfo");
        return m_core->Read([&](const SimState& s) {
            // With no account set, this returns false and leaves info untouched.
            if (!s.account)
                return false;
            info.uin = s.account->first;
            // Copies the locale-encoded bytes stored by HostSim::SetAccountInfo, with an explicit
            // length, so any zero bytes survive.
            info.nick.assign(s.account->second.constData(), static_cast<size_t>(s.account->second.size()));
            return true;
        });
    }
};

// The IM bean balance is a separate state field from beans, and it is set through
// HostSim::SetImBeanBalance.
class CSimP2PGiftPropController final : public CSimComponent<IP2PGiftPropController>
{
public:
    using CSimComponent::CSimComponent;

    unsigned GetImBeanBalance() override
    {
        Record("GetImBeanBalance");
        return m_core->Read([](const SimState& s) { return s.imBeans; });
    }
};

} // namespace

// Each component gets the same core. HostSim::Install calls this after the app, main and room
// scopes, once the registry has been reset.
void RegisterCommunityScope(const std::shared_ptr<SimCore>& core)
{
    com::RegisterComponent<ICommunityLoginManager>(
        base::scoped_refptr<ICommunityLoginManager>(new CSimCommunityLoginManager(core)));
    com::RegisterComponent<IMyContantInfo>(base::scoped_refptr<IMyContantInfo>(new CSimMyContantInfo(core)));
    com::RegisterComponent<IP2PGiftPropController>(
        base::scoped_refptr<IP2PGiftPropController>(new CSimP2PGiftPropController(core)));
}

} // namespace hostsim
