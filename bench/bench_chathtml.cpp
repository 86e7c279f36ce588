// Chat lines per second: a nickname with every badge, and a two-user vest line,
// against the cost floor of concatenating the same output strings.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "hostsim/HostSim.h"
#include "msg/CHtmlMsgTranslater.h"

namespace {

hostsim::HostSim* g_host = nullptr;

// Builds the simulated host the formatters read from: the logged-in user, two users and a room. It
// must run before any benchmark, and it leaves the simulator in g_host for main to delete.
void SetUpRoom()
{
    g_host = new hostsim::HostSim;
    g_host->Install();
    g_host->SetRecordCalls(false); // measure the library, not the simulator's call log
    g_host->SetInstallDir(QStringLiteral("/opt/client"));
    g_host->SetLoginUin(10001);
    hostsim::SimUser rich;
    rich.uin = 10002;
    rich.nick = QStringLiteral("小明");
    rich.vipLevel = 2;
    rich.niuniuLevel = 9;
    rich.vestKind = 2;
    rich.manageLevel = 3;
    g_host->SetUser(rich);
    // Copying rich keeps its niuniu, vest and manage levels, so the second user differs only in
    // uin, nick and vipLevel.
    hostsim::SimUser other = rich;
    other.uin = 10003;
    other.nick = QStringLiteral("花花");
    other.vipLevel = 8;
    g_host->SetUser(other);
    g_host->SetStampId(10002, 5);
    hostsim::SimRoom room;
    room.firstHolderUin = 20000;
    g_host->SetRoom(room);
}

// Pieces of the same size as a real line, for the floor.
struct Pieces
{
    QStringList parts;
};

// Cuts html into n consecutive pieces of size()/n characters; the last piece takes the remainder.
// For a 23-character line and n = 5, step is 4: four pieces of 4 and a last one of 7. When html is
// shorter than n, step is 0, so every piece but the last is empty.
Pieces Split(const QString& html, int n)
{
    Pieces p;
    const int step = html.size() / n;
    for (int i = 0; i < n; ++i)
        p.parts << html.mid(i * step, i == n - 1 ? -1 : step);
    return p;
}

void BM_NickWithAllBadges(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            CHtmlMsgTranslater::FormatNickAndPrefix(10002, QString(), NICK_COLOR_UNKNOWN));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NickWithAllBadges);

void BM_Baseline_NickConcat(benchmark::State& state)
{
    // The line is formatted and split once, before the loop, so only the concatenation is timed.
    const Pieces p = Split(CHtmlMsgTranslater::FormatNickAndPrefix(10002, QString(), NICK_COLOR_UNKNOWN), 5);
    for (auto _ : state) {
        QString s = p.parts[0] + p.parts[1] + p.parts[2] + p.parts[3] + p.parts[4];
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Baseline_NickConcat);

void BM_VestLine(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CHtmlMsgTranslater::FormatNickAndPrefixColorVest(
            10002, QString(), NICK_COLOR_UNKNOWN, 10003, QString(), NICK_COLOR_UNKNOWN,
            QStringLiteral("送给"), QStringLiteral("一朵玫瑰")));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_VestLine);

void BM_Baseline_VestConcat(benchmark::State& state)
{
    const Pieces p = Split(CHtmlMsgTranslater::FormatNickAndPrefixColorVest(
                               10002, QString(), NICK_COLOR_UNKNOWN, 10003, QString(), NICK_COLOR_UNKNOWN,
                               QStringLiteral("送给"), QStringLiteral("一朵玫瑰")),
                           12);
    for (auto _ : state) {
        QString s;
        // Appends the 12 pieces one at a time with +=, while the nick floor joins its five pieces
        // in a single expression.
        for (const QString& part : p.parts)
            s += part;
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Baseline_VestConcat);

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is built, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The users must be in place before RunSpecifiedBenchmarks runs the formatters.
    SetUpRoom();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_host;
    return 0;
}
