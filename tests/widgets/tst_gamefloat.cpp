// The game float picture: its size, its place at the parent's top-right corner, and
// the value 7 that any press hands to the host's main guide view.

#include <QLabel>
#include <QPointer>
#include <QtTest>

#include "TestSupport.h"
#include "hostsim/HostSim.h"
#include "widgets/CGameFloatWidget.h"

namespace {

// Qt passes a mouse press the child ignores up to its parent, so a count that stays at 0 shows the
// float widget accepted the press.
class PressRecorder : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        QWidget::mousePressEvent(event);
    }
};

// Only the size matters to these tests; the fill just makes the pixmap valid.
QPixmap Picture(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::darkGreen);
    return pixmap;
}

} // namespace

class TestGameFloat : public QObject
{
    Q_OBJECT

    hostsim::HostSim* m_host = nullptr;

private slots:
    // A fresh simulated host for each test, so Calls() starts empty and any component removed by
    // an earlier test is back.
    void init()
    {
        m_host = new hostsim::HostSim;
        m_host->Install();
    }

    // The host goes first; then any top-level widget a test left behind fails the test, with the
    // leftovers' names joined into the message.
    void cleanup()
    {
        delete m_host;
        m_host = nullptr;
        QVERIFY2(LeftoverTopLevels().isEmpty(), qPrintable(LeftoverTopLevels().join(QLatin1Char('\n'))));
    }

    void form()
    {
        QWidget parent;
        auto* widget = new CGameFloatWidget(&parent);
        QCOMPARE(widget->objectName(), QStringLiteral("GameFloatWidget"));
        QCOMPARE(widget->size(), QSize(300, 307));
        QCOMPARE(widget->minimumSize(), QSize(0, 0));
        QVERIFY(widget->findChild<QLabel*>(QStringLiteral("m_PixLabel")));
        QCOMPARE(widget->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(widget->testAttribute(Qt::WA_DeleteOnClose));
    }

    // A null pixmap changes neither the widget's size nor the label's picture, and a later valid
    // picture resizes the widget again.
    void pictureSetsTheSize()
    {
        QWidget parent;
        auto* widget = new CGameFloatWidget(&parent);
        auto* label = widget->findChild<QLabel*>(QStringLiteral("m_PixLabel"));
        widget->SetPixmap(Picture(120, 48));
        QCOMPARE(widget->size(), QSize(120, 48));
        QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(120, 48));
        widget->SetPixmap(QPixmap());
        QCOMPARE(widget->size(), QSize(120, 48));
        QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(120, 48));
        widget->SetPixmap(Picture(64, 80));
        QCOMPARE(widget->size(), QSize(64, 80));
    }

    // Expected x is the parent width minus the 120-pixel picture width: 800 - 120 = 680, and 100 -
    // 120 = -20, which is kept negative rather than clamped; y stays 5.
    void followsTheParentsRightEdge_data()
    {
        QTest::addColumn<int>("parentWidth");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("800 wide") << 800 << QPoint(680, 5);
        QTest::newRow("narrower than the picture") << 100 << QPoint(-20, 5);
    }

    // The parent is resized after the widget exists, so the widget has to follow the resize and
    // not just its first size. Pending posted events are delivered before the parent is shown, and
    // QTRY_COMPARE polls in case the move happens later.
    void followsTheParentsRightEdge()
    {
        QFETCH(int, parentWidth);
        QFETCH(QPoint, position);
        QWidget parent;
        parent.resize(300, 200);
        auto* widget = new CGameFloatWidget(&parent);
        widget->SetPixmap(Picture(120, 40));
        parent.resize(parentWidth, 600);
        QCoreApplication::sendPostedEvents();
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QTRY_COMPARE(widget->pos(), position);
    }

    // Buttons are stored as int for the data column and cast back in the test.
    void anyButtonAsksForTheGameCentre_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }

    // Each button gives exactly one call carrying 7, and the parent count of 0 shows the press was
    // not passed on.
    void anyButtonAsksForTheGameCentre()
    {
        QFETCH(int, button);
        PressRecorder parent;
        auto* widget = new CGameFloatWidget(&parent);
        widget->SetPixmap(Picture(40, 40));
        QTest::mousePress(widget, static_cast<Qt::MouseButton>(button), Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(m_host->Calls(), QStringList{"IMainGuideUIView.ShowGuideView(7)"});
        QCOMPARE(parent.presses, 0);
    }

    // With the guide view removed nothing is called, yet the press is still kept from the parent.
    void nothingWithoutTheGuideView()
    {
        QVERIFY(m_host->RemoveComponent("IMainGuideUIView"));
        PressRecorder parent;
        auto* widget = new CGameFloatWidget(&parent);
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(m_host->Calls().isEmpty());
        QCOMPARE(parent.presses, 0);
    }

    // WA_DeleteOnClose deletes the widget later through the event loop, so QTRY_VERIFY waits until
    // the QPointer turns null.
    void closeDeletesTheWidget()
    {
        QWidget parent;
        QPointer<CGameFloatWidget> widget = new CGameFloatWidget(&parent);
        widget->close();
        QTRY_VERIFY(widget.isNull());
    }
};

QTEST_MAIN(TestGameFloat)
#include "tst_gamefloat.moc"
