#pragma once
#include "BackupFileDialog.h"

// Puts a backup file back in place of the database file.
class TFhuifu1 : public BackupFileDialog {
    Q_OBJECT
public:
    explicit TFhuifu1(QWidget* parent = nullptr);
    void FormShow() override;
    void SpeedButton1Click() override;
    void BitBtn1Click() override;
};

extern TFhuifu1* Fhuifu1;
