// libFuzzer target of the chat-line builders. The input describes two users of a
// simulated room (badges, vest, cloak, nickname bytes in the host's code page), the
// nicknames and gift name the caller passes, and the colours; every builder that takes
// other users' text is called with them.
//
// What must hold for any input: the text changes nothing but itself. Each line is
// built twice, once with the fuzzed names and once with placeholders. Both are cut into
// the same tokens (tag text outside quotes, attribute values, the code of onclick
// attributes with its string literals taken out, each string literal, each run of
// element text), decoded the way a browser and the page's script decode them. With
// the placeholders replaced by the fuzzed names, the placeholder line's tokens must be
// exactly the fuzzed line's: no tag, attribute or script was added or cut short, and
// the page shows and receives each name exactly as it was.

#include <QCoreApplication>
#include <QTextCodec>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "FuzzInput.h"
#include "hostsim/HostSim.h"
#include "msg/CHtmlMsgTranslater.h"

namespace {

void Fail(const char* what, const QString& line, const QString& expected)
{
    std::fprintf(stderr, "chat line broken: %s\n  line:     %s\n  expected: %s\n", what,
                 line.toUtf8().constData(), expected.toUtf8().constData());
    std::abort();
}

// ---- Decoding as the page does ---------------------------------------------------

QString DecodeEntities(const QString& text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) {
            out += text[i];
            continue;
        }
        const int end = text.indexOf(QLatin1Char(';'), i);
        const QString name = end > i ? text.mid(i + 1, end - i - 1) : QString();
        QString decoded;
        if (name == QLatin1String("amp"))
            decoded = QStringLiteral("&");
        else if (name == QLatin1String("lt"))
            decoded = QStringLiteral("<");
        else if (name == QLatin1String("gt"))
            decoded = QStringLiteral(">");
        else if (name == QLatin1String("quot"))
            decoded = QStringLiteral("\"");
        else if (name == QLatin1String("#39"))
            decoded = QStringLiteral("'");
        if (decoded.isEmpty()) {
            out += text[i]; // a bare ampersand stays what it is
            continue;
        }
        out += decoded;
        i = end;
    }
    return out;
}

// Splits script code into its code (string literals emptied) and the decoded literals.
void SplitScript(const QString& code, std::vector<QString>& tokens)
{
    QString skeleton;
    std::vector<QString> literals;
    for (int i = 0; i < code.size(); ++i) {
        const QChar quote = code[i];
        skeleton += quote;
        if (quote != QLatin1Char('\'') && quote != QLatin1Char('"'))
            continue;
        QString literal;
        int j = i + 1;
        for (; j < code.size() && code[j] != quote; ++j) {
            if (code[j] == QLatin1Char('\n') || code[j] == QLatin1Char('\r') || code[j].unicode() == 0x2028 ||
                code[j].unicode() == 0x2029)
                Fail("line break inside a script string", code, QString());
            if (code[j] != QLatin1Char('\\')) {
                literal += code[j];
                continue;
            }
            if (++j >= code.size())
                break;
            const QChar e = code[j];
            if (e == QLatin1Char('n'))
                literal += QLatin1Char('\n');
            else if (e == QLatin1Char('r'))
                literal += QLatin1Char('\r');
            else if (e == QLatin1Char('u') && j + 4 < code.size()) {
                bool ok = false;
                literal += QChar(code.mid(j + 1, 4).toUShort(&ok, 16));
                if (!ok)
                    Fail("bad \\u escape", code, QString());
                j += 4;
            } else
                literal += e;
        }
        if (j >= code.size())
            Fail("unterminated script string", code, QString());
        skeleton += quote;
        literals.push_back(literal);
        i = j;
    }
    tokens.push_back(QStringLiteral("code:") + skeleton);
    for (const QString& literal : literals)
        tokens.push_back(QStringLiteral("str:") + literal);
}

