// The gift grid view: set-up, clicks and right-clicks, the hover signals, the cell
// corner it reports, and the frame a hovered or selected cell shows on screen.

#include <QAbstractItemModelTester>
#include <QScrollBar>
#include <QStyleFactory>
#include <QtTest>

#include "GiftFixture.h"
#include "TestSupport.h"
#include "gift/GiftListView.h"
#include "gift/GiftListViewModel.h"
#include "gift/GiftPainting.h"

namespace {

// The colour expected at a cell's frame edge while the cell is hovered or selected; frameOnScreen
// expects plain white there otherwise.
const QColor kFrameColour(0x62, 0xd6, 0xff);

// Every signal of a view, in order: "click 1 10", "right 1 (x,y)", "enter 1 (x,y)", "leave".
class SignalLog : public QObject
{
public:
    // Each signal adds one line in the order the view emits it. The log is the context object of
    // all four connections, so they end when the log is destroyed.
    explicit SignalLog(GiftListView* view)
    {
        connect(view, &GiftListView::itemClicked, this,
                [this](int id, uint32 price) { lines << QStringLiteral("click %1 %2").arg(id).arg(price); });
        connect(view, &GiftListView::itemRightClicked, this, [this](int id, QPoint pos) {
            lines << QStringLiteral("right %1 %2").arg(id).arg(Point(pos));
        });
        connect(view, &GiftListView::mouseEnter, this, [this](int id, QPoint pos) {
            lines << QStringLiteral("enter %1 %2").arg(id).arg(Point(pos));
        });
        connect(view, &GiftListView::mouseLeave, this, [this] { lines << QStringLiteral("leave"); });
    }
    // Used both to record points and to build expected lines, so both sides format a point the
    // same way.
    static QString Point(QPoint p) { return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y()); }
    QStringList lines;
};

} // namespace

class TestGiftListView : public QObject
{
    Q_OBJECT

    hostsim::HostSim* m_host = nullptr;
    // Created once for the whole run and holding the gift picture that every ShowGrid item points
    // at through m_picture.
    QTemporaryDir* m_dir = nullptr;
    QString m_picture;
    GiftListViewModel* m_model = nullptr;
    GiftListView* m_view = nullptr;

    // A shown grid of `rows` gifts (ids 101.., prices 10, 20, ...), 200 x 140.
    void ShowGrid(bool lucky, int rows)
    {
        // The model has no parent and is deleted in cleanup. The tester is the model's child, and
        // in fatal mode it stops the run at the first model-contract violation.
        m_model = new GiftListViewModel;
        new QAbstractItemModelTester(m_model, QAbstractItemModelTester::FailureReportingMode::Fatal, m_model);
        std::vector<ItemInfo> items;
        for (int i = 0; i < rows; ++i)
            items.push_back(giftfixture::MakeItem(101 + i, quint32(10 * (i + 1)), m_picture));
        // The three items get ids 101, 102, 103 and prices 10, 20, 30, which the click and hover
        // expectations rely on.
        m_model->setData(items);
        m_view = new GiftListView;
        // The delegate goes in before setModel, so the first layout already uses that delegate's
        // cell size.
        if (lucky)
            m_view->InstallLuckyDelegate();
        else
            m_view->InstallNormalDelegate();
        m_view->setModel(m_model);
        // Gives the model the view whose cells it asks to repaint.
        m_model->SetListView(m_view);
        m_view->setGeometry(100, 80, 200, 140);
        m_view->show();
        // Mouse events and grab() need a window that has been exposed and painted, so the test
        // waits for that first.
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
    }

    // The viewport point in the middle of a row's cell.
    QPoint CellCentre(int row) const { return m_view->visualRect(m_model->index(row)).center(); }

    // The corner the view reports for a viewport point: the grid rule from view coordinate 0.
    QPoint RuleCorner(QPoint pos, QSize cell) const
    {
        // The point is rounded down to a whole multiple of the cell size and then mapped from the
        // view, not the viewport, to global. Example: pos (51,10) with a 43x39 cell gives 51-8=43
        // and 10-10=0, so the corner is the view's (43,0) on screen.
        return m_view->mapToGlobal(
            QPoint(pos.x() - pos.x() % cell.width(), pos.y() - pos.y() % cell.height()));
    }

