#pragma once
#include "platform/ui/DBGrid.h"
#include "platform/ui/Forms.h"
#include <QPushButton>

// The member levels: kept here (add, delete) and chosen here for the member dialog, which
// receives the level and its current discount (chosen).
class TFdj1 : public ui::Dialog {
    Q_OBJECT
public:
    explicit TFdj1(QWidget* owner);

    QPushButton *xuan, *xin, *chu, *guan;
    ui::DBGrid* DBGrid1;

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void xuanClick();
    void xinClick();
    void chuClick();

signals:
    void chosen(const QString& level, const QString& discount);
};

extern TFdj1* Fdj1;
