/*
 * Implements the repayment dialog for both debt sides. The vendor dialog passes one party field
 * and the customer dialog passes a card field with a name field beside it; addFields then builds
 * the shared rest. Choosing a bill goes through chooseBill, whose number change fires Edit2Change
 * to look up the outstanding amount in Debts. Saving writes the columns with the audited mark and
 * the picked date, then applyEffects settles the amount against the bill, and clearForNext empties
 * the form for another entry. Each subclass constructor calls addFields, and Edit1 to Edit6 exist
 * only after it.
 */
#include "RepaymentDialog.h"
#include "BillPickers.h"
#include "common/ListWindow.h"
#include "common/ModalUse.h"
#include "platform/types/Clock.h"
#include "masterdata/EmployeePicker.h"
#include "platform/db/Query.h"
#include <QLabel>

TFtjfkfx1* Ftjfkfx1 = nullptr;

namespace {
// The bill picker of the side, whose choice the repayment takes in.
template <class Picker>
void pickBill(Picker*& global, TRepaymentDialog* repayment)
{
    // In showDialog's setup callback, the picker's chosen signal is connected to this dialog's
    // chooseBill, so the bill picked there fills this form.
    showDialog(global, repayment, [repayment](Picker* picker) {
        ui::connectHandler(picker, &TBillPicker::chosen, repayment, &TRepaymentDialog::chooseBill);
    });
}
}
TFtjskfx1* Ftjskfx1 = nullptr;

TRepaymentDialog::TRepaymentDialog(const Debts::Side& debtSide, QWidget* owner)
    : TPartyDialog(debtSide.repayments(), owner), side(debtSide)
{
}

