#pragma once
#include "platform/ui/Forms.h"

class QLineEdit;
class QPushButton;

// Locks the program until the current operator types their password; 取消 ends the program.
class TFlikai1 : public ui::Dialog {
    Q_OBJECT
public:
    explicit TFlikai1(QWidget* parent = nullptr);

    QLineEdit* Edit1;       // 当前用户, filled by the caller
    QLineEdit* Edit2;       // 用户密码
    QPushButton* BitBtn1;   // 解锁
    QPushButton* BitBtn2;   // 取消

    void FormShow() override;
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    // No close box: only the password or 取消 ends the lock.
    void closeEvent(QCloseEvent* e) override;
};

extern TFlikai1* Flikai1;
