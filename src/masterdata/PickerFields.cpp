/*
 * Writes text into the caller's fields, which are found by object name among the owner's children.
 */
#include "PickerFields.h"
#include "platform/db/Query.h"
#include <QLineEdit>
#include <QWidget>
#include <stdexcept>
#include <vector>

namespace PickerFields {

void write(QWidget* owner, const QString& field, const QString& text)
{
    // A null owner or an unknown name leaves target null, which ends in the throw below.
    QWidget* target = owner ? owner->findChild<QWidget*>(field) : nullptr;
    // setText emits textChanged, so the field's change handlers run as if the text were typed.
    if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        edit->setText(text);
        return;
    }
    // setProperty returns false when the widget declares no "text" property, and that case is
    // reported as well.
    if (!target || !target->setProperty("text", text))
        throw std::logic_error(QStringLiteral("选择窗口的调用者没有字段 %1").arg(field).toStdString());
}

std::function<void(Query*)> copy(QWidget* owner, std::initializer_list<std::pair<QString, QString>> columnsToFields)
{
    // The pairs are copied into a vector because the initializer_list would not outlive the
    // returned function.
    return [owner, pairs = std::vector(columnsToFields)](Query* row) {
        for (const auto& [column, field] : pairs)
            write(owner, field, row->FieldByName(column).AsString());
    };
}

}
