#pragma once
#include "common/QueryDialog.h"
#include <QComboBox>

// The exchange list's query: member card, code, gift name and handler as parts of their
// columns, the audit state and the date range.
class TFcxdui1 : public TQueryDialog {
    Q_OBJECT
public:
    explicit TFcxdui1(QWidget* owner);

    QComboBox* ComboBox1;                        // 审核: 全部, 未审核, 已审核
    QLineEdit *Edit4, *Edit1, *Edit2, *Edit3;   // member card, code, gift name, employee

    void FormShow() override;
};

extern TFcxdui1* Fcxdui1;
