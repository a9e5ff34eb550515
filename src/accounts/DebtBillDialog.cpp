/*
 * Builds the hand-keyed debt bill dialogs, one for vendors and one for customers, on a shared base
 * that owns the hidden number field, the amount, handler and remark fields, and the numbering. The
 * list calls startAdding with the day's number or startModifying on its current row. On save,
 * writeColumns writes the date and, when adding, claims the first free number. saved then copies
 * the stored number back, so clearForNext can step on to the next free one. Running out of numbers
 * warns and closes the dialog, whether this happens while storing or while preparing the next
 * bill.
 */
#include "DebtBillDialog.h"
#include "common/DocumentNumber.h"
#include "common/ModalUse.h"
#include "common/SharedQuery.h"
#include "platform/types/Clock.h"
#include "data/DataModule.h"
#include "masterdata/EmployeePicker.h"
#include "masterdata/MemberPicker.h"
#include "masterdata/VendorPicker.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Interaction.h"
#include <QLabel>

TFtjyffx1* Ftjyffx1 = nullptr;
TFtjysfx1* Ftjysfx1 = nullptr;

// dh is never shown, but it is bound to the dh column like the visible fields, so the bill number
// moves with the record without being typed.
TDebtBillDialog::TDebtBillDialog(const Debts::Side& debtSide, QWidget* owner)
    : TPartyDialog(debtSide.bills(), owner), dh(new QLineEdit(this)), side(debtSide)
{
    dh->setObjectName(QStringLiteral("dh"));
    dh->hide();
    bind(dh, QStringLiteral("dh"));
}

