// The numbered text table: the texts by id, built once.

#include <QtTest>

#include "host/CTextTable.h"

// Reads fixed ids from the singleton table. Ids from 0 to 651 hold texts, while 652 and negative
// ids give an empty string. Id 175, inside that range, is expected empty too.
class TestHostText : public QObject
{
    Q_OBJECT

private slots:
    // The rows cover both ends of the table, a sample of ids inside it, and ids just past each
    // end.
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
        // Also requires the rows expecting text to get non-empty text and the edge rows to get
        // empty text.
        QCOMPARE(CTextTable::Instance().Text(id).isEmpty(), text.isEmpty());
    }

    // Two calls must return the same object, and BuildCount must still be 1 after tableTexts has
    // read every row, so the table is built once per process.
    void tableIsBuiltOnce()
    {
        const CTextTable* first = &CTextTable::Instance();
        const CTextTable* second = &CTextTable::Instance();
        QCOMPARE(first, second);
        QCOMPARE(CTextTable::BuildCount(), 1);
    }
};

QTEST_MAIN(TestHostText)
#include "tst_hosttext.moc"
