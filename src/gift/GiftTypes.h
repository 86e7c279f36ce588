#pragma once
// Integer names that the gift panel's signals and slots use in their signatures.
// Hosts that connect by signature string write them as declared ("itemClicked(int,uint32)").

#include <QtGlobal>

#include "commonui_export.h"

using uint32 = quint32;
using uint16 = quint16;

namespace commonui {
// Registers the names above with Qt's meta-type system, so that queued connections
// and signal spies can carry arguments declared with them. Safe to call repeatedly.
COMMONUI_EXPORT void RegisterGiftTypes();
} // namespace commonui
