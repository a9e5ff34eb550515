#pragma once
#include "platform/ui/Forms.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The login: choose an operator, type the password. It ends on success, leaving
// DM1->AQyhsz1 on the operator's row, or on 取消, which ends the program.
class TFdl1 : public ui::Dialog {
    Q_OBJECT
public:
    explicit TFdl1(QWidget* parent = nullptr);

    QComboBox* ComboBox1;      // 用户名称
    QLineEdit* Edit1;          // 用户密码
    QToolButton* SpeedButton1; // 确定
    QToolButton* SpeedButton2; // 取消
    QLabel* Label3;            // 系统管理员的默认密码

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void SpeedButton1Click();
    void SpeedButton2Click();

protected:
    // No close box: the window system's close command is discarded.
    void closeEvent(QCloseEvent* e) override;
};

extern TFdl1* Fdl1;
