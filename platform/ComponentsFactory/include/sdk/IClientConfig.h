#pragma once
/**
 * @file
 * The client configuration.
 */

#include <QString>
#include <vector>

#include <CommonUI/com/IComponent.h>
#include <CommonUI/sdk/FontInfo.h>
#include <CommonUI/sdk/HostRecords.h>

/// Sections and keys of the client configuration that the library reads, through
/// IClientConfig::GetConfigValue() or, for the week-star page, from the configuration
/// file "config/eph.cfg" under the application's directory (INI syntax).
namespace config {
/// "Prop", the section of the gift panel's values.
constexpr char kSectionProp[] = "Prop";
/// "HELP_URL" in kSectionProp: the page the gift dialog's help button opens.
constexpr char kKeyHelpUrl[] = "HELP_URL";
/// "Eph", the section of the emoticon prompts' and the week-star page's values.
constexpr char kSectionEph[] = "Eph";
/// "VIP" in kSectionEph: the membership page of the VIP emoticon prompt.
constexpr char kKeyVipPage[] = "VIP";
/// "ANCHOR" in kSectionEph: the address template of the microphone-user emoticon
/// prompt (%1 the account id, %2 the percent-encoded login ticket).
constexpr char kKeyAnchorPage[] = "ANCHOR";
/// "ACTIVITY_PROP" in kSectionEph of the file "config/eph.cfg": the week-star page's
/// address (not asked of IClientConfig).
constexpr char kKeyWeekStarPage[] = "ACTIVITY_PROP";
} // namespace config

/**
 * The client configuration: named values, the plug-in list and the saved font
 * choices. Implemented by the host and registered in scope 0 (com::EM_COM_APP).
 * The library looks it up on each use and calls it on the GUI thread; without it the
 * help and prompt links open nothing, the week-star panel shows no plug-ins and font
 * choices are not saved.
 */
class COMPONENTSFACTORY_EXPORT IClientConfig : public com::IComponent
{
    COMMONUI_INTERFACE(IClientConfig, 0)
public:
    /// Destroyed by the last release of its reference count.
    ~IClientConfig() override;
    /// The value of `key` in `section`; empty when unset (the link that needed it then
    /// opens nothing). The library asks for (names in namespace config): "Prop"/"HELP_URL",
    /// the page the gift dialog's help button opens; "Eph"/"VIP", the membership page of
    /// the VIP emoticon prompt; "Eph"/"ANCHOR", the address template of the
    /// microphone-user emoticon prompt, in which %1 becomes the account id and %2 the
    /// percent-encoded login ticket (ICommunityLoginManager).
    virtual QString GetConfigValue(const QString& section, const QString& key) = 0;
    /// Fills `plugins` (passed empty) with the plug-ins the client configuration lists,
    /// in order. Asked once by each week-star panel when it is created (not for a
    /// restricted account, see IMyContantInfo::IsRestrictedAccount); the panel is
    /// 50 pixels high per plug-in listed and shows the icons of the first ten whose
    /// icon file exists.
    virtual void GetPluginList(std::vector<PluginInfo>& plugins) = 0;
    /// Stores the chat input's font choice under a configuration name: the name the
    /// host gave the font selection dialog. Called with the whole choice after each
    /// change the user makes in that dialog.
    virtual void SaveFontInfo(const QString& name, const FontInfo& info) = 0;
};
