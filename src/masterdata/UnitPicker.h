#pragma once
#include "CategoryUnitTable.h"
#include <QLabel>

// The units of measure, kept here and chosen for the dialog named by the caller's tag:
// "tjsp" the goods dialog, "tjzp" the gift dialog.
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
