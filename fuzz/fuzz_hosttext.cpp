// libFuzzer target of the decoding of the host's byte strings (nicknames, room and
// gift names in the locale's 8-bit code page) and of the one-pass template filling
// those names go through.
//
// What must hold for any input:
// - the pointer-and-length, std::string and NUL-terminated forms agree (the last one
//   stops at the first NUL) and read nothing outside the bytes given;
// - the text is well-formed UTF-16 (no lone surrogate reaches a label or the page);
// - text without replacement characters survives encoding and decoding again;
// - filling a template puts each argument in verbatim, once, whatever it holds.

#include <QTextCodec>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "FuzzInput.h"
#include "common/TextCodec.h"
#include "common/TextTemplate.h"

namespace {

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "host text broken: %s\n", what);
        std::abort();
    }
}

bool WellFormedUtf16(const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate()) {
            if (i + 1 >= text.size() || !text[i + 1].isLowSurrogate())
                return false;
            ++i;
        } else if (text[i].isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    static const char* const codecs[] = {"GBK", "GB18030", "UTF-8", "Big5"};
    QTextCodec::setCodecForLocale(QTextCodec::codecForName(codecs[in.Byte() % 4]));
    const std::string argument = in.Chunk();
    const std::string bytes = in.Rest();

    // Exactly the bytes given, in a buffer of their own so that the sanitizer sees any
    // read past them.
    std::unique_ptr<char[]> exact(new char[bytes.size() ? bytes.size() : 1]);
    std::memcpy(exact.get(), bytes.data(), bytes.size());
    const QString text = commonui::DecodeLocal8Bit(exact.get(), static_cast<int>(bytes.size()));
    Require(commonui::DecodeLocal8Bit(bytes) == text, "std::string and pointer forms differ");
    Require(WellFormedUtf16(text), "decoded text is not well-formed UTF-16");

    const std::size_t nul = bytes.find('\0');
    const std::string beforeNul = bytes.substr(0, nul);
    Require(commonui::DecodeLocal8Bit(bytes.c_str()) == commonui::DecodeLocal8Bit(beforeNul),
            "NUL-terminated form does not stop at the first NUL");
    Require(commonui::DecodeLocal8Bit(static_cast<const char*>(nullptr)).isNull(), "null pointer");

    if (!text.contains(QChar(QChar::ReplacementCharacter)))
        Require(commonui::DecodeLocal8Bit(commonui::EncodeLocal8Bit(text)) == text,
                "encoding and decoding again changes the text");

    // The decoded name as an argument of the templates the library fills.
    const QString name = commonui::DecodeLocal8Bit(argument);
    const QString filled =
        commonui::FillTemplate(QStringLiteral("<a>%1</a>(%2)%3%1"), {name, text, QStringLiteral("%1")});
    Require(filled ==
                QStringLiteral("<a>") + name + QStringLiteral("</a>(") + text + QStringLiteral(")%1") + name,
            "a template argument was not put in verbatim");
    return 0;
}
