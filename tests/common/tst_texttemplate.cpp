// Filling of text templates: one pass, lowest placeholder first, filled-in text never
// filled again, placeholders without a value kept, values without a placeholder ignored.

#include <QtTest>

#include "common/TextTemplate.h"

// Data-driven Qt Test cases pin down commonui::FillTemplate and commonui::FillNumbered: each _data
// slot adds named rows, and the slot of the same name fetches the columns and compares one call
// against the expected text. A placeholder is a % followed by one or two digits, numbered 1 to 99.
// In FillTemplate the lowest number present takes the first value and the next lowest the second,
// whatever the numbers are. FillNumbered is only given brace lists of two values, and its rows
// show %n taking the n-th value. A last group checks FillTemplate against QString::arg with three
// values.
class TestTextTemplate : public QObject
{
    Q_OBJECT

private slots:
    void fillTemplate_data()
    {
        // Three columns per row: the pattern, the values in the order they are handed over, and
        // the text the call must return.
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in order") << "%1-%2" << QStringList{"a", "b"} << "a-b";
        // %1 is the lowest number, so it takes "x"; %3 is the next lowest, so it takes "y" at both
        // places it appears.
        QTest::newRow("repeated placeholder") << "[%3](%3)%1" << QStringList{"x", "y"} << "[y](y)x";
        // With no %1 present, %2 ranks lowest and takes the first value, and %3 takes the second.
        QTest::newRow("lowest first") << "%2(%3)" << QStringList{"nick", "10001"} << "nick(10001)";
        QTest::newRow("substituted text is not scanned again")
            << "<a>%1</a>%2" << QStringList{"%2%1", "B"} << "<a>%2%1</a>B";
        QTest::newRow("fewer args leave the rest") << "%1 %2" << QStringList{"a"} << "a %2";
        // %10 is read as one placeholder numbered 10, not as %1 followed by "0", so %9 ranks lower
        // and takes "nine".
        QTest::newRow("two digits") << "%10/%9" << QStringList{"nine", "ten"} << "ten/nine";
        QTest::newRow("percent sign alone") << "100% %1" << QStringList{"ok"} << "100% ok";
        // Numbering starts at 1: %0 stays as text and %1 is the only placeholder.
        QTest::newRow("%0 is not a placeholder") << "%0%1" << QStringList{"z"} << "%0z";
        // A % with no digit after it is copied as it stands.
        QTest::newRow("trailing percent") << "%1%" << QStringList{"z"} << "z%";
        QTest::newRow("empty pattern") << "" << QStringList{"z"} << "";
        // The first value, "%6", lands inside the brackets and stays literal, while the pattern's
        // own %6 ranks sixth and takes "500".
        QTest::newRow("confirmation") << "您确定要赠送给：[%1(%2)]%3%4%5吗？您将花费%6个趣豆"
                                      << QStringList{"%6", "10002", "5", "朵", "玫瑰", "500"}
                                      << "您确定要赠送给：[%6(10002)]5朵玫瑰吗？您将花费500个趣豆";
        // A value that is itself a placeholder, put where the next one was filled.
        QTest::newRow("value %1 under a repeated placeholder")
            << "%1 and %1" << QStringList{"%1"} << "%1 and %1";
        QTest::newRow("value naming a later placeholder") << "%1|%2" << QStringList{"%2", "x"} << "%2|x";
        // "%" + "1" from two neighbouring values: a second pass would see "%1" here.
        QTest::newRow("neighbouring values forming %1") << "%1%2" << QStringList{"%", "1"} << "%1";
        // %11 is the only placeholder, so it ranks lowest and takes the first value; the % inside
        // "50%" is copied without being read.
        QTest::newRow("lone two-digit placeholder takes the first value")
            << "%11" << QStringList{"50%"} << "50%";
        QTest::newRow("value ending in % before pattern digits") << "%1 2" << QStringList{"%"} << "% 2";
        QTest::newRow("no values at all") << "%1 %2" << QStringList{} << "%1 %2";
        // Numbers need not be contiguous: %3 is the second lowest present, so it takes the second
        // value, "b".
        QTest::newRow("gap in the numbers takes the next value") << "%1 %3" << QStringList{"a", "b"} << "a b";
        QTest::newRow("gap with one value keeps the higher") << "%1 %3" << QStringList{"a"} << "a %3";
        QTest::newRow("more values than placeholders") << "[%1]" << QStringList{"a", "b", "c"} << "[a]";
        QTest::newRow("values without any placeholder") << "plain" << QStringList{"a"} << "plain";
        QTest::newRow("empty value") << "<%1|%2>" << QStringList{"", "b"} << "<|b>";
        // A placeholder is at most two digits long: %100 is %10 followed by a literal "0".
        QTest::newRow("three digits read as two") << "%100" << QStringList{"x"} << "x0";
        // %01 ranks as number 1, so it takes the first value and %2 takes the second.
        QTest::newRow("leading zero") << "%01/%2" << QStringList{"one", "two"} << "one/two";
        QTest::newRow("percent before a letter") << "%a%1" << QStringList{"x"} << "%ax";
        // The first % is followed by another % rather than a digit, so it stays; the second starts
        // %1.
        QTest::newRow("double percent") << "%%1" << QStringList{"x"} << "%x";
        // 99 is the largest number two digits can hold and still counts as a placeholder.
        QTest::newRow("highest placeholder") << "%99" << QStringList{"x"} << "x";
    }

