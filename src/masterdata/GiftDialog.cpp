/*
 * The gift add/modify dialog on the gift query. The base dialog loads and writes the bound fields;
 * writeColumns then derives the stock value je, and clearForNext readies the next add. The unit
 * comes from the unit picker, which writes into Edit3, and Edit2Change keeps the code from staying
 * empty.
 */
#include "GiftDialog.h"
#include "UnitPicker.h"
#include "common/ModalUse.h"
#include "data/DataModule.h"
#include "platform/db/Query.h"

TFtjzp1* Ftjzp1 = nullptr;

namespace {
const QString NoCode = QStringLiteral("无");
}

TFtjzp1::TFtjzp1(QWidget* owner) : TRecordDialog(DM1->AQzp1, owner)
{
    bindGlobal(Ftjzp1);
    // Every numeric field accepts only positive input and starts at 0.
    const auto number = [this](const char* name, const QString& label, const char* column) {
        return addNumber(QLatin1String(name), label, QLatin1String(column), ui::Sign::PositiveOnly, QStringLiteral("0"));
    };
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("赠品名称"), QStringLiteral("ppgg"));
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("赠品编码"), QStringLiteral("txm"));
    Edit3 = addPickedEdit(QStringLiteral("Edit3"), QStringLiteral("计量单位"), QStringLiteral("dw"));
    SpeedButton1 = addPickerButton(Edit3, QStringLiteral("SpeedButton1"), QStringLiteral("选择计量单位"));
    Edit4 = number("Edit4", QStringLiteral("库存数量"), "sl");
    Edit5 = number("Edit5", QStringLiteral("库存单价"), "jg");
    Edit6 = number("Edit6", QStringLiteral("所需积分"), "jfjs");

    requireText(Edit1, QStringLiteral("品名规格型号不可为空！"));
    requireNonZero(Edit4, QStringLiteral("数量不可为0！"));
    unique({{Edit1, QStringLiteral("ppgg")}, {Edit2, QStringLiteral("txm")}, {Edit3, QStringLiteral("dw")}},
           QStringLiteral("zp"), QStringLiteral("商品不可重复！"), Edit2);

    ui::connectHandler(SpeedButton1, &QToolButton::clicked, this, &TFtjzp1::SpeedButton1Click);
    ui::connectHandler(Edit2, &QLineEdit::textChanged, this, &TFtjzp1::Edit2Change);
    // Called once by hand, so a fresh dialog already shows the placeholder code.
    Edit2Change();
}

void TFtjzp1::SpeedButton1Click()
{
    showDialog(Fdw1, this, [this](TFdw1* picker) {
        picker->xzbj->setText(QStringLiteral("tjzp"));
        picker->receiver = Edit3;
    });
}

void TFtjzp1::Edit2Change()
{
    // Clearing the code, as clearForNext does, puts the placeholder straight back.
    if (Edit2->text().trimmed().isEmpty())
        Edit2->setText(NoCode);
}

void TFtjzp1::writeColumns()
{
    TRecordDialog::writeColumns();
    // The fields are read after the base write, so the product uses what was typed. Example:
    // quantity 5 at unit cost 2.40 gives je 12.00, written with two decimals.
    const Currency value = query->FieldByName(QStringLiteral("sl")).AsCurrency() *
                           query->FieldByName(QStringLiteral("jg")).AsCurrency();
    query->FieldByName(QStringLiteral("je")).setAsString(value.format2());
}

// The next gift usually differs from the last in its name and code.
void TFtjzp1::clearForNext()
{
    Edit2->clear();
    Edit1->setFocus();
}
