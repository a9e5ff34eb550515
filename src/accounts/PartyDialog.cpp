#include "PartyDialog.h"
#include "platform/types/Clock.h"
#include "platform/ui/Colours.h"
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TPartyDialog::TPartyDialog(Query* query, QWidget* owner) : TRecordDialog(query, owner), DateTimePicker1(new QDateEdit(Panel1))
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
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

QToolButton* TPartyDialog::speedButton(const QString& name, const QString& hint)
{
    auto* button = new QToolButton(Panel1);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setText(QStringLiteral("…"));
    button->setToolTip(hint);
    return button;
}

QToolButton* TPartyDialog::addBeside(QWidget* field, const QString& name, const QString& hint)
{
    QToolButton* button = speedButton(name, hint);
    placeBeside(field, button);
    return button;
}

void TPartyDialog::noteBeside(QWidget* field, const QString& text) { placeBeside(field, new QLabel(text, Panel1)); }

void TPartyDialog::placeBeside(QWidget* field, QWidget* next)
{
    auto* grid = static_cast<QGridLayout*>(Panel1->layout());
    for (int i = 0; i < grid->count(); ++i)
        if (QLayout* line = grid->itemAt(i)->layout(); line && line->indexOf(field) >= 0)
            line->addWidget(next);
}

void TPartyDialog::opensPicker(QLineEdit* field, QToolButton* button, QLineEdit* whenEmpty, QWidget* then,
                               DoubleClick doubleClick)
{
    openers_.push_back({field, button, whenEmpty, then});
    if (doubleClick == DoubleClickOpens)
        field->installEventFilter(this);
}

void TPartyDialog::addNotes(const QStringList& lines)
{
    auto* notes = new QLabel(lines.join(QLatin1Char('\n')), this);
    notes->setObjectName(QStringLiteral("Notes"));
    notes->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, notes);
}

QString TPartyDialog::dateText() const { return Clock::dateText(DateTimePicker1->date()); }

bool TPartyDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick)
        for (const Opener& o : openers_)
            if (watched == o.field)
                o.button->click();
    return TRecordDialog::eventFilter(watched, event);
}

void TPartyDialog::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        for (const Opener& o : openers_) {
            if (focusWidget() != o.field)
                continue;
            if (o.whenEmpty->text().trimmed().isEmpty()) {
                key = 0;
                o.button->click();
            } else if (o.then) {
                key = 0;
                o.then->setFocus();
            }
            break;
        }
    TRecordDialog::FormKeyDown(key, shift);
}
