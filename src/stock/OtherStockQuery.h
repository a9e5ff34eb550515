#pragma once
#include "OtherStockSide.h"
#include "common/QueryDialog.h"
#include <QComboBox>
#include <QLabel>

// The query of both other stock lists; its hidden tag ("rkfx" or "ckfx") names the list.
// Every text matches as a part ("like '%text%'"), an empty one matches every filled column.
class TListWindow;

class TFcxrk1 : public TQueryDialog {
    Q_OBJECT
public:
    TFcxrk1(const OtherStockSide& side, QWidget* owner);

    QLabel* ST1;            // the query tag
    QComboBox* ComboBox1;   // 审核: 全部, 已审核, 未审核
    QLineEdit *Edit4, *Edit1, *Edit2, *Edit3;   // type, code, name, employee

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
};

extern TFcxrk1* Fcxrk1;

// The query dialog over the side's list, shown modally; what it finds shows in the list.
void showQuery(const OtherStockSide& side, TListWindow* list);
