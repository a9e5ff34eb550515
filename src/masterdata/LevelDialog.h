#pragma once
#include "common/RecordDialog.h"

// Adds member levels, one after the other: a unique name and its discount multiplier.
class TFtjdj1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TFtjdj1(QWidget* owner);

    QLineEdit *Edit1, *Edit2;

    void FormShow() override;
};

extern TFtjdj1* Ftjdj1;
