#pragma once
#include "common/QueryDialog.h"
#include <QLabel>

// Finds the bills of a party: the shop's by vendor name (tag "yffx"), the customers' by card
// number or member name (tag "ysfx"). The calling list writes its tag into ST1.
class TFcxyffx1 : public TQueryDialog {
    Q_OBJECT
public:
    explicit TFcxyffx1(QWidget* owner);

    QLineEdit* Edit1;   // 往来单位
    QLabel* ST1;        // the tag, hidden

    void BitBtn1Click() override;

protected:
    QStringList extraConditions() const override;
};

extern TFcxyffx1* Fcxyffx1;
