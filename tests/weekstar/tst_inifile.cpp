// The INI reader: its grammar on small files with every trap, its lookups and the
// -1 answers, file access (missing, directory, long paths), and agreement with
// QSettings on the files both read alike.

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <unistd.h>

#include "weekstar/CIniFile.h"

namespace {

// Printable ASCII as it is, "\" doubled, other bytes as \xNN.
QString Escaped(const std::string& bytes)
{
    // Example: the bytes a, backslash, b, CR give "a\\b\x0d": the backslash is doubled and the CR
    // becomes lowercase two-digit hex.
    QString out;
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u == '\\')
            out += QStringLiteral("\\\\");
        else if (u >= 0x20 && u <= 0x7E)
            out += QLatin1Char(c);
        else
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    }
    return out;
}

// Everything the reader holds, one line per item: header comments (";text"), then
// per section "[name]", its "name=value" lines and its comments (";text").
QString Dump(const CIniFile& ini)
{
    // A section's comments always come after its values here, whatever their order in the file.
    QStringList lines;
    for (const std::string& c : ini.HeaderComments())
        lines << QStringLiteral(";") + Escaped(c);
    for (int s = 0; s < ini.SectionCount(); ++s) {
        lines << QStringLiteral("[%1]").arg(Escaped(ini.SectionName(s)));
        for (int v = 0; v < ini.ValueCount(s); ++v)
            lines << Escaped(ini.ValueName(s, v)) + QLatin1Char('=') + Escaped(ini.Value(s, v));
        for (const std::string& c : ini.SectionComments(s))
            lines << QStringLiteral(";") + Escaped(c);
    }
    // Lines are joined with no trailing newline; an empty reader gives "".
    return lines.join(QLatin1Char('\n'));
}