void TDebtBillDialog::addAmountHandlerRemark(const QString& amountLabel, const QString& zeroMessage,
                                             const QString& remarkName)
{
    // Each subclass calls this after adding its party fields, so these fields and their checks
    // come after the party's. SpeedButton1 must already exist, and both constructors create it
    // first.
    amount = addNumber(QStringLiteral("Edit2"), amountLabel, QStringLiteral("qk"));
    handler = pickedField(QStringLiteral("Edit3"), QStringLiteral("　经办人"), QStringLiteral("jsr"));
    SpeedButton2 = addBeside(handler, QStringLiteral("SpeedButton2"), QStringLiteral("选择经办人"));
    remark = addEdit(remarkName, QStringLiteral("备注说明"), QStringLiteral("bz"));
    requireNonZero(amount, zeroMessage);
    requireText(handler, QStringLiteral("经办人不可为空！"));
    opensPicker(handler, SpeedButton2, handler);
    // The lambda calls the virtual SpeedButton1Click, so each subclass opens its own party picker
    // from the shared button.
    ui::connectHandler(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    ui::connectHandler(SpeedButton2, &QToolButton::clicked, this, &TDebtBillDialog::SpeedButton2Click);
}

void TDebtBillDialog::startAdding(const QString& kind, const QString& number)
{
    openAdd(kind);
    DateTimePicker1->setDate(Clock::today());
    // The amount starts at "0", so requireNonZero refuses a save until a real amount is typed.
    amount->setText(QStringLiteral("0"));
    // The number offered by the list is only shown here; writeColumns checks it again when the
    // bill is stored.
    dh->setText(number);
}

void TDebtBillDialog::startModifying(const QString& kind)
{
    openModify(kind);
    // rq is stored as yyyy-MM-dd text; text in any other shape gives an invalid QDate.
    DateTimePicker1->setDate(QDate::fromString(query->FieldByName(QStringLiteral("rq")).AsString(), QStringLiteral("yyyy-MM-dd")));
}

namespace {
// The day has no number left for the bill: nothing is stored.
struct NoNumberLeft {};
}

void TDebtBillDialog::BitBtn1Click()
{
    try {
        // writeColumns runs inside this base save and throws NoNumberLeft when the day has no free
        // number left. Catching it here turns that into a warning and closes the dialog instead of
        // letting the exception travel further.
        TPartyDialog::BitBtn1Click();
    } catch (const NoNumberLeft&) {
        ui::warn(DocumentNumber::limitMessage);
        close();
    }
}

// A new bill is stored under the number shown unless another program stored one under it
// meanwhile: then under the next free number of the day, checked in the storing transaction.
void TDebtBillDialog::writeColumns()
{
    TPartyDialog::writeColumns();
    query->FieldByName(QStringLiteral("rq")).setAsString(dateText());
    // A modified bill keeps its number and its keyed-in day; only the date rq is rewritten.
    if (!adding())
        return;
    // The series covers both the bill table and the repayment table. A number still named by a
    // repayment therefore counts as taken, and the search moves past it.
    const auto number = DocumentNumber::firstFree(*query->connection(), side.numbers(), dh->text());
    if (!number)
        throw NoNumberLeft();
    query->FieldByName(QStringLiteral("dh")).setAsString(*number);
    // kdrq records the day the bill was keyed in, which can differ from the chosen bill date rq.
    query->FieldByName(QStringLiteral("kdrq")).setAsString(Clock::todayText());
}

void TDebtBillDialog::saved()
{
    TRecordDialog::saved();
    // firstFree may have stored a different number than the one shown. Copying the stored number
    // back makes clearForNext count on from the number actually used.
    if (adding())
        dh->setText(query->FieldByName(QStringLiteral("dh")).AsString());
}

void TDebtBillDialog::clearForNext()
{
    // Only the party fields, remark and amount are cleared; the handler and date stay for the next
    // bill.
    for (QLineEdit* e : parties)
        e->clear();
    remark->clear();
    amount->setText(QStringLiteral("0"));
    parties.front()->setFocus();
    // For example, once number N is stored, the next bill shows the first free number after N. If
    // there is none, the dialog warns and closes.
    const auto next = DocumentNumber::nextFree(*query->connection(), side.numbers(), dh->text());
    if (!next) {
        ui::warn(DocumentNumber::limitMessage);
        close();
        return;
    }
    dh->setText(*next);
}

void TDebtBillDialog::SpeedButton2Click()
{
    // pickerTag tells the shared employee picker which dialog opened it; the chosen name goes into
    // the handler field.
    showPicker(Fyg2, this, pickerTag, handler);
}

TFtjyffx1::TFtjyffx1(QWidget* owner) : TDebtBillDialog(Debts::Vendor, owner)
{
    bindGlobal(Ftjyffx1);
    pickerTag = QStringLiteral("tjyffx");
    Edit1 = pickedField(QStringLiteral("Edit1"), QStringLiteral("　　厂商"), QStringLiteral("ghs"));
    SpeedButton1 = addBeside(Edit1, QStringLiteral("SpeedButton1"), QStringLiteral("选择厂商"));
    // The vendor side has a single party field, so clearForNext clears and focuses just Edit1.
    parties = {Edit1};
    requireText(Edit1, QStringLiteral("厂商不可为空！"));
    addAmountHandlerRemark(QStringLiteral("应付金额"), QStringLiteral("应付金额不可为零！"), QStringLiteral("Edit4"));
    Edit2 = amount;
    Edit3 = handler;
    Edit4 = remark;
    opensPicker(Edit1, SpeedButton1, Edit1);
    addNotes({QStringLiteral("说明：1、本功能用于记录本店跟厂商间的欠款"), QStringLiteral("2、应付表示欠款；付款后，应付自动减少"),
              QStringLiteral("2、应付＞0：本店欠厂商款；应付＜0：厂商欠本店款")});
}

void TFtjyffx1::FormShow()
{
    TDebtBillDialog::FormShow();
    Edit1->setFocus();
}

void TFtjyffx1::SpeedButton1Click()
{
    showPicker(Fghs2, this, pickerTag, Edit1);
}

TFtjysfx1::TFtjysfx1(QWidget* owner) : TDebtBillDialog(Debts::Customer, owner)
{
    bindGlobal(Ftjysfx1);
    pickerTag = QStringLiteral("tjysfx");
    // The customer side uses a typed card number plus a read-only name field that is filled by the
    // card lookup in Edit1Change.
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit4 = new QLineEdit(Panel1);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    Edit4->setToolTip(QStringLiteral("会员姓名"));
    lookReadOnly(Edit4);
    SpeedButton1 = speedButton(QStringLiteral("SpeedButton1"), QStringLiteral("选择会员"));
    addLine({new QLabel(QStringLiteral("会员卡号"), Panel1), Edit1, SpeedButton1, Edit4});
    bind(Edit1, QStringLiteral("hybm"));
    bind(Edit4, QStringLiteral("hymc"));
    // Card first, so clearForNext puts the focus on the card field.
    parties = {Edit1, Edit4};
    requireText(Edit1, QStringLiteral("会员卡号不可为空！"));
    requireText(Edit4, QStringLiteral("会员姓名不可为空！"));
    addAmountHandlerRemark(QStringLiteral("应收金额"), QStringLiteral("应收金额不可为零！"), QStringLiteral("Edit5"));
    Edit2 = amount;
    Edit3 = handler;
    Edit5 = remark;
    opensPicker(Edit1, SpeedButton1, Edit4, Edit2);
    opensPicker(Edit4, SpeedButton1, Edit4, Edit2);
    addNotes({QStringLiteral("说明：1、本功能用于记录本店跟顾客间的欠款"), QStringLiteral("2、应收表示欠款；收款后，应收自动减少"),
              QStringLiteral("2、应收＞0：顾客欠本店款；应收＜0：本店欠顾客款")});
    // Every change to the card text runs the member lookup again.
    ui::connectHandler(Edit1, &QLineEdit::textChanged, this, &TFtjysfx1::Edit1Change);
}

void TFtjysfx1::FormShow()
{
    TDebtBillDialog::FormShow();
    (adding() ? Edit1 : Edit2)->setFocus();
}

// The member of the typed card: exactly one member names it, else none. The member list
// shares the query and shows the same.
void TFtjysfx1::Edit1Change()
{
    Query* members = DM1->AQkh1;
    // This reopens the shared AQkh1 on the typed card number.
    reopen(members, {QStringLiteral("SELECT * FROM kh"), QStringLiteral("where bm=") + Sql::quote(Edit1->text())});
    // If no member or several members match, the name is blanked, and requireText on Edit4 then
    // refuses the save.
    Edit4->setText(members->RecordCount() == 1 ? members->FieldByName(QStringLiteral("mc")).AsString() : QString());
}

void TFtjysfx1::SpeedButton1Click()
{
    showPicker(Fkh2, this, pickerTag, Edit1);
}
