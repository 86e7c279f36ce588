/*
 * Qt Test suite for the ExtendWidgets controls: the shadowed dialog, the fading, draggable and
 * resizable frame, the dialog frame with its title bar, the popup tool window, the button-driven
 * tab widget, the formatting text input, the custom menu and the message box, plus the ModalHelper
 * and LeftoverTopLevels support from TestSupport.h. Each test builds its widgets locally and
 * drives them with QTest mouse and key events, hand-sent events or direct calls. It then checks
 * geometry, visibility, emitted signals and rendered pixels. init resets the global animation
 * switch and parks the cursor before each test. cleanup fails a test that leaves a visible
 * top-level behind. Modal tests queue their answers on a ModalHelper before calling exec or Exec,
 * because those calls block until the queued answer closes the dialog.
 */
#include <ExtendWidgets/CCustomFrame.h>
#include <ExtendWidgets/CCustomMenu.h>
#include <ExtendWidgets/CCustomMsgBox.h>
#include <ExtendWidgets/CDialogFrame.h>
#include <ExtendWidgets/CPopupWindow.h>
#include <ExtendWidgets/CShadowDialog.h>
#include <ExtendWidgets/CTabWidget.h>
#include <ExtendWidgets/CTextInput.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>

#include "TestSupport.h"

using TextInputOp = std::function<void(CTextInput&)>;
using FormatCheck = std::function<bool(const QTextCharFormat&)>;
using InputCheck = std::function<bool(const CTextInput&)>;
using DialogOp = std::function<void(QWidget*)>;
// These registrations let QTest::addColumn and QFETCH carry std::function values in data rows, so
// each row can bring its own action or check.
Q_DECLARE_METATYPE(TextInputOp)
Q_DECLARE_METATYPE(FormatCheck)
Q_DECLARE_METATYPE(InputCheck)
Q_DECLARE_METATYPE(DialogOp)

namespace {
// Where the cursor rests between tests: inside the offscreen screen, away from
// every window the tests place.
const QPoint kParkedCursor(790, 590);

// Finds a descendant by object name and returns null if none matches. Callers use the result
// without a check, so the names here must match the ones the frames give their title-bar children
// and message-box parts.
QWidget* TitleChild(QWidget* frame, const char* name)
{
    return frame->findChild<QWidget*>(QLatin1String(name));
}

// A top-level frame fades through its window opacity, while a child frame fades through a
// QGraphicsOpacityEffect. A child with no effect installed paints fully opaque, hence 1.0; the
// fade tests also expect the effect to be removed once a fade ends.
qreal FrameOpacity(const CCustomFrame& frame)
{
    if (frame.isWindow())
        return frame.windowOpacity();
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(frame.graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

// A frame that is a child widget, as the fortune-card and task panels are.
void MakeChildFrame(CCustomFrame& frame, const QRect& geometry)
{
    // Neither flag sets a window type, so the frame remains a child of its parent and isWindow()
    // stays false, as frameFadeShowsAtOnceAndHidesAfterFade checks.
    frame.setWindowFlags(Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    frame.setGeometry(geometry);
}

// Holds the handler that was active before the filter was installed, so the filter can pass
// messages on and cleanupTestCase can put it back.
QtMessageHandler s_previousHandler = nullptr;

// The offscreen platform cannot set window opacity or raise windows and says so on
// every fade step; those notices would bury real warnings.
void DropPlatformLimitNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only warnings that begin with this prefix are dropped; every other message goes on to the
    // previous handler.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    // Guards the call in case no earlier handler was returned.
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

// A fragment is a run of characters that share one format, so testing each fragment's format
// covers every character. An empty document has no fragments and passes.
bool EveryCharacter(const QTextDocument* document, const FormatCheck& check)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (!check(it.fragment().charFormat()))
                return false;
        }
    }
    return true;
}
} // namespace

// QTest runs these private slots in declaration order. initTestCase and cleanupTestCase wrap the
// whole run, and init and cleanup wrap every test function and every data row of a data-driven
// one.
class TestExtendWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // CShadowDialog
    void shadowDialogPaintsShadowBandAndBody();
    void shadowDialogLayoutStaysInsideBody_data();
    void shadowDialogLayoutStaysInsideBody();

    // CCustomFrame
    void frameFadeShowsAtOnceAndHidesAfterFade_data();
    void frameFadeShowsAtOnceAndHidesAfterFade();
    void frameToggleEndsInLastRequestedState_data();
    void frameToggleEndsInLastRequestedState();
    void frameActsAtOnceWithoutAnimation_data();
    void frameActsAtOnceWithoutAnimation();
    void frameDragStripMovesChildInsideParent_data();
    void frameDragStripMovesChildInsideParent();
    void frameDragStripMovesWindowOnScreen();
    void frameDoubleClickMaximisesOnlyWhenEnabled_data();
    void frameDoubleClickMaximisesOnlyWhenEnabled();
    void frameBorderResizesOnlyWhenStretchEnabled_data();
    void frameBorderResizesOnlyWhenStretchEnabled();

    // CDialogFrame
    void dialogFrameModalResult_data();
    void dialogFrameModalResult();
    void dialogFrameTitleButtons_data();
    void dialogFrameTitleButtons();
    void dialogFrameCaptionIsPlainTextAndWindowTitle();
    void dialogFrameLayoutLeavesRoomForTitle_data();
    void dialogFrameLayoutLeavesRoomForTitle();
    void dialogFrameTitleBarStaysOnTopAcrossWidth();
    void dialogFrameDragsByTitleBar();
    void dialogFrameTitleBarFollowsShadowMargin();
    void dialogFrameMaxButtonOnlyActsWhenEnabled_data();
    void dialogFrameMaxButtonOnlyActsWhenEnabled();

    // CPopupWindow
    void popupIsToolWindowShownAtPosition();
    void popupEscapeHidesAndEmitsClosed();
    void popupLeaveClosesOnlyWhenNothingHoldsIt_data();
    void popupLeaveClosesOnlyWhenNothingHoldsIt();
    void popupLeaveWaitsAndReturningKeepsItOpen();

    // CTabWidget
    void tabFirstPageBecomesCurrentAsDirectChild();
    void tabButtonClickSwitchesPage();
    void tabSetCurrentIndex_data();
    void tabSetCurrentIndex();
    void tabRejectsInvalidArguments_data();
    void tabRejectsInvalidArguments();
    void tabDeletedPageLeavesStack();
    void tabPagesFollowResize();

    // CTextInput
    void textInputFormatsDocumentAndNewText_data();
    void textInputFormatsDocumentAndNewText();
    void textInputKeepsFormatWhenEmptied_data();
    void textInputKeepsFormatWhenEmptied();
    void textInputIgnoresInvalidArguments_data();
    void textInputIgnoresInvalidArguments();

    // CCustomMenu
    void menuPaintsLightBackgroundAndHover();

    // CCustomMsgBox
    void msgBoxReturnsPressedBit_data();
    void msgBoxReturnsPressedBit();
    void msgBoxButtonsFollowMaskInBitOrder_data();
    void msgBoxButtonsFollowMaskInBitOrder();
    void msgBoxShowsContentTitleAndButtonTexts();
    void msgBoxIconFollowsLevel_data();
    void msgBoxIconFollowsLevel();
    void msgBoxAlignsContent_data();
    void msgBoxAlignsContent();
    void msgBoxHeightFitsContent();

    // ModalHelper
    void modalHelperAnswersDialogsInOrder();
    void modalHelperClosesUnexpectedDialog();
    void modalHelperReportsMissingButton();
    void modalHelperClosesDialogLeftOpenByItsAnswer();
    void leftoverTopLevelsListsVisibleWindows();
};

void TestExtendWidgets::initTestCase()
{
    // A fixed style makes palette colours and standard message-box icons the same on every host,
    // so the pixel and icon comparisons below are repeatable.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // qInstallMessageHandler returns the handler it replaces; that handler is kept for chaining
    // and for restoring later.
    s_previousHandler = qInstallMessageHandler(DropPlatformLimitNotices);
}

void TestExtendWidgets::cleanupTestCase()
{
    qInstallMessageHandler(s_previousHandler);
}

void TestExtendWidgets::init()
{
    // The switch is static and frameActsAtOnceWithoutAnimation turns it off. Turning it back on
    // here keeps every other test on the animated path.
    CCustomFrame::SetAnimationsEnabled(true);
    // Puts the pointer where no test window lies, so a pointer left over a window by an earlier
    // test does not count as hovering the next test's widgets. processEvents delivers the
    // resulting enter and leave events before the test starts.
    QCursor::setPos(kParkedCursor);
    QCoreApplication::processEvents();
}

void TestExtendWidgets::cleanup()
{
    // Stack widgets of the test are gone by now, so any name listed belongs to a visible top-level
    // that outlived the test function. The joined names form the failure message.
    const QStringList leftovers = LeftoverTopLevels();
    QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QStringLiteral(", "))));
}

// ---------------------------------------------------------------------------
// CShadowDialog

void TestExtendWidgets::shadowDialogPaintsShadowBandAndBody()
{
    CShadowDialog dialog(nullptr);
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(!dialog.layout()); // forms install theirs with setupUi(this)
    dialog.resize(120, 90);

    // A premultiplied ARGB image cleared to transparent keeps alpha 0 wherever nothing is painted,
    // so the partly transparent shadow can be measured.
    QImage image(dialog.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The flags leave out DrawWindowBackground, so the palette does not flood the image and only
    // the dialog's own painting lands in it.
    dialog.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);

    const int margin = dialog.ShadowMargin();
    // The bounds keep the probes below meaningful for a 120 x 90 dialog: y = margin - 1 must fall
    // in the band and x = margin + 2 must fall in the body.
    QVERIFY(margin >= 3 && margin <= 8);
    // Outside the rounded shadow at the very corner: nothing painted.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    // In the band: a soft, partly transparent dark shade that deepens towards the body.
    const QRgb outer = image.pixel(60, 0);
    // x = 60 is mid-width, away from the rounded corners. y = margin - 1 is the band's innermost
    // row, next to the body, so it should be darker than row 0.
    const QRgb inner = image.pixel(60, margin - 1);
    QVERIFY2(qAlpha(outer) > 0 && qAlpha(outer) < 128, qPrintable(QString::number(qAlpha(outer))));
    QVERIFY(qAlpha(inner) > qAlpha(outer) && qAlpha(inner) < 255);
    // The body is opaque in the window colour.
    QCOMPARE(QColor(image.pixel(60, 45)), dialog.palette().color(QPalette::Window));
    // Just inside the body's left edge at mid-height, which checks that the body starts right
    // after the band on that side as well.
    QCOMPARE(QColor(image.pixel(margin + 2, 45)), dialog.palette().color(QPalette::Window));
}

