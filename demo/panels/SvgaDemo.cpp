// The SVGA animation service: the demo host takes the controller from the library's
// entry point (as a client does), asks it to play a sample animation, and shows what
// the player service (the stand-in QuivraService) reports having received.
//
// The controller is created on the first request only, since creating it starts the
// service. The registry keeps the simulated host's recording stub under
// "ISvgaController": the other panels' requests stay visible in the call log, and a
// demo that merely opens never starts a process. The service is told where to write
// its report and to quit when the demo ends.

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <CommonUI/CommonUI.h>

#include "DemoPanel.h"
#include "RoomWindow.h"
#include "hostsim/HostSim.h"

namespace {

const char kServiceLogVariable[] = "COMMONUI_SVGA_SERVICE_LOG";
const char kServiceOwnerVariable[] = "COMMONUI_SVGA_SERVICE_OWNER_PID";
// How long to wait for the service's report before saying that none came (a service
// started just now takes a moment, longer in a sanitizer build).
constexpr int kReportWaitMs = 10000;

class SvgaDemoWidget : public QWidget
{
public:
    explicit SvgaDemoWidget(RoomWindow* window) : m_window(window)
    {
        setObjectName(QStringLiteral("SvgaDemo"));
        auto* layout = new QVBoxLayout(this);
        auto* row = new QHBoxLayout;
        m_pComboAnim = new QComboBox;
        m_pComboAnim->setObjectName(QStringLiteral("SvgaDemo_Animations"));
        m_pComboAnim->setAccessibleName(QStringLiteral("动画文件"));
        const QDir anim(QDir(hostsim::HostSim::DefaultSampleDir()).filePath(QStringLiteral("anim")));
        for (const QFileInfo& file : anim.entryInfoList({QStringLiteral("*.svga")}, QDir::Files, QDir::Name))
            m_pComboAnim->addItem(file.fileName(), file.absoluteFilePath());
        auto* play = new QPushButton(QStringLiteral("播放"));
        play->setObjectName(QStringLiteral("SvgaDemo_Play"));
        row->addWidget(m_pComboAnim, 1);
        row->addWidget(play);
        layout->addLayout(row);
        layout->addWidget(new QLabel(QStringLiteral("服务收到的请求：")));
        m_pListReports = new QListWidget;
        m_pListReports->setObjectName(QStringLiteral("SvgaDemo_Reports"));
        layout->addWidget(m_pListReports, 1);
        m_pLabelState = new QLabel(QStringLiteral("动画服务尚未启动：第一次播放时由控制器启动。"));
        m_pLabelState->setWordWrap(true);
        layout->addWidget(m_pLabelState);
        connect(play, &QPushButton::clicked, this, [this] { PlaySelected(); });

        m_pReportTimer = new QTimer(this);
        m_pReportTimer->setInterval(100);
        connect(m_pReportTimer, &QTimer::timeout, this, [this] { _ReadReports(); });
    }

    void PlaySelected()
    {
        const QString path = m_pComboAnim->currentData().toString();
        if (path.isEmpty() || !_EnsureController())
            return;
        const QScreen* screen = QGuiApplication::primaryScreen();
        const int x = screen ? screen->geometry().width() / 2 : 0;
        const int y = screen ? screen->geometry().height() / 2 : 0;
        m_controller->Play(path.toStdString(), x, y);
        m_window->Log(QStringLiteral("→ ISvgaController.Play(\"%1\", %2, %3)").arg(path).arg(x).arg(y));
        ++m_nAwaited;
        m_waitingSince.start();
        m_pReportTimer->start();
    }

    // Requests the service has reported so far.
    int ReportCount() const { return m_pListReports->count(); }

private:
    bool _EnsureController()
    {
        if (m_controller)
            return true;
        // A service started by the controller inherits these: it reports into our
        // file and quits with the demo.
        if (qEnvironmentVariableIsEmpty(kServiceLogVariable) && m_logDir.isValid())
            qputenv(kServiceLogVariable, m_logDir.filePath(QStringLiteral("service.log")).toUtf8());
        qputenv(kServiceOwnerVariable, QByteArray::number(QCoreApplication::applicationPid()));
        m_reportFile = qEnvironmentVariable(kServiceLogVariable);

        com::IComponent* component = nullptr;
        const HRESULT result = DllGetComponent(QStringLiteral("ISvgaController"), &component);
        base::scoped_refptr<com::IComponent> owner(component);
        m_window->Log(QStringLiteral("→ DllGetComponent(\"ISvgaController\") = %1").arg(result));
        m_controller = dynamic_cast<ISvgaController*>(owner.get());
        if (!m_controller) {
            m_pLabelState->setText(QStringLiteral("无法取得动画控制器。"));
            return false;
        }
        m_pLabelState->setText(QStringLiteral("已取得动画控制器；服务报告写在 %1").arg(m_reportFile));
        return true;
    }

