// commonui-demo: a room window backed by the in-memory host and the sample data.
//   --screenshot FILE   render the window once it is ready, write FILE (PNG), exit

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>
#include <cstdio>

#include "ChatView.h"
#include "RoomWindow.h"
#include "hostsim/HostSim.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("commonui-demo"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("CommonUI demo host"));
    parser.addHelpOption();
    QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                  QStringLiteral("Write a PNG of the window and exit."),
                                  QStringLiteral("file"));
    parser.addOption(screenshot);
    parser.process(app);

    hostsim::HostSim host;
    const QString sampleDir = hostsim::HostSim::DefaultSampleDir();
    if (!host.LoadSampleData(sampleDir))
        std::fprintf(stderr, "commonui-demo: could not load the sample data from %s\n",
                     qPrintable(sampleDir));
    host.Install();
    // The client runs from its install directory: pictures named by relative paths
    // ("./res/skins/default/...") are found there.
    QDir::setCurrent(host.InstallDir());

    RoomWindow window(&host);
    window.show();
    window.PlayConversation();

    if (parser.isSet(screenshot)) {
        const QString file = parser.value(screenshot);
        auto shoot = [&window, file] {
            // Give the page's pictures a moment to arrive before the shot.
            QTimer::singleShot(500, &window, [&window, file] {
                const bool ok = window.grab().save(file, "PNG");
                std::printf("%s %s\n", ok ? "screenshot written to" : "could not write", qPrintable(file));
                QApplication::exit(ok ? 0 : 1);
            });
        };
        if (window.Chat()->IsReady())
            shoot();
        else
            QObject::connect(window.Chat(), &ChatView::SigReady, &window, shoot);
    }
    return app.exec();
}
