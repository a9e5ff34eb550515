#pragma once
#include "common/RecordDialog.h"
#include <QDateEdit>
#include <QToolButton>
#include <vector>

// What the debt and repayment dialogs share beyond a record dialog: the date picker first,
// read-only fields filled by pickers, each with its speed button beside it. A double click on
// such a field clicks its button; Enter in it clicks the button while `whenEmpty` is empty
// and otherwise moves on (to `then` when given).
class TPartyDialog : public TRecordDialog {
    Q_OBJECT
public:
    TPartyDialog(Query* query, QWidget* owner);

    QDateEdit* DateTimePicker1;

    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

protected:
    // A read-only field bound to its column.
    QLineEdit* pickedField(const QString& name, const QString& label, const QString& column);
    // A speed button that takes no focus, placed by the caller (for example with addLine).
    QToolButton* speedButton(const QString& name, const QString& hint);
    // A speed button after `field` on its line.
    QToolButton* addBeside(QWidget* field, const QString& name, const QString& hint);
    static void lookReadOnly(QLineEdit* edit);
    // A widget after `field` on its line.
    void placeBeside(QWidget* field, QWidget* next);
    // Text after `field` on its line.
    void noteBeside(QWidget* field, const QString& text);
    enum DoubleClick { DoubleClickOpens, DoubleClickIgnored };
    void opensPicker(QLineEdit* field, QToolButton* button, QLineEdit* whenEmpty, QWidget* then = nullptr,
                     DoubleClick doubleClick = DoubleClickOpens);
    // The notes under the fields.
    void addNotes(const QStringList& lines);
    QString dateText() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Opener {
        QLineEdit* field;
        QToolButton* button;
        QLineEdit* whenEmpty;
        QWidget* then;
    };
    std::vector<Opener> openers_;
};
