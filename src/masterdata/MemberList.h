#pragma once
#include "common/ListWindow.h"

// The member list: every member, with import, add, modify (the administrator only), delete,
// the card state marks, query, print and export. Unusable cards are drawn red.
class TFkh1 : public TListWindow {
    Q_OBJECT
public:
    explicit TFkh1(QWidget* parent = nullptr);

    QToolButton *SB33, *SB44, *SB55, *SB66, *SB77, *SB88, *SB99, *SB100;
    QAction *N2, *N3, *N4;

    void SB33Click();
    void SB44Click();
    void SB55Click();
    void SB66Click();
    void SB77Click();
    void SB88Click();
    void SB99Click();
    void SB100Click();
    void N3Click();
    void N4Click();

private:
    void mark(const QString& state, const QString& alreadyText);
};

extern TFkh1* Fkh1;
