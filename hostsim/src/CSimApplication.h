#pragma once
// The simulated host's application object: install and skin directories.

#include <memory>

#include "com/IApplication.h"

namespace hostsim {

class SimCore;

class CSimApplication final : public com::IApplication
{
public:
    explicit CSimApplication(std::shared_ptr<SimCore> core);

    QString GetInstallDir() const override;
    QString GetSkinDir() const override;
    QString GetSkinFilePath(const QString& relativePath) const override;

private:
    const std::shared_ptr<SimCore> m_core;
};

// installDir + "/res/skins/default"; empty when there is no install directory.
QString SkinDirOf(const QString& installDir);

} // namespace hostsim
