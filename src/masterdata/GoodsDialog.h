#pragma once
#include "common/RecordDialog.h"
#include <QToolButton>

// Adds or modifies one goods item: category and unit chosen from their pickers, the code
// "无" when none is typed, prices, commissions, opening stock and points factor as numbers,
// and a picture whose path shows in the preview. Adding keeps the dialog open with only the
// code emptied; the triple name, code and unit must be new.
class TFtjsp1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TFtjsp1(QWidget* owner);

    static inline const QString Kind = QStringLiteral("商品资料");
    static inline const QString PictureFilter = QStringLiteral("图像文件 (*.jpg *.jpeg *.bmp *.gif)");

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit11, *Edit12,
        *Edit13;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3;
    QLabel* Image1;

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void Edit3Change();
    void Edit13Change();

protected:
    void writeColumns() override;
    void clearForNext() override;
};

extern TFtjsp1* Ftjsp1;
