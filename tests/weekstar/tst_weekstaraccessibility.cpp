// The week-star panel's plug-in icons for keyboard and screen-reader users: Tab
// reaches each icon, Enter, Return and Space open its plug-in as a left-button
// release on it does, and the panel is a tool bar of named buttons whose press action
// opens the same plug-in.

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "AccessibleAudit.h"
#include "TestSupport.h"
#include "hostsim/HostSim.h"
#include "weekstar/CWeekStarPanel.h"

using hostsim::HostSim;

namespace {

// Plug-ins 1, 2 (no icon file) and 3 (no name); the icons are 1 and 3.
std::vector<PluginInfo> Plugins()
{
    // The order matters to the tests below: they expect the panel's first icon to belong to plugin
    // 1 and its second to plugin 3.
    std::vector<PluginInfo> plugins(3);
    plugins[0].pluginId = 1;
    plugins[0].name = "Star";
    plugins[1].pluginId = 2;
    plugins[1].name = "Missing";
    plugins[2].pluginId = 3;
    return plugins;
}

// The parent directories are made before saving. The result is true only when both steps succeed,
// so a failed save stops init at its QVERIFY.
bool MakePicture(const QString& path)
{
    QImage image(QSize(40, 40), QImage::Format_ARGB32);
    image.fill(Qt::red);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && image.save(path);
}

// The text must match HostSim::Calls() entries exactly; OpenCall(3) gives
// "IRoomMainWndView.OpenPlugin(3, 0, 0)".
QString OpenCall(int pluginId)
{
    return QStringLiteral("IRoomMainWndView.OpenPlugin(%1, 0, 0)").arg(pluginId);
}

} // namespace

class TestWeekStarAccessibility : public QObject
{
    Q_OBJECT

    HostSim* m_host = nullptr;
    // Holds the install directory with the icon files. It is created anew in each init and deleted
    // in cleanup after the host.
    QTemporaryDir* m_dir = nullptr;
    QWidget* m_window = nullptr;
    QLineEdit* m_input = nullptr;
    CWeekStarPanel* m_panel = nullptr;

    // The chat input is created before the panel, so Qt's default tab order (construction order)
    // goes from the input to the icons. True only when the window is active and the input holds
    // focus, so every keyboard test starts from the same place.
    bool ShowPanel()
    {
        m_window = new QWidget;
        m_window->resize(400, 500);
        m_input = new QLineEdit(m_window);
        m_input->setAccessibleName(QStringLiteral("chat"));
        m_panel = new CWeekStarPanel(m_window);
        m_window->show();
        QApplication::setActiveWindow(m_window);
        m_input->setFocus();
        return QTest::qWaitForWindowActive(m_window) && m_input->hasFocus();
    }

