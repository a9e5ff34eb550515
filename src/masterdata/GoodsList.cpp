/*
 * The goods list window: a grid over the goods table with a category tree on its left, where a
 * click on a category refilters the list's own query. The buttons hand off to the import dialog,
 * the shared add/modify dialog Ftjsp1, the query dialog tagged "sp", the picture viewer and the
 * price-list print, each working on rows.query. Two popup items rewrite the discount mark of the
 * current row in place through markDiscount, and redRule draws every row whose mark equals
 * NotDiscounted in red.
 */
#include "GoodsList.h"
#include "GoodsDialog.h"
#include "GoodsQuery.h"
#include "Import.h"
#include "PictureViewer.h"
#include "common/ListPrint.h"
#include "common/ModalUse.h"
#include "data/DataModule.h"
#include "platform/ui/Interaction.h"
#include "reports/GoodsPrintForm.h"
#include <QBoxLayout>
#include <QLabel>

// Global handle of the goods list, handed to bindGlobal in the constructor.
TFsp1* Fsp1 = nullptr;

namespace {
// Shared warning of both mark items when the list has no rows to mark.
const QString NoGoodsToMark = QStringLiteral("没有商品可修改！");

}

TFsp1::TFsp1(QWidget* parent) : TRecordList(parent), TreeView1(new TCategoryTree(this))
{
    bindGlobal(Fsp1);
    setWindowTitle(TFtjsp1::Kind);
    setTable(DM1->DSsp1, QStringLiteral("sp"));
    const auto centred = Qt::AlignHCenter | Qt::AlignVCenter;
    // Column order follows the goods table's fields; only the code, unit and discount mark are
    // aligned other than the default.
    DBGrid1->setColumns({{QStringLiteral("txm"), QStringLiteral("编码"), centred},
                         {QStringLiteral("ppgg"), QStringLiteral("商品名称")},
                         {QStringLiteral("dw"), QStringLiteral("单位"), centred},
                         {QStringLiteral("jj"), QStringLiteral("采购单价")},
                         {QStringLiteral("xj"), QStringLiteral("销售单价")},
                         {QStringLiteral("kcsl"), QStringLiteral("库存数量")},
                         {QStringLiteral("kcjg"), QStringLiteral("库存单价")},
                         {QStringLiteral("kcje"), QStringLiteral("库存金额")},
                         {QStringLiteral("slt"), QStringLiteral("数量提成")},
                         {QStringLiteral("jet"), QStringLiteral("金额提成")},
                         {QStringLiteral("jfjs"), QStringLiteral("积分基数")},
                         {QStringLiteral("ms"), QStringLiteral("商品描述")},
                         {QStringLiteral("bz"), QStringLiteral("备注")},
                         {QStringLiteral("ztbj"), QStringLiteral("打折标记"), Qt::AlignRight | Qt::AlignVCenter},
                         {QStringLiteral("lb"), QStringLiteral("类别")}});
    // The legend names the rows that redRule below draws red.
    addLegend(QStringLiteral("不打折商品"));
    addButtons({{"SB33", "导入"}, {"SB44", "新增"}, {"SB55", "修改"}, {"SB66", "删除"}, {"SB77", "查询"}});
    // The picture button has its own handler, SBpicClick, which overrides nothing, so it is added
    // by itself between the two button groups.
    SBpic = addButton(QStringLiteral("SBpic"), QStringLiteral("看图"), &TFsp1::SBpicClick);
    addButtons({{"SB88", "打印"}, {"SB99", "导出"}, {"SB100", "关闭"}});
    // The popup's 删除 item is tied to SB66, so it acts like the 删除 button.
    N2 = addPopupItem(QStringLiteral("N2"), QStringLiteral("删除"), SB66);
    N3 = PopupMenu1->addAction(QStringLiteral("改标记：不打折"));
    N4 = PopupMenu1->addAction(QStringLiteral("改标记：打折"));
    N3->setObjectName(QStringLiteral("N3"));
    N4->setObjectName(QStringLiteral("N4"));
    ui::connectHandler(N3, &QAction::triggered, this, &TFsp1::N3Click);
    ui::connectHandler(N4, &QAction::triggered, this, &TFsp1::N4Click);
    // A double-click on a row does what 修改 does.
    ui::connectHandler(DBGrid1, &ui::DBGrid::DblClick, this, &TFsp1::SB55Click);
    useRowCountPanels();
    // Only a mark exactly equal to "不打折" turns a row red; "打折", an empty mark or any other text
    // does not.
    redRule = [](const ui::GridRow& row) { return row.text(QStringLiteral("ztbj")) == NotDiscounted; };
    // The delete question warns that the item's stock record goes with it.
    deleteQuestion = QStringLiteral("确定要删除此商品么？\n\n一旦删除，对应的库存资料也会删除  ");

    // The category tree stands on the left of the grid.
    TreeView1->standLeftOf(DBGrid1);
    // The tree is filled before its click handler is connected.
    TreeView1->Treerefresh();
    ui::connectHandler(TreeView1, &QTreeWidget::itemClicked, this, &TFsp1::TreeView1Click);
}

void TFsp1::TreeView1Click()
{
    // The tree narrows rows.query to the clicked category; showResult then redraws the grid and
    // its counts from that query.
    TreeView1->filterGoods(rows.query);
    showResult({});
}

void TFsp1::SB33Click()
{
    // Tag "sp" picks the goods entry of the import table: target table sp, its template and its
    // column list.
    if (requireOpen())
        TFdr1::run(this, QStringLiteral("sp"));
}

void TFsp1::SB44Click()
{
    // Adding needs an open list only; modifying below also needs a current row that may be
    // modified.
    if (requireOpen())
        showDialog(Ftjsp1, this, [](TFtjsp1* d) { d->openAdd(TFtjsp1::Kind); });
}

void TFsp1::SB55Click()
{
    if (requireModifiable())
        showDialog(Ftjsp1, this, [](TFtjsp1* d) { d->openModify(TFtjsp1::Kind); });
}

void TFsp1::SB77Click()
{
    // The tag "sp" tells the query dialog to rebuild this list when its OK button is pressed.
    openQuery(Fcxsp1, this, [](TFcxsp1* d) { d->ST1->setText(QStringLiteral("sp")); });
}

void TFsp1::SB88Click()
{
    // Prints exactly the rows the list shows now, whatever the tree or a query has narrowed them
    // to.
    ListPrint::print(listForm(Fdysp1), {.query = rows.query, .titleSuffix = QStringLiteral("商品价格表")});
}

void TFsp1::SBpicClick()
{
    // With no rows there is nothing to show a picture for, so the user is sent to query first.
    if (requireRows(QStringLiteral("没有数据可看图，请先查询！")))
        TFtjsp2::showFor(this, QStringLiteral("sp"));
}

void TFsp1::N3Click()
{
    if (!requireRows(NoGoodsToMark))
        return;
    // Only 不打折 checks the current mark; 打折 rewrites the mark even when the row already carries it.
    if (rows.query->FieldByName(QStringLiteral("ztbj")).AsString() == NotDiscounted)
        ui::warn(QStringLiteral("“不打折”标记，无须修改！"));
    else
        markDiscount(NotDiscounted);
}

void TFsp1::N4Click()
{
    if (requireRows(NoGoodsToMark))
        markDiscount(Discounted);
}

void TFsp1::markDiscount(const QString& mark)
{
    // Edit, set and Post write the new mark straight into the current row of the table.
    rows.query->Edit();
    rows.query->FieldByName(QStringLiteral("ztbj")).setAsString(mark);
    rows.query->Post();
}
