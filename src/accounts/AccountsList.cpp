#include "AccountsList.h"
#include "reports/DebtPrintForms.h"
#include <QBoxLayout>

TAccountsList::TAccountsList(const Debts::Side& debtSide, DataSource* source, const QString& table,
                             const QString& amountColumn, const Texts& windowTexts, QWidget* parent)
    : TListWindow(parent), side(debtSide), texts(windowTexts), amountField(amountColumn)
{
    setWindowTitle(texts.title);
    setTable(source, table);
    rows.totals = {amountField};
    DBGrid1->setColumns(texts.columns);
    addLegend(texts.legend);
    SB44 = addButton(QStringLiteral("SB44"), QStringLiteral("新增"), &TAccountsList::SB44Click);
    SB55 = addButton(QStringLiteral("SB55"), QStringLiteral("修改"), &TAccountsList::SB55Click);
    SB66 = addButton(QStringLiteral("SB66"), QStringLiteral("删除"), &TAccountsList::SB66Click);
    SB77 = addButton(QStringLiteral("SB77"), QStringLiteral("查询"), &TAccountsList::SB77Click);
    SB88 = addButton(QStringLiteral("SB88"), QStringLiteral("打印"), &TAccountsList::SB88Click);
    SB99 = addButton(QStringLiteral("SB99"), QStringLiteral("导出"), &TAccountsList::SB99Click);
    SB100 = addButton(QStringLiteral("SB100"), QStringLiteral("关闭"), &TAccountsList::SB100Click);
    N2 = addPopupItem(QStringLiteral("N2"), QStringLiteral("删除"), SB66);
    ui::connectHandler(DBGrid1, &ui::DBGrid::DblClick, this, [this] { SB55Click(); });
    StatusBar1->addPanel(QStringLiteral("总计"), 60, Qt::AlignCenter);
    StatusBar1->addPanel(QString(), 60);
    StatusBar1->addPanel(QStringLiteral("0"), 120, Qt::AlignRight);
    StatusBar1->addPanel(QString(), 60);
    StatusBar1->addPanel(texts.shownNote, 0);
    totalPanels = {2};
    redRule = [amountColumn](const ui::GridRow& row) { return row.number(amountColumn) < Currency(); };
    closeButton = SB100;
}

void TAccountsList::placeFirst(QToolButton* button)
{
    auto* row = static_cast<QBoxLayout*>(Panel1->layout());
    row->insertWidget(row->indexOf(SB44), button);
}

void TAccountsList::SB66Click() { deleteRow(); }

void TAccountsList::SB88Click()
{
    TDebtPrintForm& form = printForm();
    printList(form, {.titleSuffix = texts.printSuffix,
                     .fields = {QStringLiteral("rq"), QStringLiteral("dh"), texts.partyField, amountField, QStringLiteral("jsr")},
                     .captions = {{form.QRL3, texts.partyCaption}, {form.QRL4, texts.amountCaption}}});
}

void TAccountsList::SB99Click() { exportGrid(); }

void TAccountsList::SB100Click() { close(); }
