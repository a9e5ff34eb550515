#pragma once
#include "CategoryUnitTable.h"

// The units of measure: table dw, shown in the data module's AQdw1.
CodeTable unitTable();

// Adds or modifies one unit of measure.
class TFtjdw1 : public TCodeTableDialog {
    Q_OBJECT
public:
    explicit TFtjdw1(QWidget* owner);
};

extern TFtjdw1* Ftjdw1;
