#pragma once
#include "platform/ui/Forms.h"
#include "sales/Posting.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

// The checkout of the ticket on the entry screen. The entry screen has checked its guards
// (tables open, salesperson, member, card usable, lines) and calls
//   if (Checkout::run(this, ticket)) { … next number, walk-in defaults (or `new` for a
//                                        resumed ticket) … }
// The dialog shows the amount due (the ticket's total rounded to one decimal), takes the
// payment, prints when asked (Receipt::print), then stores and posts the ticket in one step
// (Posting::checkOut). run answers true only when the ticket is stored.
namespace Checkout {
bool run(QWidget* owner, const SaleTicket& ticket);
}

// "结帐收款": amounts with one decimal; a refund has a negative amount due and is paid back
// with a payment of the same sign.
class TFzhaoling1 : public ui::Dialog {
    Q_OBJECT
public:
    explicit TFzhaoling1(QWidget* owner);
    ~TFzhaoling1() override;

    // Takes the ticket: its points, the member's points with them, the amount due, payment "0".
    void setTicket(const SaleTicket& ticket);
    bool stored() const { return stored_; }

    QLineEdit *bcjf, *zjf, *yse, *zhifu, *zhaoling;
    QToolButton* SpeedButton1;
    QCheckBox* CheckBox1;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *shen, *dayin;

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void zhifuChange();
    void zhifuExit();
    void yseChange();
    void SpeedButton1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void shenClick();
    void dayinClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Currency due() const;
    Currency paid() const;
    bool rePay(const QString& question, const QString& otherChoice);

    SaleTicket ticket_;
    bool stored_ = false;
};

extern TFzhaoling1* Fzhaoling1;
