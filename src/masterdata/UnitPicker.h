#pragma once
#include "CategoryUnitTable.h"
#include <QLabel>

// The units of measure, kept here and chosen for the caller, which writes its tag ("tjsp" the
// goods dialog, "tjzp" the gift dialog) and hands its unit field as the receiver.
class TFdw1 : public TCodeTablePicker {
    Q_OBJECT
public:
    explicit TFdw1(QWidget* owner);

    QLabel* xzbj;   // the caller's tag, hidden

protected:
    void runDialog(bool adding) override;
};

extern TFdw1* Fdw1;
