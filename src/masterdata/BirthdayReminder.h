#pragma once
#include "common/RecordList.h"
#include <QLabel>

// The members whose birthday falls on one of the next five days, one day at a time; it opens
// on the day after tomorrow.
class TFtixing1 : public TRecordList {
    Q_OBJECT
public:
    explicit TFtixing1(QWidget* parent = nullptr);

    QLabel* ST1;   // the day shown

    void FormShow() override;
    void SB33Click() override { showDay(SB33, 4); }
    void SB44Click() override { showDay(SB44, 3); }
    void SB55Click() override { showDay(SB55, 2); }
    void SB66Click() override { showDay(SB66, 1); }
    void SB77Click() override { showDay(SB77, 0); }
    void SB88Click() override;

private:
    void showDay(QToolButton* button, int daysAhead);
};

extern TFtixing1* Ftixing1;
