#pragma once
#include "AdminDialog.h"

// Compacts the database file after asking.
class TFyasuo1 : public AdminDialog {
    Q_OBJECT
public:
    explicit TFyasuo1(QWidget* parent = nullptr);
    void BitBtn1Click() override;
};

extern TFyasuo1* Fyasuo1;
