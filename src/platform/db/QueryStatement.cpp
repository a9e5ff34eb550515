/*
 * Runs a statement's text against the connection: the text is translated, given its workbooks and
 * has its quoted literals taken out as bound values, and then it is either read fully into memory
 * as rows or executed for its changes. Compiled statements are leased from the connection's
 * statement cache. Reads store cells row after row in one flat array, with the table's rowid kept
 * beside each row when the select names one table. A summed open instead feeds every row to
 * summed_rows() and stores the groups it yields. Close empties all of this state, and each open
 * starts with it.
 */
#include "Query.h"
#include "Connection.h"
#include "DbError.h"
#include "SelectText.h"
#include "Sql.h"
#include "StatementCache.h"
#include "SummedRows.h"
#include "WorkbookSource.h"
#include <stdexcept>
#include <sqlcipher/sqlite3.h>

// Opening a select into memory, running other statements, closing.

namespace {

// Finalizes its statement when it leaves scope, so a statement compiled in the loop of exec is
// freed even when a later step throws.
struct Statement {
    sqlite3_stmt* st = nullptr;
    ~Statement() { sqlite3_finalize(st); }
};

}

Query::Query(Connection* connection, QObject* parent) : TransactionUser(parent), conn_(connection)
{
    // A query left open when the connection drops is closed first; the watch is removed in the
    // destructor.
    disconnectWatch_ = QObject::connect(conn_, &Connection::aboutToDisconnect, this, &Query::Close);
}

Query::~Query()
{
    QObject::disconnect(disconnectWatch_);
}

void Query::bindParams(void* stmt, const Sql::Parameterized& literals) const
{
    auto* st = static_cast<sqlite3_stmt*>(stmt);
    for (int i = 0; i < literals.values.size(); ++i)
        sqlite3_bind_text(st, i + 1, literals.values[i].data(), int(literals.values[i].size()), SQLITE_STATIC);
    for (auto it = params_.cbegin(); it != params_.cend(); ++it) {
        const QString name = it.key().startsWith(QLatin1Char(':')) ? it.key() : QLatin1Char(':') + it.key();
        const int idx = sqlite3_bind_parameter_index(st, name.toUtf8().constData());
        // A named value the statement does not use is skipped rather than reported.
        if (idx == 0)
            continue;
        const QVariant& v = it.value();
        if (v.isNull())
            sqlite3_bind_null(st, idx);
        else if (v.typeId() == QMetaType::Double)
            sqlite3_bind_double(st, idx, v.toDouble());
        else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
            sqlite3_bind_int64(st, idx, v.toLongLong());
        else
            sqlite3_bind_text(st, idx, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
    }
}

// The statement as the engine is given it: translated, workbooks attached, typed literals
// taken out to be bound.
Sql::Parameterized Query::parameterized()
{
    return Sql::parameterize(WorkbookSource::attach(*conn_, Sql::translate(SQL.Text())).toUtf8());
}

std::unique_ptr<Query> Connection::Execute(const QString& sql)
{
    // The query comes back already run: open on its rows when the statement returns columns,
    // otherwise executed.
    auto q = std::make_unique<Query>(this);
    q->SQL.setText(sql);
    q->execute();
    return q;
}

void Query::execute()
{
    Sql::Parameterized p = parameterized();
    bool returnsRows;
    {
        // The lease is given back at the end of this block, so open or exec can take the same text
        // again from the cache instead of finding it lent and compiling a second copy.
        auto lease = conn_->statements().take(p.text);
        // Empty or comment-only text compiles to no statement and goes to exec, which runs
        // nothing.
        returnsRows = lease.get() && sqlite3_column_count(lease.get()) > 0;
    }
    returnsRows ? open(0, std::move(p)) : exec(p);
}

void Query::Open() { open(0, parameterized()); }

void Query::OpenSummed(int groupColumns) { open(groupColumns, parameterized()); }

void Query::open(int summedBy, Sql::Parameterized p)
{
    Close();
    summedBy_ = summedBy;
    conn_->noteQueryUse(this);
    sqlite3* db = conn_->handle();
    if (summedBy > 0) {
        SelectText::askFilledForEveryPart(p);
        openSummed(p);
        return;
    }
    const SelectText::Compiled& compiled = SelectText::compiledSelect(p.text);
    table_ = compiled.table;
    // With a table, the compiled text reads the rowid as column 0: "select a,b from t" gives three
    // columns, so cols is 2 and each row's rowid is read before its cells.
    const int first = table_.isEmpty() ? 0 : 1;
    auto lease = conn_->statements().take(compiled.sql);
    sqlite3_stmt* st = lease.get();
    if (!st || sqlite3_column_count(st) == 0)
        throw DbError(QStringLiteral("命令文本未返回记录集。"));
    bindParams(st, p);

    const int cols = sqlite3_column_count(st) - first;
    std::shared_ptr<StatementCache::Columns>& described = lease.columns();
    // The column description kept with the compiled statement is reused, and rebuilt when there is
    // none or its count no longer matches.
    if (!described || described->names.size() != cols) {
        described = std::make_shared<StatementCache::Columns>();
        for (int c = 0; c < cols; ++c) {
            const char* origin = sqlite3_column_origin_name(st, c + first);
            described->names << QString::fromUtf8(sqlite3_column_name(st, c + first));
            described->origins << (first && origin ? QString::fromUtf8(origin) : QString());
            described->lowered << described->names.last().toLower();
            described->numeric.push_back(first && origin && conn_->isNumericColumn(table_, described->origins.last()));
        }
    }
    described_ = described;
    names_ = described->names;
    origins_ = described->origins;
    lowered_ = described->lowered;

    int rc;
    // One row buffer is reused for every step; cell (r, c) lands at r*cols+c in cells_.
    std::vector<Cell> row(cols);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (first)
            rowids_.push_back(sqlite3_column_int64(st, 0));
        readRow(st, first, row.data());
        cells_.insert(cells_.end(), row.begin(), row.end());
    }
    if (rc != SQLITE_DONE) {
        // The engine's error is taken before Close and before the lease is reset, so it reports
        // the failed step; partly read rows are discarded.
        const DbError e = DbError::fromEngine(db);
        Close();
        throw e;
    }
    opened();
}

