/*
 * Shows every vendor of table ghs through DSghs1 in a grid with a toolbar, and routes the
 * overridden buttons to the import, the vendor dialog in add or modify mode, the query dialog and
 * the printed list.
 */
#include "VendorList.h"
#include "Import.h"
#include "VendorDialog.h"
#include "VendorQuery.h"
#include "common/ListPrint.h"
#include "common/ModalUse.h"
#include "data/DataModule.h"
#include "reports/VendorPrintForm.h"

TFghs1* Fghs1 = nullptr;

namespace {
// Serves as the window title and as the caption handed to the vendor dialog in both modes.
const QString Kind = QStringLiteral("厂商资料");
}

TFghs1::TFghs1(QWidget* parent) : TRecordList(parent)
{
    bindGlobal(Fghs1);
    setWindowTitle(Kind);
    setTable(DM1->DSghs1, QStringLiteral("ghs"));
    DBGrid1->setColumns(columns());
    addButtons({{"SB33", "导入"}, {"SB44", "新增"}, {"SB55", "修改"}, {"SB66", "删除"},
                {"SB77", "查询"}, {"SB88", "打印"}, {"SB99", "导出"}, {"SB100", "关闭"}});
    // The grid's popup Delete item acts through SB66.
    N2 = addPopupItem(QStringLiteral("N2"), QStringLiteral("删除"), SB66);
    // A double click on a row modifies it, as SB55 does.
    ui::connectHandler(DBGrid1, &ui::DBGrid::DblClick, this, &TFghs1::SB55Click);
    useRowCountPanels();
    deleteQuestion = QStringLiteral("确定要删除此厂商么？");
}

// These columns also fill the vendor picker's grid, so the order shows the same in both.
std::vector<ui::GridColumn> TFghs1::columns()
{
    return {{QStringLiteral("mc"), QStringLiteral("名称")},
            {QStringLiteral("lxr"), QStringLiteral("联系人")},
            {QStringLiteral("lxdh"), QStringLiteral("联系方式")},
            {QStringLiteral("lxcz"), QStringLiteral("传真号码")},
            {QStringLiteral("lxdz"), QStringLiteral("联系地址")},
            {QStringLiteral("yb"), QStringLiteral("邮政编码")},
            {QStringLiteral("yhmc"), QStringLiteral("开户银行")},
            {QStringLiteral("yhzh"), QStringLiteral("银行帐号")},
            {QStringLiteral("bz"), QStringLiteral("备注")}};
}

void TFghs1::SB33Click()
{
    // Import and add only need the table open.
    if (requireOpen())
        TFdr1::run(this, QStringLiteral("ghs"));
}

void TFghs1::SB44Click()
{
    if (requireOpen())
        showDialog(Ftjghs1, this, [](TFtjghs1* d) { d->openAdd(Kind); });
}

void TFghs1::SB55Click()
{
    // Modify passes the stricter requireModifiable check first.
    if (requireModifiable())
        showDialog(Ftjghs1, this, [](TFtjghs1* d) { d->openModify(Kind); });
}

void TFghs1::SB77Click() { openQuery(Fcxghs1, this); }

void TFghs1::SB88Click()
{
    // The print form lists the rows of AQghs1 with the title suffix meaning vendor information
    // table.
    ListPrint::print(listForm(Fdyghs1), {.query = DM1->AQghs1, .titleSuffix = QStringLiteral("厂商信息表")});
}
