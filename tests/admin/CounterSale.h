#pragma once
#include "data/DataModule.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/types/Currency.h"
#include "sales/Posting.h"

// The counter rings up a ticket of three lines on the data module's connection, as the entry
// screen leaves it for the checkout.
inline SaleTicket ringUpTicket()
{
    auto run = [](const QString& sql) {
        Query q(DM1->ADOC1);
        q.SQL.setText(sql);
        q.ExecSQL();
    };
    auto reopen = [](Query* q, const QString& sql) {
        q->Close();
        q->SQL.setText(sql);
        q->Open();
    };
    // Lines scanned before the last kill belong to no ticket any more.
    run(QStringLiteral("delete from xsglc where bj='dz'"));
    const int next = DM1->ADOC1->Execute(QStringLiteral("select count(*)+1 from xsglz"))->Fields(0).AsInteger();
    const QString number = QStringLiteral("XS20261212%1").arg(next, 4, 10, QLatin1Char('0'));
    for (int i = 0; i < 3; ++i)
        run(QStringLiteral("insert into xsglc (dh,bj,txm,ppgg,dw,sl,jg,je,cbjg,cbje,maoli) values (%1,'dz','6901','矿泉水','瓶',1,2.5,2.5,1,1,1.5)")
                .arg(Sql::quote(number)));
    TicketLines::Edits rungUp;   // the lines are this counter's
    for (auto q = DM1->ADOC1->Execute(QStringLiteral("select id from xsglc where dh=%1").arg(Sql::quote(number))); !q->Eof(); q->Next())
        rungUp.added << q->Fields(0).AsInteger();
    reopen(DM1->AQxsz1, QStringLiteral("SELECT * FROM xsglz\nwhere kdrq='2026-12-12'\norder by dh"));
    reopen(DM1->AQxsc1, QStringLiteral("SELECT * FROM xsglc\nwhere dh=%1\nand bj<>'ds'\norder by id").arg(Sql::quote(number)));
    const SaleTicket ticket{.number = number, .salesDate = QStringLiteral("2026-12-12"), .salesperson = QStringLiteral("李四"),
                            .card = QStringLiteral("0"), .member = QStringLiteral("无卡顾客"), .level = QStringLiteral("无卡顾客"),
                            .points = {}, .memberPoints = {}, .addressPhone = {}, .remark = {},
                            .totalQuantity = Currency::fromInt(3), .totalAmount = Currency::fromText(QStringLiteral("7.5")), .edits = rungUp};
    return ticket;
}

inline void checkOutPaidInFull(const SaleTicket& ticket) { Posting::checkOut(ticket, ticket.totalAmount); }

