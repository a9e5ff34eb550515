// The goods list on the large shop: opening it (its category tree and its rows) and a click in
// the category tree, each beside the bare statements it runs; and the picture viewer's moves.
#include "pairs.h"
#include "shop.h"
#include "sides.h"
#include "data/DataModule.h"
#include "masterdata/GoodsList.h"
#include "masterdata/PictureViewer.h"
#include <QTreeWidget>

namespace {

const std::string Tree = "select * from lb";
const std::string AllGoods = "SELECT * FROM sp order by id";

// The goods list as the menu opens it: created, its tree built, shown with every goods item.
void BM_GoodsListOpen_Query(benchmark::State& state)
{
    Shop::module();
    Watch watch;
    const Produced& want = reference(AllGoods);
    for (auto _ : state) {
        Fsp1 = new TFsp1;
        Fsp1->show();
        state.PauseTiming();
        watch.check();
        expectSame(shown(*Fsp1->rows.query), want, "the goods list");
        expect(Fsp1->TreeView1->topLevelItemCount() == 1 && Fsp1->TreeView1->topLevelItem(0)->childCount() == Shop::Categories,
               "the category tree holds every category");
        delete Fsp1;
        state.ResumeTiming();
    }
}
void BM_GoodsListOpen_BareTree(benchmark::State& s) { bareSelect(s, Tree); }
void BM_GoodsListOpen_BareRows(benchmark::State& s) { bareSelect(s, AllGoods); }

// A click on one category node, or on the root, in the open list.
void treeClick(benchmark::State& state, const QString& node, const std::string& sql)
{
    Shop::module();
    Watch watch;
    Fsp1 = new TFsp1;
    Fsp1->show();
    const Produced& want = reference(sql);
    QTreeWidgetItem* item = Fsp1->TreeView1->findItems(node, Qt::MatchExactly | Qt::MatchRecursive).front();
    for (auto _ : state) {
        Fsp1->TreeView1->setCurrentItem(item);
        Fsp1->TreeView1Click();
        state.PauseTiming();
        watch.check();
        expectSame(shown(*Fsp1->rows.query), want, "the goods list after a click on " + node.toStdString());
        state.ResumeTiming();
    }
    delete Fsp1;
}
const std::string Category = "select * from sp where lb='类别7'";
const std::string Root = "select * from sp";
void BM_TreeClickCategory_Query(benchmark::State& s) { treeClick(s, QStringLiteral("类别7"), Category); }
void BM_TreeClickCategory_Bare(benchmark::State& s) { bareSelect(s, Category); }
void BM_TreeClickRoot_Query(benchmark::State& s) { treeClick(s, QStringLiteral("全部类别"), Root); }
void BM_TreeClickRoot_Bare(benchmark::State& s) { bareSelect(s, Root); }

// The viewer over all goods: to the last, the first, then one step on. It moves over the rows
// the list already holds and runs no statement, so it has no bare side: its time stands alone.
void BM_ViewerMove(benchmark::State& state)
{
    Shop::module();
    Watch watch;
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
    watch.check();
    expect(viewer->txm->text() == Shop::code(1), "the viewer shows the second goods item");
    delete Fsp1;
}

CHECKED(BM_GoodsListOpen_BareTree)->Unit(benchmark::kMillisecond);
CHECKED(BM_GoodsListOpen_BareRows)->Unit(benchmark::kMillisecond);
CHECKED(BM_GoodsListOpen_Query)->Unit(benchmark::kMillisecond)->Iterations(5);
CHECKED(BM_TreeClickCategory_Bare)->Unit(benchmark::kMillisecond);
CHECKED(BM_TreeClickCategory_Query)->Unit(benchmark::kMillisecond);
CHECKED(BM_TreeClickRoot_Bare)->Unit(benchmark::kMillisecond);
CHECKED(BM_TreeClickRoot_Query)->Unit(benchmark::kMillisecond)->Iterations(5);
CHECKED(BM_ViewerMove)->Unit(benchmark::kMicrosecond);

const bool paired = pairs({
    {"BM_GoodsListOpen_Query", {"BM_GoodsListOpen_BareTree", "BM_GoodsListOpen_BareRows"}, Goal::List},
    {"BM_TreeClickCategory_Query", {"BM_TreeClickCategory_Bare"}, Goal::List},
    {"BM_TreeClickRoot_Query", {"BM_TreeClickRoot_Bare"}, Goal::List},
});

}
