// The lucky-treasure badge: painting, countdown, mouse, parent tracking.

#include <QStyleFactory>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <type_traits>

#include "LuckySkin.h"
#include "RecordingPaintDevice.h"
#include "TestSupport.h"
#include "lucky/CLuckyGiftDlg.h"
#include "lucky/CLuckyGiftPanel.h"

using namespace luckytest;

// The host calls these by their exact signatures.
static_assert(std::is_same_v<decltype(&CLuckyGiftPanel::SetLuckyGiftInfo),
                             int (CLuckyGiftPanel::*)(std::vector<_lucky_prop_ex_bonus_user>&, int, int, int,
                                                      int, int)>);
// Each assertion fails the build rather than a test run when a host-facing member changes its
// return type or parameter list, because the member-pointer type must match exactly.
static_assert(std::is_same_v<decltype(&CLuckyGiftPanel::SetMyScore), int (CLuckyGiftPanel::*)(unsigned int)>);
static_assert(std::is_same_v<decltype(&CLuckyGiftPanel::HideDlg), int (CLuckyGiftPanel::*)()>);

namespace {

// Left edge of the bar strip: every bar fill starts at this column, and the column just left of it
// stays transparent.
constexpr int kStripLeft = 17;
// Last column of the 132-pixel-wide panel (columns 0..131). A fill that would run further is
// checked only up to here.
constexpr int kPanelRight = 131;
// Leading text of the countdown. Tests append minutes and seconds as unpadded numbers, so 61 s
// gives "1:1".
const QString kCountdownPrefix = QStringLiteral("金宝开放剩余时间 ");

// Builds `entries` users with distinct uins counting up from 20000 and scores falling by 10 from
// 1000, so the list is already ordered highest first.
std::vector<_lucky_prop_ex_bonus_user> Ranking(int entries)
{
    std::vector<_lucky_prop_ex_bonus_user> list;
    for (int i = 0; i < entries; ++i) {
        _lucky_prop_ex_bonus_user entry;
        entry.uin = 20000u + unsigned(i);
        entry.score = 1000u - unsigned(i) * 10u;
        entry.nick = "user";
        list.push_back(entry);
    }
    return list;
}

// Sends a three-entry ranking with the three bar percentages as p1..p3, 0 as the fifth argument
// and the countdown seconds last. Returns whatever the panel returns.
int SetInfo(CLuckyGiftPanel& panel, int p1, int p2, int p3, int seconds)
{
    std::vector<_lucky_prop_ex_bonus_user> list = Ranking(3);
    return panel.SetLuckyGiftInfo(list, p1, p2, p3, 0, seconds);
}

// Renders into an image that starts fully transparent, so any pixel the panel leaves unpainted
// reads back with alpha 0.
QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Renders into RecordingPaintDevice, which collects each drawn string with its pen, font and
// baseline instead of pixels.
QVector<RecordedText> Texts(QWidget& widget)
{
    RecordingPaintDevice device(widget.size());
    widget.render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    return device.Texts();
}

// The countdown is taken to be the first recorded text. An empty string means nothing was drawn at
// all.
QString CountdownText(QWidget& widget)
{
    const QVector<RecordedText> texts = Texts(widget);
    return texts.isEmpty() ? QString() : texts.first().text;
}

QColor Pixel(const QImage& image, int x, int y)
{
    return QColor::fromRgba(image.pixel(x, y));
}

// Searches direct children only, so this returns the panel's own countdown timer and never a timer
// owned by the ranking dialog child.
QTimer* CountdownTimer(CLuckyGiftPanel& panel)
{
    return panel.findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
}

void SendEnter(QWidget& widget)
{
    // An enter at local (5, 5) sets the panel's hover flag without moving the real cursor.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), widget.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&widget, &enter);
}

void SendLeave(QWidget& widget)
{
    // A bare Leave event. Where the panel relies on the cursor's real position, tests place the
    // cursor with QCursor::setPos beforehand.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &leave);
}

// Counts the events of one type an object receives.
class EventCounter : public QObject
{
public:
    // Installs itself on the target. Qt drops the filter when this object is destroyed, so a
    // counter on the stack stops counting at the end of its test.
    EventCounter(QObject* target, QEvent::Type type) : m_type(type) { target->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            ++count;
        // Returning false lets every event reach the target, so counting never changes what is
        // tested.
        return false;
    }

private:
    QEvent::Type m_type;
};

} // namespace

