#pragma once
// Filling of text templates with "%1".."%99" placeholders.
//
// All placeholders are filled in one pass: the lowest-numbered placeholder gets the
// first argument, the next lowest the second, and so on (as QString::arg does with
// several arguments). Text that was substituted is never scanned again, so an
// argument holding "%1" comes out verbatim. Placeholders left without an argument
// stay as they are.

#include <QString>
#include <QStringList>
#include <initializer_list>

namespace commonui {

QString FillTemplate(const QString& pattern, std::initializer_list<QString> args);
QString FillTemplate(const QString& pattern, const QStringList& args);

} // namespace commonui
