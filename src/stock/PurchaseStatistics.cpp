/*
 * Shows the purchase statistics from AQcgtj1, which opens empty and is filled only through the
 * statistics dialog. The dialog's regrouped signal clears the result and shows or hides the fenzu
 * column under the grouping's title. Its counted signal triggers recount. The column's visibility
 * and title then serve as the window's record of the current grouping: details, printing and their
 * conditions read it back through grouping().
 */
#include "PurchaseStatistics.h"
#include "PurchaseList.h"
#include "PurchaseStatDialog.h"
#include "common/ActivateChildForm.h"
#include "common/ExportGridToExcel.h"
#include "common/ModalUse.h"
#include "data/DataModule.h"
#include "platform/db/Sql.h"
#include "platform/ui/Interaction.h"
#include "reports/PurchaseStatForm.h"

TFcgtj1* Fcgtj1 = nullptr;

namespace {
const QString NotCounted = QStringLiteral("数据表未打开，请先统计！");
// This is the index of fenzu, the sixth column in setColumns below; the two must stay in step.
constexpr int GroupingColumn = 5;
}

TFcgtj1::TFcgtj1(QWidget* parent) : TRecordList(parent)
{
    bindGlobal(Fcgtj1);
    setWindowTitle(QStringLiteral("采购统计表"));
    setTable(DM1->DScgtj1, QStringLiteral("cgfx"));
    rows.totals = {QStringLiteral("zsl"), QStringLiteral("zje")};
    opening = Opening::Empty;
    DBGrid1->setColumns({{QStringLiteral("txm"), QStringLiteral("编码")},
                         {QStringLiteral("ppgg"), QStringLiteral("商品名称")},
                         {QStringLiteral("dw"), QStringLiteral("单位")},
                         {QStringLiteral("zsl"), QStringLiteral("数量"), Qt::AlignRight, true, 0, false, PurchaseNumberColumns},
                         {QStringLiteral("zje"), QStringLiteral("金额"), Qt::AlignRight, true, 0, false, PurchaseNumberColumns},
                         {QStringLiteral("fenzu"), QStringLiteral("分组"), Qt::AlignLeft, false}});
    // The strict "<" means a group whose quantity sums to exactly a default Currency is not red,
    // unlike in the purchase list.
    redRule = [](const ui::GridRow& row) { return row.number(QStringLiteral("zsl")) < Currency(); };

    addReturnsNote(Panel1);
    addButtons({{"SB66", "统计"}, {"SB77", "明细"}, {"SB88", "打印"}, {"SB99", "导出"}, {"SB100", "关闭"}});
    // Double-clicking a row acts as the 明细 button.
    ui::connectHandler(DBGrid1, &ui::DBGrid::DblClick, SB77, &QToolButton::click);

    // The "0" panels at indexes 2 and 3 receive the zsl and zje totals.
    for (const QString& text : {QStringLiteral("总计"), QString(), QStringLiteral("0"), QStringLiteral("0"), QString()})
        StatusBar1->addPanel(text, 100);
    totalPanels = {2, 3};
}

void TFcgtj1::showGrouping(const QString& title)
{
    // When hiding, the old title is kept, so grouping() goes by visibility and not by the title.
    if (!title.isEmpty())
        DBGrid1->setColumnTitle(GroupingColumn, title);
    DBGrid1->setColumnVisible(GroupingColumn, !title.isEmpty());
}

QString TFcgtj1::grouping() const
{
    const ui::GridColumn& column = DBGrid1->Columns(GroupingColumn);
    return column.Visible ? column.Title : QString();
}

void TFcgtj1::clearResult()
{
    DM1->AQcgtj1->Close();
    // Both totals are set back to "0", one per total panel.
    showResult({QStringLiteral("0"), QStringLiteral("0")});
}

void TFcgtj1::SB66Click()
{
    showDialog(Fcxcgtj1, this, [this](TFcxcgtj1* d) {
        ui::connectHandler(d, &TFcxcgtj1::regrouped, this, [this](const QString& title) {
            clearResult();
            showGrouping(title);
        });
        ui::connectHandler(d, &TFcxcgtj1::counted, this, &TFcgtj1::recount);
    });
}

// Every purchase line of the row's goods item (and vendor or handler), of any date.
void TFcgtj1::SB77Click()
{
    Query* totals = DM1->AQcgtj1;
    // A closed query means no count has run and gets a warning; an open but empty one does
    // nothing.
    if (!totals->Active()) {
        ui::warn(NotCounted);
        return;
    }
    if (totals->IsEmpty())
        return;
    const auto text = [totals](const char* field) { return totals->FieldByName(QLatin1String(field)).AsString(); };
    // Name, code and unit pin the row's goods, each value passed through Sql::quote. No date
    // condition is added, so lines of any date match.
    QStringList conditions{QStringLiteral("where ppgg=") + Sql::quote(text("ppgg")),
                           QStringLiteral("and txm=") + Sql::quote(text("txm")),
                           QStringLiteral("and dw=") + Sql::quote(text("dw"))};
    // Example: under vendor grouping the title is "厂商", so "and ghs=" with the row's fenzu is
    // added. Any other non-empty title filters jsr.
    if (const QString by = grouping(); !by.isEmpty())
        conditions << QStringLiteral("and %1=%2").arg(by == QStringLiteral("厂商") ? QStringLiteral("ghs") : QStringLiteral("jsr"),
                                                      Sql::quote(text("fenzu")));
    // An open purchase list is reused, or a new one is created and shown. Its rows are then
    // replaced by the matching lines.
    if (!ActivateChildForm(Fcgfx1)) {
        Fcgfx1 = new TFcgfx1;
        Fcgfx1->showChild();
    }
    Fcgfx1->showResult(Fcgfx1->rows.open(conditions));
}

void TFcgtj1::SB88Click()
{
    const QString by = grouping();
    TFdycgtj1& form = listForm(Fdycgtj1);
    // QRD5 is black only when a grouping is shown, and QRL5 gets the grouping title, which is
    // empty when there is none.
    form.QRD5->Color = by.isEmpty() ? Qt::white : Qt::black;
    printList(form, {.titleSuffix = QStringLiteral("采购统计表"),
                     .columns = {{form.QRL5, by}},
                     .notOpenText = NotCounted,
                     .noDataText = ListPrint::NoDataStatistics});
}

void TFcgtj1::SB99Click()
{
    // Export, like details and printing, needs a count to have run.
    if (DM1->AQcgtj1->Active())
        ExportGridToExcel(DBGrid1);
    else
        ui::warn(NotCounted);
}
