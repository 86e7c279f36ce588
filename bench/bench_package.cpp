// The backpack: repainting a page of 200 stamps, and what the hover card's
// animation costs while the card is hidden. Each figure has a baseline measured in
// the same run: the same painting with every icon decoded beforehand (the floor of
// any icon lookup), and an idle event loop.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QHash>
#include <QImage>
#include <QMovie>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QTimer>

#include "gift/GiftPainting.h"
#include "hostsim/HostSim.h"
#include "package/PackageListView.h"
#include "package/PackageModel.h"
#include "package/PackagePainter.h"
#include "package/PackagePreview.h"

namespace {

hostsim::HostSim* g_host = nullptr;

constexpr int kStamps = 200;
// Every one of the 200 cells visible: 10 columns, 20 rows.
const QSize kPageSize(43 * 10 + 20, 39 * 20 + 10);

void SetUpHost()
{
    g_host = new hostsim::HostSim;
    g_host->LoadSampleData(hostsim::HostSim::DefaultSampleDir());
    g_host->Install();
    g_host->SetRecordCalls(false); // measure the library, not the simulator's call log
    QDir::setCurrent(g_host->InstallDir());
}

// 200 owned stamps cycling through the sample catalogue's pictures, some with badges.
std::vector<PackageItemInfo> StampRows()
{
    const std::vector<StampInfoPtr> stamps = g_host->Stamps();
    std::vector<PackageItemInfo> rows;
    for (int i = 0; i < kStamps; ++i) {
        const StampInfo& stamp = *stamps[static_cast<size_t>(i) % stamps.size()];
        PackageItemInfo row;
        row.m_nPropId = stamp.stampId;
        row.m_nCount = i % 3;
        row.m_strName = stamp.name;
        row.m_strIconPath = stamp.picturePath;
        rows.push_back(row);
    }
    return rows;
}

// The floor: the painter's drawing with every icon decoded before the first paint.
class PreloadedPainter : public PackagePainter
{
public:
    explicit PreloadedPainter(const std::vector<PackageItemInfo>& rows)
    {
        for (const PackageItemInfo& row : rows)
            if (!m_icons.contains(row.m_strIconPath))
                m_icons.insert(row.m_strIconPath, QPixmap(row.m_strIconPath));
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        const QRect square(option.rect.left() + 5, option.rect.top() + 2, 34, 34);
        const QPixmap icon = m_icons.value(index.data(PackageModel::IconPathRole).toString());
        if (!icon.isNull())
            painter->drawPixmap(square, icon);
        if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver)) {
            painter->setPen(QColor(QStringLiteral("#62d6ff")));
            painter->drawRect(square);
        }
        const int count = index.data(PackageModel::CountRole).toInt();
        if (count > 1)
            DrawNumberPoint(painter, option.rect, count);
        painter->restore();
    }

private:
    QHash<QString, QPixmap> m_icons;
};

enum IconSource
{
    Cached = 0,    // the painter as shipped: decoded once, then from QPixmapCache
    EveryPaint = 1 // the same painter with the pixmap cache switched off: decoded on every paint
};

void RepaintPage(benchmark::State& state, PackagePainter* painter)
{
    PackageModel model;
    std::vector<PackageItemInfo> rows = StampRows();
    PackageListView view;
    view.setItemDelegate(painter);
    view.setModel(&model);
    model.SetData(std::move(rows));
    view.resize(kPageSize);
    QImage target(view.size(), QImage::Format_ARGB32_Premultiplied);
    view.render(&target); // lays the cells out
    for (auto _ : state) {
        view.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kStamps);
}

void BM_RepaintStampPage(benchmark::State& state)
{
    const int defaultLimit = QPixmapCache::cacheLimit();
    QPixmapCache::clear();
    if (state.range(0) == EveryPaint)
        QPixmapCache::setCacheLimit(0);
    RepaintPage(state, new PackagePainter(qApp));
    QPixmapCache::setCacheLimit(defaultLimit);
}
BENCHMARK(BM_RepaintStampPage)
    ->ArgName("decode_every_paint")
    ->Arg(Cached)
    ->Arg(EveryPaint)
    ->Unit(benchmark::kMicrosecond);

void BM_Baseline_RepaintStampPagePreloaded(benchmark::State& state)
{
    RepaintPage(state, new PreloadedPainter(StampRows()));
}
BENCHMARK(BM_Baseline_RepaintStampPagePreloaded)->Unit(benchmark::kMicrosecond);

// ---- The card's animation while hidden ---------------------------------------------

// One second of the event loop after the card was shown once (with a sample gift's
// animation) and hidden again (making the card is not timed). paused=1 is the card as
// shipped; paused=0 lets the movie run on, as it would without the pause on hide. CPU
// time is the benchmark's own (CPU over one second of wall time); frames counts the
// frames the movie decoded and handed to the card.
void BM_HiddenCardOneSecond(benchmark::State& state)
{
    const bool paused = state.range(0) != 0;
    const QString animation = g_host->FindGift(1001)->animationPath;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PackagePreview card;
        card.SetShowParam(animation, QStringLiteral("玫瑰"), QStringLiteral("价值:1豆"),
                          QStringLiteral("无限期"));
        card.show();
        card.hide();
        QMovie* movie = card.findChild<QMovie*>();
        if (!paused)
            movie->setPaused(false);
        QObject::connect(movie, &QMovie::frameChanged, [&frames] { ++frames; });
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        state.ResumeTiming();
        loop.exec();
    }
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HiddenCardOneSecond)
    ->ArgName("paused")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void BM_Baseline_IdleLoopOneSecond(benchmark::State& state)
{
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
    }
}
BENCHMARK(BM_Baseline_IdleLoopOneSecond)->Iterations(3)->Unit(benchmark::kMillisecond);

// What one frame of a running card costs: the movie's decoding and the card's
// fitting of the frame into its picture box.
void BM_CardFrame(benchmark::State& state)
{
    PackagePreview card;
    card.SetShowParam(g_host->FindGift(1001)->animationPath, QString(), QString(), QString());
    QMovie* movie = card.findChild<QMovie*>();
    movie->setPaused(true);
    const int frames = std::max(1, movie->frameCount());
    for (auto _ : state) // emits frameChanged: the card takes the frame; wraps round as a looping movie does
        movie->jumpToFrame((movie->currentFrameNumber() + 1) % frames);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CardFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    SetUpHost();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_host;
    return 0;
}
