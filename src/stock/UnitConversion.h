#pragma once
#include "platform/ui/Forms.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

// Moves stock of a goods item from one unit to another (a carton broken into pieces): the
// quantity converted comes off the stock list's current row, the quantity times the typed
// factor goes onto the goods row of the chosen code, name and unit, made when missing.
class TFxgkcfx2 : public ui::Dialog {
    Q_OBJECT
public:
    explicit TFxgkcfx2(QWidget* owner);

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;                       // 当前商品
    QLineEdit *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10;      // 换算商品
    QToolButton* SpeedButton1;                                      // 选择商品
    QPushButton *BitBtn1, *BitBtn2;                                 // 保存, 取消
    QLabel* sao;                                                    // the scan flag, hidden

    // The stock list's current row as the source, the target empty, the numbers "0".
    void openForCurrentRow();

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void SpeedButton1Click();
    void Edit5Change();
    void Edit8Change();
    void BitBtn1Click();
    void BitBtn2Click() { close(); }

signals:
    // Stock went from the source row onto the target row.
    void stockMoved();

private:
    bool refused();
    void convert();
};

extern TFxgkcfx2* Fxgkcfx2;
