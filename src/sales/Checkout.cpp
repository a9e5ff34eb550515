#include "sales/Checkout.h"
#include "common/NumberFields.h"
#include "data/DataModule.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/KeyFilters.h"
#include "sales/Receipt.h"
#include "platform/ui/Named.h"
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>
#include <stdexcept>

TFzhaoling1* Fzhaoling1 = nullptr;

namespace {

Currency number(const QString& text) { return Currency::parse(text).value_or(Currency()); }

// The points of the member row the posting credits (by card and name), as the file holds them
// now: another counter's sale or an exchange may have changed them since the card was read.
// Without such a row, those the screen read.
Currency storedMemberPoints(const SaleTicket& ticket)
{
    const auto member = DM1->ADOC1->Execute(QStringLiteral("select zjf from kh where bm=") + Sql::quote(ticket.card)
                                            + QStringLiteral(" and mc=") + Sql::quote(ticket.member) + QStringLiteral(" order by rowid"));
    return member->Eof() ? ticket.memberPoints : number(member->Fields(0).AsString());
}

QLineEdit* field(QWidget* owner, const char* name, const QString& hint = {})
{
    QLineEdit* edit = ui::namedEdit(owner, name);
    edit->setToolTip(hint);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

QPushButton* button(QWidget* owner, const char* name, const QString& caption)
{
    auto* b = ui::named<QPushButton>(owner, name, caption);
    b->setAutoDefault(false);
    return b;
}

}

namespace Checkout {

std::optional<QString> run(QWidget* owner, const SaleTicket& ticket)
{
    Fzhaoling1 = new TFzhaoling1(owner);
    std::unique_ptr<TFzhaoling1> dialog(Fzhaoling1);
    dialog->setTicket(ticket);
    dialog->showModal();
    if (const auto& refused = dialog->refused())
        throw *refused;
    return dialog->stored();
}

}

TFzhaoling1::TFzhaoling1(QWidget* owner) : ui::Dialog(owner)
{
    bindGlobal(Fzhaoling1);
    KeyPreview = true;
    setWindowTitle(QStringLiteral("结帐收款"));
    bcjf = field(this, "bcjf");
    zjf = field(this, "zjf");
    yse = field(this, "yse", QStringLiteral("应收金额＜0：表示应退款"));
    zhifu = field(this, "zhifu", QStringLiteral("正负方向必须跟应收金额一致"));
    zhaoling = field(this, "zhaoling", QStringLiteral("找零＜0：顾客欠款"));
    for (QLineEdit* shown : {bcjf, zjf, yse, zhaoling}) {
        shown->setReadOnly(true);
        shown->setFocusPolicy(Qt::NoFocus);
    }
    SpeedButton1 = ui::named<QToolButton>(this, "SpeedButton1", QStringLiteral("付清"));
    CheckBox1 = new QCheckBox(QStringLiteral("收款后立即打印"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    BitBtn1 = button(this, "BitBtn1", QStringLiteral("确定收款"));
    BitBtn2 = button(this, "BitBtn2", QStringLiteral("预览大单241"));
    BitBtn2->setToolTip(QStringLiteral("只可预览单据241mm"));
    BitBtn3 = button(this, "BitBtn3", QStringLiteral("返回"));
    shen = button(this, "shen", QString());
    dayin = button(this, "dayin", QString());
    shen->hide();
    dayin->hide();

    ui::numberEdit(zhifu, ui::Sign::AllowNegative, QStringLiteral("0"));
    ui::enterMovesNext({zhifu}, BitBtn1);
    zhifu->installEventFilter(this);
    ui::connectHandler(zhifu, &QLineEdit::textChanged, this, &TFzhaoling1::zhifuChange);
    ui::connectHandler(yse, &QLineEdit::textChanged, this, &TFzhaoling1::yseChange);
    // The change owed to the customer shows red when it is negative: the customer's debt.
    ui::connectHandler(zhaoling, &QLineEdit::textChanged, this, [this](const QString& text) {
        zhaoling->setStyleSheet(number(text) < Currency() ? QStringLiteral("color: red;") : QString());
    });
    ui::connectHandler(SpeedButton1, &QToolButton::clicked, this, &TFzhaoling1::SpeedButton1Click);
    ui::connectHandler(BitBtn1, &QPushButton::clicked, this, &TFzhaoling1::BitBtn1Click);
    ui::connectHandler(BitBtn2, &QPushButton::clicked, this, &TFzhaoling1::BitBtn2Click);
    ui::connectHandler(BitBtn3, &QPushButton::clicked, this, &TFzhaoling1::BitBtn3Click);
    ui::connectHandler(shen, &QPushButton::clicked, this, &TFzhaoling1::shenClick);
    ui::connectHandler(dayin, &QPushButton::clicked, this, &TFzhaoling1::dayinClick);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("本次积分"), bcjf);
    fields->addRow(QStringLiteral("累计积分"), zjf);
    fields->addRow(QStringLiteral("应收金额"), yse);
    auto* payment = new QHBoxLayout;
    payment->addWidget(zhifu);
    payment->addWidget(SpeedButton1);
    fields->addRow(QStringLiteral("顾客支付"), payment);
    fields->addRow(QStringLiteral("本店找零"), zhaoling);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(CheckBox1);
    layout->addLayout(buttons);
}

TFzhaoling1::~TFzhaoling1() { clearGlobal(); }

void TFzhaoling1::setTicket(const SaleTicket& ticket)
{
    ticket_ = ticket;
    bcjf->setText(ticket.points.general());
    showMemberPoints();
    zhifu->setText(QStringLiteral("0"));
    yse->setText(due().format1());
}

void TFzhaoling1::showMemberPoints()
{
    zjf->setText((storedMemberPoints(ticket_) + ticket_.points).general());
}

void TFzhaoling1::FormShow()
{
    CheckBox1->setChecked(true);
    zhifu->setFocus();
}

void TFzhaoling1::FormKeyDown(int& key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape) {
        key = 0;
        BitBtn3->click();
    }
}

bool TFzhaoling1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == zhifu && event->type() == QEvent::FocusOut)
        ui::guard([this] { zhifuExit(); });
    return ui::Dialog::eventFilter(watched, event);
}