    void _ReadReports()
    {
        QFile file(m_reportFile);
        if (file.open(QIODevice::ReadOnly) && file.seek(m_nReadUpTo)) {
            // Whole lines only: the service may be in the middle of writing one.
            const QByteArray fresh = file.readAll();
            const int complete = fresh.lastIndexOf('\n') + 1;
            for (const QByteArray& line : fresh.left(complete).split('\n'))
                if (line.startsWith("request "))
                    _ShowReport(QString::fromUtf8(line));
            m_nReadUpTo += complete;
        }
        if (m_nAwaited <= 0) {
            m_pReportTimer->stop();
        } else if (m_waitingSince.elapsed() > kReportWaitMs) {
            m_pReportTimer->stop();
            m_nAwaited = 0;
            m_pLabelState->setText(QStringLiteral("动画服务没有报告：它也许不是本演示启动的，或没有运行。"));
        }
    }

    void _ShowReport(const QString& line)
    {
        --m_nAwaited;
        const QString path = line.mid(line.indexOf(QStringLiteral(" path=")) + 6);
        const QString name = QFileInfo(path).fileName();
        QStringList shown{name};
        for (const QString& field : line.left(line.indexOf(QStringLiteral(" path="))).split(QLatin1Char(' ')))
            if (field.startsWith(QLatin1String("x=")) || field.startsWith(QLatin1String("y=")) ||
                field.startsWith(QLatin1String("extra=")))
                shown << field;
        auto* item = new QListWidgetItem(shown.join(QLatin1Char(' ')), m_pListReports);
        item->setToolTip(line);
        m_pListReports->scrollToBottom();
        m_window->Log(QStringLiteral("← QuivraService: %1").arg(line));
        m_window->statusBar()->showMessage(QStringLiteral("动画服务已收到 %1").arg(name), 5000);
        _Toast(QStringLiteral("动画服务正在播放 %1").arg(name));
    }

    // A short note over the middle of the room window, gone after three seconds.
    void _Toast(const QString& text)
    {
        auto* toast = new QLabel(text, m_window);
        toast->setObjectName(QStringLiteral("SvgaDemo_Toast"));
        toast->setStyleSheet(QStringLiteral("QLabel { background: rgba(30, 30, 30, 210); color: white;"
                                            " border-radius: 6px; padding: 10px 18px; font-size: 15px; }"));
        toast->adjustSize();
        toast->move(m_window->rect().center() - toast->rect().center());
        toast->show();
        toast->raise();
        QTimer::singleShot(3000, toast, &QObject::deleteLater);
    }

    RoomWindow* m_window;
    QComboBox* m_pComboAnim = nullptr;
    QLabel* m_pLabelState = nullptr;
    QListWidget* m_pListReports = nullptr;
    QTimer* m_pReportTimer = nullptr;
    QTemporaryDir m_logDir;
    QString m_reportFile;
    qint64 m_nReadUpTo = 0;
    int m_nAwaited = 0;
    QElapsedTimer m_waitingSince;
    base::scoped_refptr<ISvgaController> m_controller;
};

class SvgaDemo : public DemoPanel
{
public:
    int Order() const override { return 100; }
    QString Title() const override { return QStringLiteral("SVGA 动画"); }

    QWidget* CreateWidget(DemoContext& context) override
    {
        m_widget = new SvgaDemoWidget(context.window);
        return m_widget;
    }

    // One request through the library's controller, started from its entry point: the
    // player stand-in is started and reports what it received.
    void WalkThrough(DemoContext& context, WalkLog& log) override
    {
        if (!m_widget)
            return;
        context.window->Panels()->setCurrentWidget(m_widget);
        const int before = m_widget->ReportCount();
        m_widget->PlaySelected();
        QElapsedTimer clock;
        clock.start();
        while (m_widget->ReportCount() == before && clock.elapsed() < kReportWaitMs) {
            QEventLoop wait;
            QTimer::singleShot(50, &wait, &QEventLoop::quit);
            wait.exec();
        }
        log.Check(m_widget->ReportCount() == before + 1,
                  QStringLiteral("an SVGA request reaches the player stand-in, which reports it"));
    }

    void AddPanelActions(QMenu* menu, DemoContext& context) override
    {
        RoomWindow* window = context.window;
        QPointer<SvgaDemoWidget> widget = m_widget;
        menu->addAction(QStringLiteral("播放 SVGA 动画"), window, [window, widget] {
            if (!widget)
                return;
            window->Panels()->setCurrentWidget(widget);
            widget->PlaySelected();
        });
    }

private:
    SvgaDemoWidget* m_widget = nullptr;
};

} // namespace

COMMONUI_DEMO_PANEL(SvgaDemo)
