// The reward popups and the card animation: the popups' forms, texts and OK button;
// the card window, its view and the card's grow / turn / rest / shrink sequence and
// sweeping light.

#include <QAbstractAnimation>
#include <QGraphicsRotation>
#include <QGraphicsScene>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSequentialAnimationGroup>
#include <QStyleFactory>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "FortuneSkin.h"
#include "TestSupport.h"
#include "fucard/CFulcardWgt.h"
#include "fucard/CTaskWgt.h"
#include "fucard/FlipView.h"
#include "fucard/Picture.h"
#include "fucard/Widget.h"

using namespace fortunetest;

namespace {

// Collects the warnings printed while it lives.
class WarningCatcher
{
public:
    // Clears the shared list and installs Handle, keeping the previous handler. Because the list
    // is static, a second catcher would clear the first one's messages.
    WarningCatcher() { s_messages.clear(), m_previous = qInstallMessageHandler(&WarningCatcher::Handle); }
    // Restores whatever handler was active before this catcher was created.
    ~WarningCatcher() { qInstallMessageHandler(m_previous); }
    static QStringList Messages() { return s_messages; }

private:
    // Keeps warnings, criticals and fatals but drops debug and info. It never forwards, so caught
    // messages stay out of the test log while the catcher lives.
    static void Handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            s_messages << text;
    }
    // Static because a QtMessageHandler is a plain function pointer with no object to write into.
    static QStringList s_messages;
    QtMessageHandler m_previous = nullptr;
};
QStringList WarningCatcher::s_messages;

} // namespace

class TestFortunePopups : public QObject
{
    Q_OBJECT