std::string Bytes(const QByteArray& data)
{
    // The size is passed explicitly, so NUL bytes are kept.
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

bool WriteFile(const QString& path, const QByteArray& data)
{
    // Replaces any earlier content; the result is true only if the file opens and every byte is
    // written.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// What the code under test writes to the standard output while this object lives.
class StdoutCapture
{
public:
    explicit StdoutCapture(const QString& file) : m_file(file)
    {
        // Pending output is flushed first so it goes to the real standard output. dup keeps the
        // original descriptor, and dup2 points descriptor 1 at the file. The FILE can then be
        // closed, because descriptor 1 holds its own reference to the file.
        std::fflush(stdout);
        m_saved = ::dup(STDOUT_FILENO);
        std::FILE* sink = std::fopen(QFile::encodeName(file).constData(), "wb");
        ::dup2(::fileno(sink), STDOUT_FILENO);
        std::fclose(sink);
    }
    QByteArray Finish()
    {
        // A second flush moves output still buffered by the code under test into the file before
        // the original descriptor comes back.
        std::fflush(stdout);
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
        // -1 marks the capture as finished, so the destructor does not restore it a second time.
        m_saved = -1;
        QFile file(m_file);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    ~StdoutCapture()
    {
        // Restores standard output when a failed check left the test before Finish ran.
        if (m_saved >= 0)
            Finish();
    }

private:
    QString m_file;
    int m_saved = -1;
};

} // namespace

// Tests CIniFile through temporary files, memory streams and direct calls, comparing what it holds
// through Dump or its accessors; agreesWithQSettings checks generated files against QSettings.
class TestIniFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Every file lives in the temporary directory, which is removed with the test object.
    QString FilePath(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void grammar_data()
    {
        // Columns: the file's bytes, what Load returns, what Dump prints afterwards, and what Load
        // writes to standard output.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QByteArray>("printed");

        // `printed` defaults to empty, meaning that Load prints nothing.
        auto row = [](const char* name, const QByteArray& file, bool loaded, const char* content,
                      const QByteArray& printed = QByteArray()) {
            QTest::newRow(name) << file << loaded << QString::fromLatin1(content) << printed;
        };
        row("section and value", "[Eph]\nACTIVITY_PROP=http://host/a\n", true,
            "[Eph]\nACTIVITY_PROP=http://host/a");
        row("crlf reads like lf", "[Eph]\r\nA=b\r\n;c\r\n", true, "[Eph]\nA=b\n;c");
        // Of "\r\r\n" only the CR next to the LF is dropped, so the value keeps one CR, dumped as
        // \x0d.
        row("one cr dropped of two", "[s]\r\r\na=b\r\r\n", true, "[s]\na=b\\x0d");
        row("blanks stay in name and value", "[s]\n name = value \n", true, "[s]\n name = value ");
        row("value keeps semicolon", "[s]\na=b;c # d\n", true, "[s]\na=b;c # d");
        row("value keeps equals and brackets", "[s]\na=b=[c]\n", true, "[s]\na=b=[c]");
        row("semicolon before equals is a comment", "[s]\n;a=b\n", true, "[s]\n;a=b");
        // Everything before "#" is dropped and the rest becomes a comment, even though it holds
        // "=" and brackets.
        row("hash comment", "[s]\nx#[y]=z\n", true, "[s]\n;[y]=z");
        row("section ends at last bracket", "[a]b]\nk=v\n", true, "[a]b]\nk=v");
        row("text before bracket ignored", "x[Eph]\nk=v\n", true, "[Eph]\nk=v");
        row("bracket without close ignored", "[s]\n[t\nk=v\n", true, "[s]\nk=v");
        row("close before open ignored", "[s]\n]x[\nk=v\n", true, "[s]\nk=v");
        row("empty section name", "[]\nk=v\n", true, "[]\nk=v");
        row("blanks in section name", "[ s ]\nk=v\n", true, "[ s ]\nk=v");
        // A value before any section creates a section with an empty name.
        row("value before any section", "k=v\n", true, "[]\nk=v");
        row("equals alone", "[s]\n=\n", true, "[s]\n=");
        // Comments alone are kept as header comments, yet Load reports false.
        row("comments only", ";one\n#two\n", false, ";one\n;two");
        row("header and section comments", ";head\n[s]\n;body\n#more\n", true, ";head\n[s]\n;body\n;more");
        row("comment after value line goes to its section", "k=v\n;c\n", true, "[]\nk=v\n;c");
        // "[S]" folds to "[s]": the second value joins the first section, and "[S]" is appended as
        // an empty entry.
        row("repeated section gets an empty entry", "[s]\na=1\n[S]\nb=2\n", true, "[s]\na=1\nb=2\n[S]");
        row("repeated section comment goes to the first", "[s]\n[s]\n;c\n", true, "[s]\n;c\n[s]");
        row("repeated name replaces", "[s]\na=1\nA=2\n", true, "[s]\na=2");
        row("junk lines ignored", "[s]\njunk line\nk=v\n", true, "[s]\nk=v");
        row("empty and cr-only lines skipped", "\n\r\n[s]\n\nk=v\n\r\n", true, "[s]\nk=v");
        row("last line without newline", "[s]\nk=v", true, "[s]\nk=v");
        row("leading blank is printable", " [s]\n k=v\n", true, "[s]\n k=v");
        row("empty file", "", false, "");
        row("no section, junk only", "just words\n", false, "");
        row("nul inside a value", QByteArray("[s]\nk=a\0b\n", 10), true, "[s]\nk=a\\x00b");
        // A bad first byte on a line (NUL, tab, 0xEF, 0xB2 or DEL) stops the read: Load returns
        // false, keeps what it read before, and prints the byte's decimal value. A leading blank
        // or a control byte inside a line does not stop it.
        row("nul at line start stops", QByteArray("[s]\nk=v\n\0x=y\nm=n\n", 17), false, "[s]\nk=v",
            "Failing on char 0\n");
        row("tab at line start stops", "\tk=v\n[s]\n", false, "", "Failing on char 9\n");
        row("utf-8 bom stops", "\xEF\xBB\xBF[s]\nk=v\n", false, "", "Failing on char 239\n");
        row("gbk byte stops and keeps what was read", "[s]\nk=v\n\xB2\xE2=1\nm=n\n", false, "[s]\nk=v",
            "Failing on char 178\n");
        row("control character in the middle is kept", "[s]\nk=a\x01z\n", true, "[s]\nk=a\\x01z");
        row("del at line start stops", "[s]\n\x7Fk=v\n", false, "[s]", "Failing on char 127\n");
        row("cr in the middle stays", "[s]\nk=a\rb\n", true, "[s]\nk=a\\x0db");
    }

    // Every row writes the same file name, so each row replaces the file of the one before.
    void grammar()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, loaded);
        QFETCH(QString, content);
        QFETCH(QByteArray, printed);
        const QString path = FilePath(QStringLiteral("grammar.ini"));
        QVERIFY(WriteFile(path, file));

        CIniFile ini(QFile::encodeName(path).toStdString());
        // The capture starts after the constructor, so only Load's output is compared.
        StdoutCapture capture(FilePath(QStringLiteral("stdout.txt")));
        const bool result = ini.Load();
        const QByteArray out = capture.Finish();

        QCOMPARE(result, loaded);
        QCOMPARE(Dump(ini), content);
        QCOMPARE(out, printed);
        // IsConsistent must hold after every row, failed loads included.
        QVERIFY(ini.IsConsistent());
    }

    // The same grammar read from a stream, also across the reader's chunk size.
    void streamReadsLikeFile()
    {
        QByteArray data("[s]\n");
        // The value must come back as exactly these x's, without the CR.
        data += "k=" + QByteArray(64 * 1024 - 6, 'x') + "\r\n"; // "\r" ends the first chunk
        data += "[t]\nm=n";
        // fmemopen reads straight from the QByteArray's buffer, with no file on disk.
        std::FILE* stream = ::fmemopen(data.data(), static_cast<std::size_t>(data.size()), "rb");
        QVERIFY(stream);
        // The path is never opened: LoadFrom reads only the stream.
        CIniFile ini("unused");
        QVERIFY(ini.LoadFrom(stream));
        std::fclose(stream);
        QCOMPARE(ini.SectionCount(), 2);
        QCOMPARE(ini.Value(0, 0), std::string(64 * 1024 - 6, 'x'));
        // The last line has no newline and must still be read.
        QCOMPARE(ini.ValueOf("t", "m", "-"), std::string("n"));
    }

    // A reader that already holds sections goes on as if each line were a Store() or
    // AddSectionComment() call on it.
    void loadAddsToWhatIsHeld_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("content");
        // The reader already holds [s] with a=1. k=v and ;c go to a newly appended "[]" section,
        // "[S]" is appended as an empty entry, and b=2 goes to the first section matching "S",
        // which is [s].
        QTest::newRow("values and comment before a section line")
            << QByteArray("k=v\n;c\n[S]\nb=2\n") << "[s]\na=1\nb=2\n[]\nk=v\n;c\n[S]";
        // A comment before any section line is not kept when the reader already holds sections;
        // ";kept" goes to the first [s], and the file's "[s]" line adds an empty second entry.
        QTest::newRow("comment without an empty-named section is dropped")
            << QByteArray(";lost\n[s]\n;kept\n") << "[s]\na=1\n;kept\n[s]";
        QTest::newRow("same value again replaces") << QByteArray("[s]\na=2\n") << "[s]\na=2\n[s]";
    }

    void loadAddsToWhatIsHeld()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, content);
        CIniFile ini("unused");
        // create is true, so the section and the value are made here before the load.
        QVERIFY(ini.Store("s", "a", "1", true));
        std::FILE* stream = ::fmemopen(file.data(), static_cast<std::size_t>(file.size()), "rb");
        QVERIFY(stream);
        QVERIFY(ini.LoadFrom(stream));
        std::fclose(stream);
        QCOMPARE(Dump(ini), content);
        QVERIFY(ini.IsConsistent());
    }

    void megabyteValue()
    {
        // One mebibyte of 'v', followed by another line that must also be read.
        const std::string value(1024 * 1024, 'v');
        const QString path = FilePath(QStringLiteral("big.ini"));
        QVERIFY(WriteFile(path, QByteArray("[s]\nbig=") + QByteArray::fromStdString(value) + "\nafter=1\n"));
        CIniFile ini(QFile::encodeName(path).toStdString());
        QVERIFY(ini.Load());
        // QVERIFY rather than QCOMPARE, so a failure does not print a mebibyte of text.
        QVERIFY(ini.ValueOf("s", "big", "") == value);
        QCOMPARE(ini.ValueOf("s", "after", ""), std::string("1"));
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        // File: "[EPH]\nactivity_prop=found\nACTIVITY_PROP2 =blank\n[Other]\nkey=other\n"
        QTest::newRow("capital section, small name") << "Eph"
                                                     << "ACTIVITY_PROP"
                                                     << "found";
        // Section and value names match whole and without regard to case; a blank before "=" stays
        // part of the name, so "ACTIVITY_PROP2 " is found only with its blank.
        QTest::newRow("exact case") << "EPH"
                                    << "activity_prop"
                                    << "found";
        QTest::newRow("name with blank is another name") << "Eph"
                                                         << "ACTIVITY_PROP2"
                                                         << "fallback";
        QTest::newRow("blank is part of the name") << "Eph"
                                                   << "ACTIVITY_PROP2 "
                                                   << "blank";
        QTest::newRow("prefix is not a match") << "Eph"
                                               << "ACTIVITY"
                                               << "fallback";
        QTest::newRow("longer name is not a match") << "Eph"
                                                    << "ACTIVITY_PROPS"
                                                    << "fallback";
        QTest::newRow("section prefix is not a match") << "Ep"
                                                       << "ACTIVITY_PROP"
                                                       << "fallback";
        QTest::newRow("second section") << "other"
                                        << "KEY"
                                        << "other";
        QTest::newRow("missing section") << "None"
                                         << "key"
                                         << "fallback";
        QTest::newRow("name of another section") << "Eph"
                                                 << "key"
                                                 << "fallback";
    }

    void lookups()
    {
        QFETCH(QString, section);
        QFETCH(QString, name);
        QFETCH(QString, value);
        const QString path = FilePath(QStringLiteral("lookups.ini"));
        // The file is written and loaded again for every row.
        QVERIFY(WriteFile(path, "[EPH]\nactivity_prop=found\nACTIVITY_PROP2 =blank\n[Other]\nkey=other\n"));
        CIniFile ini(QFile::encodeName(path).toStdString());
        QVERIFY(ini.Load());
        QCOMPARE(QString::fromStdString(ini.ValueOf(section.toStdString(), name.toStdString(), "fallback")),
                 value);
    }

    // Folding is ASCII only: bytes from 0x80 never fold, whatever the locale.
    void namesMatch_data()
    {
        // "@" and "`", "[" and "{", and 0xC4 and 0xE4 each differ only by 0x20 like a pair of
        // letters, yet none of these pairs matches.
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("match");
        QTest::newRow("ascii case") << QByteArray("Eph_1") << QByteArray("ePH_1") << true;
        QTest::newRow("different length") << QByteArray("ab") << QByteArray("abc") << false;
        QTest::newRow("empty") << QByteArray() << QByteArray() << true;
        QTest::newRow("at and backtick are not letters") << QByteArray("@") << QByteArray("`") << false;
        QTest::newRow("brackets are not letters") << QByteArray("[") << QByteArray("{") << false;
        QTest::newRow("latin-1 capitals do not fold") << QByteArray("\xC4") << QByteArray("\xE4") << false;
        QTest::newRow("gbk bytes equal") << QByteArray("\xD6\xDC") << QByteArray("\xD6\xDC") << true;
        QTest::newRow("gbk bytes differ by 0x20")
            << QByteArray("\xC0\xC1") << QByteArray("\xE0\xE1") << false;
    }

    void namesMatch()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, match);
        // Checked in both orders, so a match must not depend on which name comes first.
        QCOMPARE(CIniFile::NamesMatch(Bytes(a), Bytes(b)), match);
        QCOMPARE(CIniFile::NamesMatch(Bytes(b), Bytes(a)), match);
    }

    // Every capital folds to its small letter, the first and last of the alphabet too,
    // whichever of the two is stored and whichever is looked up, in section names and
    // value names alike (lookups go through the name indexes, which hash and compare
    // folded). The characters just outside the two ranges never fold.
    void everyLetterFoldsInSectionAndValueNames_data()
    {
        QTest::addColumn<char>("stored");
        QTest::addColumn<char>("looked");
        QTest::addColumn<bool>("match");
        // 26 letters in both directions give 52 matching rows; the four neighbour rows below never
        // match.
        for (char capital = 'A'; capital <= 'Z'; ++capital) {
            const char small = static_cast<char>(capital - 'A' + 'a');
            QTest::addRow("%c as %c", capital, small) << capital << small << true;
            QTest::addRow("%c as %c", small, capital) << small << capital << true;
        }
        const std::pair<char, char> neighbours[] = {{'@', '`'}, {'[', '{'}};
        for (const auto& [below, above] : neighbours) {
            QTest::addRow("%c as %c", below, above) << below << above << false;
            QTest::addRow("%c as %c", above, below) << above << below << false;
        }
    }

    void everyLetterFoldsInSectionAndValueNames()
    {
        QFETCH(char, stored);
        QFETCH(char, looked);
        QFETCH(bool, match);
        // Single letters sit inside longer names, "s" + c and "key_" + c, so the fold works within
        // a name and not only on a name of one character.
        const auto section = [](char c) { return std::string("s") + c; };
        const auto name = [](char c) { return std::string("key_") + c; };
        QCOMPARE(CIniFile::NamesMatch(section(stored), section(looked)), match);

        CIniFile ini("unused");
        QVERIFY(ini.Store(section(stored), name(stored), "stored", true));
        // The section is at index 0 when the spellings fold together, and -1 otherwise.
        QCOMPARE(ini.SectionIndex(section(looked)), match ? 0 : -1);
        QCOMPARE(ini.ValueIndex(0, name(looked)), match ? 0 : -1);
        QCOMPARE(ini.ValueOf(section(stored), name(looked), "fallback"),
                 std::string(match ? "stored" : "fallback"));
        // Writing under the other spelling replaces the value in place.
        QCOMPARE(ini.Store(section(looked), name(looked), "replaced", false), match);
        // With create false a miss adds nothing, so there is still one section with one value
        // whatever the row.
        QCOMPARE(ini.SectionCount(), 1);
        QCOMPARE(ini.ValueCount(0), 1);
        // A replacement changes only the value; the stored spelling of the name stays.
        QCOMPARE(ini.Value(0, 0), std::string(match ? "replaced" : "stored"));
        QVERIFY(ini.IsConsistent());
    }

    void missingFileAndDirectory()
    {
        CIniFile missing(QFile::encodeName(FilePath(QStringLiteral("none.ini"))).toStdString());
        // A missing file and a directory with an .ini name both fail to load and leave no
        // sections.
        QVERIFY(!missing.Load());
        QCOMPARE(missing.SectionCount(), 0);

        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder.ini")));
        CIniFile folder(QFile::encodeName(FilePath(QStringLiteral("folder.ini"))).toStdString());
        QVERIFY(!folder.Load());
        QCOMPARE(folder.SectionCount(), 0);
    }

    // A path longer than 259 bytes is opened whole, never at its cut.
    void longPathIsKeptWhole()
    {
        // 200 + 120 characters, so the path passes 259 bytes.
        const QString folder = m_dir.filePath(QString(200, QLatin1Char('d')));
        QVERIFY(QDir().mkpath(folder));
        const QString full =
            folder + QLatin1Char('/') + QString(120, QLatin1Char('f')) + QStringLiteral(".cfg");
        const QByteArray fullBytes = QFile::encodeName(full);
        QVERIFY(fullBytes.size() > 259);
        // A decoy file lies at the path cut to 259 bytes; opening the cut path would read "decoy"
        // instead of "real".
        const QString cut = QFile::decodeName(fullBytes.left(259));
        QVERIFY(cut.startsWith(folder + QLatin1Char('/')));
        QVERIFY(WriteFile(cut, "[Eph]\nACTIVITY_PROP=decoy\n"));
        QVERIFY(WriteFile(full, "[Eph]\nACTIVITY_PROP=real\n"));

        CIniFile ini(fullBytes.toStdString());
        QCOMPARE(ini.Path(), fullBytes.toStdString());
        QVERIFY(ini.Load());
        QCOMPARE(ini.ValueOf("Eph", "ACTIVITY_PROP", ""), std::string("real"));

        // Once the full file is gone Load fails, though the decoy at the cut path still exists.
        QVERIFY(QFile::remove(full));
        CIniFile gone(fullBytes.toStdString());
        QVERIFY(!gone.Load());
    }

    void storeCreatesOnlyWhenAsked()
    {
        CIniFile ini("unused");
        // create false fails on a missing section, and on a missing name in an existing section;
        // both add nothing.
        QVERIFY(!ini.Store("s", "k", "v", false));
        QCOMPARE(ini.SectionCount(), 0);
        QVERIFY(ini.Store("s", "k", "v", true));
        QCOMPARE(Dump(ini), QStringLiteral("[s]\nk=v"));
        QVERIFY(!ini.Store("S", "other", "x", false));
        // "S" and "K" find [s] and k by folding, so the value is replaced in place.
        QVERIFY(ini.Store("S", "K", "w", false));
        QVERIFY(ini.Store("s", "n", "1", true));
        QCOMPARE(Dump(ini), QStringLiteral("[s]\nk=w\nn=1"));
    }

    void duplicateSectionsAndComments()
    {
        CIniFile ini("unused");
        // AppendSection always appends and returns the new index, even for "A" after "a"; lookups
        // find the first match.
        QCOMPARE(ini.AppendSection("a"), 0);
        QCOMPARE(ini.AppendSection("b"), 1);
        QCOMPARE(ini.AppendSection("A"), 2);
        QCOMPARE(ini.SectionIndex("a"), 0);
        QCOMPARE(ini.SectionIndex("B"), 1);
        // With create false the missing name is not added; with create true it goes into the first
        // matching section, index 0, and not into the "A" entry at index 2.
        QVERIFY(ini.Store("a", "k", "first", false) == false); // no name yet, no create
        QVERIFY(ini.Store("A", "k", "first", true));
        QCOMPARE(ini.ValueCount(0), 1);
        QCOMPARE(ini.ValueCount(2), 0);
        // The comment goes to the first matching section too, while "z" matches none and returns
        // false.
        QVERIFY(ini.AddSectionComment("A", "c"));
        QVERIFY(!ini.AddSectionComment("z", "c"));
        ini.AddHeaderComment("h");
        QCOMPARE(Dump(ini), QStringLiteral(";h\n[a]\nk=first\n;c\n[b]\n[A]"));
    }

    void indexesOutsideAnswerMinusOne_data()
    {
        QTest::addColumn<int>("sectionIndex");
        QTest::newRow("missing section's -1") << -1;
        QTest::newRow("other negative") << -7;
        // 2 is one past the last section; the limits check that no arithmetic on the index goes
        // wrong.
        QTest::newRow("one past the end") << 2;
        QTest::newRow("int max") << INT_MAX;
        QTest::newRow("int min") << INT_MIN;
    }

    void indexesOutsideAnswerMinusOne()
    {
        QFETCH(int, sectionIndex);
        CIniFile ini("unused");
        QVERIFY(ini.Store("s", "k", "v", true));
        QVERIFY(ini.Store("t", "k", "v", true));
        // Every accessor answers an out-of-range section with -1, 0, an empty string or an empty
        // list, and never fails.
        QCOMPARE(ini.ValueIndex(sectionIndex, "k"), -1);
        QCOMPARE(ini.ValueCount(sectionIndex), 0);
        QCOMPARE(ini.SectionName(sectionIndex), std::string());
        QCOMPARE(ini.Value(sectionIndex, 0), std::string());
        QVERIFY(ini.SectionComments(sectionIndex).empty());
    }

    void missingAnswersMinusOne()
    {
        CIniFile ini("unused");
        QCOMPARE(ini.SectionIndex("s"), -1);
        // The -1 of a missing section can be passed on to ValueIndex, which answers -1 again.
        QCOMPARE(ini.ValueIndex(ini.SectionIndex("s"), "k"), -1);
        QVERIFY(ini.Store("s", "k", "v", true));
        QCOMPARE(ini.ValueIndex(0, "k"), 0);
        QCOMPARE(ini.ValueIndex(0, "missing"), -1);
        QCOMPARE(ini.ValueIndex(ini.SectionIndex("none"), "k"), -1);
        QCOMPARE(ini.ValueOf("none", "k", "fb"), std::string("fb"));
        QCOMPARE(ini.Value(0, 1), std::string());
        QCOMPARE(ini.Value(0, -1), std::string());
    }

    // Defined below, after FileGenerator, which it uses.
    void agreesWithQSettings();
};

