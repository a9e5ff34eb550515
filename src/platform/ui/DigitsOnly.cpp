#include "KeyFilters.h"
#include <QLineEdit>
#include <QValidator>

namespace ui {

namespace {

// Judges every text the user makes in the field, however it came (a key, a paste, a drop, an
// input method's commit): the field takes it when it holds no other character than the digits
// and `alsoAccepted`, or no more of them than the text the program put in, which is held whole.
// Qt judges no edit of a text it found invalid, so the program's text is always found valid.
class DigitsValidator : public QValidator {
public:
    DigitsValidator(QLineEdit* edit, QString alsoAccepted) : QValidator(edit), edit_(edit), also_(std::move(alsoAccepted)) {}

    State validate(QString& text, int&) const override
    {
        const QString others = otherCharacters(text);
        // An unmodified field shows what the program put in (or the user's edits undone); an
        // emptied one holds nothing of it.
        if (!edit_->isModified() || text.isEmpty()) {
            held_ = others;
            return Acceptable;
        }
        QString allowance = held_;
        for (QChar c : others) {
            const qsizetype at = allowance.indexOf(c);
            if (at < 0)
                return Invalid;
            allowance.remove(at, 1);
        }
        return Acceptable;
    }

private:
    QString otherCharacters(const QString& text) const
    {
        QString others;
        for (QChar c : text)
            if ((c < u'0' || c > u'9') && !also_.contains(c))
                others += c;
        return others;
    }

    QLineEdit* edit_;
    QString also_;
    mutable QString held_;   // the other characters of the text the program put in
};

}

void digitsOnly(QLineEdit* edit, const QString& alsoAccepted) { edit->setValidator(new DigitsValidator(edit, alsoAccepted)); }

}
