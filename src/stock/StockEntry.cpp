/*
 * Provides the dialog shared by a purchase line and by an other stock-in or stock-out line. The
 * fields are date, party, handler, goods code, name and unit, price, quantity, amount and remark,
 * each bound to a column of the row query, with Enter and double-click routed to the pickers. The
 * hidden sao label is a flag: while it reads Scan, a change of the code looks the goods up through
 * DM1->AQsp1; while it reads Picking, the fields are left to whoever fills them, and focusing the
 * code field sets Scan again. Words supplies the labels, the party column and the price column.
 * The overrides add a range check, the audit mark and the date to the TRecordDialog save, and keep
 * date, party and handler for the next line.
 */
#include "StockEntry.h"
#include "common/ListWindow.h"
#include "common/NumberFields.h"
#include "common/ModalUse.h"
#include "common/SharedQuery.h"
#include "data/DataModule.h"
#include "masterdata/EmployeePicker.h"
#include "masterdata/StockGoodsPicker.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/types/Clock.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Named.h"
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace StockEntry {

// Works on the goods list's shared query, so after a call that query holds only the rows of this
// code, and callers read the match straight from it. Example: code "123" stored under two units
// gives a count of 2 and false, and nothing is filled.
bool lookUpCode(const QString& code)
{
    Query* goods = DM1->AQsp1;
    // The code is quoted by Sql::quote before it joins the where clause, so any typed or scanned
    // text can be looked up.
    reopen(goods, {QStringLiteral("SELECT * FROM sp"), QStringLiteral("where txm=") + Sql::quote(code)});
    goods->First();
    return goods->RecordCount() == 1;
}

namespace {
// Entering the code field turns the scan on.
class ScanOnFocus : public QObject {
public:
    // The filter is parented to the code field, so it lives and dies with that field.
    ScanOnFocus(QLineEdit* code, QLabel* sao) : QObject(code), sao_(sao) { code->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            sao_->setText(Scan);
        // Returning false lets the focus event reach the field as usual; the filter only watches.
        return false;
    }

private:
    QLabel* sao_;
};
}

// Ownership passes to the code field through the QObject parent, so the caller keeps no pointer.
void scanOnFocus(QLineEdit* code, QLabel* sao) { new ScanOnFocus(code, sao); }

}


