#include "common/HtmlEscape.h"

namespace commonui {

QString EscapeHtml(const QString& text)
{
    return text.toHtmlEscaped();
}

namespace {

// Characters that cannot stand as themselves in a single-quoted JavaScript string
// inside an HTML page, with their escapes. Other control characters become \uXXXX.
const struct
{
    ushort c;
    const char* escaped;
} kJsEscapes[] = {
    {'\\', "\\\\"}, {'\'', "\\'"},       {'"', "\\\""},       {'\n', "\\n"},
    {'\r', "\\r"},  {0x2028, "\\u2028"}, {0x2029, "\\u2029"},
};

void AppendJsChar(QString& out, QChar c)
{
    const ushort u = c.unicode();
    for (const auto& escape : kJsEscapes) {
        if (escape.c == u) {
            out += QLatin1String(escape.escaped);
            return;
        }
    }
    if (u < 0x20)
        out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
    else
        out += c;
}

QString EscapeJsString(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        AppendJsChar(out, c);
    return out;
}

} // namespace

QString EscapeJsArgInAttribute(const QString& text)
{
    return EscapeHtml(EscapeJsString(text));
}

} // namespace commonui
