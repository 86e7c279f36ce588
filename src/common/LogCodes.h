#pragma once
// The code and the shared tag of the library's log records (log/Log.h). The tags
// that one subsystem alone writes stay with it.

namespace commonui {

// The code of every record the library writes; the log controller chooses records by
// code and tag.
constexpr int kLogCode = 37;

// Start-up times of the panels, in milliseconds ("EMOTION Intialized time:%d").
constexpr wchar_t kTimeLogTag[] = L"TIME_LIST;";

} // namespace commonui