TStockEntryDialog::TStockEntryDialog(Query* rows, QWidget* owner, Words words)
    : TRecordDialog(rows, owner), DateTimePicker1(ui::namedDate(this, "DateTimePicker1")), sao(new QLabel(StockEntry::Scan, this)),
      words_(std::move(words))
{
    enterWalksFields = false;   // Enter opens the pickers on empty fields (FormKeyDown)
    sao->setObjectName(QStringLiteral("sao"));
    // The label is only a flag read by Edit4Change and the goods picker; it is never shown.
    sao->hide();
    const QString& w = words_.word;

    addField(QStringLiteral("　　日期"), DateTimePicker1);
    Edit1 = ui::namedEdit(this, "Edit1", true);
    SpeedButton1 = speedButton(QStringLiteral("SpeedButton1"), words_.partyHint);
    addLine({new QLabel(words_.party), Edit1, SpeedButton1});
    Edit2 = ui::namedEdit(this, "Edit2", true);
    SpeedButton2 = speedButton(QStringLiteral("SpeedButton2"), QStringLiteral("选择经办人"));
    addLine({new QLabel(QStringLiteral("　经办人")), Edit2, SpeedButton2});
    Edit4 = ui::namedEdit(this, "Edit4", false);
    SpeedButton3 = speedButton(QStringLiteral("SpeedButton3"), QStringLiteral("选择商品"));
    addLine({new QLabel(QStringLiteral("　　编码")), Edit4, SpeedButton3});
    Edit5 = addLineEdit(QStringLiteral("Edit5"), QStringLiteral("商品名称"));
    Edit5->setReadOnly(true);
    Edit7 = addLineEdit(QStringLiteral("Edit7"), w + QStringLiteral("单价"));
    Edit8 = ui::namedEdit(this, "Edit8", false);
    Edit6 = ui::namedEdit(this, "Edit6", true);
    Edit6->setFixedWidth(60);
    std::vector<QWidget*> quantityLine{new QLabel(w + QStringLiteral("数量")), Edit8, Edit6};
    // Only dialogs whose words allow returns show the hint that a negative quantity returns goods.
    if (words_.returns)
        quantityLine.push_back(new QLabel(QStringLiteral("数量＜0：退货")));
    addLine(quantityLine);
    Edit9 = addLineEdit(QStringLiteral("Edit9"), w + QStringLiteral("金额"));
    Edit9->setReadOnly(true);
    Edit10 = addLineEdit(QStringLiteral("Edit10"), QStringLiteral("备注说明"));
    StockEntry::scanOnFocus(Edit4, sao);
    opensPicker(Edit1, SpeedButton1, Edit1, Edit2);
    opensPicker(Edit2, SpeedButton2, Edit2, Edit4);
    opensPicker(Edit4, SpeedButton3, Edit5, Edit7);
    // The name field is read-only, so it reaches the goods picker too, but without the double
    // click.
    opensPicker(Edit5, SpeedButton3, Edit5, Edit7, DoubleClickIgnored);

    // Columns in the order the fields are filled from a row; the numbers in the order they
    // are normalised on saving (a changed price or quantity recomputes the amount).
    const ui::Sign quantitySign = words_.returns ? ui::Sign::AllowNegative : ui::Sign::PositiveOnly;
    bind(Edit1, words_.partyColumn);
    bind(Edit2, QStringLiteral("jsr"));
    bind(Edit4, QStringLiteral("txm"));
    bind(Edit5, QStringLiteral("ppgg"));
    bind(Edit6, QStringLiteral("dw"));
    bindNumber(Edit7, QStringLiteral("jg"), ui::Sign::PositiveOnly, QStringLiteral("0"));
    bindNumber(Edit8, QStringLiteral("sl"), quantitySign, QStringLiteral("0"));
    bindNumber(Edit9, QStringLiteral("je"), quantitySign, QStringLiteral("0"));
    bind(Edit10, QStringLiteral("bz"));

    requireText(Edit1, words_.partyMissing);
    requireText(Edit2, QStringLiteral("经办人不可为空！"));
    // The goods is checked by its read-only name, which only a unique lookup or the picker fills,
    // so a code that matches no single row cannot be saved.
    requireText(Edit5, QStringLiteral("商品不可为空！"), Edit4);
    requireNonZero(Edit8, QStringLiteral("数量不可为0！"));

    ui::connectHandler(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    ui::connectHandler(SpeedButton2, &QToolButton::clicked, this, &TStockEntryDialog::SpeedButton2Click);
    ui::connectHandler(SpeedButton3, &QToolButton::clicked, this, &TStockEntryDialog::SpeedButton3Click);
    ui::connectHandler(Edit4, &QLineEdit::textChanged, this, &TStockEntryDialog::Edit4Change);
    // Price and quantity both recompute the amount, so the amount is never typed.
    ui::connectHandler(Edit7, &QLineEdit::textChanged, this, &TStockEntryDialog::computeAmount);
    ui::connectHandler(Edit8, &QLineEdit::textChanged, this, &TStockEntryDialog::computeAmount);
}

void TStockEntryDialog::openAdd()
{
    // Adding starts in scan mode, so a code typed or scanned first fills the line.
    sao->setText(StockEntry::Scan);
    TRecordDialog::openAdd(words_.kind);
    DateTimePicker1->setDate(Clock::today());
}

void TStockEntryDialog::openModify()
{
    // Picking is set before the base fills the fields from the row, so writing the stored code
    // does not trigger a lookup that would overwrite the stored name, unit and price.
    sao->setText(StockEntry::Picking);
    TRecordDialog::openModify(words_.kind);
    // rq is stored as "yyyy-MM-dd" text; text in another form gives an invalid date here.
    DateTimePicker1->setDate(QDate::fromString(query->FieldByName(QStringLiteral("rq")).AsString(), QStringLiteral("yyyy-MM-dd")));
}

void TStockEntryDialog::FormShow()
{
    TRecordDialog::FormShow();
    (adding() ? Edit1 : Edit4)->setFocus();
}

void TStockEntryDialog::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Zeroing the key consumes it, so the base handler does not also act on Enter.
        key = 0;
        enterIn(focusWidget());
        return;
    }
    TRecordDialog::FormKeyDown(key, shift);
}