namespace {

// One generated file and what it should hold: the last value of each key, by
// (section, key) with the case the file uses first.
struct GeneratedFile
{
    QByteArray text;
    // Keyed by (section, key), with "" as the section for keys before any section line; a later
    // line for the same key overwrites its value.
    std::map<std::pair<std::string, std::string>, std::string> values;
};

class FileGenerator
{
public:
    // A fixed seed makes every run generate the same files.
    explicit FileGenerator(unsigned seed) : m_random(seed) {}

    GeneratedFile Make()
    {
        GeneratedFile file;
        // One line ending for the whole file: CRLF in half the files on average.
        const bool crlf = Chance(2);
        const char* eol = crlf ? "\r\n" : "\n";
        // One to four section names and one to six key names, reused across lines so that keys
        // repeat and sections reopen.
        std::vector<std::string> sections = UniqueNames(1 + Below(4));
        std::vector<std::string> keys = UniqueNames(1 + Below(6));
        std::string current; // keys before any section: QSettings' top level
        const int lines = 5 + Below(30);
        for (int i = 0; i < lines; ++i) {
            // Line kinds: 0 is a comment, 1 is junk, 2 and 3 open a section, and 4 to 9 set a key,
            // so key lines make up six tenths.
            const int kind = Below(10);
            std::string line;
            if (kind == 0) {
                // Comments may hold any printable character, since both readers ignore what a
                // comment says.
                line = ";" + Printable(Below(12), true);
            } else if (kind == 1) {
                line = Junk();
            } else if (kind <= 3) {
                current = sections[Below(static_cast<int>(sections.size()))];
                line = "[" + current + "]";
            } else {
                const std::string& key = keys[Below(static_cast<int>(keys.size()))];
                const std::string value = Value();
                line = key + "=" + value;
                // A key always keeps its generated spelling and names are distinct after folding,
                // so one map entry stands for each key both readers hold.
                file.values[{current, key}] = value;
            }
            file.text += QByteArray::fromStdString(line) + eol;
        }
        return file;
    }

private:
    // Uniform in [0, n - 1]; n must be at least 1.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool Chance(int oneIn) { return Below(oneIn) == 0; }