    std::unique_ptr<FortuneSkin> m_skin;

private slots:
    // Fusion gives rendering independent of the platform style. The skin's constructor switches
    // the working directory so the relative picture paths resolve, and resetting it in
    // cleanupTestCase switches back and removes the files.
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        m_skin = std::make_unique<FortuneSkin>();
        QVERIFY(m_skin->IsValid());
    }

    void cleanupTestCase() { m_skin.reset(); }

    void cleanup()
    {
        // Closed popups and card windows go with their deferred deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QStringList leftovers = LeftoverTopLevels();
        // On failure, prints the names of the leftover windows.
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QStringLiteral(", "))));
    }

    // ---- reward popups ------------------------------------------------------------

    void popupForms_data()
    {
        // `which` is both the class to build and its object name; `background` is the resource
        // that the style sheet names.
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("styleSheet");
        QTest::addColumn<QString>("reward");
        QTest::addColumn<QString>("background");
        QTest::newRow("fortune card")
            << QStringLiteral("CFulcardWgt")
            << QStringLiteral("#CFulcardWgt{background-image: url(:/common/common/fulcard-bg.png);}")
            << QStringLiteral("你已获得70万趣豆福卡奖励") << QStringLiteral(":/common/common/fulcard-bg.png");
        QTest::newRow("task") << QStringLiteral("CTaskWgt")
                              << QStringLiteral(
                                     "#CTaskWgt{background-image: url(:/common/common/task-bg.png);}")
                              << QStringLiteral("你已获得30万趣豆任务奖励")
                              << QStringLiteral(":/common/common/task-bg.png");
    }

    void popupForms()
    {
        QFETCH(QString, which);
        QFETCH(QString, styleSheet);
        QFETCH(QString, reward);
        QFETCH(QString, background);
        // `owner` is declared before the unique_ptr, so the popup is destroyed first and leaves
        // owner's children; owner does not delete it a second time.
        QWidget owner;
        // A host skin that gives every widget a background.
        owner.setStyleSheet(QStringLiteral("QWidget { background: #eeeeee; }"));
        // The cast gives both branches of the conditional the same QWidget* type.
        std::unique_ptr<QWidget> popup(which == QStringLiteral("CTaskWgt")
                                           ? static_cast<QWidget*>(new CTaskWgt(&owner))
                                           : new CFulcardWgt(&owner));
        QCOMPARE(popup->objectName(), which);
        QCOMPARE(popup->size(), QSize(305, 393));
        QCOMPARE(popup->styleSheet(), styleSheet);
        // Though it has a parent, the popup is its own frameless Tool window without a maximize
        // hint.
        QVERIFY(popup->isWindow());
        QCOMPARE(popup->parentWidget(), &owner);
        QVERIFY(popup->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(popup->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(popup->windowType(), Qt::Tool);
        QVERIFY(!(popup->windowFlags() & Qt::WindowMaximizeButtonHint));

        struct Expected
        {
            const char* name;
            QRect geometry;
            QString text;
            int points;
        };
        // m_label must hold the row's reward text before any SetReward call.
        const Expected labels[] = {
            {"label1", QRect(122, 190, 50, 32), QStringLiteral("恭喜"), 20},
            {"m_label", QRect(27, 230, 250, 30), reward, 16},
            {"label2", QRect(114, 270, 77, 24), QStringLiteral("再接再厉"), 14},
        };
        for (const Expected& e : labels) {
            auto* label = popup->findChild<QLabel*>(QLatin1String(e.name));
            QVERIFY2(label, e.name);
            QCOMPARE(label->geometry(), e.geometry);
            QCOMPARE(label->text(), e.text);
            QCOMPARE(label->font().family(), QStringLiteral("Agency FB"));
            QCOMPARE(label->font().pointSize(), e.points);
            // The colour is only checked as a substring of each label's style sheet.
            QVERIFY(label->styleSheet().contains(QStringLiteral("#ffe281")));
        }
        auto* ok = popup->findChild<QPushButton*>(QStringLiteral("m_BtOk"));
        QVERIFY(ok);
        QCOMPARE(ok->geometry(), QRect(101, 330, 102, 32));
        // The button has no text; its whole look comes from ok_bt.png, drawn once without tiling.
        QVERIFY(ok->text().isEmpty());
        QVERIFY(ok->styleSheet().contains(QStringLiteral("url(:/common/common/ok_bt.png)")));
        QVERIFY(ok->styleSheet().contains(QStringLiteral("no-repeat")));

        // The style sheet's picture is painted: a corner of the rendered popup (clear
        // of the labels and the button) is the picture's own pixel there.
        const QImage picture(background);
        // A null image would make every pixel comparison below meaningless.
        QVERIFY(!picture.isNull());
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup.get()));
        // QColor(QRgb) ignores alpha, so only RGB is compared.
        const QImage drawn = popup->grab().toImage();
        // The corners of the labels too: they are drawn on the picture, not on a fill.
        for (const QPoint& at : {QPoint(30, 30), QPoint(150, 100), QPoint(20, 370), QPoint(123, 191),
                                 QPoint(28, 231), QPoint(115, 271)})
            QCOMPARE(QColor(drawn.pixel(at)), QColor(picture.pixel(at)));
    }

    void okButtonPicture()
    {
        // The popup has no parent here, so no host sheet affects the button.
        CTaskWgt popup(nullptr);
        auto* ok = popup.findChild<QPushButton*>(QStringLiteral("m_BtOk"));
        const QImage picture(QStringLiteral(":/common/common/ok_bt.png"));
        QVERIFY(!picture.isNull());
        QImage drawn(ok->size(), QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        // DrawWindowBackground alone, onto a transparent image, renders just the button's own
        // background.
        ok->render(&drawn, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        // For the 102 x 32 button this is (51, 16), compared with the picture's pixel at the same
        // point, as the picture sits at the button's top-left.
        const QPoint centre(ok->width() / 2, ok->height() / 2);
        QCOMPARE(QColor(drawn.pixel(centre)), QColor(picture.pixel(centre)));
    }

    void reward_data()
    {
        // Below 10000 the number is printed as is; from 10000 up it is divided by 10000, truncated
        // and followed by 万. So 19999 gives 1, and 2147483647 gives 214748 with no overflow.
        QTest::addColumn<int>("beans");
        QTest::addColumn<QString>("text");
        QTest::newRow("700000") << 700000 << QStringLiteral("你已获得70万趣豆福卡奖励");
        QTest::newRow("10000") << 10000 << QStringLiteral("你已获得1万趣豆福卡奖励");
        QTest::newRow("19999 truncates") << 19999 << QStringLiteral("你已获得1万趣豆福卡奖励");
        QTest::newRow("9999") << 9999 << QStringLiteral("你已获得9999趣豆福卡奖励");
        QTest::newRow("0") << 0 << QStringLiteral("你已获得0趣豆福卡奖励");
        QTest::newRow("largest") << 2147483647 << QStringLiteral("你已获得214748万趣豆福卡奖励");
    }

    void reward()
    {
        QFETCH(int, beans);
        QFETCH(QString, text);
        CFulcardWgt popup(nullptr);
        // The second call replaces the text; it does not append.
        popup.SetReward(123456); // an earlier reward is replaced
        popup.SetReward(beans);
        QCOMPARE(popup.findChild<QLabel*>(QStringLiteral("m_label"))->text(), text);
    }

    void okClosesAndDeletes_data()
    {
        QTest::addColumn<bool>("task");
        QTest::newRow("fortune card") << false;
        QTest::newRow("task") << true;
    }

    void okClosesAndDeletes()
    {
        QFETCH(bool, task);
        QWidget owner;
        // The QPointer shows when the deferred delete has happened; without it the stack owner
        // would delete the popup at scope end and hide a missing WA_DeleteOnClose.
        QPointer<QWidget> popup =
            task ? static_cast<QWidget*>(new CTaskWgt(&owner)) : new CFulcardWgt(&owner);
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QTest::mouseClick(popup->findChild<QPushButton*>(QStringLiteral("m_BtOk")), Qt::LeftButton);
        // Straight after the click the popup is either already gone or hidden.
        QVERIFY(!popup || popup->isHidden());
        // Waits through the event loop until the deferred deletion runs.
        QTRY_VERIFY(popup.isNull());
    }

    // ---- the card window ------------------------------------------------------------

    void cardWindowLetsClicksThrough()
    {
        Widget window;
        QCOMPARE(window.objectName(), QStringLiteral("Widget"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Widget"));
        QCOMPARE(window.size(), QSize(135, 195));
        QVERIFY(window.isWindow());
        QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(window.testAttribute(Qt::WA_TransparentForMouseEvents));
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags & Qt::FramelessWindowHint);
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(flags & Qt::WindowTransparentForInput);
        // A card is set before showing, so the window is shown in its normal state.
        window.SetCard(20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // What the window system is told: input passes to the window below.
        QVERIFY(window.windowHandle());
        QVERIFY(window.windowHandle()->flags() & Qt::WindowTransparentForInput);
        window.close();
    }

    void cardWindowHoldsOneView()
    {
        Widget window;
        window.SetCard(21);
        auto* layout = qobject_cast<QVBoxLayout*>(window.layout());
        QVERIFY(layout);
        QCOMPARE(layout->spacing(), 0);
        QCOMPARE(layout->contentsMargins(), QMargins());
        QCOMPARE(layout->count(), 1);
        FlipView* view = window.View();
        QCOMPARE(layout->itemAt(0)->widget(), view);
        QCOMPARE(view->frameShape(), QFrame::NoFrame);
        QCOMPARE(view->styleSheet(), QStringLiteral("background: transparent;border:0px"));
        QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(view->viewportUpdateMode(), QGraphicsView::FullViewportUpdate);
        // cacheMode returns flags, so the expected value is wrapped in the same flags type.
        QCOMPARE(view->cacheMode(), QGraphicsView::CacheMode(QGraphicsView::CacheBackground));
        const QPainter::RenderHints hints = view->renderHints();
        QVERIFY(hints.testFlag(QPainter::Antialiasing));
        QVERIFY(hints.testFlag(QPainter::TextAntialiasing));
        QVERIFY(hints.testFlag(QPainter::SmoothPixmapTransform));
        // The scene holds nothing but the card picture.
        QCOMPARE(view->scene()->items().size(), 1);
        QCOMPARE(view->scene()->items().first(), static_cast<QGraphicsItem*>(view->CardPicture()));

        // A second card replaces the first view rather than stacking a second one.
        QPointer<FlipView> first = view;
        window.SetCard(22);
        // The old view is gone without any event processing, so SetCard deletes it synchronously
        // rather than with deleteLater.
        QVERIFY(first.isNull());
        QCOMPARE(window.findChildren<FlipView*>().size(), 1);
    }

    void cardImages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("card"); // 0: none
        // Kinds 20 to 24 map to cards 1 to 5 (kind - 19); 19, 25 and 0 have no card.
        for (int kind = 20; kind <= 24; ++kind)
            QTest::addRow("kind %d", kind) << kind << kind - 19;
        QTest::newRow("19") << 19 << 0;
        QTest::newRow("25") << 25 << 0;
        QTest::newRow("0") << 0 << 0;
    }

    void cardImages()
    {
        QFETCH(int, kind);
        QFETCH(int, card);
        Picture picture;
        picture.SetCard(kind);
        // For a kind with no card, both images are null, the bounds are empty and there is no
        // path.
        if (card == 0) {
            QVERIFY(picture.ShownImage().isNull());
            QVERIFY(picture.CleanImage().isNull());
            QCOMPARE(picture.boundingRect(), QRectF());
            QVERIFY(Picture::CardImagePath(kind).isEmpty());
            return;
        }
        // The path is relative to the working directory, which FortuneSkin points at its temporary
        // folder.
        QCOMPARE(Picture::CardImagePath(kind),
                 QStringLiteral("./res/skins/default/image/animation/flucard-%1.png").arg(card));
        QCOMPARE(picture.ShownImage().size(), kAnimatedCard);
        // (20, 30) lies in the opaque part, past the kCardClearColumns (10) clear columns, so it
        // has the card's colour.
        QCOMPARE(QColor(picture.ShownImage().toImage().pixel(20, 30)), CardColour(card));
        QCOMPARE(picture.boundingRect(), QRectF(QPointF(0, 0), QSizeF(kAnimatedCard)));
    }

    void cardTurnsAboutItsVerticalCentre()
    {
        Picture picture;
        picture.SetCard(20);
        QGraphicsRotation* rotation = picture.Rotation();
        QVERIFY(rotation);
        // The turn is about the Y axis through x = 20, half the 40-pixel width, while scaling uses
        // the centre (20, 30).
        QCOMPARE(rotation->axis(), QVector3D(0, 1, 0));
        QCOMPARE(rotation->origin(), QVector3D(kAnimatedCard.width() * 0.5f, 0, 0));
        QCOMPARE(picture.transformations(), QList<QGraphicsTransform*>{rotation});
        QCOMPARE(picture.transformOriginPoint(), QPointF(20, 30));
        // Four steps totalling 2500 ms.
        QCOMPARE(picture.Sequence()->duration(), 2500);
        QCOMPARE(picture.Sequence()->animationCount(), 4);
    }

    void sequence_data()
    {
        QTest::addColumn<int>("time");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<qreal>("angle");
        // Growing takes 0 to 500 ms, reaching 0.25, 0.5 and 0.75 at 15, 30 and 65 percent. The
        // turn is linear over 500 to 1000 ms (180 at 750), the rest is 1000 to 2000 ms, and
        // shrinking mirrors the growth over 2000 to 2500 ms.
        QTest::newRow("start") << 0 << 0.0 << 0.0;
        QTest::newRow("appear 75") << 75 << 0.25 << 0.0;
        QTest::newRow("appear 150 (30 %)") << 150 << 0.5 << 0.0;
        QTest::newRow("appear 325") << 325 << 0.75 << 0.0;
        QTest::newRow("appear end") << 500 << 1.0 << 0.0;
        QTest::newRow("flip half") << 750 << 1.0 << 180.0;
        QTest::newRow("flip end") << 1000 << 1.0 << 360.0;
        QTest::newRow("pause") << 1500 << 1.0 << 360.0;
        QTest::newRow("disappear 75") << 2075 << 0.75 << 360.0;
        QTest::newRow("disappear 150 (30 %)") << 2150 << 0.5 << 360.0;
        QTest::newRow("disappear 325") << 2325 << 0.25 << 360.0;
        QTest::newRow("end") << 2500 << 0.0 << 360.0;
    }

    void sequence()
    {
        QFETCH(int, time);
        QFETCH(qreal, scale);
        QFETCH(qreal, angle);
        Picture picture;
        picture.SetCard(23);
        picture.Start();
        QSequentialAnimationGroup* sequence = picture.Sequence();
        QCOMPARE(sequence->state(), QAbstractAnimation::Running);
        // Pausing, then setting the time, samples exact instants free of timer drift.
        sequence->pause();
        sequence->setCurrentTime(time);
        // Prints the actual scale when it is off by more than 1e-6.
        QVERIFY2(qAbs(picture.scale() - scale) < 1e-6, qPrintable(QString::number(picture.scale())));
        QVERIFY2(qAbs(picture.Rotation()->angle() - angle) < 1e-6,
                 qPrintable(QString::number(picture.Rotation()->angle())));
        // Stop must leave the sequence Stopped, not Paused.
        picture.Stop();
        QCOMPARE(sequence->state(), QAbstractAnimation::Stopped);
    }

    void viewFitsTheCardAtAnyScale_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("full") << 1.0;
        QTest::newRow("half") << 0.5;
        QTest::newRow("zero") << 0.0;
    }

    void viewFitsTheCardAtAnyScale()
    {
        QFETCH(qreal, scale);
        FlipView view;
        view.resize(135, 195);
        view.SetCard(24);
        view.CardPicture()->setScale(scale);
        // The card is 40 x 60. In 200 x 400 the factors are 5 and about 6.67; the fit expands, so
        // the larger one wins and the 267 x 400 card overflows the width.
        view.resize(200, 400); // taller than the card's ratio: the height decides
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Kept in ratio, expanding: the card's own rectangle covers the whole viewport.
        QCOMPARE(view.transform().m11(), view.transform().m22());
        // The fit uses the card's own 40 x 60 rectangle rather than the item's scaled bounds; at
        // scale 0 those bounds would be empty.
        const QRectF shown(view.mapFromScene(QRectF(QPointF(0, 0), QSizeF(kAnimatedCard))).boundingRect());
        // The 2-pixel inset allows for rounding at the viewport edges.
        QVERIFY2(shown.contains(QRectF(view.viewport()->rect()).adjusted(2, 2, -2, -2)),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(shown.width())
                                .arg(shown.height())));
        QVERIFY(view.transform().m11() > 6.0); // 400 / 60, less the fit's margin
        view.close();
    }

    // ---- the light --------------------------------------------------------------------

    void lightLandsOnTheCardOnlyAndStops()
    {
        Picture picture;
        picture.SetCard(20);
        QVERIFY(!picture.IsLightRunning());
        picture.startShadow();
        QVERIFY(picture.IsLightRunning());
        // The 80 x 80 light starts fully above and left of the card, so no part of it is drawn
        // yet.
        QCOMPARE(picture.LightPosition(), QPoint(-80, -80));
        // The second step draws the light over (-60, -60) .. (19, 19).
        QTRY_VERIFY(picture.LightPosition().x() >= -40);
        const QImage lit = picture.ShownImage().toImage();
        // Inside both the light and the opaque columns, the pixel is white.
        QCOMPARE(QColor(lit.pixel(15, 15)), QColor(Qt::white));
        QCOMPARE(qAlpha(lit.pixel(5, 5)), 0); // the transparent part stays transparent
        // Outside the light's reach, the pixel keeps card 1's colour (kind 20).
        QCOMPARE(QColor(lit.pixel(35, 55)), CardColour(1));
        // The light is drawn on the shown copy; the clean image keeps the card's colour.
        QCOMPARE(picture.CleanImage().toImage().pixel(15, 15), CardColour(1).rgb());

        picture.stopShadow();
        QVERIFY(!picture.IsLightRunning());
        const QPoint stoppedAt = picture.LightPosition();
        const QImage last = picture.ShownImage().toImage();
        // After three ticks, neither the position nor the frame has moved, so no tick runs after
        // stopShadow.
        QTest::qWait(3 * Picture::kLightTickMs);
        QCOMPARE(picture.LightPosition(), stoppedAt);
        QCOMPARE(picture.ShownImage().toImage(), last); // the last frame stays
    }

    void lightOnNoCardPaintsNothing()
    {
        WarningCatcher warnings;
        Picture picture;
        // Kind 25 has no card, yet the light still advances.
        picture.SetCard(25);
        picture.startShadow();
        QTRY_VERIFY(picture.LightPosition().x() >= -40);
        picture.stopShadow();
        QVERIFY(picture.ShownImage().isNull());
        // Prints any warning caught while the light ran.
        QVERIFY2(WarningCatcher::Messages().isEmpty(),
                 qPrintable(WarningCatcher::Messages().join(QLatin1Char('\n'))));
    }

    void lightRunsFromOneToTwoSecondsAfterTheCardIsSet()
    {
        QElapsedTimer clock;
        clock.start();
        Picture picture;
        picture.SetCard(22);
        // A Picture outside any window starts at once; the light waits for its scheduled start.
        picture.Start();
        QVERIFY(!picture.IsLightRunning());
        QTRY_VERIFY_WITH_TIMEOUT(picture.IsLightRunning(), 3000);
        // 20 ms of slack allows for timer granularity.
        QVERIFY2(clock.elapsed() >= Picture::kLightStartMs - 20,
                 qPrintable(QString::number(clock.elapsed())));
        QTRY_VERIFY(picture.ShownImage().toImage() != picture.CleanImage().toImage());
        QTRY_VERIFY_WITH_TIMEOUT(!picture.IsLightRunning(), 3000);
        QVERIFY2(clock.elapsed() >= Picture::kLightStopMs - 20, qPrintable(QString::number(clock.elapsed())));
        // By then the light has swept past the card: its last frame is the clean card.
        QVERIFY(picture.LightPosition().x() > kAnimatedCard.height());
        QCOMPARE(picture.ShownImage().toImage(), picture.CleanImage().toImage());
    }

    // A hidden card does no work: the turn, the light and its schedule hold where
    // they stood, and go on from there when the card is shown again.
    void hiddenCardHoldsAndGoesOnWhenShown()
    {
        Widget window;
        window.SetCard(21);
        window.StartFlip();
        window.show();
        Picture* picture = window.View()->CardPicture();
        QCOMPARE(picture->Sequence()->state(), QAbstractAnimation::Running);
        QTRY_VERIFY_WITH_TIMEOUT(picture->IsLightRunning(), 3000);

        window.hide();
        // Hiding pauses the sequence and the light together.
        QVERIFY(picture->IsPaused());
        QCOMPARE(picture->Sequence()->state(), QAbstractAnimation::Paused);
        QVERIFY(!picture->IsLightRunning());
        // Every QTimer child must be idle, so no pending schedule fires while hidden.
        for (QTimer* timer : picture->findChildren<QTimer*>())
            QVERIFY(!timer->isActive());
        const int heldAt = picture->Sequence()->currentTime();
        const QPoint lightAt = picture->LightPosition();
        // Four ticks pass with no change in time or light position.
        QTest::qWait(4 * Picture::kLightTickMs);
        QCOMPARE(picture->Sequence()->currentTime(), heldAt);
        QCOMPARE(picture->LightPosition(), lightAt);

        window.show();
        QVERIFY(!picture->IsPaused());
        QCOMPARE(picture->Sequence()->state(), QAbstractAnimation::Running);
        QVERIFY(picture->IsLightRunning());
        // After show, the light moves on from where it stood.
        QTRY_VERIFY(picture->LightPosition() != lightAt);
        // The rest of the schedule still comes: the light stops, the sequence ends.
        QTRY_VERIFY_WITH_TIMEOUT(!picture->IsLightRunning(), 3000);
        QTRY_COMPARE_WITH_TIMEOUT(picture->Sequence()->state(), QAbstractAnimation::Stopped, 3000);
    }

    // A card set and started before its window shows waits for the show.
    void cardSetWhileHiddenWaitsForTheShow()
    {
        Widget window;
        window.SetCard(20);
        window.StartFlip();
        Picture* picture = window.View()->CardPicture();
        QVERIFY(picture->IsPaused());
        QCOMPARE(picture->Sequence()->state(), QAbstractAnimation::Paused);
        // Paused at time 0: nothing ran before the show.
        QCOMPARE(picture->Sequence()->currentTime(), 0);
        picture->startShadow(); // a light asked for while hidden waits as well
        QVERIFY(!picture->IsLightRunning());
        QTest::qWait(2 * Picture::kLightTickMs);
        // The light stays at its start position, (-80, -80) as seen in the first light test.
        QCOMPARE(picture->LightPosition(), QPoint(Picture::kLightStart, Picture::kLightStart));
        window.show();
        // Both start as soon as show returns, without waiting for events.
        QCOMPARE(picture->Sequence()->state(), QAbstractAnimation::Running);
        QVERIFY(picture->IsLightRunning());
        QTRY_VERIFY(picture->Sequence()->currentTime() > 0);
    }

    void stopAndCloseStopsEverything()
    {
        // A heap window with WA_DeleteOnClose, tracked by QPointer, so its deferred deletion can
        // be observed.
        QPointer<Widget> window = new Widget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->SetCard(20);
        window->StartFlip();
        window->show();
        Picture* picture = window->View()->CardPicture();
        picture->startShadow();
        QVERIFY(picture->IsLightRunning());
        window->StopAndClose();
        QVERIFY(window->isHidden());
        QVERIFY(!picture->IsLightRunning());
        QCOMPARE(picture->Sequence()->state(), QAbstractAnimation::Stopped);
        // The light's schedule is off too: nothing starts it again later.
        const QList<QTimer*> timers = picture->findChildren<QTimer*>();
        // The picture must own at least one timer, so the loop below is not vacuous.
        QVERIFY(!timers.isEmpty());
        for (QTimer* timer : timers)
            QVERIFY(!timer->isActive());
        // Waits for the deferred deletion that closing triggers; `picture` is not touched after
        // this.
        QTRY_VERIFY(window.isNull());
    }
};

// Builds the test's main function; the .moc include is needed because Q_OBJECT classes are
// declared in this .cpp.
QTEST_MAIN(TestFortunePopups)
#include "tst_fortunepopups.moc"
