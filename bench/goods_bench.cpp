// The goods list on a large shop: opening it, a click in the category tree and a move of
// the picture viewer, each beside the bare SQLite statement it runs.
#include "shop_fixture.h"
#include "data/DataModule.h"
#include "masterdata/GoodsList.h"
#include "masterdata/PictureViewer.h"
#include "platform/db/Sql.h"
#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// The goods list as the menu opens it: created, its tree built, shown with every goods item.
void BM_GoodsListOpen_Query(benchmark::State& state)
{
    largeShopModule();
    for (auto _ : state) {
        Fsp1 = new TFsp1;
        Fsp1->show();
        benchmark::DoNotOptimize(Fsp1->StatusBar1->panelText(1));
        state.PauseTiming();
        delete Fsp1;
        state.ResumeTiming();
    }
}
void BM_GoodsListOpen_Bare(benchmark::State& s) { bareSelect(s, "SELECT * FROM sp order by id"); }

// A click on one category node, then on the root.
void treeClick(benchmark::State& state, const QString& node)
{
    largeShopModule();
    Fsp1 = new TFsp1;
    Fsp1->show();
    QTreeWidgetItem* item = Fsp1->TreeView1->findItems(node, Qt::MatchExactly | Qt::MatchRecursive).front();
    for (auto _ : state) {
        Fsp1->TreeView1->setCurrentItem(item);
        Fsp1->TreeView1Click();
        benchmark::DoNotOptimize(Fsp1->StatusBar1->panelText(1));
    }
    delete Fsp1;
}
void BM_TreeClickCategory_Query(benchmark::State& s) { treeClick(s, QStringLiteral("类别7")); }
void BM_TreeClickCategory_Bare(benchmark::State& s) { bareSelect(s, "select * from sp where lb='类别7'"); }
void BM_TreeClickRoot_Query(benchmark::State& s) { treeClick(s, QStringLiteral("全部类别")); }
void BM_TreeClickRoot_Bare(benchmark::State& s) { bareSelect(s, "select * from sp"); }

// The viewer over all goods: to the last, the first, then one step on.
void BM_ViewerMove(benchmark::State& state)
{
    largeShopModule();
    Fsp1 = new TFsp1;
    Fsp1->show();
    auto* viewer = new TFtjsp2(Fsp1);
    viewer->ST1->setText(QStringLiteral("sp"));
    viewer->show();
    for (auto _ : state) {
        viewer->BB4Click();
        viewer->BB1Click();
        viewer->BB3Click();
        benchmark::DoNotOptimize(viewer->ppgg->text());
    }
    delete Fsp1;
}

BENCHMARK(BM_GoodsListOpen_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GoodsListOpen_Query)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TreeClickCategory_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreeClickCategory_Query)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreeClickRoot_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreeClickRoot_Query)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ViewerMove)->Unit(benchmark::kMicrosecond);

}
