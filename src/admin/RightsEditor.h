#pragma once
#include "platform/ui/Forms.h"

class QCheckBox;
class QComboBox;
class QPushButton;

// Grants rights to an operator: one check box per right; 授权 replaces the operator's rights
// with the ticked ones. The administrator's rights are not changed here.
class TFquanxian1 : public ui::Dialog {
    Q_OBJECT
public:
    explicit TFquanxian1(QWidget* parent = nullptr);

    QComboBox* ComboBox1;    // 选择操作员
    QCheckBox *CB1, *CB2, *CB3, *CB4, *CB5, *CB6, *CB7, *CB8, *CB9;
    QPushButton* BitBtn1;    // 授权
    QPushButton* BitBtn2;    // 全选
    QPushButton* BitBtn3;    // 全否
    QPushButton* BitBtn4;    // 关闭

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void ComboBox1Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();

private:
    QList<QCheckBox*> boxes() const;
    bool grant(const QString& op);
};

extern TFquanxian1* Fquanxian1;
