#pragma once
#include "Debts.h"
#include "PartyDialog.h"

class TDebtList;

// A debt bill keyed in by hand, on the shared bill query of its list: date, party, amount
// owed (< 0: owed the other way), handler and remark, under a number of the day. Adding keeps
// the dialog open for the next bill with the next number; a save brings the list's total up
// to date.
class TDebtBillDialog : public TPartyDialog {
    Q_OBJECT
public:
    TDebtBillDialog(const Debts::Side& side, QWidget* owner);

    QLineEdit* dh;   // the bill number, hidden
    QToolButton *SpeedButton1, *SpeedButton2;

    // 新增 with the day's next number; 修改 on the list's current row.
    void startAdding(const QString& kind, const QString& number);
    void startModifying(const QString& kind);
    void BitBtn1Click() override;

protected:
    // After the party fields and their checks: amount, handler and remark with theirs.
    void addAmountHandlerRemark(const QString& amountLabel, const QString& zeroMessage, const QString& remarkName);
    void writeColumns() override;
    void saved() override;
    void clearForNext() override;
    virtual void SpeedButton1Click() = 0;
    void SpeedButton2Click();

    const Debts::Side& side;
    std::vector<QLineEdit*> parties;   // vendor, or card and name
    QLineEdit *amount = nullptr, *handler = nullptr, *remark = nullptr;
    QString pickerTag;   // the employee picker's tag: "tjyffx" / "tjysfx"
};

// A bill the shop owes a vendor (yffx).
class TFtjyffx1 : public TDebtBillDialog {
    Q_OBJECT
public:
    explicit TFtjyffx1(QWidget* owner);

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;   // vendor, amount, handler, remark

    void FormShow() override;

protected:
    void SpeedButton1Click() override;
};

// A bill a customer owes the shop (ysfx): the member by card, the name looked up.
class TFtjysfx1 : public TDebtBillDialog {
    Q_OBJECT
public:
    explicit TFtjysfx1(QWidget* owner);

    QLineEdit *Edit1, *Edit4, *Edit2, *Edit3, *Edit5;   // card, name, amount, handler, remark

    void FormShow() override;
    void Edit1Change();

protected:
    void SpeedButton1Click() override;
};

extern TFtjyffx1* Ftjyffx1;
extern TFtjysfx1* Ftjysfx1;
