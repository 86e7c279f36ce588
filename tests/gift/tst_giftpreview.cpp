// The gift preview card: texts, tips, size and placement.

#include <QLabel>
#include <QMovie>
#include <QtTest>

#include "TestSupport.h"
#include "giftdialog/CGiftPreview.h"
#include "hostsim/HostSim.h"

namespace {

// Builds a common gift with a fixed name. description and animationPath are left empty unless
// given.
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

// The rich text the card's labels are expected to hold: one paragraph with one coloured span. The
// colour is given as hex without the '#'.
QString Span(const QString& color, const QString& text)
{
    return QStringLiteral("<html><head/><body><p><span style=' color:#%1;'>%2</span></p></body></html>")
        .arg(color, text);
}

// One case of tipsAndSizes(); a field a row does not set keeps the value below.
struct PreviewCase
{
    // tip is the raw tip, split on '#'. The first part goes to tip1 and the second part replaces
    // the price line in tip2.
    QString tip;
    QString description;
    bool tip1Shown = false;
    QString tip1;
    QString tip2;
    // Expected card height; the width is always 110.
    int height = 0;
};

} // namespace

// Registers PreviewCase so it can be passed through a QTest data column.
Q_DECLARE_METATYPE(PreviewCase)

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
        // Any leftover windows are named in the failure message.
        QVERIFY2(LeftoverTopLevels().isEmpty(), qPrintable(LeftoverTopLevels().join(", ")));
    }

    void priceText_data()
    {
        QTest::addColumn<int>("price");
        QTest::addColumn<QString>("text");
        // Below 10000 the price is shown as it is. From 10000 up it is shown in units of 万 with
        // the remainder dropped, so 25000 becomes 2万.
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
        QTest::addColumn<PreviewCase>("row");
        // The default second line, shown when the tip supplies no second part: a price of 10000
        // gives 1万.
        const QString price = Span("555555", QStringLiteral("价格: 1万趣豆"));
        {
            PreviewCase row;
            row.tip = "";
            row.tip2 = price;
            // Heights are 128 when tip1 is hidden, 146 when tip1 shows a tip part, and 158 in the
            // description row.
            row.height = 128;
            QTest::newRow("no tip") << row;
        }
        {
            PreviewCase row;
            row.tip = "限时";
            row.tip1Shown = true;
            row.tip1 = "限时";
            row.tip2 = price;
            row.height = 146;
            QTest::newRow("first part only") << row;
        }
        {
            PreviewCase row;
            row.tip = "A#B";
            row.tip1Shown = true;
            row.tip1 = "A";
            // The second part is shown in the colour e82c14 in place of the price.
            row.tip2 = Span("e82c14", "B");
            row.height = 146;
            QTest::newRow("both parts") << row;
        }
        {
            PreviewCase row;
            row.tip = "#B";
            row.tip2 = Span("e82c14", "B");
            row.height = 128;
            QTest::newRow("second part only") << row;
        }
        // Only the first two parts count: what follows a second separator is not shown.
        {
            PreviewCase row;
            row.tip = "A#B#C";
            row.tip1Shown = true;
            row.tip1 = "A";
            row.tip2 = Span("e82c14", "B");
            row.height = 146;
            QTest::newRow("three parts") << row;
        }
        {
            PreviewCase row;
            row.tip = "A#B#C#D";
            row.tip1Shown = true;
            row.tip1 = "A";
            row.tip2 = Span("e82c14", "B");
            row.height = 146;
            QTest::newRow("four parts") << row;
        }
        {
            PreviewCase row;
            row.tip = "#B#";
            // An empty first part leaves tip1 hidden even though a second part exists.
            row.tip2 = Span("e82c14", "B");
            row.height = 128;
            QTest::newRow("leading and trailing") << row;
        }
        // An empty second part still stands in for the price.
        {
            PreviewCase row;
            row.tip = "A#";
            row.tip1Shown = true;
            row.tip1 = "A";
            row.tip2 = Span("e82c14", "");
            row.height = 146;
            QTest::newRow("trailing separator") << row;
        }
        {
            PreviewCase row;
            row.tip = "A##C";
            row.tip1Shown = true;
            row.tip1 = "A";
            row.tip2 = Span("e82c14", "");
            row.height = 146;
            QTest::newRow("empty middle part") << row;
        }
        {
            PreviewCase row;
            row.tip = "#";
            row.tip2 = Span("e82c14", "");
            row.height = 128;
            QTest::newRow("separator only") << row;
        }
        {
            PreviewCase row;
            row.tip = "##";
            row.tip2 = Span("e82c14", "");
            row.height = 128;
            QTest::newRow("separators only") << row;
        }
        {
            PreviewCase row;
            row.tip = "A#B";
            // A non-empty description takes tip1's place over the tip's first part. tip2 then goes
            // back to the price even though the tip has a second part.
            row.description = "很长的介绍";
            row.tip1Shown = true;
            row.tip1 = "很长的介绍";
            row.tip2 = price;
            row.height = 158;
            QTest::newRow("description wins") << row;
        }
    }

    void tipsAndSizes()
    {
        QFETCH(PreviewCase, row);
        // Gift 1001's price of 10000 matches the price text above.
        m_host->SetCommonGifts({Gift(1001, 10000, row.tip, row.description)});
        QWidget dialog;
        CGiftPreview preview(&dialog);
        preview.ShowGift(1001, QPoint(300, 400));
        auto* label1 = preview.findChild<QLabel*>(QStringLiteral("GiftPanel_Tip1"));
        QCOMPARE(!label1->isHidden(), row.tip1Shown);
        if (row.tip1Shown)
            QCOMPARE(label1->text(), row.tip1);
        QCOMPARE(preview.findChild<QLabel*>(QStringLiteral("lbTip2"))->text(), row.tip2);
        QCOMPARE(preview.findChild<QLabel*>(QStringLiteral("lbName"))->text(),
                 Span("333333", QStringLiteral("玫瑰")));
        QCOMPARE(preview.size(), QSize(110, row.height));
        // On top of the cell, centred 22 pixels right of its left edge.
        QCOMPARE(preview.pos(), QPoint(300 + 22 - 55, 400 - row.height));
        QVERIFY(preview.isVisible());
    }

    void flashGiftsHaveNoDescription()
    {
        FlashGiftPtr f(new CFlashGift);
        f->flashId = 5001;
        f->name = QStringLiteral("烟花");
        // A flash gift's tip goes to tip1 and its price of 500 to tip2, at the height of 146 used
        // when tip1 is shown.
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
        // An unknown id leaves a never-shown card hidden. Once the card is shown, an unknown id
        // neither hides nor moves it.
        preview.ShowGift(4242, QPoint(0, 200));
        QVERIFY(!preview.isVisible());
        preview.ShowGift(1001, QPoint(0, 200));
        const QPoint shownAt = preview.pos();
        preview.ShowGift(4242, QPoint(500, 500));
        QVERIFY(preview.isVisible());
        QCOMPARE(preview.pos(), shownAt);
        // With the IPropData component removed, even a known gift leaves the card where it was.
        m_host->RemoveComponent("IPropData");
        preview.ShowGift(1001, QPoint(500, 500));
        QCOMPARE(preview.pos(), shownAt);
    }

    void animationFallsBackToTheDefault()
    {
        // An animation path that does not exist falls back to the same built-in picture the cell
        // delegate uses.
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
        // The card must be a frameless tool window with a translucent background that mouse events
        // pass through.
        QVERIFY(preview.testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(preview.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(preview.windowFlags().testFlag(Qt::Tool));
        QVERIFY(preview.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(preview.objectName(), QStringLiteral("GiftPanel_Preview_bg"));
    }
};

QTEST_MAIN(TestGiftPreview)
#include "tst_giftpreview.moc"
