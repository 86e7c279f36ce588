// Week star in the demo room: the plug-in strip at the room window's bottom-right
// corner (plug-ins of the sample host, one of them without an icon), the game float
// picture at its top-right corner, and a button that pops the week-star page named
// by config/eph.cfg beside the demo executable (written here at start-up: a local
// page of ours whose web link opens the browser and whose file link is refused).

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <CommonUI/CommonUI.h>

#include "DemoPanel.h"
#include "RoomWindow.h"
#include "hostsim/HostSim.h"
#include "log/Log.h"

namespace {

// Points the week-star page at the sample install directory's page.
bool WriteWeekStarConfig(const QString& installDir)
{
    const QString page = installDir + QStringLiteral("/weekstar/weekstar.html");
    const QByteArray content = "; written by commonui-demo at start-up\r\n[Eph]\r\nACTIVITY_PROP=" +
                               QUrl::fromLocalFile(page).toEncoded() + "\r\n";
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/config/eph.cfg");
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == content)
        return true;
    file.close();
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly) &&
           file.write(content) == content.size();
}

class WeekStarDemo : public DemoPanel
{
public:
    int Order() const override { return 90; }
    QString Title() const override { return QStringLiteral("周星"); }

    QWidget* CreateWidget(DemoContext& context) override
    {
        RoomWindow* window = context.window;
        _ShowLibraryLog(window);
        _FloatOnRoomWindow(context);

        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        auto* about = new QLabel(QStringLiteral(
            "右下角是插件条（可拖动，窗口缩放时回到右下角；点击图标打开插件），右上角是游戏浮标。\n"
            "按下面的按钮弹出周星榜页面：“活动规则”用浏览器打开，“本地文件”会被拒绝（见调用记录）。"));
        about->setWordWrap(true);
        layout->addWidget(about);
        auto* button = new QPushButton(QStringLiteral("周星榜"));
        button->setObjectName(QStringLiteral("DemoWeekStarButton"));
        layout->addWidget(button, 0, Qt::AlignLeft);
        layout->addStretch(1);

        const bool written = WriteWeekStarConfig(context.host->InstallDir());
        if (!written)
            window->Log(QStringLiteral("周星: 无法写入 config/eph.cfg"));
        QObject::connect(button, &QPushButton::clicked, button, [this, button] {
            if (!m_pDialog)
                m_pDialog = new CWeekStarDlg(button);
            m_pDialog->show();
        });
        return page;
    }

    // The week-star page, as its button opens it.
    void Tour(DemoContext& context, const Shoot& shoot) override
    {
        auto* button = context.window->findChild<QPushButton*>(QStringLiteral("DemoWeekStarButton"));
        if (!button)
            return;
        context.window->Panels()->setCurrentWidget(button->parentWidget());
        button->click();
        QEventLoop loop; // the page loads in the background
        QTimer::singleShot(800, &loop, &QEventLoop::quit);
        loop.exec();
        if (m_pDialog) {
            shoot(QStringLiteral("weekstar-page"), m_pDialog);
            m_pDialog->hide();
        }
    }

    // The page opens from its button; the plug-in strip and the game float are on
    // the room window.
    void WalkThrough(DemoContext& context, WalkLog& log) override
    {
        auto* button = context.window->findChild<QPushButton*>(QStringLiteral("DemoWeekStarButton"));
        if (button)
            button->click();
        log.Check(m_pDialog && m_pDialog->isVisible(), QStringLiteral("the week-star page opens"));
        if (m_pDialog)
            m_pDialog->hide();
        auto* strip = context.window->findChild<CWeekStarPanel*>();
        auto* game = context.window->findChild<CGameFloatWidget*>();
        log.Check(strip && strip->isVisible() && game && game->isVisible(),
                  QStringLiteral("the plug-in strip and the game float are on the room window"));
        if (!strip)
            return;
        // Dragged far up and left it stops at the window's corner; a resize of the
        // window docks it in the bottom-right corner again.
        const QPoint grip = strip->rect().center();
        const QPoint start = strip->mapToGlobal(grip);
        const QPoint far = start - QPoint(5000, 5000);
        QMouseEvent press(QEvent::MouseButtonPress, grip, start, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent move(QEvent::MouseMove, grip, far, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, grip, far, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(strip, &press);
        QCoreApplication::sendEvent(strip, &move);
        QCoreApplication::sendEvent(strip, &release);
        log.Check(strip->pos() == QPoint(0, 0),
                  QStringLiteral("the plug-in strip drags and stays inside the window"));
        RoomWindow* window = context.window;
        window->resize(window->size() + QSize(1, 1));
        window->resize(window->size() - QSize(1, 1));
        log.Check(strip->geometry().bottomRight() == window->rect().bottomRight(),
                  QStringLiteral("a resize docks it in the bottom-right corner"));
    }

private:
    void _FloatOnRoomWindow(DemoContext& context)
    {
        RoomWindow* window = context.window;
        auto* strip = new CWeekStarPanel(window);
        strip->show();
        strip->raise();

        auto* game = new CGameFloatWidget(window);
        game->SetPixmap(QPixmap(context.host->InstallDir() + QStringLiteral("/weekstar/game_float.png")));
        game->show();
        game->raise();

        QObject::connect(
            context.host, &hostsim::HostSim::SigCall, window,
            [window](const QString& call) {
                if (call.startsWith(QLatin1String("IRoomMainWndView.OpenPlugin(")))
                    window->statusBar()->showMessage(QStringLiteral("插件条请求打开插件: %1").arg(call),
                                                     5000);
                else if (call.startsWith(QLatin1String("IMainGuideUIView.ShowGuideView(")))
                    window->statusBar()->showMessage(QStringLiteral("游戏浮标: %1").arg(call), 5000);
            },
            Qt::QueuedConnection);
    }

    // The library's log lines (the refused link among them) go to the call log.
    static void _ShowLibraryLog(RoomWindow* window)
    {
        QPointer<RoomWindow> target(window);
        SetLogCaptureHook([target](int, const std::wstring& tag, const std::wstring& text) {
            const QString line =
                QStringLiteral("日志 %1 %2").arg(QString::fromStdWString(tag), QString::fromStdWString(text));
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [target, line] {
                    if (target)
                        target->Log(line);
                },
                Qt::QueuedConnection);
        });
    }

    QPointer<CWeekStarDlg> m_pDialog;
};

COMMONUI_DEMO_PANEL(WeekStarDemo)

} // namespace
