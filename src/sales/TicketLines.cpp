/*
 * Writes and reads the lines of a sales ticket on a query and prices each line from the list
 * price, the member's discount and the points factor. append, reprice and change write lines
 * through the query. view and show read them back, filtered by a counter's Edits. store, giveUp
 * and renumber act on the database by the same line ids, each through run.
 */
#include "sales/TicketLines.h"
#include "common/ControlsOff.h"
#include "common/SharedQuery.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <stdexcept>

namespace TicketLines {

namespace {
QString text(Query& q, const char* field) { return q.FieldByName(QLatin1String(field)).AsString(); }
void set(Query& q, const char* field, const QString& value) { q.FieldByName(QLatin1String(field)).setAsString(value); }

// A discounted good costs its list price times the member's multiplier, rounded to two places, so
// 20 × 0.85 gives 17.00; any other good keeps its list price text as given.
QString unitPrice(const QString& zkbj, const QString& yjg, const QString& zk)
{
    return zkbj == Discounted ? (Currency::fromText(yjg) * Currency::fromText(zk)).format2() : yjg;
}

// A walk-in customer earns 0; a member earns amount times points factor, so 17.00 × 0.5 gives
// 8.50.
QString points(const QString& je, const QString& jfjs, const Member& member)
{
    return member.dj == WalkIn ? QStringLiteral("0") : (Currency::fromText(je) * Currency::fromText(jfjs)).format2();
}

// The line ids go in quoted, so that they are bound as the ticket's number is and one compiled
// statement serves every ticket of as many lines; the integer id column compares them as numbers.
QString ids(const QList<qint64>& list)
{
    QStringList texts;
    for (qint64 id : list)
        texts << Sql::quote(QString::number(id));
    // The two ids 7 and 12 give one parenthesised list of their two quoted texts, separated by a
    // comma.
    return QStringLiteral("(") + texts.join(QLatin1Char(',')) + QStringLiteral(")");
}

// Runs the statement's lines, when there are lines of this counter for it to act on.
void run(Connection& db, const QList<qint64>& which, const QStringList& statement)
{
    // An empty list sends nothing, which also keeps an empty in-list out of the statement.
    if (!which.isEmpty())
        db.Execute(statement.join(QLatin1Char('\n')) + QStringLiteral("\nand id in ") + ids(which));
}
}

qint64 append(Query& lines, const QString& dh, const Goods& goods, const Member& member)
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
    // At quantity 1 the amount equals the unit price and the cost amount equals the cost price, so
    // each pair is set from one value.
    const QString jg = unitPrice(goods.zkbj, goods.yjg, member.zk);
    set(lines, "jg", jg);
    set(lines, "je", jg);
    set(lines, "jfjs", goods.jfjs);
    set(lines, "bcjf", points(jg, goods.jfjs, member));
    set(lines, "cbjg", goods.cbjg);
    set(lines, "cbje", goods.cbjg);
    lines.FieldByName(QStringLiteral("maoli")).setAsCurrency(Currency::fromText(jg) - Currency::fromText(goods.cbjg));
    lines.Post();
    // The id is read after Post, from the posted row; it is the id that store, giveUp and renumber
    // later match.
    return lines.FieldByName(QStringLiteral("id")).Value().toLongLong();
}

void reprice(Query& lines, const Member& member)
{
    if (lines.IsEmpty())
        return;
    ControlsOff still(&lines);
    Transaction t(*lines.connection());
    // Each line keeps its quantity, list price, discount mark and cost amount; zk, jg, je, points
    // and profit are set anew, so sl 2 at jg 17.00 gives je 34.00.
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
}

void change(Query& lines, const QString& sl, const QString& jg, const QString& je, const Member& member)
{
    // Values are worked out before Edit from the current line's cost price and points factor; 3 ×
    // 4.20 gives a cost amount of 12.60.
    const Currency cbje = Currency::fromText(sl) * lines.FieldByName(QStringLiteral("cbjg")).AsCurrency();
    const QString cbjeText = cbje.format2();
    const QString bcjf = points(je, text(lines, "jfjs"), member);
    // Profit comes from the rounded cost amount text, so it matches the stored cbje: je 15.00 less
    // 12.60 gives 2.40.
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
    // The position is taken before the loop moves the cursor; a negative RecNo leaves the cursor
    // where the loop ended.
    const int at = lines.RecNo();
    for (lines.First(); !lines.Eof(); lines.Next()) {
        sum.sl += lines.FieldByName(QStringLiteral("sl")).AsCurrency();
        sum.je += lines.FieldByName(QStringLiteral("je")).AsCurrency();
        sum.bcjf += lines.FieldByName(QStringLiteral("bcjf")).AsCurrency();
    }
    // The cashier's line stays the current one, for the line commands that act on it.
    if (at >= 0)
        lines.MoveTo(at);
    return sum;
}

QString view(const QString& dh, const Edits& edits)
{
    QStringList sql{QStringLiteral("SELECT * FROM xsglc"), QStringLiteral("where dh=") + Sql::quote(dh)};
    // Without added lines, only lines not marked dz show. With added lines, the dz lines whose ids
    // are in this counter's list show as well. Lines another counter marked ds are not dz, so they
    // stay in view.
    sql << (edits.added.isEmpty() ? StoredOnly : QStringLiteral("and (bj<>'dz' or id in %1)").arg(ids(edits.added)));
    if (!edits.deleted.isEmpty())
        sql << QStringLiteral("and id not in ") + ids(edits.deleted);
    sql << QStringLiteral("order by id");
    return sql.join(QLatin1Char('\n'));
}

void show(Query& lines, const QString& dh, const Edits& edits)
{
    reopen(&lines, {view(dh, edits)});
}

void remove(Query& lines, const QString& dh, Edits& edits)
{
    const qint64 id = lines.FieldByName(QStringLiteral("id")).Value().toLongLong();
    // A line this counter added was never stored, so it is deleted at once and its id dropped from
    // added, with nothing to restore.
    if (edits.added.removeOne(id)) {
        lines.Delete();
        return;
    }
    lines.Edit();
    set(lines, "bj", QStringLiteral("ds"));
    lines.Post();
    edits.deleted << id;
    // Shown again so that the line now marked ds leaves the view through the not-in condition.
    show(lines, dh, edits);
}

void store(Connection& db, const QString& dh, const Edits& edits)
{
    const QString ticket = QStringLiteral("where dh=") + Sql::quote(dh);
    run(db, edits.added, {QStringLiteral("update xsglc"), QStringLiteral("set bj='yz'"), ticket, QStringLiteral("and bj='dz'")});
    run(db, edits.deleted, {QStringLiteral("delete from xsglc"), ticket});
}

void giveUp(Connection& db, const QString& dh, const Edits& edits)
{
    const QString ticket = QStringLiteral("where dh=") + Sql::quote(dh);
    Transaction t(db);
    // In one transaction, this counter's dz lines are deleted and its ds lines are marked yz
    // again.
    run(db, edits.added, {QStringLiteral("delete from xsglc"), ticket, QStringLiteral("and bj='dz'")});
    run(db, edits.deleted, {QStringLiteral("update xsglc"), QStringLiteral("set bj='yz'"), ticket, QStringLiteral("and bj='ds'")});
    t.commit();
}

void renumber(Connection& db, const QString& from, const QString& to, const Edits& edits)
{
    // Only this counter's dz lines move; the lines it marked ds stay under the old number.
    run(db, edits.added, {QStringLiteral("update xsglc"), QStringLiteral("set dh=") + Sql::quote(to),
                          QStringLiteral("where dh=") + Sql::quote(from), QStringLiteral("and bj='dz'")});
}

}
