// The gift grid: filling and merging the list model, repainting a visible grid, and
// the memory of a lucky grid whose marks all animate. Each figure has a baseline
// measured in the same run: stock Qt doing the same work (QStandardItemModel, a
// QListView with the stock QStyledItemDelegate) or the same grid without the marks.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QListView>
#include <QMovie>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <malloc.h>

#include "gift/GiftListView.h"
#include "gift/GiftListViewModel.h"
#include "hostsim/HostSim.h"

namespace {

hostsim::HostSim* g_host = nullptr;
QStringList g_pictures; // the sample catalogue's gift pictures

void SetUpHost()
{
    g_host = new hostsim::HostSim;
    g_host->LoadSampleData(hostsim::HostSim::DefaultSampleDir());
    g_host->Install();
    g_host->SetRecordCalls(false); // measure the library, not the simulator's call log
    QDir::setCurrent(g_host->InstallDir());
    for (const GiftInfoPtr& gift : g_host->CommonGifts())
        g_pictures << gift->imagePath;
}

std::vector<ItemInfo> MakeItems(int count, quint32 price, bool lucky = false)
{
    std::vector<ItemInfo> items(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        ItemInfo& item = items[static_cast<size_t>(i)];
        item.m_nGiftId = 1000 + i;
        item.m_uPrice = price;
        item.m_strImagePath = g_pictures[i % g_pictures.size()];
        item.m_bLuckyMark = lucky;
        item.m_bLuckyLabel = lucky && i % 2 == 0;
        item.m_usCount = static_cast<quint16>(i % 4 == 0 ? i % 150 : 0);
    }
    return items;
}

// The stock model holding the same rows: picture, id, price.
void FillStandardModel(QStandardItemModel& model, int count, quint32 price)
{
    model.clear();
    for (int i = 0; i < count; ++i) {
        auto* item = new QStandardItem;
        QPixmap picture;
        picture.load(g_pictures[i % g_pictures.size()]);
        item->setData(picture, Qt::DecorationRole);
        item->setData(1000 + i, GiftListViewModel::IdRole);
        item->setData(price, GiftListViewModel::PriceRole);
        model.appendRow(item);
    }
}

// ---- Filling and merging ----------------------------------------------------------

void BM_SetData(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    GiftListViewModel model;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<ItemInfo> items = MakeItems(count, 10);
        state.ResumeTiming();
        model.setData(items);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SetData)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Baseline_StandardModelFill(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    QStandardItemModel model;
    for (auto _ : state)
        FillStandardModel(model, count, 10);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Baseline_StandardModelFill)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The whole catalogue merged into a loaded tab: every row gets its price and picture again.
void BM_UpdateItems(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    GiftListViewModel model;
    std::vector<ItemInfo> initial = MakeItems(count, 10);
    model.setData(initial);
    const std::vector<ItemInfo> update = MakeItems(count, 20);
    for (auto _ : state)
        model.UpdateItems(update);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UpdateItems)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Baseline_StandardModelUpdate(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    QStandardItemModel model;
    FillStandardModel(model, count, 10);
    QHash<int, int> rowOfId;
    for (int row = 0; row < count; ++row)
        rowOfId.insert(1000 + row, row);
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            QStandardItem* item = model.item(rowOfId.value(1000 + i));
            QPixmap picture;
            picture.load(g_pictures[i % g_pictures.size()]);
            item->setData(picture, Qt::DecorationRole);
            item->setData(20u, GiftListViewModel::PriceRole);
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Baseline_StandardModelUpdate)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// ---- Repainting a visible grid ----------------------------------------------------

constexpr int kGridItems = 200;
const QSize kGridSize(43 * 10 + 2, 39 * 10 + 4); // 10 x 10 normal cells visible

// Paints the whole view into an image, as an expose of the grid does.
void Repaint(benchmark::State& state, QListView& view)
{
    QImage target(view.size(), QImage::Format_ARGB32_Premultiplied);
    view.render(&target); // first paint lays out and makes the lazy pictures
    for (auto _ : state) {
        view.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.SetItemsProcessed(state.iterations() * 100);
}

void BM_RepaintGrid(benchmark::State& state)
{
    const bool lucky = state.range(0) != 0;
    GiftListViewModel model;
    std::vector<ItemInfo> items = MakeItems(kGridItems, 10, lucky);
    model.setData(items);
    GiftListView view;
    if (lucky)
        view.InstallLuckyDelegate();
    else
        view.InstallNormalDelegate();
    view.setModel(&model);
    view.resize(lucky ? QSize(65 * 10 + 2, 50 * 10 + 4) : kGridSize);
    Repaint(state, view);
}
BENCHMARK(BM_RepaintGrid)->ArgName("lucky")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same model painted by Qt's stock delegate: icon and no text, in cells of the same size.
void BM_Baseline_RepaintStockDelegate(benchmark::State& state)
{
    GiftListViewModel model;
    std::vector<ItemInfo> items = MakeItems(kGridItems, 10);
    model.setData(items);
    QListView view;
    view.setViewMode(QListView::IconMode);
    view.setIconSize(QSize(32, 32));
    view.setGridSize(QSize(43, 39));
    view.setItemDelegate(new QStyledItemDelegate(&view));
    view.setModel(&model);
    view.resize(kGridSize);
    Repaint(state, view);
}
BENCHMARK(BM_Baseline_RepaintStockDelegate)->Unit(benchmark::kMicrosecond);

// ---- Memory of an animated lucky grid ---------------------------------------------

size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

int OpenFiles()
{
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

// 200 lucky cells, painted once, then every mark movie stepped through all its frames
// (cached, as they are once each has played once round). Baseline: the same grid
// without marks and labels.
void BM_LuckyGridMemory(benchmark::State& state)
{
    const bool marks = state.range(0) != 0;
    double bytes = 0;
    int files = 0;
    for (auto _ : state) {
        const size_t heapBefore = HeapInUse();
        const int filesBefore = OpenFiles();
        {
            auto* model = new GiftListViewModel;
            std::vector<ItemInfo> items = MakeItems(kGridItems, 10, marks);
            model->setData(items);
            // What the cell painter asks of each row.
            for (int row = 0; row < kGridItems; ++row) {
                const QModelIndex index = model->index(row);
                if (index.data(GiftListViewModel::MarkFlagRole).toBool())
                    index.data(GiftListViewModel::MarkFrameRole);
                if (index.data(GiftListViewModel::LabelFlagRole).toBool())
                    index.data(GiftListViewModel::LabelRole);
            }
            for (ItemInfo* item : model->findChildren<ItemInfo*>()) {
                if (QMovie* movie = item->Movie()) {
                    for (int frame = 0; frame < movie->frameCount(); ++frame)
                        movie->jumpToNextFrame();
                }
            }
            bytes = static_cast<double>(HeapInUse() - heapBefore);
            files = OpenFiles() - filesBefore;
            delete model;
        }
    }
    state.counters["heap_bytes"] = bytes;
    state.counters["bytes_per_cell"] = bytes / kGridItems;
    state.counters["open_files"] = files;
}
BENCHMARK(BM_LuckyGridMemory)->ArgName("marks")->Arg(1)->Arg(0)->Iterations(3)->Unit(benchmark::kMillisecond);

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
