// The plug-in strip against the simulated host: which icons it builds and what it asks
// of the host, dragging inside its parent, docking on resize, opening a plug-in on
// release, and the background picture loader with its log lines.

#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMovie>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <string>
#include <vector>

#include "CTypeLocaleScope.h"
#include "TestSupport.h"
#include "hostsim/HostSim.h"
#include "log/Log.h"
#include "weekstar/CWeekStarPanel.h"

using hostsim::HostSim;


// Runs the panel's background loading on demand.
struct WeekStarPanelProbe
{
    // Returns whatever the panel's _LoadBgPix reports, so loadBgPix can compare it with whether
    // the test created the picture file and check what the call logged and gave the movie.
    static bool LoadBgPix(CWeekStarPanel* panel) { return panel->_LoadBgPix(); }
};

namespace {

// Builds one record per id, all with the same name. Tests that need records in a chosen order call
// it once per id.
std::vector<PluginInfo> Plugins(std::initializer_list<int> ids)
{
    std::vector<PluginInfo> plugins;
    for (int id : ids) {
        PluginInfo plugin;
        // The cast keeps only the low eight bits, so ids up to 255 pass unchanged (200 stays 200),
        // while 300 would become 44.
        plugin.pluginId = static_cast<std::uint8_t>(id);
        plugin.name = "plugin";
        plugins.push_back(plugin);
    }
    return plugins;
}

// Creates the missing folders first, because QImage::save does not create them. The && stops
// before saving if mkpath fails, so false means either step failed.
bool MakePicture(const QString& path, QColor colour = Qt::red, QSize size = QSize(40, 40))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && image.save(path);
}

// A parent that tells whether a mouse press reached it.
class PressRecorder : public QWidget
{
public:
    // Tests expect this to stay 0. A press the panel does not accept propagates to its parent and
    // would be counted here.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        // Hands the event to QWidget's default handling, so the recorder does nothing with it
        // except count it.
        QWidget::mousePressEvent(event);
    }
};

// Builds a matching local and global position from the widget's own mapping. sendEvent delivers it
// synchronously, so the panel's handler has run by the time this returns, with no real cursor
// involved.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(local), QPointF(widget->mapToGlobal(local)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// One captured log call, with the wide strings converted so they can be compared against QString
// literals.
struct LogLine
{
    int code;
    QString tag;
    QString text;
};

// One case of loadBgPix(); a field a row does not set keeps the value below.
struct BgPixCase
{
    QString pictureImage;   // gift 20001's image path, relative to the temp dir
    QString animationImage; // gift 20000's
    QString picturePath;    // the picture loaded (made by the test when set)
    // When true the test writes a picture at picturePath before loading and expects the load to
    // succeed; when false it expects failure and a "faild" log line.
    bool pictureExists = false;
    // The file the panel's movie should end up with, relative to the temp dir; empty means the
    // movie must have no file name.
    QString animationPath;
    // The C library's LC_CTYPE while loading ("" leaves the test's UTF-8 one): the
    // logged path must not go through its conversion, which the host process chooses
    // (and which the Windows C library does not do for "%s" in a wide format).
    QByteArray cLocale;
};

} // namespace

// Lets BgPixCase travel through a QTest data column; QFETCH needs it registered as a metatype.
Q_DECLARE_METATYPE(BgPixCase)

class TestWeekStarPanel : public QObject
{
    Q_OBJECT

    HostSim* m_host = nullptr;
    // Recreated in every init and deleted in cleanup, so each test starts with only the icons init
    // writes.
    QTemporaryDir* m_dir = nullptr;
    // Guarded pointer: it stays null for tests that never build a window, and becomes null if the
    // widget is destroyed elsewhere, so cleanup's delete is harmless either way.
    QPointer<PressRecorder> m_parent;

    // The folder the host reports as its install directory; the panel looks for plug-in icons
    // under it.
    QString InstallDir() const { return m_dir->filePath(QStringLiteral("client")); }
    // An icon for plug-in 5 is expected at <install>/plugins/5.png, written as a decimal number.
    QString IconPath(int id) const { return InstallDir() + QStringLiteral("/plugins/%1.png").arg(id); }

