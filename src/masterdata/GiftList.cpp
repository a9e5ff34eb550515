/*
 * The gift list window over the gift table. rows.totals and totalPanels make the status bar show
 * the summed quantity and value, and redRule paints out-of-stock rows red. Import, the query
 * dialog and printing each go to their own window. Add and modify share the Ftjzp1 dialog.
 */
#include "GiftList.h"
#include "GiftDialog.h"
#include "GiftQuery.h"
#include "Import.h"
#include "common/ModalUse.h"
#include "data/DataModule.h"
#include "reports/GiftPrintForm.h"

TFzp1* Fzp1 = nullptr;

TFzp1::TFzp1(QWidget* parent) : TRecordList(parent)
{
    bindGlobal(Fzp1);
    setWindowTitle(TFtjzp1::Kind);
    setTable(DM1->DSzp1, QStringLiteral("zp"));
    rows.totals = {QStringLiteral("sl"), QStringLiteral("je")};
    const auto centred = Qt::AlignHCenter | Qt::AlignVCenter;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    DBGrid1->setColumns({{QStringLiteral("txm"), QStringLiteral("编码"), centred},
                         {QStringLiteral("ppgg"), QStringLiteral("赠品名称")},
                         {QStringLiteral("dw"), QStringLiteral("单位"), centred},
                         {QStringLiteral("sl"), QStringLiteral("库存数量"), right},
                         {QStringLiteral("jg"), QStringLiteral("库存单价"), right},
                         {QStringLiteral("je"), QStringLiteral("库存金额"), right},
                         {QStringLiteral("jfjs"), QStringLiteral("所需积分"), right}});
    addLegend(QStringLiteral("数量＜＝0：不正常库存"));
    addButtons({{"SB33", "导入"}, {"SB44", "新增"}, {"SB55", "修改"}, {"SB66", "删除"},
                {"SB77", "查询"}, {"SB88", "打印"}, {"SB99", "导出"}, {"SB100", "关闭"}});
    N2 = addPopupItem(QStringLiteral("N2"), QStringLiteral("删除"), SB66);
    ui::connectHandler(DBGrid1, &ui::DBGrid::DblClick, this, &TFzp1::SB55Click);

    // Seven panels: a leading label, then pairs of panels; panels 2 and 4 are the wide
    // right-aligned ones that totalPanels names for the sums.
    StatusBar1->addPanel(QStringLiteral("总计"), 60, Qt::AlignHCenter);
    StatusBar1->addPanel(QString(), 80);
    StatusBar1->addPanel(QString(), 100, Qt::AlignRight);
    StatusBar1->addPanel(QString(), 80);
    StatusBar1->addPanel(QString(), 100, Qt::AlignRight);
    StatusBar1->addPanel(QString(), 80);
    StatusBar1->addPanel(QStringLiteral("默认显示全部库存"), 0, Qt::AlignRight);
    totalPanels = {2, 4};
    // Currency() is zero here, so a quantity of exactly 0 counts as out of stock as well.
    redRule = [](const ui::GridRow& row) { return row.number(QStringLiteral("sl")) <= Currency(); };
    deleteQuestion = QStringLiteral("确定要删除此赠品么？");
}

void TFzp1::SB33Click()
{
    if (requireOpen())
        TFdr1::run(this, QStringLiteral("zp"));
}

// No test of the list's query: the dialog opens it again when another window closed it.
void TFzp1::SB44Click() { showDialog(Ftjzp1, this, [](TFtjzp1* d) { d->openAdd(TFtjzp1::Kind); }); }

void TFzp1::SB55Click()
{
    if (requireModifiable())
        showDialog(Ftjzp1, this, [](TFtjzp1* d) { d->openModify(TFtjzp1::Kind); });
}

void TFzp1::SB77Click() { openQuery(Fcxzp1, this); }

void TFzp1::SB88Click()
{
    TFdyzp1& form = listForm(Fdyzp1);
    // The print job sets the sheet's title suffix and gives the form's labels QRL2 and QRL5 the
    // name and points headings.
    printList(form, {.titleSuffix = QStringLiteral("赠品库存表"),
                     .columns = {{form.QRL2, QStringLiteral("赠品名称")}, {form.QRL5, QStringLiteral("所需积分")}}});
}
