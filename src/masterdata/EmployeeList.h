#pragma once
#include "common/RecordList.h"

// The employee list: every employee, with add, modify, delete and export.
class TFyg1 : public TRecordList {
    Q_OBJECT
public:
    explicit TFyg1(QWidget* parent = nullptr);

    void SB66Click() override;
    void SB77Click() override;
    void SB88Click() override;

    // The nine columns of an employee grid, shared with the employee picker.
    static std::vector<ui::GridColumn> columns();
};

extern TFyg1* Fyg1;
