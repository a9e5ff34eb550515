#pragma once
#include "common/QueryDialog.h"
#include <QComboBox>

// The query of the sales ticket list: ticket number, member card and name, salesperson, the
// audit mark (全部, 未审核, 已审核) and the date range, its two dates as chosen; the tickets
// found are listed by id.
class TFcxxsd1 : public TQueryDialog {
    Q_OBJECT
public:
    explicit TFcxxsd1(QWidget* owner);

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;
    QComboBox* ComboBox1;

};

extern TFcxxsd1* Fcxxsd1;
