#include "OtherStockDialog.h"
#include "OtherStockList.h"
#include "StockEntry.h"
#include "StockMovement.h"
#include "common/ModalUse.h"
#include "platform/types/Clock.h"
#include "data/DataModule.h"
#include "masterdata/EmployeePicker.h"
#include "masterdata/StockGoodsPicker.h"
#include "platform/db/Query.h"
#include <QEvent>
#include <stdexcept>

TFtjrk1* Ftjrk1 = nullptr;
TFtjck1* Ftjck1 = nullptr;

namespace {
QLineEdit* field(QWidget* owner, const QString& name, bool readOnly)
{
    auto* edit = new QLineEdit(owner);
    edit->setObjectName(name);
    edit->setReadOnly(readOnly);
    return edit;
}

QToolButton* pickerButton(QWidget* owner, const QString& name, const QString& hint)
{
    auto* button = new QToolButton(owner);
    button->setObjectName(name);
    button->setText(QStringLiteral("…"));
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// A double click on a field clicks its picker.
class DoubleClickPicks : public QObject {
public:
    DoubleClickPicks(QLineEdit* edit, QToolButton* picker) : QObject(edit), picker_(picker) { edit->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick)
            picker_->click();
        return false;
    }

private:
    QToolButton* picker_;
};

// A price or quantity that the key filters let through but that is no number (a lone ".")
// writes nothing.
Currency numberIn(const QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    if (const auto value = Currency::parse(text))
        return *value;
    throw std::invalid_argument(QStringLiteral("'%1' is not a valid floating point value").arg(text).toStdString());
}
}

TOtherStockDialog::TOtherStockDialog(OtherStockSide side, QWidget* owner)
    : TRecordDialog(side.query, owner), DateTimePicker1(new QDateEdit(this)), sao(new QLabel(StockEntry::Scan, this)),
      side_(std::move(side))
{
    enterWalksFields = false;   // Enter opens the pickers on empty fields (FormKeyDown)
    sao->setObjectName(QStringLiteral("sao"));
    sao->hide();
    const QString& w = side_.word;

    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    addField(QStringLiteral("　　日期"), DateTimePicker1);
    Edit1 = field(this, QStringLiteral("Edit1"), true);
    SpeedButton1 = pickerButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("选择类型"));
    addLine({new QLabel(w + QStringLiteral("类型")), Edit1, SpeedButton1});
    Edit2 = field(this, QStringLiteral("Edit2"), true);
    SpeedButton2 = pickerButton(this, QStringLiteral("SpeedButton2"), QStringLiteral("选择经办人"));
    addLine({new QLabel(QStringLiteral("　经办人")), Edit2, SpeedButton2});
    Edit4 = field(this, QStringLiteral("Edit4"), false);
    SpeedButton3 = pickerButton(this, QStringLiteral("SpeedButton3"), QStringLiteral("选择商品"));
    addLine({new QLabel(QStringLiteral("　　编码")), Edit4, SpeedButton3});
    Edit5 = addLineEdit(QStringLiteral("Edit5"), QStringLiteral("商品名称"));
    Edit5->setReadOnly(true);
    Edit7 = addLineEdit(QStringLiteral("Edit7"), w + QStringLiteral("单价"));
    Edit8 = field(this, QStringLiteral("Edit8"), false);
    Edit6 = field(this, QStringLiteral("Edit6"), true);
    Edit6->setFixedWidth(60);
    addLine({new QLabel(w + QStringLiteral("数量")), Edit8, Edit6});
    Edit9 = addLineEdit(QStringLiteral("Edit9"), w + QStringLiteral("金额"));
    Edit9->setReadOnly(true);
    Edit10 = addLineEdit(QStringLiteral("Edit10"), QStringLiteral("备注说明"));
    new DoubleClickPicks(Edit1, SpeedButton1);
    new DoubleClickPicks(Edit2, SpeedButton2);
    new DoubleClickPicks(Edit4, SpeedButton3);
    StockEntry::scanOnFocus(Edit4, sao);

    // Columns in the order the fields are filled from a row; the numbers in the order they
    // are normalised on saving (a changed price or quantity recomputes the amount).
    bind(Edit1, QStringLiteral("lx"));
    bind(Edit2, QStringLiteral("jsr"));
    bind(Edit4, QStringLiteral("txm"));
    bind(Edit5, QStringLiteral("ppgg"));
    bind(Edit6, QStringLiteral("dw"));
    bindNumber(Edit7, QStringLiteral("jg"), ui::Sign::PositiveOnly, QStringLiteral("0"));
    bindNumber(Edit8, QStringLiteral("sl"), ui::Sign::PositiveOnly, QStringLiteral("0"));
    bindNumber(Edit9, QStringLiteral("je"), ui::Sign::PositiveOnly, QStringLiteral("0"));
    bind(Edit10, QStringLiteral("bz"));

    requireText(Edit1, w + QStringLiteral("类型不可为空！"));
    requireText(Edit2, QStringLiteral("经办人不可为空！"));
    requireText(Edit5, QStringLiteral("商品不可为空！"), Edit4);
    requireNonZero(Edit8, QStringLiteral("数量不可为0！"));

    connect(SpeedButton1, &QToolButton::clicked, this, &TOtherStockDialog::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TOtherStockDialog::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TOtherStockDialog::SpeedButton3Click);
    connect(Edit4, &QLineEdit::textChanged, this, &TOtherStockDialog::Edit4Change);
    connect(Edit7, &QLineEdit::textChanged, this, &TOtherStockDialog::computeAmount);
    connect(Edit8, &QLineEdit::textChanged, this, &TOtherStockDialog::computeAmount);
}

