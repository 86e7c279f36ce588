// The fortune-card dialog and its card painter.

#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <type_traits>

#include "../lucky/RecordingPaintDevice.h"
#include "TestSupport.h"
#include "fucard/CFucardDlg.h"
#include "fucard/FucardPainter.h"
#include "hostsim/HostSim.h"

// Checks at compile time, not at run time, that the dialog derives from CCustomFrame, whose
// animation switch the tests turn off.
static_assert(std::is_base_of_v<CCustomFrame, CFucardDlg>);

namespace {

// The query call name; it is counted to check when and how often the dialog asks the host.
const QString kQuery = QStringLiteral("IFortuneTaskService.QueryFucard()");
// The size of the generated card pictures; the painter test expects the pixmap drawn at exactly
// this size.
const QSize kCardPicture(20, 30);

QString CardPath(int card, bool held)
{
    // Builds a path relative to the working directory. The held flag picks the _1 or _0 picture,
    // so CardPath(3, true) ends in "fucard_3_1.png".
    return QStringLiteral("./res/skins/default/image/lucky/fucard_%1_%2.png").arg(card).arg(held ? 1 : 0);
}

// "type:count ..." -> records.
std::vector<FucardItem> Cards(const QString& list)
{
    // Same parsing as the accessibility test's helper, with a fixed name added to every record.
    std::vector<FucardItem> cards;
    for (const QString& part : list.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        FucardItem card;
        card.nType = part.section(QLatin1Char(':'), 0, 0).toInt();
        card.nCount = part.section(QLatin1Char(':'), 1, 1).toUInt();
        card.strName = "name";
        cards.push_back(card);
    }
    return cards;
}

QListWidget* List(CFucardDlg& dlg)
{
    return dlg.findChild<QListWidget*>(QStringLiteral("mpListWidget"));
}

// Records the regions the list's viewport repaints.
class PaintRegions : public QObject
{
public:
    // The filter is removed when this object is destroyed, so the stack object in a test watches
    // only for that test's scope.
    explicit PaintRegions(QWidget* target) { target->installEventFilter(this); }
    QRegion painted;
    int paints = 0;

protected:
    // Collects the region of every paint the target receives and returns false so painting still
    // happens.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        return false;
    }
};

// One case of fluValue().
struct FluValueCase
{
    // before is applied first so each case shows that the second value replaces it, not that the
    // dialog starts at zero.
    int before = 0;
    int value = 0;
    int barValue = 0;
    QString text;
};

} // namespace

// Registers the struct so it can be used as a QTest data column type.
Q_DECLARE_METATYPE(FluValueCase)

class TestFucardDlg : public QObject
{
    Q_OBJECT

    std::unique_ptr<hostsim::HostSim> m_host;
    std::unique_ptr<QWidget> m_window;
    // Holds the generated pictures; it is removed when the test object goes away, after
    // cleanupTestCase restores the old directory.
    QTemporaryDir m_workDir;
    QString m_oldWorkDir;

    // A shown window for the dialog to live in (the fortune and task view's place).
    QWidget* ShowHostWindow()
    {
        m_window.reset(new QWidget);
        m_window->setObjectName(QStringLiteral("hostWindow"));
        // Unlike the accessibility test, this does not wait for exposure; tests that need a
        // painted window wait themselves.
        m_window->resize(300, 260);
        m_window->show();
        return m_window.get();
    }