std::vector<QString> Tokens(const QString& html)
{
    std::vector<QString> tokens;
    QString text;
    for (int i = 0; i < html.size(); ++i) {
        if (html[i] != QLatin1Char('<')) {
            text += html[i];
            continue;
        }
        if (!text.isEmpty())
            tokens.push_back(QStringLiteral("text:") + DecodeEntities(text));
        text.clear();
        QString tag;
        QString attribute; // the name before the value being read
        int j = i + 1;
        for (; j < html.size() && html[j] != QLatin1Char('>'); ++j) {
            const QChar c = html[j];
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                const int end = html.indexOf(c, j + 1);
                if (end < 0)
                    Fail("unterminated attribute value", html, QString());
                const QString value = DecodeEntities(html.mid(j + 1, end - j - 1));
                tokens.push_back(QStringLiteral("tag:") + tag);
                tag.clear();
                if (attribute.trimmed().toLower().endsWith(QLatin1String("onclick=")))
                    SplitScript(value, tokens);
                else
                    tokens.push_back(QStringLiteral("value:") + value);
                attribute.clear();
                j = end;
                continue;
            }
            tag += c;
            attribute += c;
            if (c.isSpace())
                attribute.clear();
        }
        if (j >= html.size())
            Fail("unterminated tag", html, QString());
        tokens.push_back(QStringLiteral("tag:") + tag);
        i = j;
    }
    if (!text.isEmpty())
        tokens.push_back(QStringLiteral("text:") + DecodeEntities(text));
    return tokens;
}

// ---- The case ------------------------------------------------------------------

// Placeholders: characters no template holds, left alone by every escape.
const QString kNick[2] = {QStringLiteral("\u4E00\u4E01"), QStringLiteral("\u4E02\u4E03")};
const QString kRecord[2] = {QStringLiteral("\u4E04\u4E05"), QStringLiteral("\u4E06\u4E07")};
const QString kGift = QStringLiteral("\u4E08\u4E09");
const unsigned kUins[2] = {10001, 10002};

struct Names
{
    QString nick[2];
    QString gift;
};

