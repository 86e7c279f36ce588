#pragma once
// The few operating-system services the library needs, with the Windows calls
// under Windows and portable equivalents elsewhere.

#include <QString>
#include <QtGui/qwindowdefs.h>
#include <cstdint>
#include <vector>

namespace sys {

// Milliseconds since an arbitrary fixed point (wraps after ~49 days like GetTickCount).
std::uint32_t TickCount();

// Blocks the calling thread.
void SleepMs(int milliseconds);

// Process ids of the running processes whose executable file name equals `exeName`
// exactly (case-sensitive; the file name only, no directory). On Linux the full
// executable name is read from /proc/<pid>/exe, falling back to the command line,
// never from the 15-character "comm".
std::vector<std::int64_t> FindProcessesByExeName(const QString& exeName);
bool IsProcessRunning(const QString& exeName);

// Size of the primary screen in pixels (GetSystemMetrics SM_CXSCREEN / SM_CYSCREEN);
// 0 when there is no screen.
int PrimaryScreenWidth();
int PrimaryScreenHeight();

// Removes the drop-shadow bit from the window class style of a native window.
// Returns true when the bit was set and has been removed; always false outside Windows.
bool RemoveClassDropShadow(WId window);

} // namespace sys
