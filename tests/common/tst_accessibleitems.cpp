// The accessible interface of a view that paints its items: one child per item with
// the view's name, description and geometry for it, and a press action that does what
// a click does; children of items that went away turn invalid instead of dangling.

#include <QAccessible>
#include <QPainter>
#include <QWidget>
#include <QtTest>

#include "common/AccessibleItems.h"

namespace {

// Three (or fewer) 20 x 10 cells side by side; a "click" records the cell.
class PaintedStrip : public QWidget
{
    Q_OBJECT
public:
    int count = 3;
    int chosen = -1;
    QVector<int> pressed;
    // Cell i spans x from 20*i to 20*i+19, so cell 1 is QRect(20, 0, 20, 10).
    QRect Cell(int i) const { return QRect(i * 20, 0, 20, 10); }
};

// Maps each PaintedItemsAccessible hook onto the strip's public fields. A test can then change
// count or chosen directly, and the accessible tree must follow with no notification sent.
class StripAccessible : public commonui::PaintedItemsAccessible
{
public:
    explicit StripAccessible(QWidget* view) : PaintedItemsAccessible(view) {}
    PaintedStrip* Strip() const { return static_cast<PaintedStrip*>(widget()); }
    int ItemCount() const override { return Strip()->count; }
    QString ItemName(int i) const override { return QStringLiteral("cell %1").arg(i); }
    QString ItemDescription(int i) const override { return QStringLiteral("card %1").arg(i); }
    QRect ItemRect(int i) const override { return Strip()->Cell(i); }
    void PressItem(int i) override { Strip()->pressed.append(i); }
    bool ItemSelected(int i) const override { return Strip()->chosen == i; }
};

} // namespace

class TestAccessibleItems : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Registered once for the whole run under the class name, so every interface query on a
        // PaintedStrip yields a StripAccessible.
        commonui::RegisterAccessible("PaintedStrip", [](QWidget* view) -> QAccessibleInterface* {
            return new StripAccessible(view);
        });
    }

    void itemsAreChildrenWithTheirTexts()
    {
        PaintedStrip strip;
        // Three 20-wide cells fill the 60-pixel width exactly.
        strip.resize(60, 10);
        strip.chosen = 1;
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&strip);
        QVERIFY(view);
        QCOMPARE(view->role(), QAccessible::List);
        QCOMPARE(view->childCount(), 3);
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface* item = view->child(i);
            QVERIFY(item && item->isValid());
            QCOMPARE(item->role(), QAccessible::ListItem);
            QCOMPARE(item->text(QAccessible::Name), QStringLiteral("cell %1").arg(i));
            QCOMPARE(item->text(QAccessible::Description), QStringLiteral("card %1").arg(i));
            QCOMPARE(item->parent(), view);
            QCOMPARE(view->indexOfChild(item), i);
            // Only item 1 reports selected, because ItemSelected compares each index with chosen,
            // which is 1.
            QCOMPARE(item->state().selected, i == 1);
            // The same interface on each request: a screen reader keeps its id.
            QCOMPARE(view->child(i), item);
        }
        // Index 3 is one past a count of 3, so no child exists there.
        QCOMPARE(view->child(3), nullptr);
    }

    void geometryIsOnTheScreen()
    {
        PaintedStrip strip;
        strip.resize(60, 10);
        strip.move(100, 50);
        // The strip is shown and exposed so that the screen rectangles compared below come from a
        // placed window.
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip));
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&strip);
        const QRect second = view->child(1)->rect();
        // Child 1's rect is in screen coordinates: local (20, 0) mapped to global, sized 20 by 10.
        QCOMPARE(second, QRect(strip.mapToGlobal(QPoint(20, 0)), QSize(20, 10)));
        QCOMPARE(view->childAt(second.center().x(), second.center().y()), view->child(1));
        // Local point (59, 9) is the last pixel of cell 2, which spans x 40 to 59. The hit test
        // must therefore include a cell's right and bottom edges.
        QCOMPARE(view->childAt(strip.mapToGlobal(QPoint(59, 9)).x(), strip.mapToGlobal(QPoint(59, 9)).y()),
                 view->child(2));
    }

    void pressDoesWhatAClickDoes()
    {
        PaintedStrip strip;
        // The strip is never shown; items and their actions are expected to work on a hidden
        // widget.
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(&strip)->child(2);
        QAccessibleActionInterface* actions = item->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        // An unknown action name must do nothing, so pressed holds only the single 2 from the real
        // press.
        actions->doAction(QStringLiteral("no such action"));
        QCOMPARE(strip.pressed, QVector<int>{2});
    }

    void itemsBeyondANewCountTurnInvalid()
    {
        PaintedStrip strip;
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&strip);
        // The child is fetched while count is 3; then count drops to 2, so index 2 no longer
        // exists.
        QAccessibleInterface* last = view->child(2);
        strip.count = 2;
        QCOMPARE(view->childCount(), 2);
        QVERIFY(!last->isValid());
        QVERIFY(last->state().invalid);
        QVERIFY(last->text(QAccessible::Name).isEmpty());
        // A press on the stale item must not reach PressItem with an index beyond the new count.
        last->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(strip.pressed.isEmpty());
        // The stale item is no longer found among the view's children.
        QCOMPARE(view->indexOfChild(last), -1);
    }

    void otherWidgetsKeepTheirInterfaces()
    {
        QWidget plain;
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&plain);
        QVERIFY(view);
        // Registering PaintedStrip must leave a plain QWidget with Qt's default interface.
        QVERIFY(!dynamic_cast<commonui::PaintedItemsAccessible*>(view));
    }
};

QTEST_MAIN(TestAccessibleItems)
#include "tst_accessibleitems.moc"
