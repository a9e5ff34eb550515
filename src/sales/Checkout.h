#pragma once
#include "platform/ui/Forms.h"
#include "sales/Posting.h"
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

// The checkout of the ticket on the entry screen. The entry screen has checked its guards
// (tables open, salesperson, member, card usable, lines) and calls
//   if (auto number = Checkout::run(this, ticket)) { … next number, walk-in defaults (or
//                                                     `new` for a resumed ticket) … }
// The dialog shows the amount due (the ticket's total rounded to one decimal), takes the
// payment, prints when asked (Receipt::print), then stores and posts the ticket in one step
// (Posting::checkOut). run answers the number the ticket was stored under, nothing when it
// was not stored; a store the database refused (Posting::Refused) closes the dialog and is
// thrown on to the entry screen.
namespace Checkout {
std::optional<QString> run(QWidget* owner, const SaleTicket& ticket);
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
    const std::optional<QString>& stored() const { return stored_; }
    const std::optional<Posting::Refused>& refused() const { return refused_; }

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
    // The receipt of the ticket as it is stored under `number`.
    void printReceipt(const QString& number);
    // 累计积分: the member's points as stored now, with this ticket's.
    void showMemberPoints();

    SaleTicket ticket_;
    std::optional<QString> stored_;
    std::optional<Posting::Refused> refused_;
};

extern TFzhaoling1* Fzhaoling1;
