/*
 * Edits one row of a shared query through line edits bound to its columns, in add or modify mode.
 * Subclasses declare bindings, checks, an optional uniqueness key and picker openers. openAdd or
 * openModify then sets the mode text in ST1, which adding() reads for every later decision.
 * BitBtn1Click saves in a fixed order: normalise amounts, run the checks, test the key, require
 * numbers, write the row and its effects in one transaction, recount the lists, then clear for the
 * next entry or close. Enter and double clicks on picked fields are routed to their picker
 * buttons.
 */
#include "RecordDialog.h"
#include "NumberFields.h"
#include "ListWindow.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/KeyFilters.h"
#include <QEvent>
#include <QGridLayout>

TRecordDialog::TRecordDialog(Query* rows, QWidget* owner)
    : TFieldDialog(owner, QStringLiteral("保存")), ST1(new QLabel(this)), query(rows)
{
    ST1->setObjectName(QStringLiteral("ST1"));
    // Never shown; its text is the mode that adding() compares with RecordText::Add.
    ST1->hide();
    ui::paintCream(Panel1);
}

QLineEdit* TRecordDialog::addEdit(const QString& name, const QString& label, const QString& column)
{
    QLineEdit* edit = addLineEdit(name, label);
    bind(edit, column);
    return edit;
}

// A plain text binding: not a number and never taken to two decimals.
void TRecordDialog::bind(QLineEdit* edit, const QString& column) { bindings_.push_back({edit, column, false, false}); }

QLineEdit* TRecordDialog::addNumber(const QString& name, const QString& label, const QString& column, ui::Sign sign,
                                    const QString& whenEmpty)
{
    QLineEdit* edit = addLineEdit(name, label);
    bindNumber(edit, column, sign, whenEmpty);
    return edit;
}

QLineEdit* TRecordDialog::addPickedEdit(const QString& name, const QString& label, const QString& column)
{
    QLineEdit* edit = addEdit(name, label, column);
    // Only its picker fills it, but it stays bound so the picked value is written.
    edit->setReadOnly(true);
    ui::paintCream(edit, QPalette::Base);
    return edit;
}

QToolButton* TRecordDialog::addPickerButton(QLineEdit* field, const QString& name, const QString& hint,
                                            QLineEdit* whenEmpty, QWidget* then)
{
    QToolButton* button = addBeside(field, name, hint);
    opensPicker(field, button, whenEmpty, then);
    return button;
}

QToolButton* TRecordDialog::addBeside(QWidget* field, const QString& name, const QString& hint)
{
    QToolButton* button = speedButton(name, hint);
    placeBeside(field, button);
    return button;
}

void TRecordDialog::opensPicker(QLineEdit* field, QToolButton* button, QLineEdit* whenEmpty, QWidget* then,
                                DoubleClick doubleClick)
{
    openers_.push_back({field, button, whenEmpty ? whenEmpty : field, then, doubleClick == DoubleClickOpens});
    if (doubleClick == DoubleClickOpens)
        field->installEventFilter(this);
}

bool TRecordDialog::enterOpensPicker(QWidget* field)
{
    // Only the first opener registered for the field decides. If the field is filled and then is
    // given, Enter moves to then; if it is filled with no then, the answer is false and normal
    // Enter handling runs.
    for (const Opener& o : openers_) {
        if (field != o.field)
            continue;
        if (o.whenEmpty->text().trimmed().isEmpty()) {
            o.button->click();
            return true;
        }
        if (o.then) {
            ui::enterTo(o.then);
            return true;
        }
        return false;
    }
    return false;
}

void TRecordDialog::placeBeside(QWidget* field, QWidget* next)
{
    // Panel1's layout is taken to be a grid whose items are line layouts; next is added to each
    // line that holds the field.
    auto* grid = static_cast<QGridLayout*>(Panel1->layout());
    for (int i = 0; i < grid->count(); ++i)
        if (QLayout* line = grid->itemAt(i)->layout(); line && line->indexOf(field) >= 0)
            line->addWidget(next);
}

bool TRecordDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick)
        for (const Opener& o : openers_)
            if (watched == o.field && o.doubleClick)
                o.button->click();
    // The double click is not consumed; the base filter still sees it.
    return TFieldDialog::eventFilter(watched, event);
}

void TRecordDialog::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && enterOpensPicker(focusWidget()))
        key = 0;
    TFieldDialog::FormKeyDown(key, shift);
}

void TRecordDialog::bindNumber(QLineEdit* edit, const QString& column, ui::Sign sign, const QString& whenEmpty,
                               Decimals decimals)
{
    // Marked as a number so requireNumbers checks it; only TwoOnSave fields are taken to two
    // decimals in normaliseNumbers.
    bindings_.push_back({edit, column, true, decimals == Decimals::TwoOnSave});
    ui::numberEdit(edit, sign, whenEmpty);
}

void TRecordDialog::requireText(QLineEdit* field, const QString& message, QWidget* focus)
{
    checks_.push_back({field, message, Check::Text, focus ? focus : field});
}
void TRecordDialog::requireNonZero(QLineEdit* field, const QString& message)
{
    checks_.push_back({field, message, Check::NonZero, field});
}
void TRecordDialog::requireOneOf(QLineEdit* field, const QStringList& allowed, const QString& message, QWidget* focus)
{
    checks_.push_back({field, message, Check::OneOf, focus, allowed});
}

