/*
 * Builds one side's list window from its Texts: grid columns, legend, buttons, popup item, status
 * panels and the red-row rule. Printing goes through the form each subclass returns from
 * printForm.
 */
#include "AccountsList.h"
#include "reports/DebtPrintForms.h"
#include <QBoxLayout>

TAccountsList::TAccountsList(const Debts::Side& debtSide, DataSource* source, const QString& table,
                             const QString& amountColumn, const Texts& windowTexts, QWidget* parent)
    : TRecordList(parent), side(debtSide), texts(windowTexts), amountField(amountColumn)
{
    setWindowTitle(texts.title);
    setTable(source, table);
    rows.totals = {amountField};
    DBGrid1->setColumns(texts.columns);
    addLegend(texts.legend);
    addButtons({{"SB44", "新增"}, {"SB55", "修改"}, {"SB66", "删除"}, {"SB77", "查询"},
                {"SB88", "打印"}, {"SB99", "导出"}, {"SB100", "关闭"}});
    N2 = addPopupItem(QStringLiteral("N2"), QStringLiteral("删除"), SB66);
    ui::connectHandler(DBGrid1, &ui::DBGrid::DblClick, this, [this] { SB55Click(); });
    // The panels are indexed from 0. Panel 2, which starts as "0" and is right aligned, is the one
    // totalPanels names, so the amount total is shown there.
    StatusBar1->addPanel(QStringLiteral("总计"), 60, Qt::AlignCenter);
    StatusBar1->addPanel(QString(), 60);
    StatusBar1->addPanel(QStringLiteral("0"), 120, Qt::AlignRight);
    StatusBar1->addPanel(QString(), 60);
    StatusBar1->addPanel(texts.shownNote, 0);
    totalPanels = {2};
    // The rule captures the column name by value. Any row whose amount is below a default
    // Currency() is drawn red.
    redRule = [amountColumn](const ui::GridRow& row) { return row.number(amountColumn) < Currency(); };
}

void TAccountsList::placeFirst(QToolButton* button)
{
    // This assumes Panel1's layout is a QBoxLayout. The button goes at SB44's current index, which
    // pushes SB44 one place right.
    auto* row = static_cast<QBoxLayout*>(Panel1->layout());
    row->insertWidget(row->indexOf(SB44), button);
}

void TAccountsList::SB88Click()
{
    TDebtPrintForm& form = printForm();
    printList(form, {.titleSuffix = texts.printSuffix,
                     .columns = {{form.QRL3, texts.partyCaption, texts.partyField}, {form.QRL4, texts.amountCaption, amountField}}});
}
