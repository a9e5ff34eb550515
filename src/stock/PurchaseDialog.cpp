#include "PurchaseDialog.h"
#include "PurchaseList.h"
#include "StockMovement.h"
#include "common/ListWindow.h"
#include "common/ModalUse.h"
#include "platform/types/Clock.h"
#include "data/DataModule.h"
#include "masterdata/EmployeePicker.h"
#include "masterdata/StockGoodsPicker.h"
#include "masterdata/VendorPicker.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QEvent>
#include <stdexcept>

TFtjcg1* Ftjcg1 = nullptr;

namespace {
const QString Kind = QStringLiteral("采购入库");
const QString Scan = QStringLiteral("sao");
const QString Picked = QStringLiteral("xuan");
const QString Tag = QStringLiteral("tjcg");   // what the pickers know this dialog by

// The value of a price, quantity or amount field; an empty field counts as 0. A text that
// the key filters let through but that is no number ("." or "5-") fails whatever uses it.
Currency numberIn(const QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return {};
    if (const auto value = Currency::parse(text))
        return *value;
    throw std::invalid_argument(QStringLiteral("'%1' is not a valid floating point value").arg(text).toStdString());
}
}

TFtjcg1::TFtjcg1(QWidget* owner)
    : TRecordDialog(DM1->AQcgfx1, owner), DateTimePicker1(new QDateEdit(this)), sao(new QLabel(Scan, this))
{
    bindGlobal(Ftjcg1);
    enterWalksFields = false;   // Enter opens the pickers on empty fields (FormKeyDown)
    sao->setObjectName(QStringLiteral("sao"));
    sao->hide();

    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    addField(QStringLiteral("　　日期"), DateTimePicker1);
    Edit1 = pickedField(QStringLiteral("Edit1"));
    SpeedButton1 = pickerButton(QStringLiteral("SpeedButton1"), QStringLiteral("选择厂商"));
    addLine({new QLabel(QStringLiteral("　　厂商")), Edit1, SpeedButton1});
    Edit2 = pickedField(QStringLiteral("Edit2"));
    SpeedButton2 = pickerButton(QStringLiteral("SpeedButton2"), QStringLiteral("选择经办人"));
    addLine({new QLabel(QStringLiteral("　经办人")), Edit2, SpeedButton2});
    Edit4 = new QLineEdit(this);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    Edit4->installEventFilter(this);   // entering it turns the scan on; a double click picks
    SpeedButton3 = pickerButton(QStringLiteral("SpeedButton3"), QStringLiteral("选择商品"));
    addLine({new QLabel(QStringLiteral("　　编码")), Edit4, SpeedButton3});
    Edit5 = addLineEdit(QStringLiteral("Edit5"), QStringLiteral("商品名称"));
    Edit5->setReadOnly(true);
    Edit7 = addLineEdit(QStringLiteral("Edit7"), QStringLiteral("采购单价"));
    Edit8 = new QLineEdit(this);
    Edit8->setObjectName(QStringLiteral("Edit8"));
    Edit6 = pickedField(QStringLiteral("Edit6"));
    Edit6->setFixedWidth(60);
    addLine({new QLabel(QStringLiteral("采购数量")), Edit8, Edit6, new QLabel(QStringLiteral("数量＜0：退货"))});
    Edit9 = addLineEdit(QStringLiteral("Edit9"), QStringLiteral("采购金额"));
    Edit9->setReadOnly(true);
    Edit10 = addLineEdit(QStringLiteral("Edit10"), QStringLiteral("备注说明"));

    // Columns in the order the fields are filled from a row; the numbers in the order they
    // are normalised on saving (a changed price or quantity recomputes the amount).
    bind(Edit1, QStringLiteral("ghs"));
    bind(Edit2, QStringLiteral("jsr"));
    bind(Edit4, QStringLiteral("txm"));
    bind(Edit5, QStringLiteral("ppgg"));
    bind(Edit6, QStringLiteral("dw"));
    bindNumber(Edit7, QStringLiteral("jg"), ui::Sign::PositiveOnly, QStringLiteral("0"));
    bindNumber(Edit8, QStringLiteral("sl"), ui::Sign::AllowNegative, QStringLiteral("0"));
    bindNumber(Edit9, QStringLiteral("je"), ui::Sign::AllowNegative, QStringLiteral("0"));
    bind(Edit10, QStringLiteral("bz"));

    requireText(Edit1, QStringLiteral("厂商不可为空！"));
    requireText(Edit2, QStringLiteral("经办人不可为空！"));
    requireText(Edit5, QStringLiteral("商品不可为空！"), Edit4);
    requireNonZero(Edit8, QStringLiteral("数量不可为0！"));

    connect(SpeedButton1, &QToolButton::clicked, this, &TFtjcg1::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFtjcg1::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TFtjcg1::SpeedButton3Click);
    connect(Edit4, &QLineEdit::textChanged, this, &TFtjcg1::Edit4Change);
    connect(Edit7, &QLineEdit::textChanged, this, &TFtjcg1::Edit7Change);
    connect(Edit8, &QLineEdit::textChanged, this, &TFtjcg1::Edit8Change);
}