void TestExtendWidgets::shadowDialogLayoutStaysInsideBody_data()
{
    // -1 means SetShadowMargin is never called, so the default margin applies.
    QTest::addColumn<int>("margin");
    QTest::newRow("default margin") << -1;
    QTest::newRow("wider margin") << 8;
    QTest::newRow("no margin") << 0;
}

void TestExtendWidgets::shadowDialogLayoutStaysInsideBody()
{
    QFETCH(int, margin);
    CShadowDialog dialog(nullptr);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget(&dialog);
    layout->addWidget(content);
    if (margin >= 0)
        dialog.SetShadowMargin(margin);
    dialog.resize(200, 100);
    // activate plus setGeometry(contentsRect) lays the content out without showing the dialog. The
    // content can only match BodyRect if the dialog's contents margins equal its shadow margin.
    layout->activate();
    layout->setGeometry(dialog.contentsRect());

    // Worked numbers: with margin 8 the body is (8, 8, 184, 84); with margin 0 it is the whole 200
    // x 100 dialog.
    const int expected = margin >= 0 ? margin : CShadowDialog::kDefaultShadowMargin;
    QCOMPARE(dialog.ShadowMargin(), expected);
    QCOMPARE(dialog.BodyRect(), QRect(expected, expected, 200 - 2 * expected, 100 - 2 * expected));
    QCOMPARE(content->geometry(), dialog.BodyRect());
}

// ---------------------------------------------------------------------------
// CCustomFrame

void TestExtendWidgets::frameFadeShowsAtOnceAndHidesAfterFade_data()
{
    // Child frames and top-level windows fade by different means (see FrameOpacity), so each test
    // runs both ways.
    QTest::addColumn<bool>("child");
    QTest::newRow("child widget") << true;
    QTest::newRow("window") << false;
}

void TestExtendWidgets::frameFadeShowsAtOnceAndHidesAfterFade()
{
    QFETCH(bool, child);
    QWidget parent;
    parent.resize(400, 300);
    // The parent adopts the frame only in the child case; otherwise the frame is a top-level
    // window.
    CCustomFrame frame(child ? &parent : nullptr);
    if (child) {
        MakeChildFrame(frame, QRect(0, 70, 275, 160));
        // The parent is shown first because a child of a hidden parent never reports isVisible().
        parent.show();
    }
    QCOMPARE(frame.isWindow(), !child);
    // Starts hidden so that Show has something to fade in.
    frame.hide();

    // Show makes the frame visible at once and then raises its opacity. The opacity is still below
    // 1 at this point, which proves a fade began.
    frame.Show(EM_ANI_FADE);
    QVERIFY(frame.isVisible());
    QVERIFY(frame.IsAnimating());
    QVERIFY(FrameOpacity(frame) < 1.0);
    // QTRY_VERIFY runs the event loop until the condition holds or the default timeout runs out,
    // which lets the animation finish.
    QTRY_VERIFY(!frame.IsAnimating());
    QVERIFY(frame.isVisible());
    QCOMPARE(FrameOpacity(frame), 1.0);
    QVERIFY(!frame.graphicsEffect());

    // Hide keeps the frame visible while it fades out and hides it only at the end.
    frame.Hide(EM_ANI_FADE);
    QVERIFY(frame.isVisible()); // fades out first
    QVERIFY(frame.IsAnimating());
    QTRY_VERIFY(frame.isHidden());
    QVERIFY(!frame.IsAnimating());
    // Opacity returns to 1 and the effect is removed after the hide, so a later plain show() does
    // not come back transparent.
    QCOMPARE(FrameOpacity(frame), 1.0);
    QVERIFY(!frame.graphicsEffect());
}

void TestExtendWidgets::frameToggleEndsInLastRequestedState_data()
{
    // S/H: Show/Hide with the fade; s/h: plain show()/hide().
    QTest::addColumn<bool>("child");
    // Each step letter is applied in turn. Whatever the interleaving, the frame must end in the
    // state of the last request, with no animation running and full opacity.
    QTest::addColumn<bool>("startVisible");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("endVisible");
    struct Row
    {
        const char* name;
        bool startVisible;
        const char* steps;
        bool endVisible;
    };
    // Example: "HSH" starting visible begins a fade out, turns it back with Show, then fades out
    // again, so the frame ends hidden. "Sh" ends hidden because the plain hide() cuts the fade in
    // short.
    const Row rows[] = {
        {"fade in", false, "S", true},
        {"fade out", true, "H", false},
        {"show then hide", false, "SH", false},
        {"show, hide, show", false, "SHS", true},
        {"hide then show", true, "HS", true},
        {"hide, show, hide", true, "HSH", false},
        {"hide twice", true, "HH", false},
        {"plain hide during fade in", false, "Sh", false},
        {"plain show during fade out", true, "Hs", true},
    };
    // The nine rows run once as child frames and once as windows, 18 rows in all.
    for (bool child : {true, false}) {
        for (const Row& row : rows) {
            QTest::addRow("%s, %s", child ? "child" : "window", row.name)
                << child << row.startVisible << QString::fromLatin1(row.steps) << row.endVisible;
        }
    }
}

void TestExtendWidgets::frameToggleEndsInLastRequestedState()
{
    QFETCH(bool, child);
    QFETCH(bool, startVisible);
    QFETCH(QString, steps);
    QFETCH(bool, endVisible);
    QWidget parent;
    parent.resize(400, 300);
    CCustomFrame frame(child ? &parent : nullptr);
    if (child) {
        MakeChildFrame(frame, QRect(0, 85, 275, 145));
        parent.show();
    }
    // A plain setVisible sets the starting state without animating.
    frame.setVisible(startVisible);

    for (const QChar step : steps) {
        switch (step.toLatin1()) {
        case 'S':
            frame.Show(EM_ANI_FADE);
            break;
        case 'H':
            frame.Hide(EM_ANI_FADE);
            break;
        case 's':
            frame.show();
            break;
        // Any other letter, that is 'h', does a plain hide().
        default:
            frame.hide();
            break;
        }
    }

    // Lets any running fade end before the final state, the opacity and the effect are checked.
    QTRY_VERIFY(!frame.IsAnimating());
    QCOMPARE(frame.isVisible(), endVisible);
    QCOMPARE(FrameOpacity(frame), 1.0);
    QVERIFY(!frame.graphicsEffect());
}

void TestExtendWidgets::frameActsAtOnceWithoutAnimation_data()
{
    QTest::addColumn<bool>("child");
    QTest::addColumn<bool>("animationsEnabled");
    QTest::addColumn<int>("kind");
    // The rows cover both ways of skipping the fade: the global switch turned off, or a kind that
    // has no fade.
    QTest::newRow("child, animations off") << true << false << int(EM_ANI_FADE);
    QTest::newRow("window, animations off") << false << false << int(EM_ANI_FADE);
    QTest::newRow("child, kind without fade") << true << true << int(EM_ANI_NONE);
    QTest::newRow("window, kind without fade") << false << true << int(EM_ANI_NONE);
}

void TestExtendWidgets::frameActsAtOnceWithoutAnimation()
{
    QFETCH(bool, child);
    QFETCH(bool, animationsEnabled);
    QFETCH(int, kind);
    QWidget parent;
    CCustomFrame frame(child ? &parent : nullptr);
    if (child) {
        MakeChildFrame(frame, QRect(0, 0, 100, 80));
        parent.show();
    }
    frame.hide();
    // The switch is global; init turns it back on before the next test.
    CCustomFrame::SetAnimationsEnabled(animationsEnabled);

    // EM_GENERAL_ANI(kind) turns the int from the data column back into the argument type Show and
    // Hide take.
    frame.Show(EM_GENERAL_ANI(kind));
    // Without animation the frame must be visible at once, at full opacity, with nothing running.
    QVERIFY(frame.isVisible());
    QVERIFY(!frame.IsAnimating());
    QCOMPARE(FrameOpacity(frame), 1.0);

    frame.Hide(EM_GENERAL_ANI(kind));
    QVERIFY(frame.isHidden());
    QVERIFY(!frame.IsAnimating());
}

void TestExtendWidgets::frameDragStripMovesChildInsideParent_data()
{
    // The frame sits at (20, 40), 200 x 150, in a 400 x 300 parent, and the drag strip is 30 high.
    QTest::addColumn<QPoint>("pressAt"); // in frame coordinates
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QPoint>("expectedPos");
    // The strip rows press at y = kDefaultShadowMargin + 10; the "below strip" row presses at y =
    // 80.
    const int strip = CShadowDialog::kDefaultShadowMargin + 10;
    // Worked: dragging (30, 20) in the strip moves the frame from (20, 40) to (50, 60). A press at
    // y = 80 does not drag, so the frame stays at (20, 40).
    QTest::newRow("drag in strip") << QPoint(50, strip) << QPoint(30, 20) << QPoint(50, 60);
    QTest::newRow("press below strip") << QPoint(50, 80) << QPoint(30, 20) << QPoint(20, 40);
    // (20 - 60, 40 - 50) = (-40, -10) is clamped to (0, 0). (20 + 300, 40 + 230) = (320, 270) is
    // clamped to (400 - 200, 300 - 150) = (200, 150), which keeps the whole frame inside the
    // parent.
    QTest::newRow("clamped at top-left") << QPoint(50, strip) << QPoint(-60, -50) << QPoint(0, 0);
    QTest::newRow("clamped at bottom-right") << QPoint(50, strip) << QPoint(300, 230) << QPoint(200, 150);
}

