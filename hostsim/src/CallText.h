#pragma once
// Renders one recorded call: Interface.Method(arg, arg, ...).

#include <QString>
#include <QStringList>
#include <string>

struct FlashRequest;
struct FontInfo;

namespace hostsim {
namespace calltext {

QString Num(int value);
QString Num(unsigned value);
QString Bool(bool value);
QString Str(const QString& text);
// Locale 8-bit bytes; a null pointer renders as null.
QString Local8(const char* bytes);
QString Utf8(const std::string& bytes);
QString Flash(const FlashRequest& request);
QString Font(const FontInfo& info);

QString Call(const char* interfaceName, const char* method, const QStringList& args = QStringList());

} // namespace calltext
} // namespace hostsim
