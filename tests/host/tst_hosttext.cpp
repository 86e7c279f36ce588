// Shared texts: the numbered text table, template filling and the host's 8-bit strings.

#include <QTextCodec>
#include <QtTest>

#include "host/CTextTable.h"
#include "common/TextCodec.h"
#include "common/TextTemplate.h"

class TestHostText : public QObject
{
    Q_OBJECT

private slots:
    void tableTexts_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("first") << 0 << QStringLiteral("提示信息");
        QTest::newRow("noble 1") << 141 << QStringLiteral("国王");
        QTest::newRow("noble 6") << 146 << QStringLiteral("男爵");
        QTest::newRow("blue") << 147 << QStringLiteral("蓝钻VIP");
        QTest::newRow("purple") << 149 << QStringLiteral("紫钻VIP");
        QTest::newRow("pretty") << 150 << QStringLiteral("靓号");
        QTest::newRow("chat font") << 151 << QStringLiteral("微软雅黑");
        QTest::newRow("title") << 172 << QStringLiteral("系统提示");
        QTest::newRow("choose gift") << 173 << QStringLiteral("请选择赠送的礼物");
        QTest::newRow("count") << 174 << QStringLiteral("请输入正确的数量");
        QTest::newRow("left") << 178 << QStringLiteral("您要赠与礼物的好友已经离开，请重新选择");
        QTest::newRow("confirm") << 179
                                 << QStringLiteral("您确定要赠送给：[%1(%2)]%3%4%5吗？您将花费%6个趣豆");
        QTest::newRow("last") << 651 << QStringLiteral("邀请PK(连麦)");
        QTest::newRow("past the end") << 652 << QString();
        QTest::newRow("negative") << -1 << QString();
        QTest::newRow("recharge address not carried") << 175 << QString();
    }

    void tableTexts()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        QCOMPARE(CTextTable::Instance().Text(id), text);
        QCOMPARE(CTextTable::Instance().Text(id).isEmpty(), text.isEmpty());
    }

    void tableIsBuiltOnce()
    {
        const CTextTable* first = &CTextTable::Instance();
        const CTextTable* second = &CTextTable::Instance();
        QCOMPARE(first, second);
        QCOMPARE(CTextTable::BuildCount(), 1);
    }

    void fillTemplate_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in order") << "%1-%2" << QStringList{"a", "b"} << "a-b";
        QTest::newRow("repeated placeholder") << "[%3](%3)%1" << QStringList{"x", "y"} << "[y](y)x";
        QTest::newRow("lowest first") << "%2(%3)" << QStringList{"nick", "10001"} << "nick(10001)";
        QTest::newRow("substituted text is not scanned again")
            << "<a>%1</a>%2" << QStringList{"%2%1", "B"} << "<a>%2%1</a>B";
        QTest::newRow("fewer args leave the rest") << "%1 %2" << QStringList{"a"} << "a %2";
        QTest::newRow("two digits") << "%10/%9" << QStringList{"nine", "ten"} << "ten/nine";
        QTest::newRow("percent sign alone") << "100% %1" << QStringList{"ok"} << "100% ok";
        QTest::newRow("%0 is not a placeholder") << "%0%1" << QStringList{"z"} << "%0z";
        QTest::newRow("trailing percent") << "%1%" << QStringList{"z"} << "z%";
        QTest::newRow("empty pattern") << "" << QStringList{"z"} << "";
        QTest::newRow("confirmation") << "您确定要赠送给：[%1(%2)]%3%4%5吗？您将花费%6个趣豆"
                                      << QStringList{"%6", "10002", "5", "朵", "玫瑰", "500"}
                                      << "您确定要赠送给：[%6(10002)]5朵玫瑰吗？您将花费500个趣豆";
    }

    void fillTemplate()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        QCOMPARE(commonui::FillTemplate(pattern, args), expected);
    }

    void fillNumbered_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both") << "u=%1&t=%2" << "u=10001&t=abc";
        QTest::newRow("only the second") << "t=%2" << "t=abc";
        QTest::newRow("only the first") << "u=%1" << "u=10001";
        QTest::newRow("none") << "plain" << "plain";
        QTest::newRow("beyond the arguments") << "%3%1" << "%310001";
    }

    void fillNumbered()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(commonui::FillNumbered(pattern, {QStringLiteral("10001"), QStringLiteral("abc")}), expected);
        QCOMPARE(commonui::FillNumbered(QStringLiteral("%1"), {QStringLiteral("%2"), QStringLiteral("x")}),
                 QStringLiteral("%2")); // one pass
    }

    void fillTemplateAgreesWithQtForPlainArguments()
    {
        const QString pattern = QStringLiteral("<a onclick=\"f('%2', '%3')\">[%3]%1</a>");
        QCOMPARE(commonui::FillTemplate(pattern, {"a", "b", "c"}), pattern.arg("a", "b", "c"));
    }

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
};

QTEST_MAIN(TestHostText)
#include "tst_hosttext.moc"