void TestExtendWidgets::frameDragStripMovesChildInsideParent()
{
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, delta);
    QFETCH(QPoint, expectedPos);
    QWidget parent;
    parent.resize(400, 300);
    CCustomFrame frame(&parent);
    MakeChildFrame(frame, QRect(20, 40, 200, 150));
    frame.SetDragHeight(30);
    parent.show();
    // The native window must be exposed before synthetic mouse events sent to it reach the
    // widgets.
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    QWindow* window = parent.windowHandle();
    // The events go to the parent's window, so the frame-local press point is mapped into parent
    // coordinates.
    const QPoint start = frame.mapTo(&parent, pressAt);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    // The halfway move makes the drag take more than one motion step before it ends.
    QTest::mouseMove(window, start + delta / 2);
    QTest::mouseMove(window, start + delta);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, start + delta);
    QCOMPARE(frame.pos(), expectedPos);
    // Dragging moves the child within its parent and never takes it out of it.
    QCOMPARE(frame.parentWidget(), &parent);
}

void TestExtendWidgets::frameDragStripMovesWindowOnScreen()
{
    CCustomFrame frame(nullptr);
    frame.setGeometry(100, 100, 200, 150);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    const QPoint origin = frame.pos();

    QWindow* window = frame.windowHandle();
    // x = 60, y = margin + 10 is inside the frame's drag strip.
    const QPoint press(60, frame.ShadowMargin() + 10);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseMove(window, press + QPoint(35, 25));
    // The window has already moved during the motion, before any release.
    QCOMPARE(frame.pos(), origin + QPoint(35, 25));
    // The window moved with the pointer, which is back at the pressed spot in its coordinates.
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, press);
    // After the release the pointer no longer drags.
    QTest::mouseMove(window, press + QPoint(5, 5));
    QCOMPARE(frame.pos(), origin + QPoint(35, 25));
}

void TestExtendWidgets::frameDoubleClickMaximisesOnlyWhenEnabled_data()
{
    QTest::addColumn<bool>("maxEnabled");
    QTest::addColumn<bool>("inStrip");
    QTest::addColumn<bool>("maximises");
    QTest::newRow("enabled, in strip") << true << true << true;
    QTest::newRow("enabled, below strip") << true << false << false;
    QTest::newRow("disabled") << false << true << false;
}

void TestExtendWidgets::frameDoubleClickMaximisesOnlyWhenEnabled()
{
    QFETCH(bool, maxEnabled);
    QFETCH(bool, inStrip);
    QFETCH(bool, maximises);
    CCustomFrame frame(nullptr);
    frame.EnableMax(maxEnabled);
    frame.setGeometry(100, 100, 200, 150);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    // y = margin + 10 is in the strip and y = 100 is below it. Only a double-click in the strip
    // with maximise enabled maximises.
    const QPoint at(60, inStrip ? frame.ShadowMargin() + 10 : 100);
    QTest::mouseDClick(&frame, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(frame.isMaximized(), maximises);
    // A second double-click restores a maximised frame. In the other rows the frame was never
    // maximised, so it stays that way.
    QTest::mouseDClick(&frame, Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(!frame.isMaximized());
}

void TestExtendWidgets::frameBorderResizesOnlyWhenStretchEnabled_data()
{
    // The frame starts at (100, 100), 200 x 150; the pointer drags inwards so that it
    // stays over the window.
    QTest::addColumn<bool>("stretch");
    // Worked: the right border at x = 198 dragged by -40 leaves width 160. The left border at x =
    // 1 dragged by +30 moves x to 130 and keeps the right edge at 300, so width 170. The corner
    // (198, 148) dragged by (-20, -30) gives 180 x 120.
    QTest::addColumn<QPoint>("grip");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("right border") << true << QPoint(198, 75) << QPoint(-40, 0) << QRect(100, 100, 160, 150);
    QTest::newRow("left border") << true << QPoint(1, 75) << QPoint(30, 0) << QRect(130, 100, 170, 150);
    QTest::newRow("bottom-right corner")
        << true << QPoint(198, 148) << QPoint(-20, -30) << QRect(100, 100, 180, 120);
    // A press in the middle grips no border, and a frame with stretch disabled ignores the border
    // press, so both rows keep the original geometry.
    QTest::newRow("middle of the body")
        << true << QPoint(100, 100) << QPoint(-20, -30) << QRect(100, 100, 200, 150);
    QTest::newRow("stretch disabled")
        << false << QPoint(198, 75) << QPoint(-40, 0) << QRect(100, 100, 200, 150);
}

void TestExtendWidgets::frameBorderResizesOnlyWhenStretchEnabled()
{
    QFETCH(bool, stretch);
    QFETCH(QPoint, grip);
    QFETCH(QPoint, delta);
    QFETCH(QRect, expected);
    CCustomFrame frame(nullptr);
    frame.EnableStretch(stretch);
    frame.setGeometry(100, 100, 200, 150);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    QWindow* window = frame.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, grip);
    QTest::mouseMove(window, grip + delta);
    // A resize from the left moves the window along with the pointer.
    const QPoint release = grip + delta - (frame.pos() - QPoint(100, 100));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, release);
    QCOMPARE(frame.geometry(), expected);
}

// ---------------------------------------------------------------------------
// CDialogFrame

void TestExtendWidgets::dialogFrameModalResult_data()
{
    // Each answer runs on the shown dialog while exec() is blocking. The title-bar close button
    // and close() both end in Rejected; only accept() gives Accepted.
    QTest::addColumn<DialogOp>("answer");
    QTest::addColumn<int>("expected");
    QTest::newRow("title-bar close button") << DialogOp([](QWidget* d) {
        qobject_cast<QToolButton*>(TitleChild(d, "DialogFrame_CloseButton"))->click();
    }) << int(QDialog::Rejected);
    QTest::newRow("accepted by the content")
        << DialogOp([](QWidget* d) { static_cast<QDialog*>(d)->accept(); }) << int(QDialog::Accepted);
    QTest::newRow("window closed") << DialogOp([](QWidget* d) { d->close(); }) << int(QDialog::Rejected);
}

void TestExtendWidgets::dialogFrameModalResult()
{
    QFETCH(DialogOp, answer);
    QFETCH(int, expected);
    QWidget owner;
    // The frame gets an owner so it runs as a dialog that belongs to a window.
    CDialogFrame frame(&owner);
    frame.SetTitleCaption(QStringLiteral("提示"));
    frame.resize(300, 200);

    // The answer is queued before exec() because exec() does not return until something closes the
    // dialog.
    ModalHelper helper;
    helper.Run(answer);
    QCOMPARE(frame.exec(), expected);
    // Pending 0 means the queued answer was used. One recorded dialog with the set caption as its
    // title shows that exec() brought up this frame and nothing else.
    QCOMPARE(helper.Pending(), 0);
    QVERIFY2(helper.Failures().isEmpty(), qPrintable(helper.Failures().join('\n')));
    QCOMPARE(helper.Dialogs().size(), 1);
    QCOMPARE(helper.Dialogs().first().title, QStringLiteral("提示"));
    QVERIFY(frame.isHidden());
}

void TestExtendWidgets::dialogFrameTitleButtons_data()
{
    QTest::addColumn<DialogOp>("configure");
    QTest::addColumn<bool>("minVisible");
    QTest::addColumn<bool>("maxVisible");
    // Adapts lambdas that take CDialogFrame to the DialogOp column type. static_cast is used
    // because the test only ever passes a CDialogFrame.
    auto frameOp = [](std::function<void(CDialogFrame*)> op) {
        return DialogOp([op](QWidget* w) { op(static_cast<CDialogFrame*>(w)); });
    };
    QTest::newRow("default") << frameOp([](CDialogFrame*) {}) << true << true;
    QTest::newRow("only close") << frameOp([](CDialogFrame* f) { f->SetOnlyCloseButton(); }) << false
                                << false;
    QTest::newRow("min hidden") << frameOp([](CDialogFrame* f) { f->SetMinButtonVisible(false); }) << false
                                << true;
    QTest::newRow("max hidden") << frameOp([](CDialogFrame* f) { f->SetMaxButtonVisible(false); }) << true
                                << false;
    // Turning max back on after SetOnlyCloseButton restores only that button; min stays hidden.
    QTest::newRow("only close, then max back") << frameOp([](CDialogFrame* f) {
        f->SetOnlyCloseButton();
        f->SetMaxButtonVisible(true);
    }) << false << true;
}

void TestExtendWidgets::dialogFrameTitleButtons()
{
    QFETCH(DialogOp, configure);
    QFETCH(bool, minVisible);
    QFETCH(bool, maxVisible);
    CDialogFrame frame(nullptr);
    configure(&frame);
    // The frame is never shown, so isVisibleTo(&frame) tests each button's own visibility where
    // isVisible() would be false for all of them.
    QCOMPARE(TitleChild(&frame, "DialogFrame_MinButton")->isVisibleTo(&frame), minVisible);
    QCOMPARE(TitleChild(&frame, "DialogFrame_MaxButton")->isVisibleTo(&frame), maxVisible);
    QVERIFY(TitleChild(&frame, "DialogFrame_CloseButton")->isVisibleTo(&frame));
    for (const char* name : {"DialogFrame_MinButton", "DialogFrame_MaxButton", "DialogFrame_CloseButton"}) {
        auto* button = qobject_cast<QToolButton*>(TitleChild(&frame, name));
        QVERIFY(button);
        QVERIFY2(!button->icon().isNull(), name);
        // Icon-only buttons: a screen reader names them as their tooltip does.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(), name);
        QCOMPARE(accessible->text(QAccessible::Name), button->toolTip());
    }
}

