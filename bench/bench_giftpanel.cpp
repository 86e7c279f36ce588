// The gift dialog's start-up and the first show of a category tab, against the same
// tabs built with stock Qt (QTabWidget + QListView + QStandardItemModel holding the
// same pictures) in the same run.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListView>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>

#include "ExtendWidgets/CTabWidget.h"
#include "giftdialog/CGiftContainer.h"
#include "giftdialog/CGiftUIDlg.h"
#include "hostsim/HostSim.h"

namespace {

hostsim::HostSim* g_host = nullptr;
QTemporaryDir* g_pictures = nullptr;

// `total` gifts spread over `categories` categories; category 1 gets `inFirst` of them.
void Catalogue(int total, int categories, int inFirst)
{
    std::vector<CategoryInfo> list;
    for (int c = 1; c <= categories; ++c)
        list.push_back({c == 10 ? 30 : c, QStringLiteral("类%1").arg(c)});
    g_host->SetCommonCategories(list);
    std::vector<GiftInfoPtr> gifts;
    for (int i = 0; i < total; ++i) {
        GiftInfoPtr g(new GiftInfo);
        g->giftId = 10000 + i;
        g->categoryId = i < inFirst ? 1 : 2 + i % (categories - 1);
        g->price = 100 + i;
        g->imagePath = g_pictures->filePath(QStringLiteral("g%1.png").arg(i % 20));
        gifts.push_back(g);
    }
    g_host->SetCommonGifts(gifts);
    g_host->SetRecommendGifts({gifts.front()});
    g_host->SetLuckyGifts({gifts.front()});
}

void BM_InitializeDialog(benchmark::State& state)
{
    Catalogue(1000, 20, 50);
    for (auto _ : state) {
        state.PauseTiming();
        auto* dialog = new CGiftUIDlg;
        state.ResumeTiming();
        dialog->Initialize(GIFT_VIEW_ROOM);
        state.PauseTiming();
        delete dialog;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InitializeDialog)->Unit(benchmark::kMillisecond);

// The dialog's own widgets (forms, send bars, containers), built before Initialize.
void BM_ConstructDialog(benchmark::State& state)
{
    for (auto _ : state) {
        CGiftUIDlg dialog;
        benchmark::DoNotOptimize(&dialog);
    }
}
BENCHMARK(BM_ConstructDialog)->Unit(benchmark::kMillisecond);

// Baseline: the same tabs with stock widgets (20 common category tabs and the lucky
// tab, each a list view with its model), the two tabs shown first filled with the
// same picture.
void BM_Baseline_StockTabs(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto* common = new QTabWidget;
        auto* lucky = new QTabWidget;
        state.ResumeTiming();
        for (int c = 0; c < 21; ++c) {
            auto* view = new QListView;
            view->setViewMode(QListView::IconMode);
            view->setModel(new QStandardItemModel(view));
            (c == 20 ? lucky : common)->addTab(view, QStringLiteral("类%1").arg(c));
        }
        for (QTabWidget* tabs : {common, lucky}) {
            auto* first = static_cast<QStandardItemModel*>(static_cast<QListView*>(tabs->widget(0))->model());
            auto* item = new QStandardItem;
            item->setData(QPixmap(g_pictures->filePath(QStringLiteral("g0.png"))), Qt::DecorationRole);
            first->appendRow(item);
        }
        state.PauseTiming();
        delete common;
        delete lucky;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Baseline_StockTabs)->Unit(benchmark::kMillisecond);

// First show of a tab holding `n` gifts.
void BM_FirstShowOfTab(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Catalogue(n + 100, 3, n);
    for (auto _ : state) {
        state.PauseTiming();
        auto* dialog = new CGiftUIDlg;
        dialog->Initialize(GIFT_VIEW_ROOM);
        auto* common = qobject_cast<CGiftContainer*>(dialog->findChild<CTabWidget*>(QStringLiteral("m_tabWidget"))->widget(1));
        state.ResumeTiming();
        common->setCurrentIndex(1); // category 1: first show fetches and fills it
        state.PauseTiming();
        delete dialog;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstShowOfTab)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_Baseline_StockFill(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        QStandardItemModel model;
        QListView view;
        view.setViewMode(QListView::IconMode);
        view.setModel(&model);
        for (int i = 0; i < n; ++i) {
            auto* item = new QStandardItem;
            item->setData(QPixmap(g_pictures->filePath(QStringLiteral("g%1.png").arg(i % 20))), Qt::DecorationRole);
            item->setData(10000 + i, Qt::UserRole + 1);
            item->setData(100 + i, Qt::UserRole + 2);
            model.appendRow(item);
        }
        benchmark::DoNotOptimize(&model);
    }
}
BENCHMARK(BM_Baseline_StockFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir pictures;
    g_pictures = &pictures;
    for (int i = 0; i < 20; ++i) {
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(QColor::fromHsv(i * 18, 200, 220));
        image.save(pictures.filePath(QStringLiteral("g%1.png").arg(i)));
    }
    hostsim::HostSim host;
    g_host = &host;
    host.Install();
    host.SetRecordCalls(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
