#pragma once
// Files the library reads from the client's installation: the pictures under
// res/common and the default skin (named relative to the working directory, which
// the client sets to its install directory), the skin pictures and plug-in icons
// found through the application object, and the configuration file.
//
// A missing one changes what the user sees only quietly (an empty picture, a blank
// page), so each is reported through the log under the tag "file path;" as
// "missing host file <absolute path>", once per absolute path for the whole process
// and only while the log controller wants that tag. A file that exists but cannot be
// decoded is not reported. Callable from any thread.

#include <QPixmap>
#include <QString>

namespace commonui {

// The log tag of the records.
extern const wchar_t kHostFileLogTag[];

// `path` made absolute against the working directory and cleaned ("./" and doubled
// separators removed): the form the records give.
QString HostFileAbsolutePath(const QString& path);

// Reports `path` when no file is there (see above). For files that Qt reads on its
// own later, such as a style sheet's url(); an empty path is ignored.
void NoteMissingHostFile(const QString& path);

// QPixmap(path), reporting the file when the picture is null because it is missing.
QPixmap LoadHostPixmap(const QString& path);
// target.load(path), reporting the file when that fails because it is missing.
bool LoadHostPixmap(QPixmap& target, const QString& path);

} // namespace commonui
