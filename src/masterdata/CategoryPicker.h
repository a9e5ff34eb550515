#pragma once
#include "CategoryUnitTable.h"

// The goods categories, kept here and chosen for the goods dialog's category (its receiver).
class TFlb1 : public TCodeTablePicker {
    Q_OBJECT
public:
    explicit TFlb1(QWidget* owner);

protected:
    void runDialog(bool adding) override;
};

extern TFlb1* Flb1;
