/*
 * Builds the purchase entry dialog on the purchase query, with vendor column "ghs", price column
 * "jj" and returns allowed. Saving posts the line through StockMovement::postPurchase. The vendor
 * button opens the Fghs2 picker into Edit1 under the tag "tjcg".
 */
#include "PurchaseDialog.h"
#include "StockMovement.h"
#include "common/ModalUse.h"
#include "data/DataModule.h"
#include "masterdata/VendorPicker.h"

TFtjcg1* Ftjcg1 = nullptr;

namespace {
// The same tag is given to the vendor picker below and passed to the base dialog as pickerTag.
const QString Tag = QStringLiteral("tjcg");   // what the pickers know this dialog by
}

TFtjcg1::TFtjcg1(QWidget* owner)
    : TStockEntryDialog(DM1->AQcgfx1, owner,
                        {.kind = QStringLiteral("采购入库"), .party = QStringLiteral("　　厂商"), .partyColumn = QStringLiteral("ghs"),
                         .partyHint = QStringLiteral("选择厂商"), .partyMissing = QStringLiteral("厂商不可为空！"),
                         .word = QStringLiteral("采购"), .priceColumn = QStringLiteral("jj"), .pickerTag = Tag,
                         .returns = true})
{
    bindGlobal(Ftjcg1);
}

void TFtjcg1::applyEffects() { StockMovement::postPurchase(*query); }

void TFtjcg1::SpeedButton1Click() { showPicker(Fghs2, this, Tag, Edit1); }
