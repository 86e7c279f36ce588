/*
 * Formats recorded calls as one text line of the form Interface.Method(args). Each helper renders
 * one argument kind: numbers in decimal, bools as true or false, and text in double quotes with no
 * escaping, so a quote inside text appears as is. Callers collect the rendered arguments in a
 * QStringList and pass it to Call, which joins them with ", ".
 */
#include "CallText.h"

#include <QTextCodec>

#include "sdk/FontInfo.h"
#include "sdk/HostRecords.h"

namespace hostsim {
namespace calltext {

QString Num(int value)
{
    return QString::number(value);
}

QString Num(unsigned value)
{
    return QString::number(value);
}

QString Bool(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString Str(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString Local8(const char* bytes)
{
    // A null pointer gives the bare word null without quotes, so it stays distinct from an empty
    // string, which renders as "".
    if (!bytes)
        return QStringLiteral("null");
    // Decodes with the locale codec when Qt has one, otherwise falls back to fromLocal8Bit.
    QTextCodec* codec = QTextCodec::codecForLocale();
    return Str(codec ? codec->toUnicode(bytes) : QString::fromLocal8Bit(bytes));
}

QString Utf8(const std::string& bytes)
{
    // Uses the explicit size, so embedded zero bytes are kept and no terminator is needed.
    return Str(QString::fromUtf8(bytes.data(), static_cast<int>(bytes.size())));
}

QString Flash(const FlashRequest& request)
{
    // The three trailing fields are printed together when any one of them is set: sender 5,
    // receiver 0 and empty text still print all six values.
    QStringList parts{Str(request.flashPath), Num(request.x), Num(request.y)};
    // The library fills only path and position; the rest shows up when it is used.
    if (request.senderUin != 0 || request.receiverUin != 0 || !request.text.isEmpty())
        parts << Num(request.senderUin) << Num(request.receiverUin) << Str(request.text);
    return parts.join(QStringLiteral(", "));
}

QString Font(const FontInfo& info)
{
    return QStringLiteral("FontInfo(%1)")
        .arg(QStringList{Bool(info.bold), Bool(info.italic), Bool(info.underline), Str(info.font.family()),
                         Num(info.size), Str(info.color.name())}
                 .join(QStringLiteral(", ")));
}

QString Call(const char* interfaceName, const char* method, const QStringList& args)
{
    return QStringLiteral("%1.%2(%3)")
        .arg(QLatin1String(interfaceName), QLatin1String(method), args.join(QStringLiteral(", ")));
}

} // namespace calltext
} // namespace hostsim