    // Tests index this list directly: entry 0 is plugin 1's icon and entry 1 is plugin 3's.
    QList<QLabel*> Icons() const { return m_panel->findChildren<QLabel*>(); }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        const QString installDir = m_dir->filePath(QStringLiteral("client"));
        // Only plugins 1 and 3 get a picture; plugin 2 is left without one.
        for (int id : {1, 3})
            QVERIFY(MakePicture(installDir + QStringLiteral("/plugins/%1.png").arg(id)));
        m_host = new HostSim;
        m_host->SetInstallDir(installDir);
        m_host->SetPlugins(Plugins());
        m_host->Install();
    }

    void cleanup()
    {
        // Deleting the window also deletes the input and the panel parented to it.
        // LeftoverTopLevels then checks that no other top-level widget outlived the test.
        delete m_window;
        m_window = nullptr;
        delete m_host;
        m_host = nullptr;
        delete m_dir;
        m_dir = nullptr;
        QCOMPARE(LeftoverTopLevels(), QStringList());
    }

    // "tabs" is the number of Tab presses from the chat input: 1 lands on the first icon (plugin
    // 1), 2 on the second (plugin 3). A letter key must produce no call.
    void keysOnAnIconOpenItsPlugin_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("first icon, Enter") << 1 << int(Qt::Key_Enter) << QStringList{OpenCall(1)};
        QTest::newRow("first icon, Return") << 1 << int(Qt::Key_Return) << QStringList{OpenCall(1)};
        QTest::newRow("second icon, Space") << 2 << int(Qt::Key_Space) << QStringList{OpenCall(3)};
        QTest::newRow("second icon, a letter") << 2 << int(Qt::Key_A) << QStringList();
    }

    void keysOnAnIconOpenItsPlugin()
    {
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(QStringList, calls);
        QVERIFY(ShowPanel());
        QLabel* icon = Icons().at(tabs - 1);

        // A left-button release on the icon: what the keys must match. It takes no focus.
        QTest::mousePress(m_panel, Qt::LeftButton, {}, icon->geometry().center());
        QTest::mouseRelease(m_panel, Qt::LeftButton, {}, icon->geometry().center());
        // Focus must stay on the input, so the Tab count below still starts from it.
        QVERIFY(m_input->hasFocus());
        // The mouse calls are kept and then cleared, so the key phase is compared on its own.
        const QStringList byMouse = m_host->Calls().filter(QStringLiteral("OpenPlugin"));
        m_host->ClearCalls();

        // Each Tab goes to whichever widget holds focus now, so focus advances one widget per
        // press.
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), icon);
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        // This is an exact comparison: the key must cause these calls and no other host call; for
        // a letter key the list is empty.
        QCOMPARE(m_host->Calls(), calls);
        // Only rows that expect a call are compared with the mouse result; for a letter the mouse
        // still opened plugin 3.
        if (!calls.isEmpty())
            QCOMPARE(calls, byMouse);
    }

    void keysWithoutTheRoomViewDoNothing()
    {
        QVERIFY(ShowPanel());
        // True only if the component was registered. With it gone, Space on an icon must reach the
        // host with no call at all.
        QVERIFY(m_host->RemoveComponent("IRoomMainWndView"));
        m_host->ClearCalls();
        Icons().first()->setFocus();
        QTest::keyClick(Icons().first(), Qt::Key_Space);
        QVERIFY(m_host->Calls().isEmpty());
    }

    void panelIsAToolBarOfNamedButtons()
    {
        QVERIFY(ShowPanel());
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(m_panel);
        QVERIFY(bar);
        QCOMPARE(bar->role(), QAccessible::ToolBar);
        QVERIFY(!bar->text(QAccessible::Name).isEmpty());
        // Two children, not three: plugin 2 has no icon file and so no button.
        QCOMPARE(bar->childCount(), 2);
        // Plugin 3 has no name, so its button is expected to carry a fallback name built from its
        // id.
        const QStringList names{QStringLiteral("Star"), QStringLiteral("插件3")};
        const int ids[] = {1, 3};
        for (int i = 0; i < 2; ++i) {
            QAccessibleInterface* button = bar->child(i);
            QCOMPARE(button->role(), QAccessible::PushButton);
            QCOMPARE(button->text(QAccessible::Name), names.at(i));
            // The accessible rect is in screen coordinates: the icon's top-left mapped to global,
            // plus the icon's size.
            const QRect icon(Icons().at(i)->mapToGlobal(QPoint(0, 0)), Icons().at(i)->size());
            QCOMPARE(button->rect(), icon);
            m_host->ClearCalls();
            // The press action must make the same single OpenPlugin call that a click or key does.
            button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(m_host->Calls(), QStringList{OpenCall(ids[i])});
        }
        Icons().at(1)->setFocus();
        QCOMPARE(bar->focusChild(), bar->child(1));
        // Every accessible in the window must have a name, including the chat input named in
        // ShowPanel.
        QCOMPARE(testsupport::UnnamedAccessibles(m_window), QStringList());
    }
};

QTEST_MAIN(TestWeekStarAccessibility)
#include "tst_weekstaraccessibility.moc"
