#pragma once
#include "common/QueryDialog.h"
#include <QComboBox>

// The conditions on sales detail lines that the detail query and the statistics share:
// code, goods name, salesperson, member card (each "like", always), the direction (全部,
// 销货 sl>0, 退货 sl<0) and the date range. The member card leads the conditions.
class TSalesLineQuery : public TQueryDialog {
    Q_OBJECT
public:
    TSalesLineQuery(const ListQuery& rows, QWidget* owner, const QString& caption, const QString& button);

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;
    QComboBox* ComboBox1;

protected:
    // Enter: from the dates and from each of `toCode` to the code; from the card to the
    // direction and on to `afterDirection`; code, name, salesperson, then the main button.
    void routeEnter(QWidget* afterDirection, const std::vector<QWidget*>& toCode = {});
};

// The query of the sales detail list.
class TFcxxs1 : public TSalesLineQuery {
    Q_OBJECT
public:
    explicit TFcxxs1(QWidget* owner);
};

extern TFcxxs1* Fcxxs1;