void TestExtendWidgets::dialogFrameCaptionIsPlainTextAndWindowTitle()
{
    CDialogFrame frame(nullptr);
    // The caption holds markup so the test can tell literal display from rendering: the label
    // keeps the raw text in PlainText format, and the window title gets the same string.
    const QString caption = QStringLiteral("<b>系统提示</b>");
    frame.SetTitleCaption(caption);
    auto* label = qobject_cast<QLabel*>(TitleChild(&frame, "DialogFrame_Caption"));
    QVERIFY(label);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(frame.TitleCaption(), caption);
    QCOMPARE(frame.windowTitle(), caption);
    // The caption label sits inside the title bar, so it moves and lays out with it.
    QCOMPARE(label->parentWidget(), TitleChild(&frame, "DialogFrame_TitleBar"));
}

void TestExtendWidgets::dialogFrameLayoutLeavesRoomForTitle_data()
{
    QTest::addColumn<int>("topMargin"); // -1: no layout
    QTest::addColumn<int>("expectedTop");
    // Room for the title is kTitleHeight + kTitleGap. A smaller top margin is raised to that
    // value, while 45 is left as it is.
    const int room = CDialogFrame::kTitleHeight + CDialogFrame::kTitleGap;
    QTest::newRow("small margin raised") << 9 << room;
    QTest::newRow("large margin kept") << 45 << 45;
    QTest::newRow("no layout") << -1 << -1;
}

void TestExtendWidgets::dialogFrameLayoutLeavesRoomForTitle()
{
    QFETCH(int, topMargin);
    QFETCH(int, expectedTop);
    CDialogFrame frame(nullptr);
    if (topMargin >= 0)
        (new QVBoxLayout(&frame))->setContentsMargins(7, topMargin, 8, 9);

    frame.SetDialogFrameLayout();
    if (expectedTop < 0) {
        // With no layout on the frame, SetDialogFrameLayout does not create one.
        QVERIFY(!frame.layout());
        return;
    }
    QCOMPARE(frame.layout()->contentsMargins(), QMargins(7, expectedTop, 8, 9));
    QVERIFY(expectedTop >= CDialogFrame::kTitleHeight);
}

void TestExtendWidgets::dialogFrameTitleBarStaysOnTopAcrossWidth()
{
    CDialogFrame frame(nullptr);
    // A form built after the base class, covering the whole dialog.
    auto* layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget(&frame);
    content->setObjectName(QStringLiteral("content"));
    layout->addWidget(content);
    frame.resize(300, 200);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    QWidget* titleBar = TitleChild(&frame, "DialogFrame_TitleBar");
    const int margin = frame.ShadowMargin();
    // The title bar lies just inside the shadow margin, spans the body width and has height
    // kTitleHeight. With width 300 and margin m its width is 300 - 2m.
    QCOMPARE(titleBar->geometry(), QRect(margin, margin, 300 - 2 * margin, CDialogFrame::kTitleHeight));
    // The content widget covers the whole dialog, yet a hit test at margin + 10 must still land on
    // the title bar or one of its children, so the bar must be stacked above content added after
    // it.
    QWidget* hit = frame.childAt(QPoint(100, margin + 10));
    QVERIFY(hit == titleBar || titleBar->isAncestorOf(hit));

    // After resizing to 420 the bar's width becomes 420 - 2m.
    frame.resize(420, 260);
    QCOMPARE(titleBar->geometry(), QRect(margin, margin, 420 - 2 * margin, CDialogFrame::kTitleHeight));
    // A widget created after showing, covering the whole frame, must not cover the title bar
    // either.
    auto* late = new QWidget(&frame);
    late->setGeometry(frame.rect());
    late->show();
    hit = frame.childAt(QPoint(100, margin + 10));
    QVERIFY(hit == titleBar || titleBar->isAncestorOf(hit));
}

void TestExtendWidgets::dialogFrameDragsByTitleBar()
{
    CDialogFrame frame(nullptr);
    frame.SetTitleCaption(QStringLiteral("奢华礼物"));
    frame.setGeometry(100, 100, 300, 200);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    const QPoint origin = frame.pos();

    // Pressed on the caption text, which leaves the press to the frame.
    QWidget* caption = TitleChild(&frame, "DialogFrame_Caption");
    // Five pixels into the caption at mid-height, on the label rather than on any of the buttons.
    const QPoint press = caption->mapTo(&frame, QPoint(5, caption->height() / 2));
    QWindow* window = frame.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseMove(window, press + QPoint(-40, 30));
    // The window moved with the pointer, so the release at the press point in window coordinates
    // is the pointer's spot on screen.
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, press);
    QCOMPARE(frame.pos(), origin + QPoint(-40, 30));
}

void TestExtendWidgets::dialogFrameTitleBarFollowsShadowMargin()
{
    CDialogFrame frame(nullptr);
    frame.resize(300, 200);
    // Changing the margin after sizing must move the bar to (9, 9) and narrow it to 300 - 18 =
    // 282.
    frame.SetShadowMargin(9);
    QCOMPARE(TitleChild(&frame, "DialogFrame_TitleBar")->geometry(),
             QRect(9, 9, 300 - 18, CDialogFrame::kTitleHeight));
}

