// commonui-demo: a room window backed by the in-memory host and the sample data.
//   --screenshot FILE   render the window once it is ready, write FILE (PNG), exit
//   --tour DIR          open each panel in turn and write one PNG per panel into DIR; also
//                       walk each toured panel as a screen reader would and fail on an
//                       unnamed control or item; exit
//   --walkthrough       drive every panel's main paths (one gift sent end to end,
//                       refusals, confirmations) and check the host's call record, exit
//                       (with --tour: after the pictures)

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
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
    QCommandLineOption tour(
        QStringLiteral("tour"),
        QStringLiteral("Open each panel in turn, write one PNG per panel into DIR, exit."),
        QStringLiteral("dir"));
    parser.addOption(tour);
    QCommandLineOption walkthrough(
        QStringLiteral("walkthrough"),
        QStringLiteral("Drive every panel's main paths, check the host's call record, exit."));
    parser.addOption(walkthrough);
    parser.process(app);
    // Output paths are taken relative to where the demo was started, before it moves
    // to the client's install directory.
    const QString screenshotFile =
        parser.isSet(screenshot) ? QFileInfo(parser.value(screenshot)).absoluteFilePath() : QString();
    const QString tourDir = parser.isSet(tour) ? QDir(parser.value(tour)).absolutePath() : QString();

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

    if (parser.isSet(tour) || parser.isSet(walkthrough)) {
        const QString dir = parser.isSet(tour) ? tourDir : QString();
        const bool walk = parser.isSet(walkthrough);
        auto run = [&window, dir, walk] {
            QTimer::singleShot(500, &window, [&window, dir, walk] {
                int failures = 0;
                if (!dir.isEmpty()) {
                    const QStringList files = window.RunTour(dir);
                    std::printf("tour: %d pictures written to %s\n", static_cast<int>(files.size()),
                                qPrintable(dir));
                    std::fflush(stdout);
                    failures += files.isEmpty() ? 1 : 0;
                    for (const QString& line : window.UnnamedAccessibles())
                        std::printf("accessibility: unnamed %s\n", qPrintable(line));
                    std::printf("accessibility: %d unnamed elements in the toured panels\n",
                                static_cast<int>(window.UnnamedAccessibles().size()));
                    std::fflush(stdout);
                    failures += window.UnnamedAccessibles().size();
                }
                if (walk)
                    failures += window.RunWalkThrough();
                QApplication::exit(failures == 0 ? 0 : 1);
            });
        };
        if (window.Chat()->IsReady())
            run();
        else
            QObject::connect(window.Chat(), &ChatView::SigReady, &window, run);
    } else if (parser.isSet(screenshot)) {
        const QString file = screenshotFile;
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
