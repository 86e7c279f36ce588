// Idle cost of animations: a lucky grid of 20 animated marks over one second, shown
// against hidden. Counters: movie frames advanced and viewport paints per second
// (goal while hidden: zero), and CPU time.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMovie>
#include <QPaintEvent>
#include <QTimer>

#include <QGraphicsRotation>

#include "fucard/FlipView.h"
#include "fucard/Picture.h"
#include "fucard/Widget.h"
#include "gift/GiftListView.h"
#include "gift/GiftListViewModel.h"
#include "gift/ItemInfo.h"
#include "hostsim/HostSim.h"

namespace {

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

void RunGrid(benchmark::State& state, bool hidden)
{
    GiftListView view;
    view.InstallLuckyDelegate();
    auto* model = new GiftListViewModel(&view);
    view.setModel(model);
    model->SetListView(&view);
    std::vector<ItemInfo> items(20);
    for (int i = 0; i < 20; ++i) {
        items[i].m_nGiftId = 4001 + i;
        items[i].m_bLuckyMark = true;
    }
    model->setData(items);
    view.resize(420, 240);
    view.show();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300) // first paints make the marks
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (hidden)
        view.hide();

    int frames = 0;
    for (ItemInfo* item : model->findChildren<ItemInfo*>())
        if (item->Movie())
            QObject::connect(item->Movie(), &QMovie::frameChanged, [&frames] { ++frames; });
    PaintCounter counter;
    view.viewport()->installEventFilter(&counter);

    for (auto _ : state) {
        QEventLoop loop; // sleeps between events: CPU time is the work done
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["paints_per_s"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}

void BM_LuckyGridShown(benchmark::State& state)
{
    RunGrid(state, false);
}
void BM_LuckyGridHidden(benchmark::State& state)
{
    RunGrid(state, true);
}
BENCHMARK(BM_LuckyGridShown)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LuckyGridHidden)->Iterations(2)->Unit(benchmark::kMillisecond);
// The fortune card's flight window over the first second of its animation (growing
// in, the turn, the light's schedule), shown against hidden: property steps of the
// card (scale and turn) and light sweeps as frames, paints of the card's view.
void RunCard(benchmark::State& state, bool hidden)
{
    // The card pictures are found from the client's install directory.
    QDir::setCurrent(QDir(hostsim::HostSim::DefaultSampleDir()).filePath(QStringLiteral("install")));
    Widget window;
    if (!hidden)
        window.show();
    int frames = 0;
    PaintCounter counter;
    for (auto _ : state) {
        window.SetCard(20 + static_cast<int>(state.iterations() % 5));
        window.View()->viewport()->installEventFilter(&counter);
        window.StartFlip();
        Picture* picture = window.View()->CardPicture();
        QObject::connect(picture, &QGraphicsObject::scaleChanged, [&frames] { ++frames; });
        QObject::connect(picture->Rotation(), &QGraphicsRotation::angleChanged, [&frames] { ++frames; });
        picture->startShadow(); // the light sweeps from the start, as it does from 1 s on
        QPoint light = picture->LightPosition();
        QTimer sampler; // light steps, sampled at its own tick
        sampler.setInterval(Picture::kLightTickMs);
        QObject::connect(&sampler, &QTimer::timeout, [&] {
            if (picture->LightPosition() != light)
                ++frames;
            light = picture->LightPosition();
        });
        sampler.start();
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["paints_per_s"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}

void BM_FortuneCardShown(benchmark::State& state)
{
    RunCard(state, false);
}
void BM_FortuneCardHidden(benchmark::State& state)
{
    RunCard(state, true);
}
BENCHMARK(BM_FortuneCardShown)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FortuneCardHidden)->Iterations(2)->Unit(benchmark::kMillisecond);

// Floor: the event loop alone for the same second.
void BM_Baseline_IdleLoop(benchmark::State& state)
{
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
    }
}
BENCHMARK(BM_Baseline_IdleLoop)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    hostsim::HostSim host;
    host.LoadSampleData(hostsim::HostSim::DefaultSampleDir());
    host.Install();
    host.SetRecordCalls(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