    void fillTemplate()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        QCOMPARE(commonui::FillTemplate(pattern, args), expected);
    }

    // The brace-list overload fills the same way as the list overload.
    void bothOverloadsFillAlike()
    {
        // Two values over placeholders 1, 2 and 3: %1 takes "a", %2 takes "b" at both places, and
        // %3 has no value left, so it stays.
        const QString pattern = QStringLiteral("%2:%1:%2:%3");
        const QString expected = QStringLiteral("b:a:b:%3");
        QCOMPARE(commonui::FillTemplate(pattern, {QStringLiteral("a"), QStringLiteral("b")}), expected);
        QCOMPARE(commonui::FillTemplate(pattern, QStringList{QStringLiteral("a"), QStringLiteral("b")}),
                 expected);
        // With a one-entry brace list, a value of "%1" is put in place of %1 and is not read
        // again.
        QCOMPARE(commonui::FillTemplate(QStringLiteral("%1"), {QStringLiteral("%1")}), QStringLiteral("%1"));
    }

    void fillNumbered_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both") << "u=%1&t=%2"
                              << "u=10001&t=abc";
        QTest::newRow("only the second") << "t=%2"
                                         << "t=abc";
        QTest::newRow("only the first") << "u=%1"
                                        << "u=10001";
        QTest::newRow("none") << "plain"
                              << "plain";
        QTest::newRow("beyond the arguments") << "%3%1"
                                              << "%310001";
        QTest::newRow("reversed") << "%2-%1"
                                  << "abc-10001";
        QTest::newRow("repeated") << "%2%2"
                                  << "abcabc";
        QTest::newRow("%0 is not a placeholder") << "%0%2"
                                                 << "%0abc";
    }

    void fillNumbered()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        // The values are fixed for every row: %1 always means "10001" and %2 always means "abc",
        // whatever else the pattern holds.
        QCOMPARE(commonui::FillNumbered(pattern, {QStringLiteral("10001"), QStringLiteral("abc")}), expected);
        QCOMPARE(commonui::FillNumbered(QStringLiteral("%1"), {QStringLiteral("%2"), QStringLiteral("x")}),
                 QStringLiteral("%2")); // one pass
    }

    // By number, a value holding a placeholder is not filled either.
    void fillNumberedFillsOnce_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("value naming an earlier placeholder") << "%1/%2" << QStringList{"x", "%1"} << "x/%1";
        QTest::newRow("neighbouring values forming %2") << "%1%2" << QStringList{"%", "2"} << "%2";
        QTest::newRow("no values") << "%1" << QStringList{} << "%1";
    }

    void fillNumberedFillsOnce()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        QString filled;
        // The rows carry either no values or exactly two. value() returns an empty string for an
        // index past the end, so the two-entry brace list is always well formed.
        if (args.isEmpty())
            filled = commonui::FillNumbered(pattern, {});
        else
            filled = commonui::FillNumbered(pattern, {args.value(0), args.value(1)});
        QCOMPARE(filled, expected);
    }

    // Where QString::arg(a, b, c) reads the same placeholders, it gives the same text.
    void fillTemplateAgreesWithQtForPlainArguments_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("link") << "<a onclick=\"f('%2', '%3')\">[%3]%1</a>";
        QTest::newRow("two digits") << "%12 %3 %1";
        QTest::newRow("leading zero") << "%01%02%03";
        QTest::newRow("percent signs") << "100% %1% %2 %3";
    }

    void fillTemplateAgreesWithQtForPlainArguments()
    {
        QFETCH(QString, pattern);
        // QString::arg with several strings also replaces the lowest-numbered placeholder first.
        // For "%12 %3 %1" both give "c b a": %1 takes a, %3 takes b and %12 takes c.
        QCOMPARE(commonui::FillTemplate(pattern, {"a", "b", "c"}), pattern.arg("a", "b", "c"));
    }
};

QTEST_MAIN(TestTextTemplate)
#include "tst_texttemplate.moc"