    // Letters, digits and "_"; distinct after folding, never "General".
    std::vector<std::string> UniqueNames(int count)
    {
        static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
        std::vector<std::string> names;
        std::set<std::string> folded;
        while (static_cast<int>(names.size()) < count) {
            std::string name;
            const int length = 1 + Below(8);
            for (int i = 0; i < length; ++i)
                name += kChars[Below(sizeof kChars - 1)];
            std::string low = name;
            for (char& c : low)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // A name that folds to an earlier one, or to "general", is drawn again; QSettings
            // reads a [General] section as its top level.
            if (low == "general" || !folded.insert(low).second)
                continue;
            names.push_back(name);
        }
        return names;
    }

    // Printable ASCII without the characters the two readers treat differently.
    std::string Printable(int length, bool anything)
    {
        std::string out;
        while (static_cast<int>(out.size()) < length) {
            // 0x20 plus a value below 0x5F covers the printable range 0x20 to 0x7E.
            const char c = static_cast<char>(0x20 + Below(0x5F));
            if (!anything && std::strchr("\"\\,;%", c))
                continue;
            out += c;
        }
        return out;
    }

    std::string Value()
    {
        std::string value = Printable(Below(16), false);
        // Blanks at either end and a leading "@" are removed, since the two readers treat them
        // differently.
        while (!value.empty() && value.back() == ' ')
            value.pop_back();
        while (!value.empty() && (value.front() == ' ' || value.front() == '@'))
            value.erase(0, 1);
        return value;
    }

