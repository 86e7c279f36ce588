/*
 * Converts host byte strings through the locale codec that QTextCodec reports, and falls back to
 * Qt's local 8-bit conversion when there is none. A null pointer decodes to an empty string, and a
 * negative length means the text ends at its NUL.
 */
#include "common/TextCodec.h"

#include <QTextCodec>
#include <cstring>

namespace commonui {

QString DecodeLocal8Bit(const char* bytes, int length)
{
    if (!bytes)
        return QString();
    if (length < 0)
        length = static_cast<int>(std::strlen(bytes));
    if (QTextCodec* codec = QTextCodec::codecForLocale())
        return codec->toUnicode(bytes, length);
    return QString::fromLocal8Bit(bytes, length);
}

QString DecodeLocal8Bit(const std::string& bytes)
{
    return DecodeLocal8Bit(bytes.data(), static_cast<int>(bytes.size()));
}

std::string EncodeLocal8Bit(const QString& text)
{
    const QByteArray bytes =
        QTextCodec::codecForLocale() ? QTextCodec::codecForLocale()->fromUnicode(text) : text.toLocal8Bit();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

} // namespace commonui