QLineEdit* TFtjcg1::pickedField(const QString& name)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->installEventFilter(this);
    return edit;
}

QToolButton* TFtjcg1::pickerButton(const QString& name, const QString& hint)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(QStringLiteral("…"));
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void TFtjcg1::openAdd()
{
    sao->setText(Scan);
    TRecordDialog::openAdd(Kind);
    DateTimePicker1->setDate(Clock::today());
}

void TFtjcg1::openModify()
{
    sao->setText(Picked);
    TRecordDialog::openModify(Kind);
    DateTimePicker1->setDate(QDate::fromString(query->FieldByName(QStringLiteral("rq")).AsString(), QStringLiteral("yyyy-MM-dd")));
}

void TFtjcg1::FormShow()
{
    TRecordDialog::FormShow();
    (adding() ? Edit1 : Edit4)->setFocus();
}

void TFtjcg1::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        key = 0;
        enterIn(focusWidget());
        return;
    }
    TRecordDialog::FormKeyDown(key, shift);
}

// Enter: an empty picked field opens its picker, a goods without a name too; the
// fields otherwise lead to the price, the quantity and the remark, whose Enter saves.
void TFtjcg1::enterIn(QWidget* field)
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

bool TFtjcg1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched == Edit4)
        sao->setText(Scan);
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == Edit1)
            SpeedButton1->click();
        else if (watched == Edit2)
            SpeedButton2->click();
        else if (watched == Edit4)
            SpeedButton3->click();
    }
    return TRecordDialog::eventFilter(watched, event);
}

// A typed code fills name, unit and purchase price when it names exactly one goods row; the
// same code under several names or units fills nothing.
void TFtjcg1::Edit4Change()
{
    if (sao->text() != Scan)
        return;
    Query* goods = DM1->AQsp1;
    goods->Close();
    goods->SQL.Clear();
    goods->SQL.Add(QStringLiteral("SELECT * FROM sp"));
    goods->SQL.Add(QStringLiteral("where txm=") + Sql::quote(Edit4->text()));
    goods->Open();
    const bool one = goods->RecordCount() == 1;
    Edit5->setText(one ? goods->FieldByName(QStringLiteral("ppgg")).AsString() : QString());
    Edit6->setText(one ? goods->FieldByName(QStringLiteral("dw")).AsString() : QString());
    Edit7->setText(one ? goods->FieldByName(QStringLiteral("jj")).AsString() : QStringLiteral("0"));
}

void TFtjcg1::Edit7Change() { computeAmount(); }

void TFtjcg1::Edit8Change() { computeAmount(); }

void TFtjcg1::computeAmount()
{
    if (Edit8->text().trimmed() == QLatin1String("-"))
        Edit9->setText(QStringLiteral("0"));
    else
        Edit9->setText((numberIn(Edit8) * numberIn(Edit7)).format2());
}

void TFtjcg1::writeColumns()
{
    for (const QLineEdit* number : {Edit7, Edit8, Edit9})
        numberIn(number);   // no number, no row
    TRecordDialog::writeColumns();
    query->FieldByName(QStringLiteral("shbj")).setAsString(ListText::Audited);
    query->FieldByName(QStringLiteral("rq")).setAsString(Clock::dateText(DateTimePicker1->date()));
}

void TFtjcg1::applyEffects()
{
    StockMovement::moveAtAverageCost({Edit4->text().trimmed(), Edit5->text().trimmed(), Edit6->text().trimmed()},
                                     numberIn(Edit8), numberIn(Edit9),
                                     {.price = Edit7->text().trimmed(), .quantity = Edit8->text().trimmed(),
                                      .amount = Edit9->text().trimmed()});
}

void TFtjcg1::saved()
{
    if (Fcgfx1)
        Fcgfx1->recount();
}

// The next line of the same delivery: date, vendor and handler stay.
void TFtjcg1::clearForNext()
{
    for (QLineEdit* edit : {Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10})
        ui::clearEdit(edit);
    Edit4->setFocus();
}

void TFtjcg1::SpeedButton1Click() { showDialog(Fghs2, this, [](TFghs2* p) { p->xzbj->setText(Tag); }); }

void TFtjcg1::SpeedButton2Click() { showDialog(Fyg2, this, [](TFyg2* p) { p->xzbj->setText(Tag); }); }

// The goods picker with the purchase price shown and the stock unit cost hidden.
void TFtjcg1::SpeedButton3Click()
{
    sao->setText(Picked);
    showDialog(Fsp2, this, [](TFsp2* p) {
        p->xzbj->setText(Tag);
        p->DBGrid1->setColumnVisible(TFsp2::PurchasePriceColumn, true);
        p->DBGrid1->setColumnVisible(TFsp2::StockCostColumn, false);
    });
}