void TestExtendWidgets::dialogFrameMaxButtonOnlyActsWhenEnabled_data()
{
    QTest::addColumn<bool>("maxEnabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

void TestExtendWidgets::dialogFrameMaxButtonOnlyActsWhenEnabled()
{
    QFETCH(bool, maxEnabled);
    CDialogFrame frame(nullptr);
    frame.resize(300, 200);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.EnableMax(maxEnabled); // after showing: the button follows

    auto* maxButton = qobject_cast<QToolButton*>(TitleChild(&frame, "DialogFrame_MaxButton"));
    // A disabled button's click() does nothing, so in the disabled row neither click maximises.
    QCOMPARE(maxButton->isEnabled(), maxEnabled);
    maxButton->click();
    QCOMPARE(frame.isMaximized(), maxEnabled);
    // A second click on an enabled button restores the frame.
    maxButton->click();
    QVERIFY(!frame.isMaximized());
}

// ---------------------------------------------------------------------------
// CPopupWindow

void TestExtendWidgets::popupIsToolWindowShownAtPosition()
{
    CPopupWindow popup(nullptr);
    // A tool window rather than a Qt::Popup, so showing it takes no mouse or keyboard grab.
    QCOMPARE(popup.windowType(), Qt::Tool);
    QVERIFY(popup.windowFlags().testFlag(Qt::FramelessWindowHint));
    popup.resize(200, 150);

    // This show overload takes the top-left point of the window frame.
    popup.show(QPoint(120, 90));
    QVERIFY(popup.isVisible());
    QCOMPARE(popup.frameGeometry().topLeft(), QPoint(120, 90));
    QVERIFY(!QApplication::activePopupWidget()); // no grab
    popup.hide();
    popup.show(QPoint(30, 40));
    // Showing again at another point moves the popup there.
    QCOMPARE(popup.pos(), QPoint(30, 40));
    popup.hide();
}

void TestExtendWidgets::popupEscapeHidesAndEmitsClosed()
{
    QWidget owner;
    // Created on the heap with an owner so that the QPointer can show whether the popup was
    // deleted after Escape or just hidden.
    auto* popup = new CPopupWindow(&owner);
    QPointer<CPopupWindow> guard(popup);
    // The key is sent to a child so the test shows that Escape from inside reaches the popup too.
    auto* edit = new QPushButton(popup);
    popup->resize(200, 150);
    QSignalSpy closed(popup, &CPopupWindow::SigClosed);
    popup->show(QPoint(100, 100));

    // Keys other than Escape leave the popup open and emit nothing.
    QTest::keyClick(popup, Qt::Key_A);
    QVERIFY(popup->isVisible());
    QCOMPARE(closed.count(), 0);
    // Escape pressed in a child reaches the popup too.
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(popup->isHidden());
    QCOMPARE(closed.count(), 1);
    // Runs pending events so that a deferred deletion would have happened before the guard is
    // checked.
    QCoreApplication::processEvents();
    QVERIFY(guard); // hidden, not deleted
}

void TestExtendWidgets::popupLeaveClosesOnlyWhenNothingHoldsIt_data()
{
    QTest::addColumn<QString>("holder"); // what is open when the pointer leaves
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<bool>("closes");
    // The popup covers x 100 to 300 and y 100 to 250, so (320, 40) is outside it and (150, 150)
    // inside.
    const QPoint outside(320, 40);
    QTest::newRow("nothing, cursor outside") << QString() << outside << true;
    QTest::newRow("nothing, cursor still inside") << QString() << QPoint(150, 150) << false;
    QTest::newRow("modal dialog opened from it") << QStringLiteral("modal") << outside << false;
    QTest::newRow("popup list opened from it") << QStringLiteral("popup") << outside << false;
    // A modal dialog that owns the popup does not hold it open; only a modal dialog or popup list
    // opened from it does.
    QTest::newRow("modal dialog that owns it") << QStringLiteral("modal parent") << outside << true;
}

void TestExtendWidgets::popupLeaveClosesOnlyWhenNothingHoldsIt()
{
    QFETCH(QString, holder);
    QFETCH(QPoint, cursor);
    QFETCH(bool, closes);

    QDialog modalParent;
    // The modal windows sit at (420, 300), clear of the popup, so the pointer moves are not over
    // them.
    modalParent.setWindowModality(Qt::ApplicationModal);
    modalParent.setGeometry(420, 300, 150, 100);
    CPopupWindow popup(holder == QLatin1String("modal parent") ? &modalParent : nullptr);
    // With zero delay the close happens while the leave event is handled, so the state can be
    // checked right after sendEvent.
    popup.SetLeaveCloseDelay(0);
    popup.resize(200, 150);
    QSignalSpy closed(&popup, &CPopupWindow::SigClosed);
    if (holder == QLatin1String("modal parent"))
        modalParent.show();
    popup.show(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(&popup));

    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.setGeometry(420, 300, 150, 100);
    // A one-item QMenu serves as the popup list opened from the popup.
    QMenu list;
    list.addAction(QStringLiteral("12"));
    if (holder == QLatin1String("modal"))
        modal.show();
    else if (holder == QLatin1String("popup"))
        list.popup(QPoint(420, 300));
    // Confirms that only the popup row has an active popup widget, so every row tests the holder
    // it names.
    QCOMPARE(QApplication::activePopupWidget() != nullptr, holder == QLatin1String("popup"));

    // The real cursor is moved first so the popup can tell where the pointer is when the leave
    // arrives.
    QCursor::setPos(cursor);
    QCoreApplication::processEvents();
    // The pointer left while the holder was opening (a blocked window hears nothing
    // more), so the leave is delivered by hand.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&popup, &leave);

    // A popup that closes is hidden and emits SigClosed exactly once; one that stays open emits
    // nothing.
    QCOMPARE(popup.isVisible(), !closes);
    QCOMPARE(closed.count(), closes ? 1 : 0);
    list.hide();
    modal.hide();
    modalParent.hide();
    popup.hide();
}

void TestExtendWidgets::popupLeaveWaitsAndReturningKeepsItOpen()
{
    // 40 ms is the wait between the pointer leaving and the popup closing.
    const int delay = 40;
    CPopupWindow popup(nullptr);
    popup.SetLeaveCloseDelay(delay);
    QCOMPARE(popup.LeaveCloseDelay(), delay);
    popup.resize(200, 150);
    QSignalSpy closed(&popup, &CPopupWindow::SigClosed);
    popup.show(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(&popup));

    const QPoint inside(150, 150);
    const QPoint outside(400, 400);
    QCursor::setPos(inside);
    // QTRY waits for the enter event that the cursor move produces.
    QTRY_VERIFY(popup.underMouse());
    QCursor::setPos(outside);
    QTRY_VERIFY(!popup.underMouse());
    // The pointer has left, but the delay has not run out, so the popup is still shown.
    QVERIFY(popup.isVisible()); // waits before closing
    QCursor::setPos(inside);
    QTRY_VERIFY(popup.underMouse());
    // 3 x 40 = 120 ms is well past the delay, so a close that was not cancelled by the return
    // would have happened.
    QTest::qWait(3 * delay); // a close would have happened by now
    QVERIFY(popup.isVisible());
    QCOMPARE(closed.count(), 0);

    QCursor::setPos(outside);
    // Leaving a second time, with no return, closes the popup once the delay runs out.
    QTRY_VERIFY(popup.isHidden());
    QCOMPARE(closed.count(), 1);
}

// ---------------------------------------------------------------------------
// CTabWidget

void TestExtendWidgets::tabFirstPageBecomesCurrentAsDirectChild()
{
    // The buttons live in this separate bar; CTabWidget only links them to pages.
    QWidget bar;
    CTabWidget tabs;
    tabs.resize(276, 183);
    QSignalSpy changed(&tabs, &CTabWidget::currentChanged);
    // An empty tab widget reports index -1 and no current widget.
    QCOMPARE(tabs.currentIndex(), -1);
    QVERIFY(!tabs.currentWidget());

    QWidget holder;
    // The page starts under another parent; addTab moves it into the tab widget.
    auto* first = new QWidget(&holder); // re-parented away from its creator
    auto* second = new QWidget;
    auto* firstButton = new QPushButton(QStringLiteral("礼物"), &bar);
    auto* secondButton = new QPushButton(QStringLiteral("印章"), &bar);
    // addTab returns the new index. Only the first page changes the current index, from -1 to 0,
    // and emits currentChanged(0).
    QCOMPARE(tabs.addTab(first, firstButton), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.takeFirst().at(0).toInt(), 0);
    QCOMPARE(tabs.addTab(second, secondButton), 1);
    QCOMPARE(changed.count(), 0); // only the first page changes the current index

    for (QWidget* page : {first, second}) {
        QCOMPARE(page->parent(), &tabs);
        // Each page is a direct child that fills the tab widget, here (0, 0, 276, 183).
        QCOMPARE(page->geometry(), tabs.rect());
    }
    QCOMPARE(firstButton->parent(), &bar); // buttons stay where the caller put them
    QCOMPARE(tabs.count(), 2);
    QCOMPARE(tabs.currentIndex(), 0);
    QCOMPARE(tabs.currentWidget(), first);
    QCOMPARE(tabs.widget(1), second);
    QCOMPARE(tabs.indexOf(second), 1);
    QCOMPARE(tabs.tabButton(1), secondButton);
    // Shown so that real visibility can be checked: only the current page is visible, and every
    // button is made checkable with only the current one checked.
    tabs.show();
    QVERIFY(first->isVisible());
    QVERIFY(!second->isVisible());
    QVERIFY(firstButton->isCheckable() && firstButton->isChecked());
    QVERIFY(secondButton->isCheckable() && !secondButton->isChecked());
    tabs.hide();
}

void TestExtendWidgets::tabButtonClickSwitchesPage()
{
    QWidget bar;
    CTabWidget tabs;
    QList<QPushButton*> buttons;
    QList<QWidget*> pages;
    for (int i = 0; i < 3; ++i) {
        buttons << new QPushButton(QString::number(i), &bar);
        pages << new QWidget;
        tabs.addTab(pages.last(), buttons.last());
    }
    tabs.show();
    QSignalSpy changed(&tabs, &CTabWidget::currentChanged);

    // Clicking the third button selects page 2, emits once with 2, shows only that page and checks
    // only that button.
    QTest::mouseClick(buttons[2], Qt::LeftButton);
    QCOMPARE(tabs.currentIndex(), 2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.takeFirst().at(0).toInt(), 2);
    QVERIFY(pages[2]->isVisible());
    QVERIFY(!pages[0]->isVisible() && !pages[1]->isVisible());
    QVERIFY(buttons[2]->isChecked() && !buttons[0]->isChecked() && !buttons[1]->isChecked());

    // Clicking the current tab's button again changes nothing.
    QTest::mouseClick(buttons[2], Qt::LeftButton);
    QVERIFY(buttons[2]->isChecked());
    QCOMPARE(changed.count(), 0);

    // Selecting from code checks the page's button.
    tabs.setCurrentIndex(1);
    QVERIFY(buttons[1]->isChecked() && !buttons[2]->isChecked());
    QCOMPARE(changed.count(), 1);
    tabs.hide();
}

void TestExtendWidgets::tabSetCurrentIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expectedCurrent");
    QTest::addColumn<bool>("emits");
    // Out-of-range indexes, -1 and 3 with three pages, are ignored: the current stays 0 and no
    // signal is emitted. Selecting the current page again emits nothing either.
    QTest::newRow("another page") << 2 << 2 << true;
    QTest::newRow("the current page again") << 0 << 0 << false;
    QTest::newRow("negative") << -1 << 0 << false;
    QTest::newRow("past the end") << 3 << 0 << false;
}

void TestExtendWidgets::tabSetCurrentIndex()
{
    QFETCH(int, index);
    QFETCH(int, expectedCurrent);
    QFETCH(bool, emits);
    QWidget bar;
    CTabWidget tabs;
    // The first addTab makes page 0 current before the spy starts, so the spy sees only what
    // setCurrentIndex does.
    for (int i = 0; i < 3; ++i)
        tabs.addTab(new QWidget, new QPushButton(&bar));
    QSignalSpy changed(&tabs, &CTabWidget::currentChanged);

    tabs.setCurrentIndex(index);
    QCOMPARE(tabs.currentIndex(), expectedCurrent);
    QCOMPARE(changed.count(), emits ? 1 : 0);
    if (emits)
        QCOMPARE(changed.first().at(0).toInt(), index);
    for (int i = 0; i < tabs.count(); ++i) {
        // The tab widget is never shown, so isVisibleTo(&tabs) checks that only the current page
        // is left unhidden.
        QCOMPARE(tabs.widget(i)->isVisibleTo(&tabs), i == expectedCurrent);
        QCOMPARE(tabs.tabButton(i)->isChecked(), i == expectedCurrent);
    }
}

void TestExtendWidgets::tabRejectsInvalidArguments_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("null page") << QStringLiteral("null page");
    QTest::newRow("null button") << QStringLiteral("null button");
    QTest::newRow("page added twice") << QStringLiteral("same page");
    QTest::newRow("button used twice") << QStringLiteral("same button");
    QTest::newRow("the tab widget itself") << QStringLiteral("self");
}

void TestExtendWidgets::tabRejectsInvalidArguments()
{
    QFETCH(QString, kind);
    QWidget bar;
    CTabWidget tabs;
    auto* page = new QWidget;
    auto* button = new QPushButton(&bar);
    // One good tab first, so the test can show that a rejected addTab leaves the existing state
    // alone.
    QCOMPARE(tabs.addTab(page, button), 0);
    QSignalSpy changed(&tabs, &CTabWidget::currentChanged);

    QWidget otherPage;
    QPushButton otherButton;
    int result = 0;
    if (kind == QLatin1String("null page"))
        result = tabs.addTab(nullptr, &otherButton);
    else if (kind == QLatin1String("null button"))
        result = tabs.addTab(&otherPage, nullptr);
    else if (kind == QLatin1String("same page"))
        result = tabs.addTab(page, &otherButton);
    else if (kind == QLatin1String("same button"))
        result = tabs.addTab(&otherPage, button);
    else
        result = tabs.addTab(&tabs, &otherButton);

    // Each rejected call returns -1, adds no tab and emits nothing. It also leaves the arguments
    // untouched: the page is not adopted and the button is not made checkable.
    QCOMPARE(result, -1);
    QCOMPARE(tabs.count(), 1);
    QCOMPARE(changed.count(), 0);
    QVERIFY(otherPage.parent() == nullptr);
    QVERIFY(!otherButton.isCheckable());
}