// The rows read: in their order, the cursor on the first.
void Query::opened()
{
    // With no fields there are no rows; for example, 6 cells over 2 fields give 3 rows in order 0,
    // 1, 2.
    const int n = FieldCount() ? int(cells_.size() / size_t(FieldCount())) : 0;
    order_.resize(n);
    for (int i = 0; i < n; ++i)
        order_[i] = i;
    active_ = true;
    state_ = DataSetState::Browse;
    pos_ = 0;
    eof_ = bof_ = (n == 0);
    notifyReset();
}

// The statement's rows go to summed_rows() by their names, each as it is read.
void Query::openSummed(const Sql::Parameterized& statement)
{
    sqlite3* db = conn_->handle();
    SummedRows::declare(db);
    QByteArrayList arguments;
    {
        auto rows = conn_->statements().take(statement.text);
        // At least one column must remain to be summed beyond the group columns: with 2 group
        // columns, 3 or more are needed.
        if (!rows.get() || sqlite3_column_count(rows.get()) <= summedBy_)
            throw DbError(QStringLiteral("命令文本未返回可汇总的记录集。"));
        for (int c = 0; c < sqlite3_column_count(rows.get()); ++c) {
            names_ << QString::fromUtf8(sqlite3_column_name(rows.get(), c));
            origins_ << QString();
            lowered_ << names_.last().toLower();
            // Each column name is double-quoted with inner quotes doubled, so a"b is passed as
            // "a""b".
            arguments << '"' + QByteArray(sqlite3_column_name(rows.get(), c)).replace('"', "\"\"") + '"';
        }
    }
    SummedRows groups(summedBy_, FieldCount() - summedBy_);
    {
        // The statement runs as a subquery whose rows all go through summed_rows(), bound with the
        // statement's own literals.
        auto lease = conn_->statements().take("select summed_rows(" + arguments.join(',') + ") from (" + statement.text + ')');
        bindParams(lease.get(), statement);
        const SummedRows::Collecting into(groups);
        int rc;
        // The outer result is not kept; the steps are only needed so that every row reaches the
        // groups.
        while ((rc = sqlite3_step(lease.get())) == SQLITE_ROW) {}
        if (rc != SQLITE_DONE) {
            const DbError e = DbError::fromEngine(db);
            Close();
            throw e;
        }
    }
    try {
        groups.each([this](const std::vector<SummedRows::Value>& values) {
            for (const SummedRows::Value& v : values) {
                Cell& cell = cells_.emplace_back();
                switch (v.type) {
                case SummedRows::Value::Int: cell.type = Int; cell.i = v.i; break;
                case SummedRows::Value::Real: cell.type = Real; cell.d = v.d; break;
                case SummedRows::Value::Text: storeText(cell, QByteArray::fromRawData(v.text.data(), qsizetype(v.text.size()))); break;
                default: cell.type = Null; cell.i = 0;
                }
            }
        });
    } catch (const std::overflow_error& e) {
        Close();
        throw DbError(QString::fromLatin1(e.what()));
    }
    opened();
}

void Query::Close()
{
    // Only a query that was open sends a reset, so closing twice notifies once.
    const bool was = active_;
    active_ = false;
    names_.clear();
    origins_.clear();
    described_.reset();
    lowered_.clear();
    cells_.clear();
    rowids_.clear();
    arena_.clear();
    order_.clear();
    buffer_.clear();
    changed_.clear();
    sort_.clear();
    table_.clear();
    pos_ = 0;
    eof_ = bof_ = true;
    state_ = DataSetState::Inactive;
    if (was)
        notifyReset();
}

void Query::ExecSQL() { exec(parameterized()); }

void Query::exec(const Sql::Parameterized& p)
{
    conn_->noteQueryUse(this);
    sqlite3* db = conn_->handle();
    rowsAffected_ = 0;
    // Only statements that change data call beforeChange; rowsAffected_ adds up the changes of
    // every statement run.
    auto run = [&](sqlite3_stmt* st, const Sql::Parameterized& literals) {
        if (!sqlite3_stmt_readonly(st))
            conn_->beforeChange();
        bindParams(st, literals);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {}
        if (rc != SQLITE_DONE)
            throw DbError::fromEngine(db);
        rowsAffected_ += sqlite3_changes(db);
    };
    {
        const QByteArray& sql = p.text;
        int rest = 0;
        // `rest` is the offset just past the first statement, and a blank remainder means the text
        // held only one.
        auto lease = conn_->statements().take(sql, &rest);
        if (sql.mid(rest).trimmed().isEmpty()) {
            if (lease.get())
                run(lease.get(), p);
            return;
        }
    }
    // Several statements: each compiled and run in turn as written.
    const QByteArray& text = p.source.isEmpty() ? p.text : p.source;
    for (const char* tail = text.constData(); tail && *tail;) {
        Statement s;
        if (sqlite3_prepare_v2(db, tail, -1, &s.st, &tail) != SQLITE_OK)
            throw DbError::fromEngine(db);
        // No statement means only whitespace or comments remain.
        if (!s.st)
            break;
        run(s.st, Sql::Parameterized{});
    }
}
