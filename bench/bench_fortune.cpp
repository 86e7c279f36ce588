// The fortune and task strip's running cost: CPU time per second of wall time, and
// the web view's paints per second, while the strip shows a grand-prize winner
// (the scrolling marquee), shown and hidden, against the same strip without a
// winner in the same run (the floor: the strip at rest, the event loop idle).
// Each case runs the event loop for kObserveMs after a short settling time.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QWebView>
#include <ctime>
#include <memory>

#include "ExtendWidgets/CCustomFrame.h"
#include "fucard/CFulcardTaskView.h"
#include "hostsim/HostSim.h"

namespace {

constexpr int kObserveMs = 2000;
constexpr int kSettleMs = 300;

hostsim::HostSim* g_host = nullptr;

double CpuMs()
{
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Arguments: winner (1) or none (0); shown (1) or hidden (0).
void BM_StripMarquee(benchmark::State& state)
{
    const bool winner = state.range(0) != 0;
    const bool shown = state.range(1) != 0;
    for (auto _ : state) {
        QWidget container;
        container.resize(280, 240);
        auto* view = new CFulcardTaskView(&container);
        view->setGeometry(0, 0, 276, 58);
        container.show();
        if (!QTest::qWaitForWindowExposed(&container))
            state.SkipWithError("strip not exposed");
        // Past the dialogs' start-up queries, so that they do not fall in the window.
        QTest::qWait(1600);
        if (winner)
            g_host->SendWinner(QStringLiteral("幸运星"), 1000000);
        if (!shown)
            container.hide();
        QTest::qWait(kSettleMs);

        PaintCounter counter;
        auto* web = view->findChild<QWebView*>(QStringLiteral("m_webView"));
        web->installEventFilter(&counter);
        const double cpuStart = CpuMs();
        QTest::qWait(kObserveMs);
        const double cpuMs = CpuMs() - cpuStart;
        state.counters["cpu_ms_per_s"] = cpuMs * 1000.0 / kObserveMs;
        state.counters["paints_per_s"] = counter.paints * 1000.0 / kObserveMs;
    }
}
BENCHMARK(BM_StripMarquee)
    ->ArgNames({"winner", "shown"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CCustomFrame::SetAnimationsEnabled(false);
    g_host = new hostsim::HostSim;
    g_host->SetRecordCalls(false);
    g_host->SetAutoAnswer(false);
    g_host->Install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_host;
    return 0;
}
