#pragma once
#include "platform/ui/Forms.h"

class QPushButton;
namespace ui { class DBGrid; }

// The operator list: every operator with its password, and the ways to add, modify,
// delete them and edit their rights.
class TFyhsz1 : public ui::Dialog {
    Q_OBJECT
public:
    explicit TFyhsz1(QWidget* parent = nullptr);

    ui::DBGrid* DBGrid1;
    QPushButton* BitBtn1;   // 新增
    QPushButton* BitBtn2;   // 修改
    QPushButton* BitBtn3;   // 删除
    QPushButton* BitBtn4;   // 权限
    QPushButton* BitBtn5;   // 关闭

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
};

extern TFyhsz1* Fyhsz1;
