#include "sales/Posting.h"
#include "accounts/Debts.h"
#include "common/ControlsOff.h"
#include "common/LoggedIn.h"
#include "platform/types/Clock.h"
#include "data/DataModule.h"
#include "platform/db/Sql.h"
#include "stock/StockMovement.h"
#include <algorithm>
#include <stdexcept>
#include <initializer_list>

namespace Posting {

namespace {

Currency number(const QString& text) { return Currency::parse(text).value_or(Currency()); }

void run(const QString& sql)
{
    Query q(DM1->ADOC1);
    q.SQL.setText(sql);
    q.ExecSQL();
}

// After a rollback the shared queries still hold the rows written in the undone transaction;
// they are read again, each keeping its cursor position, so no window shows what is not stored.
void reread(std::initializer_list<Query*> queries)
{
    for (Query* q : queries) {
        if (!q->Active())
            continue;
        const int at = q->RecNo();
        try {
            q->Close();
            q->Open();
            if (at >= 0 && !q->IsEmpty())
                q->MoveTo(std::min(at, q->RecordCount() - 1));
        } catch (...) {
            // The failure being reported is the one that counts; this query stays closed.
        }
    }
}

// Runs `work` in one transaction: committed whole, or rolled back and the queries it wrote
// through read again before the failure goes on to the caller.
template <class Work> void atomically(std::initializer_list<Query*> written, Work work)
{
    try {
        Transaction t(*DM1->ADOC1);
        work();
        t.commit();
    } catch (...) {
        reread(written);
        throw;
    }
}

void writeHeader(const SaleTicket& ticket, const QString& audit)
{
    Query& header = *DM1->AQxsz1;
    auto set = [&](const char* column, const QString& value) { header.FieldByName(QLatin1String(column)).setAsString(value); };
    if (ticket.resumed) {
        // Another window may have moved the shared query off the resumed ticket meanwhile.
        if (header.IsEmpty() || header.FieldByName(QStringLiteral("dh")).AsString() != ticket.number) {
            header.Close();
            header.SQL.setText(QStringLiteral("SELECT * FROM xsglz where dh=") + Sql::quote(ticket.number));
            header.Open();
        }
        if (header.IsEmpty())
            throw std::runtime_error(QStringLiteral("销售单%1已不存在").arg(ticket.number).toStdString());
        header.Edit();
    } else {
        header.Append();
        set("dh", ticket.number);
        set("kdrq", Clock::todayText());
    }
    set("shbj", audit);
    set("zhidan", LoggedIn::operatorName);
    set("rq", ticket.salesDate);
    set("jsr", ticket.salesperson);
    set("hybm", ticket.card);
    set("hymc", ticket.member);
    set("bcjf", ticket.points);
    set("bz", ticket.remark);
    set("hjsl", ticket.totalQuantity);
    set("hjje", ticket.totalAmount);
    header.Post();
}

// One sales ledger row per line, appended through DM1->AQxsfx1 when it is open, so that a
// sales detail list shows it. When it is closed the row goes straight into the table: opening
// it would read the whole ledger into memory at the counter.
void writeLedgerRow(Query& ledger, Query& line, const SaleTicket& ticket)
{
    ledger.Append();
    for (const char* column : {"txm", "ppgg", "dw", "sl", "jg", "je", "cbjg", "cbje", "maoli"})
        ledger.FieldByName(QLatin1String(column)).setAsString(line.FieldByName(QLatin1String(column)).AsString());
    ledger.FieldByName(QStringLiteral("dh")).setAsString(ticket.number);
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
    StockMovement::moveAtStockCost({text("txm"), text("ppgg"), text("dw")}, -sold,
                                   {.price = text("cbjg"), .quantity = (-sold).general(), .amount = {}});
}

void creditMember(const SaleTicket& ticket, Currency due)
{
    Query& members = *DM1->AQkh1;
    members.Close();
    members.SQL.Clear();
    members.SQL.Add(QStringLiteral("SELECT * FROM kh"));
    members.SQL.Add(QStringLiteral("where bm=") + Sql::quote(ticket.card));
    members.SQL.Add(QStringLiteral("and mc=") + Sql::quote(ticket.member));
    members.Open();
    if (members.IsEmpty())
        return;
    members.First();
    members.Edit();
    Field points = members.FieldByName(QStringLiteral("zjf"));
    Field spent = members.FieldByName(QStringLiteral("zxf"));
    points.setAsCurrency(points.AsCurrency() + number(ticket.points));
    spent.setAsCurrency(spent.AsCurrency() + due);
    members.Post();
}

}

void storeTicket(const SaleTicket& ticket, const QString& audit)
{
    atomically({DM1->AQxsz1}, [&] {
        writeHeader(ticket, audit);
        run(QStringLiteral("update xsglc\nset bj='yz'\nwhere bj='dz'"));
        if (ticket.resumed)
            run(QStringLiteral("delete from xsglc\nwhere bj='ds'"));
    });
}

void postSale(const SaleTicket& ticket, Currency due, Currency paid)
{
    atomically({DM1->AQxsfx1, DM1->AQkcfx1, DM1->AQysfx1, DM1->AQkh1}, [&] {
        Query straight(DM1->ADOC1);
        if (!DM1->AQxsfx1->Active()) {
            straight.SQL.setText(QStringLiteral("select*from xsfx where 0"));
            straight.Open();
        }
        Query& ledger = DM1->AQxsfx1->Active() ? *DM1->AQxsfx1 : straight;
        Query& lines = *DM1->AQxsc1;
        {
            ControlsOff still(&lines);
            for (lines.First(); !lines.Eof(); lines.Next()) {
                writeLedgerRow(ledger, lines, ticket);
                takeFromStock(lines);
            }
        }
        // Short of the amount due the customer owes the rest; a refund paid back short leaves
        // the shop owing it, a bill below zero.
        if (paid < due || (due < Currency() && paid > due))
            Debts::recordSaleDebt({.ticket = ticket.number, .date = ticket.salesDate, .card = ticket.card,
                                   .member = ticket.member, .handler = ticket.salesperson, .owed = due - paid});
        creditMember(ticket, due);
    });
}

void checkOut(const SaleTicket& ticket, Currency due, Currency paid)
{
    atomically({DM1->AQxsz1}, [&] {
        storeTicket(ticket, CheckedOut);
        postSale(ticket, due, paid);
    });
}

}
