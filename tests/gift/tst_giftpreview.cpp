// The gift preview card: texts, tips, size and placement.

#include <QLabel>
#include <QMovie>
#include <QtTest>

#include "TestSupport.h"
#include "giftdialog/CGiftPreview.h"
#include "hostsim/HostSim.h"

namespace {

GiftInfoPtr Gift(int id, int price, const QString& tip, const QString& description = QString(),
                 const QString& animation = QString())
{
    GiftInfoPtr g(new GiftInfo);
    g->giftId = id;
    g->name = QStringLiteral("玫瑰");
    g->price = price;
    g->tip = tip;
    g->description = description;
    g->animationPath = animation;
    return g;
}

QString Span(const QString& color, const QString& text)
{
    return QStringLiteral("<html><head/><body><p><span style=' color:#%1;'>%2</span></p></body></html>")
        .arg(color, text);
}

} // namespace

class TestGiftPreview : public QObject
{
    Q_OBJECT

    hostsim::HostSim* m_host = nullptr;

private slots:
    void init()
    {
        m_host = new hostsim::HostSim;
        m_host->Install();
    }

    void cleanup()
    {
        delete m_host;
        QVERIFY2(LeftoverTopLevels().isEmpty(), qPrintable(LeftoverTopLevels().join(", ")));
    }

    void priceText_data()
    {
        QTest::addColumn<int>("price");
        QTest::addColumn<QString>("text");
        QTest::newRow("9999") << 9999 << "9999";
        QTest::newRow("10000") << 10000 << "1万";
        QTest::newRow("25000") << 25000 << "2万";
        QTest::newRow("0") << 0 << "0";
    }

    void priceText()
    {
        QFETCH(int, price);
        QFETCH(QString, text);
        QCOMPARE(CGiftPreview::PriceText(price), text);
    }

    void tipsAndSizes_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("tip1Shown");
        QTest::addColumn<QString>("tip1");
        QTest::addColumn<QString>("tip2");
        QTest::addColumn<int>("height");
        const QString price = Span("555555", QStringLiteral("价格: 1万趣豆"));
        QTest::newRow("no tip") << ""
                                << "" << false << "" << price << 128;
        QTest::newRow("first part only") << "限时"
                                         << "" << true << "限时" << price << 146;
        QTest::newRow("both parts") << "A#B"
                                    << "" << true << "A" << Span("e82c14", "B") << 146;
        QTest::newRow("second part only") << "#B"
                                          << "" << false << "" << Span("e82c14", "B") << 128;
        // Only the first two parts count: what follows a second separator is not shown.
        QTest::newRow("three parts") << "A#B#C"
                                     << "" << true << "A" << Span("e82c14", "B") << 146;
        QTest::newRow("four parts") << "A#B#C#D"
                                    << "" << true << "A" << Span("e82c14", "B") << 146;
        QTest::newRow("leading and trailing") << "#B#"
                                              << "" << false << "" << Span("e82c14", "B") << 128;
        // An empty second part still stands in for the price.
        QTest::newRow("trailing separator") << "A#"
                                            << "" << true << "A" << Span("e82c14", "") << 146;
        QTest::newRow("empty middle part") << "A##C"
                                           << "" << true << "A" << Span("e82c14", "") << 146;
        QTest::newRow("separator only") << "#"
                                        << "" << false << "" << Span("e82c14", "") << 128;
        QTest::newRow("separators only") << "##"
                                         << "" << false << "" << Span("e82c14", "") << 128;
        QTest::newRow("description wins") << "A#B"
                                          << "很长的介绍" << true << "很长的介绍" << price << 158;
    }

    void tipsAndSizes()
    {
        QFETCH(QString, tip);
        QFETCH(QString, description);
        QFETCH(bool, tip1Shown);
        QFETCH(QString, tip1);
        QFETCH(QString, tip2);
        QFETCH(int, height);
        m_host->SetCommonGifts({Gift(1001, 10000, tip, description)});
        QWidget dialog;
        CGiftPreview preview(&dialog);
        preview.ShowGift(1001, QPoint(300, 400));
        auto* label1 = preview.findChild<QLabel*>(QStringLiteral("GiftPanel_Tip1"));
        QCOMPARE(!label1->isHidden(), tip1Shown);
        if (tip1Shown)
            QCOMPARE(label1->text(), tip1);
        QCOMPARE(preview.findChild<QLabel*>(QStringLiteral("lbTip2"))->text(), tip2);
        QCOMPARE(preview.findChild<QLabel*>(QStringLiteral("lbName"))->text(),
                 Span("333333", QStringLiteral("玫瑰")));
        QCOMPARE(preview.size(), QSize(110, height));
        // On top of the cell, centred 22 pixels right of its left edge.
        QCOMPARE(preview.pos(), QPoint(300 + 22 - 55, 400 - height));
        QVERIFY(preview.isVisible());
    }

    void flashGiftsHaveNoDescription()
    {
        FlashGiftPtr f(new CFlashGift);
        f->flashId = 5001;
        f->name = QStringLiteral("烟花");
        f->price = 500;
        f->tip = QStringLiteral("漂亮");
        m_host->SetFlashGifts({f});
        QWidget dialog;
        CGiftPreview preview(&dialog);
        preview.ShowFlashGift(5001, QPoint(100, 300));
        QCOMPARE(preview.findChild<QLabel*>(QStringLiteral("GiftPanel_Tip1"))->text(),
                 QStringLiteral("漂亮"));
        QCOMPARE(preview.findChild<QLabel*>(QStringLiteral("lbTip2"))->text(),
                 Span("555555", QStringLiteral("价格: 500趣豆")));
        QCOMPARE(preview.size(), QSize(110, 146));
    }

    void unknownGiftLeavesTheCardAsItWas()
    {
        m_host->SetCommonGifts({Gift(1001, 50, QString())});
        QWidget dialog;
        CGiftPreview preview(&dialog);
        preview.ShowGift(4242, QPoint(0, 200));
        QVERIFY(!preview.isVisible());
        preview.ShowGift(1001, QPoint(0, 200));
        const QPoint shownAt = preview.pos();
        preview.ShowGift(4242, QPoint(500, 500));
        QVERIFY(preview.isVisible());
        QCOMPARE(preview.pos(), shownAt);
        m_host->RemoveComponent("IPropData");
        preview.ShowGift(1001, QPoint(500, 500));
        QCOMPARE(preview.pos(), shownAt);
    }

    void animationFallsBackToTheDefault()
    {
        m_host->SetCommonGifts({Gift(1001, 50, QString(), QString(), QStringLiteral("/no/such.gif"))});
        QWidget dialog;
        CGiftPreview preview(&dialog);
        preview.ShowGift(1001, QPoint(0, 200));
        QMovie* movie = preview.findChild<QLabel*>(QStringLiteral("lbImage"))->movie();
        QVERIFY(movie);
        QCOMPARE(movie->fileName(), QStringLiteral(":/common/common/default-gift.gif"));
    }

    void cardLetsTheMouseThrough()
    {
        QWidget dialog;
        CGiftPreview preview(&dialog);
        QVERIFY(preview.testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(preview.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(preview.windowFlags().testFlag(Qt::Tool));
        QVERIFY(preview.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(preview.objectName(), QStringLiteral("GiftPanel_Preview_bg"));
    }
};

QTEST_MAIN(TestGiftPreview)
#include "tst_giftpreview.moc"