// init() gives each test a fresh SkinnedHost, and a test may own one top-level window. cleanup()
// deletes both, then fails if any top-level widget is left over.
class TestLuckyPanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<SkinnedHost> m_skin;
    std::unique_ptr<QWidget> m_window;

    // The parent of the panel (400 x 300 unless said otherwise), a child at `offset`
    // of a top-level window large enough to hold every mouse position the tests use.
    QWidget* ShowParent(const QPoint& offset, const QSize& size = QSize(400, 300))
    {
        // Replacing the window deletes the previous window together with every child, including
        // panels created on it.
        m_window.reset(new QWidget);
        m_window->resize(1000, 800);
        auto* parent = new QWidget(m_window.get());
        parent->setGeometry(QRect(offset, size));
        return parent;
    }

    bool Expose()
    {
        // Tests that send mouse input through QTest need the window shown and exposed first; they
        // call this after creating the panel.
        m_window->show();
        return QTest::qWaitForWindowExposed(m_window.get());
    }

    // QTest mouse functions target this QWindow and take positions in top-level window
    // coordinates, which InWindow() converts to.
    QWindow* Window() const { return m_window->windowHandle(); }

    static QPoint InWindow(QWidget* widget, const QPoint& local)
    {
        return widget->mapTo(widget->window(), local);
    }

