#pragma once
#include "Debts.h"
#include "PartyDialog.h"

// A repayment of one debt bill, chosen in the bill picker: the party and the number come from
// the bill, the outstanding amount is looked up whenever the number changes. Saving stores the
// repayment "已审核" and takes its amount off the bill in one transaction (a bill that comes
// to exactly 0 is deleted); a negative amount is a refund.
class TRepaymentDialog : public TPartyDialog {
    Q_OBJECT
public:
    TRepaymentDialog(const Debts::Side& side, QWidget* owner);

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6;   // party, bill, outstanding, amount, handler, remark
    QToolButton *SpeedButton1, *SpeedButton2;

    // 新增: today, nothing chosen; 修改 on the repayment list's current row.
    void startAdding(const QString& kind);
    void startModifying(const QString& kind);
    // What the bill picker copies in: the party, then the number (which looks up the outstanding).
    void chooseBill(const QStringList& party, const QString& number);

    void FormShow() override;
    void Edit2Change();

protected:
    // Builds the fields after the party's: `party` the fields the bill fills, first the one on the line.
    void addFields(const std::vector<QLineEdit*>& party, const QString& outstandingLabel, const QString& amountLabel,
                   const QString& refundNote, const QString& zeroOwed, const QString& zeroPaid);
    void writeColumns() override;
    void applyEffects() override;
    void clearForNext() override;
    virtual void SpeedButton1Click() = 0;
    void SpeedButton2Click();

    const Debts::Side& side;
    std::vector<QLineEdit*> parties;
    QString pickerTag;   // the employee picker's tag: "tjfkfx" / "tjskfx"
};

// The shop pays a vendor (fkfx).
class TFtjfkfx1 : public TRepaymentDialog {
    Q_OBJECT
public:
    explicit TFtjfkfx1(QWidget* owner);

protected:
    void SpeedButton1Click() override;
};

// A customer pays the shop (skfx); the member's name stands beside the card.
class TFtjskfx1 : public TRepaymentDialog {
    Q_OBJECT
public:
    explicit TFtjskfx1(QWidget* owner);

    QLineEdit* Edit7;   // member name

protected:
    void SpeedButton1Click() override;
};

extern TFtjfkfx1* Ftjfkfx1;
extern TFtjskfx1* Ftjskfx1;
