/*
 * Converts stock of one goods item from one unit to another. The dialog shows the row the shared
 * query DM1->AQkcfx1 stands on as the source, and a target goods given by a typed code or the
 * goods picker. The base factor times the quantity gives the total the target receives. Saving
 * normalises the numbers, refuses invalid input, then in one transaction takes the quantity off
 * the source row and adds the total to the target row, appending it if missing, and emits
 * stockMoved. openForCurrentRow must run while the shared query is still on the source row, since
 * the save moves that current row.
 */
#include "UnitConversion.h"
#include "StockEntry.h"
#include "StockMovement.h"
#include "common/ControlsOff.h"
#include "common/ModalUse.h"
#include "common/NumberFields.h"
#include "data/DataModule.h"
#include "masterdata/StockGoodsPicker.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Named.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

TFxgkcfx2* Fxgkcfx2 = nullptr;

namespace {
const QString CodeLabel = QStringLiteral("编　　码");

// A group of labelled fields, one a line; `extra` stands beside the first field.
QGroupBox* group(const QString& title, const std::vector<std::pair<QString, QLineEdit*>>& fields, QWidget* extra, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(box);
    for (int row = 0; row < int(fields.size()); ++row) {
        grid->addWidget(new QLabel(fields[row].first, box), row, 0, Qt::AlignRight);
        grid->addWidget(fields[row].second, row, 1);
    }
    if (extra)
        grid->addWidget(extra, 0, 2);
    return box;
}
}

