#pragma once
#include "AdminDialog.h"

class QLabel;
class QLineEdit;
class QToolButton;

// The layout the backup and restore dialogs share: one backup file name with a browse
// button, the action button and 取消. Enter in the name runs the action, or browses while
// the name is empty.
class BackupFileDialog : public AdminDialog {
    Q_OBJECT
public:
    QLabel* Label1;
    QLineEdit* Edit1;
    QToolButton* SpeedButton1;

    virtual void SpeedButton1Click() = 0;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

    static QString fileFilter();

protected:
    BackupFileDialog(QWidget* parent, const QString& caption, const QString& prompt, const QString& action);
    // Whether a file is named; an empty name is refused with the message and a browse.
    bool haveFileName();
};
