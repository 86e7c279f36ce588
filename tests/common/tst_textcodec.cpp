// Host byte strings decoded and encoded with the locale codec: GBK nicknames under a
// GBK locale, invalid and cut-off bytes, explicit lengths, empty and null input.

#include <QTextCodec>
#include <QtTest>

#include <string>

#include "common/TextCodec.h"

namespace {

// Sets the locale codec for one test and puts the previous one back, also when a
// check fails half-way.
class LocaleCodecScope
{
public:
    explicit LocaleCodecScope(const QByteArray& name)
        : m_previous(QTextCodec::codecForLocale()), m_codec(QTextCodec::codecForName(name))
    {
        if (m_codec)
            QTextCodec::setCodecForLocale(m_codec);
    }
    ~LocaleCodecScope() { QTextCodec::setCodecForLocale(m_previous); }
    LocaleCodecScope(const LocaleCodecScope&) = delete;
    LocaleCodecScope& operator=(const LocaleCodecScope&) = delete;

    bool IsSet() const { return m_codec != nullptr; }

private:
    QTextCodec* m_previous;
    QTextCodec* m_codec;
};

std::string Bytes(const QByteArray& data)
{
    return std::string(data.constData(), static_cast<size_t>(data.size()));
}

} // namespace

class TestTextCodec : public QObject
{
    Q_OBJECT

private slots:
    void decodesGbkNicknamesWithTheLocaleCodec()
    {
        QTextCodec* previous = QTextCodec::codecForLocale();
        QTextCodec* gbk = QTextCodec::codecForName("GBK");
        QVERIFY(gbk);
        QTextCodec::setCodecForLocale(gbk);
        const std::string bytes("\xd0\xa1\xc3\xf7", 4); // "小明" in GBK
        const QString decoded = commonui::DecodeLocal8Bit(bytes);
        const std::string encoded = commonui::EncodeLocal8Bit(QStringLiteral("神秘人"));
        QTextCodec::setCodecForLocale(previous);

        QCOMPARE(decoded, QStringLiteral("小明"));
        QCOMPARE(QByteArray::fromStdString(encoded), QByteArray::fromHex("c9f1c3d8c8cb"));
    }

    void decodesUtf8WhenThatIsTheLocale()
    {
        QTextCodec* previous = QTextCodec::codecForLocale();
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
        const QString decoded = commonui::DecodeLocal8Bit(std::string("小明"));
        QTextCodec::setCodecForLocale(previous);
        QCOMPARE(decoded, QStringLiteral("小明"));
        QCOMPARE(commonui::DecodeLocal8Bit(nullptr), QString());
    }

