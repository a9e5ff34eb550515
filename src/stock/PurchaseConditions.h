#pragma once
#include "common/QueryDialog.h"
#include <QComboBox>

// The conditions on purchase lines that the purchase query and the purchase statistics ask
// for: the date range, the type (all, purchases, returns), vendor, code, name and handler.
// Every text matches as a part ("like '%text%'"), an empty one matches every filled column.
class TPurchaseConditions : public TQueryDialog {
    Q_OBJECT
public:
    TPurchaseConditions(Query* query, QWidget* owner, const QString& caption,
                        const QString& button);

    QComboBox* ComboBox1;   // 类型: 全部, 进货, 退货
    QLineEdit *Edit4, *Edit1, *Edit2, *Edit3;   // vendor, code, name, employee
};