// One pass, so that a name holding a placeholder is not replaced again.
QString Substitute(const QString& token, const Names& names, const QString record[2])
{
    const std::pair<const QString*, const QString*> pairs[] = {{&kNick[0], &names.nick[0]},
                                                               {&kNick[1], &names.nick[1]},
                                                               {&kRecord[0], &record[0]},
                                                               {&kRecord[1], &record[1]},
                                                               {&kGift, &names.gift}};
    QString out;
    for (int i = 0; i < token.size();) {
        bool replaced = false;
        for (const auto& pair : pairs) {
            if (token.midRef(i, pair.first->size()) == *pair.first) {
                out += *pair.second;
                i += pair.first->size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out += token[i++];
    }
    return out;
}

struct Case
{
    unsigned uin[2];
    NICK_COLOR color[2];
    int flashId = 0;
};

std::vector<QString> Build(const Case& c, const Names& n)
{
    using T = CHtmlMsgTranslater;
    return {
        T::FormatNick(c.uin[0], n.nick[0], c.color[0]),
        T::FormatNickUin(c.uin[0], n.nick[0], c.color[0]),
        T::FormatNickAddUin(c.uin[0], n.nick[0], c.color[0]),
        T::FormatNickAndPrefix(c.uin[0], n.nick[0], c.color[0]),
        T::FormatNickAndPrefixAddUin(c.uin[0], n.nick[0], c.color[0]),
        T::FormatNickAndPrefixColorVestFrom(c.uin[0], n.nick[0], c.color[0], QStringLiteral("<b>t</b>")),
        T::FormatNickAndPrefixColorVestTo(c.uin[1], n.nick[1], c.color[1], QStringLiteral("t")),
        T::FormatNickAndPrefixColorVest(c.uin[0], n.nick[0], c.color[0], c.uin[1], n.nick[1], c.color[1],
                                        QStringLiteral("a"), QStringLiteral("b")),
        T::FormatNickUinColorfulVest(QStringLiteral("<i>l</i>"), c.uin[1], n.nick[1], c.color[1]),
        T::FormatKnockRoom(c.uin[1], n.nick[1]),
        T::FormatFlashLink(c.flashId, n.gift),
        UtilFunction::FormatNickPlainText(c.uin[0], n.nick[0]),
        UtilFunction::FormatNickUinPlainText(c.uin[1], n.nick[1]),
    };
}

hostsim::HostSim* g_host = nullptr;

void SetRecordNicks(const std::string bytes[2])
{
    for (int i = 0; i < 2; ++i)
        if (g_host->User(kUins[i]))
            g_host->SetUserNickBytes(kUins[i], QByteArray::fromStdString(bytes[i]));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    g_host = new hostsim::HostSim;
    g_host->SetRecordCalls(false);
    g_host->Install();
    g_host->SetLoginUin(kUins[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    static const char* const codecs[] = {"GBK", "GB18030", "UTF-8"};
    QTextCodec::setCodecForLocale(QTextCodec::codecForName(codecs[in.Byte() % 3]));
    g_host->SetRoomType(in.Byte() % 6);

    Case c;
    std::string recordBytes[2];
    for (int i = 0; i < 2; ++i) {
        const std::uint8_t flags = in.Byte();
        c.uin[i] = flags & 1 ? 0u : kUins[i];
        c.color[i] = static_cast<NICK_COLOR>(in.Byte() % 7);
        g_host->RemoveUser(kUins[i]);
        if (flags & 2) {
            hostsim::SimUser user(kUins[i], QString(), in.Byte(), in.Byte(), in.Byte());
            if (flags & 4)
                user.manageLevel = in.Byte() % 8;
            user.inPtpList = flags & 8;
            user.inRoomList = !(flags & 16);
            g_host->SetUser(user);
        }
        g_host->SetCloaked(kUins[i], flags & 32);
        g_host->SetStampId(kUins[i], flags & 64 ? static_cast<int>(in.Byte()) - 1 : -1);
        recordBytes[i] = in.Chunk();
    }
    c.flashId = static_cast<int>(in.Word());

    // Given names as UTF-16 code units, so lone surrogates and controls come too; an
    // empty name makes the builders read the record's.
    Names fuzzed;
    for (int i = 0; i < 2; ++i) {
        const std::string units = in.Chunk();
        fuzzed.nick[i] = QString::fromUtf16(reinterpret_cast<const char16_t*>(units.data()),
                                            static_cast<int>(units.size() / 2));
    }
    fuzzed.gift = QString::fromUtf8(QByteArray::fromStdString(in.Rest()));

    // What the records' nicknames read as (the builders decode them the same way).
    QString record[2];
    std::string placeholderBytes[2];
    for (int i = 0; i < 2; ++i) {
        record[i] = QTextCodec::codecForLocale()->toUnicode(QByteArray::fromStdString(recordBytes[i]));
        placeholderBytes[i] = record[i].isEmpty()
                                  ? std::string()
                                  : QTextCodec::codecForLocale()->fromUnicode(kRecord[i]).toStdString();
    }
    Names placeholders;
    for (int i = 0; i < 2; ++i)
        placeholders.nick[i] = fuzzed.nick[i].isEmpty() ? QString() : kNick[i];
    placeholders.gift = fuzzed.gift.isEmpty() ? QString() : kGift;

    SetRecordNicks(placeholderBytes);
    const std::vector<QString> expectedLines = Build(c, placeholders);
    SetRecordNicks(recordBytes);
    const std::vector<QString> lines = Build(c, fuzzed);

    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::vector<QString> got = Tokens(lines[l]);
        const std::vector<QString> expected = Tokens(expectedLines[l]);
        if (got.size() != expected.size())
            Fail("the names changed the line's structure", lines[l], expectedLines[l]);
        for (std::size_t t = 0; t < got.size(); ++t)
            if (got[t] != Substitute(expected[t], fuzzed, record))
                Fail("a token differs from the placeholder line's", lines[l], expectedLines[l]);
    }

    // Back to the state every run starts from: libFuzzer looks for leaks after any run
    // that allocated more than it freed, and that search is slow.
    for (unsigned uin : kUins) {
        g_host->RemoveUser(uin);
        g_host->SetCloaked(uin, false);
    }
    return 0;
}
