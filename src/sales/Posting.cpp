#include "sales/Posting.h"
#include "accounts/Debts.h"
#include "sales/MemberAccount.h"
#include "common/DocumentNumber.h"
#include "common/LoggedIn.h"
#include "common/SharedQuery.h"
#include "platform/types/Clock.h"
#include "data/DataModule.h"
#include "platform/db/Sql.h"
#include "sales/TicketNumber.h"
#include "stock/StockMovement.h"

namespace Posting {

namespace {

QString dhLine(const QString& dh) { return QStringLiteral("where dh=") + Sql::quote(dh); }

// The ticket's lines as the counter sees them, read afresh from the table: another window may
// have pointed the shared line query elsewhere, another counter may have changed the ticket.
void readLines(Query& lines, const SaleTicket& ticket)
{
    lines.SQL.setText(TicketLines::view(ticket.number, ticket.edits));
    lines.Open();
}

bool headerHolds(const QString& number)
{
    return !DM1->ADOC1->Execute(QStringLiteral("select 1 from xsglz ") + dhLine(number))->Eof();
}

// What the database holds now decides the number; `lines` are the ticket's lines read afresh.
QString settle(const SaleTicket& ticket, Query& lines)
{
    QString stored = ticket.number;
    if (ticket.resumed) {
        const auto header = DM1->ADOC1->Execute(QStringLiteral("select shbj from xsglz where dh=") + Sql::quote(stored));
        if (header->Eof() || header->Fields(0).AsString() != AuditMark::NotAudited)
            throw Refused(Refused::TicketGone, QStringLiteral("本单已在别处结帐或删除，不可再保存！"));
    } else if (headerHolds(stored)) {
        const auto free = DocumentNumber::nextFree(*DM1->ADOC1, TicketNumber::Series, stored);
        if (!free)
            throw Refused(Refused::NoNumberLeft, DocumentNumber::limitMessage);
        stored = *free;
    }
    // The amount due and the header's totals come from the screen: they must be those of the
    // lines stored and posted.
    const auto sum = TicketLines::totals(lines);
    if (sum.sl != ticket.totalQuantity || sum.je != ticket.totalAmount || sum.bcjf != ticket.points)
        throw Refused(Refused::LinesChanged, QStringLiteral("本单明细已在别处更改，请核对后重新保存！"));
    return stored;
}

void writeHeader(const SaleTicket& ticket, const QString& number, const QString& audit)
{
    Query& header = *DM1->AQxsz1;
    auto set = [&](const char* column, const QString& value) { header.FieldByName(QLatin1String(column)).setAsString(value); };
    auto setMoney = [&](const char* column, Currency value) { header.FieldByName(QLatin1String(column)).setAsCurrency(value); };
    if (ticket.resumed) {
        // Another window may have moved the shared query off the resumed ticket meanwhile.
        if (header.IsEmpty() || header.FieldByName(QStringLiteral("dh")).AsString() != ticket.number) {
            reopen(&header, {QStringLiteral("SELECT * FROM xsglz where dh=") + Sql::quote(ticket.number)});
        }
        // As stored now: another counter may have changed the suspended ticket meanwhile.
        header.RefreshRecord();
        header.Edit();
    } else {
        header.Append();
        set("dh", number);
        set("kdrq", Clock::todayText());
    }
    set("shbj", audit);
    set("zhidan", LoggedIn::operatorName);
    set("rq", ticket.salesDate);
    set("jsr", ticket.salesperson);
    set("hybm", ticket.card);
    set("hymc", ticket.member);
    setMoney("bcjf", ticket.points);
    set("bz", ticket.remark);
    setMoney("hjsl", ticket.totalQuantity);
    setMoney("hjje", ticket.totalAmount);
    header.Post();
}

// One sales ledger row per line, appended through DM1->AQxsfx1 when it is open, so that a
// sales detail list shows it. When it is closed the row goes straight into the table: opening
// it would read the whole ledger into memory at the counter.
void writeLedgerRow(Query& ledger, Query& line, const SaleTicket& ticket, const QString& number)
{
    ledger.Append();
    for (const char* column : {"txm", "ppgg", "dw", "sl", "jg", "je", "cbjg", "cbje", "maoli"})
        ledger.FieldByName(QLatin1String(column)).setAs(line.FieldByName(QLatin1String(column)));
    ledger.FieldByName(QStringLiteral("dh")).setAsString(number);
    ledger.FieldByName(QStringLiteral("rq")).setAsString(ticket.salesDate);
    ledger.FieldByName(QStringLiteral("hybm")).setAsString(ticket.card);
    ledger.FieldByName(QStringLiteral("hymc")).setAsString(ticket.member);
    ledger.FieldByName(QStringLiteral("jsr")).setAsString(ticket.salesperson);
    ledger.FieldByName(QStringLiteral("bz")).setAsString(ticket.remark);
    ledger.Post();
}

// The line's quantity leaves the stock; goods no longer there come back as an "未知" row
// at the line's cost price with the quantity owed.
void takeFromStock(Query& line)
{
    auto text = [&](const char* column) { return line.FieldByName(QLatin1String(column)).AsString(); };
    const Currency sold = line.FieldByName(QStringLiteral("sl")).AsCurrency();
    StockMovement::moveAtStockCost(StockMovement::goodsOf(line), -sold,
                                   {.price = text("cbjg"), .quantity = (-sold).general(), .amount = {}});
}

// Every stored line of the ticket goes back into the stock by the plain rule; DM1->AQxsc1 is
// left on them.
void returnLinesToStock(const QString& dh)
{
    Query& lines = *DM1->AQxsc1;
    reopen(&lines, {QStringLiteral("SELECT * FROM xsglc"), dhLine(dh), TicketLines::StoredOnly});
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const auto text = [&lines](const char* f) { return lines.FieldByName(QLatin1String(f)).AsString(); };
        StockMovement::moveAtStockCost(StockMovement::goodsOf(lines), lines.FieldByName(QStringLiteral("sl")).AsCurrency(),
                                       {.price = text("cbjg"), .quantity = text("sl"), .reversal = true});
    }
}

// The ticket's ledger rows and its customer bills, repaid in part or not. The sales detail
// list (as the debt list) shows nothing until it is queried again.
void dropLedgerAndDebts(const QString& dh)
{
    runThrough(DM1->AQxsfx1, {QStringLiteral("delete from xsfx"), dhLine(dh)});
    Debts::dropTicketBills(dh);
    reopen(DM1->AQxsfx1, {QStringLiteral("SELECT * FROM xsfx"), QStringLiteral("where dh='刷新数据'")});
}

// Inside the store's transaction: the header and the line marks, under the number answered.
QString store(const SaleTicket& ticket, const QString& audit, Query& lines)
{
    const QString number = settle(ticket, lines);
    if (number != ticket.number)
        TicketLines::renumber(*DM1->ADOC1, ticket.number, number, ticket.edits);
    writeHeader(ticket, number, audit);
    TicketLines::store(*DM1->ADOC1, number, ticket.edits);
    return number;
}

void postSale(const SaleTicket& ticket, const QString& number, Query& lines, Currency paid)
{
    const Currency due = dueOf(ticket.totalAmount);
    Query straight(DM1->ADOC1);
    if (!DM1->AQxsfx1->Active()) {
        straight.SQL.setText(QStringLiteral("select*from xsfx where 0"));
        straight.Open();
    }
    Query& ledger = DM1->AQxsfx1->Active() ? *DM1->AQxsfx1 : straight;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        writeLedgerRow(ledger, lines, ticket, number);
        takeFromStock(lines);
    }
    // Short of the amount due the customer owes the rest; a refund paid back short leaves
    // the shop owing it, a bill below zero.
    if (paid < due || (due < Currency() && paid > due))
        Debts::recordSaleDebt({.ticket = number, .date = ticket.salesDate, .card = ticket.card,
                               .member = ticket.member, .handler = ticket.salesperson, .owed = due - paid});
    // Without a member row of the ticket's card and name (the walk-in customer of a shop file
    // made before she had one) nothing is credited.
    MemberAccount::credit(MemberAccount::Member::ofTicket(ticket.card, ticket.member),
                          {.points = ticket.points, .spending = due});
}

}

