/*
 * Defines every table of the shop database in code, as names, typed columns and index keys. From
 * that one list it creates a new file, upgrades an existing one and seeds the first rows.
 * createDatabaseFile makes the file, then creates each table with its indexes and inserts the seed
 * rows in one transaction, and removes the file on any failure. upgrade adds missing indexes,
 * turns plain indexes unique where the rows allow it, and drops ix_ indexes that the list no
 * longer names.
 */
#include "Schema.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QFile>

namespace Schema {

namespace {

// "name" text, "name#" numeric.
std::vector<Column> cols(const QString& spec)
{
    std::vector<Column> out;
    for (const QString& c : spec.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out.push_back(c.endsWith(QLatin1Char('#')) ? Column{c.chopped(1), true} : Column{c, false});
    return out;
}

std::vector<TableDef> build()
{
    const QString stockLine = QStringLiteral("shbj rq txm ppgg dw sl# jg# je# lx jsr bz");
    // Each entry gives the table name, whether it gets an id column, its columns, then its index
    // key lists. A key with commas is one composite index. rkfx and ckfx share stockLine's
    // columns.
    return {
        {QStringLiteral("sp"), true,
         cols(QStringLiteral("txm ppgg dw jj# xj# kcsl# kcjg# kcje# slt# jet# jfjs# ms bz ztbj lb")),
         // The goods' key also holds their commission rates, which a line meets there alone.
         {QStringLiteral("txm,ppgg,dw,slt,jet"), QStringLiteral("ppgg"), QStringLiteral("lb")}},
        {QStringLiteral("lb"), true, cols(QStringLiteral("lb")), {QStringLiteral("lb")}},
        {QStringLiteral("dw"), true, cols(QStringLiteral("dw")), {QStringLiteral("dw")}},
        {QStringLiteral("ghs"), true, cols(QStringLiteral("mc lxr lxdh lxcz lxdz yb yhmc yhzh bz")), {QStringLiteral("mc")}},
        {QStringLiteral("kh"), true,
         cols(QStringLiteral("bm mc xb dj zk# zjf# zxf# zj yb csrq lxdh lxdz bz kkrq ztbj")),
         {QStringLiteral("bm"), QStringLiteral("mc")}},
        {QStringLiteral("dj"), true, cols(QStringLiteral("dj zk#")), {QStringLiteral("dj")}},
        {QStringLiteral("yg"), true, cols(QStringLiteral("xm xb zw bm dh dz jbgz# sfz bz")), {QStringLiteral("xm")}},
        {QStringLiteral("zp"), true, cols(QStringLiteral("txm ppgg dw sl# jg# je# jfjs#")), {QStringLiteral("txm,ppgg,dw")}},
        {QStringLiteral("rklx"), true, cols(QStringLiteral("lx")), {QStringLiteral("lx")}},
        {QStringLiteral("cklx"), true, cols(QStringLiteral("lx")), {QStringLiteral("lx")}},
        {QStringLiteral("szxm"), true, cols(QStringLiteral("lb xm")), {QStringLiteral("lb,xm")}},
        {QStringLiteral("yhsz"), false, cols(QStringLiteral("yhmc yhmm")), {QStringLiteral("yhmc")}},
        {QStringLiteral("quanxian"), false, cols(QStringLiteral("yh qx")), {QStringLiteral("yh,qx")}},
        {QStringLiteral("danwei"), false,
         cols(QStringLiteral("mczc mcdy lxr dh cz dz bz1 bz2 dybz1 dybz2 dybz3 dybz4 dy")), {}},
        {QStringLiteral("xsglz"), true,
         cols(QStringLiteral("shbj dh rq hybm hymc hjsl# hjje# bcjf# jsr zhidan kdrq bz")),
         {QStringLiteral("rq"), QStringLiteral("kdrq")}, {QStringLiteral("dh")}},
        {QStringLiteral("xsglc"), true,
         cols(QStringLiteral("dh bj txm ppgg dw zkbj sl# yjg# zk# jg# je# jfjs# bcjf# cbjg# cbje# maoli#")),
         {QStringLiteral("dh,txm,ppgg,dw"), QStringLiteral("bj"), QStringLiteral("dh,bj")}},
        {QStringLiteral("xsfx"), true,
         cols(QStringLiteral("rq txm ppgg dw sl# jg# je# cbje# maoli# hybm hymc jsr bz dh cbjg#")),
         // The goods' index also holds what the employee commission reads of each line
         // (salesperson, quantity, amount): over all dates it then reads no line of the table.
         // The date index holds it too, for a date range, after the line's id: a day's lines
         // stay in the order they were written, so a checkout adds its lines at the index's end.
         {QStringLiteral("dh"), QStringLiteral("rq,id,txm,ppgg,dw,jsr,sl,je"), QStringLiteral("txm,ppgg,dw,jsr,sl,je")}},
        {QStringLiteral("duihuan"), true,
         cols(QStringLiteral("shbj rq txm ppgg dw sl# jfjs# bcjf# hybm hymc jsr bz")), {QStringLiteral("rq")}},
        {QStringLiteral("cgfx"), true, cols(QStringLiteral("shbj rq txm ppgg dw sl# jg# je# ghs jsr bz")),
         {QStringLiteral("rq")}},
        {QStringLiteral("rkfx"), true, cols(stockLine), {QStringLiteral("rq")}},
        {QStringLiteral("ckfx"), true, cols(stockLine), {QStringLiteral("rq")}},
        {QStringLiteral("yffx"), true, cols(QStringLiteral("rq dh ghs qk# jsr bz kdrq")),
         {QStringLiteral("rq"), QStringLiteral("kdrq")}, {QStringLiteral("dh")}},
        {QStringLiteral("ysfx"), true, cols(QStringLiteral("rq dh hybm hymc qk# jsr bz kdrq")),
         {QStringLiteral("rq"), QStringLiteral("kdrq")}, {QStringLiteral("dh")}},
        {QStringLiteral("fkfx"), true, cols(QStringLiteral("shbj rq dh ghs je# jsr bz")),
         {QStringLiteral("dh"), QStringLiteral("rq")}},
        {QStringLiteral("skfx"), true, cols(QStringLiteral("shbj rq dh hybm hymc je# jsr bz")),
         {QStringLiteral("dh"), QStringLiteral("rq")}},
        {QStringLiteral("szfx"), true, cols(QStringLiteral("rq lb xm se# ze# jsr bz")), {QStringLiteral("rq")}},
        {QStringLiteral("cgtj1"), false, cols(QStringLiteral("fenzu")), {}},
        {QStringLiteral("xstj1"), false, cols(QStringLiteral("fenzu")), {}},
        {QStringLiteral("xstj2"), false, cols(QStringLiteral("fenzu")), {}},
    };
}

void exec(Connection& c, const QString& sql)
{
    // Each statement gets its own temporary Query on the connection, destroyed on return.
    Query q(&c);
    q.SQL.setText(sql);
    q.ExecSQL();
}

// True when the statement yields at least one row.
bool holds(Connection& c, const QString& sql) { return !c.Execute(sql)->Eof(); }

QString indexName(const TableDef& t, const QString& key)
{
    // Commas become underscores, so table zp with key "txm,ppgg,dw" gives ix_zp_txm_ppgg_dw.
    // dropReplaced relies on this ix_ prefix to tell these indexes apart from others.
    QString suffix = key;
    suffix.replace(QLatin1Char(','), QLatin1Char('_'));
    return QStringLiteral("ix_%1_%2").arg(t.name, suffix);
}

void createIndex(Connection& c, const TableDef& t, const QString& key, bool unique)
{
    // IF NOT EXISTS lets this run on every start. SQLite checks only the name, so an index already
    // there under it stays as it is, unique or not. This is why makeUnique drops it before it
    // creates the unique one.
    exec(c, QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
                .arg(unique ? QStringLiteral("UNIQUE ") : QString(), indexName(t, key), t.name, key));
}

// A plain index of an earlier version becomes unique, unless rows already share a key: the
// file then keeps the plain index.
void makeUnique(Connection& c, const TableDef& t, const QString& key)
{
    const QString name = indexName(t, key);
    // The stored CREATE text already starts with UNIQUE, so there is nothing to do.
    if (holds(c, QStringLiteral("select 1 from sqlite_master where type='index' and name=%1 and sql like 'CREATE UNIQUE%'").arg(Sql::quote(name))))
        return;
    // Rows sharing a non-null key would make CREATE UNIQUE fail. NULLs are left out because a
    // unique index lets them repeat. Only the plain index is ensured then.
    if (holds(c, QStringLiteral("select 1 from %1 where %2 is not null group by %2 having count(*)>1").arg(t.name, key))) {
        createIndex(c, t, key, false);
        return;
    }
    // The drop and the create are committed together in one transaction.
    Transaction swap(c);
    exec(c, QStringLiteral("DROP INDEX IF EXISTS ") + name);
    createIndex(c, t, key, true);
    swap.commit();
}

// An index of an earlier version that this one no longer keeps (a wider one took its place)
// costs every write to its table and serves nothing.
void dropReplaced(Connection& c, const TableDef& t)
{
    // Names of every index this version keeps, plain and unique.
    QStringList kept;
    for (const QString& key : t.indexes + t.uniqueIndexes)
        kept << indexName(t, key);
    const auto indexes = c.Execute(QStringLiteral("select name from sqlite_master where type='index' and tbl_name=%1")
                                       .arg(Sql::quote(t.name)));
    // Names are collected before any drop, so the catalog is not changed while it is being read.
    QStringList replaced;
    for (; !indexes->Eof(); indexes->Next())
        if (const QString name = indexes->Fields(0).AsString(); name.startsWith(QStringLiteral("ix_")) && !kept.contains(name))
            replaced << name;
    for (const QString& name : replaced)
        exec(c, QStringLiteral("DROP INDEX ") + name);
}

}

const std::vector<TableDef>& tables()
{
    // Built once on first call and kept for the program's life, so the pointers that table()
    // returns stay valid.
    static const std::vector<TableDef> all = build();
    return all;
}

const TableDef* table(const QString& name)
{
    // Matched by name without regard to case. nullptr when no table has the name.
    for (const TableDef& t : tables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const QStringList& rightNames()
{
    // The rights that insertSeedRows grants the administrator, one quanxian row each.
    static const QStringList names = {
        QStringLiteral("系统设置"), QStringLiteral("基本资料"), QStringLiteral("会员管理"),
        QStringLiteral("采购管理"), QStringLiteral("销售管理"), QStringLiteral("其他出入库"),
        QStringLiteral("财务管理"), QStringLiteral("库存归零"), QStringLiteral("显示库存价格")};
    return names;
}

void createTables(Connection& c)
{
    for (const TableDef& t : tables()) {
        QStringList defs;
        if (t.hasId)
            defs << QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT");
        for (const Column& col : t.columns)
            defs << col.name + (col.numeric ? QStringLiteral(" REAL") : QStringLiteral(" TEXT"));
        // Plain CREATE TABLE without IF NOT EXISTS, so it is meant only for a file that has no
        // tables yet.
        exec(c, QStringLiteral("CREATE TABLE %1 (%2)").arg(t.name, defs.join(QStringLiteral(", "))));
        for (const QString& key : t.indexes)
            createIndex(c, t, key, false);
        for (const QString& key : t.uniqueIndexes)
            createIndex(c, t, key, true);
    }
}

void upgrade(Connection& c)
{
    // It creates no tables or columns, only indexes, so an existing file keeps its data.
    for (const TableDef& t : tables()) {
        for (const QString& key : t.indexes)
            createIndex(c, t, key, false);
        for (const QString& key : t.uniqueIndexes)
            makeUnique(c, t, key);
        // Dropping last means an index made in this pass is among the kept names and survives.
        dropReplaced(c, t);
    }
}

// Seeds one shop row, the administrator with every right, the walk-in level with discount 1, and
// the walk-in member.
void insertSeedRows(Connection& c)
{
    exec(c, QStringLiteral("insert into danwei (mczc,mcdy,lxr,dh,cz,dz,bz1,bz2,dybz1,dybz2,dybz3,dybz4,dy) "
                           "values('我的商店','我的商店','','','','','','','谢谢惠顾，欢迎再次光临！','',"
                           "'谢谢惠顾','欢迎再次光临','不打印')"));
    exec(c, QStringLiteral("insert into yhsz (yhmc,yhmm) values(%1,%2)")
                .arg(Sql::quote(Administrator), Sql::quote(AdministratorPassword)));
    for (const QString& right : rightNames())
        exec(c, QStringLiteral("insert into quanxian (yh,qx) values(%1,%2)")
                    .arg(Sql::quote(Administrator), Sql::quote(right)));
    exec(c, QStringLiteral("insert into dj (dj,zk) values(%1,1)").arg(Sql::quote(WalkInLevel)));
    exec(c, walkInMemberInsert());
}

QString walkInMemberInsert()
{
    // Card, name and level are quoted in. Points and spending start at 0, discount at 1, the other
    // texts empty, and the status is 可用.
    return QStringLiteral("insert into kh (bm,mc,xb,dj,zk,zjf,zxf,zj,yb,csrq,lxdh,lxdz,bz,kkrq,ztbj) "
                          "values(%1,%2,'',%3,1,0,0,'','','','','','','','可用')")
        .arg(Sql::quote(WalkInCard), Sql::quote(WalkInName), Sql::quote(WalkInLevel));
}

void createDatabaseFile(const QString& file, const QString& password)
{
    // The file is created outside the try, so a failure here leaves nothing for the catch to
    // remove.
    Connection::createFile(file, password);
    try {
        Connection c;
        c.ConnectionString = Connection::makeConnectionString(file, password);
        c.Open();
        // Tables and seed rows go in one transaction, committed only after both steps finish.
        Transaction t(c);
        createTables(c);
        insertSeedRows(c);
        t.commit();
        c.Close();
    } catch (...) {
        // Any failure deletes the half-made file and rethrows, so no file missing tables or seed
        // rows is left to be opened later.
        QFile::remove(file);
        throw;
    }
}

}
