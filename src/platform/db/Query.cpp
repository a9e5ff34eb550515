/*
 * Holds a select's whole result in memory and lets it be browsed, sorted and written back row by
 * row. Rows are kept as one flat vector of typed cells, FieldCount cells per row, and text bytes
 * sit in one growing arena. An order vector maps each cursor position to a stored row, so sorting
 * and deleting never move cells. A Field is just the query and a column, and it reads and writes
 * through the query. Edits go into a buffer while the query is in Edit or Insert state; Post
 * writes only the changed columns, finding the row as it was read, then reads the stored row back.
 * Signals to attached grids are held back while controls are disabled, and a single pending reset
 * is sent when they are enabled again.
 */
#include "Query.h"
#include "Connection.h"
#include "DbError.h"
#include "Sql.h"
#include "StatementCache.h"
#include "SummedRows.h"
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <sqlcipher/sqlite3.h>

namespace {

// Alias given to the rowid that open puts first in a single-table select. Column 0 is then read
// into rowids_ and never shown as a field.
const char* const RowidName = "~rowid";

// The table of "select <columns> from <table> [where …] [order by …]" when the result rows
// are rows of that one table, so they can be written back.
QString singleTable(const QString& sql)
{
    // Captures the column list as group 1, the table as group 2 (a plain unquoted name only) and
    // an optional where or order by tail as group 3. For "select a, b from ledger where x = 1" the
    // table is "ledger". Text after the table that starts with anything else, such as a join or a
    // second table, does not match, so the select gets no table.
    static const QRegularExpression simple(
        QStringLiteral("^\\s*select\\b(.*?)\\bfrom\\s+([A-Za-z_][A-Za-z0-9_]*)\\s*((where|order\\s+by)\\b.*)?;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // Rejects results whose rows are not rows of the table: distinct, aggregates, group by, union
    // or join appearing in the column list or the tail. For "select sum(x) from t", group 1 is "
    // sum(x) ", which matches here, so the select gets no table.
    static const QRegularExpression grouped(
        QStringLiteral("^\\s*distinct\\b|\\b(sum|count|avg|min|max)\\s*\\(|\\bgroup\\s+by\\b|\\bunion\\b|\\bjoin\\b"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = simple.match(sql);
    if (!m.hasMatch() || grouped.match(m.captured(1)).hasMatch() || grouped.match(m.captured(3)).hasMatch())
        return {};
    return m.captured(2);
}

// Finalizes its statement when it leaves scope. In exec's loop, a statement is therefore finalized
// even when running it throws.
struct Statement {
    sqlite3_stmt* st = nullptr;
    ~Statement() { sqlite3_finalize(st); }
};

}

// ---- Field ----

QString Field::FieldName() const { return q_->fieldName(col_); }
bool Field::IsNull() const { return q_->cell(col_).type == Query::Null; }
// A null in a column described as numeric still counts as numeric, so an empty amount is treated
// like the other values in its column.
bool Field::isNumeric() const
{
    const auto t = q_->cell(col_).type;
    return t == Query::Int || t == Query::Real || (t == Query::Null && q_->numericColumn(col_));
}
QString Field::AsString() const { return q_->cellText(q_->cell(col_)); }

// Text is trimmed and parsed with the C locale. Text that does not parse gives 0, and so does a
// null.
double Field::AsFloat() const
{
    const auto& c = q_->cell(col_);
    switch (c.type) {
    case Query::Int: return double(c.i);
    case Query::Real: return c.d;
    case Query::Text: return QLocale::c().toDouble(q_->cellText(c).trimmed());
    default: return 0;
    }
}

// Int values are narrowed to int. Text goes through toInt, so "2.5" gives 0. Reals are rounded
// half away from zero, so 2.5 gives 3 and -2.5 gives -3.
int Field::AsInteger() const
{
    const auto& c = q_->cell(col_);
    if (c.type == Query::Int)
        return int(c.i);
    if (c.type == Query::Text)
        return q_->cellText(c).trimmed().toInt();
    return int(std::llround(AsFloat()));
}

// Unparsable text and nulls give a default Currency, as currencyOf decides.
Currency Field::AsCurrency() const { return q_->currencyOf(q_->cell(col_)); }

// Ints become qint64 and nulls an invalid QVariant.
QVariant Field::Value() const
{
    const auto& c = q_->cell(col_);
    switch (c.type) {
    case Query::Int: return QVariant::fromValue<qint64>(c.i);
    case Query::Real: return c.d;
    case Query::Text: return q_->cellText(c);
    default: return {};
    }
}

// Every setter goes through the query's editing methods. Each one throws unless the query is in
// Edit or Insert state, and each marks the column as changed so Post writes it.
void Field::setAsString(const QString& v) const { q_->setText(col_, v); }
void Field::setAs(const Field& from) const { q_->copyCell(col_, *from.q_, from.col_); }
void Field::setAsInteger(int v) const { q_->setNumber(col_, v); }
// Stored as a double in the buffer, like any other number.
void Field::setAsCurrency(Currency v) const { q_->setNumber(col_, v.toDouble()); }
void Field::setAsFloat(double v) const { q_->setNumber(col_, v); }
// Goes through editCell, so the column is marked changed and Post writes a NULL.
void Field::Clear() const
{
    q_->editCell(col_).type = Query::Null;
}

// ---- Query ----

Query::Query(Connection* connection, QObject* parent) : QObject(parent), conn_(connection)
{
    // Closing the query when its connection is about to disconnect leaves no rows tied to a
    // connection that is going away.
    disconnectWatch_ = QObject::connect(conn_, &Connection::aboutToDisconnect, this, &Query::Close);
}

Query::~Query()
{
    QObject::disconnect(disconnectWatch_);
}

// Literals taken out of the text are bound first, to positions 1 to n in order. They are bound
// with SQLITE_STATIC, so the bytes in `literals` must stay alive until the statement has been
// stepped.
void Query::bindParams(void* stmt, const Sql::Parameterized& literals) const
{
    auto* st = static_cast<sqlite3_stmt*>(stmt);
    for (int i = 0; i < literals.values.size(); ++i)
        sqlite3_bind_text(st, i + 1, literals.values[i].data(), int(literals.values[i].size()), SQLITE_STATIC);
    // A named parameter may be stored with or without its leading ':'. A name the statement does
    // not contain gets index 0 and is skipped, so one parameter set can serve several statements.
    for (auto it = params_.cbegin(); it != params_.cend(); ++it) {
        const QString name = it.key().startsWith(QLatin1Char(':')) ? it.key() : QLatin1Char(':') + it.key();
        const int idx = sqlite3_bind_parameter_index(st, name.toUtf8().constData());
        if (idx == 0)
            continue;
        const QVariant& v = it.value();
        // Doubles bind as real and int or long long as int64. Anything else binds as its string,
        // copied by the engine because the UTF-8 buffer is a temporary.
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

namespace {

// What a select's text compiles to: the table its rows can be written back to ("" when none)
// and the text that is compiled, with the rowid read beside the columns of a single table.
// Kept by text: the per-keystroke lookups run the same text with other values.
struct Compiled {
    QString table;
    QByteArray sql;
};

// One cache for all queries, keyed by the text after parameterizing. When it holds more than 512
// texts, it is emptied whole before the next one is added.
const Compiled& compiledSelect(const QByteArray& text)
{
    static QHash<QByteArray, Compiled> known;
    auto it = known.constFind(text);
    if (it != known.cend())
        return *it;
    if (known.size() > 512)
        known.clear();
    const QString select = QString::fromUtf8(text);
    Compiled c{singleTable(select), text};
    if (!c.table.isEmpty()) {
        static const QRegularExpression head(QStringLiteral("^\\s*select\\b"), QRegularExpression::CaseInsensitiveOption);
        // The anchored pattern replaces only the leading "select". For example, "select a from t"
        // becomes "select rowid AS "~rowid", a from t".
        c.sql = QString(select).replace(head, QStringLiteral("select rowid AS \"%1\", ").arg(QLatin1String(RowidName))).toUtf8();
    }
    return *known.insert(text, c);
}

// A part match on an empty text, "x like '%%'", keeps every row where x is filled: asked as
// "x is not null" the engine calls no function for it on each row, which on a ledger costs about
// a sixth of a pass. Only where the two differ in nothing but NULL against false, which a row
// filter treats alike: a column's match standing between where, and, or and the statement's
// next clause, in a statement without not, is or case.
void askFilledForEveryPart(Sql::Parameterized& p)
{
    // Matches the text already written, ending in "where", "and" or "or", then a column, then
    // "like". Group 2 is the like, which is cut off and replaced.
    static const QRegularExpression asked(QStringLiteral("\\b(where|and|or)\\s+[A-Za-z_][A-Za-z0-9_.]*\\s+(like)\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    // The text right after the placeholder must close the condition: end of text, ')', and, or,
    // group, order or limit.
    static const QRegularExpression ends(QStringLiteral("^\\s*($|\\)|(and|or|group|order|limit)\\b)"),
                                         QRegularExpression::CaseInsensitiveOption);
    // Any not, is or case anywhere in the statement leaves the statement untouched.
    static const QRegularExpression turns(QStringLiteral("\\b(not|is|case)\\b"), QRegularExpression::CaseInsensitiveOption);
    const auto everything = [](QByteArrayView pattern) {
        return !pattern.isEmpty() && std::all_of(pattern.begin(), pattern.end(), [](char c) { return c == '%'; });
    };
    // Nothing to rewrite unless some value is made only of '%' signs, for example "%%".
    if (std::none_of(p.values.cbegin(), p.values.cend(), everything))
        return;
    const QString text = QString::fromUtf8(p.text);
    if (turns.match(text).hasMatch())
        return;
    QString out;
    QVarLengthArray<QByteArrayView, 8> kept;
    qsizetype k = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Quoted names, and literals kept in the text, are copied as they stand.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            // A doubled '' inside a single-quoted literal is skipped over, so 'it''s' is copied
            // whole. An unclosed quote copies the rest of the text. A '?' inside quotes is never
            // counted as a placeholder.
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            qsizetype end = text.indexOf(close, i + 1);
            while (end >= 0 && close == QLatin1Char('\'') && end + 1 < text.size() && text[end + 1] == close)
                end = text.indexOf(close, end + 2);
            const qsizetype stop = end < 0 ? text.size() : end + 1;
            out += QStringView(text).mid(i, stop - i);
            i = stop - 1;
            continue;
        }
        // Placeholders beyond the number of values are copied unchanged and keep no value.
        if (c != QLatin1Char('?') || k >= p.values.size()) {
            out += c;
            continue;
        }
        // k moves on at every placeholder outside quotes, so each value stays paired with its own
        // '?'. Only values whose '?' stays in the text go into kept. For example, "where name like
        // ? and code like ?" with "%%" and "A%" becomes "where name is not null and code like ?",
        // with only "A%" left.
        const QByteArrayView value = p.values[k++];
        const auto match = asked.match(out);
        if (everything(value) && match.hasMatch() && ends.match(QStringView(text).mid(i + 1)).hasMatch()) {
            out.truncate(match.capturedStart(2));
            out += QStringLiteral("is not null");
        } else {
            out += c;
            kept << value;
        }
    }
    p.text = out.toUtf8();
    p.values = kept;
}

}

// The statement as the engine is given it: translated, workbooks attached, typed literals
// taken out to be bound.
Sql::Parameterized Query::parameterized() { return Sql::parameterize(Sql::prepare(*conn_, SQL.Text()).toUtf8()); }

// The statement is taken once just to see whether it returns columns. The block ends that lease
// before open or exec takes a statement for the same text again.
void Query::execute()
{
    Sql::Parameterized p = parameterized();
    bool returnsRows;
    {
        auto lease = conn_->statements().take(p.text);
        returnsRows = lease.get() && sqlite3_column_count(lease.get()) > 0;
    }
    returnsRows ? open(0, std::move(p)) : exec(p);
}

void Query::Open() { open(0, parameterized()); }

void Query::OpenSummed(int groupColumns) { open(groupColumns, parameterized()); }

void Query::open(int summedBy, Sql::Parameterized p)
{
    // Close first, so nothing from an earlier result survives, even when this open throws.
    Close();
    summedBy_ = summedBy;
    conn_->noteQueryUse(this);
    sqlite3* db = conn_->handle();
    if (summedBy > 0) {
        askFilledForEveryPart(p);
        openSummed(p);
        return;
    }
    const Compiled& compiled = compiledSelect(p.text);
    table_ = compiled.table;
    // 1 when the rowid was put first in the select, so every column index read from the statement
    // is shifted by one.
    const int first = table_.isEmpty() ? 0 : 1;
    auto lease = conn_->statements().take(compiled.sql);
    sqlite3_stmt* st = lease.get();
    // A statement with no result columns, such as an update, throws here. Such statements belong
    // in ExecSQL.
    if (!st || sqlite3_column_count(st) == 0)
        throw DbError(QStringLiteral("命令文本未返回记录集。"));
    bindParams(st, p);

    const int cols = sqlite3_column_count(st) - first;
    // The description is stored with the leased statement and is built again only when it is
    // missing or its column count differs. This skips looking up origins and numeric types on
    // every open of the same text.
    std::shared_ptr<StatementCache::Columns>& described = lease.columns();
    if (!described || described->names.size() != cols) {
        described = std::make_shared<StatementCache::Columns>();
        for (int c = 0; c < cols; ++c) {
            const char* origin = sqlite3_column_origin_name(st, c + first);
            described->names << QString::fromUtf8(sqlite3_column_name(st, c + first));
            // Origins are kept only for single-table selects. An expression column has no origin,
            // and tableColumns skips empty origins, so such a column is never written.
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
    // One row buffer is reused and appended row after row. With 3 columns, row 1 column 2 ends up
    // at cell 1*3+2 = 5.
    std::vector<Cell> row(cols);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (first)
            rowids_.push_back(sqlite3_column_int64(st, 0));
        readRow(st, first, row.data());
        cells_.insert(cells_.end(), row.begin(), row.end());
    }
    // A step that fails partway closes the query, so no partial result stays visible.
    if (rc != SQLITE_DONE) {
        const DbError e = DbError::fromEngine(db);
        Close();
        throw e;
    }
    opened();
}

// The rows read: in their order, the cursor on the first.
void Query::opened()
{
    // Both Bof and Eof are true only when there are no rows.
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
    // Declares the summed_rows function on the connection before the wrapping select is compiled.
    SummedRows::declare(db);
    QByteArrayList arguments;
    {
        auto rows = conn_->statements().take(statement.text);
        // At least one column must follow the summedBy grouping columns, since those are the ones
        // summed.
        if (!rows.get() || sqlite3_column_count(rows.get()) <= summedBy_)
            throw DbError(QStringLiteral("命令文本未返回可汇总的记录集。"));
        for (int c = 0; c < sqlite3_column_count(rows.get()); ++c) {
            names_ << QString::fromUtf8(sqlite3_column_name(rows.get(), c));
            origins_ << QString();
            lowered_ << names_.last().toLower();
            // Each column name is quoted with its double quotes doubled, so a column named a"b
            // becomes "a""b".
            arguments << '"' + QByteArray(sqlite3_column_name(rows.get(), c)).replace('"', "\"\"") + '"';
        }
    }
    // The first summedBy columns form the groups and the rest are summed within each group.
    SummedRows groups(summedBy_, FieldCount() - summedBy_);
    {
        // The statement runs as a subquery, and summed_rows is called on each of its rows. The
        // outer result rows are stepped through and discarded, because only the collected groups
        // are used.
        auto lease = conn_->statements().take("select summed_rows(" + arguments.join(',') + ") from (" + statement.text + ')');
        bindParams(lease.get(), statement);
        // The SummedRows::Collecting object is created before stepping, so summed_rows adds each
        // row to `groups` while the select runs.
        const SummedRows::Collecting into(groups);
        int rc;
        while ((rc = sqlite3_step(lease.get())) == SQLITE_ROW) {}
        if (rc != SQLITE_DONE) {
            const DbError e = DbError::fromEngine(db);
            Close();
            throw e;
        }
    }
    // An overflow_error raised while the grouped rows are walked closes the query and is rethrown
    // as a DbError. The summed result has no table and no rowids, so it can never be edited.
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

// firstColumn skips the rowid column when there is one.
void Query::readRow(void* stmt, int firstColumn, Cell* out)
{
    auto* st = static_cast<sqlite3_stmt*>(stmt);
    const int cols = FieldCount();
    for (int c = 0; c < cols; ++c) {
        Cell& cell = out[c];
        switch (sqlite3_column_type(st, c + firstColumn)) {
        case SQLITE_INTEGER: cell.type = Int; cell.i = sqlite3_column_int64(st, c + firstColumn); break;
        case SQLITE_FLOAT: cell.type = Real; cell.d = sqlite3_column_double(st, c + firstColumn); break;
        case SQLITE_NULL: cell.type = Null; cell.i = 0; break;
        // Any other type, text or blob, is copied as bytes into the arena and recorded by offset
        // and length.
        default: {
            const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c + firstColumn));
            const int len = sqlite3_column_bytes(st, c + firstColumn);
            cell.type = Text;
            cell.t.off = uint32_t(arena_.size());
            cell.t.len = uint32_t(len);
            arena_.append(p, size_t(len));
        }
        }
    }
}

void Query::Close()
{
    // Only a query that was active emits a reset, so closing an already closed query sends nothing
    // to the grids.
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
    // Summed over every statement run, including each one of a multi-statement text.
    rowsAffected_ = 0;
    auto run = [&](sqlite3_stmt* st, const Sql::Parameterized& literals) {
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
        // rest receives where the first compiled statement ends in the text. When only whitespace
        // follows, the single leased statement runs with its literals bound.
        auto lease = conn_->statements().take(sql, &rest);
        if (sql.mid(rest).trimmed().isEmpty()) {
            if (lease.get())
                run(lease.get(), p);
            return;
        }
    }
    // Several statements: each compiled and run in turn as written.
    const QByteArray& text = p.source.isEmpty() ? p.text : p.source;
    // Several statements are run from the source text, before literals were taken out, when it is
    // present. They run without positional values, but named parameters are still bound to each
    // one.
    for (const char* tail = text.constData(); tail && *tail;) {
        Statement s;
        if (sqlite3_prepare_v2(db, tail, -1, &s.st, &tail) != SQLITE_OK)
            throw DbError::fromEngine(db);
        // A tail of only whitespace or comments compiles to no statement and ends the loop.
        if (!s.st)
            break;
        run(s.st, Sql::Parameterized{});
    }
}

// ---- cursor ----

// As in every data set: First leaves the cursor at the beginning (Bof) and Last at the end
// (Eof), so that a viewer can tell that it cannot move further that way.
void Query::First()
{
    MoveTo(0);
    bof_ = true;
}

void Query::Last()
{
    MoveTo(RecordCount() - 1);
    eof_ = true;
}

void Query::Next()
{
    // At the last row, Next only sets Eof and stays where it is. Prior does the same at the first
    // row with Bof.
    if (order_.empty() || pos_ >= RecordCount() - 1) {
        eof_ = true;
        return;
    }
    MoveTo(pos_ + 1);
}

void Query::Prior()
{
    if (order_.empty() || pos_ <= 0) {
        bof_ = true;
        return;
    }
    MoveTo(pos_ - 1);
}

void Query::MoveTo(int position)
{
    // Moving away from a row in Edit or Insert state posts it first. If Post throws, the cursor
    // does not move.
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        Post();
    if (order_.empty()) {
        eof_ = bof_ = true;
        return;
    }
    // Out-of-range positions are clamped. With 4 rows, MoveTo(10) goes to 3 and MoveTo(-1) goes to
    // 0.
    pos_ = std::clamp(position, 0, RecordCount() - 1);
    eof_ = bof_ = false;
    notifyCursor();
}

// ---- fields ----

// The first column of that name, case aside. A result has a few dozen columns at most: comparing
// their names costs less than hashing the one asked for with Qt's seeded string hash.
int Query::fieldIndex(const QString& name) const
{
    // Asked for on every value a window reads or writes: compared in place, not lowered first.
    for (int c = 0; c < lowered_.size(); ++c)
        if (lowered_[c].size() == name.size() && lowered_[c].compare(name, Qt::CaseInsensitive) == 0)
            return c;
    // Returns -1 when no column has the name. FieldByName turns that into a DbError.
    return -1;
}

Field Query::FieldByName(const QString& name)
{
    const int c = fieldIndex(name);
    if (c < 0)
        throw DbError(QStringLiteral("找不到字段“%1”。").arg(name));
    return Field(this, c);
}

Field Query::Fields(int column)
{
    if (column < 0 || column >= FieldCount())
        throw DbError(QStringLiteral("字段序号 %1 超出范围。").arg(column));
    return Field(this, column);
}

void Query::requireRow() const
{
    if (!active_)
        throw DbError(QStringLiteral("数据集未打开。"));
    // In Insert state even an empty result has a row to read: the buffer.
    if (state_ != DataSetState::Insert && order_.empty())
        throw DbError(QStringLiteral("BOF 或 EOF 中有一个是“真”，或者当前记录已被删除。"));
}

const Query::Cell& Query::cellAt(int position, int column) const
{
    // The position goes through order_, so the row shown at a position is the stored row that
    // sorting and deletions put there.
    return cells_[size_t(order_[position]) * FieldCount() + column];
}

const Query::Cell& Query::cell(int column) const
{
    requireRow();
    // While in Edit or Insert state, reads see the unsaved buffer, not the stored row.
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        return buffer_[column];
    return cellAt(pos_, column);
}

QString Query::cellText(const Cell& c) const
{
    switch (c.type) {
    case Int: return QString::number(c.i);
    case Real:
        // Reals below 1e14 in magnitude are shown through Currency's general form. Larger ones use
        // 15 significant digits, so 1e15 shows as "1e+15".
        return std::fabs(c.d) < 1e14 ? Currency::fromDouble(c.d).general() : QString::number(c.d, 'g', 15);
    case Text: return QString::fromUtf8(arena_.data() + c.t.off, c.t.len);
    default: return {};
    }
}

QString Query::displayText(int position, int column) const { return cellText(cellAt(position, column)); }

Currency Query::currencyAt(int position, int column) const { return currencyOf(cellAt(position, column)); }

Currency Query::currencyOf(const Cell& c) const
{
    switch (c.type) {
    case Text: return Currency::parse(cellText(c)).value_or(Currency());
    case Int: return Currency::fromInt(c.i);
    case Real: return Currency::fromDouble(c.d);
    default: return {};
    }
}

bool Query::isNumericAt(int position, int column) const
{
    const auto t = cellAt(position, column).type;
    return t == Int || t == Real || (t == Null && numericColumn(column));
}

// False when there is no description, as with summed results, so such a column is never treated as
// numeric.
bool Query::numericColumn(int column) const { return described_ && described_->numeric[size_t(column)]; }

// The statement that writes the columns marked in `key` ('1' for a column written, then 'I'
// for an insert, 'U' for an update, 'R' for the re-read of a row): built once per set of
// columns of the select, since a list writes the same columns row after row, and a posting
// the same columns ticket after ticket.
const QByteArray& Query::writeStatement(const QByteArray& key)
{
    // Kept in the description shared through the statement cache, so the statements outlive one
    // open and serve later opens of the same text.
    QHash<QByteArray, QByteArray>& writes = described_->writes;
    auto it = writes.constFind(key);
    if (it != writes.cend())
        return *it;
    QStringList cols;
    for (int c = 0; c < FieldCount(); ++c)
        if (key[c] == '1')
            cols << QLatin1Char('"') + origins_[c] + QLatin1Char('"');
    QString sql;
    // For key "101U" over columns a, b, c of table t, the update is UPDATE "t" SET "a"=?,"c"=?
    // WHERE rowid=? AND "a" IS ? AND "c" IS ?. Post binds the new values, then the rowid, then the
    // values as read, in that order.
    switch (key.back()) {
    case 'I':
        sql = cols.isEmpty() ? QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES").arg(table_)
                             : QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                   .arg(table_, cols.join(QLatin1Char(',')),
                                        QStringList(cols.size(), QStringLiteral("?")).join(QLatin1Char(',')));
        break;
    // An update or a delete finds the row only as it was read: what another program or another
    // window changed meanwhile is never overwritten unseen.
    case 'U':
        sql = QStringLiteral("UPDATE \"%1\" SET %2=? WHERE rowid=? AND %3 IS ?")
                  .arg(table_, cols.join(QStringLiteral("=?,")), cols.join(QStringLiteral(" IS ? AND ")));
        break;
    // A delete compares every table column as read, not only changed ones, because tableColumns is
    // asked with changedOnly false.
    case 'D':
        sql = QStringLiteral("DELETE FROM \"%1\" WHERE rowid=?").arg(table_);
        if (!cols.isEmpty())
            sql += QStringLiteral(" AND %1 IS ?").arg(cols.join(QStringLiteral(" IS ? AND ")));
        break;
    // 'R': reads the marked columns of the row back, in key order.
    default: sql = QStringLiteral("SELECT %1 FROM \"%2\" WHERE rowid=?").arg(cols.join(QLatin1Char(',')), table_);
    }
    return *writes.insert(key, sql.toUtf8());
}

Query::Cell& Query::editCell(int column)
{
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        throw DbError(QStringLiteral("数据集不在编辑或插入状态。"));
    // Marking the column changed is what makes Post write it. A column never touched is left out
    // of the update.
    changed_[column] = true;
    return buffer_[column];
}

// Text already in the arena is never removed. A replaced text stays in the arena until Close
// clears it.
void Query::storeText(Cell& c, const QByteArray& utf8)
{
    c.type = Text;
    c.t.off = uint32_t(arena_.size());
    c.t.len = uint32_t(utf8.size());
    arena_.append(utf8.constData(), size_t(utf8.size()));
}

void Query::setText(int column, const QString& v)
{
    Cell& c = editCell(column);
    // Text columns keep the value as given. A numeric column stores a blank as NULL and anything
    // else as a real parsed with the C locale, so " 12.50 " becomes 12.5 and "abc" throws.
    if (!numericColumn(column)) {
        storeText(c, v.toUtf8());
        return;
    }
    const QString t = v.trimmed();
    if (t.isEmpty()) {
        c.type = Null;
        return;
    }
    bool ok = false;
    const double d = QLocale::c().toDouble(t, &ok);
    if (!ok)
        throw DbError(QStringLiteral("“%1”不是有效的数值。").arg(v));
    c.type = Real;
    c.d = d;
}

void Query::setNumber(int column, double v)
{
    Cell& c = editCell(column);
    c.type = Real;
    c.d = v;
}

// A number read from a number column is written as its text would write it, rounded to four
// decimals, without formatting and parsing that text: a posting copies every line this way.
// Below 2^53 ten-thousandths the quotient is the double nearest that text, as parsing gives.
void Query::copyCell(int column, const Query& from, int fromColumn)
{
    const Cell& c = from.cell(fromColumn);
    // 9e11 is 9e15 ten-thousandths, just under 2^53. For example, 0.1+0.2 is 0.30000000000000004
    // and is copied as 0.3. An int is copied exactly, and anything else goes through its text.
    if (numericColumn(column) && (c.type == Int || (c.type == Real && std::fabs(c.d) < 9e11))) {
        setNumber(column, c.type == Int ? double(c.i) : Currency::fromDouble(c.d).toDouble());
        return;
    }
    setText(column, from.cellText(c));
}

// ---- sorting ----

int Query::compareCells(const Cell& a, const Cell& b) const
{
    // Nulls sort before numbers and numbers before text. Ints and reals are compared as doubles.
    auto rank = [](const Cell& c) { return c.type == Null ? 0 : c.type == Text ? 2 : 1; };
    if (rank(a) != rank(b))
        return rank(a) < rank(b) ? -1 : 1;
    if (a.type == Null)
        return 0;
    if (rank(a) == 1) {
        const double x = a.type == Int ? double(a.i) : a.d, y = b.type == Int ? double(b.i) : b.d;
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // Text compares by its UTF-8 bytes, then by length, so "ab" sorts before "abc".
    const int n = std::memcmp(arena_.data() + a.t.off, arena_.data() + b.t.off, std::min(a.t.len, b.t.len));
    return n != 0 ? n : (a.t.len < b.t.len ? -1 : a.t.len > b.t.len ? 1 : 0);
}

void Query::setSort(const QString& sort)
{
    if (!active_)
        throw DbError(QStringLiteral("数据集未打开。"));
    std::vector<std::pair<int, bool>> keys;   // column, descending
    // Each comma-separated part is a column name, optionally followed by a word. When a part has
    // more than one word, the last word is dropped, and it sets descending only if it is DESC. For
    // example, "name desc, code" sorts by name descending, then by code.
    for (const QString& part : sort.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QStringList words = part.simplified().split(QLatin1Char(' '));
        bool desc = false;
        if (words.size() > 1) {
            desc = words.last().compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
            words.removeLast();
        }
        const QString name = words.join(QLatin1Char(' '));
        const int col = fieldIndex(name);
        if (col < 0)
            throw DbError(QStringLiteral("找不到字段“%1”。").arg(name));
        keys.emplace_back(col, desc);
    }
    // The stored row under the cursor is remembered, so the cursor stays on the same row after
    // sorting.
    const int current = order_.empty() ? -1 : order_[pos_];
    const int cols = FieldCount();
    // Deleted rows leave holes in the cells; the order lists only the rows that remain.
    order_.clear();
    // Rows deleted through this query carry rowid INT64_MIN and are left out. A summed result has
    // no rowids, so all of its rows are kept.
    for (size_t r = 0; cols && r < cells_.size() / size_t(cols); ++r)
        if (rowids_.empty() || rowids_[r] != INT64_MIN)
            order_.push_back(int(r));
    // A stable sort keeps rows that tie on every key in the order they were read.
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
        for (const auto& [col, desc] : keys) {
            const int c = compareCells(cells_[size_t(a) * cols + col], cells_[size_t(b) * cols + col]);
            if (c != 0)
                return desc ? c > 0 : c < 0;
        }
        return false;
    });
    sort_ = sort;
    if (current >= 0)
        pos_ = int(std::find(order_.begin(), order_.end(), current) - order_.begin());
    notifyReset();
}

// ---- editing ----

void Query::requireWritable() const
{
    if (table_.isEmpty())
        throw DbError(QStringLiteral("无法更新：此数据集不是单个表的查询。"));
}

void Query::Append()
{
    if (!active_)
        throw DbError(QStringLiteral("数据集未打开。"));
    requireWritable();
    conn_->noteQueryUse(this);
    // Any row still being edited is posted before a new one starts. The cursor does not move until
    // the new row is posted.
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        Post();
    // The new row starts with every column NULL and none changed. If it is posted so, the insert
    // uses DEFAULT VALUES.
    buffer_.assign(FieldCount(), Cell{});
    changed_.assign(FieldCount(), false);
    state_ = DataSetState::Insert;
}

void Query::Edit()
{
    // Calling Edit again while editing keeps the buffer and its changes.
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        return;
    requireRow();
    requireWritable();
    conn_->noteQueryUse(this);
    // The buffer starts as a copy of the stored row under the cursor.
    buffer_.assign(cells_.begin() + ptrdiff_t(order_[pos_]) * FieldCount(),
                   cells_.begin() + ptrdiff_t(order_[pos_] + 1) * FieldCount());
    changed_.assign(FieldCount(), false);
    state_ = DataSetState::Edit;
}

void Query::Cancel()
{
    // Leaves an Inactive or Browse state as it is, but always drops the buffer.
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        state_ = DataSetState::Browse;
    buffer_.clear();
    changed_.clear();
}

void Query::Post()
{
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        return;
    conn_->noteQueryUse(this);
    sqlite3* db = conn_->handle();
    const bool inserting = state_ == DataSetState::Insert;
    QByteArray key;
    // Only changed columns that come from the table are written.
    const std::vector<int> which = tableColumns(key, inserting ? 'I' : 'U', true);
    // An edit that changed no table column writes nothing and just ends editing.
    if (!inserting && which.empty()) {
        Cancel();
        return;
    }
    std::optional<DbError> refused;
    {
        auto lease = conn_->statements().take(writeStatement(key));
        sqlite3_stmt* st = lease.get();
        int idx = 1;
        for (int c : which)
            bindCell(st, idx++, buffer_[c]);
        if (!inserting) {
            // The row is found by its rowid and by the changed columns as they were read, so a row
            // changed elsewhere matches nothing.
            sqlite3_bind_int64(st, idx++, rowids_[order_[pos_]]);
            for (int c : which)
                bindCell(st, idx++, cellAt(pos_, c));
        }
        // The error is only kept here. Handling waits until the block ends and releases the
        // statement.
        if (sqlite3_step(st) != SQLITE_DONE)
            refused = DbError::fromEngine(db);
        else if (!inserting && sqlite3_changes(db) == 0)
            refuseStaleRow();
    }
    if (refused) {
        // A change the file refused is given up, not kept to be written by the next move over
        // the rows: the row shows what is stored.
        Cancel();
        if (!inserting)
            notifyRow();
        throw *refused;
    }

    int row;
    // A new row goes last in the order, and the cursor moves to it, whatever the sort.
    if (inserting) {
        row = int(rowids_.size());
        rowids_.push_back(sqlite3_last_insert_rowid(db));
        cells_.insert(cells_.end(), buffer_.begin(), buffer_.end());
        order_.push_back(row);
        pos_ = RecordCount() - 1;
    } else {
        row = order_[pos_];
        std::copy(buffer_.begin(), buffer_.end(), cells_.begin() + ptrdiff_t(row) * FieldCount());
    }
    state_ = DataSetState::Browse;
    buffer_.clear();
    changed_.clear();
    // The stored values replace what was typed, for example the id the table assigned or a number
    // stored from text.
    rereadRow(rowids_[row], row);
    eof_ = bof_ = false;
    // While controls are disabled, an appended row only marks a pending reset.
    if (inserting && !disabled_)
        emit rowAppended(pos_);
    else
        notifyRow();
    notifyCursor();
}

void Query::notifyRow()
{
    if (disabled_)
        resetPending_ = true;
    else
        emit rowChanged(pos_);
}

// The columns of the table behind the result (only those changed, with `changedOnly`), and the
// key of the write statement `kind` over them: one character per column, then the kind.
std::vector<int> Query::tableColumns(QByteArray& key, char kind, bool changedOnly) const
{
    // For 3 columns where 0 and 2 changed, all from the table, kind 'U' gives key "101U" and
    // columns {0, 2}.
    key = QByteArray(FieldCount() + 1, '0');
    std::vector<int> which;
    for (int c = 0; c < FieldCount(); ++c)
        if ((!changedOnly || changed_[c]) && !origins_[c].isEmpty()) {
            key[c] = '1';
            which.push_back(c);
        }
    key[FieldCount()] = kind;
    return which;
}

// Reads the stored row back so the result shows what the table holds (ids, converted numbers).
bool Query::rereadRow(int64_t rowid, int row)
{
    QByteArray key;
    const std::vector<int> which = tableColumns(key, 'R', false);
    // A result with no table columns has nothing to read, and counts as found.
    if (which.empty())
        return true;
    auto lease = conn_->statements().take(writeStatement(key));
    sqlite3_stmt* st = lease.get();
    sqlite3_bind_int64(st, 1, rowid);
    // No row means the rowid is gone from the table, changed or deleted elsewhere. The caller then
    // treats the row as removed.
    if (sqlite3_step(st) != SQLITE_ROW)
        return false;
    // Result column k of the re-read is result column which[k] of the query.
    for (size_t k = 0; k < which.size(); ++k) {
        Cell& cell = cells_[size_t(row) * FieldCount() + which[k]];
        const int i = int(k);
        switch (sqlite3_column_type(st, i)) {
        case SQLITE_INTEGER: cell.type = Int; cell.i = sqlite3_column_int64(st, i); break;
        case SQLITE_FLOAT: cell.type = Real; cell.d = sqlite3_column_double(st, i); break;
        case SQLITE_NULL: cell.type = Null; cell.i = 0; break;
        default:
            storeText(cell, QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                       sqlite3_column_bytes(st, i)));
        }
    }
    return true;
}

void Query::Delete()
{
    // A new, unposted row is just dropped.
    if (state_ == DataSetState::Insert) {
        Cancel();
        return;
    }
    // A pending edit is discarded before the delete, not posted.
    Cancel();
    requireRow();
    requireWritable();
    conn_->noteQueryUse(this);
    sqlite3* db = conn_->handle();
    const int row = order_[pos_];
    {
        QByteArray key;
        const std::vector<int> which = tableColumns(key, 'D', false);
        auto lease = conn_->statements().take(writeStatement(key));
        int idx = 1;
        sqlite3_bind_int64(lease.get(), idx++, rowids_[row]);
        for (int c : which)
            bindCell(lease.get(), idx++, cellAt(pos_, c));
        if (sqlite3_step(lease.get()) != SQLITE_DONE)
            throw DbError::fromEngine(db);
        if (sqlite3_changes(db) == 0)
            refuseStaleRow();
    }
    // Cells stay in place. The rowid mark is what setSort uses to skip the row.
    rowids_[row] = INT64_MIN;
    order_.erase(order_.begin() + pos_);
    // Deleting the last of 3 rows at position 2 leaves the cursor at position 1.
    if (pos_ >= RecordCount())
        pos_ = std::max(0, RecordCount() - 1);
    eof_ = order_.empty();
    bof_ = order_.empty();
    notifyReset();
    notifyCursor();
}

void Query::reloadAfterRollback()
{
    Cancel();
    if (!active_)
        return;
    // The row is remembered by rowid when there is one. A summed result has no rowids, so only its
    // position is kept.
    const int64_t current = order_.empty() || rowids_.empty() ? INT64_MIN : rowids_[order_[pos_]];
    const int at = RecNo();
    const QString sort = sort_;
    try {
        open(summedBy_, parameterized());
        if (!sort.isEmpty())
            setSort(sort);
    } catch (...) {
        // The failure being reported is the one that counts: the query shows nothing rather
        // than rows that are not stored.
        Close();
        return;
    }
    if (IsEmpty())
        return;
    // If the remembered row is gone, the cursor goes back to the same position, clamped. At
    // position 5 with 4 rows left, it goes to 3.
    int to = std::min(at, RecordCount() - 1);
    for (int p = 0; current != INT64_MIN && p < RecordCount(); ++p)
        if (rowids_[order_[p]] == current) {
            to = p;
            break;
        }
    MoveTo(to);
}

void Query::RefreshRecord()
{
    Cancel();
    requireRow();
    requireWritable();
    conn_->noteQueryUse(this);
    // A row that no longer exists has already been removed from the order by showStoredRow.
    if (!showStoredRow())
        throw changedElsewhere();
}

void Query::requireRowAsShown()
{
    requireRow();
    // The text shown before the row is re-read is compared with the stored row's text after it. A
    // cell showing "10" where the table now holds "12" throws.
    QStringList shown;
    for (int c = 0; c < FieldCount(); ++c)
        shown << cellText(cell(c));
    RefreshRecord();
    for (int c = 0; c < FieldCount(); ++c)
        if (cellText(cell(c)) != shown[c])
            throw changedElsewhere();
}

bool Query::showStoredRow()
{
    const int row = order_[pos_];
    if (rereadRow(rowids_[row], row)) {
        notifyRow();
        return true;
    }
    // A row missing from the table is removed from the order the same way Delete removes one.
    rowids_[row] = INT64_MIN;
    order_.erase(order_.begin() + pos_);
    pos_ = std::clamp(pos_, 0, std::max(0, RecordCount() - 1));
    eof_ = bof_ = order_.empty();
    notifyReset();
    notifyCursor();
    return false;
}

void Query::refuseStaleRow()
{
    Cancel();
    // Whether the row is shown again or removed, the operation is always refused.
    showStoredRow();
    throw changedElsewhere();
}

void Query::bindCell(void* stmt, int index, const Cell& v) const
{
    auto* st = static_cast<sqlite3_stmt*>(stmt);
    switch (v.type) {
    case Int: sqlite3_bind_int64(st, index, v.i); break;
    case Real: sqlite3_bind_double(st, index, v.d); break;
    // Copied by the engine, since later text can grow and move the arena.
    case Text: sqlite3_bind_text(st, index, arena_.data() + v.t.off, int(v.t.len), SQLITE_TRANSIENT); break;
    default: sqlite3_bind_null(st, index);
    }
}

DbError Query::changedElsewhere()
{
    // The Changed kind lets callers tell this refusal apart from other engine errors.
    return DbError(QStringLiteral("这条数据已被另一个程序或窗口修改或删除，本次操作没有保存。请重新查询后再试！"),
                   DbError::Kind::Changed);
}

// ---- attached grids ----

void Query::DisableControls() { ++disabled_; }

void Query::EnableControls()
{
    // Disable and enable calls nest. Grids are told only when the count returns to zero, and the
    // cursor position is always sent then.
    if (disabled_ > 0 && --disabled_ == 0) {
        // Grids are rebuilt only when rows changed meanwhile; a walk over the rows (totals)
        // just leaves the cursor where it ended.
        if (resetPending_) {
            resetPending_ = false;
            emit layoutReset();
        }
        notifyCursor();
    }
}

void Query::notifyReset()
{
    // While disabled, any number of resets becomes one layoutReset, emitted by EnableControls.
    if (disabled_)
        resetPending_ = true;
    else
        emit layoutReset();
}

void Query::notifyCursor()
{
    if (!disabled_)
        emit cursorMoved(RecNo());
}
