#include "common/SkinPixmap.h"

#include <QDir>

#include "com/ComMan.h"
#include "common/HostFiles.h"

namespace commonui {

QString SkinFilePath(const QString& relativePath)
{
    const com::IApplication* app = com::GetApp();
    if (!app)
        return QString();
    // Only the directory is converted: on Windows the client writes it with
    // backslashes; elsewhere a backslash would not separate anything.
    return QDir::toNativeSeparators(app->GetSkinDir()) + relativePath;
}

QPixmap LoadSkinPixmap(const QString& relativePath)
{
    const QString path = SkinFilePath(relativePath);
    return path.isEmpty() ? QPixmap() : LoadHostPixmap(path);
}

} // namespace commonui