void TestExtendWidgets::tabDeletedPageLeavesStack()
{
    QWidget bar;
    CTabWidget tabs;
    // QPointer entries turn null once a page is deleted, so the list can be used safely after the
    // deletes.
    QList<QPointer<QWidget>> pages;
    QList<QPushButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        pages << new QWidget;
        buttons << new QPushButton(&bar);
        tabs.addTab(pages.last(), buttons.last());
    }
    // Page 1 is made current before the spy, so the spy sees only the reaction to the delete.
    tabs.setCurrentIndex(1);
    QSignalSpy changed(&tabs, &CTabWidget::currentChanged);

    // Worked: pages [0, 1, 2] with 1 current. Deleting page 1 leaves [0, 2]; index 1 now holds the
    // former page 2, which becomes current and visible, and one signal is emitted.
    delete pages[1].data(); // the current page
    QCOMPARE(tabs.count(), 2);
    QCOMPARE(tabs.currentIndex(), 1);
    QCOMPARE(tabs.currentWidget(), pages[2].data());
    QVERIFY(tabs.currentWidget()->isVisibleTo(&tabs));
    QVERIFY(buttons[2]->isChecked());
    QCOMPARE(changed.count(), 1);

    // Once it is taken away and then deleted, page 0 is gone from the stack. The remaining page
    // moves to index 0 and stays current.
    pages[0]->setParent(nullptr); // taken away by someone else
    delete pages[0].data();
    QCOMPARE(tabs.count(), 1);
    QCOMPARE(tabs.currentIndex(), 0);
    QCOMPARE(tabs.indexOf(pages[2]), 0);

    // The remaining button still selects; a removed one no longer does.
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    QCOMPARE(tabs.currentIndex(), 0);
    // Deleting the last page leaves the empty state: count 0, index -1, no current widget.
    delete pages[2].data();
    QCOMPARE(tabs.count(), 0);
    QCOMPARE(tabs.currentIndex(), -1);
    QVERIFY(!tabs.currentWidget());
}

void TestExtendWidgets::tabPagesFollowResize()
{
    QWidget bar;
    CTabWidget tabs;
    tabs.resize(100, 80);
    auto* first = new QWidget;
    auto* second = new QWidget;
    tabs.addTab(first, new QPushButton(&bar));
    tabs.addTab(second, new QPushButton(&bar));
    tabs.show();
    // Resizing after pages were added, and after showing, resizes every page to the full new size,
    // not just the current one.
    tabs.resize(276, 183);
    QCOMPARE(first->geometry(), QRect(0, 0, 276, 183));
    QCOMPARE(second->geometry(), QRect(0, 0, 276, 183));
    tabs.hide();
}

// ---------------------------------------------------------------------------
// CTextInput

void TestExtendWidgets::textInputFormatsDocumentAndNewText_data()
{
    QTest::addColumn<TextInputOp>("apply");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<FormatCheck>("formatCheck");
    QTest::addColumn<InputCheck>("getterCheck");

    // Each row gives an action, the operation name SigFormatApplied must report last, a check
    // applied to every character's format and a check on the getters.
    const QColor red(0xc8, 0x1e, 0x1e);
    const QColor blue(0x20, 0x40, 0xd0);
    QTest::newRow("bold") << TextInputOp([](CTextInput& t) {
        t.SetBold(true);
    }) << "SetBold" << FormatCheck([](const QTextCharFormat& f) { return f.fontWeight() == QFont::Bold; })
                          << InputCheck([](const CTextInput& t) { return t.IsBold(); });
    QTest::newRow("bold off again") << TextInputOp([](CTextInput& t) {
        t.SetBold(true);
        t.SetBold(false);
    }) << "SetBold" << FormatCheck([](const QTextCharFormat& f) { return f.fontWeight() == QFont::Normal; })
                                    << InputCheck([](const CTextInput& t) { return !t.IsBold(); });
    QTest::newRow("italic") << TextInputOp([](CTextInput& t) { t.SetItalic(true); }) << "SetItalic"
                            << FormatCheck([](const QTextCharFormat& f) { return f.fontItalic(); })
                            << InputCheck([](const CTextInput& t) { return t.IsItalic(); });
    QTest::newRow("underline") << TextInputOp([](CTextInput& t) { t.SetUnderline(true); }) << "SetUnderline"
                               << FormatCheck([](const QTextCharFormat& f) { return f.fontUnderline(); })
                               << InputCheck([](const CTextInput& t) { return t.IsUnderline(); });
    QTest::newRow("family") << TextInputOp([](CTextInput& t) {
        t.SetFont(QStringLiteral("Noto Serif"));
    }) << "SetFont" << FormatCheck([](const QTextCharFormat& f) {
        return f.fontFamily() == QLatin1String("Noto Serif");
    }) << InputCheck([](const CTextInput& t) { return t.FontFamily() == QLatin1String("Noto Serif"); });
    // FontSize returns an unsigned value, hence 17u.
    QTest::newRow("size") << TextInputOp([](CTextInput& t) { t.SetFontSize(17); }) << "SetFontSize"
                          << FormatCheck([](const QTextCharFormat& f) { return f.fontPointSize() == 17.0; })
                          << InputCheck([](const CTextInput& t) { return t.FontSize() == 17u; });
    QTest::newRow("colour") << TextInputOp([red](CTextInput& t) { t.SetFontColor(red); }) << "SetFontColor"
                            << FormatCheck(
                                   [red](const QTextCharFormat& f) { return f.foreground().color() == red; })
                            << InputCheck([red](const CTextInput& t) { return t.FontColor() == red; });
    QTest::newRow("everything at once") << TextInputOp([blue](CTextInput& t) {
        t.SetTextFormat(true, true, true, QStringLiteral("Serif"), 15, blue);
    }) << "SetTextFormat" << FormatCheck([blue](const QTextCharFormat& f) {
        return f.fontWeight() == QFont::Bold && f.fontItalic() && f.fontUnderline() &&
               f.fontFamily() == QLatin1String("Serif") && f.fontPointSize() == 15.0 &&
               f.foreground().color() == blue;
    }) << InputCheck([blue](const CTextInput& t) {
        return t.IsBold() && t.IsItalic() && t.IsUnderline() && t.FontFamily() == QLatin1String("Serif") &&
               t.FontSize() == 15u && t.FontColor() == blue;
    });
    // The second SetTextFormat call must undo every attribute set by the first, including turning
    // bold, italic and underline off.
    QTest::newRow("everything off") << TextInputOp([blue](CTextInput& t) {
        t.SetTextFormat(true, true, true, QStringLiteral("Serif"), 15, blue);
        t.SetTextFormat(false, false, false, QStringLiteral("Sans"), 9, Qt::black);
    }) << "SetTextFormat" << FormatCheck([](const QTextCharFormat& f) {
        return f.fontWeight() == QFont::Normal && !f.fontItalic() && !f.fontUnderline() &&
               f.fontFamily() == QLatin1String("Sans") && f.fontPointSize() == 9.0 &&
               f.foreground().color() == QColor(Qt::black);
    }) << InputCheck([](const CTextInput& t) {
        return !t.IsBold() && !t.IsItalic() && !t.IsUnderline() && t.FontSize() == 9u;
    });
}

void TestExtendWidgets::textInputFormatsDocumentAndNewText()
{
    QFETCH(TextInputOp, apply);
    QFETCH(QString, operation);
    QFETCH(FormatCheck, formatCheck);
    QFETCH(InputCheck, getterCheck);
    CTextInput input;
    // Mixed CJK and Latin text. The cursor is at the start with no selection, so the formats must
    // apply to the whole document and not to a selection.
    input.setPlainText(QStringLiteral("你好 hello"));
    input.moveCursor(QTextCursor::Start);
    QSignalSpy applied(&input, &CTextInput::SigFormatApplied);

    apply(input);
    // Only the last emission is checked to name the operation, so a call may emit more than once.
    QVERIFY(applied.count() >= 1);
    QCOMPARE(applied.last().at(0).toString(), operation);
    QVERIFY2(EveryCharacter(input.document(), formatCheck), "existing text");
    // currentCharFormat is the format typing uses, so new text gets the same look.
    QVERIFY2(formatCheck(input.currentCharFormat()), "format of new typing");
    QVERIFY2(getterCheck(input), "getters");

    input.moveCursor(QTextCursor::End);
    // Text typed at the end must carry the format too, so the whole document still passes the
    // check.
    QTest::keyClicks(&input, QStringLiteral("xy"));
    QCOMPARE(input.toPlainText(), QStringLiteral("你好 helloxy"));
    QVERIFY2(EveryCharacter(input.document(), formatCheck), "typed text");
}

void TestExtendWidgets::textInputKeepsFormatWhenEmptied_data()
{
    // Four ways to empty the text: clear(), deleting a selection, backspacing, and clearing the
    // document directly.
    QTest::addColumn<TextInputOp>("empty");
    QTest::newRow("clear()") << TextInputOp([](CTextInput& t) { t.clear(); });
    QTest::newRow("select all, Delete") << TextInputOp([](CTextInput& t) {
        t.selectAll();
        QTest::keyClick(&t, Qt::Key_Delete);
    });
    QTest::newRow("Backspace to the start") << TextInputOp([](CTextInput& t) {
        t.moveCursor(QTextCursor::End);
        // Four Backspaces remove the four characters of "sent".
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(&t, Qt::Key_Backspace);
    });
    QTest::newRow("document cleared") << TextInputOp([](CTextInput& t) { t.document()->clear(); });
}

