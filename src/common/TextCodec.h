#pragma once
// Byte strings from the host (nicknames, names) are in the host's local 8-bit code
// page (GBK on the client's systems). Every conversion goes through these two calls,
// which use QTextCodec::codecForLocale(), so a host that sets a GBK locale codec
// gets its nicknames right.

#include <QString>
#include <string>

namespace commonui {

QString DecodeLocal8Bit(const std::string& bytes);
QString DecodeLocal8Bit(const char* bytes, int length = -1);
std::string EncodeLocal8Bit(const QString& text);

} // namespace commonui
