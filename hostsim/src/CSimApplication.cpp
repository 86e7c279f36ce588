/*
 * Answers the application object's directory queries from the shared simulated state; the skin
 * directory and skin file paths are both built from the install directory read under the core.
 */
#include "CSimApplication.h"

#include "SimCore.h"

namespace hostsim {

// An empty install directory gives an empty skin directory, so GetSkinFilePath then returns
// relativePath alone.
QString SkinDirOf(const QString& installDir)
{
    return installDir.isEmpty() ? QString() : installDir + QStringLiteral("/res/skins/default");
}

CSimApplication::CSimApplication(std::shared_ptr<SimCore> core) : m_core(std::move(core)) {}

QString CSimApplication::GetInstallDir() const
{
    return m_core->Read([](const SimState& s) { return s.installDir; });
}

QString CSimApplication::GetSkinDir() const
{
    return SkinDirOf(GetInstallDir());
}

QString CSimApplication::GetSkinFilePath(const QString& relativePath) const
{
    return GetSkinDir() + relativePath;
}

} // namespace hostsim
