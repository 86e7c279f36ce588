#pragma once
// Pictures of the client's current skin, named by skin-relative paths such as
// "/image/luckytreasure/lucky_box_1.png".

#include <QPixmap>
#include <QString>

namespace commonui {

// The skin directory the host's application object reports, in the platform's own
// separators, with `relativePath` appended as given; empty when the host set no
// application object.
QString SkinFilePath(const QString& relativePath);

// The picture at SkinFilePath(relativePath); a null pixmap when there is no
// application object or the file cannot be read.
QPixmap LoadSkinPixmap(const QString& relativePath);

} // namespace commonui
