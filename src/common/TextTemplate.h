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

// The same one-pass filling, but by number: "%N" gets the N-th argument whatever other
// placeholders the pattern holds (a pattern with only "%2" gets the second argument
// there). Placeholders beyond the arguments stay as they are.
QString FillNumbered(const QString& pattern, std::initializer_list<QString> args);

} // namespace commonui
