#pragma once
/**
 * @file
 * The client application object: where the client is installed and where its skin lives.
 */

#include <QString>

#include <CommonUI/ComponentsFactory/componentsfactory_export.h>

namespace com {

/**
 * The client application object. Implemented by the host and set with com::SetApp();
 * it belongs to no scope and is not reference-counted: the registry does not own it,
 * so it must outlive every panel. The library calls it on the GUI thread, on each use.
 * Without it the library leaves out the pictures it would have found through it.
 */
class COMPONENTSFACTORY_EXPORT IApplication
{
public:
    /// The host destroys its application object itself.
    virtual ~IApplication();
    /// The client's install directory, without a trailing separator. The library
    /// appends backslash-separated tails to it: chat badges, vests and stamps under
    /// `\res\common\`, room-manager badges (IPixmapManager), and the week-star panel's
    /// plug-in icons under `\plugins\`.
    virtual QString GetInstallDir() const = 0;
    /// The current skin's directory, without a trailing separator. The lucky-treasure
    /// panel and its ranking append skin-relative paths such as
    /// "/image/luckytreasure/lucky_box_frame.png" to it (after turning the directory's
    /// separators into the platform's own).
    virtual QString GetSkinDir() const = 0;
    /// Full path of a skin-relative path such as "/image/luckytreasure/lucky_box_1.png":
    /// the skin directory followed by the path. The library builds these paths from
    /// GetSkinDir() and does not call this.
    virtual QString GetSkinFilePath(const QString& relativePath) const = 0;
};

} // namespace com