Currency dueOf(Currency total) { return total.rounded(1); }

QString numberFor(const SaleTicket& ticket)
{
    Query lines(DM1->ADOC1);
    readLines(lines, ticket);
    return settle(ticket, lines);
}

QString storeTicket(const SaleTicket& ticket, const QString& audit)
{
    Transaction t(*DM1->ADOC1);
    Query lines(DM1->ADOC1);
    readLines(lines, ticket);
    const QString number = store(ticket, audit, lines);
    t.commit();
    return number;
}

QString checkOut(const SaleTicket& ticket, Currency paid)
{
    Transaction t(*DM1->ADOC1);
    Query lines(DM1->ADOC1);
    readLines(lines, ticket);
    const QString number = store(ticket, AuditMark::Audited, lines);
    postSale(ticket, number, lines, paid);
    t.commit();
    return number;
}

AuditMark::Refusal takeBack(Query& header)
{
    const auto field = [&header](const char* f) { return header.FieldByName(QLatin1String(f)); };
    const QString dh = field("dh").AsString();
    if (!MemberAccount::debit(MemberAccount::Member::ofTicket(field("hybm").AsString(), field("hymc").AsString()),
                              {.points = field("bcjf").AsCurrency(), .spending = dueOf(field("hjje").AsCurrency())}))
        return MemberAccount::NoMember;
    returnLinesToStock(dh);
    dropLedgerAndDebts(dh);
    return {};
}

void deleteTicket(Query& header)
{
    const QString dh = header.FieldByName(QStringLiteral("dh")).AsString();
    Transaction together(*DM1->ADOC1);
    runThrough(DM1->AQxsc1, {QStringLiteral("delete from xsglc"), dhLine(dh), TicketLines::StoredOnly});
    dropLedgerAndDebts(dh);
    header.Delete();
    together.commit();
}

}
