#pragma once
#include "platform/ui/Forms.h"
#include <QLineEdit>
#include <QPushButton>
#include <vector>

class QGridLayout;
class QToolButton;

// A picker's speed button "…" with its hint; like a speed button it takes no focus.
QToolButton* pickerButton(QWidget* owner, const QString& name, const QString& hint);

// What record and query dialogs share: a panel of labelled fields in screen order, the main
// button BitBtn1 and 关闭 BitBtn2. Enter moves through the fields and, in the last, clicks
// BitBtn1; Esc clicks BitBtn2; on showing, the first field has the focus.
class TFieldDialog : public ui::Dialog {
    Q_OBJECT
public:
    TFieldDialog(QWidget* owner, const QString& mainButton);

    QWidget* Panel1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;   // 关闭

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    virtual void BitBtn1Click() = 0;
    virtual void BitBtn2Click() { close(); }

protected:
    // A text field on the next line of the panel.
    QLineEdit* addLineEdit(const QString& name, const QString& label);
    // Any field on the next line; it takes part in Enter and focus.
    void addField(const QString& label, QWidget* field);
    // Fields sharing one line, the first in the label column (a label there is right-aligned
    // like a field's caption); labels among them take no focus.
    void addLine(const std::vector<QWidget*>& fields);
    void focusFirst();

    // Enter walks the fields (off for dialogs that route Enter themselves).
    bool enterWalksFields = true;

private:
    void place(QWidget* labelColumn, const std::vector<QWidget*>& rest);
    QGridLayout* grid_;
    std::vector<QWidget*> fields_;
    bool chained_ = false;
};
