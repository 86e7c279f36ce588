#include "common/HostFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <mutex>

#include "common/LogCodes.h"
#include "log/Log.h"

namespace commonui {

const wchar_t kHostFileLogTag[] = L"file path;";

namespace {

// The absolute paths reported so far, for the whole process.
struct ReportedFiles
{
    std::mutex lock;
    QSet<QString> paths;
};

ReportedFiles& Reported()
{
    static ReportedFiles reported;
    return reported;
}

// True the first time `absolutePath` is seen.
bool FirstReport(const QString& absolutePath)
{
    ReportedFiles& reported = Reported();
    std::lock_guard<std::mutex> locker(reported.lock);
    if (reported.paths.contains(absolutePath))
        return false;
    reported.paths.insert(absolutePath);
    return true;
}

} // namespace

QString HostFileAbsolutePath(const QString& path)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

void NoteMissingHostFile(const QString& path)
{
    // Nothing is looked at while nobody reads the records: the check costs nothing then.
    if (path.isEmpty() || !GetLogController()->IsEnabled(kLogCode, kHostFileLogTag))
        return;
    const QString absolutePath = HostFileAbsolutePath(path);
    if (QFileInfo::exists(absolutePath) || !FirstReport(absolutePath))
        return;
    // Wide text through "%ls": "%s" would take a narrow string in the locale's encoding.
    const std::wstring text = absolutePath.toStdWString();
    LogWrite(kLogCode, kHostFileLogTag, L"missing host file %ls", text.c_str());
}

QPixmap LoadHostPixmap(const QString& path)
{
    QPixmap pixmap(path);
    if (pixmap.isNull())
        NoteMissingHostFile(path);
    return pixmap;
}

bool LoadHostPixmap(QPixmap& target, const QString& path)
{
    const bool loaded = target.load(path);
    if (!loaded)
        NoteMissingHostFile(path);
    return loaded;
}

} // namespace commonui