void TOtherStockDialog::openAdd()
{
    sao->setText(StockEntry::Scan);
    TRecordDialog::openAdd(side_.caption);
    DateTimePicker1->setDate(Clock::today());
}

void TOtherStockDialog::openModify()
{
    sao->setText(StockEntry::Picking);
    TRecordDialog::openModify(side_.caption);
    DateTimePicker1->setDate(QDate::fromString(query->FieldByName(QStringLiteral("rq")).AsString(), QStringLiteral("yyyy-MM-dd")));
}

void TOtherStockDialog::FormShow()
{
    TRecordDialog::FormShow();
    (adding() ? Edit1 : Edit4)->setFocus();
}

void TOtherStockDialog::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        key = 0;
        enterIn(focusWidget());
        return;
    }
    TRecordDialog::FormKeyDown(key, shift);
}

// Enter: an empty type or handler opens its picker, a goods without a name the goods picker;
// the fields otherwise lead to the price, the quantity and the remark, whose Enter saves.
void TOtherStockDialog::enterIn(QWidget* field)
{
    const auto pickOrMove = [](QLineEdit* empty, QToolButton* picker, QWidget* next) {
        if (empty->text().trimmed().isEmpty())
            picker->click();
        else
            next->setFocus();
    };
    if (field == DateTimePicker1 || DateTimePicker1->isAncestorOf(field))
        Edit1->setFocus();
    else if (field == Edit1)
        pickOrMove(Edit1, SpeedButton1, Edit2);
    else if (field == Edit2)
        pickOrMove(Edit2, SpeedButton2, Edit4);
    else if (field == Edit4 || field == Edit5)
        pickOrMove(Edit5, SpeedButton3, Edit7);
    else if (field == Edit7)
        Edit8->setFocus();
    else if (field == Edit8 || field == Edit6 || field == Edit9)
        Edit10->setFocus();
    else if (field == Edit10)
        BitBtn1->click();
}

// A typed code fills name, unit and the stock unit cost when it names exactly one goods
// row; the same code under several names or units fills nothing.
void TOtherStockDialog::Edit4Change()
{
    if (sao->text() != StockEntry::Scan)
        return;
    const bool one = StockEntry::lookUpCode(Edit4->text());
    Query* goods = DM1->AQsp1;
    Edit5->setText(one ? goods->FieldByName(QStringLiteral("ppgg")).AsString() : QString());
    Edit6->setText(one ? goods->FieldByName(QStringLiteral("dw")).AsString() : QString());
    Edit7->setText(one ? goods->FieldByName(QStringLiteral("kcjg")).AsString() : QStringLiteral("0"));
}

void TOtherStockDialog::computeAmount()
{
    Edit9->setText((StockEntry::amount(Edit8) * StockEntry::amount(Edit7)).format2());
}

void TOtherStockDialog::writeColumns()
{
    for (const QLineEdit* number : {Edit7, Edit8, Edit9})
        numberIn(number);   // no number, no row
    TRecordDialog::writeColumns();
    query->FieldByName(QStringLiteral("shbj")).setAsString(ListText::Audited);
    query->FieldByName(QStringLiteral("rq")).setAsString(Clock::dateText(DateTimePicker1->date()));
}

// The plain rule; goods that are gone come back as a "未知" row holding the movement.
void TOtherStockDialog::applyEffects()
{
    const Currency quantity = numberIn(Edit8) * Currency::fromInt(side_.sign);
    const Currency amount = numberIn(Edit9) * Currency::fromInt(side_.sign);
    StockMovement::moveAtStockCost({Edit4->text().trimmed(), Edit5->text().trimmed(), Edit6->text().trimmed()}, quantity,
                                   {.price = Edit7->text().trimmed(), .quantity = quantity.general(), .amount = amount.general()});
}

void TOtherStockDialog::saved()
{
    if (TListWindow* list = side_.list())
        list->recount();
}

// The next goods line: date, type and handler stay.
void TOtherStockDialog::clearForNext()
{
    for (QLineEdit* edit : {Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10})
        ui::clearEdit(edit);
    Edit4->setFocus();
}

void TOtherStockDialog::SpeedButton1Click() { side_.pickType(this, Edit1); }

void TOtherStockDialog::SpeedButton2Click()
{
    showDialog(Fyg2, this, [this](TFyg2* p) { p->xzbj->setText(side_.pickerTag); });
}

// The goods picker with the stock unit cost shown and the purchase price hidden.
void TOtherStockDialog::SpeedButton3Click()
{
    sao->setText(StockEntry::Picking);
    showDialog(Fsp2, this, [this](TFsp2* p) {
        p->xzbj->setText(side_.pickerTag);
        p->DBGrid1->setColumnVisible(TFsp2::PurchasePriceColumn, false);
        p->DBGrid1->setColumnVisible(TFsp2::StockCostColumn, true);
    });
}

TFtjrk1::TFtjrk1(QWidget* owner) : TOtherStockDialog(stockIn(), owner) { bindGlobal(Ftjrk1); }

TFtjck1::TFtjck1(QWidget* owner) : TOtherStockDialog(stockOut(), owner) { bindGlobal(Ftjck1); }
