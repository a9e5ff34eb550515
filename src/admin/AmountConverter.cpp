/*
 * A small window turns a typed amount into Chinese capital numerals. Every change of Edit1 clicks
 * BitBtn1, which parses the text and writes AmountInWords into Edit2, with 负 in front of a
 * negative value. Leaving Edit1, which the event filter watches, rewrites its text from the parsed
 * value, or as 0.00 when it does not parse. Enter in Edit1 converts, and 取消 closes the window.
 */
#include "AmountConverter.h"
#include "common/AmountInWords.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/KeyFilters.h"
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFntoc1* Fntoc1 = nullptr;

TFntoc1::TFntoc1(QWidget* parent) : ui::ChildForm(parent)
{
    bindGlobal(Fntoc1);
    KeyPreview = true;
    setWindowTitle(QStringLiteral("人民币大小写转换"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->installEventFilter(this);
    // The amount field accepts only the keys of a positive number.
    ui::numberKeys(Edit1, ui::Sign::PositiveOnly);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setReadOnly(true);
    Edit2->setMinimumWidth(320);
    BitBtn1 = new QPushButton(QStringLiteral("转换"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    ui::connectHandler(BitBtn1, &QPushButton::clicked, this, &TFntoc1::BitBtn1Click);
    ui::connectHandler(BitBtn2, &QPushButton::clicked, this, &TFntoc1::BitBtn2Click);
    // The words follow the typing.
    ui::connectHandler(Edit1, &QLineEdit::textChanged, BitBtn1, &QPushButton::click);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("金额小写"), Edit1);
    fields->addRow(QStringLiteral("金额大写"), Edit2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

void TFntoc1::FormShow()
{
    // Setting 0.00 already converts once through textChanged; Edit2 is also set directly to 零.
    Edit1->setText(QStringLiteral("0.00"));
    Edit2->setText(QStringLiteral("零"));
    Edit1->setFocus();
    Edit1->selectAll();   // the amount typed replaces the zero
}

void TFntoc1::FormKeyPress(QChar& key)
{
    // Only a carriage return in the amount is taken; clearing key keeps it from going further.
    if (focusWidget() == Edit1 && key == u'\r') {
        key = QChar();
        BitBtn1->click();
    }
}

bool TFntoc1::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the field is moving to another control of the window; a message shown over it
    // (the one for an empty field) leaves the field as the user left it.
    if (watched == Edit1 && event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason
        && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        ui::guard([this] { Edit1Exit(); });
    return ui::ChildForm::eventFilter(watched, event);
}

void TFntoc1::Edit1Exit()
{
    // A text that is no number (a lone ".") reads as nothing, like an empty one.
    const auto value = Currency::parse(Edit1->text());
    // The fallback 0.00 is the same text FormShow starts the field with.
    Edit1->setText(value ? value->format2() : QStringLiteral("0.00"));
}

void TFntoc1::BitBtn1Click()
{
    // Since every edit clicks BitBtn1, clearing the field, or leaving only spaces, brings this
    // message at once, and Edit2 keeps its last words.
    if (Edit1->text().trimmed().isEmpty()) {
        ui::refuse(Edit1, QStringLiteral("小写金额不可为空！"));
        return;
    }
    const auto value = Currency::parse(Edit1->text());
    // A text that does not parse clears the words rather than leaving stale ones; a negative value
    // is written from its absolute value with 负 in front.
    if (!value)
        Edit2->clear();
    else if (*value < Currency())
        Edit2->setText(QStringLiteral("负") + AmountInWords(-*value));
    else
        Edit2->setText(AmountInWords(*value));
}

void TFntoc1::BitBtn2Click() { close(); }