void TRecordDialog::unique(QLineEdit* key, const QString& table, const QString& column, const QString& message,
                           KeyTest test)
{
    unique({{key, column}}, table, message, key);
    // Set after the call, because the multi-key overload replaces unique_ whole and so resets test
    // to Adding.
    unique_.test = test;
}

void TRecordDialog::unique(const std::vector<std::pair<QLineEdit*, QString>>& keys, const QString& table,
                           const QString& message, QLineEdit* focus)
{
    unique_ = {keys, table, message, focus};
}

void TRecordDialog::setMode(const QString& mode, const QString& caption)
{
    ST1->setText(mode);
    setWindowTitle(caption);
}

void TRecordDialog::openAdd(const QString& kind)
{
    setMode(RecordText::Add, RecordText::Add + kind);
    clearEdits();
    // Another window on the shared query may have closed it: opened now on its statement, so
    // the entries typed can be stored.
    if (!query->Active())
        query->Open();
}

void TRecordDialog::openModify(const QString& kind)
{
    setMode(RecordText::Modify, RecordText::Modify + kind);
    // Bindings with no column keep whatever they held.
    for (const Binding& b : bindings_)
        if (!b.column.isEmpty())
            b.edit->setText(query->FieldByName(b.column).AsString());
}

void TRecordDialog::BitBtn1Click()
{
    // Normalising comes first so the checks see the amounts as they will be saved.
    normaliseNumbers();
    if (!checksPass() || !keyIsFree())
        return;
    requireNumbers();
    // write answers false only when the key is found taken inside the transaction; database errors
    // arrive as exceptions.
    if (!write())
        return;
    saved();
    if (adding())
        clearForNext();
    else
        close();
}

void TRecordDialog::normaliseNumbers()
{
    for (const Binding& b : bindings_) {
        if (!b.toTwoDecimals)
            continue;
        // A lone minus sign becomes 0 instead of being passed to toTwoDecimals.
        if (b.edit->text().trimmed() == QLatin1String("-"))
            b.edit->setText(QStringLiteral("0"));
        else
            NumberFields::toTwoDecimals(b.edit);
    }
}

bool TRecordDialog::checksPass()
{
    for (const Check& c : checks_) {
        const QString text = c.field->text().trimmed();
        // The first refused check stops the save with its message; the checks after it are not
        // run.
        const bool refused = c.kind == Check::Text      ? text.isEmpty()
                             : c.kind == Check::NonZero ? Currency::fromText(text).isZero()
                                                        : !c.allowed.contains(text);
        if (refused) {
            ui::refuse(c.focus, c.message);
            return false;
        }
    }
    return true;
}

void TRecordDialog::requireNumbers()
{
    for (const Binding& b : bindings_)
        if (b.number)
            NumberFields::requireNumber(b.edit);
}

bool TRecordDialog::keyIsFree()
{
    // There is nothing to test when no key is declared, or in modify mode when only adding is
    // tested.
    if (unique_.keys.empty() || (!adding() && unique_.test == KeyTest::Adding))
        return true;
    QStringList columns, equal;
    // In modify mode, typing back exactly the row's stored key values counts as free without
    // asking the database. Modifying a row whose mc is "A" with "A" passes; with "B" the select
    // runs.
    bool ownKey = !adding();
    for (const auto& [edit, column] : unique_.keys) {
        const QString key = edit->text().trimmed();
        columns << column;
        equal << column + QLatin1Char('=') + Sql::quote(key);
        ownKey = ownKey && key == query->FieldByName(column).AsString();
    }
    if (ownKey)
        return true;
    const QString sql = QStringLiteral("select %1 from %2 where %3")
                            .arg(columns.join(QLatin1Char(',')), unique_.table, equal.join(QStringLiteral(" and ")));
    // No row found means the key is free.
    if (query->connection()->Execute(sql)->Eof())
        return true;
    ui::refuse(unique_.focus, unique_.message, ui::Refusal::Warning);
    return false;
}

// A failure anywhere rolls the row and its effects back; the rollback sets every query they
// touched back on what is stored.
// A modify refused because the row was changed or deleted elsewhere is refused again on every
// later save: the row stored now is not the one the dialog was filled from, and a deleted
// row's place in the list is taken by the next one.
bool TRecordDialog::write()
{
    if (rowChangedElsewhere_)
        throw *rowChangedElsewhere_;
    // Committed only at the end; an early return or a thrown error leaves it uncommitted.
    Transaction together(*query->connection());
    // Asked again with the file held: another program may have stored the key since the check
    // before (nothing is written then, and what was typed stays).
    if (!keyIsFree())
        return false;
    try {
        if (adding())
            query->Append();
        else
            query->Edit();
        writeColumns();
        query->Post();
        applyEffects();
    } catch (const DbError& e) {
        // Only a modify error of the Changed kind is remembered; add errors are not, and every
        // error is rethrown to the caller.
        if (!adding() && e.kind() == DbError::Kind::Changed)
            rowChangedElsewhere_ = e;
        throw;
    }
    together.commit();
    return true;
}

void TRecordDialog::writeColumns()
{
    for (const Binding& b : bindings_)
        if (!b.column.isEmpty())
            query->FieldByName(b.column).setAsString(b.edit->text().trimmed());
}

void TRecordDialog::saved() { TListWindow::recountListsOn(query); }

void TRecordDialog::clearForNext()
{
    clearEdits();
    focusFirst();
}

void TRecordDialog::clearEdits()
{
    // Only bound fields are emptied; widgets that are not bound keep their contents.
    for (const Binding& b : bindings_)
        ui::clearEdit(b.edit);
}
