// QuivraService: the stand-in animation player service used by the tests, the
// benchmarks and the demo. See CPlayerStandIn.h for what it writes and README.md for
// its options and environment variables.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <csignal>
#include <cstdio>

#include "CPlayerStandIn.h"

namespace {

// Installed below for SIGTERM and SIGINT in place of the default action, so either signal asks the
// running loop to end rather than killing the process at once.
void OnQuitSignal(int)
{
    CPlayerStandIn::RequestQuit();
}

// Picks a value in the order command-line option, then environment variable, then fallback; an
// environment variable that is set but empty counts as unset. For example, with no --key and
// COMMONUI_SVGA_SEGMENT_KEY unset, the key becomes "SharedMemorySvga".
QString OptionOrEnvironment(const QCommandLineParser& parser, const QCommandLineOption& option,
                            const char* variable, const QString& fallback)
{
    // An option given on the command line wins even when its value is empty, so the environment is
    // then not read at all.
    if (parser.isSet(option))
        return parser.value(option);
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() ? fallback : value;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in animation player service"));
    parser.addHelpOption();
    const QCommandLineOption key(QStringLiteral("key"),
                                 QStringLiteral("Shared-memory key (default: $COMMONUI_SVGA_SEGMENT_KEY "
                                                "or SharedMemorySvga)."),
                                 QStringLiteral("key"));
    const QCommandLineOption log(QStringLiteral("log"),
                                 QStringLiteral("Also append each line to this file (default: "
                                                "$COMMONUI_SVGA_SERVICE_LOG)."),
                                 QStringLiteral("file"));
    const QCommandLineOption poll(QStringLiteral("poll-ms"),
                                  QStringLiteral("Interval between looks at the segment (default 1)."),
                                  QStringLiteral("ms"), QStringLiteral("1"));
    const QCommandLineOption waitCreate(QStringLiteral("wait-create"),
                                        QStringLiteral("Create the segment when \"create\" is read "
                                                       "from standard input."));
    const QCommandLineOption step(QStringLiteral("step"),
                                  QStringLiteral("After each request, answer \"Already\" when \"next\" "
                                                 "is read from standard input."));
    const QCommandLineOption owner(QStringLiteral("owner-pid"),
                                   QStringLiteral("Quit when this process has gone (default: "
                                                  "$COMMONUI_SVGA_SERVICE_OWNER_PID)."),
                                   QStringLiteral("pid"));
    const QCommandLineOption segmentSize(QStringLiteral("segment-size"),
                                         QStringLiteral("Size of the segment it creates (default 224; "
                                                        "at least 32)."),
                                         QStringLiteral("bytes"), QStringLiteral("224"));
    parser.addOptions({key, log, poll, waitCreate, step, owner, segmentSize});
    // Handles --help and rejects unknown options by ending the process here, before any option is
    // read below.
    parser.process(app);

    StandInOptions options;
    options.key =
        OptionOrEnvironment(parser, key, "COMMONUI_SVGA_SEGMENT_KEY", QStringLiteral("SharedMemorySvga"));
    options.logFile = OptionOrEnvironment(parser, log, "COMMONUI_SVGA_SERVICE_LOG", QString());
    // toInt yields 0 for text that is not a number, which the bound turns into 1; for example,
    // --poll-ms=5000 becomes 1000.
    options.pollMs = qBound(1, parser.value(poll).toInt(), 1000);
    options.waitCreate = parser.isSet(waitCreate);
    options.step = parser.isSet(step);
    options.ownerPid =
        OptionOrEnvironment(parser, owner, "COMMONUI_SVGA_SERVICE_OWNER_PID", QString()).toLongLong();
    bool sizeOk = false;
    options.segmentSize = parser.value(segmentSize).toInt(&sizeOk);
    // The default "224" always passes; input such as "abc" fails the conversion and "16" is below
    // 32, and both exit with code 2 before any segment exists.
    if (!sizeOk || options.segmentSize < kMinSegmentSize) {
        std::fprintf(stderr, "--segment-size must be a number of bytes from %d\n", kMinSegmentSize);
        return 2;
    }

    // Both handlers are in place before Run starts, so a signal during the loop reaches
    // RequestQuit.
    std::signal(SIGTERM, OnQuitSignal);
    std::signal(SIGINT, OnQuitSignal);
    CPlayerStandIn service(options);
    // The process exit code is whatever Run returns.
    return service.Run();
}