    // The same bytes read differently under each locale: the helper follows the codec
    // the host set, not the UTF-8 of the sources.
    void decodesWithWhicheverCodecIsTheLocale_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        const QByteArray gbkNick = QByteArray::fromHex("d0a1c3f7"); // "小明" in GBK
        QTest::newRow("GBK bytes under Latin-1")
            << QByteArray("ISO-8859-1") << gbkNick << QString::fromLatin1("\xd0\xa1\xc3\xf7");
        QTest::newRow("GBK with ASCII around")
            << QByteArray("GBK") << QByteArray::fromHex("41d0a1c3f739") << QStringLiteral("A小明9");
        QTest::newRow("GBK markup bytes stay text")
            << QByteArray("GBK") << QByteArray("<b>&amp;") + gbkNick << QStringLiteral("<b>&amp;小明");
        QTest::newRow("UTF-8 invalid byte")
            << QByteArray("UTF-8") << QByteArray::fromHex("41ff42") << QStringLiteral("A\uFFFDB");
    }

    void decodesWithWhicheverCodecIsTheLocale()
    {
        QFETCH(QByteArray, codec);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        LocaleCodecScope scope(codec);
        QVERIFY(scope.IsSet());
        QCOMPARE(commonui::DecodeLocal8Bit(Bytes(bytes)), text);
        QCOMPARE(commonui::DecodeLocal8Bit(bytes.constData(), bytes.size()), text);
    }

    // Bytes that are no GBK character, or a character cut off at the end of a
    // fixed-size host buffer: the characters around them survive, one character
    // at most stands for the bad bytes, and nothing is read past the given length.
    void invalidGbkBytesKeepTheirNeighbours_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("byte 0xFF between characters")
            << QByteArray::fromHex("d0a1ff41") << QStringLiteral("小") << QStringLiteral("A");
        QTest::newRow("lead byte cut off at the end")
            << QByteArray::fromHex("d0a1c3") << QStringLiteral("小") << QString();
        QTest::newRow("lone lead byte") << QByteArray::fromHex("d0") << QString() << QString();
        QTest::newRow("lead byte then ASCII")
            << QByteArray::fromHex("41d0") << QStringLiteral("A") << QString();
    }

    void invalidGbkBytesKeepTheirNeighbours()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, before);
        QFETCH(QString, after);
        LocaleCodecScope scope("GBK");
        QVERIFY(scope.IsSet());
        // Bytes after the given length that would complete the cut character.
        const QByteArray withTail = bytes + QByteArray::fromHex("f7a1");
        const QString decoded = commonui::DecodeLocal8Bit(withTail.constData(), bytes.size());
        QVERIFY2(decoded.startsWith(before) && decoded.endsWith(after), qPrintable(decoded));
        QVERIFY2(decoded.size() <= before.size() + after.size() + 1, qPrintable(decoded));
        QVERIFY(!decoded.contains(QStringLiteral("明")));
        QCOMPARE(commonui::DecodeLocal8Bit(Bytes(bytes)), decoded);
    }

    // Each call starts afresh: a cut character does not join the next string.
    void callsDoNotShareState()
    {
        LocaleCodecScope scope("GBK");
        QVERIFY(scope.IsSet());
        const QString first = commonui::DecodeLocal8Bit(std::string("\xd0", 1));
        const QString second = commonui::DecodeLocal8Bit(std::string("\xa1", 1));
        QVERIFY(!first.contains(QStringLiteral("小")));
        QVERIFY(!second.contains(QStringLiteral("小")));
        QCOMPARE(commonui::DecodeLocal8Bit(std::string("\xd0\xa1", 2)), QStringLiteral("小"));
    }

    void lengthsAndEmptyInput_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // what the pointer points at
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("text");
        const QByteArray nick("小明");
        QTest::newRow("to the terminator") << nick << -1 << QStringLiteral("小明");
        QTest::newRow("any negative length reads to the terminator") << nick << -7 << QStringLiteral("小明");
        QTest::newRow("length shorter than the string") << nick << 3 << QStringLiteral("小");
        QTest::newRow("zero length") << nick << 0 << QString();
        QTest::newRow("empty string") << QByteArray("") << -1 << QString();
        QTest::newRow("embedded terminator with a length")
            << QByteArray("a\0b", 3) << 3 << QStringLiteral("a") + QChar(0) + QStringLiteral("b");
        QTest::newRow("embedded terminator without a length")
            << QByteArray("a\0b", 3) << -1 << QStringLiteral("a");
    }

    void lengthsAndEmptyInput()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, length);
        QFETCH(QString, text);
        LocaleCodecScope scope("UTF-8");
        QVERIFY(scope.IsSet());
        QCOMPARE(commonui::DecodeLocal8Bit(bytes.constData(), length), text);
    }

    void emptyAndNullInput()
    {
        QVERIFY(commonui::DecodeLocal8Bit(nullptr).isNull());
        QVERIFY(commonui::DecodeLocal8Bit(nullptr, 5).isNull()); // a length does not make it readable
        QVERIFY(commonui::DecodeLocal8Bit(std::string()).isEmpty());
        QCOMPARE(commonui::EncodeLocal8Bit(QString()), std::string());
        QCOMPARE(commonui::EncodeLocal8Bit(QStringLiteral("")), std::string());
        // A std::string keeps its embedded terminators.
        QCOMPARE(commonui::DecodeLocal8Bit(std::string("a\0b", 3)).size(), 3);
    }

    // Nicknames typed here go back to the host in its code page and come back intact.
    void encodesWithTheLocaleCodec_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("GBK with ASCII")
            << QByteArray("GBK") << QStringLiteral("a小明1") << QByteArray::fromHex("61d0a1c3f731");
        QTest::newRow("UTF-8") << QByteArray("UTF-8") << QStringLiteral("小明") << QByteArray("小明");
        QTest::newRow("embedded terminator")
            << QByteArray("GBK") << QStringLiteral("a") + QChar(0) + QStringLiteral("b")
            << QByteArray("a\0b", 3);
    }

    void encodesWithTheLocaleCodec()
    {
        QFETCH(QByteArray, codec);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        LocaleCodecScope scope(codec);
        QVERIFY(scope.IsSet());
        const std::string encoded = commonui::EncodeLocal8Bit(text);
        QCOMPARE(QByteArray::fromStdString(encoded), bytes);
        QCOMPARE(commonui::DecodeLocal8Bit(encoded), text);
    }

    // A character the code page lacks is replaced, never dropped with its neighbours.
    void unencodableCharactersKeepTheirNeighbours()
    {
        LocaleCodecScope scope("GBK");
        QVERIFY(scope.IsSet());
        const QString text = QStringLiteral("小") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("明");
        const QByteArray bytes = QByteArray::fromStdString(commonui::EncodeLocal8Bit(text));
        QVERIFY2(bytes.startsWith(QByteArray::fromHex("d0a1")), bytes.toHex().constData());
        QVERIFY2(bytes.endsWith(QByteArray::fromHex("c3f7")), bytes.toHex().constData());
        QVERIFY2(bytes.size() > 4, bytes.toHex().constData());
    }
};

QTEST_MAIN(TestTextCodec)
#include "tst_textcodec.moc"