TFxgkcfx2::TFxgkcfx2(QWidget* owner)
    : ui::Dialog(owner), Edit1(ui::namedEdit(this, "Edit1", true)), Edit2(ui::namedEdit(this, "Edit2", true)),
      Edit3(ui::namedEdit(this, "Edit3", true)), Edit4(ui::namedEdit(this, "Edit4", true)), Edit5(ui::namedEdit(this, "Edit5", false)),
      Edit6(ui::namedEdit(this, "Edit6", true)), Edit7(ui::namedEdit(this, "Edit7", true)), Edit8(ui::namedEdit(this, "Edit8", false)),
      Edit9(ui::namedEdit(this, "Edit9", false)), Edit10(ui::namedEdit(this, "Edit10", true)),
      SpeedButton1(pickerButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("选择商品"))),
      BitBtn1(new QPushButton(QStringLiteral("保存"), this)), BitBtn2(new QPushButton(QStringLiteral("取消"), this)),
      sao(new QLabel(StockEntry::Scan, this))
{
    bindGlobal(Fxgkcfx2);
    // Key preview lets FormKeyDown see Enter and Escape before the focused field does.
    KeyPreview = true;
    setWindowTitle(QStringLiteral("同一商品不同单位换算"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1->setAutoDefault(false);
    // With no auto-default, Enter presses no button by itself; FormKeyDown decides what Enter
    // does.
    BitBtn2->setAutoDefault(false);
    sao->setObjectName(QStringLiteral("sao"));
    sao->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group(QStringLiteral("当前商品"),
                            {{CodeLabel, Edit1}, {QStringLiteral("商品名称"), Edit2}, {QStringLiteral("计量单位"), Edit3},
                             {QStringLiteral("库存数量"), Edit4}},
                            nullptr, this));
    layout->addWidget(group(QStringLiteral("换算商品"),
                            {{CodeLabel, Edit5}, {QStringLiteral("商品名称"), Edit6}, {QStringLiteral("计量单位"), Edit7},
                             {QStringLiteral("换算基数"), Edit8}, {QStringLiteral("换算数量"), Edit9},
                             {QStringLiteral("完成总量"), Edit10}},
                            SpeedButton1, this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);

    ui::numberEdit(Edit8, ui::Sign::PositiveOnly, QStringLiteral("0"));
    // Base factor and quantity accept only positive numbers and fall back to "0".
    ui::numberEdit(Edit9, ui::Sign::PositiveOnly, QStringLiteral("0"));
    ui::doubleClickClicks(Edit5, SpeedButton1);
    ui::connectHandler(SpeedButton1, &QToolButton::clicked, this, &TFxgkcfx2::SpeedButton1Click);
    ui::connectHandler(Edit5, &QLineEdit::textChanged, this, &TFxgkcfx2::Edit5Change);
    ui::connectHandler(Edit8, &QLineEdit::textChanged, this, &TFxgkcfx2::Edit8Change);
    // Factor and quantity both recompute the total, so the total is never typed.
    ui::connectHandler(Edit9, &QLineEdit::textChanged, this, &TFxgkcfx2::Edit8Change);
    ui::connectHandler(BitBtn1, &QPushButton::clicked, this, &TFxgkcfx2::BitBtn1Click);
    ui::connectHandler(BitBtn2, &QPushButton::clicked, this, &TFxgkcfx2::BitBtn2Click);
}

void TFxgkcfx2::openForCurrentRow()
{
    Query* stock = DM1->AQkcfx1;
    // Scan is set first, so a code typed into the target field looks the goods up.
    sao->setText(StockEntry::Scan);
    Edit1->setText(stock->FieldByName(QStringLiteral("txm")).AsString());
    Edit2->setText(stock->FieldByName(QStringLiteral("ppgg")).AsString());
    Edit3->setText(stock->FieldByName(QStringLiteral("dw")).AsString());
    Edit4->setText(stock->FieldByName(QStringLiteral("kcsl")).AsString());
    for (QLineEdit* target : {Edit5, Edit6, Edit7})
        target->clear();
    for (QLineEdit* number : {Edit8, Edit9, Edit10})
        number->setText(QStringLiteral("0"));
}

void TFxgkcfx2::FormShow() { Edit5->setFocus(); }

void TFxgkcfx2::FormKeyDown(int& key, Qt::KeyboardModifiers)
{
    // Escape cancels through the cancel button.
    if (key == Qt::Key_Escape) {
        key = 0;
        BitBtn2->click();
        return;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    QWidget* at = focusWidget();
    key = 0;
    if (at == Edit1 || at == Edit2 || at == Edit3 || at == Edit4)
        ui::enterTo(Edit5);
    else if (at == Edit6 || at == Edit7)
        ui::enterTo(Edit8);
    else if (at == Edit5)
        Edit6->text().isEmpty() ? SpeedButton1Click() : ui::enterTo(Edit8);
    else if (at == Edit8)
        ui::enterTo(Edit9);
    else if (at == Edit9 || at == Edit10)
        BitBtn1->click();
}

void TFxgkcfx2::SpeedButton1Click()
{
    // Picking is set so the picker's writes into the code field run no lookup.
    sao->setText(StockEntry::Picking);
    showDialog(Fsp2, this, [this](TFsp2* picker) {
        picker->xzbj->setText(QStringLiteral("xgkc2"));
        picker->scanFlag = sao;
        picker->receiveInto({{QStringLiteral("txm"), Edit5}, {QStringLiteral("ppgg"), Edit6}, {QStringLiteral("dw"), Edit7}});
        picker->DBGrid1->setColumnVisible(TFsp2::StockCostColumn, false);
        picker->DBGrid1->setColumnVisible(TFsp2::DescriptionColumn, false);
        picker->DBGrid1->setColumnVisible(TFsp2::RemarkColumn, true);
    });
}

void TFxgkcfx2::Edit5Change()
{
    if (sao->text() != StockEntry::Scan)
        return;
    // The lookup uses DM1->AQsp1, not the stock query, so the source row stays current for the
    // save.
    const bool found = StockEntry::lookUpCode(Edit5->text());
    Edit6->setText(found ? DM1->AQsp1->FieldByName(QStringLiteral("ppgg")).AsString() : QString());
    Edit7->setText(found ? DM1->AQsp1->FieldByName(QStringLiteral("dw")).AsString() : QString());
}

// The factor or the quantity changed: the target quantity follows.
void TFxgkcfx2::Edit8Change() { Edit10->setText(NumberFields::productText(Edit8, Edit9, QStringLiteral("0"))); }

void TFxgkcfx2::BitBtn1Click()
{
    // The numbers are taken to two decimals before they are checked, so the checks see what will
    // be moved.
    for (QLineEdit* edit : {Edit8, Edit9, Edit10})
        NumberFields::toTwoDecimals(edit);
    if (refused())
        return;
    convert();
    close();
}

bool TFxgkcfx2::refused()
{
    if (Edit6->text().trimmed().isEmpty())
        return ui::refuse(Edit5, QStringLiteral("换算商品不可为空！"));
    // Only the units are compared, as trimmed text; a different name or code with the same unit is
    // refused too.
    if (Edit3->text().trimmed() == Edit7->text().trimmed())
        return ui::refuse(Edit3, QStringLiteral("计量单位相同，不可转换！"));
    if (NumberFields::in(Edit8).isZero())
        return ui::refuse(Edit8, QStringLiteral("换算基数不可为0！"));
    if (NumberFields::in(Edit9).isZero())
        return ui::refuse(Edit9, QStringLiteral("换算数量不可为0！"));
    return false;
}

// Both rows change together or not at all; the stock list then shows the target row and its totals.
void TFxgkcfx2::convert()
{
    // The range check runs before the transaction starts, so a refusal leaves both rows untouched.
    NumberFields::requireProduct(Edit8, Edit9);   // a factor times quantity that money cannot hold writes nothing
    Query* stock = DM1->AQkcfx1;
    {
        ControlsOff still(stock);
        Transaction together(*DM1->ADOC1);
        // This must come before the target move, because find reopens the shared query and would
        // lose the source row it stands on.
        StockMovement::moveCurrentRow(-NumberFields::in(Edit9));
        StockMovement::moveAtStockCost({Edit5->text(), Edit6->text(), Edit7->text()}, NumberFields::in(Edit10),
                                       {.price = QStringLiteral("0"), .quantity = Edit10->text(), .amount = QStringLiteral("0")});
        together.commit();
    }
    // The signal is sent only after the block closes, with the transaction committed.
    emit stockMoved();
}
