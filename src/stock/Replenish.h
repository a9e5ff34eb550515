#pragma once
#include "common/FieldDialog.h"
#include <QDateEdit>
#include <QLabel>
#include <QToolButton>

// Tops up one goods item from the stock list: a purchase row of the day, audited at once,
// with the remark "补货" and the operator as handler, at the goods' purchase price, which is
// not shown; the stock follows the moving-average rule. Closes after one save.
class TFxgkcfx3 : public TFieldDialog {
    Q_OBJECT
public:
    explicit TFxgkcfx3(QWidget* owner);

    QDateEdit* DateTimePicker1;     // shown only: a replenishment is dated the day it is saved
    QLineEdit *ghs, *txm, *ppgg, *cgsl, *dw;
    QLineEdit *cgjg, *cgje;         // price and amount, hidden
    QToolButton *SpeedButton1, *SpeedButton3;   // 选择厂商, 选择商品
    QLabel* sao;                    // the scan flag, hidden

    // Vendor and goods empty, quantity, price and amount "0".
    void openEmpty();

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void SpeedButton1Click();
    void SpeedButton3Click();
    void txmChange();
    void cgslChange();
    void BitBtn1Click() override;

signals:
    // The goods' stock row was topped up.
    void stockMoved();

private:
    bool refused();
    void replenish();
};

extern TFxgkcfx3* Fxgkcfx3;
