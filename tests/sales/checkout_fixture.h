#pragma once
#include "ProgramFolderFixture.h"
#include "common/LoggedIn.h"
#include "platform/types/Clock.h"
#include "platform/db/Sql.h"
#include "sales/Posting.h"

// A ticket on the entry screen, ready for checkout: goods in stock, lines in xsglc marked
// "dz" and added by this counter, DM1->AQxsc1 on those lines and DM1->AQxsz1 on today's
// tickets, as the entry screen leaves them. The walk-in customer unless a test says otherwise.
class CheckoutFixture : public ProgramFolderFixture {
protected:
    static inline const QString Number = QStringLiteral("XS202612120001");

    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        Clock::set(QDateTime(QDate(2026, 12, 12), QTime(10, 30, 5)));
        LoggedIn::operatorName = QStringLiteral("收银员");
        ticket = {.number = Number, .salesDate = QStringLiteral("2026-12-11"), .salesperson = QStringLiteral("李四"),
                  .card = QStringLiteral("0"), .member = QStringLiteral("无卡顾客"), .level = QStringLiteral("无卡顾客"),
                  .points = {}, .memberPoints = {}, .addressPhone = {},
                  .remark = QStringLiteral("送货上门"), .totalQuantity = {}, .totalAmount = {}};
    }
    void TearDown() override
    {
        Clock::set(QDateTime());
        LoggedIn::operatorName.clear();
        ProgramFolderFixture::TearDown();
    }

    void addGoods(const QString& code, const QString& name, const QString& kcsl, const QString& kcjg)
    {
        exec(QStringLiteral("insert into sp (txm,ppgg,dw,lb,xj,kcsl,kcjg,kcje,jfjs,ztbj) values (%1,%2,'瓶','饮料',5,%3,%4,%3*%4,1,'打折')")
                 .arg(Sql::quote(code), Sql::quote(name), kcsl, kcjg));
    }
    // A line of the ticket; the totals and points of `ticket` follow the lines.
    void addLine(const QString& code, const QString& name, const char* sl, const char* jg, const char* cbjg,
                 const char* bcjf = "0")
    {
        const Currency q = money(sl), price = money(jg), cost = money(cbjg), amount = q * price, costs = q * cost;
        exec(QStringLiteral("insert into xsglc (dh,bj,txm,ppgg,dw,zkbj,sl,yjg,zk,jg,je,jfjs,bcjf,cbjg,cbje,maoli) "
                            "values (%1,'dz',%2,%3,'瓶','打折',%4,%5,1,%5,%6,1,%7,%8,%9,%10)")
                 .arg(Sql::quote(ticket.number), Sql::quote(code), Sql::quote(name), sl, jg, amount.general(), bcjf, cbjg,
                      costs.general())
                 .arg((amount - costs).general()));
        ticket.edits.added << scalar("select max(id) from xsglc").toLongLong();
        quantity += q;
        total += amount;
        points += money(bcjf);
        ticket.totalQuantity = quantity;
        ticket.totalAmount = total;
        ticket.points = points;
    }
    // The counter's next ticket, with no lines yet.
    void startTicket(const QString& number)
    {
        ticket.number = number;
        ticket.edits = {};
        quantity = total = points = {};
    }
    void addMember(const QString& card, const QString& name, const char* zjf, const char* zxf)
    {
        exec(QStringLiteral("insert into kh (bm,mc,dj,zk,zjf,zxf,ztbj,lxdz,lxdh) values (%1,%2,'金卡',0.9,%3,%4,'可用','江城路8号','5550123')")
                 .arg(Sql::quote(card), Sql::quote(name), zjf, zxf));
    }
    void asMember(const QString& card, const QString& name, const char* memberPoints)
    {
        ticket.card = card;
        ticket.member = name;
        ticket.level = QStringLiteral("金卡");
        ticket.memberPoints = money(memberPoints);
        ticket.addressPhone = QStringLiteral("江城路8号5550123");
    }
    // The queries as the entry screen leaves them before its checkout.
    void showTicket()
    {
        reopen(DM1->AQxsz1, QStringLiteral("SELECT * FROM xsglz\nwhere kdrq='2026-12-12'\norder by dh"));
        reopen(DM1->AQxsc1, QStringLiteral("SELECT * FROM xsglc\nwhere dh=%1\nand bj<>'ds'\norder by id").arg(Sql::quote(ticket.number)));
    }
    static void reopen(Query* q, const QString& sql)
    {
        q->Close();
        q->SQL.setText(sql);
        q->Open();
    }
    static Currency money(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }
    SaleTicket ticket;
    Currency quantity, total, points;
};
