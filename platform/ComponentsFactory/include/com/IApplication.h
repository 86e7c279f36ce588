#pragma once
// The client application object: where the client is installed and where its skin lives.

#include <QString>

#include "ComponentsFactory/componentsfactory_export.h"

namespace com {

class COMPONENTSFACTORY_EXPORT IApplication
{
public:
    virtual ~IApplication();
    // The client's install directory, without a trailing separator.
    virtual QString GetInstallDir() const = 0;
    // The current skin's directory, without a trailing separator.
    virtual QString GetSkinDir() const = 0;
    // Full path of a skin-relative path such as "/image/luckytreasure/lucky_box_1.png".
    virtual QString GetSkinFilePath(const QString& relativePath) const = 0;
};

} // namespace com