void TestExtendWidgets::textInputKeepsFormatWhenEmptied()
{
    QFETCH(TextInputOp, empty);
    CTextInput input;
    const QColor green(0x10, 0x90, 0x30);
    // Bold, no italic, underline, Serif at 14 in green, set before any text exists.
    input.SetTextFormat(true, false, true, QStringLiteral("Serif"), 14, green);
    input.setPlainText(QStringLiteral("sent"));
    empty(input);
    QVERIFY(input.toPlainText().isEmpty());
    // The format set earlier must survive an empty document, in the getters and in what gets typed
    // next.
    QVERIFY(input.IsBold());
    QVERIFY(input.IsUnderline());
    QCOMPARE(input.FontColor(), green);
    QCOMPARE(input.FontSize(), 14u);

    QTest::keyClicks(&input, QStringLiteral("next"));
    // The first fragment of the first block is the freshly typed "next".
    const QTextCharFormat typed = input.document()->begin().begin().fragment().charFormat();
    QCOMPARE(typed.fontWeight(), int(QFont::Bold));
    QCOMPARE(typed.foreground().color(), green);
    QCOMPARE(typed.fontPointSize(), 14.0);
}

void TestExtendWidgets::textInputIgnoresInvalidArguments_data()
{
    QTest::addColumn<TextInputOp>("apply");
    // An empty family, size 0 and an invalid colour are each ignored: nothing is emitted and the
    // earlier family, size and colour stay.
    QTest::newRow("empty family") << TextInputOp([](CTextInput& t) { t.SetFont(QString()); });
    QTest::newRow("size 0") << TextInputOp([](CTextInput& t) { t.SetFontSize(0); });
    QTest::newRow("invalid colour") << TextInputOp([](CTextInput& t) { t.SetFontColor(QColor()); });
}

void TestExtendWidgets::textInputIgnoresInvalidArguments()
{
    QFETCH(TextInputOp, apply);
    CTextInput input;
    input.SetTextFormat(false, false, false, QStringLiteral("Serif"), 12, Qt::darkBlue);
    input.setPlainText(QStringLiteral("abc"));
    QSignalSpy applied(&input, &CTextInput::SigFormatApplied);

    apply(input);
    QCOMPARE(applied.count(), 0);
    QCOMPARE(input.FontFamily(), QStringLiteral("Serif"));
    QCOMPARE(input.FontSize(), 12u);
    QCOMPARE(input.FontColor(), QColor(Qt::darkBlue));
}

// ---------------------------------------------------------------------------
// CCustomMenu

void TestExtendWidgets::menuPaintsLightBackgroundAndHover()
{
    CCustomMenu menu(nullptr);
    QAction* hovered = menu.addAction(QStringLiteral("预览"));
    QAction* other = menu.addAction(QStringLiteral("复制"));
    // Polishing and sizing to the hint lays the items out so actionGeometry is valid without
    // showing the menu.
    menu.ensurePolished();
    menu.resize(menu.sizeHint());
    // The active action is painted in the hover colour.
    menu.setActiveAction(hovered);

    const QImage image = menu.grab().toImage();
    const QRect hoveredRect = menu.actionGeometry(hovered);
    const QRect otherRect = menu.actionGeometry(other);
    // The sample is 3 pixels in from each item's left edge at its vertical centre, inside the item
    // but to the left of its text.
    QCOMPARE(QColor(image.pixel(hoveredRect.left() + 3, hoveredRect.center().y())),
             CCustomMenu::HoverColor());
    QCOMPARE(QColor(image.pixel(otherRect.left() + 3, otherRect.center().y())),
             CCustomMenu::BackgroundColor());
    // Guards against the two colours being equal, which would make the two comparisons above prove
    // nothing.
    QVERIFY(CCustomMenu::HoverColor() != CCustomMenu::BackgroundColor());
}

// ---------------------------------------------------------------------------
// CCustomMsgBox

void TestExtendWidgets::msgBoxReturnsPressedBit_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("mask");
    QTest::addColumn<DialogOp>("answer");
    QTest::addColumn<int>("expected");
    // Buttons are named MsgBox_Button followed by their mask bit, and Exec returns the bit of the
    // button pressed.
    auto press = [](int bit) {
        return DialogOp([bit](QWidget* d) {
            d->findChild<QPushButton*>(QStringLiteral("MsgBox_Button%1").arg(bit))->click();
        });
    };
    // Mask 9 is 1 | 8, so the box has the first and fourth buttons. Closing the window, the
    // title-bar close button and Escape all return 0, and Enter answers the first button,
    // returning 1.
    QTest::newRow("mask 9, first button") << 2 << 9 << press(1) << 1;
    QTest::newRow("mask 9, fourth button") << 2 << 9 << press(8) << 8;
    QTest::newRow("mask 9, window closed") << 2 << 9 << DialogOp([](QWidget* d) { d->close(); }) << 0;
    QTest::newRow("mask 9, title-bar close") << 2 << 9 << DialogOp([](QWidget* d) {
        d->findChild<QToolButton*>(QStringLiteral("DialogFrame_CloseButton"))->click();
    }) << 0;
    QTest::newRow("mask 9, Escape") << 2 << 9
                                    << DialogOp([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); }) << 0;
    QTest::newRow("mask 9, Enter answers first")
        << 2 << 9 << DialogOp([](QWidget* d) { QTest::keyClick(d, Qt::Key_Return); }) << 1;
    QTest::newRow("level 2, one button") << 2 << 1 << press(1) << 1;
    QTest::newRow("all buttons, second") << 1 << 15 << press(2) << 2;
    QTest::newRow("all buttons, third") << 3 << 15 << press(4) << 4;
}

void TestExtendWidgets::msgBoxReturnsPressedBit()
{
    QFETCH(int, level);
    QFETCH(int, mask);
    QFETCH(DialogOp, answer);
    QFETCH(int, expected);
    QWidget owner;
    // The int columns are cast back to the message level type and an unsigned mask.
    CCustomMsgBox box(CCustomMsgBox::MessageLevel(level), unsigned(mask), &owner);
    box.SetContent(QStringLiteral("您确定吗？"));

    ModalHelper helper;
    helper.Run(answer);
    QCOMPARE(box.Exec(0, true), expected);
    QCOMPARE(helper.Pending(), 0);
    QVERIFY2(helper.Failures().isEmpty(), qPrintable(helper.Failures().join('\n')));
    QCOMPARE(helper.Dialogs().size(), 1);
    // The recorded class name confirms the dialog exec'd was the message box itself.
    QCOMPARE(helper.Dialogs().first().className, QStringLiteral("CCustomMsgBox"));
}

void TestExtendWidgets::msgBoxButtonsFollowMaskInBitOrder_data()
{
    QTest::addColumn<int>("mask");
    // Worked: mask 6 = 2 | 4 gives Button2 then Button4. Mask 48 = 16 | 32 sets no known bit, so
    // the box falls back to Button1 alone.
    QTest::addColumn<QStringList>("buttons"); // left to right: "name=text"
    QTest::newRow("1") << 1 << QStringList{"MsgBox_Button1=确定"};
    QTest::newRow("9") << 9 << QStringList{"MsgBox_Button1=确定", "MsgBox_Button8=取消"};
    QTest::newRow("6") << 6 << QStringList{"MsgBox_Button2=是", "MsgBox_Button4=否"};
    QTest::newRow("15") << 15
                        << QStringList{"MsgBox_Button1=确定", "MsgBox_Button2=是", "MsgBox_Button4=否",
                                       "MsgBox_Button8=取消"};
    QTest::newRow("unknown bits only") << 48 << QStringList{"MsgBox_Button1=确定"};
}

void TestExtendWidgets::msgBoxButtonsFollowMaskInBitOrder()
{
    QFETCH(int, mask);
    QFETCH(QStringList, buttons);
    CCustomMsgBox box(CCustomMsgBox::ML_WARNING, unsigned(mask), nullptr);
    QStringList seen;
    ModalHelper helper;
    helper.Run([&seen](QWidget* dialog) {
        QList<QPushButton*> found = dialog->findChildren<QPushButton*>();
        // findChildren order is not screen order, so the buttons are sorted by their global x to
        // read them left to right.
        std::sort(found.begin(), found.end(), [](QPushButton* a, QPushButton* b) {
            return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
        });
        for (QPushButton* button : found) {
            // Only visible buttons count, so hidden ones for unset bits would not show up.
            if (button->isVisible())
                seen << button->objectName() + QLatin1Char('=') + button->text();
        }
        dialog->close();
    });
    // Closing the window without a button returns 0.
    QCOMPARE(box.Exec(Qt::AlignLeft, true), 0);
    QCOMPARE(seen, buttons);
}

void TestExtendWidgets::msgBoxShowsContentTitleAndButtonTexts()
{
    CCustomMsgBox box(CCustomMsgBox::ML_WARNING, 9, nullptr);
    // The content carries a font tag, so it must be shown as rich text, and the helper must record
    // the raw string.
    const QString content = QStringLiteral("您确定要赠送给：<font color='#ff0000'>小明</font>吗？");
    box.SetContent(content);
    box.SetButtonText(CCustomMsgBox::BM_FIRST, QStringLiteral("赠送"));
    box.SetButtonText(CCustomMsgBox::BM_SECOND, QStringLiteral("不存在")); // the box has no such button

    QString firstText;
    QString fourthText;
    int buttonCount = 0;
    ModalHelper helper;
    helper.Run([&](QWidget* dialog) {
        firstText = dialog->findChild<QPushButton*>(QStringLiteral("MsgBox_Button1"))->text();
        fourthText = dialog->findChild<QPushButton*>(QStringLiteral("MsgBox_Button8"))->text();
        // Mask 9 makes two push buttons. The title-bar buttons are tool buttons and are not
        // counted.
        buttonCount = dialog->findChildren<QPushButton*>().size();
        dialog->findChild<QPushButton*>(QStringLiteral("MsgBox_Button8"))->click();
    });
    // Clicking Button8 returns 8, the bit of that button.
    QCOMPARE(box.Exec(0, true), 8);

    QCOMPARE(helper.Dialogs().size(), 1);
    QCOMPARE(helper.Dialogs().first().text, content);
    QCOMPARE(helper.Dialogs().first().title, QStringLiteral("系统提示"));
    // With no caption set, the box uses this default title.
    QCOMPARE(box.TitleCaption(), QStringLiteral("系统提示"));
    QCOMPARE(firstText, QStringLiteral("赠送"));
    QCOMPARE(fourthText, QStringLiteral("取消"));
    QCOMPARE(buttonCount, 2);
    auto* label = box.findChild<QLabel*>(QStringLiteral("MsgBox_Content"));
    QCOMPARE(label->textFormat(), Qt::RichText);
    QVERIFY(label->wordWrap());
    QVERIFY(label->openExternalLinks());
    // Only the close button in the title bar.
    QVERIFY(!box.findChild<QWidget*>(QStringLiteral("DialogFrame_MinButton"))->isVisibleTo(&box));
    QVERIFY(!box.findChild<QWidget*>(QStringLiteral("DialogFrame_MaxButton"))->isVisibleTo(&box));
}