    // The move goes to the viewport because that is where the view receives its mouse events.
    void MoveTo(QPoint viewportPos) { QTest::mouseMove(m_view->viewport(), viewportPos); }

    // Puts the real cursor outside the 200x140 view that ShowGrid places at (100,80). Processing
    // events afterwards lets any leave reach the view before the next step.
    static void MoveAway()
    {
        QCursor::setPos(QPoint(790, 590));
        QApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        // A fixed style keeps the metrics and painting from depending on the platform, so the
        // pixel and geometry checks stay predictable.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        m_picture = giftfixture::WritePicture(*m_dir, QStringLiteral("gift.png"), QColor(20, 160, 40));
    }

    void cleanupTestCase() { delete m_dir; }

    void init()
    {
        // Called before a new view exists, so a cursor left over from the previous test cannot
        // hover it on first show.
        MoveAway();
        m_host = new hostsim::HostSim;
        m_host->Install();
    }

    void cleanup()
    {
        // The order is: the view first, then the model it shows, then the host.
        delete m_view;
        m_view = nullptr;
        delete m_model;
        m_model = nullptr;
        delete m_host;
        m_host = nullptr;
        // No top-level window may outlive a test.
        QVERIFY(LeftoverTopLevels().isEmpty());
    }

    // What the containers and the skin rely on.
    void setUp()
    {
        QWidget page;
        GiftListView view;
        // The window flags are compared as a plain int, so any added or removed flag fails this
        // check.
        QCOMPARE(int(view.windowFlags()), 2049);
        QCOMPARE(view.viewMode(), QListView::IconMode);
        QCOMPARE(view.verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
        // The object name and the style sheet are compared as exact strings, so even a spacing
        // change in them fails.
        QCOMPARE(view.verticalScrollBar()->objectName(), QStringLiteral("commonstyle2"));
        QCOMPARE(view.styleSheet(),
                 QStringLiteral("QListView{ border: 0px solid black; background-color:#fbfbfb; "
                                "padding-top:4px; padding-left:2px; }"));
        QCOMPARE(view.contextMenuPolicy(), Qt::CustomContextMenu);
        // Without mouse tracking, move events arrive only while a button is held, and no hover
        // signal would fire.
        QVERIFY(view.hasMouseTracking());
        // Hosts connect by these signatures.
        for (const char* signature : {"itemClicked(int,uint32)", "itemRightClicked(int,QPoint)",
                                      "mouseEnter(int,QPoint)", "mouseLeave()"})
            QVERIFY2(view.metaObject()->indexOfSignal(signature) >= 0, signature);
        // Handed to a tab page, it becomes an ordinary child.
        view.setParent(&page);
        // setParent(QWidget*) keeps only the flags that are not the window type, so the view stops
        // being a window once it is put in a page.
        QVERIFY(!view.isWindow());
    }

    void delegateInstallation_data()
    {
        QTest::addColumn<bool>("lucky");
        QTest::addColumn<QSize>("cell");
        // These cell sizes are also the grid step that hoverSignals uses for each delegate.
        QTest::newRow("normal") << false << QSize(43, 39);
        QTest::newRow("lucky") << true << QSize(65, 50);
    }

    void delegateInstallation()
    {
        QFETCH(bool, lucky);
        QFETCH(QSize, cell);
        GiftListView view;
        QPointer<QAbstractItemDelegate> first;
        // The normal painter is installed first, so even installing normal a second time has to
        // produce a new object.
        view.InstallNormalDelegate();
        first = view.itemDelegate();
        if (lucky)
            view.InstallLuckyDelegate();
        else
            view.InstallNormalDelegate();
        QAbstractItemDelegate* delegate = view.itemDelegate();
        QVERIFY(delegate && delegate != first);
        QCOMPARE(delegate->parent(), &view);
        QVERIFY(!first); // the replaced painter is gone
        // The size is asked for with a default option and an invalid index, so the cell size
        // cannot depend on either.
        QCOMPARE(delegate->sizeHint(QStyleOptionViewItem(), QModelIndex()), cell);
    }

    void leftClickReportsIdAndPrice()
    {
        ShowGrid(false, 3);
        SignalLog log(m_view);
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, CellCentre(1));
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, QPoint(150, 100)); // empty space
        // Row 1 is id 102 with price 20. The click on empty space adds no line.
        QCOMPARE(log.lines, QStringList{QStringLiteral("click 102 20")});
    }

    void rightClickSelectsThenReports_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("cell") << 2
                              << QStringList{QStringLiteral("click 103 30"), QStringLiteral("right 103 %1")};
        QTest::newRow("empty space") << -1 << QStringList{};
    }

    void rightClickSelectsThenReports()
    {
        QFETCH(int, row);
        QFETCH(QStringList, expected);
        ShowGrid(false, 3);
        SignalLog log(m_view);
        // The (3,-2) offset moves the point off the cell's centre, so the reported point must come
        // from the event itself. (150,100) lies outside every cell.
        const QPoint pos = row >= 0 ? CellCentre(row) + QPoint(3, -2) : QPoint(150, 100);
        const QPoint global = m_view->viewport()->mapToGlobal(pos);
        // The event is sent straight to the viewport. On a cell the view first reports a click and
        // then the right-click with the event's global position.
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, global);
        QApplication::sendEvent(m_view->viewport(), &event);
        if (!expected.isEmpty())
            expected.last() = expected.last().arg(SignalLog::Point(global));
        QCOMPARE(log.lines, expected);
    }

    // Moves over the grid, in viewport coordinates; "cell N" = the middle of row N's
    // cell, "cell N+" = another point of the same cell, "empty" and "empty+" = two
    // points below the cells.
    void hoverSignals_data()
    {
        QTest::addColumn<bool>("lucky");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QStringList>("expected");
        // Moves within one cell emit nothing. Each move onto empty space emits leave, so "empty"
        // then "empty+" give two. After a leave, even the same cell emits enter again.
        const QStringList moves{"cell 0", "cell 0+", "cell 1", "cell 1+",
                                "empty",  "empty+",  "cell 1", "cell 0"};
        const QStringList expected{"enter 101 @0", "enter 102 @1", "leave",
                                   "leave",        "enter 102 @1", "enter 101 @0"};
        QTest::newRow("normal") << false << moves << expected;
        QTest::newRow("lucky") << true << moves << expected;
        QTest::newRow("back onto the same cell") << false << QStringList{"cell 2", "empty", "cell 2+"}
                                                 << QStringList{"enter 103 @2", "leave", "enter 103 @2"};
        QTest::newRow("right of the last cell") << false << QStringList{"cell 2", "right", "cell 2"}
                                                << QStringList{"enter 103 @2", "leave", "enter 103 @2"};
    }

    void hoverSignals()
    {
        QFETCH(bool, lucky);
        QFETCH(QStringList, moves);
        QFETCH(QStringList, expected);
        ShowGrid(lucky, 3);
        const QSize cell = lucky ? QSize(65, 50) : QSize(43, 39);
        SignalLog log(m_view);
        QHash<int, QPoint> corners;
        for (const QString& move : moves) {
            // (60,110) is the default point for "empty+" and "right". The cell and right branches
            // below overwrite it.
            QPoint pos = move == QLatin1String("empty") ? QPoint(10, 120) : QPoint(60, 110);
            if (move == QLatin1String("right"))
                pos = m_view->visualRect(m_model->index(2)).topRight() + QPoint(10, 10);
            if (move.startsWith(QLatin1String("cell"))) {
                // Only the one character after "cell " is read, so the rows named here must be 0
                // to 9.
                const int row = move.mid(5, 1).toInt();
                pos = m_view->visualRect(m_model->index(row)).topLeft() +
                      (move.endsWith('+') ? QPoint(30, 30) : QPoint(8, 6));
                // A row's expected corner is computed from the viewport point itself, using the
                // rule grid. "cell N" and "cell N+" are expected to give the same corner.
                corners[row] = RuleCorner(pos, cell);
                // The free function is checked against the rule for the same point before the
                // move.
                QCOMPARE(GetListViewItemPos(m_view, pos), corners[row]);
            }
            MoveTo(pos);
        }
        for (QString& line : expected) {
            const int at = line.indexOf('@');
            // "@N" becomes the corner recorded for row N. A row never recorded gives a default
            // QPoint.
            if (at > 0)
                line = line.left(at) + SignalLog::Point(corners.value(line.mid(at + 1).toInt()));
        }
        QCOMPARE(log.lines, expected);
    }

    void leavingTheViewReportsLeave()
    {
        ShowGrid(false, 3);
        SignalLog log(m_view);
        MoveTo(CellCentre(0));
        MoveAway();
        // The two lines are the enter on the cell and the leave on exiting the view.
        QCOMPARE(log.lines.size(), 2);
        QCOMPARE(log.lines.last(), QStringLiteral("leave"));
        MoveTo(CellCentre(0)); // the same cell counts as entered again
        QCOMPARE(log.lines.size(), 3);
        QVERIFY(log.lines.last().startsWith(QLatin1String("enter 101 ")));
    }

    // The grid's inner spacing moves the cells on screen; the reported corner stays
    // the one the grid rule computes from view coordinate 0.
    void reportedCornerIgnoresTheInnerSpacing()
    {
        ShowGrid(false, 3);
        QSignalSpy enter(m_view, &GiftListView::mouseEnter);
        const QPoint pos = CellCentre(1);
        MoveTo(pos);
        QCOMPARE(enter.count(), 1);
        // The mouseEnter signal's second argument is the reported corner.
        const QPoint reported = enter.first().at(1).toPoint();
        const QPoint onScreen =
            m_view->viewport()->mapToGlobal(m_view->visualRect(m_model->index(1)).topLeft());
        // The reported corner is one normal cell width (43) along from view coordinate 0, with no
        // inner spacing added.
        QCOMPARE(reported, m_view->mapToGlobal(QPoint(43, 0)));
        // On screen the cell sits 2 pixels right and 4 down, the same as the style sheet's
        // padding-left and padding-top checked in setUp.
        QCOMPARE(onScreen - reported, QPoint(2, 4));
    }

    void itemPosOfOtherViews()
    {
        // With a null view the result is a null QPoint.
        QCOMPARE(GetListViewItemPos(nullptr, QPoint(50, 50)), QPoint());
        // A stock painter's cell may have no width without an index: that coordinate
        // stays as it is instead of dividing by zero.
        QListView plain;
        plain.move(30, 40);
        const QSize hint = plain.itemDelegate()->sizeHint(QStyleOptionViewItem(), QModelIndex());
        const QPoint pos(50, 60);
        // The expectation applies the same zero guard per axis as the function under test.
        const QPoint expected(hint.width() > 0 ? pos.x() - pos.x() % hint.width() : pos.x(),
                              hint.height() > 0 ? pos.y() - pos.y() % hint.height() : pos.y());
        QCOMPARE(GetListViewItemPos(&plain, pos), plain.mapToGlobal(expected));
        GiftListView view;
        view.InstallLuckyDelegate();
        view.move(30, 40);
        // Lucky cell 65x50: 140-140%65 = 130 and 120-120%50 = 100, mapped to global from the view.
        QCOMPARE(GetListViewItemPos(&view, QPoint(140, 120)), view.mapToGlobal(QPoint(130, 100)));
    }

    // On screen: the hovered cell and the selected cell show the frame, others not.
    void frameOnScreen()
    {
        ShowGrid(false, 3);
        // The frame's left edge, 5 pixels into the cell, as the whole view shows it.
        const auto framePixel = [this](int row) {
            // The sample pixel is 5 pixels right of and 20 down from the cell's top-left. It is
            // mapped from viewport to view coordinates because grab() images the whole view.
            const QPoint inCell = m_view->visualRect(m_model->index(row)).topLeft() + QPoint(5, 20);
            return m_view->grab().toImage().pixelColor(m_view->viewport()->mapTo(m_view, inCell));
        };
        // Before any hover or click, the frame edge is white.
        QCOMPARE(framePixel(0), QColor(Qt::white));
        // The click selects row 2. The hover then lands on row 0, so two cells are framed and row
        // 1 is not.
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, CellCentre(2));
        MoveTo(CellCentre(0));
        // A repaint happens later in the event loop, so QTRY keeps polling until the colour
        // matches or the timeout ends.
        QTRY_COMPARE(framePixel(0), kFrameColour);
        QCOMPARE(framePixel(1), QColor(Qt::white));
        QCOMPARE(framePixel(2), kFrameColour);
        MoveTo(CellCentre(1));
        // Moving the hover to row 1 frames row 1 and takes the frame off row 0.
        QTRY_COMPARE(framePixel(1), kFrameColour);
        QCOMPARE(framePixel(0), QColor(Qt::white));
    }
};

QTEST_MAIN(TestGiftListView)
#include "tst_giftlistview.moc"
