// Totals of a gift send: price times count in 64 bits, never wrapped to a small
// number, negative products as 0; and the amount as the user reads it, whole beans up
// to 900000000, ten-thousands above, for totals beyond the 32 bits of a balance too.

#include <QtTest>

#include <limits>

#include "common/BeanTotal.h"

class TestBeanTotal : public QObject
{
    Q_OBJECT

private slots:
    // Prices and counts come from 32-bit values (signed or unsigned): every product
    // of two such values is exact.
    void total_data()
    {
        QTest::addColumn<qint64>("price");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<quint64>("total");
        const qint64 intMax = std::numeric_limits<qint32>::max();
        const qint64 intMin = std::numeric_limits<qint32>::min();
        const qint64 uintMax = std::numeric_limits<quint32>::max();
        QTest::newRow("ordinary") << qint64(100) << qint64(5) << quint64(500);
        QTest::newRow("free gift") << qint64(0) << qint64(99) << quint64(0);
        QTest::newRow("no pieces") << qint64(100) << qint64(0) << quint64(0);
        QTest::newRow("negative price") << qint64(-100) << qint64(5) << quint64(0);
        QTest::newRow("negative count") << qint64(100) << qint64(-5) << quint64(0);
        QTest::newRow("most negative product") << intMin << intMax << quint64(0);
        // Two negative factors make a positive product.
        QTest::newRow("both negative") << qint64(-2) << qint64(-3) << quint64(6);
        QTest::newRow("just above a balance") << qint64(65536) << qint64(65536) << quint64(4294967296u);
        QTest::newRow("largest balance") << uintMax << qint64(1) << quint64(4294967295u);
        QTest::newRow("twice the largest balance") << uintMax << qint64(2) << quint64(8589934590u);
        QTest::newRow("largest signed factors") << intMax << intMax << quint64(4611686014132420609u);
        QTest::newRow("smallest signed factors") << intMin << intMin << quint64(4611686018427387904u);
        // Beyond what any send passes: no wrap (undefined for signed numbers).
        const qint64 int64Max = std::numeric_limits<qint64>::max();
        const qint64 int64Min = std::numeric_limits<qint64>::min();
        QTest::newRow("positive product beyond 64 bits saturates")
            << int64Max << qint64(2) << std::numeric_limits<quint64>::max();
        QTest::newRow("negative product beyond 64 bits is 0") << int64Min << qint64(3) << quint64(0);
        QTest::newRow("two huge negatives saturate") << int64Min << qint64(-2) << std::numeric_limits<quint64>::max();
        QTest::newRow("largest unsigned price, largest count")
            << uintMax << intMax << quint64(9223372030412324865u);
    }

    void total()
    {
        QFETCH(qint64, price);
        QFETCH(qint64, count);
        QFETCH(quint64, total);
        QCOMPARE(beantotal::Total(price, count), total);
        QCOMPARE(beantotal::Total(count, price), total);
    }

    void format_data()
    {
        QTest::addColumn<quint64>("total");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << quint64(0) << QStringLiteral("0豆");
        QTest::newRow("no grouping") << quint64(1234567) << QStringLiteral("1234567豆");
        QTest::newRow("limit stays whole") << quint64(900000000) << QStringLiteral("900000000豆");
        QTest::newRow("one above the limit") << quint64(900000001) << QStringLiteral("90000万 豆");
        QTest::newRow("ten-thousands cut, not rounded") << quint64(900019999) << QStringLiteral("90001万 豆");
        QTest::newRow("largest balance") << quint64(0xFFFFFFFFu) << QStringLiteral("429496万 豆");
        QTest::newRow("first total above 32 bits") << quint64(0x100000000u) << QStringLiteral("429496万 豆");
        QTest::newRow("nine billion") << quint64(9000000000u) << QStringLiteral("900000万 豆");
        QTest::newRow("largest send")
            << quint64(9223372030412324865u) << QStringLiteral("922337203041232万 豆");
        QTest::newRow("largest 64-bit")
            << std::numeric_limits<quint64>::max() << QStringLiteral("1844674407370955万 豆");
    }

    void format()
    {
        QFETCH(quint64, total);
        QFETCH(QString, text);
        QCOMPARE(beantotal::Format(total), text);
    }

    // The total of a send that no balance can pay stays large on the label: it is not
    // wrapped to 32 bits on the way.
    void unpayableTotalIsShownWhole()
    {
        const quint64 total = beantotal::Total(std::numeric_limits<quint32>::max(), 3);
        QVERIFY(total > beantotal::kMaxBalance);
        QCOMPARE(beantotal::Format(total), QStringLiteral("1288490万 豆"));
    }
};

QTEST_MAIN(TestBeanTotal)
#include "tst_beantotal.moc"
