#pragma once
// Escaping of other users' text (nicknames, names from user records) for the place
// it goes in the chat HTML. Ordinary text (letters, digits, CJK) comes out unchanged.

#include <QString>

namespace commonui {

// For element content and double-quoted attribute values: & < > " escaped.
QString EscapeHtml(const QString& text);

// For a single-quoted JavaScript string argument inside a double-quoted HTML
// attribute (onclick="f('...')"): escaped as a JavaScript string first, then for
// the attribute, so the script receives exactly `text`.
QString EscapeJsArgInAttribute(const QString& text);

} // namespace commonui
