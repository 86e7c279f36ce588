/*
 * Implements the operating-system helpers twice, chosen by Q_OS_WIN. Windows builds call the Win32
 * tick count, a toolhelp process snapshot, system metrics and the window class style. Other builds
 * use the steady clock, a scan of /proc and Qt's primary screen. The functions share no state, and
 * IsProcessRunning only tests whether FindProcessesByExeName found anything.
 */
#include "sys/Sys.h"

#include <QGuiApplication>
#include <QScreen>
#include <chrono>
#include <thread>

#ifdef Q_OS_WIN
#include <tlhelp32.h>
#include <windows.h>
#else
#include <QDir>
#include <QFile>
#include <QFileInfo>
#endif

namespace sys {

std::uint32_t TickCount()
{
#ifdef Q_OS_WIN
    return static_cast<std::uint32_t>(::GetTickCount());
#else
    using namespace std::chrono;
    // The steady clock's epoch is unspecified and the cast keeps the low 32 bits, so the value
    // wraps every 2^32 ms as the Windows tick does; only differences between two readings mean
    // anything.
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
#endif
}

void SleepMs(int milliseconds)
{
    // Zero or negative waits return at once.
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

#ifdef Q_OS_WIN
std::vector<std::int64_t> FindProcessesByExeName(const QString& exeName)
{
    std::vector<std::int64_t> found;
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return found;
    PROCESSENTRY32W entry;
    entry.dwSize = sizeof(entry);
    for (BOOL ok = ::Process32FirstW(snapshot, &entry); ok; ok = ::Process32NextW(snapshot, &entry)) {
        // szExeFile holds the file name only, and QString equality is case-sensitive, so "App.exe"
        // does not match "app.exe".
        if (QString::fromWCharArray(entry.szExeFile) == exeName)
            found.push_back(static_cast<std::int64_t>(entry.th32ProcessID));
    }
    ::CloseHandle(snapshot);
    return found;
}
#else
namespace {

QString ExeNameOf(const QString& procDir)
{
    // The link target names the executable in full; a deleted binary reads
    // "name (deleted)", which is not the running program we look for.
    const QString target = QFile::symLinkTarget(procDir + QStringLiteral("/exe"));
    if (!target.isEmpty())
        return QFileInfo(target).fileName();
    // Other users' processes hide their exe link: use argv[0] instead.
    QFile cmdline(procDir + QStringLiteral("/cmdline"));
    if (!cmdline.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray args = cmdline.read(4096);
    // Only the first 4096 bytes are read. argv[0] ends at the first NUL; with no NUL, indexOf
    // gives -1 and left(-1) keeps the whole read.
    const QByteArray argv0 = args.left(args.indexOf('\0'));
    return QFileInfo(QString::fromLocal8Bit(argv0)).fileName();
}

} // namespace

std::vector<std::int64_t> FindProcessesByExeName(const QString& exeName)
{
    std::vector<std::int64_t> found;
    // An empty name would otherwise match every process whose name cannot be read, because
    // ExeNameOf returns an empty string for those.
    if (exeName.isEmpty())
        return found;
    const QDir proc(QStringLiteral("/proc"));
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isPid = false;
        // Only numeric directory names are processes; /proc also holds entries such as self and
        // sys.
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        if (ExeNameOf(proc.filePath(entry)) == exeName)
            found.push_back(pid);
    }
    return found;
}
#endif

bool IsProcessRunning(const QString& exeName)
{
    return !FindProcessesByExeName(exeName).empty();
}

int PrimaryScreenWidth()
{
#ifdef Q_OS_WIN
    return ::GetSystemMetrics(SM_CXSCREEN);
#else
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
#endif
}

int PrimaryScreenHeight()
{
#ifdef Q_OS_WIN
    return ::GetSystemMetrics(SM_CYSCREEN);
#else
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
#endif
}

bool RemoveClassDropShadow(WId window)
{
#ifdef Q_OS_WIN
    HWND hwnd = reinterpret_cast<HWND>(window);
    if (!hwnd)
        return false;
    const DWORD style = ::GetClassLongW(hwnd, GCL_STYLE);
    if (!(style & CS_DROPSHADOW))
        return false;
    ::SetClassLongW(hwnd, GCL_STYLE, static_cast<LONG>(style & ~CS_DROPSHADOW));
    return true;
#else
    Q_UNUSED(window)
    return false;
#endif
}

} // namespace sys
