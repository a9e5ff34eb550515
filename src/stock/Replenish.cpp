/*
 * Records a replenishment. A dialog takes a vendor, a goods item by scanned or picked code, and a
 * positive quantity. It then writes one audited purchase row marked "补货" and moves the stock at
 * average cost in one transaction, then emits stockMoved. The price and amount live in hidden
 * fields: a scan or pick fills the price with the goods' purchase price, and any change of
 * quantity or price recomputes the amount. The mode shown in sao decides whether a typed code is
 * looked up.
 */
#include "Replenish.h"
#include "StockEntry.h"
#include "StockMovement.h"
#include "common/AuditMark.h"
#include "common/ControlsOff.h"
#include "common/LoggedIn.h"
#include "common/ModalUse.h"
#include "common/NumberFields.h"
#include "platform/types/Clock.h"
#include "data/DataModule.h"
#include "masterdata/StockGoodsPicker.h"
#include "masterdata/VendorPicker.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Named.h"

TFxgkcfx3* Fxgkcfx3 = nullptr;

TFxgkcfx3::TFxgkcfx3(QWidget* owner)
    : TFieldDialog(owner, QStringLiteral("确定")), DateTimePicker1(ui::namedDate(this, "DateTimePicker1")),
      ghs(ui::namedEdit(this, "ghs", true)), txm(ui::namedEdit(this, "txm")), ppgg(ui::namedEdit(this, "ppgg", true)), cgsl(ui::namedEdit(this, "cgsl")),
      dw(ui::namedEdit(this, "dw", true)), cgjg(ui::namedEdit(this, "cgjg")), cgje(ui::namedEdit(this, "cgje")),
      SpeedButton1(pickerButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("选择厂商"))),
      SpeedButton3(pickerButton(this, QStringLiteral("SpeedButton3"), QStringLiteral("选择商品"))), sao(new QLabel(StockEntry::Scan, this))
{
    bindGlobal(Fxgkcfx3);
    setWindowTitle(QStringLiteral("补货"));
    // FormKeyDown below does its own Enter handling.
    enterWalksFields = false;
    BitBtn2->setText(QStringLiteral("取消"));
    DateTimePicker1->setDate(Clock::today());
    addField(QStringLiteral("　　日期"), DateTimePicker1);
    addLine({new QLabel(QStringLiteral("　　厂商")), ghs, SpeedButton1});
    addLine({new QLabel(QStringLiteral("　　编码")), txm, SpeedButton3});
    addField(QStringLiteral("商品名称"), ppgg);
    addLine({new QLabel(QStringLiteral("补货数量")), cgsl, dw});
    for (QWidget* hidden : std::initializer_list<QWidget*>{cgjg, cgje, sao})
        hidden->hide();
    sao->setObjectName(QStringLiteral("sao"));
    // The quantity takes only positive numbers and starts at "0".
    ui::numberEdit(cgsl, ui::Sign::PositiveOnly, QStringLiteral("0"));
    StockEntry::scanOnFocus(txm, sao);
    ui::doubleClickClicks(ghs, SpeedButton1);
    ui::doubleClickClicks(txm, SpeedButton3);
    ui::connectHandler(SpeedButton1, &QToolButton::clicked, this, &TFxgkcfx3::SpeedButton1Click);
    ui::connectHandler(SpeedButton3, &QToolButton::clicked, this, &TFxgkcfx3::SpeedButton3Click);
    ui::connectHandler(txm, &QLineEdit::textChanged, this, &TFxgkcfx3::txmChange);
    ui::connectHandler(cgsl, &QLineEdit::textChanged, this, &TFxgkcfx3::cgslChange);
    // The hidden price drives the amount too, so a price filled by a scan or pick updates it.
    ui::connectHandler(cgjg, &QLineEdit::textChanged, this, &TFxgkcfx3::cgslChange);
}

void TFxgkcfx3::openEmpty()
{
    // The mode goes back to scan, so a typed code is looked up again.
    sao->setText(StockEntry::Scan);
    for (QLineEdit* e : {ghs, txm, ppgg, dw})
        e->clear();
    for (QLineEdit* e : {cgsl, cgjg, cgje})
        e->setText(QStringLiteral("0"));
}

void TFxgkcfx3::FormShow() { ghs->setFocus(); }

// Enter moves on, opens a picker for a field still empty or, in the quantity, saves; Esc does nothing.
void TFxgkcfx3::FormKeyDown(int& key, Qt::KeyboardModifiers)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    QWidget* at = focusWidget();
    // Every Enter is consumed here, even from a widget with no branch below.
    key = 0;
    if (at == DateTimePicker1)
        ui::enterTo(ghs);
    else if (at == ghs)
        ghs->text().isEmpty() ? SpeedButton1Click() : ui::enterTo(txm);
    else if (at == txm || at == ppgg)
        ppgg->text().isEmpty() ? SpeedButton3Click() : ui::enterTo(cgsl);
    else if (at == dw)
        ui::enterTo(cgsl);
    else if (at == cgsl)
        BitBtn1->click();
}

