#pragma once
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

class Query;
class QWidget;

// How a picker reaches the dialog that called it. The caller creates the picker with itself as
// owner, so the picker finds each receiving field among its owner's children by the object name
// its tag lists ("Edit1", "hybm", the scan flag "sao"). A caller therefore names its receiving
// fields as the tags list them; a field that is missing is a fault of the caller and is reported.
namespace PickerFields {

// Writes `text` into the owner's field `field` (a line edit, a label or any widget with a
// writable "text"), as if typed there: the field's change handler runs.
void write(QWidget* owner, const QString& field, const QString& text);

// A tag's fill: copies the current row's columns, as text and in the order given, into the
// owner's fields: {{"txm", "Edit4"}, {"ppgg", "Edit5"}}.
std::function<void(Query*)> copy(QWidget* owner, std::initializer_list<std::pair<QString, QString>> columnsToFields);

}
