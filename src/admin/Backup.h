#pragma once
#include "BackupFileDialog.h"

// Writes a checked snapshot of the database to a backup file, by default one per day in the
// backup folder.
class TFbeifen1 : public BackupFileDialog {
    Q_OBJECT
public:
    explicit TFbeifen1(QWidget* parent = nullptr);
    void FormShow() override;
    void SpeedButton1Click() override;
    void BitBtn1Click() override;
};

extern TFbeifen1* Fbeifen1;
