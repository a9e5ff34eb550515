/*
 * Builds a condition dialog for a list. Edits, choice boxes and an optional date range each add
 * SQL condition lines: the first is prefixed "where" and the rest "and". A subclass constructor
 * declares the fields and conditions, and FormShow resets them. BitBtn1Click opens the list's rows
 * over conditions(), emits the resulting sums through queried, and closes.
 */
#include "QueryDialog.h"
#include "platform/db/Sql.h"
#include "platform/types/Clock.h"
#include "platform/ui/Named.h"
#include <QLabel>

TQueryDialog::TQueryDialog(const ListQuery& listRows, QWidget* owner, const QString& caption, const QString& button)
    : TFieldDialog(owner, button), rows(listRows)
{
    setWindowTitle(caption);
}

QLineEdit* TQueryDialog::addEdit(const QString& name, const QString& label)
{
    QLineEdit* edit = addLineEdit(name, label);
    // Kept only so that showing the dialog clears it; its condition comes from condition().
    edits_.push_back(edit);
    return edit;
}

void TQueryDialog::addDateRange(const QString& column, bool keptInOrder)
{
    // CheckBox1 being non-null is how FormShow and conditions() know that a date range exists.
    dateColumn_ = column;
    CheckBox1 = new QCheckBox(QStringLiteral("日期从"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    DateTimePicker1 = ui::namedDate(Panel1, "DateTimePicker1");
    DateTimePicker2 = ui::namedDate(Panel1, "DateTimePicker2");
    for (QDateEdit* d : {DateTimePicker1, DateTimePicker2})
        d->setKeyboardTracking(false);   // a date counts once it is chosen, not per digit
    // Without these handlers, the from date may end up after the to date.
    if (keptInOrder) {
        ui::connectHandler(DateTimePicker1, &QDateEdit::dateChanged, this, &TQueryDialog::DateTimePicker1CloseUp);
        ui::connectHandler(DateTimePicker2, &QDateEdit::dateChanged, this, &TQueryDialog::DateTimePicker2CloseUp);
    }
    addLine({CheckBox1, DateTimePicker1, new QLabel(QStringLiteral("　　至"), Panel1), DateTimePicker2});
}

void TQueryDialog::condition(QLineEdit* edit, const QString& column, When when) { conditions_.push_back({edit, column, when}); }

QComboBox* TQueryDialog::addChoice(const QString& name, const QString& label, const std::vector<Choice>& choices)
{
    auto* box = new QComboBox(Panel1);
    box->setObjectName(name);
    for (const Choice& c : choices)
        box->addItem(c.text);
    addField(label, box);
    // The choices are stored beside their box, so the selected index picks the condition.
    choices_.emplace_back(box, choices);
    return box;
}

std::vector<TQueryDialog::Choice> TQueryDialog::valueChoices(const QString& column, const QStringList& values)
{
    // 全部 carries an empty condition, which conditions() skips. For values {"A"}, the second item
    // adds the column, "=" and Sql::quote("A").
    std::vector<Choice> choices{{QStringLiteral("全部"), QString()}};
    for (const QString& value : values)
        choices.push_back({value, column + QLatin1Char('=') + Sql::quote(value)});
    return choices;
}

void TQueryDialog::DateTimePicker1CloseUp()
{
    // Choosing a from date later than the to date moves the to date onto it.
    if (DateTimePicker1->date() > DateTimePicker2->date())
        DateTimePicker2->setDate(DateTimePicker1->date());
}

void TQueryDialog::DateTimePicker2CloseUp()
{
    if (DateTimePicker2->date() < DateTimePicker1->date())
        DateTimePicker1->setDate(DateTimePicker2->date());
}

void TQueryDialog::FormShow()
{
    for (QLineEdit* e : edits_)
        e->clear();
    for (const auto& [box, choices] : choices_)
        box->setCurrentIndex(0);
    if (CheckBox1) {
        CheckBox1->setChecked(false);
        DateTimePicker2->setDate(Clock::today());
        DateTimePicker1->setDate(Clock::today().addMonths(-1));
    }
    TFieldDialog::FormShow();
}

QStringList TQueryDialog::conditions() const
{
    QStringList lines;
    for (const Condition& c : conditions_) {
        // A WhenFilled condition with a blank edit adds nothing; an Always condition is added even
        // when blank.
        if (c.when == WhenFilled && c.edit->text().trimmed().isEmpty())
            continue;
        lines << likeLine(lines.isEmpty() ? QStringLiteral("where") : QStringLiteral("and"), c.column, c.edit->text());
    }
    for (const auto& [box, choices] : choices_)
        if (const QString& chosen = choices[std::size_t(box->currentIndex())].condition; !chosen.isEmpty())
            lines << (lines.isEmpty() ? QStringLiteral("where ") : QStringLiteral("and ")) + chosen;
    // Extra lines are added exactly as the subclass returns them; no prefix is chosen for them
    // here.
    lines << extraConditions();
    // The date range comes last and is prefixed "where" only if nothing came before it.
    if (CheckBox1 && CheckBox1->isChecked())
        lines << dateRangeLine(lines.isEmpty() ? QStringLiteral("where") : QStringLiteral("and"),
                               Clock::dateText(DateTimePicker1->date()), Clock::dateText(DateTimePicker2->date()),
                               dateColumn_);
    return lines;
}

void TQueryDialog::BitBtn1Click()
{
    // The sums from opening the rows go to whatever is connected, such as the list's showResult.
    emit queried(rows.open(conditions()));
    close();
}
