/*
 * Supplies the player service's program and shared-segment key, each read from its environment
 * variable on every call, with a built-in default when unset, and resolves a program name to the
 * executable file to start.
 */
#include "svga/CSvgaSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "sdk/ISvgaController.h"

const char* const CSvgaSettings::kServiceVariable = "COMMONUI_SVGA_SERVICE";
const char* const CSvgaSettings::kSegmentKeyVariable = "COMMONUI_SVGA_SEGMENT_KEY";

namespace {

QString FromEnvironment(const char* variable, const QString& fallback)
{
    // An empty variable counts as unset, so setting it to nothing restores the default.
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() ? fallback : value;
}

bool IsExecutableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

QString CSvgaSettings::DefaultServiceProgram()
{
#ifdef Q_OS_WIN
    return QStringLiteral("QuivraService.exe");
#else
    return QStringLiteral("QuivraService");
#endif
}

QString CSvgaSettings::DefaultSegmentKey()
{
    return QString::fromLatin1(svga::kSegmentKey);
}

QString CSvgaSettings::ServiceProgram()
{
    return FromEnvironment(kServiceVariable, DefaultServiceProgram());
}

QString CSvgaSettings::SegmentKey()
{
    return FromEnvironment(kSegmentKeyVariable, DefaultSegmentKey());
}

QString CSvgaSettings::ServiceExeName(const QString& program)
{
    return QFileInfo(program).fileName();
}

QString CSvgaSettings::ResolveServiceProgram(const QString& program)
{
    if (program.isEmpty())
        return QString();
    // Either separator marks a path on every platform, so such a program is only checked, never
    // searched for.
    if (program.contains(QLatin1Char('/')) || program.contains(QLatin1Char('\\')))
        return IsExecutableFile(program) ? program : QString();
    // Without an application object there is no application directory, so only the PATH is
    // searched.
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(program);
        if (IsExecutableFile(beside))
            return beside;
    }
    return QStandardPaths::findExecutable(program);
}
