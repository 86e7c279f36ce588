// The luxury dialog's companions: the gift list that reports each leave of the
// pointer, and the floating card that plays a gift's animation under its name.

#include <QCursor>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "LuxuryFixture.h"
#include "TestSupport.h"
#include "luxury/CGiftLuxuryListWid.h"
#include "luxury/CLuxuryGiftPreview.h"

namespace {

// The exact rich text the card's name label should hold: each test fills %1 with the gift's name
// after escaping, and compares the whole string.
const QString kNameTemplate =
    QStringLiteral("<html><head/><body><p><span style=' color:#333333;'>%1</span></p></body></html>");

// Grabs the widget's pixels and converts them to ARGB32, so two renderings can be compared with ==
// whatever format grab() returns.
QImage Rendering(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Drives CGiftLuxuryListWid and CLuxuryGiftPreview against a simulated host that init() rebuilds
// for every test, so catalogue changes made by one test never reach the next.
class TestLuxuryPreview : public QObject
{
    Q_OBJECT

    hostsim::HostSim* m_host = nullptr;

private slots:
    void init()
    {
        // Nothing of the pointer's last position may reach the next test's windows.
        QCursor::setPos(0, 0);
        // Each test gets a fresh host, installed and then filled with the fixture's luxury gift
        // catalogue; tests may then replace gifts or remove components.
        m_host = new hostsim::HostSim;
        m_host->Install();
        luxuryfixture::Populate(*m_host);
    }

    void cleanup()
    {
        // The host is deleted before the check, so any window still alive afterwards was leaked by
        // the test or the widgets it made.
        delete m_host;
        m_host = nullptr;
        // LeftoverTopLevels() is called a second time only to build the failure message from the
        // same names.
        QVERIFY2(LeftoverTopLevels().isEmpty(), qPrintable(LeftoverTopLevels().join(", ")));
    }

    // ---- the list -------------------------------------------------------------

    void listSettings()
    {
        // Checks only the settings made at construction; no items are added and nothing is shown.
        CGiftLuxuryListWid list;
        QCOMPARE(list.verticalScrollBar()->objectName(), QStringLiteral("commonstyle2"));
        QCOMPARE(list.frameShape(), QFrame::NoFrame);
        QCOMPARE(list.viewMode(), QListView::IconMode);
        QCOMPARE(list.movement(), QListView::Static);
        QCOMPARE(list.focusPolicy(), Qt::NoFocus);
        // Tracking must be on for the viewport as well, since pointer moves over the items reach
        // the viewport rather than the list itself.
        QVERIFY(list.hasMouseTracking());
        QVERIFY(list.viewport()->hasMouseTracking());
        QCOMPARE(list.resizeMode(), QListView::Adjust);
        QCOMPARE(list.iconSize(), QSize(128, 46));
        QCOMPARE(list.gridSize(), QSize(135, 50));
        QCOMPARE(list.styleSheet(),
                 QStringLiteral("QListView {\tshow-decoration-selected: 1;background: transparent;}"));
    }

    // Moving between items inside the list must emit nothing; each exit must emit sigLeaveEvent
    // exactly once, including an exit after the pointer comes back in.
    void listReportsEachLeaveOnce()
    {
        CGiftLuxuryListWid list;
        for (int i = 0; i < 4; ++i)
            list.addItem(new QListWidgetItem(QStringLiteral("礼物%1").arg(i)));
        // The list covers 300..600 by 300..500 on screen, so the points (50, 50) and (60, 60) used
        // below lie outside it.
        list.setGeometry(300, 300, 300, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy leaves(&list, &CGiftLuxuryListWid::sigLeaveEvent);

        // visualItemRect is in viewport coordinates, and QCursor::setPos takes global ones, so the
        // item centres are mapped through the viewport.
        const QPoint inside = list.viewport()->mapToGlobal(list.visualItemRect(list.item(0)).center());
        const QPoint elsewhereInside =
            list.viewport()->mapToGlobal(list.visualItemRect(list.item(1)).center());
        QCursor::setPos(inside);
        QCoreApplication::processEvents();
        QCursor::setPos(elsewhereInside);
        QCoreApplication::processEvents();
        QCOMPARE(leaves.count(), 0);

        QCursor::setPos(50, 50);
        // The leave arrives through the event loop, so the count is polled until it reaches 1
        // rather than read at once.
        QTRY_COMPARE(leaves.count(), 1);
        QCursor::setPos(inside);
        QCoreApplication::processEvents();
        QCursor::setPos(60, 60);
        QTRY_COMPARE(leaves.count(), 2);
        // Waiting 50 ms and checking again catches a second, late signal for the same exit.
        QTest::qWait(50);
        QCOMPARE(leaves.count(), 2);
    }

    // ---- the card -------------------------------------------------------------

    void cardConstruction()
    {
        // The card must be a fixed 175 by 100 translucent, frameless tool window that starts
        // hidden. It must hold one fully cached QMovie, already set on lbImage, and only the name
        // label visible.
        CLuxuryGiftPreview card;
        QCOMPARE(card.size(), QSize(175, 100));
        QCOMPARE(card.minimumSize(), QSize(175, 100));
        QCOMPARE(card.maximumSize(), QSize(175, 100));
        QVERIFY(card.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(card.windowFlags().testFlag(Qt::Tool));
        QVERIFY(card.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(card.isHidden());
        QVERIFY(card.findChild<QWidget*>(QStringLiteral("GiftPanel_Preview_bg")));
        QVERIFY(!card.findChild<QWidget*>(QStringLiteral("widgetFrame")));
        QVERIFY(!card.findChild<QWidget*>(QStringLiteral("lbTip1")));
        QVERIFY(card.findChild<QLabel*>(QStringLiteral("GiftPanel_Tip1"))->isHidden());
        QVERIFY(card.findChild<QLabel*>(QStringLiteral("lbPrice"))->isHidden());
        QVERIFY(!card.findChild<QLabel*>(QStringLiteral("lbName"))->isHidden());
        const QList<QMovie*> movies = card.findChildren<QMovie*>();
        QCOMPARE(movies.size(), 1);
        QCOMPARE(movies.first()->cacheMode(), QMovie::CacheAll);
        QCOMPARE(card.findChild<QLabel*>(QStringLiteral("lbImage"))->movie(), movies.first());
    }

    // Three ways a lookup can fail: an id (424242) missing from a working catalogue, either before
    // or after a real gift was shown, or a known id with the IPropData component removed from the
    // host.
    void cardIgnoresGiftsItCannotFind_data()
    {
        QTest::addColumn<bool>("withCatalogue");
        QTest::addColumn<bool>("shownBefore");
        QTest::newRow("unknown id, never shown") << true << false;
        QTest::newRow("unknown id, after a gift") << true << true;
        QTest::newRow("no catalogue") << false << true;
    }

    void cardIgnoresGiftsItCannotFind()
    {
        QFETCH(bool, withCatalogue);
        QFETCH(bool, shownBefore);
        CLuxuryGiftPreview card;
        auto* name = card.findChild<QLabel*>(QStringLiteral("lbName"));
        QMovie* movie = card.findChild<QMovie*>();
        // Showing and hiding gift 3001 first gives the name and movie file real values, so the
        // test can see whether a failed lookup overwrites them.
        if (shownBefore) {
            card.ShowGift(3001);
            card.hide();
        }
        const QString nameBefore = name->text();
        const QString fileBefore = movie->fileName();
        // Removal must report success, or the row would not test a missing catalogue at all.
        if (!withCatalogue)
            QVERIFY(m_host->RemoveComponent("IPropData"));

        // A failed lookup must leave the card hidden and keep the earlier name and movie file.
        card.ShowGift(withCatalogue ? 424242 : 3998);
        QVERIFY(!card.isVisible());
        QCOMPARE(name->text(), nameBefore);
        QCOMPARE(movie->fileName(), fileBefore);
    }

    // The name must be set as text. Markup is escaped (for example "&amp;" becomes "&amp;amp;"),
    // and a literal "%1" is kept, so the name is not run through arg() a second time.
    void cardShowsTheGiftsNameAsText_data()
    {
        QTest::addColumn<QString>("giftName");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QStringLiteral("豪华马车") << kNameTemplate.arg(QStringLiteral("豪华马车"));
        QTest::newRow("markup stays text")
            << QStringLiteral("<b>马车</b>&amp;")
            << kNameTemplate.arg(QStringLiteral("&lt;b&gt;马车&lt;/b&gt;&amp;amp;"));
        QTest::newRow("placeholder stays")
            << QStringLiteral("马车%1") << kNameTemplate.arg(QStringLiteral("马车%1"));
    }

    void cardShowsTheGiftsNameAsText()
    {
        QFETCH(QString, giftName);
        QFETCH(QString, shown);
        // The catalogue is replaced by a single gift 3001 carrying the row's name.
        m_host->SetLuxuryGifts({luxuryfixture::Gift(3001, 100, giftName, QStringLiteral("辆"))});
        CLuxuryGiftPreview card;
        card.ShowGift(3001);
        QVERIFY(card.isVisible());
        QCOMPARE(card.findChild<QLabel*>(QStringLiteral("lbName"))->text(), shown);
    }

    // Showing a second gift must reuse the card's one QMovie. It must point it at the second file,
    // keep it running with more than one frame, and leave it attached to lbImage.
    void twoGiftsInARowLeaveOneMovieOnTheSecond()
    {
        CLuxuryGiftPreview card;
        card.ShowGift(3001);
        card.ShowGift(3998);
        QVERIFY(card.isVisible());
        const QList<QMovie*> movies = card.findChildren<QMovie*>();
        QCOMPARE(movies.size(), 1);
        QMovie* movie = movies.first();
        QCOMPARE(movie->fileName(), m_host->FindGift(3998)->animationPath);
        QCOMPARE(movie->state(), QMovie::Running);
        QVERIFY(movie->frameCount() > 1);
        auto* image = card.findChild<QLabel*>(QStringLiteral("lbImage"));
        QCOMPARE(image->movie(), movie);
        // On its first frame: the second gift's picture, not the first one's.
        const QImage first = QImage(m_host->FindGift(3998)->animationPath)
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // QImage on an animated file reads its first frame. Both sides are converted to the same
        // premultiplied format, so only the pixels are compared.
        QCOMPARE(movie->currentImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), first);
    }

    void unplayableAnimationShowsNoPicture_data()
    {
        // Rows: a path that does not exist, a file written at run time that holds only a GIF
        // header, and an empty path.
        QTest::addColumn<QString>("animation"); // "broken" stands for a file that is no picture
        QTest::newRow("missing file") << QStringLiteral("/nonexistent/luxury/9999.gif");
        QTest::newRow("not a picture") << QStringLiteral("broken");
        QTest::newRow("no path") << QString();
    }

    void unplayableAnimationShowsNoPicture()
    {
        QFETCH(QString, animation);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The broken file lives in the temporary directory, which stays alive until the end of the
        // test, so the path is valid while the card loads it.
        if (animation == QLatin1String("broken")) {
            animation = dir.filePath(QStringLiteral("broken.gif"));
            QFile file(animation);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("GIF89a but nothing after it");
        }
        // Gift 3002 gets the row's unplayable animation, while 3001 keeps the fixture's animation
        // and serves as the playable contrast.
        GiftInfoPtr unplayable =
            luxuryfixture::Gift(3002, 300000, QStringLiteral("私人飞机"), QStringLiteral("架"));
        unplayable->animationPath = animation;
        m_host->SetLuxuryGifts(
            {luxuryfixture::Gift(3001, 100000, QStringLiteral("豪华马车"), QStringLiteral("辆")),
             unplayable});
        CLuxuryGiftPreview card;
        // The card is shown before the first grab, so blank is the label as it really renders with
        // no movie.
        card.show();
        auto* image = card.findChild<QLabel*>(QStringLiteral("lbImage"));

        const QImage blank = Rendering(image);

        card.ShowGift(3001);
        const QImage playing = Rendering(image);
        QVERIFY(playing != blank);
        // An unplayable gift must still show the card and the gift's name. The picture must fall
        // back to blank, and no extra QMovie may be created.
        card.ShowGift(3002);
        QVERIFY(card.isVisible());
        QCOMPARE(card.findChild<QLabel*>(QStringLiteral("lbName"))->text(),
                 kNameTemplate.arg(QStringLiteral("私人飞机")));
        QVERIFY(Rendering(image) == blank);
        QCOMPARE(card.findChildren<QMovie*>().size(), 1);

        // The next playable gift gets its picture back.
        card.ShowGift(3001);
        QCOMPARE(image->movie(), card.findChild<QMovie*>());
        QVERIFY(Rendering(image) == playing);
    }
};

// QTEST_MAIN supplies main(), creating the application and running the private slots in order. The
// moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestLuxuryPreview)
#include "tst_luxurypreview.moc"
