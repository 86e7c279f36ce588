// Scope 0: client configuration and the picture catalogue.

#include "SimComponents.h"

namespace hostsim {

namespace {

using namespace calltext;

// Each override records the call first, then reads or changes the shared state only through the
// core's Read and Write.
class CSimClientConfig final : public CSimComponent<IClientConfig>
{
public:
    using CSimComponent::CSimComponent;

    QString GetConfigValue(const QString& section, const QString& key) override
    {
        Record("GetConfigValue", {Str(section), Str(key)});
        // A section and key pair that was never set yields an empty string.
        return m_core->Read([&](const SimState& s) { return s.config.value(qMakePair(section, key)); });
    }

    void GetPluginList(std::vector<PluginInfo>& plugins) override
    {
        Record("GetPluginList");
        plugins = m_core->Read([](const SimState& s) { return s.plugins; });
    }

    void SaveFontInfo(const QString& name, const FontInfo& info) override
    {
        Record("SaveFontInfo", {Str(name), Font(info)});
        // A later save under the same name replaces the earlier font; HostSim::SavedFontInfo reads
        // this entry back.
        m_core->Write([&](SimState& s) { s.savedFonts.insert(name, info); });
    }
};

class CSimPixmapManager final : public CSimComponent<IPixmapManager>
{
public:
    using CSimComponent::CSimComponent;

    QString GetManagerPixmapPath(int kind) override
    {
        Record("GetManagerPixmapPath", {Num(kind)});
        // A kind with no stored path answers an empty string.
        return m_core->Read([&](const SimState& s) { return s.managerPixmaps.value(kind); });
    }
};

} // namespace

// Registers one configuration and one pixmap component, both working on the same core and so on
// the same state.
void RegisterAppScope(const std::shared_ptr<SimCore>& core)
{
    com::RegisterComponent<IClientConfig>(base::scoped_refptr<IClientConfig>(new CSimClientConfig(core)));
    com::RegisterComponent<IPixmapManager>(base::scoped_refptr<IPixmapManager>(new CSimPixmapManager(core)));
}

} // namespace hostsim
