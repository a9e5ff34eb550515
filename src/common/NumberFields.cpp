/*
 * Reads money and quantity fields through Currency and derives line amounts from them. A product
 * is rounded to two decimals in one place, so the saved amount, the checks before a save and the
 * live display agree. The require functions discard the value they read and keep only its throw.
 */
#include "NumberFields.h"
#include "platform/ui/Interaction.h"
#include <QLineEdit>

namespace NumberFields {

namespace {
Currency lineAmount(Currency a, Currency b) { return (a * b).rounded(2); }
}

Currency in(const QLineEdit* edit) { return Currency::fromText(edit->text()); }

Currency amount(const QLineEdit* a, const QLineEdit* b) { return lineAmount(in(a), in(b)); }

// Reading the value throws what refuses it.
void requireNumber(const QLineEdit* edit) { (void)in(edit); }

void requireProduct(const QLineEdit* a, const QLineEdit* b) { (void)amount(a, b); }

void toTwoDecimals(QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    // For example, "1.005" has three digits after the point and is rewritten as its value with two
    // decimals; "1.5" and "12" are left as typed.
    if (const qsizetype point = text.indexOf(u'.'); point >= 0 && text.size() - point - 1 > 2)
        edit->setText(Currency::fromText(text).format2());
}

QString productText(QLineEdit* a, const QLineEdit* b, const QString& whileTyping)
{
    static const char* const Told = "productBeyondMoneyTold";
    const auto x = Currency::parse(a->text());
    const auto y = Currency::parse(b->text());
    // The flag is read and then cleared on every call, so it stays set only while the product
    // keeps going beyond the range. The error box therefore shows once per overflow, not on each
    // further keystroke.
    const bool told = a->property(Told).toBool();
    a->setProperty(Told, false);
    if (!x || !y)
        return whileTyping;
    try {
        return lineAmount(*x, *y).format2();
    } catch (const InvalidNumber& e) {
        a->setProperty(Told, true);
        if (!told)
            ui::fail(e.message());   // raised here, it would pass through the field's own signal
        return whileTyping;
    }
}

}
