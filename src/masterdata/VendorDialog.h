#pragma once
#include "common/RecordDialog.h"

// Adds or modifies one vendor; the name is required and, when adding, unique.
class TFtjghs1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TFtjghs1(QWidget* owner);

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9;
};

extern TFtjghs1* Ftjghs1;
