// The game float picture and the font bar for keyboard and screen-reader users: Tab
// reaches the picture, Enter, Return and Space ask the host for the game centre as a
// press does, its accessible press action too; every control of both is named.

#include <QAccessible>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include "AccessibleAudit.h"
#include "ExtendWidgets/CTextInput.h"
#include "TestSupport.h"
#include "hostsim/HostSim.h"
#include "widgets/CFontSelectDlg.h"
#include "widgets/CGameFloatWidget.h"

namespace {

// The single host call a press, a key or the accessible action is expected to make.
const QStringList kGameCentreCall{QStringLiteral("IMainGuideUIView.ShowGuideView(7)")};

QPixmap Picture()
{
    QPixmap pixmap(60, 40);
    pixmap.fill(Qt::darkGreen);
    return pixmap;
}

// The handler that was in place before this test's own; every message that is not dropped is
// passed on to it.
QtMessageHandler s_previousHandler = nullptr;

// Only warnings starting with that text are dropped; every other message is forwarded when a
// previous handler exists.
void DropPlatformLimitNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

} // namespace

class TestWidgetsAccessibility : public QObject
{
    Q_OBJECT

    hostsim::HostSim* m_host = nullptr;
    // The input and the float are children of m_window, so deleting the window in cleanup deletes
    // them too.
    QWidget* m_window = nullptr;
    QLineEdit* m_input = nullptr;
    CGameFloatWidget* m_float = nullptr;

    // A shown window with a chat input that has the focus and the picture on top.
    bool ShowWindowWithFloat()
    {
        // The input is created before the float, so the float follows it in the focus chain and a
        // single Tab reaches it. The tests QVERIFY the result, so a window that is not active or
        // an input without focus stops the test early.
        m_window = new QWidget;
        m_window->resize(400, 300);
        m_input = new QLineEdit(m_window);
        m_input->setAccessibleName(QStringLiteral("chat"));
        m_float = new CGameFloatWidget(m_window);
        m_float->SetPixmap(Picture());
        m_window->show();
        QApplication::setActiveWindow(m_window);
        m_input->setFocus();
        return QTest::qWaitForWindowActive(m_window) && m_input->hasFocus();
    }

private slots:
    // The filter is installed once for the whole test case and the earlier handler is restored at
    // the end.
    void initTestCase() { s_previousHandler = qInstallMessageHandler(DropPlatformLimitNotices); }
    void cleanupTestCase() { qInstallMessageHandler(s_previousHandler); }

    void init()
    {
        m_host = new hostsim::HostSim;
        m_host->Install();
    }

    // The window is deleted before the leftover check so its own top level does not count.
    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
        delete m_host;
        m_host = nullptr;
        QCOMPARE(LeftoverTopLevels(), QStringList());
    }

    // Enter, Return and Space must each make the game-centre call; a letter or Escape must make
    // none.
    void keysOnTheFloatAskForTheGameCentre_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("Enter") << int(Qt::Key_Enter) << kGameCentreCall;
        QTest::newRow("Return") << int(Qt::Key_Return) << kGameCentreCall;
        QTest::newRow("Space") << int(Qt::Key_Space) << kGameCentreCall;
        QTest::newRow("a letter") << int(Qt::Key_A) << QStringList();
        QTest::newRow("Escape") << int(Qt::Key_Escape) << QStringList();
    }

    void keysOnTheFloatAskForTheGameCentre()
    {
        QFETCH(int, key);
        QFETCH(QStringList, calls);
        QVERIFY(ShowWindowWithFloat());

        // A press with the mouse: what the keys must match.
        QTest::mousePress(m_float, Qt::LeftButton);
        QCOMPARE(m_host->Calls(), kGameCentreCall);
        QVERIFY2(m_input->hasFocus(), "a click takes the focus from the chat input");
        m_host->ClearCalls();

        // Tab from the chat input must land on the float, so the float accepts Tab focus but not
        // click focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_float);
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        QCOMPARE(m_host->Calls(), calls);
    }

    // With the guide view gone, Space on the focused float makes no call.
    void keysWithoutTheGuideViewDoNothing()
    {
        QVERIFY(ShowWindowWithFloat());
        QVERIFY(m_host->RemoveComponent("IMainGuideUIView"));
        m_float->setFocus();
        QTest::keyClick(m_float, Qt::Key_Space);
        QVERIFY(m_host->Calls().isEmpty());
    }

    // The float must appear as a button with a name, and its press action must make the same call
    // as a click. No element in the window may be left without a name.
    void floatIsANamedButtonWhosePressActionAsksForTheGameCentre()
    {
        QVERIFY(ShowWindowWithFloat());
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(m_float);
        QVERIFY(button);
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("游戏中心"));
        QVERIFY(button->actionInterface());
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(m_host->Calls(), kGameCentreCall);
        QCOMPARE(testsupport::UnnamedAccessibles(m_window), QStringList());
    }

    // Each row pairs a control's object name with the accessible name it must carry.
    void fontBarControlsAreNamed_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("name");
        QTest::newRow("family") << "m_fontComboBox" << QStringLiteral("字体");
        QTest::newRow("size") << "m_fontSizesComboBox" << QStringLiteral("字号");
        QTest::newRow("bold") << "m_pbnBold" << QStringLiteral("粗体");
        QTest::newRow("italic") << "m_pbnItalic" << QStringLiteral("斜体");
        QTest::newRow("underline") << "m_pbnUnderline" << QStringLiteral("下划线");
        QTest::newRow("colour") << "m_pbnColor" << QStringLiteral("字体颜色");
    }

    void fontBarControlsAreNamed()
    {
        QFETCH(QString, objectName);
        QFETCH(QString, name);
        QWidget owner;
        auto* bar = new CFontSelectDlg(QStringLiteral("chat"), &owner);
        auto* control = bar->findChild<QWidget*>(objectName);
        QVERIFY(control);
        QCOMPARE(control->accessibleName(), name);
        // Qt on Linux gives a combo box's current text as its name; Windows, the
        // client's platform, gives the accessible name.
        QAccessibleInterface* element = QAccessible::queryAccessibleInterface(control);
        if (element->role() != QAccessible::ComboBox)
            QCOMPARE(element->text(QAccessible::Name), name);
        // Each control must be reachable with Tab.
        QVERIFY(control->focusPolicy() & Qt::TabFocus);
    }

    // The input the bar hands to the host is the library's: it comes named.
    void chatInputIsNamed()
    {
        QWidget owner;
        auto* bar = new CFontSelectDlg(QStringLiteral("chat"), &owner);
        // GetTextEdit returns the input the bar hands to the host; its name comes from that input
        // itself, not from this bar.
        QAccessibleInterface* input = QAccessible::queryAccessibleInterface(bar->GetTextEdit());
        QVERIFY(input);
        QCOMPARE(input->role(), QAccessible::EditableText);
        QCOMPARE(input->text(QAccessible::Name), QStringLiteral("聊天输入"));
    }

    // The bar is shown at a point and checked only once it is exposed, so every element it builds
    // is present for the audit.
    void fontBarHasNothingUnnamed()
    {
        QWidget owner;
        auto* bar = new CFontSelectDlg(QStringLiteral("chat"), &owner);
        bar->ShowDialog(QPoint(50, 50));
        QVERIFY(QTest::qWaitForWindowExposed(bar));
        QCOMPARE(testsupport::UnnamedAccessibles(bar), QStringList());
    }
};

QTEST_MAIN(TestWidgetsAccessibility)
#include "tst_widgetsaccessibility.moc"
