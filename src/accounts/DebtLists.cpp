#include "DebtLists.h"
#include "DebtBillDialog.h"
#include "DebtQuery.h"
#include "Legend.h"
#include "common/ControlsOff.h"
#include "common/DocumentNumber.h"
#include "common/ModalUse.h"
#include "platform/ui/Interaction.h"
#include "reports/DebtPrintForms.h"

TFyffx1* Fyffx1 = nullptr;
TFysfx1* Fysfx1 = nullptr;

namespace {
using ui::GridColumn;
const QString Owed = QStringLiteral("qk");
}

TDebtList::TDebtList(const Debts::Side& side, const Texts& texts, QWidget* parent)
    : TListWindow(parent), side(side), texts(texts)
{
    setWindowTitle(texts.title);
    setTable(side.billSource(), side.billTable);
    rows.totals = {Owed};
    DBGrid1->setColumns(texts.columns);
    addRedLegend(Panel1, texts.legend);
    SB44 = addButton(QStringLiteral("SB44"), QStringLiteral("新增"), &TDebtList::SB44Click);
    SB55 = addButton(QStringLiteral("SB55"), QStringLiteral("修改"), &TDebtList::SB55Click);
    SB66 = addButton(QStringLiteral("SB66"), QStringLiteral("删除"), &TDebtList::SB66Click);
    SB77 = addButton(QStringLiteral("SB77"), QStringLiteral("查询"), &TDebtList::SB77Click);
    SB88 = addButton(QStringLiteral("SB88"), QStringLiteral("打印"), &TDebtList::SB88Click);
    SB99 = addButton(QStringLiteral("SB99"), QStringLiteral("导出"), &TDebtList::SB99Click);
    SB100 = addButton(QStringLiteral("SB100"), QStringLiteral("关闭"), &TDebtList::SB100Click);
    N2 = addPopupItem(QStringLiteral("N2"), QStringLiteral("删除"), SB66);
    connect(DBGrid1, &ui::DBGrid::DblClick, this, [this] { SB55Click(); });
    StatusBar1->addPanel(QStringLiteral("总计"), 60, Qt::AlignCenter);
    StatusBar1->addPanel(QString(), 60);
    StatusBar1->addPanel(QStringLiteral("0"), 120, Qt::AlignRight);
    StatusBar1->addPanel(QString(), 60);
    StatusBar1->addPanel(QStringLiteral("默认显示全部数据"), 0);
    totalPanels = {2};
    redRule = [](const ui::GridRow& row) { return row.number(Owed) < Currency(); };
    closeButton = SB100;
}

std::optional<QString> TDebtList::nextNumber()
{
    std::optional<QString> number;
    {
        ControlsOff still(rows.query);
        number = DocumentNumber::forToday(*rows.query, side.prefix, side.billTable);
    }
    if (!number) {
        ui::warn(DocumentNumber::limitMessage);
        return std::nullopt;
    }
    recount();
    return number;
}

void TDebtList::SB66Click() { deleteRow(); }

void TDebtList::SB77Click()
{
    showDialog(Fcxyffx1, this, [this](TFcxyffx1* d) { d->ST1->setText(side.billTable); });
}

void TDebtList::SB88Click()
{
    printList(*Fdyyffx1, {.titleSuffix = texts.printSuffix,
                          .fields = {QStringLiteral("rq"), QStringLiteral("dh"), texts.partyField, Owed, QStringLiteral("jsr")},
                          .captions = {{Fdyyffx1->QRL3, texts.partyCaption}, {Fdyyffx1->QRL4, texts.amountCaption}}});
}

void TDebtList::SB99Click() { exportGrid(); }

void TDebtList::SB100Click() { close(); }

TFyffx1::TFyffx1(QWidget* parent)
    : TDebtList(Debts::Vendor,
                {.title = QStringLiteral("本店欠款（采购应付）"),
                 .columns = {GridColumn{QStringLiteral("rq"), QStringLiteral("日期")},
                             GridColumn{QStringLiteral("dh"), QStringLiteral("单号")},
                             GridColumn{QStringLiteral("ghs"), QStringLiteral("厂商")},
                             GridColumn{Owed, QStringLiteral("应付金额"), Qt::AlignRight},
                             GridColumn{QStringLiteral("jsr"), QStringLiteral("经办人")},
                             GridColumn{QStringLiteral("bz"), QStringLiteral("备注")}},
                 .legend = QStringLiteral("应付＜0：采购应退（厂商欠本店的款）"),
                 .printSuffix = QStringLiteral("采购应付明细表"),
                 .partyField = QStringLiteral("ghs"),
                 .partyCaption = QStringLiteral("厂商"),
                 .amountCaption = QStringLiteral("应付款")},
                parent)
{
    bindGlobal(Fyffx1);
}

void TFyffx1::SB44Click()
{
    if (const auto number = nextNumber())
        showDialog(Ftjyffx1, this, [&](TFtjyffx1* d) { d->startAdding(QStringLiteral("本店欠款"), *number); });
}

void TFyffx1::SB55Click()
{
    if (requireModifiable())
        showDialog(Ftjyffx1, this, [](TFtjyffx1* d) { d->startModifying(QStringLiteral("应付款")); });
}

TFysfx1::TFysfx1(QWidget* parent)
    : TDebtList(Debts::Customer,
                {.title = QStringLiteral("顾客欠款（销售应收）"),
                 .columns = {GridColumn{QStringLiteral("rq"), QStringLiteral("日期")},
                             GridColumn{QStringLiteral("dh"), QStringLiteral("单号")},
                             GridColumn{QStringLiteral("hybm"), QStringLiteral("会员卡号")},
                             GridColumn{QStringLiteral("hymc"), QStringLiteral("会员姓名")},
                             GridColumn{Owed, QStringLiteral("应收金额"), Qt::AlignRight},
                             GridColumn{QStringLiteral("jsr"), QStringLiteral("经办人")},
                             GridColumn{QStringLiteral("bz"), QStringLiteral("备注")}},
                 .legend = QStringLiteral("应收＜0：销售应退（本店欠顾客的款）"),
                 .printSuffix = QStringLiteral("销售应收明细表"),
                 .partyField = QStringLiteral("hymc"),
                 .partyCaption = QStringLiteral("顾客"),
                 .amountCaption = QStringLiteral("应收款")},
                parent)
{
    bindGlobal(Fysfx1);
}

void TFysfx1::SB44Click()
{
    if (const auto number = nextNumber())
        showDialog(Ftjysfx1, this, [&](TFtjysfx1* d) { d->startAdding(QStringLiteral("顾客欠款"), *number); });
}

void TFysfx1::SB55Click()
{
    if (requireModifiable())
        showDialog(Ftjysfx1, this, [](TFtjysfx1* d) { d->startModifying(QStringLiteral("应收款")); });
}
