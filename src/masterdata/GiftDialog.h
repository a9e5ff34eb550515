#pragma once
#include "common/RecordDialog.h"

// Adds or modifies one gift: its name, the code "无" when none is typed, the unit chosen from
// the unit window, and the stock quantity (never zero), unit cost and points needed as
// numbers; the stock value is the quantity times the unit cost. Adding keeps the dialog open
// with only the code emptied; the triple name, code and unit must be new.
class TFtjzp1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TFtjzp1(QWidget* owner);

    static inline const QString Kind = QStringLiteral("赠品资料");

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6;
    QToolButton* SpeedButton1;

    void SpeedButton1Click();
    void Edit2Change();

protected:
    void writeColumns() override;
    void clearForNext() override;
};

extern TFtjzp1* Ftjzp1;
