#pragma once
#include "platform/report/Report.h"
#include "platform/ui/Forms.h"
#include <QWidget>
#include <initializer_list>
#include <utility>

// The shop information's text of a column; the row is opened first when it is closed.
QString shopText(const char* column);

// Points a ticket's print form and its data texts at the ticket's lines, DM1->AQxsc1.
void bindTicketLines(report::Report& report, std::initializer_list<std::pair<report::DataText*, const char*>> texts);

// What a sales document shows of its ticket, as the screen that prints it holds it.
struct SalesDocumentTicket {
    QString date;            // rq "yyyy-mm-dd"
    QString number;          // dh
    QString customer;        // member name, two blanks, address and telephone
    QString salesperson;     // jsr
    QString remark;          // bz
    QString totalQuantity;   // as shown
    QString totalAmount;     // as shown, unrounded
};

// The hidden 241 × 93 mm sales document: the shop's print name + "销售单", the ticket's
// head, a boxed column head, one ruled row per line of DM1->AQxsc1, the totals with the total
// amount in words, the salesperson, the operator and the shop's two document footers.
//   Fdyxsd1->fill(ticket);  Fdyxsd1->QuickRep1->Print();   // or ReportTitle + Preview()
class TFdyxsd1 : public QWidget, public ui::GlobalPointer {
    Q_OBJECT
public:
    explicit TFdyxsd1(QWidget* parent = nullptr);

    // Fills the form from the ticket, the lines of DM1->AQxsc1, the shop information and the
    // logged-in operator.
    void fill(const SalesDocumentTicket& ticket);

    report::Report* QuickRep1;
    report::Label *QRLdw, *QRLdh2, *QRLrq2, *QRLkh2, *QRLbz2, *QRLdx, *e1, *e2, *QRLjsr2, *QRLyhm2, *dybz1, *dybz2;
    report::DataText *QRD3, *QRD4, *QRD5, *QRD6, *QRD7;
};

extern TFdyxsd1* Fdyxsd1;
