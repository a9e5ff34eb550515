#include "ExchangeDialog.h"
#include "ExchangePoints.h"
#include "MemberCard.h"
#include "common/ListWindow.h"
#include "common/ModalUse.h"
#include "common/NumberFields.h"
#include "common/SharedQuery.h"
#include "platform/types/Clock.h"
#include "data/DataModule.h"
#include "masterdata/EmployeePicker.h"
#include "masterdata/GiftPicker.h"
#include "masterdata/MemberPicker.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Named.h"
#include <QEvent>

TFtjdui1* Ftjdui1 = nullptr;

namespace {
const QString Kind = QStringLiteral("兑换赠品");
const QString Scan = QStringLiteral("sao");
const QString Picked = QStringLiteral("xuan");
const QString Tag = QStringLiteral("tjdui");   // what the pickers know this dialog by

QString column(Query* q, const char* field) { return q->FieldByName(QLatin1String(field)).AsString(); }
}

TFtjdui1::TFtjdui1(QWidget* owner)
    : TRecordDialog(DM1->AQduihuan1, owner), DateTimePicker1(ui::namedDate(this, "DateTimePicker1")), SAO(new QLabel(Scan, this))
{
    bindGlobal(Ftjdui1);
    enterWalksFields = false;   // Enter opens the pickers on empty fields (FormKeyDown)
    SAO->setObjectName(QStringLiteral("SAO"));
    SAO->hide();

    Edit1 = addLineEdit(QStringLiteral("Edit1"), QStringLiteral("会员卡号"));
    Edit2 = addPickedEdit(QStringLiteral("Edit2"), QStringLiteral("会员姓名"), QStringLiteral("hymc"));
    Edit2->setPlaceholderText(QStringLiteral("会员姓名"));
    Edit11 = new QLineEdit(this);
    Edit11->setObjectName(QStringLiteral("Edit11"));
    Edit11->setReadOnly(true);
    Edit11->setPlaceholderText(QStringLiteral("会员积分"));
    Edit11->setPalette(Edit2->palette());
    placeBeside(Edit2, Edit11);
    bind(Edit1, QStringLiteral("hybm"));   // after the name: filling the card from a row looks the member up
    SpeedButton1 = addBeside(Edit1, QStringLiteral("SpeedButton1"), QStringLiteral("选择会员"));
    Edit3 = addPickedEdit(QStringLiteral("Edit3"), QStringLiteral("　经办人"), QStringLiteral("jsr"));
    SpeedButton2 = addBeside(Edit3, QStringLiteral("SpeedButton2"), QStringLiteral("选择经办人"));
    addField(QStringLiteral("　　日期"), DateTimePicker1);
    Edit4 = addEdit(QStringLiteral("Edit4"), QStringLiteral("　　编码"), QStringLiteral("txm"));
    Edit4->installEventFilter(this);   // entering it turns the scan on
    SpeedButton3 = addBeside(Edit4, QStringLiteral("SpeedButton3"), QStringLiteral("选择增品"));
    Edit5 = addPickedEdit(QStringLiteral("Edit5"), QStringLiteral("赠品名称"), QStringLiteral("ppgg"));
    Edit6 = addPickedEdit(QStringLiteral("Edit6"), QString(), QStringLiteral("dw"));
    Edit6->setPlaceholderText(QStringLiteral("计量单位"));
    ui::typedMaxLength(Edit6, 6);
    Edit7 = addNumber(QStringLiteral("Edit7"), QStringLiteral("扣分基数"), QStringLiteral("jfjs"), ui::Sign::PositiveOnly,
                      QStringLiteral("0"));
    Edit7->setReadOnly(true);
    Edit8 = addNumber(QStringLiteral("Edit8"), QStringLiteral("兑换数量"), QStringLiteral("sl"), ui::Sign::PositiveOnly,
                      QStringLiteral("0"));
    Edit9 = addNumber(QStringLiteral("Edit9"), QStringLiteral("本次扣分"), QStringLiteral("bcjf"), ui::Sign::PositiveOnly,
                      QStringLiteral("0"));
    Edit9->setReadOnly(true);
    Edit10 = addEdit(QStringLiteral("Edit10"), QStringLiteral("备注说明"), QStringLiteral("bz"));
    // Enter: a missing member, handler or gift opens its picker; otherwise on to the handler,
    // the date and the quantity.
    opensPicker(Edit1, SpeedButton1, Edit2, Edit3);
    opensPicker(Edit2, SpeedButton1, Edit2, Edit3, DoubleClickIgnored);
    opensPicker(Edit3, SpeedButton2, Edit3, DateTimePicker1);
    opensPicker(Edit4, SpeedButton3, Edit5, Edit8);
    opensPicker(Edit5, SpeedButton3, Edit5, Edit8, DoubleClickIgnored);

    requireText(Edit2, QStringLiteral("会员不可为空！"), Edit1);
    requireText(Edit3, QStringLiteral("经办人不可为空！"));
    requireText(Edit5, QStringLiteral("品名规格型号不可为空！"));
    requireNonZero(Edit8, QStringLiteral("数量不可为0！"));

    ui::connectHandler(SpeedButton1, &QToolButton::clicked, this, &TFtjdui1::SpeedButton1Click);
    ui::connectHandler(SpeedButton2, &QToolButton::clicked, this, &TFtjdui1::SpeedButton2Click);
    ui::connectHandler(SpeedButton3, &QToolButton::clicked, this, &TFtjdui1::SpeedButton3Click);
    ui::connectHandler(Edit1, &QLineEdit::textChanged, this, &TFtjdui1::Edit1Change);
    ui::connectHandler(Edit4, &QLineEdit::textChanged, this, &TFtjdui1::Edit4Change);
    ui::connectHandler(Edit8, &QLineEdit::textChanged, this, &TFtjdui1::Edit8Change);
}

