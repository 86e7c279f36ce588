#pragma once
/**
 * @file
 * @brief Integer names that the gift panel's signals and slots use in their
 *        signatures. Hosts that connect by signature string write them as declared
 *        ("itemClicked(int,uint32)").
 */

#include <QtGlobal>

#include <CommonUI/commonui_export.h>

/// Unsigned 32-bit integer as named in signal signatures (Uins, prices in beans).
using uint32 = quint32;
/// Unsigned 16-bit integer as named in signal signatures (prop ids, counts).
using uint16 = quint16;

/// The library's free helpers.
namespace commonui {
/// Registers "uint32" and "uint16" with Qt's meta-type system, so that queued
/// connections and signal spies can carry arguments declared with them. Safe to
/// call repeatedly (registers once); any thread, but meant for start-up.
COMMONUI_EXPORT void RegisterGiftTypes();
} // namespace commonui