void TFxgkcfx3::SpeedButton1Click()
{
    // "xgkc3" is the tag the pickers know this dialog by, used for the goods picker as well.
    showPicker(Fghs2, this, QStringLiteral("xgkc3"), ghs);
}

void TFxgkcfx3::SpeedButton3Click()
{
    // While sao reads Picking, txmChange skips its lookup, so the code the picker writes is not
    // looked up again.
    sao->setText(StockEntry::Picking);
    showDialog(Fsp2, this, [this](TFsp2* picker) {
        picker->xzbj->setText(QStringLiteral("xgkc3"));
        picker->scanFlag = sao;
        // The goods' jj goes into the hidden price, and through cgslChange into the amount.
        picker->receiveInto({{QStringLiteral("txm"), txm}, {QStringLiteral("ppgg"), ppgg}, {QStringLiteral("dw"), dw},
                             {QStringLiteral("jj"), cgjg}});
        picker->DBGrid1->setColumnVisible(TFsp2::PurchasePriceColumn, false);
        picker->DBGrid1->setColumnVisible(TFsp2::StockCostColumn, false);
    });
}

void TFxgkcfx3::txmChange()
{
    if (sao->text() != StockEntry::Scan)
        return;
    // When nothing is found, name and unit are cleared and the price set to "0", so refused later
    // rejects the empty goods.
    const bool found = StockEntry::lookUpCode(txm->text());
    Query* goods = DM1->AQsp1;
    ppgg->setText(found ? goods->FieldByName(QStringLiteral("ppgg")).AsString() : QString());
    dw->setText(found ? goods->FieldByName(QStringLiteral("dw")).AsString() : QString());
    cgjg->setText(found ? goods->FieldByName(QStringLiteral("jj")).AsString() : QStringLiteral("0"));
}

// The quantity or the price changed: the amount follows.
void TFxgkcfx3::cgslChange() { cgje->setText(NumberFields::productText(cgjg, cgsl, QStringLiteral("0"))); }

void TFxgkcfx3::BitBtn1Click()
{
    // The quantity is brought to two decimals before the zero check reads it.
    NumberFields::toTwoDecimals(cgsl);
    // On a refusal nothing is written and the dialog stays open.
    if (refused())
        return;
    replenish();
    close();
}

bool TFxgkcfx3::refused()
{
    // The checks run in order: vendor (trimmed), goods name, then quantity. The first failure
    // points at its field and stops the rest.
    if (ghs->text().trimmed().isEmpty())
        return ui::refuse(ghs, QStringLiteral("厂商不可为空！"));
    if (ppgg->text().isEmpty())
        return ui::refuse(txm, QStringLiteral("商品不可为空！"));
    if (NumberFields::in(cgsl).isZero())
        return ui::refuse(cgsl, QStringLiteral("补货数量不可为0！"));
    return false;
}

// The purchase row and its stock change are written together or not at all.
void TFxgkcfx3::replenish()
{
    Query* stock = DM1->AQkcfx1;
    Query* purchases = DM1->AQcgfx1;
    const Currency quantity = NumberFields::in(cgsl);
    // The amount is computed again from price and quantity rather than read from cgje.
    const Currency amount = NumberFields::amount(cgjg, cgsl);
    {
        // Both guards end with this block, so they are released before stockMoved is emitted.
        ControlsOff still(stock);
        Transaction together(*DM1->ADOC1);
        // Append needs an open query; one that is already active is reused as it is.
        if (!purchases->Active())
            purchases->Open();
        const auto set = [purchases](const char* column, const QString& value) {
            purchases->FieldByName(QLatin1String(column)).setAsString(value);
        };
        // The row starts audited, dated today, with the logged-in operator as handler and "补货" as
        // the remark.
        purchases->Append();
        set("shbj", AuditMark::Audited);
        set("rq", Clock::todayText());
        set("ghs", ghs->text());
        set("jsr", LoggedIn::operatorName);
        set("txm", txm->text());
        set("ppgg", ppgg->text());
        set("dw", dw->text());
        set("jg", cgjg->text());
        set("sl", cgsl->text());
        set("je", amount.format2());
        set("bz", QStringLiteral("补货"));
        purchases->Post();
        // The stock move comes after the row is posted, inside the same transaction. The goods are
        // keyed by code, name and unit, and the price and quantity go along as text.
        StockMovement::moveAtAverageCost({txm->text(), ppgg->text(), dw->text()}, quantity, amount,
                                         {.price = cgjg->text(), .quantity = cgsl->text()});
        together.commit();
    }
    // Emitted only after the commit, so listeners see both writes.
    emit stockMoved();
}
