/*
 * Prints a sale's receipt in the form the shop setting dy names: plain text on LPT1, one of two
 * receipt forms, or the ordinary sales document, which can also be previewed. Every print path
 * first refreshes each row of DM1->AQxsc1 from the table. It then takes the header data from the
 * ticket and the due, paid and change amounts from the payment, printed with one decimal. A
 * walk-in ticket, told apart by its level, prints no member and no points.
 */
#include "sales/Receipt.h"
#include "common/ControlsOff.h"
#include "platform/types/Clock.h"
#include "data/DataModule.h"
#include "platform/device/ParallelPort.h"
#include "reports/ReceiptForm.h"
#include "reports/SalesDocument.h"

namespace Receipt {

namespace {

// Width of a text receipt line in bytes; it sets the length of the dashes and the centring of the
// shop name.
constexpr int Columns = 32;
// The level and member name a walk-in ticket carries.
const QString WalkIn = QStringLiteral("无卡顾客");

QString printedNow() { return Clock::now().toString(QStringLiteral("yyyy-MM-dd  hh:mm:ss")); }

// Each line of the ticket as the file holds it now: another counter may have changed one since
// the screen read it (other goods at the same price, the totals unchanged), and the sale is
// stored with the lines the file holds. A line gone meanwhile fails the print, and the sale with
// it. The screen then shows the lines printed.
void readLinesAgain()
{
    Query& lines = *DM1->AQxsc1;
    ControlsOff still(&lines);
    for (lines.First(); !lines.Eof(); lines.Next())
        lines.RefreshRecord();
    // Leaves the query on the first line for whatever reads it next.
    lines.First();
}

void printReceiptForm(TReceiptForm& form, const SaleTicket& ticket, const Payment& payment)
{
    readLinesAgain();
    // Walk-in is decided by the ticket's level, not by its card.
    const bool walkIn = ticket.level == WalkIn;
    form.fill({.number = ticket.number,
               .time = printedNow(),
               .due = payment.due.format1(),
               .paid = payment.paid.format1(),
               .change = payment.change().format1(),
               .member = walkIn ? WalkIn : ticket.card + QLatin1Char(' ') + ticket.member,
               .points = walkIn ? QStringLiteral("无积分") : payment.points + QStringLiteral(" 总分：") + payment.totalPoints});
    form.QuickRep1->Print();
}

void fillDocument(const SaleTicket& ticket)
{
    Fdyxsd1->fill({.date = ticket.salesDate,
                   .number = ticket.number,
                   .customer = ticket.member + QStringLiteral("  ") + ticket.addressPhone,
                   .salesperson = ticket.salesperson,
                   .remark = ticket.remark,
                   .totalQuantity = ticket.totalQuantity.general(),
                   .totalAmount = ticket.totalAmount.general()});
}

}

void print(const SaleTicket& ticket, const Payment& payment)
{
    const QString mode = shopText("dy");
    // A dy value matching none of the four modes prints nothing.
    if (mode == QStringLiteral("并口小票"))
        printText(ticket, payment);
    else if (mode == QStringLiteral("USB口小票1"))
        printReceiptForm(*Fdyxsd2, ticket, payment);
    else if (mode == QStringLiteral("USB口小票2"))
        printReceiptForm(*Fdyxsd3, ticket, payment);
    else if (mode == QStringLiteral("普通单据")) {
        // The ordinary document refreshes the lines as well, before its header is filled.
        readLinesAgain();
        fillDocument(ticket);
        Fdyxsd1->QuickRep1->Print();
    }
}

void printText(const SaleTicket& ticket, const Payment& payment)
{
    const QString name = shopText("mcdy");
    const QString dashes(Columns, QLatin1Char('-'));
    readLinesAgain();
    TextDevice port(QStringLiteral("LPT1"));
    port.rewrite();
    // A name of 32 bytes or more stands flush left, uncut.
    const int indent = std::max(0, int(Columns - ParallelPort::toGbk(name).size()) / 2);
    port.writeLine(QString(indent, QLatin1Char(' ')) + name);
    port.writeLine();
    port.writeLine(QStringLiteral("单号：") + ticket.number);
    port.writeLine(QStringLiteral("日期：") + printedNow());
    port.writeLine();
    port.writeLine(QStringLiteral("品名      数量     单价     金额"));
    port.writeLine(dashes);
    {
        Query& lines = *DM1->AQxsc1;
        ControlsOff still(&lines);
        auto text = [&](const char* column) { return lines.FieldByName(QLatin1String(column)).AsString(); };
        for (lines.First(); !lines.Eof(); lines.Next()) {
            port.writeLine(text("ppgg"));
            // Each line prints its name, then an indented quantity x price = amount, as the line's
            // stored texts.
            port.writeLine(QString(10, QLatin1Char(' ')) + text("sl") + QLatin1Char('x') + text("jg") + QLatin1Char('=') + text("je"));
        }
    }
    port.writeLine(dashes);
    port.writeLine(QStringLiteral("应付：人民币") + payment.due.format1());
    port.writeLine(QStringLiteral("付款：人民币") + payment.paid.format1());
    port.writeLine(QStringLiteral("找零：人民币") + payment.change().format1());
    // Member and points lines print only for a ticket whose level is not the walk-in one.
    if (ticket.level != WalkIn) {
        port.writeLine(QStringLiteral("会员：") + ticket.card + QLatin1Char(' ') + ticket.member);
        port.writeLine(QStringLiteral("积分：") + payment.points + QStringLiteral(" 总分：") + payment.totalPoints);
    }
    // Two closing lines come from the shop settings dybz3 and dybz4.
    port.writeLine(shopText("dybz3"));
    port.writeLine(shopText("dybz4"));
    for (int i = 0; i < 6; ++i)
        port.writeLine();
    port.close();
}

void previewDocument(const SaleTicket& ticket)
{
    fillDocument(ticket);
    // Unlike print, the preview does not refresh the lines first; it shows DM1->AQxsc1 as the
    // screen holds it.
    Fdyxsd1->QuickRep1->ReportTitle = QStringLiteral("打印预览");
    Fdyxsd1->QuickRep1->Preview();
}

}