void TFtjdui1::openAdd()
{
    SAO->setText(Scan);
    TRecordDialog::openAdd(Kind);
    Edit11->setText(QStringLiteral("0"));
    DateTimePicker1->setDate(Clock::today());
}

void TFtjdui1::openModify()
{
    SAO->setText(Picked);
    DateTimePicker1->setDate(QDate::fromString(query->FieldByName(QStringLiteral("rq")).AsString(), QStringLiteral("yyyy-MM-dd")));
    TRecordDialog::openModify(Kind);
}

void TFtjdui1::FormShow()
{
    TRecordDialog::FormShow();
    Edit1->setFocus();
}

void TFtjdui1::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        key = 0;
        enterIn(focusWidget());
        return;
    }
    TRecordDialog::FormKeyDown(key, shift);
}

// Enter: past the pickers' fields on to the quantity and the remark, whose Enter saves.
void TFtjdui1::enterIn(QWidget* field)
{
    if (enterOpensPicker(field))
        return;
    if (field == Edit11)
        ui::enterTo(Edit3);
    else if (field == DateTimePicker1 || DateTimePicker1->isAncestorOf(field))
        ui::enterTo(Edit4);   // the gift code comes next, whatever the order the fields were made in
    else if (field == Edit6 || field == Edit8)
        ui::enterTo(Edit10);
    else if (field == Edit10)
        BitBtn1->click();
    else if (field)
        ui::enterToNext(this);
}

bool TFtjdui1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched == Edit4)
        SAO->setText(Scan);
    return TRecordDialog::eventFilter(watched, event);
}

// A card names the member only when exactly one row holds it.
void TFtjdui1::Edit1Change()
{
    Query* member = DM1->AQkh1;
    const bool one = MemberCard::open(Edit1->text()) == 1;
    Edit2->setText(one ? column(member, "mc") : QString());
    Edit11->setText(one ? column(member, "zjf") : QStringLiteral("0"));
}

// A typed code fills the gift only when it is unique among the gifts; else the picker is needed.
void TFtjdui1::Edit4Change()
{
    if (SAO->text() != Scan)
        return;
    Query* gift = DM1->AQzp1;
    reopen(gift, {QStringLiteral("SELECT * FROM zp"), QStringLiteral("where txm=") + Sql::quote(Edit4->text())});
    const bool one = gift->RecordCount() == 1;
    Edit5->setText(one ? column(gift, "ppgg") : QString());
    Edit6->setText(one ? column(gift, "dw") : QString());
    Edit7->setText(one ? column(gift, "jfjs") : QStringLiteral("0"));
}

void TFtjdui1::Edit8Change() { Edit9->setText(NumberFields::productText(Edit8, Edit7, QStringLiteral("0.00"))); }

// The points taken are those of the gift and quantity being saved: the quantity times the
// gift's points, each rounded to two decimals, whichever was chosen first. The member must hold at
// least as many as stored now: the dialog may have stood open while another counter's exchange,
// a reversed ticket or the member list changed (or removed) the member, and points shown then
// must not be spent twice.
void TFtjdui1::BitBtn1Click()
{
    Edit1Change();
    for (QLineEdit* edit : {Edit7, Edit8})
        NumberFields::toTwoDecimals(edit);
    Edit9->setText(NumberFields::amount(Edit8, Edit7).format2());
    if (!Edit2->text().trimmed().isEmpty() && NumberFields::in(Edit11) < NumberFields::in(Edit9)) {
        ui::refuse(Edit1, QStringLiteral("积分不够，不可兑换！"));
        return;
    }
    TRecordDialog::BitBtn1Click();
}

void TFtjdui1::writeColumns()
{
    TRecordDialog::writeColumns();
    query->FieldByName(QStringLiteral("shbj")).setAsString(AuditMark::Audited);
    query->FieldByName(QStringLiteral("rq")).setAsString(Clock::dateText(DateTimePicker1->date()));
}

void TFtjdui1::applyEffects()
{
    ExchangePoints::take(*query);
}

void TFtjdui1::saved()
{
    TRecordDialog::saved();
    Edit11->setText((NumberFields::in(Edit11) - NumberFields::in(Edit9)).general());
}

// The member's next gift: member, handler and date stay.
void TFtjdui1::clearForNext()
{
    for (QLineEdit* edit : {Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10})
        ui::clearEdit(edit);
    Edit4->setFocus();
}

void TFtjdui1::SpeedButton1Click() { showPicker(Fkh2, this, Tag, Edit1); }

void TFtjdui1::SpeedButton2Click() { showPicker(Fyg2, this, Tag, Edit3); }

void TFtjdui1::SpeedButton3Click()
{
    SAO->setText(Picked);
    showDialog(Fzp2, this, [this](TFzp2* p) {
        p->xzbj->setText(Tag);
        p->scanFlag = SAO;
        p->receiveInto({{QStringLiteral("txm"), Edit4}, {QStringLiteral("ppgg"), Edit5}, {QStringLiteral("dw"), Edit6},
                        {QStringLiteral("jfjs"), Edit7}});
    });
}
