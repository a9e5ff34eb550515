#pragma once
#include "common/Chooser.h"
#include "platform/db/Query.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

// Lists the suspended tickets (and reversed ones) by member and date, and hands the chosen
// one to the entry screen for further work.
class TFxzxs1 : public TChooser {
    Q_OBJECT
public:
    explicit TFxzxs1(QWidget* owner);

    QCheckBox* CheckBox1;
    QDateEdit *DateTimePicker1, *DateTimePicker2;   // from, to
    QLineEdit *Edit1, *Edit2;                       // member card, member name

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void chaClick() override;
    void xuanClick() override;

signals:
    // The header query stands on the ticket chosen.
    void chosen(Query& header);
};

extern TFxzxs1* Fxzxs1;
