/*
 * Builds the income/expense entry dialog on AQszfx1, with pickers for the handler and the item and
 * a check for each field. startAdding and startModifying open the shared query and fill in the
 * date and amount. On save, writeColumns puts the amount in se or ze according to the category.
 * clearForNext keeps the handler, category and date for the next entry.
 */
#include "IncomeExpenseDialog.h"
#include "common/ModalUse.h"
#include "platform/types/Clock.h"
#include "data/DataModule.h"
#include "masterdata/EmployeePicker.h"
#include "masterdata/IncomeItem.h"
#include "platform/db/Query.h"
#include <QComboBox>

TFtjszfx1* Ftjszfx1 = nullptr;

namespace {
const QString Kind = QStringLiteral("其他收支");
const QString Income = QStringLiteral("收入");
const QString Expense = QStringLiteral("支出");
// This is written into whichever of se and ze does not match the category.
const QString NoAmount = QStringLiteral("0.00");
}

TFtjszfx1::TFtjszfx1(QWidget* owner) : TPartyDialog(DM1->AQszfx1, owner)
{
    bindGlobal(Ftjszfx1);
    Edit1 = pickedField(QStringLiteral("Edit1"), QStringLiteral("　经办人"), QStringLiteral("jsr"));
    SpeedButton1 = addBeside(Edit1, QStringLiteral("SpeedButton1"), QStringLiteral("选择员工"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems({Income, Expense});
    addField(QStringLiteral("收支类别"), ComboBox1);
    bind(ComboBox1->lineEdit(), QStringLiteral("lb"));
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("收支项目"), QStringLiteral("xm"));
    SpeedButton2 = addBeside(Edit2, QStringLiteral("SpeedButton2"), QStringLiteral("选择收支项目"));
    // The amount is bound to no column, so writeColumns places it. PositiveOnly keeps the sign out
    // of it, because the category carries the direction.
    Edit3 = addNumber(QStringLiteral("Edit3"), QStringLiteral("收支金额"), QString(), ui::Sign::PositiveOnly);
    Edit4 = addEdit(QStringLiteral("Edit4"), QStringLiteral("备注说明"), QStringLiteral("bz"));
    requireText(Edit1, QStringLiteral("经办人不可为空！"));
    requireText(ComboBox1->lineEdit(), QStringLiteral("类别不可为空！"), ComboBox1);
    // Another category would store the amount in neither column.
    requireOneOf(ComboBox1->lineEdit(), {Income, Expense}, QStringLiteral("收支类别只能是收入或支出！"), ComboBox1);
    requireText(Edit2, QStringLiteral("项目不可为空！"));
    requireNonZero(Edit3, QStringLiteral("金额不可为零！"));
    opensPicker(Edit1, SpeedButton1, Edit1);
    opensPicker(Edit2, SpeedButton2, Edit2);
    ui::connectHandler(SpeedButton1, &QToolButton::clicked, this, &TFtjszfx1::SpeedButton1Click);
    ui::connectHandler(SpeedButton2, &QToolButton::clicked, this, &TFtjszfx1::SpeedButton2Click);
}

void TFtjszfx1::startAdding()
{
    openAdd(Kind);
    DateTimePicker1->setDate(Clock::today());
    // New entries default to expense.
    ComboBox1->setEditText(Expense);
    Edit3->setText(QStringLiteral("0"));
}

void TFtjszfx1::startModifying()
{
    openModify(Kind);
    DateTimePicker1->setDate(QDate::fromString(query->FieldByName(QStringLiteral("rq")).AsString(), QStringLiteral("yyyy-MM-dd")));
    // This relies on the category already showing the row's lb. 收入 reads the amount from se, and
    // any other text reads it from ze.
    const QString amountColumn = ComboBox1->currentText() == Income ? QStringLiteral("se") : QStringLiteral("ze");
    Edit3->setText(query->FieldByName(amountColumn).AsCurrency().general());
}

void TFtjszfx1::FormShow()
{
    TPartyDialog::FormShow();
    Edit1->setFocus();
}

// The amount goes into the column of its category and the other column reads 0.
void TFtjszfx1::writeColumns()
{
    TPartyDialog::writeColumns();
    query->FieldByName(QStringLiteral("rq")).setAsString(dateText());
    // The category is compared trimmed. For example, 收入 with 50 writes se "50" and ze "0.00", and
    // 支出 with 50 writes the reverse.
    const bool income = ComboBox1->currentText().trimmed() == Income;
    query->FieldByName(QStringLiteral("se")).setAsString(income ? Edit3->text() : NoAmount);
    query->FieldByName(QStringLiteral("ze")).setAsString(income ? NoAmount : Edit3->text());
}

void TFtjszfx1::clearForNext()
{
    // The handler and category stay set, so a run of entries by the same person only needs item
    // and amount.
    Edit2->clear();
    Edit4->clear();
    Edit3->setText(QStringLiteral("0"));
    Edit2->setFocus();
}

void TFtjszfx1::SpeedButton1Click()
{
    showPicker(Fyg2, this, QStringLiteral("tjszfx"), Edit1);
}

void TFtjszfx1::SpeedButton2Click()
{
    // The item picker writes the chosen item into Edit2 through receiver.
    showDialog(Fszxm1, this, [this](TFszxm1* p) { p->receiver = Edit2; });
}