void TestExtendWidgets::msgBoxIconFollowsLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("icon");
    QTest::newRow("info") << int(CCustomMsgBox::ML_INFO) << int(QStyle::SP_MessageBoxInformation);
    QTest::newRow("question") << int(CCustomMsgBox::ML_QUESTION) << int(QStyle::SP_MessageBoxQuestion);
    QTest::newRow("warning") << int(CCustomMsgBox::ML_WARNING) << int(QStyle::SP_MessageBoxWarning);
    QTest::newRow("error") << int(CCustomMsgBox::ML_ERROR) << int(QStyle::SP_MessageBoxCritical);
}

void TestExtendWidgets::msgBoxIconFollowsLevel()
{
    QFETCH(int, level);
    QFETCH(int, icon);
    // Mask 1 is enough, since only the icon matters here.
    CCustomMsgBox box(CCustomMsgBox::MessageLevel(level), 1, nullptr);
    QCOMPARE(int(box.Level()), level);
    auto* label = box.findChild<QLabel*>(QStringLiteral("MsgBox_Icon"));
    QVERIFY(label);
    const QImage shown = label->pixmap(Qt::ReturnByValue).toImage();
    QVERIFY(!shown.isNull());
    const QSize size = shown.size();
    // The expected image comes from the same style at the same size as the icon label's pixmap,
    // and both are converted to one format, so a pixel-for-pixel comparison is fair.
    const QImage expected =
        box.style()->standardIcon(QStyle::StandardPixmap(icon), nullptr, &box).pixmap(size).toImage();
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
    // The levels are told apart.
    const QImage info = box.style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(size).toImage();
    const QImage error = box.style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(size).toImage();
    QVERIFY(info.convertToFormat(QImage::Format_ARGB32) != error.convertToFormat(QImage::Format_ARGB32));
}

void TestExtendWidgets::msgBoxAlignsContent_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<int>("expected");
    // 0 becomes left plus vertical centre. A horizontal-only flag gets AlignVCenter added and a
    // vertical-only flag gets AlignLeft added. A value with both parts, such as AlignCenter, stays
    // as it is.
    QTest::newRow("0: left, centred vertically") << 0 << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("centre") << int(Qt::AlignCenter) << int(Qt::AlignCenter);
    QTest::newRow("right only") << int(Qt::AlignRight) << int(Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("top only") << int(Qt::AlignTop) << int(Qt::AlignLeft | Qt::AlignTop);
}

void TestExtendWidgets::msgBoxAlignsContent()
{
    QFETCH(int, align);
    QFETCH(int, expected);
    CCustomMsgBox box(CCustomMsgBox::ML_WARNING, 1, nullptr);
    box.SetContent(QStringLiteral("请选择赠送的礼物"));
    int seen = -1;
    ModalHelper helper;
    helper.Run([&seen](QWidget* dialog) {
        seen = int(dialog->findChild<QLabel*>(QStringLiteral("MsgBox_Content"))->alignment());
        dialog->close();
    });
    box.Exec(align, true);
    QCOMPARE(seen, expected);
}

void TestExtendWidgets::msgBoxHeightFitsContent()
{
    // Each call builds a fresh box, records its size while the box is shown, then closes it.
    auto heightFor = [](const QString& content) {
        CCustomMsgBox box(CCustomMsgBox::ML_WARNING, 9, nullptr);
        box.SetContent(content);
        QSize size;
        ModalHelper helper;
        helper.Run([&size](QWidget* dialog) {
            size = dialog->size();
            dialog->close();
        });
        box.Exec(Qt::AlignLeft, true);
        return size;
    };
    const QSize shortBox = heightFor(QStringLiteral("短"));
    QString longText;
    // Twelve copies of the sentence wrap onto many lines at the fixed width.
    for (int i = 0; i < 12; ++i)
        longText += QStringLiteral("您要赠与礼物的好友已经离开，请重新选择。");
    const QSize longBox = heightFor(longText);

    // The width stays kWidth whatever the content; only the height grows. It must grow by more
    // than 40 pixels for the long text and never fall below kMinHeight.
    QCOMPARE(shortBox.width(), CCustomMsgBox::kWidth);
    QCOMPARE(longBox.width(), CCustomMsgBox::kWidth);
    QVERIFY(shortBox.height() >= CCustomMsgBox::kMinHeight);
    QVERIFY2(longBox.height() > shortBox.height() + 40,
             qPrintable(QStringLiteral("%1 vs %2").arg(longBox.height()).arg(shortBox.height())));
}

// ---------------------------------------------------------------------------
// ModalHelper

void TestExtendWidgets::modalHelperAnswersDialogsInOrder()
{
    // Builds a plain dialog with two labels and an OK button named "ok" that accepts, titled with
    // the given text.
    auto makeDialog = [](QDialog& dialog, const QString& text) {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(text, &dialog));
        layout->addWidget(new QLabel(QStringLiteral("second line"), &dialog));
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        ok->setObjectName(QStringLiteral("ok"));
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        layout->addWidget(ok);
        dialog.setWindowTitle(text);
    };
    QDialog first;
    QDialog second;
    makeDialog(first, QStringLiteral("first"));
    makeDialog(second, QStringLiteral("second"));
    // A hidden label must not appear in the text recorded for the second dialog.
    auto* hiddenLabel = new QLabel(QStringLiteral("hidden"), &second);
    hiddenLabel->hide();

    ModalHelper helper;
    // Answers are queued in order, one per modal dialog. Pending counts those not yet used: 2
    // before either exec, 1 after the first, 0 after the second.
    helper.PressButton(QStringLiteral("ok"));
    helper.Reject();
    QCOMPARE(helper.Pending(), 2);
    QCOMPARE(first.exec(), int(QDialog::Accepted));
    QCOMPARE(helper.Pending(), 1);
    QCOMPARE(second.exec(), int(QDialog::Rejected));
    QCOMPARE(helper.Pending(), 0);

    QCOMPARE(helper.Dialogs().size(), 2);
    QCOMPARE(helper.Dialogs()[0].className, QStringLiteral("QDialog"));
    QCOMPARE(helper.Dialogs()[0].title, QStringLiteral("first"));
    // The recorded text joins the visible labels with newlines, in layout order.
    QCOMPARE(helper.Dialogs()[0].text, QStringLiteral("first\nsecond line"));
    QCOMPARE(helper.Dialogs()[1].text, QStringLiteral("second\nsecond line"));
    QVERIFY(helper.Failures().isEmpty());
}

void TestExtendWidgets::modalHelperClosesUnexpectedDialog()
{
    QDialog dialog;
    ModalHelper helper;
    // With nothing queued, the helper still closes the dialog, which gives Rejected, and records
    // one failure mentioning "unexpected".
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(helper.Dialogs().size(), 1);
    QCOMPARE(helper.Failures().size(), 1);
    QVERIFY(helper.Failures().first().contains(QLatin1String("unexpected")));
}

void TestExtendWidgets::modalHelperReportsMissingButton()
{
    CCustomMsgBox box(CCustomMsgBox::ML_WARNING, 1, nullptr);
    ModalHelper helper;
    // The queued press names a button the box lacks. The helper uses up the answer, closes the box
    // so Exec returns 0, and records a failure that names the button.
    helper.PressMsgBoxButton(8); // the box has only button 1
    QCOMPARE(box.Exec(0, true), 0);
    QCOMPARE(helper.Pending(), 0);
    QCOMPARE(helper.Failures().size(), 1);
    QVERIFY(helper.Failures().first().contains(QLatin1String("MsgBox_Button8")));
}

void TestExtendWidgets::modalHelperClosesDialogLeftOpenByItsAnswer()
{
    QDialog dialog;
    auto* box = new QCheckBox(QStringLiteral("我要上跑道"), &dialog);
    ModalHelper helper;
    helper.SetStuckPolls(3);
    // The answer changes the dialog but never closes it. The helper still ends exec() with
    // Rejected and records a failure mentioning "stayed open".
    helper.Run([box](QWidget*) { box->setChecked(true); }); // forgets to close
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(box->isChecked());
    QCOMPARE(helper.Dialogs().size(), 1);
    QCOMPARE(helper.Failures().size(), 1);
    QVERIFY(helper.Failures().first().contains(QLatin1String("stayed open")));
}

void TestExtendWidgets::leftoverTopLevelsListsVisibleWindows()
{
    QWidget window;
    window.setObjectName(QStringLiteral("stray"));
    window.setWindowTitle(QStringLiteral("left open"));
    // A window that was never shown is not listed.
    QVERIFY(LeftoverTopLevels().isEmpty());
    window.show();
    // Each entry reads class name, object name in parentheses, then the window title in quotes.
    QCOMPARE(LeftoverTopLevels(), QStringList{QStringLiteral("QWidget(stray) 'left open'")});
    window.hide();
    QVERIFY(LeftoverTopLevels().isEmpty());
}

// QTEST_MAIN creates the QApplication widgets need and runs every slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestExtendWidgets)
#include "tst_extendwidgets.moc"
