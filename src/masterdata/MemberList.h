#pragma once
#include "common/RecordList.h"

// The member list: every member, with import, add, modify (the administrator only), delete,
// the card state marks, query, print and export. Unusable cards are drawn red.
class TFkh1 : public TRecordList {
    Q_OBJECT
public:
    explicit TFkh1(QWidget* parent = nullptr);

    QAction* N4;

    void SB33Click() override;
    void SB44Click() override;
    void SB55Click() override;
    void SB66Click() override;
    void SB77Click() override;
    void SB88Click() override;
    void N3Click();
    void N4Click();

private:
    void mark(const QString& state, const QString& alreadyText);
};

extern TFkh1* Fkh1;