void TStockEntryDialog::enterIn(QWidget* field)
{
    // An empty party, handler or goods opens its picker first; only otherwise does Enter move on.
    if (enterOpensPicker(field))
        return;
    // The focus sits in the date edit's inner line edit, not in the QDateEdit itself, hence the
    // ancestor test.
    if (field == DateTimePicker1 || DateTimePicker1->isAncestorOf(field))
        ui::enterTo(Edit1);
    else if (field == Edit7)
        ui::enterTo(Edit8);
    else if (field == Edit8 || field == Edit6 || field == Edit9)
        ui::enterTo(Edit10);
    else if (field == Edit10)
        BitBtn1->click();
}

// A price times quantity that money cannot hold is refused before anything is written.
void TStockEntryDialog::requireNumbers()
{
    TRecordDialog::requireNumbers();
    // The base normalisation runs first, so the product check sees the numbers as they will be
    // stored.
    NumberFields::requireProduct(Edit7, Edit8);
}

// A typed code fills name, unit and price when it names exactly one goods row; the same code
// under several names or units fills nothing.
void TStockEntryDialog::Edit4Change()
{
    // While a picker fills the code it also writes name, unit and price, so a lookup here would
    // only repeat or undo that.
    if (sao->text() != StockEntry::Scan)
        return;
    const bool one = StockEntry::lookUpCode(Edit4->text());
    Query* found = DM1->AQsp1;
    Edit5->setText(one ? found->FieldByName(QStringLiteral("ppgg")).AsString() : QString());
    Edit6->setText(one ? found->FieldByName(QStringLiteral("dw")).AsString() : QString());
    // The price comes from words_.priceColumn, the purchase price "jj" or the stock cost "kcjg". A
    // code with no unique row resets it to "0", which through computeAmount also sets the amount
    // to its product with the quantity.
    Edit7->setText(one ? found->FieldByName(words_.priceColumn).AsString() : QStringLiteral("0"));
}

void TStockEntryDialog::computeAmount() { Edit9->setText(NumberFields::productText(Edit7, Edit8, QStringLiteral("0"))); }

void TStockEntryDialog::writeColumns()
{
    TRecordDialog::writeColumns();
    // Every saved line is marked audited at once; there is no separate audit step for these rows.
    query->FieldByName(QStringLiteral("shbj")).setAsString(AuditMark::Audited);
    // The date picker is not bound to a column, so rq is written here after the bound columns.
    query->FieldByName(QStringLiteral("rq")).setAsString(Clock::dateText(DateTimePicker1->date()));
}

// The next goods line: date, party and handler stay.
void TStockEntryDialog::clearForNext()
{
    for (QLineEdit* edit : {Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10})
        ui::clearEdit(edit);
    // When the focus comes from another field, this fires ScanOnFocus, so the next code is looked
    // up even after a picked line.
    Edit4->setFocus();
}

void TStockEntryDialog::SpeedButton2Click()
{
    // The handler picker writes its choice into Edit2 and knows the dialog by words_.pickerTag.
    showPicker(Fyg2, this, words_.pickerTag, Edit2);
}

// The goods picker shows the price the line is entered at and hides the other.
void TStockEntryDialog::SpeedButton3Click()
{
    // Picking is set before the picker opens, so its writes into the code field run no lookup.
    sao->setText(StockEntry::Picking);
    // Only the price the line is entered at is shown in the picker: the purchase price for "jj",
    // the stock cost otherwise.
    const bool atPurchasePrice = words_.priceColumn == QLatin1String("jj");
    showDialog(Fsp2, this, [this, atPurchasePrice](TFsp2* p) {
        p->xzbj->setText(words_.pickerTag);
        p->scanFlag = sao;
        // The picked price comes from the same column a typed code would use, so picking and
        // scanning give the same price.
        p->receiveInto({{QStringLiteral("txm"), Edit4}, {QStringLiteral("ppgg"), Edit5}, {QStringLiteral("dw"), Edit6},
                        {words_.priceColumn, Edit7}});
        p->DBGrid1->setColumnVisible(TFsp2::PurchasePriceColumn, atPurchasePrice);
        p->DBGrid1->setColumnVisible(TFsp2::StockCostColumn, !atPurchasePrice);
    });
}
