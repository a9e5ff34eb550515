#include "Commission.h"
#include "SalesStat.h"
#include "common/ControlsOff.h"
#include "common/SharedQuery.h"
#include "platform/types/Clock.h"
#include "data/DataModule.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/KeyFilters.h"
#include "reports/CommissionPrintForm.h"
#include "platform/ui/Named.h"
#include <QHBoxLayout>
#include <QLabel>

TFxstj2* Fxstj2 = nullptr;

TFxstj2::TFxstj2(QWidget* parent)
    : TListWindow(parent), Edit1(new QLineEdit(Panel1)), CheckBox1(new QCheckBox(QStringLiteral("日期范围"), Panel1)),
      DateTimePicker1(ui::namedDate(Panel1, "DateTimePicker1")), DateTimePicker2(ui::namedDate(Panel1, "DateTimePicker2"))
{
    bindGlobal(Fxstj2);
    setWindowTitle(QStringLiteral("员工提成表"));
    setTable(DM1->DSxstj2, QStringLiteral("xsfx"));
    const auto r = Qt::AlignRight;
    DBGrid1->setColumns({{QStringLiteral("yuangong"), QStringLiteral("员工"), Qt::AlignLeft, true, 305},
                         {QStringLiteral("sltc"), QStringLiteral("销售提成额"), r, true, 150},
                         {QStringLiteral("jetc"), QStringLiteral("金额提成额"), r, true, 150},
                         {QStringLiteral("ztc"), QStringLiteral("总提成额"), r, true, 150}});
    Edit1->setObjectName(QStringLiteral("Edit1"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    auto* bar = static_cast<QHBoxLayout*>(Panel1->layout());
    int at = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{new QLabel(QStringLiteral("员　　工"), Panel1), Edit1, CheckBox1,
                                                       DateTimePicker1, new QLabel(QStringLiteral("至"), Panel1), DateTimePicker2})
        bar->insertWidget(at++, w);
    for (QDateEdit* d : {DateTimePicker1, DateTimePicker2})
        d->setKeyboardTracking(false);
    ui::connectHandler(DateTimePicker1, &QDateEdit::dateChanged, this, &TFxstj2::DateTimePicker1CloseUp);
    ui::connectHandler(DateTimePicker2, &QDateEdit::dateChanged, this, &TFxstj2::DateTimePicker2CloseUp);
    BB1 = addButton(QStringLiteral("BB1"), QStringLiteral("统计"), &TFxstj2::BB1Click);
    BB2 = addButton(QStringLiteral("BB2"), QStringLiteral("打印"), &TFxstj2::BB2Click);
    BB3 = addButton(QStringLiteral("BB3"), QStringLiteral("导出"), &TFxstj2::BB3Click);
    BB4 = addButton(QStringLiteral("BB4"), QStringLiteral("关闭"), &TFxstj2::BB4Click);
    ui::enterMovesNext({Edit1, CheckBox1, DateTimePicker1, DateTimePicker2, BB1}, nullptr);
    StatusBar1->addPanel(QStringLiteral("总计"), 60, Qt::AlignCenter);
    StatusBar1->addPanel(QString(), 60);
    for (int i = 0; i < 3; ++i)
        StatusBar1->addPanel(QStringLiteral("0.00"), 110, r);
    StatusBar1->addPanel(QString(), 0);
    rows.totals = {QStringLiteral("sltc"), QStringLiteral("jetc"), QStringLiteral("ztc")};
    totalPanels = {2, 3, 4};
    opening = Opening::Empty;
    redRule = [](const ui::GridRow& row) { return row.number(QStringLiteral("ztc")) < Currency(); };
    closeButton = BB4;
}

void TFxstj2::FormShow()
{
    Edit1->clear();
    DateTimePicker2->setDate(Clock::today());
    DateTimePicker1->setDate(Clock::today().addMonths(-1));
    CheckBox1->setChecked(false);
    for (int panel : totalPanels)
        StatusBar1->setPanelText(panel, QStringLiteral("0.00"));
    Edit1->setFocus();
}

void TFxstj2::DateTimePicker1CloseUp()
{
    if (DateTimePicker1->date() > DateTimePicker2->date())
        DateTimePicker2->setDate(DateTimePicker1->date());
}

void TFxstj2::DateTimePicker2CloseUp()
{
    if (DateTimePicker2->date() < DateTimePicker1->date())
        DateTimePicker1->setDate(DateTimePicker2->date());
}

// A goods row without a rate earns nothing by it, and its other rate still counts, also in the
// total. Sales lines meet their goods by the whole triple; the condition on the salesperson drops
// the goods never sold, so the goods' outer join counts just the lines that an inner join of
// the lines counts. Over all dates the goods lead the join; within a date range the lines of
// those days lead, found by their date's index instead of through every goods row. Each line's
// commission is summed per salesperson as it is read, in place of the engine's sort of the lines.
void TFxstj2::BB1Click()
{
    Query* q = DM1->AQxstj2;
    {
        ControlsOff still(q);
        QStringList lines{QStringLiteral("select xsfx.jsr as yuangong,"),
                          QStringLiteral("xsfx.sl*ifnull(sp.slt,0) as sltc,xsfx.je*ifnull(sp.jet,0) as jetc,"
                                         "xsfx.sl*ifnull(sp.slt,0)+xsfx.je*ifnull(sp.jet,0) as ztc ") +
                              (CheckBox1->isChecked() ? QStringLiteral("from xsfx join sp on sp.txm=xsfx.txm")
                                                      : QStringLiteral("from sp left join xsfx on sp.txm=xsfx.txm")),
                          QStringLiteral("and sp.txm=xsfx.txm and sp.ppgg=xsfx.ppgg and sp.dw=xsfx.dw"),
                          likeLine(QStringLiteral("where"), QStringLiteral("jsr"), Edit1->text())};
        if (CheckBox1->isChecked())
            lines << dateRangeLine(QStringLiteral("and"), Clock::dateText(DateTimePicker1->date()),
                                   Clock::dateText(DateTimePicker2->date()));
        reopenSummed(q, lines, 1);
        showResult(rows.sumRows());
        ui::inform(QStringLiteral("统计完毕！"));
    }
}

void TFxstj2::BB2Click()
{
    printList(listForm(Fdyxstj2), {.titleSuffix = QStringLiteral("员工提成表"),
                                   .notOpenText = SalesStatText::NotOpen,
                                   .noDataText = ListPrint::NoDataStatistics});
}

void TFxstj2::BB3Click() { exportStatistics(DBGrid1); }

void TFxstj2::BB4Click() { close(); }
