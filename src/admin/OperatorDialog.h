#pragma once
#include "platform/ui/Forms.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Adds an operator, changes an operator's password from the operator list, or changes the
// logged-in operator's own password; the caller chooses the mode.
class TFtjyh1 : public ui::Dialog {
    Q_OBJECT
public:
    enum Mode { AddOperator, ModifyOperator, ChangeMine };

    explicit TFtjyh1(QWidget* parent = nullptr);
    // Sets the caption and labels of the mode; the name is shown read-only outside AddOperator.
    void setMode(Mode mode, const QString& name = {});
    Mode mode() const { return mode_; }

    QLineEdit* Edit1;       // 用户名称
    QLineEdit* Edit2;       // password, or the old one
    QLineEdit* Edit3;       // its repetition, or the new one
    QLabel* ST3;
    QLabel* ST4;
    QPushButton* BitBtn1;   // 保存
    QPushButton* BitBtn2;   // 关闭

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void BitBtn1Click();
    void BitBtn2Click();

private:
    void addOperator();
    // Writes the new password over the current row of DM1->AQyhsz1 when the old one matches.
    void replacePassword(const QString& doneText);
    Mode mode_ = AddOperator;
};

extern TFtjyh1* Ftjyh1;
