#pragma once
#include "CategoryUnitTable.h"

// The goods categories: table lb, shown in the data module's AQlb1.
CodeTable categoryTable();

// Adds or modifies one goods category.
class TFtjlb1 : public TCodeTableDialog {
    Q_OBJECT
public:
    explicit TFtjlb1(QWidget* owner);
};

extern TFtjlb1* Ftjlb1;