void TRepaymentDialog::addFields(const std::vector<QLineEdit*>& party, const QString& outstandingLabel,
                                 const QString& amountLabel, const QString& refundNote, const QString& zeroOwed,
                                 const QString& zeroPaid)
{
    // The party fields are kept so chooseBill and clearForNext can fill and empty them by
    // position; the first is the one the bill button stands beside.
    parties = party;
    Edit1 = party.front();
    SpeedButton1 = addBeside(Edit1, QStringLiteral("SpeedButton1"), QStringLiteral("选择欠款帐单"));
    Edit2 = pickedField(QStringLiteral("Edit2"), QStringLiteral("　　单号"), QStringLiteral("dh"));
    // The outstanding field gets no column; Edit2Change fills it from the bill so it can be
    // checked before saving.
    Edit3 = pickedField(QStringLiteral("Edit3"), outstandingLabel, QString());
    Edit4 = addNumber(QStringLiteral("Edit4"), amountLabel, QStringLiteral("je"));
    noteBeside(Edit4, refundNote);
    Edit5 = pickedField(QStringLiteral("Edit5"), QStringLiteral("　经办人"), QStringLiteral("jsr"));
    SpeedButton2 = addBeside(Edit5, QStringLiteral("SpeedButton2"), QStringLiteral("选择经办人"));
    Edit6 = addEdit(QStringLiteral("Edit6"), QStringLiteral("备注说明"), QStringLiteral("bz"));
    requireText(Edit1, QStringLiteral("帐单不可为空！"));
    // An outstanding of 0 comes from no matching bill or an unset number, so saving is refused
    // with zeroOwed.
    requireNonZero(Edit3, zeroOwed);
    requireNonZero(Edit4, zeroPaid);
    requireText(Edit5, QStringLiteral("经办人不可为空！"));
    // Each party field and the number are tied to the bill button, the number with
    // DoubleClickIgnored; the handler field is tied to the employee button.
    for (QLineEdit* field : party)
        opensPicker(field, SpeedButton1, Edit2, Edit4);
    opensPicker(Edit2, SpeedButton1, Edit2, Edit4, DoubleClickIgnored);
    opensPicker(Edit5, SpeedButton2, Edit5);
    // Any change of the number, whether typed or copied in by chooseBill, refreshes the
    // outstanding amount.
    ui::connectHandler(Edit2, &QLineEdit::textChanged, this, &TRepaymentDialog::Edit2Change);
    ui::connectHandler(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    ui::connectHandler(SpeedButton2, &QToolButton::clicked, this, &TRepaymentDialog::SpeedButton2Click);
}

void TRepaymentDialog::startAdding(const QString& kind)
{
    // After openAdd the form gets today's date and 0 for the outstanding amount and the payment,
    // as text the non-zero checks read.
    openAdd(kind);
    DateTimePicker1->setDate(Clock::today());
    Edit3->setText(QStringLiteral("0"));
    Edit4->setText(QStringLiteral("0"));
}

void TRepaymentDialog::startModifying(const QString& kind)
{
    openModify(kind);
    // QDate::fromString yields an invalid date when rq is not in yyyy-MM-dd form.
    DateTimePicker1->setDate(QDate::fromString(query->FieldByName(QStringLiteral("rq")).AsString(), QStringLiteral("yyyy-MM-dd")));
}

void TRepaymentDialog::chooseBill(const QStringList& party, const QString& number)
{
    // Party texts are copied by position; QStringList::value returns an empty string past the end,
    // so a shorter list clears the remaining fields.
    for (size_t i = 0; i < parties.size(); ++i)
        parties[i]->setText(party.value(int(i)));
    // The number is set last because its textChanged runs Edit2Change, which needs the bill number
    // to look up the outstanding.
    Edit2->setText(number);
}

void TRepaymentDialog::FormShow()
{
    TPartyDialog::FormShow();
    Edit1->setFocus();
}

// The outstanding amount of the bill numbered in Edit2; an open debt list shows just that bill.
void TRepaymentDialog::Edit2Change()
{
    // findBill leaves side.bills() holding the rows for this number. No row shows 0, which
    // requireNonZero then refuses.
    Debts::findBill(side, Edit2->text());
    Query* bill = side.bills();
    if (bill->IsEmpty()) {
        Edit3->setText(QStringLiteral("0"));
        return;
    }
    bill->First();
    Edit3->setText(bill->FieldByName(QStringLiteral("qk")).AsString());
}

void TRepaymentDialog::writeColumns()
{
    TPartyDialog::writeColumns();
    // The base class writes the bound fields first; then every stored repayment is marked audited
    // and gets the picker's date.
    query->FieldByName(QStringLiteral("shbj")).setAsString(AuditMark::Audited);
    query->FieldByName(QStringLiteral("rq")).setAsString(dateText());
}

void TRepaymentDialog::applyEffects()
{
    // The number and amount are read back from the written row, not the edits, so the bill is
    // settled by exactly what was stored.
    Debts::settle(side, query->FieldByName(QStringLiteral("dh")).AsString(), query->FieldByName(QStringLiteral("je")).AsCurrency());
}

void TRepaymentDialog::clearForNext()
{
    // Focus returns to the party field first. Setting 0 in the outstanding and the payment
    // restores the state of a fresh add, while the date and handler stay for the next entry.
    Edit1->setFocus();
    for (QLineEdit* e : parties)
        e->clear();
    Edit2->clear();
    Edit6->clear();
    Edit3->setText(QStringLiteral("0"));
    Edit4->setText(QStringLiteral("0"));
}

void TRepaymentDialog::SpeedButton2Click()
{
    // The employee picker gets this side's pickerTag and Edit5 as the field its choice goes into.
    showPicker(Fyg2, this, pickerTag, Edit5);
}

TFtjfkfx1::TFtjfkfx1(QWidget* owner) : TRepaymentDialog(Debts::Vendor, owner)
{
    bindGlobal(Ftjfkfx1);
    pickerTag = QStringLiteral("tjfkfx");
    // A vendor bill fills only the vendor name, so the party list has one field.
    addFields({pickedField(QStringLiteral("Edit1"), QStringLiteral("　　厂商"), QStringLiteral("ghs"))},
              QStringLiteral("　应付款"), QStringLiteral("本次付款"), QStringLiteral("付款＜0：退款"),
              QStringLiteral("应付款为零，无须支付！"), QStringLiteral("本次付款不可为零！"));
}

void TFtjfkfx1::SpeedButton1Click() { pickBill(Fxzyf1, this); }

TFtjskfx1::TFtjskfx1(QWidget* owner) : TRepaymentDialog(Debts::Customer, owner)
{
    bindGlobal(Ftjskfx1);
    pickerTag = QStringLiteral("tjskfx");
    QLineEdit* card = pickedField(QStringLiteral("Edit1"), QStringLiteral("　　会员"), QStringLiteral("hybm"));
    // The member name is a second read-only field on the card's line, bound to hymc; addFields
    // gets card then name, matching the order chooseBill copies in.
    Edit7 = new QLineEdit(Panel1);
    Edit7->setObjectName(QStringLiteral("Edit7"));
    lookReadOnly(Edit7);
    placeBeside(card, Edit7);
    bind(Edit7, QStringLiteral("hymc"));
    addFields({card, Edit7}, QStringLiteral("　应收款"), QStringLiteral("本次收款"), QStringLiteral("收款＜0：退款"),
              QStringLiteral("应收款为零，无须支付！"), QStringLiteral("本次收款不可为零！"));
}

void TFtjskfx1::SpeedButton1Click() { pickBill(Fxzys1, this); }
