// The focus mark of Tab stops whose own painting is fixed: shown while the widget has
// focus, gone when it leaves, drawn over the widget's edge only, and never in the way
// of the mouse.

#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <QtTest>

#include "common/FocusRing.h"

namespace {

// A picture-like Tab stop: paints itself one flat colour, counts presses.
class Badge : public QWidget
{
public:
    Badge()
    {
        setFocusPolicy(Qt::TabFocus);
        // A fixed 40 by 30 size gives the pixel checks below known corners, (0, 0) and (39, 29),
        // and a centre at (20, 15).
        setFixedSize(40, 30);
    }
    int presses = 0;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::darkGreen); }
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

QWidget* Ring(QWidget* target)
{
    // The ring is found by its object name among direct children only, not deeper descendants.
    return target->findChild<QWidget*>(QStringLiteral("commonui_focusRing"), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestFocusRing : public QObject
{
    Q_OBJECT
private slots:
    void followsKeyboardFocus()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* before = new QLineEdit;
        auto* badge = new Badge;
        layout->addWidget(before);
        layout->addWidget(badge);
        commonui::ShowFocusRing(badge);
        // The second call must not add a second ring: the badge has no other children, so the
        // count of 1 is the ring alone.
        commonui::ShowFocusRing(badge);
        QCOMPARE(badge->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus starts on the line edit, so the Tab below moves it onto the badge the way a
        // keyboard user would.
        before->setFocus();
        QVERIFY(!Ring(badge)->isVisible());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), badge);
        QVERIFY(Ring(badge)->isVisible());
        // The ring covers the badge's whole rectangle, from (0, 0) to (40, 30).
        QCOMPARE(Ring(badge)->geometry(), badge->rect());

        const QImage shot = badge->grab().toImage();
        const QColor highlight = badge->palette().color(QPalette::Highlight);
        // Both corners take the palette's highlight while the centre keeps the badge's dark green,
        // so the ring paints only along the edge.
        QCOMPARE(shot.pixelColor(0, 0), highlight);
        QCOMPARE(shot.pixelColor(badge->width() - 1, badge->height() - 1), highlight);
        QCOMPARE(shot.pixelColor(badge->width() / 2, badge->height() / 2), QColor(Qt::darkGreen));

        QTest::keyClick(badge, Qt::Key_Backtab);
        QTRY_COMPARE(QApplication::focusWidget(), before);
        QVERIFY(!Ring(badge)->isVisible());
        // Once focus leaves, the corner is back to the badge's own colour, so the hidden ring
        // leaves no paint behind.
        QCOMPARE(badge->grab().toImage().pixelColor(0, 0), QColor(Qt::darkGreen));
    }

    void letsTheMouseThrough()
    {
        QWidget window;
        auto* badge = new Badge;
        (new QVBoxLayout(&window))->addWidget(badge);
        commonui::ShowFocusRing(badge);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus set with a Tab reason shows the ring without a key press.
        badge->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(Ring(badge)->isVisible());
        // The click lands at badge pixel (1, 1), under the visible ring. A count of 1 shows the
        // press still reached the badge.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          badge->mapTo(&window, QPoint(1, 1)));
        QCOMPARE(badge->presses, 1);
    }
};

QTEST_MAIN(TestFocusRing)
#include "tst_focusring.moc"
