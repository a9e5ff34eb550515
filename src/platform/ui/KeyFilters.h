#pragma once
#include <QString>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QWidget;

// Keyboard (and mouse) behaviour of entry fields, installed once in a dialog's constructor:
//
//   ui::enterMovesNext({Edit1, Edit2, Edit3}, BitBtn1);   // Enter = next field; in Edit3 = 保存
//   ui::digitsOnly(Edit6);                                // postal code
//   ui::numberEdit(Edit4, ui::Sign::AllowNegative, "0.00");
namespace ui {

// Enter in a widget of the chain moves the focus to the next one and, in the last one,
// clicks `finish` (may be null). The Enter key itself goes no further.
void enterMovesNext(const std::vector<QWidget*>& chain, QAbstractButton* finish);

// Every move of the focus on Enter goes through these, so that Enter moves it as Tab does: a
// field reached has its text selected, and what is typed replaces it. To `next`, or to the
// control after the focused one in the tab order of `form`.
void enterTo(QWidget* next);
void enterToNext(QWidget* form);

// The focus back on a field to mend, its whole text selected as Tab selects it, so that the
// value typed next replaces the one refused: also when the field has the focus already, and
// when its window gets the keyboard back only after a message box has closed (the window's
// return leaves a selection as it is).
void focusWhole(QWidget* field);

// Takes the digits 0-9 and the characters of `alsoAccepted` only, however they come (keys,
// paste, drop, an input method's commit): another key does nothing and a text holding another
// character is refused whole. A text the program puts in is held whole.
void digitsOnly(QLineEdit* edit, const QString& alsoAccepted = {});

// Typing and pasting stop at `length` characters; a text the program puts in (from a row, a
// lookup or a picker) is held whole, and typing over part of it never makes it longer.
void typedMaxLength(QLineEdit* edit, int length);

// A field whose trimmed text becomes empty is set back at once to `whenEmpty`.
void refillWhenEmpty(QLineEdit* edit, const QString& whenEmpty);

enum class Sign { PositiveOnly, AllowNegative };
// The keys of a number: digits, Backspace, one "." and (when allowed) one "-"; a key typed over
// a selection is judged against the text without it.
void numberKeys(QLineEdit* edit, Sign sign);
// A money or quantity field: the keys of a number, and a field left empty is set back at once
// to `whenEmpty` ("0.00", "0" or "1").
void numberEdit(QLineEdit* edit, Sign sign, const QString& whenEmpty);

// Empties a field; a number field shows its empty value at once.
void clearEdit(QLineEdit* edit);

// A double click in `field` clicks `button` (the picker beside it).
void doubleClickClicks(QWidget* field, QAbstractButton* button);

}
