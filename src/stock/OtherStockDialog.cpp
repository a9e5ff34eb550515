/*
 * Builds the entry dialog shared by other stock-in and stock-out from an OtherStockSide. The
 * side's query, caption, word and picker tag fill the base dialog's settings, with "lx" as the
 * type column and "kcjg" as the price column. Saving posts through StockMovement::postOther with
 * the side's sign. The type button runs the side's own picker into Edit1.
 */
#include "OtherStockDialog.h"
#include "StockMovement.h"

TFtjrk1* Ftjrk1 = nullptr;
TFtjck1* Ftjck1 = nullptr;

// The purchase dialog sets returns to true; this one sets it to false.
TOtherStockDialog::TOtherStockDialog(OtherStockSide side, QWidget* owner)
    : TStockEntryDialog(side.query, owner,
                        {.kind = side.caption, .party = side.word + QStringLiteral("类型"), .partyColumn = QStringLiteral("lx"),
                         .partyHint = QStringLiteral("选择类型"), .partyMissing = side.word + QStringLiteral("类型不可为空！"),
                         .word = side.word, .priceColumn = QStringLiteral("kcjg"), .pickerTag = side.pickerTag,
                         .returns = false}),
      side_(std::move(side))
{
}

void TOtherStockDialog::applyEffects() { StockMovement::postOther(*query, side_.sign); }

void TOtherStockDialog::SpeedButton1Click() { side_.pickType(this, Edit1); }

TFtjrk1::TFtjrk1(QWidget* owner) : TOtherStockDialog(stockIn(), owner) { bindGlobal(Ftjrk1); }

TFtjck1::TFtjck1(QWidget* owner) : TOtherStockDialog(stockOut(), owner) { bindGlobal(Ftjck1); }
