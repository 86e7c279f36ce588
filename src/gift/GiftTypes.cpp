/*
 * Registers the gift integer names with Qt's meta-type system, once per process.
 */
#include "gift/GiftTypes.h"

#include <QMetaType>

namespace commonui {

void RegisterGiftTypes()
{
    // The static's initializer runs only on the first call.
    static const bool registered = [] {
        qRegisterMetaType<uint32>("uint32");
        qRegisterMetaType<uint16>("uint16");
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace commonui
