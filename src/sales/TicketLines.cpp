#include "sales/TicketLines.h"
#include "common/ControlsOff.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <stdexcept>

namespace TicketLines {

namespace {
QString text(Query& q, const char* field) { return q.FieldByName(QLatin1String(field)).AsString(); }
void set(Query& q, const char* field, const QString& value) { q.FieldByName(QLatin1String(field)).setAsString(value); }

QString unitPrice(const QString& zkbj, const QString& yjg, const QString& zk)
{
    return zkbj == Discounted ? (Currency::fromText(yjg) * Currency::fromText(zk)).format2() : yjg;
}

QString points(const QString& je, const QString& jfjs, const Member& member)
{
    return member.dj == WalkIn ? QStringLiteral("0") : (Currency::fromText(je) * Currency::fromText(jfjs)).format2();
}

void show(Query& lines, const QString& dh, const QString& marks, bool ordered)
{
    ControlsOff still(&lines);
    lines.Close();
    lines.SQL.Clear();
    lines.SQL.Add(QStringLiteral("SELECT * FROM xsglc"));
    lines.SQL.Add(QStringLiteral("where dh=") + Sql::quote(dh));
    lines.SQL.Add(QStringLiteral("and ") + marks);
    if (ordered)
        lines.SQL.Add(QStringLiteral("order by id"));
    lines.Open();
}
}

void append(Query& lines, const QString& dh, const Goods& goods, const Member& member)
{
    lines.Append();
    set(lines, "dh", dh);
    set(lines, "bj", QStringLiteral("dz"));
    set(lines, "txm", goods.txm);
    set(lines, "ppgg", goods.ppgg);
    set(lines, "dw", goods.dw);
    set(lines, "zkbj", goods.zkbj);
    set(lines, "sl", QStringLiteral("1"));
    set(lines, "yjg", goods.yjg);
    set(lines, "zk", member.zk);
    const QString jg = unitPrice(goods.zkbj, goods.yjg, member.zk);
    set(lines, "jg", jg);
    set(lines, "je", jg);
    set(lines, "jfjs", goods.jfjs);
    set(lines, "bcjf", points(jg, goods.jfjs, member));
    set(lines, "cbjg", goods.cbjg);
    set(lines, "cbje", goods.cbjg);
    lines.FieldByName(QStringLiteral("maoli")).setAsCurrency(Currency::fromText(jg) - Currency::fromText(goods.cbjg));
    lines.Post();
}

void reprice(Query& lines, const Member& member)
{
    if (lines.IsEmpty())
        return;
    ControlsOff still(&lines);
    Transaction t(*lines.connection());
    try {
        for (lines.First(); !lines.Eof(); lines.Next()) {
            lines.Edit();
            set(lines, "zk", member.zk);
            const QString jg = unitPrice(text(lines, "zkbj"), text(lines, "yjg"), member.zk);
            set(lines, "jg", jg);
            const QString je = (Currency::fromText(jg) * lines.FieldByName(QStringLiteral("sl")).AsCurrency()).format2();
            set(lines, "je", je);
            set(lines, "bcjf", points(je, text(lines, "jfjs"), member));
            lines.FieldByName(QStringLiteral("maoli")).setAsCurrency(Currency::fromText(je) - lines.FieldByName(QStringLiteral("cbje")).AsCurrency());
            lines.Post();
        }
        t.commit();
    } catch (...) {
        if (lines.State() != DataSetState::Browse)
            lines.Cancel();
        // The rows read back show what the database kept: none of the new prices.
        lines.Close();
        lines.Open();
        throw;
    }
}

void change(Query& lines, const QString& sl, const QString& jg, const QString& je, const Member& member)
{
    const Currency cbje = Currency::fromText(sl) * lines.FieldByName(QStringLiteral("cbjg")).AsCurrency();
    const QString cbjeText = cbje.format2();
    const QString bcjf = points(je, text(lines, "jfjs"), member);
    const Currency maoli = Currency::fromText(je) - Currency::fromText(cbjeText);
    lines.Edit();
    set(lines, "sl", sl);
    set(lines, "jg", jg);
    set(lines, "je", je);
    set(lines, "cbje", cbjeText);
    lines.FieldByName(QStringLiteral("maoli")).setAsCurrency(maoli);
    set(lines, "bcjf", bcjf);
    lines.Post();
}

Totals totals(Query& lines)
{
    Totals sum;
    ControlsOff still(&lines);
    for (lines.First(); !lines.Eof(); lines.Next()) {
        sum.sl += lines.FieldByName(QStringLiteral("sl")).AsCurrency();
        sum.je += lines.FieldByName(QStringLiteral("je")).AsCurrency();
        sum.bcjf += lines.FieldByName(QStringLiteral("bcjf")).AsCurrency();
    }
    return sum;
}

void showNew(Query& lines, const QString& dh) { show(lines, dh, QStringLiteral("bj='dz'"), false); }
void showStored(Query& lines, const QString& dh) { show(lines, dh, QStringLiteral("bj='yz'"), true); }
void showKept(Query& lines, const QString& dh) { show(lines, dh, QStringLiteral("bj<>'ds'"), true); }

void discardUnstored(Connection& db)
{
    Transaction t(db);
    db.Execute(QStringLiteral("delete from xsglc\nwhere bj='dz'"));
    db.Execute(QStringLiteral("update xsglc\nset bj='yz'\nwhere bj='ds'"));
    t.commit();
}

}
