#pragma once
#include "platform/report/Report.h"
#include "platform/ui/Forms.h"
#include <QWidget>

// What a 57 mm receipt shows beside the ticket's lines, as the checkout has it.
struct ReceiptTicket {
    QString number;   // dh
    QString time;     // "yyyy-mm-dd  hh:mm:ss"
    QString due, paid, change;   // "0.0"
    QString member;   // card + " " + name, or "无卡顾客"
    QString points;   // points + " 总分：" + total, or "无积分"
};

// The hidden 57 × 70 mm receipt of the USB receipt printers, in 宋体 9 pt: the shop's print
// name, number and time, each line of DM1->AQxsc1 as its name over quantity, price and
// amount, then the amounts, the member, the points and the shop's two receipt footers.
// TFdyxsd2 and TFdyxsd3 differ only in their margins.
class TReceiptForm : public QWidget, public ui::GlobalPointer {
    Q_OBJECT
public:
    TReceiptForm(const QMargins& margins, QWidget* parent);

    // Fills the form from the ticket, the lines of DM1->AQxsc1 and the shop information.
    void fill(const ReceiptTicket& ticket);

    report::Report* QuickRep1;
    report::Label *QRLdw, *QRLdh2, *QRLrq2, *QRLyf2, *QRLsf2, *QRLzl2, *QRLkh2, *QRLjf2, *dybz3, *dybz4;
    report::DataText *QRDppgg, *QRDsl, *QRDjg, *QRDje;
};

class TFdyxsd2 : public TReceiptForm {
    Q_OBJECT
public:
    explicit TFdyxsd2(QWidget* parent = nullptr);
};

class TFdyxsd3 : public TReceiptForm {
    Q_OBJECT
public:
    explicit TFdyxsd3(QWidget* parent = nullptr);
};

extern TFdyxsd2* Fdyxsd2;
extern TFdyxsd3* Fdyxsd3;
