#pragma once
#include "common/RecordDialog.h"
#include <QDateEdit>

// What the debt and repayment dialogs share beyond a record dialog: the date picker first,
// read-only fields filled by pickers, each with its speed button beside it, notes beside the
// fields and under them.
class TPartyDialog : public TRecordDialog {
    Q_OBJECT
public:
    TPartyDialog(Query* query, QWidget* owner);

    QDateEdit* DateTimePicker1;

protected:
    // A read-only field bound to its column.
    QLineEdit* pickedField(const QString& name, const QString& label, const QString& column);
    static void lookReadOnly(QLineEdit* edit);
    // Text after `field` on its line.
    void noteBeside(QWidget* field, const QString& text);
    // The notes under the fields.
    void addNotes(const QStringList& lines);
    QString dateText() const;
};
