// The emoticon picker's costs, each next to stock Qt doing the same work in the same run:
//  (a) one loading tick (the heaviest places 24 + 12 + 12 items) and the whole fill,
//      for host lists of 72/36/36 and of 1000 each, against stock QLabels with the same
//      still pictures placed by setCellWidget. Goal: no tick over 8 ms ("max_tick_ms").
//  (b) movie frames, item paints and CPU time over 2 s: the picker shown with one item
//      hovered, then hidden by a pick and by Escape, against one stock QLabel playing
//      the same GIF (shown, then hidden). Goal: zero while hidden.
//  (c) heap in use once every item was hovered (and once every movie went round all
//      its frames, CacheAll), against the filled picker before any hover.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <chrono>
#include <ctime>
#include <malloc.h>
#include <memory>

#include "emotion/CEmotionDlg_p.h"
#include "emotion/CEmotionItem.h"
#include "hostsim/HostSim.h"

using hostsim::HostSim;

namespace {

HostSim* g_host = nullptr;
constexpr int kColumns[] = {12, 6, 6};
constexpr int kSampleCount[] = {100, 36, 36};
constexpr int kSampleFirstId[] = {1, 201, 301};
const char* const kPages[] = {"pCommonPlace", "pVipPlace", "pJianbaoPlace"};

class BenchPicker : public CEmotionDlg
{
public:
    BenchPicker() : CEmotionDlg(nullptr)
    {
        EmotionDlgProbe::LoadTimer(*this).setInterval(24 * 3600 * 1000); // ticks are driven by hand
        Initialize(EMOTION_VIEW_ALL);
    }
    using CEmotionDlg::_OnLoadEmotion;
    bool Loading() const { return EmotionDlgProbe::LoadTimer(*this).isActive(); }
    QTableWidget* Table(int category) const
    {
        return findChild<QWidget*>(QLatin1String(kPages[category]))->findChild<QTableWidget*>();
    }
};

QString StillPath(int category, int index)
{
    return HostSim::DefaultSampleDir() + QStringLiteral("/emotion/%1/%2.png")
                                             .arg(category)
                                             .arg(kSampleFirstId[category] + index % kSampleCount[category]);
}

QString GifPath(int category, int index)
{
    return HostSim::DefaultSampleDir() + QStringLiteral("/emotion/%1/%2.gif")
                                             .arg(category)
                                             .arg(kSampleFirstId[category] + index % kSampleCount[category]);
}

void SetLists(int perCategory)
{
    const int counts[] = {perCategory < 0 ? 72 : perCategory, perCategory < 0 ? 36 : perCategory,
                          perCategory < 0 ? 36 : perCategory};
    for (int category = 0; category < 3; ++category) {
        std::vector<EmotionEntryPtr> entries;
        for (int i = 0; i < counts[category]; ++i) {
            EmotionEntryPtr entry(new EmotionEntry);
            entry->id = kSampleFirstId[category] + i;
            entry->tip = QStringLiteral("表情%1").arg(entry->id);
            entry->staticImagePath = StillPath(category, i);
            entry->gifPath = GifPath(category, i);
            entries.push_back(entry);
        }
        g_host->SetEmotions(category, entries);
    }
}

double MsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// ---- (a) loading ------------------------------------------------------------------

// Arguments: list size per category (-1: 72/36/36), whole fill (1) or first tick (0),
// picker shown (1) or hidden (0).
void BM_PickerLoad(benchmark::State& state)
{
    SetLists(static_cast<int>(state.range(0)));
    const bool wholeFill = state.range(1) != 0;
    const bool shown = state.range(2) != 0;
    double maxTick = 0;
    double minTick = 1e9;
    int items = 0;
    for (auto _ : state) {
        auto picker = std::make_unique<BenchPicker>();
        if (shown) {
            picker->ShowDialog(QPoint(0, 0));
            QCoreApplication::processEvents();
        }
        double total = 0;
        do {
            const auto start = std::chrono::steady_clock::now();
            picker->_OnLoadEmotion();
            const double tick = MsSince(start);
            maxTick = std::max(maxTick, tick);
            minTick = std::min(minTick, tick);
            total += tick;
        } while (wholeFill && picker->Loading());
        state.SetIterationTime(total / 1000.0);
        items = picker->findChildren<CEmotionItem*>().size();
        picker->hide();
    }
    state.counters["items"] = items;
    state.counters["max_tick_ms"] = maxTick;
    // The quietest tick: on a shared machine the maximum mostly measures the others.
    state.counters["min_tick_ms"] = minTick;
}
BENCHMARK(BM_PickerLoad)
    ->ArgNames({"list", "whole", "shown"})
    ->Args({-1, 0, 0})
    ->Args({-1, 1, 0})
    ->Args({1000, 0, 0})
    ->Args({1000, 1, 0})
    ->Args({-1, 0, 1})
    ->Args({-1, 1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Stock Qt: the same grids (rows, columns, cell sizes) with QLabels showing the same
// still pictures, two rows per grid (the first tick) or all rows (the whole fill).
void BM_Baseline_QLabelGrid(benchmark::State& state)
{
    const bool wholeFill = state.range(1) != 0;
    const bool shown = state.range(2) != 0;
    int items = 0;
    double minFill = 1e9;
    for (auto _ : state) {
        QTabWidget window;
        window.resize(365, 230);
        QTableWidget* tables[3];
        for (int category = 0; category < 3; ++category) {
            tables[category] = new QTableWidget(6, kColumns[category]);
            window.addTab(tables[category], QString::number(category));
        }
        if (shown) {
            window.show();
            QCoreApplication::processEvents();
        }
        const auto start = std::chrono::steady_clock::now();
        for (int category = 0; category < 3; ++category) {
            for (int row = 0; row < (wholeFill ? 6 : 2); ++row) {
                for (int column = 0; column < kColumns[category]; ++column) {
                    auto* label = new QLabel(tables[category]);
                    label->setPixmap(QPixmap(StillPath(category, row * kColumns[category] + column)));
                    tables[category]->setCellWidget(row, column, label);
                }
            }
        }
        const double elapsed = MsSince(start);
        state.SetIterationTime(elapsed / 1000.0);
        minFill = std::min(minFill, elapsed);
        items = window.findChildren<QLabel*>().size();
    }
    state.counters["items"] = items;
    state.counters["min_ms"] = minFill;
}
BENCHMARK(BM_Baseline_QLabelGrid)
    ->ArgNames({"list", "whole", "shown"})
    ->Args({-1, 0, 0})
    ->Args({-1, 1, 0})
    ->Args({-1, 0, 1})
    ->Args({-1, 1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// ---- (b) animation while shown and hidden ------------------------------------------

// Counts paint events of the widgets it watches.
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

double CpuMs()
{
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

struct Activity
{
    int frames = 0;
    int paints = 0;
    double cpuMs = 0;
};

// Runs the event loop for 2 s and reports what the movies and widgets did.
Activity Observe(const QList<QMovie*>& movies, const QList<QWidget*>& widgets)
{
    Activity activity;
    PaintCounter counter;
    QList<QMetaObject::Connection> connections;
    for (QMovie* movie : movies)
        connections << QObject::connect(movie, &QMovie::frameChanged, [&activity] { ++activity.frames; });
    for (QWidget* widget : widgets)
        widget->installEventFilter(&counter);
    const double cpuStart = CpuMs();
    QTest::qWait(2000);
    activity.cpuMs = CpuMs() - cpuStart;
    activity.paints = counter.paints;
    for (const auto& connection : connections)
        QObject::disconnect(connection);
    return activity;
}

void Report(benchmark::State& state, const Activity& activity)
{
    state.counters["frames"] = activity.frames;
    state.counters["paints"] = activity.paints;
    state.counters["cpu_ms"] = activity.cpuMs;
}

// Argument: 0 shown and hovered, 1 hidden by a pick, 2 hidden by Escape.
void BM_PickerAnimation(benchmark::State& state)
{
    SetLists(-1);
    const int how = static_cast<int>(state.range(0));
    for (auto _ : state) {
        BenchPicker picker;
        while (picker.Loading())
            picker._OnLoadEmotion();
        picker.ShowDialog(QPoint(100, 100));
        if (!QTest::qWaitForWindowExposed(&picker))
            state.SkipWithError("picker not exposed");
        auto* item = qobject_cast<CEmotionItem*>(picker.Table(0)->cellWidget(2, 5));
        QCursor::setPos(item->mapToGlobal(item->rect().center()));
        QTest::qWait(50);
        if (how == 1)
            QTest::mouseClick(item, Qt::LeftButton);
        else if (how == 2)
            QTest::keyClick(&picker, Qt::Key_Escape);
        const QList<CEmotionItem*> items = picker.findChildren<CEmotionItem*>();
        QList<QMovie*> movies;
        QList<QWidget*> widgets;
        for (CEmotionItem* each : items) {
            movies << each->findChild<QMovie*>();
            widgets << each;
        }
        Report(state, Observe(movies, widgets));
        QCursor::setPos(0, 0);
    }
}
BENCHMARK(BM_PickerAnimation)
    ->ArgName("hidden_by")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Stock Qt: one QLabel playing the same GIF; argument 1 hides it after it started.
void BM_Baseline_QLabelMovie(benchmark::State& state)
{
    for (auto _ : state) {
        QLabel label;
        QMovie movie(GifPath(0, 27), QByteArray());
        movie.setCacheMode(QMovie::CacheAll);
        label.setMovie(&movie);
        label.show();
        movie.start();
        QTest::qWait(50);
        if (state.range(0) != 0)
            label.hide();
        Report(state, Observe({&movie}, {&label}));
    }
}
BENCHMARK(BM_Baseline_QLabelMovie)
    ->ArgName("hidden")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// ---- (c) memory of the cached movies -------------------------------------------------

std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Argument: 0 every item hovered once, 1 every movie also went round all its frames.
void BM_PickerMemoryAfterHover(benchmark::State& state)
{
    SetLists(-1);
    for (auto _ : state) {
        BenchPicker picker;
        while (picker.Loading())
            picker._OnLoadEmotion();
        picker.ShowDialog(QPoint(100, 100));
        QCoreApplication::processEvents();
        malloc_trim(0);
        const std::size_t before = HeapInUse();
        const QList<CEmotionItem*> items = picker.findChildren<CEmotionItem*>();
        for (CEmotionItem* item : items) {
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QApplication::sendEvent(item, &enter);
            if (state.range(0) != 0) {
                QMovie* movie = item->findChild<QMovie*>();
                for (int frame = 1; frame < movie->frameCount(); ++frame)
                    movie->jumpToNextFrame();
            }
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(item, &leave);
        }
        QCoreApplication::processEvents();
        malloc_trim(0);
        const std::size_t after = HeapInUse();
        state.counters["items"] = items.size();
        state.counters["before_kib"] = static_cast<double>(before) / 1024.0;
        state.counters["after_kib"] = static_cast<double>(after) / 1024.0;
        state.counters["growth_kib"] = (static_cast<double>(after) - static_cast<double>(before)) / 1024.0;
        state.counters["per_item_b"] =
            (static_cast<double>(after) - static_cast<double>(before)) / static_cast<double>(items.size());
        picker.hide();
    }
}
BENCHMARK(BM_PickerMemoryAfterHover)
    ->ArgName("all_frames")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_host = new HostSim;
    g_host->SetRecordCalls(false);
    g_host->Install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_host;
    return 0;
}
