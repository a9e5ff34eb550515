#pragma once
#include "platform/ui/Forms.h"

class QHBoxLayout;
class QPushButton;

// What the administrative dialogs share: the main button BitBtn1 and the closing button
// BitBtn2 at the bottom right, and Esc clicking BitBtn2.
class AdminDialog : public ui::Dialog {
    Q_OBJECT
public:
    QPushButton *BitBtn1, *BitBtn2;

    virtual void BitBtn1Click() = 0;
    virtual void BitBtn2Click();
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

protected:
    AdminDialog(QWidget* parent, const QString& caption, const QString& mainButton, const QString& closeButton);
    // The row holding both buttons, for the dialog's layout.
    QHBoxLayout* buttonRow();
};
