#pragma once
#include "common/QueryDialog.h"

class QComboBox;

// Finds income and expense entries by item, handler, category ("全部" for both) and date range.
class TFcxszfx1 : public TQueryDialog {
    Q_OBJECT
public:
    explicit TFcxszfx1(QWidget* owner);

    QComboBox* ComboBox1;   // 全部 / 收入 / 支出
    QLineEdit* Edit1;       // 收支项目
    QLineEdit* Edit2;       // 经办人

    void FormShow() override;
};

extern TFcxszfx1* Fcxszfx1;