    // Waits until a single shot started now, as long as the dialog's, has fired:
    // by then the dialog's own would have too.
    static bool WaitPastTheQueryDelay()
    {
        // The timer fires no earlier than the dialog's own delay; the wait gives up and returns
        // false after 5 s.
        bool fired = false;
        QTimer::singleShot(CFucardDlg::kQueryDelayMs, [&fired] { fired = true; });
        return QTest::qWaitFor([&fired] { return fired; }, 5000);
    }

private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        CCustomFrame::SetAnimationsEnabled(false);
        // The card pictures are named relative to the working directory.
        QVERIFY(m_workDir.isValid());
        // mkpath creates the whole nested directory chain under the temporary directory.
        QVERIFY(QDir(m_workDir.path()).mkpath(QStringLiteral("res/skins/default/image/lucky")));
        for (int card = 1; card <= 5; ++card) {
            for (bool held : {false, true}) {
                // Each card and held variant gets its own fill colour, so all ten pictures differ.
                QImage image(kCardPicture, QImage::Format_ARGB32);
                image.fill(QColor(card * 40, held ? 200 : 100, 0));
                QVERIFY(image.save(QDir(m_workDir.path()).filePath(CardPath(card, held)), "PNG"));
            }
        }
        m_oldWorkDir = QDir::currentPath();
        // The directory changes only after all pictures are saved and is restored in
        // cleanupTestCase.
        QVERIFY(QDir::setCurrent(m_workDir.path()));
    }

    void cleanupTestCase() { QDir::setCurrent(m_oldWorkDir); }

    void init()
    {
        m_host.reset(new hostsim::HostSim);
        m_host->SetAutoAnswer(false);
        m_host->Install();
    }

    void cleanup()
    {
        m_window.reset();
        m_host.reset();
        const QStringList leftovers = LeftoverTopLevels();
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QStringLiteral(", "))));
    }

    // ---- form -----------------------------------------------------------------

    void formAndStartState()
    {
        QWidget parent;
        CFucardDlg dlg(&parent);
        QCOMPARE(dlg.objectName(), QStringLiteral("CFucardDlg"));
        QVERIFY(!dlg.isWindow());
        QCOMPARE(dlg.parentWidget(), &parent);
        QVERIFY(dlg.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(dlg.windowFlags() & Qt::CustomizeWindowHint);
        // The dialog sits at (0, 70) inside its parent as a frameless child, not its own window,
        // and starts hidden.
        QCOMPARE(dlg.geometry(), QRect(0, 70, 275, 160));
        QVERIFY(dlg.isHidden());

        struct Expected
        {
            const char* name;
            QRect geometry;
        };
        // Expected object names and geometries of the form's children. The white "widget" is 170
        // tall, more than the dialog's 160.
        const Expected children[] = {
            {"widget", QRect(0, 0, 275, 170)},         {"frameLine", QRect(10, 20, 261, 5)},
            {"mpListWidget", QRect(10, 40, 261, 121)}, {"labelFluValue", QRect(90, 19, 50, 25)},
            {"labelTitle", QRect(10, 0, 20, 25)},      {"labelFlucard", QRect(10, 19, 50, 25)},
            {"labelFluNum", QRect(60, 19, 25, 25)},    {"PBFlucard", QRect(140, 28, 126, 10)},
        };
        for (const Expected& child : children) {
            auto* widget = dlg.findChild<QWidget*>(QLatin1String(child.name));
            QVERIFY2(widget, child.name);
            QCOMPARE(widget->geometry(), child.geometry);
        }
        QCOMPARE(dlg.findChild<QWidget*>(QStringLiteral("widget"))->styleSheet(),
                 QStringLiteral("background-color: rgb(255, 255, 255);"));
        auto* line = dlg.findChild<QFrame*>(QStringLiteral("frameLine"));
        QCOMPARE(line->frameShape(), QFrame::HLine);
        QCOMPARE(line->frameShadow(), QFrame::Raised);
        QCOMPARE(line->lineWidth(), 1);
        QCOMPARE(line->midLineWidth(), 1);

        auto label = [&dlg](const char* name) { return dlg.findChild<QLabel*>(QLatin1String(name)); };
        QCOMPARE(label("labelFluValue")->text(), QStringLiteral("今日福值："));
        QCOMPARE(label("labelTitle")->text(), QStringLiteral("福卡"));
        QCOMPARE(label("labelFlucard")->text(), QStringLiteral("当前福卡："));
        QCOMPARE(label("labelFluNum")->text(), QStringLiteral("0张"));
        QVERIFY(label("labelFluValue")->styleSheet().contains(QStringLiteral("#46a6ec")));
        QVERIFY(label("labelFlucard")->styleSheet().contains(QStringLiteral("#46a6ec")));
        QVERIFY(label("labelFluNum")->styleSheet().contains(QStringLiteral("#ff8717")));
        // No '#' in the title's style sheet means no colour was set on it.
        QVERIFY(!label("labelTitle")->styleSheet().contains(QLatin1Char('#'))); // default colour

        auto* bar = dlg.findChild<QProgressBar*>(QStringLiteral("PBFlucard"));
        QCOMPARE(bar->minimum(), 0);
        // The bar runs from 0 to 200, and its text is the value followed by "W".
        QCOMPARE(bar->maximum(), 200);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->text(), QStringLiteral("0W"));

        QListWidget* list = List(dlg);
        QCOMPARE(list->verticalScrollBar()->objectName(), QStringLiteral("commonstyle2"));
        QCOMPARE(list->frameShape(), QFrame::NoFrame);
        QCOMPARE(list->viewMode(), QListView::IconMode);
        QCOMPARE(list->movement(), QListView::Static);
        QCOMPARE(list->focusPolicy(), Qt::NoFocus);
        QCOMPARE(list->flow(), QListView::TopToBottom);
        QCOMPARE(list->resizeMode(), QListView::Adjust);
        // Icon and grid size match the painter's 49 x 70 size hint.
        QCOMPARE(list->iconSize(), QSize(49, 70));
        QCOMPARE(list->gridSize(), QSize(49, 70));
        QVERIFY(qobject_cast<FucardPainter*>(list->itemDelegate()));
        QCOMPARE(list->count(), 5);
        for (int row = 0; row < 5; ++row) {
            // Before any update no count role is set and every row shows the unheld picture.
            QVERIFY(!list->item(row)->data(FucardPainter::kCountRole).isValid());
            QCOMPARE(list->item(row)->data(FucardPainter::kImageRole).toString(), CardPath(row + 1, false));
        }
        // These role numbers are Qt::UserRole (256) plus 10 and plus 11. The values are pinned so
        // data stored under them keeps its meaning.
        QCOMPARE(FucardPainter::kCountRole, 266);
        QCOMPARE(FucardPainter::kImageRole, 267);
    }

    // ---- the query ------------------------------------------------------------

    void asksTheHostOnceAfterTheDelay()
    {
        QWidget parent;
        // The clock starts before construction, so the elapsed time covers the full delay counted
        // from the constructor.
        QElapsedTimer clock;
        clock.start();
        CFucardDlg dlg(&parent);
        QCOMPARE(m_host->CountCalls(kQuery), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_host->CountCalls(kQuery), 1, 5000);
        // A 20 ms tolerance absorbs timer coarseness; the failure message shows the measured time.
        QVERIFY2(clock.elapsed() >= CFucardDlg::kQueryDelayMs - 20,
                 qPrintable(QString::number(clock.elapsed())));
        // The query must be preceded by exactly one service lookup, with no other host calls.
        QCOMPARE(m_host->Calls(),
                 (QStringList{QStringLiteral("IPropsController.GetFortuneTaskService()"), kQuery}));
        // Once another full delay has passed, the count is still one: the query is not repeated.
        QVERIFY(WaitPastTheQueryDelay());
        QCOMPARE(m_host->CountCalls(kQuery), 1);
    }

    void asksNothingWithoutHostOrDialog_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("dialog destroyed at once") << QStringLiteral("destroyed");
        QTest::newRow("IPropsController missing") << QStringLiteral("component");
        QTest::newRow("registry missing") << QStringLiteral("scope");
        QTest::newRow("service missing") << QStringLiteral("service");
    }

    void asksNothingWithoutHostOrDialog()
    {
        QFETCH(QString, what);
        // Each row removes one part of what the dialog needs before it is built. "destroyed"
        // instead deletes the dialog before its timer fires.
        if (what == QStringLiteral("component"))
            QVERIFY(m_host->RemoveComponent("IPropsController"));
        else if (what == QStringLiteral("scope"))
            m_host->RemoveScope(2);
        else if (what == QStringLiteral("service"))
            QVERIFY(m_host->RemoveService(QStringLiteral("IFortuneTaskService")));

        QWidget parent;
        auto* dlg = new CFucardDlg(&parent);
        if (what == QStringLiteral("destroyed"))
            delete dlg;
        QVERIFY(WaitPastTheQueryDelay());
        QCOMPARE(m_host->CountCalls(kQuery), 0);
        // With only the service missing, the lookup is still made once. In every other case no
        // IPropsController call is recorded.
        if (what == QStringLiteral("service"))
            QCOMPARE(m_host->CountCalls(QStringLiteral("IPropsController.GetFortuneTaskService")), 1);
        else
            QCOMPARE(m_host->CountCalls(QStringLiteral("IPropsController.")), 0);
    }

    // ---- host data ------------------------------------------------------------

    void updateCards_data()
    {
        QTest::addColumn<QString>("cards");
        // An invalid QVariant means the count role was never set on that row. held holds five 0/1
        // flags, one per row.
        QTest::addColumn<QVariantList>("counts"); // per row; invalid: never set
        QTest::addColumn<QString>("held");        // per row, 1: the "_1" picture
        QTest::addColumn<QString>("total");
        const QVariant none;
        QTest::newRow("empty list") << QString() << QVariantList{none, none, none, none, none}
                                    << QStringLiteral("00000") << QStringLiteral("0张");
        // Kind 22 lands on row 2, the third card.
        QTest::newRow("kind 22 with 3") << QStringLiteral("22:3") << QVariantList{none, none, 3u, none, none}
                                        << QStringLiteral("00100") << QStringLiteral("3张");
        // The total sums every count, 2+0+1+0+3 = 6. Only rows with a count above zero get the
        // held picture.
        QTest::newRow("all five") << QStringLiteral("20:2 21:0 22:1 23:0 24:3")
                                  << QVariantList{2u, 0u, 1u, 0u, 3u} << QStringLiteral("10101")
                                  << QStringLiteral("6张");
        // Kinds 19, 25, 0 and -3 fall outside 20 to 24; they neither set a row nor add to the
        // total, which leaves 23:1 alone.
        QTest::newRow("unknown kinds skipped and not counted")
            << QStringLiteral("19:5 25:7 0:1 -3:2 23:1") << QVariantList{none, none, none, 1u, none}
            << QStringLiteral("00010") << QStringLiteral("1张");
        // Row 1 keeps the last count, 0, so it shows unheld, yet the total adds both records: 2+0
        // = 2.
        QTest::newRow("duplicate kind: last wins, both counted")
            << QStringLiteral("21:2 21:0") << QVariantList{none, 0u, none, none, none}
            << QStringLiteral("00000") << QStringLiteral("2张");
        // A zero count still sets the role to 0, but the picture stays unheld.
        QTest::newRow("zero count") << QStringLiteral("20:0") << QVariantList{0u, none, none, none, none}
                                    << QStringLiteral("00000") << QStringLiteral("0张");
        // Each count exceeds the signed 32-bit range. Their sum, 8000000000, also exceeds the
        // unsigned 32-bit range, so the total must be summed and shown in a wider type.
        QTest::newRow("huge counts neither wrap nor go negative")
            << QStringLiteral("20:4000000000 21:4000000000")
            << QVariantList{4000000000u, 4000000000u, none, none, none} << QStringLiteral("11000")
            << QStringLiteral("8000000000张");
    }

    void updateCards()
    {
        QFETCH(QString, cards);
        QFETCH(QVariantList, counts);
        QFETCH(QString, held);
        QFETCH(QString, total);
        QWidget parent;
        CFucardDlg dlg(&parent);
        dlg.UpdateCards(Cards(cards));
        QListWidget* list = List(dlg);
        for (int row = 0; row < 5; ++row) {
            const QVariant count = list->item(row)->data(FucardPainter::kCountRole);
            // Validity is compared first; values are compared only when the role is set.
            QCOMPARE(count.isValid(), counts.at(row).isValid());
            if (count.isValid())
                QCOMPARE(count.toUInt(), counts.at(row).toUInt());
            QCOMPARE(list->item(row)->data(FucardPainter::kImageRole).toString(),
                     CardPath(row + 1, held.at(row) == QLatin1Char('1')));
        }
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("labelFluNum"))->text(), total);
    }

    void heldCardGoesBackWhenTheCountDrops()
    {
        QWidget parent;
        CFucardDlg dlg(&parent);
        dlg.UpdateCards(Cards(QStringLiteral("24:2")));
        QCOMPARE(List(dlg)->item(4)->data(FucardPainter::kImageRole).toString(), CardPath(5, true));
        // Dropping to zero switches row 4 back to the unheld picture and resets the total.
        dlg.UpdateCards(Cards(QStringLiteral("24:0")));
        QCOMPARE(List(dlg)->item(4)->data(FucardPainter::kImageRole).toString(), CardPath(5, false));
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("labelFluNum"))->text(), QStringLiteral("0张"));
    }

    void fluValue_data()
    {
        QTest::addColumn<FluValueCase>("row");
        {
            FluValueCase row;
            row.before = 50;
            row.value = 0;
            row.barValue = 0;
            row.text = QStringLiteral("0W");
            QTest::newRow("0") << row;
        }
        {
            FluValueCase row;
            row.before = 0;
            row.value = 120;
            row.barValue = 120;
            row.text = QStringLiteral("120W");
            QTest::newRow("120") << row;
        }
        {
            FluValueCase row;
            row.before = 0;
            row.value = 200;
            row.barValue = 200;
            row.text = QStringLiteral("200W");
            QTest::newRow("200") << row;
        }
        {
            FluValueCase row;
            row.before = 120;
            row.value = 250;
            row.barValue = 200;
            row.text = QStringLiteral("250W");
            // 250 fills the bar at its maximum of 200, while the text keeps the real value "250W".
            QTest::newRow("250 fills the bar") << row;
        }
        {
            FluValueCase row;
            row.before = 120;
            row.value = -5;
            row.barValue = 0;
            row.text = QStringLiteral("-5W");
            // -5 clamps the bar to 0 but the text still shows "-5W".
            QTest::newRow("-5 empties it") << row;
        }
    }

    void fluValue()
    {
        QFETCH(FluValueCase, row);
        QWidget parent;
        CFucardDlg dlg(&parent);
        // Two calls, so the second must fully overwrite the state the first left.
        dlg.SetFluValue(row.before);
        dlg.SetFluValue(row.value);
        auto* bar = dlg.findChild<QProgressBar*>(QStringLiteral("PBFlucard"));
        QCOMPARE(bar->value(), row.barValue);
        QCOMPARE(bar->text(), row.text);
    }

    // ---- painting -------------------------------------------------------------

    void cardPainting_data()
    {
        QTest::addColumn<QVariant>("count");
        QTest::addColumn<bool>("orange");
        QTest::addColumn<QString>("text");
        // An unset role and 0 both draw grey "0张"; any positive count draws orange.
        QTest::newRow("never set") << QVariant() << false << QStringLiteral("0张");
        QTest::newRow("none held") << QVariant(0u) << false << QStringLiteral("0张");
        QTest::newRow("3 held") << QVariant(3u) << true << QStringLiteral("3张");
        QTest::newRow("above the signed range")
            << QVariant(4000000000u) << true << QStringLiteral("4000000000张");
    }

    void cardPainting()
    {
        QFETCH(QVariant, count);
        QFETCH(bool, orange);
        QFETCH(QString, text);
        QListWidget list;
        auto* item = new QListWidgetItem(&list);
        // Which picture is used follows the orange column.
        item->setData(FucardPainter::kImageRole, CardPath(3, orange));
        if (count.isValid())
            item->setData(FucardPainter::kCountRole, count);

        FucardPainter painter;
        QStyleOptionViewItem option;
        // The cell sits at x 49, not at the origin, so drawn positions must be computed from the
        // cell rect.
        option.rect = QRect(49, 0, 49, 70);
        const QModelIndex index = list.model()->index(0, 0);
        // The size hint is a fixed 49 x 70, matching the list's grid.
        QCOMPARE(painter.sizeHint(option, index), QSize(49, 70));

        RecordingPaintDevice device(QSize(200, 100));
        {
            QPainter p(&device);
            painter.paint(&p, option, index);
        }
        QCOMPARE(device.Pixmaps().size(), 1);
        // Exactly one pixmap, drawn at natural size at (59, 14), which is 10 right and 14 down
        // from the cell's top-left.
        QCOMPARE(device.Pixmaps().first().target, QRectF(QPointF(59, 14), QSizeF(kCardPicture)));
        QCOMPARE(device.Texts().size(), 1);
        const RecordedText& drawn = device.Texts().first();
        QCOMPARE(drawn.text, text);
        QCOMPARE(drawn.pen.color(), orange ? QColor(255, 125, 23) : QColor(130, 130, 130));
        QCOMPARE(drawn.font.family(), QStringLiteral("Microsoft YaHei"));
        QCOMPARE(drawn.font.pointSize(), 8);
        // In the count box (r.right - 35, r.top + 70, 36 x 16) below the cell.
        const QRect box = FucardPainter::CountRect(option.rect);
        QCOMPARE(box, QRect(62, 70, 36, 16));
        // The baseline must fall inside the box's height, and the text's centre must lie within
        // 1.5 px of the box centre at x = 80.
        QVERIFY(drawn.baseline.y() > box.top() && drawn.baseline.y() <= box.bottom() + 1);
        QVERIFY(qAbs(drawn.baseline.x() + drawn.width / 2 - (box.left() + box.width() / 2.0)) < 1.5);
    }

    void missingPictureStillShowsTheCount()
    {
        QListWidget list;
        auto* item = new QListWidgetItem(&list);
        // A missing file draws no pixmap, but the count is still drawn.
        item->setData(FucardPainter::kImageRole, QStringLiteral("./res/nowhere.png"));
        item->setData(FucardPainter::kCountRole, 2u);
        FucardPainter painter;
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 49, 70);
        RecordingPaintDevice device(QSize(100, 100));
        {
            QPainter p(&device);
            painter.paint(&p, option, list.model()->index(0, 0));
        }
        QVERIFY(device.Pixmaps().isEmpty());
        QCOMPARE(device.TextStrings(), QStringList{QStringLiteral("2张")});
    }

    void anUpdateRepaintsTheCountsBelowTheCells()
    {
        QWidget* host = ShowHostWindow();
        auto* dlg = new CFucardDlg(host);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        QListWidget* list = List(*dlg);
        QTRY_VERIFY(list->isVisible());
        // Pending paints are flushed so the regions recorded next come only from the update.
        QCoreApplication::processEvents();

        // The filter goes on the viewport because the items are painted there.
        PaintRegions regions(list->viewport());
        dlg->UpdateCards(Cards(QStringLiteral("22:3")));
        QTRY_VERIFY(regions.paints > 0);
        for (int row = 0; row < 5; ++row) {
            // Each count box lies below its item rect, so repainting only the item rects would
            // leave stale counts. It is clipped to the viewport because part of a box can fall
            // outside it.
            const QRect box = FucardPainter::CountRect(list->visualItemRect(list->item(row)));
            QVERIFY2(regions.painted.contains(box.intersected(list->viewport()->rect())),
                     qPrintable(QStringLiteral("row %1").arg(row)));
        }
    }

    void paintsTheStyleSheetBackground()
    {
        QWidget parent;
        CFucardDlg dlg(&parent);
        dlg.setStyleSheet(QStringLiteral("CFucardDlg { background-color: rgb(1, 2, 3); }"));
        QImage image(dlg.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // Empty render flags draw neither the window background nor children, so the colour must
        // come from the dialog's own painting of its style sheet.
        dlg.render(&image, QPoint(), QRegion(), QWidget::RenderFlags()); // the dialog alone
        QCOMPARE(QColor::fromRgba(image.pixel(0, 0)), QColor(1, 2, 3));
        // (270, 150) lies near the far corner of the 275 x 160 dialog, so the whole area is
        // checked, not just the origin.
        QCOMPARE(QColor::fromRgba(image.pixel(270, 150)), QColor(1, 2, 3));
    }

    void losingActivationHidesIt()
    {
        QWidget* host = ShowHostWindow();
        auto* dlg = new CFucardDlg(host);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        QApplication::setActiveWindow(host);
        QTRY_VERIFY(host->isActiveWindow());
        QVERIFY(dlg->isVisible());

        QWidget other;
        other.setObjectName(QStringLiteral("otherWindow"));
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        // Activating a different window takes activation from the host, and the dialog must then
        // hide.
        QApplication::setActiveWindow(&other);
        QTRY_VERIFY(dlg->isHidden());
        other.hide();
    }

    void otherEventsPass()
    {
        QWidget* host = ShowHostWindow();
        auto* dlg = new CFucardDlg(host);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        QEvent activate(QEvent::WindowActivate);
        // A WindowActivate sent straight to the dialog must leave it shown.
        QCoreApplication::sendEvent(dlg, &activate);
        QVERIFY(dlg->isVisible());
        // The resize must take effect, so the dialog does not hold a fixed size.
        dlg->resize(200, 100); // a resize reaches the frame
        QCOMPARE(dlg->size(), QSize(200, 100));
    }
};

QTEST_MAIN(TestFucardDlg)
#include "tst_fucarddlg.moc"
