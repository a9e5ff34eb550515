#pragma once
#include "AdminDialog.h"

class QCheckBox;

// Empties chosen groups of tables, keeping the rows the program relies on: the
// administrator with its rights and the walk-in member level.
class TFqingkong1 : public AdminDialog {
    Q_OBJECT
public:
    explicit TFqingkong1(QWidget* parent = nullptr);

    QCheckBox *CB1, *CB0, *CB2, *CB3, *CB4, *CB5;

    void BitBtn1Click() override;
};

extern TFqingkong1* Fqingkong1;
