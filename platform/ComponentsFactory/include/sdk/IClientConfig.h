#pragma once
// The client configuration.

#include <QString>
#include <vector>

#include "com/IComponent.h"
#include "sdk/FontInfo.h"
#include "sdk/HostRecords.h"

class COMPONENTSFACTORY_EXPORT IClientConfig : public com::IComponent
{
    COMMONUI_INTERFACE(IClientConfig, 0)
public:
    ~IClientConfig() override;
    // The value of `key` in `section` ("Prop"/"HELP_URL", "Eph"/"VIP", ...); empty when unset.
    virtual QString GetConfigValue(const QString& section, const QString& key) = 0;
    // Fills `plugins` with the plug-ins the client configuration lists, in order.
    virtual void GetPluginList(std::vector<PluginInfo>& plugins) = 0;
    // Stores the chat input's font choice under a configuration name.
    virtual void SaveFontInfo(const QString& name, const FontInfo& info) = 0;
};