Currency TFzhaoling1::due() const { return Posting::dueOf(ticket_.totalAmount); }
// A payment the key filter let through that is no number ("5-", a lone ".") is refused as the
// invalid number it is, shown in the error box; nothing is stored.
Currency TFzhaoling1::paid() const { return NumberFields::in(zhifu); }

void TFzhaoling1::zhifuChange()
{
    const QString text = zhifu->text().trimmed();
    if (text.isEmpty())
        return;   // the field is set back to "0" at once
    if (text == QLatin1String("-")) {
        zhaoling->setText(QStringLiteral("0"));
        return;
    }
    // Typing on towards a number ("5-" is not one yet) leaves the change empty until it is.
    const auto value = Currency::parse(text);
    zhaoling->setText(value ? (*value - due()).format1() : QString());
}

void TFzhaoling1::yseChange()
{
    zhaoling->setText((number(zhifu->text()) - due()).general());
}

void TFzhaoling1::zhifuExit()
{
    const QString text = zhifu->text().trimmed();
    if (text == QLatin1String("-"))
        zhifu->setText(QStringLiteral("0"));
    else if (const auto value = Currency::parse(text))
        zhifu->setText(value->format1());
}

void TFzhaoling1::SpeedButton1Click()
{
    zhifu->setText(yse->text());
    zhaoling->setText(QStringLiteral("0"));
}

bool TFzhaoling1::rePay(const QString& question, const QString& otherChoice)
{
    const QString choices = QStringLiteral("\n\n　　［是］：重新填写支付\n\n　　") + otherChoice;
    if (!ui::askYesNo(question + choices))
        return false;
    ui::focusWhole(zhifu);
    return true;
}

void TFzhaoling1::BitBtn1Click()
{
    if (zhifu->text().trimmed() == QLatin1String("-"))
        zhifu->setText(QStringLiteral("0"));
    const qsizetype dot = zhifu->text().indexOf(QLatin1Char('.'));
    if (dot >= 0 && zhifu->text().size() - dot - 1 > 2)
        zhifu->setText(paid().format1());

    const Currency owed = due(), payment = paid(), zero;
    if (owed == zero && payment != zero) {
        ui::refuse(zhifu, QStringLiteral("总金额为零，顾客支付只可为零！"));
        return;
    }
    if (owed > zero) {
        if (payment < zero) {
            ui::refuse(zhifu, QStringLiteral("收款单据，顾客支付不可为负数！"));
            return;
        }
        if (payment < owed && rePay(QStringLiteral("收款单据，顾客支付＜应收金额，是否重新支付？"), QStringLiteral("［否］：计入顾客欠款")))
            return;
    }
    if (owed < zero) {
        if (payment > zero) {
            ui::refuse(zhifu, QStringLiteral("退款单据，顾客支付不可为正数！"));
            return;
        }
        if (payment > owed && rePay(QStringLiteral("退款单据，顾客支付＞应收金额，是否重新支付？"), QStringLiteral("［否］：计入本店欠款")))
            return;
    }
    try {
        // Settled before the print, so that the receipt carries the number the ticket is stored
        // under when another counter took its own meanwhile. The ticket keeps the screen's
        // number: its lines are under it until the store moves them.
        const QString storedUnder = Posting::numberFor(ticket_);
        // The receipt tells the member's points the store adds this ticket's to.
        showMemberPoints();
        // The print comes first: when it fails the error goes to the error box and nothing is stored.
        if (CheckBox1->isChecked())
            printReceipt(storedUnder);
        shenClick();
    } catch (const Posting::Refused& refusal) {
        refused_ = refusal;
        reject();
        return;
    }
    accept();
}

void TFzhaoling1::BitBtn2Click() { Receipt::previewDocument(ticket_); }

void TFzhaoling1::BitBtn3Click() { reject(); }

void TFzhaoling1::shenClick() { stored_ = Posting::checkOut(ticket_, paid()); }

void TFzhaoling1::dayinClick() { printReceipt(ticket_.number); }

void TFzhaoling1::printReceipt(const QString& number)
{
    SaleTicket printed = ticket_;
    printed.number = number;
    Receipt::print(printed, {.due = due(), .paid = paid(), .points = bcjf->text(), .totalPoints = zjf->text()});
}