    // Words without "=", ";", "#" or "[", nor the quotes, backslash, "," and "%" that
    // QSettings reads specially anywhere on a line; never a generated key ("-" is in none).
    std::string Junk()
    {
        // The prefix makes junk start with "-", which no name contains, so a junk line is never
        // empty and never reads as a key.
        std::string out = "-junk";
        const int length = Below(12);
        for (int i = 0; i < length; ++i) {
            // Characters 0x21 to 0x7E, so junk has no blanks; excluded characters are skipped,
            // which can leave the junk shorter than `length`.
            const char c = static_cast<char>(0x21 + Below(0x5E));
            if (!std::strchr("=;#[\"\\,%", c))
                out += c;
        }
        return out;
    }

    std::mt19937 m_random;
};

} // namespace

void TestIniFile::agreesWithQSettings()
{
    // 300 files from one fixed seed; the context in each failure message includes the file's text.
    FileGenerator generator(20240611u);
    for (int n = 0; n < 300; ++n) {
        const GeneratedFile file = generator.Make();
        const QString path = FilePath(QStringLiteral("diff-%1.ini").arg(n));
        QVERIFY(WriteFile(path, file.text));
        CIniFile ini(QFile::encodeName(path).toStdString());
        // The result is not checked: a file of comments and junk alone loads as false, yet both
        // readers still hold exactly what it defines, namely nothing.
        ini.Load();
        QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(settings.status(), QSettings::NoError);
        // Both hold exactly the generated keys.
        QStringList generatedKeys;
        for (const auto& entry : file.values) {
            const auto& [section, key] = entry.first;
            // QSettings names top-level keys without a "section/" prefix.
            generatedKeys << QString::fromStdString(section.empty() ? key : section + "/" + key);
        }
        QStringList settingsKeys = settings.allKeys();
        settingsKeys.sort();
        generatedKeys.sort();
        QCOMPARE(settingsKeys, generatedKeys);
        int ourKeys = 0;
        // Summing ValueCount over all sections, the empty-named one included, must give the
        // generated count, so CIniFile holds no extra keys.
        for (int s = 0; s < ini.SectionCount(); ++s)
            ourKeys += ini.ValueCount(s);
        QCOMPARE(ourKeys, generatedKeys.size());
        for (const auto& [where, expected] : file.values) {
            const auto& [section, key] = where;
            const QString settingsKey =
                section.empty() ? QString::fromStdString(key) : QString::fromStdString(section + "/" + key);
            const QString context = QStringLiteral("file %1, key %2:\n%3")
                                        .arg(n)
                                        .arg(settingsKey, QString::fromLatin1(file.text));
            // The "\x01missing" fallback contains a byte no generated value has, so a missing key
            // can never pass as a match.
            const QString ours = QString::fromStdString(ini.ValueOf(section, key, "\x01missing"));
            const QString theirs = settings.value(settingsKey, QStringLiteral("\x01missing")).toString();
            const QString want = QString::fromStdString(expected);
            QVERIFY2(
                theirs == want,
                qPrintable(QStringLiteral("QSettings read '%1' for '%2' in ").arg(theirs, want) + context));
            QVERIFY2(ours == want,
                     qPrintable(QStringLiteral("CIniFile read '%1' for '%2' in ").arg(ours, want) + context));
        }
    }
}

// QTEST_MAIN supplies main, which creates the application object and runs every private slot of
// TestIniFile.
QTEST_MAIN(TestIniFile)
#include "tst_inifile.moc"