private slots:
    // Fusion makes rendering independent of the platform's native style, so pixel comparisons hold
    // everywhere.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    void init()
    {
        m_skin.reset(new SkinnedHost);
        // Setup() prepares the skin pictures and the simulated host that every panel and dialog
        // reads. A test that changes the host does so after this point.
        QVERIFY(m_skin->Setup());
    }

    void cleanup()
    {
        m_window.reset();
        m_skin.reset();
        // The leftovers are reported by name, so a dialog or panel that outlived its test shows up
        // in the failure message.
        const QStringList leftovers = LeftoverTopLevels();
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QStringLiteral(", "))));
    }

    // A freshly built panel has its ranking dialog as a hidden child and an idle repeating
    // one-second timer. It draws no text until the host supplies a countdown.
    void constructionSetsUpTheBadge()
    {
        QWidget parent;
        auto* panel = new CLuckyGiftPanel(&parent);
        QCOMPARE(panel->objectName(), QStringLiteral("CLuckyGiftPanel"));
        QCOMPARE(panel->windowTitle(), QStringLiteral("CLuckyGiftPanel"));
        QCOMPARE(panel->size(), QSize(132, 140));
        QVERIFY(panel->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(panel->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(panel->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!panel->isWindow());

        auto* dlg = panel->findChild<CLuckyGiftDlg*>();
        QVERIFY(dlg);
        QVERIFY(dlg->isHidden());

        QTimer* timer = CountdownTimer(*panel);
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 1000);
        QVERIFY(!timer->isSingleShot());
        QVERIFY(!timer->isActive());
        QVERIFY(Texts(*panel).isEmpty());
    }

    void closingDeletesThePanel()
    {
        // Qt::WA_DeleteOnClose makes close() schedule deletion. The QPointer turns null once that
        // runs, which QTRY_VERIFY waits for.
        QWidget* parent = ShowParent(QPoint());
        QPointer<CLuckyGiftPanel> panel = new CLuckyGiftPanel(parent);
        QVERIFY(Expose());
        panel->close();
        QTRY_VERIFY(panel.isNull());
    }

    // ---- painting -------------------------------------------------------------

    void boxFollowsTheHoverFlag()
    {
        CLuckyGiftPanel panel;
        QImage image = Render(panel);
        // At rest the box has its top-left corner at (11, 24). Hovered, the same box is drawn 24
        // rows higher, at (11, 0), and the rest position becomes transparent.
        QCOMPARE(Pixel(image, 11, 24), kBoxRest);
        QCOMPARE(Pixel(image, 30, 43), kBoxRest);
        QCOMPARE(Pixel(image, 11, 0).alpha(), 0);
        QCOMPARE(Pixel(image, 10, 24).alpha(), 0);

        SendEnter(panel);
        image = Render(panel);
        QCOMPARE(Pixel(image, 11, 0), kBoxHover);
        QCOMPARE(Pixel(image, 30, 19), kBoxHover);
        QCOMPARE(Pixel(image, 11, 24).alpha(), 0);

        // HideDlg() also clears the hover flag, so the next render shows the box back at rest.
        QCOMPARE(panel.HideDlg(), 0);
        image = Render(panel);
        QCOMPARE(Pixel(image, 11, 24), kBoxRest);
        QCOMPARE(Pixel(image, 11, 0).alpha(), 0);
    }

    void barsStackBottomUp()
    {
        CLuckyGiftPanel panel;
        // With 10, 50 and 90 percent the widths are 115*10/100+1 = 12, 115*50/100+1 = 58 and
        // 115*90/100+1 = 104.
        QCOMPARE(SetInfo(panel, 10, 50, 90, 0), 0);
        const QImage image = Render(panel);
        struct Row
        {
            int y;
            QColor fill;
            int fillWidth;
        };
        // Each bar is 9 rows; the next higher bar, drawn later, covers the top
        // row of the one below it. Widths: 115 * percent / 100 + 1.
        const Row rows[] = {{80, kFill1, 12}, {88, kFill1, 12},  {89, kFill2, 58},
                            {96, kFill2, 58}, {97, kFill3, 104}, {104, kFill3, 104}};
        // For each row, checks both ends of the fill, the first background pixel after it, the
        // background at the panel's right edge, and the transparent column left of the strip.
        for (const Row& row : rows) {
            const QByteArray where = QByteArray::number(row.y);
            QVERIFY2(Pixel(image, kStripLeft, row.y) == row.fill, where);
            QVERIFY2(Pixel(image, kStripLeft + row.fillWidth - 1, row.y) == row.fill, where);
            QVERIFY2(Pixel(image, kStripLeft + row.fillWidth, row.y) == kBarBg, where);
            QVERIFY2(Pixel(image, kPanelRight, row.y) == kBarBg, where);
            QVERIFY2(Pixel(image, kStripLeft - 1, row.y).alpha() == 0, where);
        }
        // The rows just above and below the three bars stay untouched.
        QCOMPARE(Pixel(image, kStripLeft, 79).alpha(), 0);
        QCOMPARE(Pixel(image, kStripLeft, 105).alpha(), 0);
    }

    void fillWidthFollowsThePercentage_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("fillWidth"); // from x = 17; 116 reaches past the panel
        // Out-of-range percentages are clamped to 0..100 before the width formula, so -50 gives
        // the same 1-pixel sliver as 0, and INT_MAX the same 116 as 100.
        QTest::newRow("0 keeps a sliver") << 0 << 1;
        QTest::newRow("50") << 50 << 58;
        QTest::newRow("100 is one more than the bar") << 100 << 116;
        QTest::newRow("-1 counts as 0") << -1 << 1;
        QTest::newRow("-50 counts as 0") << -50 << 1;
        QTest::newRow("150 counts as 100") << 150 << 116;
        QTest::newRow("INT_MAX counts as 100") << INT_MAX << 116;
    }

    void fillWidthFollowsThePercentage()
    {
        QFETCH(int, percent);
        QFETCH(int, fillWidth);
        CLuckyGiftPanel panel;
        SetInfo(panel, percent, percent, percent, 0);
        const QImage image = Render(panel);
        // A 116-pixel fill would end at column 132, outside the image. The last checked column is
        // therefore capped at 131, and the background check below is skipped.
        const int lastFilled = qMin(kStripLeft + fillWidth - 1, kPanelRight);
        // One sample row from each bar: 80 in the first, 92 in the second, 100 in the third.
        for (int y : {80, 92, 100}) {
            const QColor fill = y == 80 ? kFill1 : y == 92 ? kFill2 : kFill3;
            QCOMPARE(Pixel(image, kStripLeft, y), fill);
            QCOMPARE(Pixel(image, lastFilled, y), fill);
            if (kStripLeft + fillWidth <= kPanelRight)
                QCOMPARE(Pixel(image, kStripLeft + fillWidth, y), kBarBg);
        }
    }

    void missingPicturesPaintNothing()
    {
        // Pointing the install directory at a folder that does not exist leaves the panel without
        // its pictures. It must still render, with the probed box and bar pixels transparent.
        m_skin->host.SetInstallDir(m_skin->installDir.path() + QStringLiteral("/nowhere"));
        CLuckyGiftPanel panel;
        SetInfo(panel, 50, 50, 50, 0);
        const QImage image = Render(panel);
        for (const QPoint& p : {QPoint(11, 24), QPoint(20, 82), QPoint(20, 100)})
            QCOMPARE(Pixel(image, p.x(), p.y()).alpha(), 0);
    }

    // ---- countdown ------------------------------------------------------------

    void countdownText_data()
    {
        QTest::addColumn<int>("seconds");
        // Minutes and seconds are printed unpadded, so 125 s is 2 min 5 s and shows as "2:5". Zero
        // or negative seconds stop the timer and draw no text.
        QTest::addColumn<QString>("text"); // empty: no text at all
        QTest::newRow("125") << 125 << QStringLiteral("金宝开放剩余时间 2:5");
        QTest::newRow("61") << 61 << QStringLiteral("金宝开放剩余时间 1:1");
        QTest::newRow("59") << 59 << QStringLiteral("金宝开放剩余时间 0:59");
        QTest::newRow("600") << 600 << QStringLiteral("金宝开放剩余时间 10:0");
        QTest::newRow("0") << 0 << QString();
        QTest::newRow("-5") << -5 << QString();
    }

    void countdownText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        CLuckyGiftPanel panel;
        // Starting a 300 s countdown first makes the next call prove that 0 or less stops a
        // running timer, not just that an idle timer stays idle.
        SetInfo(panel, 0, 0, 0, 300); // a running countdown before
        SetInfo(panel, 0, 0, 0, seconds);
        QCOMPARE(CountdownTimer(panel)->isActive(), seconds > 0);

        const QVector<RecordedText> texts = Texts(panel);
        if (text.isEmpty()) {
            QVERIFY(texts.isEmpty());
            return;
        }
        // Exactly one string is drawn: the countdown is the panel's only text.
        QCOMPARE(texts.size(), 1);
        const RecordedText& drawn = texts.first();
        QCOMPARE(drawn.text, text);
        QCOMPARE(drawn.pen.color(), QColor(219, 98, 0));
        QCOMPARE(drawn.font.family(), QStringLiteral("Microsoft YaHei"));
        QCOMPARE(drawn.font.pointSize(), 10);
        QCOMPARE(drawn.font.weight(), 60);
        QVERIFY(!drawn.font.italic());
        // Inside the strip at the bottom of the panel (rows 104 to 139).
        QVERIFY2(drawn.baseline.y() > 104 && drawn.baseline.y() < 139,
                 qPrintable(QString::number(drawn.baseline.y())));
    }

    // Runs the real one-second timer. After one tick, 61 s becomes 60 s, shown as "1:0". The 3 s
    // timeout leaves room for timer slack.
    void countdownTicksOnceASecond()
    {
        QWidget* parent = ShowParent(QPoint());
        auto* panel = new CLuckyGiftPanel(parent);
        QVERIFY(Expose());
        SetInfo(*panel, 0, 0, 0, 61);
        QCOMPARE(CountdownText(*panel), kCountdownPrefix + QStringLiteral("1:1"));
        QTRY_COMPARE_WITH_TIMEOUT(CountdownText(*panel), kCountdownPrefix + QStringLiteral("1:0"), 3000);
    }

    void onlyTheCountdownRepaintsByItself()
    {
        QWidget* parent = ShowParent(QPoint());
        auto* panel = new CLuckyGiftPanel(parent);
        QVERIFY(Expose());
        // Flushes the paint events caused by showing the window, so the counter only sees later
        // ones.
        QCoreApplication::processEvents();
        EventCounter paints(panel, QEvent::Paint);

        // New bar values, an enter and a leave must not trigger any paint. Seconds is 1, so the
        // single tick below reaches 0.
        SetInfo(*panel, 30, 30, 30, 1);
        SendEnter(*panel);
        SendLeave(*panel);
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 0);

        // At once, not at the next turn of the event loop.
        panel->OnCountDown();
        // One paint is already counted without any event processing in between, so the tick
        // repaints synchronously.
        QCOMPARE(paints.count, 1);
        // The countdown is now 0, so nothing is drawn. Texts() renders once more itself, which is
        // why paintsAtZero is read only after it.
        QVERIFY(Texts(*panel).isEmpty()); // rendering paints once more

        // At 0 a tick changes nothing, and the timer goes on until the host stops it.
        const int paintsAtZero = paints.count;
        panel->OnCountDown();
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, paintsAtZero);
        QVERIFY(CountdownTimer(*panel)->isActive());
        // Only a new SetLuckyGiftInfo call with 0 seconds stops the timer.
        SetInfo(*panel, 30, 30, 30, 0);
        QVERIFY(!CountdownTimer(*panel)->isActive());
    }

    // ---- host operations ------------------------------------------------------

    void hostDataReachesTheRanking()
    {
        // Six entries are enough to make the dialog switch to its 550-pixel-high layout.
        CLuckyGiftPanel panel;
        auto* dlg = panel.findChild<CLuckyGiftDlg*>();
        QVERIFY(dlg);
        std::vector<_lucky_prop_ex_bonus_user> list = Ranking(6);
        QCOMPARE(panel.SetLuckyGiftInfo(list, 1, 2, 3, 99, 10), 0);
        QCOMPARE(dlg->Ranking().size(), size_t(6));
        QCOMPARE(dlg->height(), 550);
        list.clear(); // the dialog keeps its own copy
        QCOMPARE(dlg->Ranking().size(), size_t(6));
        // The score is passed on to the dialog. Both host calls report success with 0.
        QCOMPARE(panel.SetMyScore(777), 0);
        QCOMPARE(dlg->MyScore(), 777u);
    }

    void withoutTheRankingTheHostIsIgnored()
    {
        CLuckyGiftPanel panel;
        SetInfo(panel, 50, 50, 50, 0);
        // Deleting the dialog leaves the panel without a ranking. Later host calls still return 0
        // but change nothing: no timer, no text, and the bars keep 50 %, whose fill ends at x = 17
        // + 57.
        delete panel.findChild<CLuckyGiftDlg*>();
        QCOMPARE(SetInfo(panel, 0, 0, 0, 100), 0);
        QCOMPARE(panel.SetMyScore(5), 0);
        QVERIFY(!CountdownTimer(panel)->isActive());
        QVERIFY(Texts(panel).isEmpty());
        QCOMPARE(Pixel(Render(panel), kStripLeft + 57, 100), kFill3); // still the old 50 %
    }

    // ---- mouse and parent -----------------------------------------------------

    void leftPressTogglesTheRanking()
    {
        // Left presses alternately show and hide the dialog, and a right press leaves it alone.
        // The parent's counter checks that the panel accepts every press.
        QWidget* parent = ShowParent(QPoint());
        auto* panel = new CLuckyGiftPanel(parent);
        QVERIFY(Expose());
        auto* dlg = panel->findChild<CLuckyGiftDlg*>();
        EventCounter parentPresses(parent, QEvent::MouseButtonPress);
        const QPoint at = InWindow(panel, QPoint(50, 50));

        QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(dlg->isVisible());
        QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(dlg->isHidden());
        QTest::mouseClick(Window(), Qt::RightButton, Qt::NoModifier, at);
        QVERIFY(dlg->isHidden());
        // Every press stays with the panel.
        QCOMPARE(parentPresses.count, 0);
        dlg->hide();
    }

    void dragMovesInsideTheParent_data()
    {
        QTest::addColumn<QPoint>("parentOffset");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QPoint>("expected");
        // The parent is 400 x 300; the panel starts at its top-right corner (268, 0).
        // Right: x stops at right edge (399) - 132; bottom: y at 299 - 60 - 140.
        for (const QPoint& offset : {QPoint(0, 0), QPoint(100, 50)}) {
            // Each case runs twice, with the parent at the window's origin and then moved away, to
            // check that clamping uses parent coordinates. Far right: 268+500 is clamped to
            // 399-132 = 267. Far down: 0+500 is clamped to 299-60-140 = 99, while x = 268-100 =
            // 168 stays.
            const QByteArray where = offset.isNull() ? "parent at 0,0: " : "parent away from 0,0: ";
            QTest::newRow(where + "inside") << offset << QPoint(-50, 30) << QPoint(218, 30);
            QTest::newRow(where + "far right") << offset << QPoint(500, 10) << QPoint(267, 10);
            QTest::newRow(where + "far down") << offset << QPoint(-100, 500) << QPoint(168, 99);
            QTest::newRow(where + "far left and up") << offset << QPoint(-500, -500) << QPoint(0, 0);
        }
    }

    void dragMovesInsideTheParent()
    {
        QFETCH(QPoint, parentOffset);
        QFETCH(QPoint, delta);
        QFETCH(QPoint, expected);
        QWidget* parent = ShowParent(parentOffset);
        auto* panel = new CLuckyGiftPanel(parent);
        QVERIFY(Expose());
        // Starts at the parent's top-right corner: 400 - 132 = 268.
        QCOMPARE(panel->pos(), QPoint(268, 0));
        auto* dlg = panel->findChild<CLuckyGiftDlg*>();

        const QPoint press = InWindow(panel, QPoint(50, 50));
        QTest::mousePress(Window(), Qt::LeftButton, Qt::NoModifier, press);
        // The press itself shows the ranking. The drag that follows hides it again, as checked
        // after the move.
        QTRY_VERIFY(dlg->isVisible());
        QTest::mouseMove(Window(), press + delta);
        QTRY_COMPARE(panel->pos(), expected);
        QVERIFY(dlg->isHidden());
        QTest::mouseRelease(Window(), Qt::LeftButton, Qt::NoModifier, press + delta);

        // Released: a later move with the button down (as after a lost release)
        // no longer drags.
        QMouseEvent move(QEvent::MouseMove, QPointF(60, 60),
                         panel->mapToGlobal(QPoint(60, 60)) + QPoint(40, 40), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        // Sent straight to the panel with the left button reported held. The position must not
        // change, because the release ended the drag.
        QCoreApplication::sendEvent(panel, &move);
        QCOMPARE(panel->pos(), expected);
    }

    void parentResizeSnapsToTheTopRight()
    {
        // Offsetting the parent inside the window checks that positions stay in parent
        // coordinates.
        QWidget* parent = ShowParent(QPoint(30, 20));
        EventCounter parentResizes(parent, QEvent::Resize); // sees what the panel passed on
        auto* panel = new CLuckyGiftPanel(parent);
        QVERIFY(Expose());
        const int resizesBefore = parentResizes.count;

        const QPoint press = InWindow(panel, QPoint(40, 40));
        QTest::mousePress(Window(), Qt::LeftButton, Qt::NoModifier, press);
        QTest::mouseMove(Window(), press + QPoint(-200, 60));
        QTest::mouseRelease(Window(), Qt::LeftButton, Qt::NoModifier, press + QPoint(-200, 60));
        // 268 - 200 = 68 and 0 + 60 = 60, both inside the clamp limits, so the drag is not
        // clamped.
        QTRY_COMPARE(panel->pos(), QPoint(68, 60));

        parent->resize(500, 350);
        // Resizing the parent puts the panel back at its top-right corner (x = 500 - 132, y = 0)
        // and drops the dragged position.
        QCOMPARE(panel->pos(), QPoint(500 - 132, 0));
        // Exactly one more resize reaches the counter, so the panel passes the parent's resize on
        // and does not swallow it.
        QCOMPARE(parentResizes.count, resizesBefore + 1);
        // The press during the drag showed the dialog, so it is hidden again before the fixture
        // removes the window.
        panel->findChild<CLuckyGiftDlg*>()->hide();
    }

    void withoutParentADragClampsAtZeroOnly()
    {
        auto* panel = new CLuckyGiftPanel(nullptr);
        m_window.reset(panel); // owned by the fixture; delete-on-close is not used here
        panel->move(200, 150);
        QVERIFY(Expose());
        auto* dlg = panel->findChild<CLuckyGiftDlg*>();

        // A top-level panel moves on the screen: synthesised events with explicit
        // screen positions, since the mouse leaves the small window.
        auto send = [panel](QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons) {
            // The local position is recomputed from the panel's current place on each event,
            // because the panel moves between events.
            QMouseEvent event(type, QPointF(panel->mapFromGlobal(global)), QPointF(global),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(panel, &event);
        };
        const QPoint press(240, 190);
        send(QEvent::MouseButtonPress, press, Qt::LeftButton);
        // A move of -500 each way would give negative coordinates. Without a parent only the floor
        // at zero applies.
        send(QEvent::MouseMove, press + QPoint(-500, -500), Qt::LeftButton);
        QCOMPARE(panel->pos(), QPoint(0, 0));
        send(QEvent::MouseButtonRelease, press + QPoint(-500, -500), Qt::NoButton);

        send(QEvent::MouseButtonPress, press, Qt::LeftButton);
        send(QEvent::MouseMove, press + QPoint(900, 700), Qt::LeftButton);
        // This drag starts at 0,0 and moves by the full 900, 700: with no parent there is no upper
        // limit.
        QCOMPARE(panel->pos(), QPoint(900, 700));
        send(QEvent::MouseButtonRelease, press + QPoint(900, 700), Qt::NoButton);
        dlg->hide();
    }

    void leavingHidesTheRankingUnlessTheMouseIsOnIt()
    {
        QWidget* parent = ShowParent(QPoint());
        auto* panel = new CLuckyGiftPanel(parent);
        QVERIFY(Expose());
        auto* dlg = panel->findChild<CLuckyGiftDlg*>();
        // The dialog is shown directly and waited for, so its geometry is a real screen rectangle
        // for the cursor checks below.
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg));

        // Leaving the panel while the cursor is over the dialog keeps the dialog open.
        QCursor::setPos(dlg->geometry().center());
        SendLeave(*panel);
        QVERIFY(dlg->isVisible());

        // With the cursor outside both widgets, leaving hides the dialog and clears the hover flag
        // set by the enter before it.
        QCursor::setPos(dlg->geometry().bottomRight() + QPoint(30, 30));
        SendEnter(*panel);
        SendLeave(*panel);
        QVERIFY(dlg->isHidden());
        QCOMPARE(Pixel(Render(*panel), 11, 24), kBoxRest); // hover flag cleared
    }
};

// Creates the QApplication that the widgets, fonts and styles need, then runs every private slot
// as a test.
QTEST_MAIN(TestLuckyPanel)
#include "tst_luckypanel.moc"
