#pragma once
#include "common/RecordDialog.h"

class QComboBox;

// Adds or modifies one employee; name and sex are required and, when adding, the name unique.
class TFtjyg1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TFtjyg1(QWidget* owner);

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8;
    QComboBox* ComboBox1;

    // Modify mode, with the sex taken from the current row as well.
    void openModify(const QString& kind);

protected:
    void writeColumns() override;
};

extern TFtjyg1* Ftjyg1;