    // A shown parent window at (300, 200) holding a strip of three plug-ins, 2 missing its icon.
    CWeekStarPanel* ShowStripInWindow()
    {
        // init wrote icons for 1 and 3 but not for 2, so the strip shows two icons, and the second
        // icon opens plug-in 3.
        m_host->SetPlugins(Plugins({1, 2, 3}));
        m_parent = new PressRecorder;
        // The geometry places the top-level window at global (300, 200). The drag tests convert
        // between global and parent coordinates on that basis and check it first.
        m_parent->setGeometry(300, 200, 400, 500);
        // The panel reads the host while it is being built, so the plug-ins must be set before
        // this line.
        auto* panel = new CWeekStarPanel(m_parent);
        m_parent->show();
        // Without an exposed window, the docking and mapToGlobal checks are meaningless. The null
        // return makes the caller's QVERIFY fail.
        if (!QTest::qWaitForWindowExposed(m_parent))
            return nullptr;
        return panel;
    }

    // findChildren searches recursively, so every QLabel anywhere under the panel is counted as an
    // icon, in creation order (top to bottom).
    QList<QLabel*> Icons(CWeekStarPanel* panel) const { return panel->findChildren<QLabel*>(); }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        // Icons for 1 and 3 to 13 give twelve plug-ins with pictures. 200 is above 127. 2 and 14
        // are left without a picture on purpose.
        for (int id : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 200})
            QVERIFY(MakePicture(IconPath(id)));
        m_host = new HostSim;
        m_host->SetInstallDir(InstallDir());
        // Install comes after the install directory is set. Tests then change plug-ins, flags or
        // components before building any panel.
        m_host->Install();
    }

    void cleanup()
    {
        // Deleting the parent window also deletes the panel it holds.
        delete m_parent;
        // The log hooks capture locals of the test function that has already returned, so the hook
        // is cleared before anything else can log through them.
        SetLogCaptureHook(nullptr);
        delete m_host;
        m_host = nullptr;
        delete m_dir;
        m_dir = nullptr;
        // Any top-level widget still alive means something leaked; its description is printed on
        // failure.
        QVERIFY2(LeftoverTopLevels().isEmpty(), qPrintable(LeftoverTopLevels().join(QLatin1Char('\n'))));
    }

    void iconsFollowTheConfiguration_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QList<int>>("opened"); // plug-in of each icon, top to bottom
        QTest::addColumn<QSize>("size");
        // The height is 50 per plug-in record, counting the one without an icon: 3 records give
        // 150, yet only plug-ins 1 and 3 get icons.
        QTest::newRow("one of three without icon")
            << QList<int>{1, 2, 3} << QList<int>{1, 3} << QSize(50, 150);
        // Plug-in 200 is found through the icon file named 200.png.
        QTest::newRow("id above 127 written as a number")
            << QList<int>{200} << QList<int>{200} << QSize(50, 50);
        // Twelve records make the strip 12 × 50 = 600 high, but only the first ten get icons.
        QTest::newRow("twelve give ten icons")
            << QList<int>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}
            << QList<int>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11} << QSize(50, 600);
        // Both records lack a picture, so there are no icons, but the height is still 2 × 50 =
        // 100.
        QTest::newRow("none with an icon") << QList<int>{2, 14} << QList<int>{} << QSize(50, 100);
        // With no records the panel takes its fixed 300 × 307 size, the same one the restricted
        // account gets.
        QTest::newRow("no plug-ins") << QList<int>{} << QList<int>{} << QSize(300, 307);
    }

    void iconsFollowTheConfiguration()
    {
        QFETCH(QList<int>, ids);
        QFETCH(QList<int>, opened);
        QFETCH(QSize, size);
        std::vector<PluginInfo> plugins;
        // Each id is built separately to keep the order given in the row.
        for (int id : ids)
            plugins.push_back(Plugins({id}).front());
        m_host->SetPlugins(plugins);

        // The parent is never shown; sizes and icons are checked on a hidden widget.
        QWidget parent;
        auto* panel = new CWeekStarPanel(&parent);
        QCOMPARE(panel->size(), size);
        const QList<QLabel*> icons = Icons(panel);
        QCOMPARE(icons.size(), opened.size());
        // The host must be asked exactly these three things, in this order, while the panel is
        // being built.
        QCOMPARE(m_host->Calls(),
                 (QStringList{"IMyContantInfo.IsRestrictedAccount()", "IClientConfig.GetPluginList()",
                              "IRoomMainWndView.PreparePluginDlgs()"}));

        // Each icon opens its own plug-in.
        panel->layout()->activate();
        m_host->ClearCalls();
        QStringList expected;
        for (int i = 0; i < icons.size(); ++i) {
            QVERIFY(!icons[i]->pixmap(Qt::ReturnByValue).isNull());
            // A release alone, with no preceding press, is enough to open the plug-in under it.
            SendMouse(panel, QEvent::MouseButtonRelease, icons[i]->geometry().center(), Qt::LeftButton,
                      Qt::NoButton);
            // Each icon opens its own plug-in id, with two zero arguments, in top-to-bottom order.
            expected << QStringLiteral("IRoomMainWndView.OpenPlugin(%1, 0, 0)").arg(opened[i]);
        }
        QCOMPARE(m_host->Calls(), expected);
    }

    void restrictedOrUnknownAccountGetsNoIcons_data()
    {
        QTest::addColumn<bool>("componentThere");
        QTest::addColumn<QStringList>("calls");
        // A restricted account is asked about and never gets the plug-in list read, yet the
        // plug-in dialogs are still prepared.
        QTest::newRow("restricted") << true
                                    << QStringList{"IMyContantInfo.IsRestrictedAccount()",
                                                   "IRoomMainWndView.PreparePluginDlgs()"};
        // With no account component to ask, the panel still skips the list, as it does for a
        // restricted account.
        QTest::newRow("account component missing")
            << false << QStringList{"IRoomMainWndView.PreparePluginDlgs()"};
    }

    void restrictedOrUnknownAccountGetsNoIcons()
    {
        QFETCH(bool, componentThere);
        QFETCH(QStringList, calls);
        m_host->SetPlugins(Plugins({1, 3}));
        // Set in both rows; in the second the component holding the flag is removed, and the
        // outcome must match the restricted row.
        m_host->SetRestrictedAccount(true);
        if (!componentThere)
            QVERIFY(m_host->RemoveComponent("IMyContantInfo"));
        QWidget parent;
        auto* panel = new CWeekStarPanel(&parent);
        QCOMPARE(Icons(panel).size(), 0);
        QCOMPARE(panel->size(), QSize(300, 307));
        QCOMPARE(m_host->Calls(), calls);
    }

    void missingServicesAreSkipped()
    {
        m_host->SetPlugins(Plugins({1, 3}));
        // With the app reported as not installed the panel has no install directory, so it cannot
        // look up icon files.
        m_host->SetAppInstalled(false);
        // Without the room view, the PreparePluginDlgs call is simply left out rather than
        // failing.
        QVERIFY(m_host->RemoveComponent("IRoomMainWndView"));
        QWidget parent;
        auto* panel = new CWeekStarPanel(&parent);
        // The records were read, so the height counts them; without the install
        // directory no icon can be found.
        QCOMPARE(Icons(panel).size(), 0);
        QCOMPARE(panel->size(), QSize(50, 100));
        QCOMPARE(m_host->Calls(),
                 (QStringList{"IMyContantInfo.IsRestrictedAccount()", "IClientConfig.GetPluginList()"}));
    }

    // A host that reports its install directory with Windows separators.
    void backslashesInTheInstallDirectory()
    {
        // Turns every forward slash into a backslash, so icon 1 must still be found through a path
        // written with backslashes.
        m_host->SetInstallDir(QString(InstallDir()).replace(QLatin1Char('/'), QLatin1Char('\\')));
        m_host->SetPlugins(Plugins({1}));
        QWidget parent;
        auto* panel = new CWeekStarPanel(&parent);
        QCOMPARE(Icons(panel).size(), 1);
    }

    void dragStaysInsideTheParent_data()
    {
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QPoint>("expected");
        // The parent is 400 x 500 at (300, 200); the strip is 50 x 150 at (350, 350),
        // docked without the 64-pixel margin that a drag keeps (y at most 285).
        QTest::newRow("small step") << QPoint(-20, -100) << QPoint(330, 250);
        // 350 + 5 = 355 is past the drag limit of 285 set by the 64-pixel margin, so only y is
        // clamped.
        QTest::newRow("down a little") << QPoint(-20, 5) << QPoint(330, 285);
        // Both coordinates go negative and are clamped to the parent's top-left corner.
        QTest::newRow("past the top-left") << QPoint(-1000, -1000) << QPoint(0, 0);
        // The largest position a drag allows: x = 349 and y = 285, one pixel inside the parent's
        // edge.
        QTest::newRow("past the bottom-right")
            << QPoint(1000, 1000) << QPoint(400 - 1 - 50, 500 - 1 - 64 - 150);
        // x = 350 − 400 is clamped to 0. y does not move, yet it becomes 285, because the docked
        // 350 already lies below the drag limit.
        QTest::newRow("past the left only") << QPoint(-400, 0) << QPoint(0, 285);
    }

    void dragStaysInsideTheParent()
    {
        QFETCH(QPoint, delta);
        QFETCH(QPoint, expected);
        CWeekStarPanel* panel = ShowStripInWindow();
        QVERIFY(panel);
        // Confirms the window manager honoured the requested position; otherwise the
        // global-coordinate arithmetic below would not hold.
        QCOMPARE(m_parent->mapToGlobal(QPoint(0, 0)), QPoint(300, 200));
        // Docking follows the show, so the test waits for the bottom-right position: 400 − 50 =
        // 350 and 500 − 150 = 350.
        QTRY_COMPARE(panel->pos(), QPoint(350, 350));

        const QPoint grip(25, 10);
        SendMouse(panel, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
        const QPoint globalGrip = panel->mapToGlobal(grip);
        // Both positions shift by the delta, with the left button still held, as during a real
        // drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(grip + delta), QPointF(globalGrip + delta), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &move);
        // pos() is relative to the parent window, so the expected values are parent coordinates.
        QCOMPARE(panel->pos(), expected);
        // The panel accepts the press itself, so none reaches the parent.
        QCOMPARE(m_parent->presses, 0);
    }

    void parentResizeDocksBottomRight()
    {
        CWeekStarPanel* panel = ShowStripInWindow();
        QVERIFY(panel);
        QTRY_COMPARE(panel->pos(), QPoint(350, 350));
        // Moves the strip away from its dock, so the check below proves the resize is what moves
        // it back.
        panel->move(10, 10);
        m_parent->resize(600, 700);
        // Docks again without the drag margin: 600 − 50 = 550 and 700 − 150 = 550.
        QTRY_COMPARE(panel->pos(), QPoint(550, 550));
    }

    void releaseOpensThePluginUnderThePointer_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("roomView");
        QTest::addColumn<QStringList>("calls");
        const QStringList third{"IRoomMainWndView.OpenPlugin(3, 0, 0)"};
        QTest::newRow("second icon") << "second" << int(Qt::LeftButton) << true << third;
        QTest::newRow("first icon") << "first" << int(Qt::LeftButton) << true
                                    << QStringList{"IRoomMainWndView.OpenPlugin(1, 0, 0)"};
        // (25, 200) lies below the 150-pixel-high strip, so no icon is under it.
        QTest::newRow("outside the icons") << "outside" << int(Qt::LeftButton) << true << QStringList{};
        // Only the left button opens plug-ins; a right-button release makes no call.
        QTest::newRow("right button") << "second" << int(Qt::RightButton) << true << QStringList{};
        QTest::newRow("without the room view") << "second" << int(Qt::LeftButton) << false << QStringList{};
    }

    // Each row presses and releases at the same point, then compares the host calls made since the
    // strip was built.
    void releaseOpensThePluginUnderThePointer()
    {
        QFETCH(QString, where);
        QFETCH(int, button);
        QFETCH(bool, roomView);
        QFETCH(QStringList, calls);
        CWeekStarPanel* panel = ShowStripInWindow();
        QVERIFY(panel);
        const QList<QLabel*> icons = Icons(panel);
        QCOMPARE(icons.size(), 2);
        // The component is removed after the strip is built, so the icons exist but there is no
        // room view to ask to open a plug-in.
        if (!roomView)
            QVERIFY(m_host->RemoveComponent("IRoomMainWndView"));
        // Drops the calls made while the strip was built, so only those caused by the click
        // remain.
        m_host->ClearCalls();
        const QPoint at = where == QLatin1String("first")    ? icons[0]->geometry().center()
                          : where == QLatin1String("second") ? icons[1]->geometry().center()
                                                             : QPoint(25, 200);
        // Turns the stored int back into a button; the column holds an int.
        const auto mouseButton = static_cast<Qt::MouseButton>(button);
        SendMouse(panel, QEvent::MouseButtonPress, at, mouseButton, mouseButton);
        SendMouse(panel, QEvent::MouseButtonRelease, at, mouseButton, Qt::NoButton);
        QCOMPARE(m_host->Calls(), calls);
        QCOMPARE(m_parent->presses, 0);
    }

    // A drag that ends over an icon opens it, like a click.
    void dragEndingOnAnIconOpensIt()
    {
        CWeekStarPanel* panel = ShowStripInWindow();
        QVERIFY(panel);
        const QList<QLabel*> icons = Icons(panel);
        m_host->ClearCalls();
        // The press lands on the first icon (plug-in 1), but the release below happens over the
        // second.
        const QPoint grip = icons[0]->geometry().center();
        SendMouse(panel, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
        // The local position stays the same while the global one moves by (−40, −100). The strip
        // must follow the global position: 350 − 40 = 310 and 350 − 100 = 250.
        QMouseEvent move(QEvent::MouseMove, QPointF(grip),
                         QPointF(panel->mapToGlobal(grip) + QPoint(-40, -100)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(panel, &move);
        QCOMPARE(panel->pos(), QPoint(310, 250));
        // The plug-in opened is the one under the release point (plug-in 3), not the one the drag
        // started on.
        SendMouse(panel, QEvent::MouseButtonRelease, icons[1]->geometry().center(), Qt::LeftButton,
                  Qt::NoButton);
        QCOMPARE(m_host->Calls(), QStringList{"IRoomMainWndView.OpenPlugin(3, 0, 0)"});
    }

    // Without a room window to ask, the release still ends the drag: a later move with
    // another button must not carry the strip along.
    void releaseEndsTheDragWithoutTheRoomView()
    {
        CWeekStarPanel* panel = ShowStripInWindow();
        QVERIFY(panel);
        QTRY_COMPARE(panel->pos(), QPoint(350, 350));
        QVERIFY(m_host->RemoveComponent("IRoomMainWndView"));
        const QPoint grip(25, 10);
        SendMouse(panel, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
        // The release cannot open anything here, yet it must still end the drag.
        SendMouse(panel, QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);
        // The global position moves by (−50, −50) with the right button held. A drag still in
        // progress would move the strip; the position must stay at (350, 350).
        QMouseEvent move(QEvent::MouseMove, QPointF(grip),
                         QPointF(panel->mapToGlobal(grip) + QPoint(-50, -50)), Qt::NoButton, Qt::RightButton,
                         Qt::NoModifier);
        QApplication::sendEvent(panel, &move);
        QCOMPARE(panel->pos(), QPoint(350, 350));
    }

    void closeDeletesThePanel()
    {
        QWidget parent;
        QPointer<CWeekStarPanel> panel = new CWeekStarPanel(&parent);
        // The strip is expected to delete itself when closed.
        panel->close();
        // QTRY spins the event loop, so a deferred deletion is also caught.
        QTRY_VERIFY(panel.isNull());
    }

    void moviesSlotsDoNothing()
    {
        QWidget parent;
        auto* panel = new CWeekStarPanel(&parent);
        const QSize size = panel->size();
        // The three movie slots are called in sequence; none may resize the strip, start the movie
        // or give it a file.
        panel->StartMovie();
        panel->OnTimeout();
        panel->StopMovie();
        QCOMPARE(panel->size(), size);
        // The panel owns a QMovie; it must never have been started.
        QCOMPARE(panel->findChild<QMovie*>()->state(), QMovie::NotRunning);
        QVERIFY(panel->findChild<QMovie*>()->fileName().isEmpty());
    }

    void loadBgPix_data()
    {
        QTest::addColumn<BgPixCase>("row");
        {
            BgPixCase row;
            row.pictureImage = "bg/back.jpg";
            row.animationImage = "bg/anim.png";
            // The picture is looked for under its record's path with the extension changed to
            // .png, and the animation with .gif.
            row.picturePath = "bg/back.png";
            row.pictureExists = true;
            row.animationPath = "bg/anim.gif";
            QTest::newRow("extension replaced") << row;
        }
        {
            BgPixCase row;
            row.pictureImage = "bg/back.jpg";
            row.animationImage = "bg/anim.png";
            row.picturePath = "bg/back.png";
            row.pictureExists = false;
            // When the picture fails, the animation is not set either, even though its record
            // exists.
            row.animationPath = "";
            QTest::newRow("picture missing") << row;
        }
        {
            BgPixCase row;
            row.pictureImage = "bg/back";
            row.animationImage = "bg/anim";
            // A path without an extension gets .png appended.
            row.picturePath = "bg/back.png";
            row.pictureExists = true;
            row.animationPath = "bg/anim.gif";
            QTest::newRow("no extension gets one") << row;
        }
        {
            BgPixCase row;
            row.pictureImage = "bg.d/back";
            row.animationImage = "bg.d/anim";
            // The dot belongs to the folder, not the file, so .png is appended to "back" rather
            // than replacing "d/back".
            row.picturePath = "bg.d/back.png";
            row.pictureExists = true;
            row.animationPath = "bg.d/anim.gif";
            QTest::newRow("dot in a folder name is no extension") << row;
        }
        {
            BgPixCase row;
            row.pictureImage = "bg/back.old.bmp";
            row.animationImage = "bg/anim.x.png";
            // Only the text after the last dot is replaced: "back.old.bmp" becomes "back.old.png".
            row.picturePath = "bg/back.old.png";
            row.pictureExists = true;
            row.animationPath = "bg/anim.x.gif";
            QTest::newRow("last dot counts") << row;
        }
        {
            BgPixCase row;
            // Non-ASCII folder and file names must reach the log text unchanged.
            row.pictureImage = "周星/背景.jpg";
            row.animationImage = "周星/动画.png";
            row.picturePath = "周星/背景.png";
            row.pictureExists = true;
            row.animationPath = "周星/动画.gif";
            QTest::newRow("chinese folder in the log") << row;
        }
        {
            BgPixCase row;
            row.pictureImage = "周星/背景.jpg";
            row.animationImage = "周星/动画.png";
            row.picturePath = "周星/背景.png";
            row.pictureExists = true;
            row.animationPath = "周星/动画.gif";
            // Repeats the previous case with the C library's character type set to "C", in which
            // such characters cannot be converted.
            row.cLocale = QByteArray("C");
            QTest::newRow("chinese folder, C library in the C locale") << row;
        }
        {
            BgPixCase row;
            row.pictureImage = "周星/背景.jpg";
            row.animationImage = "周星/动画.png";
            row.picturePath = "周星/背景.png";
            row.pictureExists = false;
            row.animationPath = "";
            row.cLocale = QByteArray("C");
            QTest::newRow("chinese folder missing, C library in the C locale") << row;
        }
    }

    // Builds the files and gift records for the row, captures the log, runs the loader and checks
    // its result, the single log line and the movie's file.
    void loadBgPix()
    {
        QFETCH(BgPixCase, row);
        // Gift records and expected log text carry absolute paths under the temp dir.
        const QString root = m_dir->path() + QLatin1Char('/');
        if (row.pictureExists)
            QVERIFY(MakePicture(root + row.picturePath, Qt::blue, QSize(12, 7)));
        m_host->SetUnlistedGifts(
            {MakeGift(20000, root + row.animationImage), MakeGift(20001, root + row.pictureImage)});
        std::vector<LogLine> log;
        // The hook captures this test's local vector; cleanup removes it before the vector goes
        // away.
        SetLogCaptureHook([&log](int code, const std::wstring& tag, const std::wstring& text) {
            log.push_back({code, QString::fromStdWString(tag), QString::fromStdWString(text)});
        });

        QWidget parent;
        auto* panel = new CWeekStarPanel(&parent);
        bool loaded = false;
        // The C locale is changed only around the load itself; the scope object restores it when
        // it goes out of scope.
        if (row.cLocale.isEmpty()) {
            loaded = WeekStarPanelProbe::LoadBgPix(panel);
        } else {
            CTypeLocaleScope scope(row.cLocale.constData());
            // If the locale cannot be switched, the row would test nothing different, so the test
            // fails instead.
            QVERIFY(scope.Switched());
            loaded = WeekStarPanelProbe::LoadBgPix(panel);
        }
        QCOMPARE(loaded, row.pictureExists);
        // Exactly one line is logged whatever the outcome. It has code 37, and the status word is
        // "suc" or "faild", spelled as the panel writes it.
        QCOMPARE(log.size(), size_t(1));
        QCOMPARE(log[0].code, 37);
        QCOMPARE(log[0].tag, QStringLiteral("file path;"));
        QCOMPARE(log[0].text, QStringLiteral("weekstar %1 pix %2")
                                  .arg(root + row.picturePath, row.pictureExists ? "suc" : "faild"));
        const QMovie* movie = panel->findChild<QMovie*>();
        // The movie gets the animation path (as a .gif) only when the picture loaded.
        QCOMPARE(movie->fileName(), row.animationPath.isEmpty() ? QString() : root + row.animationPath);
    }

    void loadBgPixWithoutRecords_data()
    {
        QTest::addColumn<QList<int>>("gifts");
        QTest::addColumn<bool>("propData");
        // Each row leaves one of the two gift records, or the component that provides them,
        // unavailable.
        QTest::newRow("no picture record") << QList<int>{20000} << true;
        QTest::newRow("no animation record") << QList<int>{20001} << true;
        QTest::newRow("no prop data") << QList<int>{20000, 20001} << false;
    }

    void loadBgPixWithoutRecords()
    {
        QFETCH(QList<int>, gifts);
        QFETCH(bool, propData);
        // The same existing picture serves every record, so a failure comes from the missing
        // record or component, not from the file.
        const QString picture = m_dir->filePath(QStringLiteral("bg.png"));
        QVERIFY(MakePicture(picture));
        std::vector<GiftInfoPtr> records;
        for (int id : gifts)
            records.push_back(MakeGift(id, picture));
        m_host->SetUnlistedGifts(records);
        if (!propData)
            QVERIFY(m_host->RemoveComponent("IPropData"));
        int logged = 0;
        SetLogCaptureHook([&logged](int, const std::wstring& tag, const std::wstring&) {
            // Counts every line except those reporting a missing component, so "no prop data"
            // still expects nothing else logged.
            logged += tag != L"component;"; // a missing component is reported on its own
        });

        QWidget parent;
        auto* panel = new CWeekStarPanel(&parent);
        const bool loaded = WeekStarPanelProbe::LoadBgPix(panel);
        // Any missing record or component makes the load fail before it logs a file path or sets
        // the movie.
        QVERIFY(!loaded);
        QCOMPARE(logged, 0);
        QVERIFY(panel->findChild<QMovie*>()->fileName().isEmpty());
    }

private:
    // Builds a gift record with only its id and absolute image path set.
    static GiftInfoPtr MakeGift(int id, const QString& imagePath)
    {
        GiftInfoPtr gift(new GiftInfo);
        gift->giftId = id;
        gift->imagePath = imagePath;
        return gift;
    }
};

// Creates the application object that the widgets need, then runs every private slot above as a
// test.
QTEST_MAIN(TestWeekStarPanel)
#include "tst_weekstarpanel.moc"
