/*
 * Implements the debt rules on each side's shared queries. findBill points a side's bill query at
 * one number; settle and unsettle move qk on the first row found, deleting a bill that reaches 0
 * or remaking a missing one. recordSaleDebt adds or appends a sale's customer bill, and
 * dropTicketBills deletes a ticket's bills. Each rule leaves the shared query reopened, so an open
 * list shows what the last rule left.
 */
#include "Debts.h"
#include "common/SharedQuery.h"
#include "data/DataModule.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

namespace Debts {

// The data sources are reached through lambdas, so DM1 is read only when a rule runs, not when
// these constants are built.
const Side Vendor{QStringLiteral("yffx"), QStringLiteral("YF"), QStringLiteral("fkfx"), {QStringLiteral("ghs")},
                  [] { return DM1->DSyffx1; }, [] { return DM1->DSfkfx1; }};
const Side Customer{QStringLiteral("ysfx"), QStringLiteral("YS"), QStringLiteral("skfx"),
                    {QStringLiteral("hybm"), QStringLiteral("hymc")}, [] { return DM1->DSysfx1; },
                    [] { return DM1->DSskfx1; }};

Query* Side::bills() const { return billSource()->DataSet; }
Query* Side::repayments() const { return repaymentSource()->DataSet; }

// The prefix, the table to number in, and the tables whose numbers count as taken.
DocumentNumber::Series Side::numbers() const { return {prefix, billTable, {billTable, repaymentTable}}; }

namespace {
const QString Owed = QStringLiteral("qk");

void point(Query* q, const QString& table, const QString& where)
{
    reopen(q, {QStringLiteral("SELECT * FROM ") + table, where});
}
}

void findBill(const Side& side, const QString& dh)
{
    point(side.bills(), side.billTable, QStringLiteral("where dh=") + Sql::quote(dh));
}

void settle(const Side& side, const QString& dh, Currency amount)
{
    findBill(side, dh);
    Query* bill = side.bills();
    // With no bill under the number, the rule returns and nothing is written.
    if (bill->IsEmpty())
        return;
    bill->First();
    // Worked examples: with qk 100, a repayment of 30 leaves 70; a repayment of 100 leaves 0 and
    // the bill is deleted; a repayment of 120 leaves -20, owed the other way.
    const Currency left = bill->FieldByName(Owed).AsCurrency() - amount;
    bill->Edit();
    bill->FieldByName(Owed).setAsCurrency(left);
    // The new amount is posted first; a bill at exactly 0 is then removed.
    bill->Post();
    if (left.isZero())
        bill->Delete();
}

void unsettle(const Side& side)
{
    Query* paid = side.repayments();
    const QString dh = paid->FieldByName(QStringLiteral("dh")).AsString();
    const Currency amount = paid->FieldByName(QStringLiteral("je")).AsCurrency();
    findBill(side, dh);
    Query* bill = side.bills();
    if (!bill->IsEmpty()) {
        bill->First();
        bill->Edit();
        // For example, qk 70 and je 30 restore the bill to 100.
        bill->FieldByName(Owed).setAsCurrency(bill->FieldByName(Owed).AsCurrency() + amount);
    } else {
        bill->Append();
        QStringList copied = side.party;
        // The party columns plus date, number, handler and remark are copied; kdrq is left unset.
        copied << QStringLiteral("rq") << QStringLiteral("dh") << QStringLiteral("jsr") << QStringLiteral("bz");
        for (const QString& column : copied)
            bill->FieldByName(column).setAs(paid->FieldByName(column));
        bill->FieldByName(Owed).setAsCurrency(amount);
    }
    bill->Post();
}

void recordSaleDebt(const SaleDebt& debt)
{
    Query* bill = DM1->AQysfx1;
    // Existence is checked with a direct statement on the connection. AQysfx1 is moved onto the
    // bill only when one exists.
    if (!DM1->ADOC1->Execute(QStringLiteral("select 1 from ysfx where dh=") + Sql::quote(debt.ticket))->Eof()) {
        findBill(Customer, debt.ticket);
        bill->First();
        bill->Edit();
        bill->FieldByName(Owed).setAsCurrency(bill->FieldByName(Owed).AsCurrency() + debt.owed);
        bill->Post();
        return;
    }
    // A new bill is appended on whatever statement AQysfx1 already holds, opening it first if it
    // is closed.
    if (!bill->Active())
        bill->Open();
    bill->Append();
    bill->FieldByName(QStringLiteral("dh")).setAsString(debt.ticket);
    bill->FieldByName(QStringLiteral("rq")).setAsString(debt.date);
    bill->FieldByName(QStringLiteral("jsr")).setAsString(debt.handler);
    bill->FieldByName(QStringLiteral("hybm")).setAsString(debt.card);
    bill->FieldByName(QStringLiteral("hymc")).setAsString(debt.member);
    bill->FieldByName(Owed).setAsCurrency(debt.owed);
    bill->FieldByName(QStringLiteral("bz")).setAsString(debt.ticket);
    bill->FieldByName(QStringLiteral("kdrq")).setAsString(debt.date);
    bill->Post();
}

void dropTicketBills(const QString& ticket)
{
    Query* bills = DM1->AQysfx1;
    runThrough(bills, {QStringLiteral("delete from ysfx"), QStringLiteral("where dh=") + Sql::quote(ticket)});
    // After the delete, the query is reopened on the where line whose number matches no bill,
    // leaving it empty.
    point(bills, Customer.billTable, QStringLiteral("where dh='刷新数据'"));
}

}
