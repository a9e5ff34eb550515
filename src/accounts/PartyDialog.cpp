/*
 * Adds to the record dialog the helpers that the debt and repayment dialogs build their fields
 * with. These are the date picker as the first field, read-only bound edits painted cream, labels
 * placed after a field, and navy notes under the fields. The picked date is read back as text
 * through Clock for storing.
 */
#include "PartyDialog.h"
#include "platform/types/Clock.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Named.h"
#include <QLabel>
#include <QVBoxLayout>

TPartyDialog::TPartyDialog(Query* rows, QWidget* owner) : TRecordDialog(rows, owner), DateTimePicker1(ui::namedDate(Panel1, "DateTimePicker1"))
{
    addField(QStringLiteral("　　日期"), DateTimePicker1);
}

QLineEdit* TPartyDialog::pickedField(const QString& name, const QString& label, const QString& column)
{
    QLineEdit* edit = addEdit(name, label, column);
    lookReadOnly(edit);
    return edit;
}

void TPartyDialog::lookReadOnly(QLineEdit* edit)
{
    edit->setReadOnly(true);
    ui::paintCream(edit, QPalette::Base);
}

void TPartyDialog::noteBeside(QWidget* field, const QString& text) { placeBeside(field, new QLabel(text, Panel1)); }

void TPartyDialog::addNotes(const QStringList& lines)
{
    auto* notes = new QLabel(lines.join(QLatin1Char('\n')), this);
    notes->setObjectName(QStringLiteral("Notes"));
    notes->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    // Index 1 places the notes after the layout's first item, so under the fields panel; the cast
    // requires the dialog's layout to be a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, notes);
}

QString TPartyDialog::dateText() const { return Clock::dateText(DateTimePicker1->date()); }
