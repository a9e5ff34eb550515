#pragma once
#include "CategoryUnitTable.h"
#include <QLabel>

// The units of measure, kept here and chosen for the caller, whose unit field its tag names:
// "tjsp" the goods dialog's, "tjzp" the gift dialog's.
class TFdw1 : public TCodeTablePicker {
    Q_OBJECT
public:
    explicit TFdw1(QWidget* owner);

    QLabel* xzbj;   // the caller's tag, hidden

protected:
    void runDialog(bool adding) override;
    void choose(const QString& name) override;
};

extern TFdw1* Fdw1;
