#include "Query.h"
#include "Connection.h"
#include "DbError.h"
#include "StatementCache.h"
#include <QLocale>
#include <cmath>
#include <optional>
#include <sqlcipher/sqlite3.h>

// Writing the rows of a single-table select back at once: the edit buffer, insert, update and
// delete, each finding the row only as it was read.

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
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        Post();
    buffer_.assign(FieldCount(), Cell{});
    changed_.assign(FieldCount(), false);
    state_ = DataSetState::Insert;
}

void Query::Edit()
{
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        return;
    requireRow();
    requireWritable();
    conn_->noteQueryUse(this);
    buffer_.assign(cells_.begin() + ptrdiff_t(order_[pos_]) * FieldCount(),
                   cells_.begin() + ptrdiff_t(order_[pos_] + 1) * FieldCount());
    changed_.assign(FieldCount(), false);
    state_ = DataSetState::Edit;
}

void Query::Cancel()
{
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
    const std::vector<int> which = tableColumns(key, inserting ? 'I' : 'U', true);
    if (!inserting && which.empty()) {
        Cancel();
        return;
    }
    std::optional<DbError> refused;
    try {
        conn_->beforeChange();
    } catch (const DbError& e) {
        refused = e;
    }
    if (!refused) {
        auto lease = conn_->statements().take(writeStatement(key));
        sqlite3_stmt* st = lease.get();
        int idx = 1;
        for (int c : which)
            bindCell(st, idx++, buffer_[c]);
        if (!inserting) {
            sqlite3_bind_int64(st, idx++, rowids_[order_[pos_]]);
            for (int c : which)
                bindCell(st, idx++, cellAt(pos_, c));
        }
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
    rereadRow(rowids_[row], row);
    eof_ = bof_ = false;
    if (inserting && !disabled_)
        emit rowAppended(pos_);
    else
        notifyRow();
    notifyCursor();
}

// The columns of the table behind the result (only those changed, with `changedOnly`), and the
// key of the write statement `kind` over them: one character per column, then the kind.
std::vector<int> Query::tableColumns(QByteArray& key, char kind, bool changedOnly) const
{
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

void Query::Delete()
{
    if (state_ == DataSetState::Insert) {
        Cancel();
        return;
    }
    Cancel();
    requireRow();
    requireWritable();
    conn_->noteQueryUse(this);
    sqlite3* db = conn_->handle();
    const int row = order_[pos_];
    conn_->beforeChange();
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
    rowids_[row] = INT64_MIN;
    order_.erase(order_.begin() + pos_);
    if (pos_ >= RecordCount())
        pos_ = std::max(0, RecordCount() - 1);
    eof_ = order_.empty();
    bof_ = order_.empty();
    notifyReset();
    notifyCursor();
}

// The statement that writes the columns marked in `key` ('1' for a column written, then 'I'
// for an insert, 'U' for an update, 'R' for the re-read of a row): built once per set of
// columns of the select, since a list writes the same columns row after row, and a posting
// the same columns ticket after ticket.
const QByteArray& Query::writeStatement(const QByteArray& key)
{
    QHash<QByteArray, QByteArray>& writes = described_->writes;
    auto it = writes.constFind(key);
    if (it != writes.cend())
        return *it;
    QStringList cols;
    for (int c = 0; c < FieldCount(); ++c)
        if (key[c] == '1')
            cols << QLatin1Char('"') + origins_[c] + QLatin1Char('"');
    QString sql;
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
    case 'D':
        sql = QStringLiteral("DELETE FROM \"%1\" WHERE rowid=?").arg(table_);
        if (!cols.isEmpty())
            sql += QStringLiteral(" AND %1 IS ?").arg(cols.join(QStringLiteral(" IS ? AND ")));
        break;
    default: sql = QStringLiteral("SELECT %1 FROM \"%2\" WHERE rowid=?").arg(cols.join(QLatin1Char(',')), table_);
    }
    return *writes.insert(key, sql.toUtf8());
}

Query::Cell& Query::editCell(int column)
{
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        throw DbError(QStringLiteral("数据集不在编辑或插入状态。"));
    changed_[column] = true;
    return buffer_[column];
}

void Query::setText(int column, const QString& v)
{
    Cell& c = editCell(column);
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
    if (numericColumn(column) && (c.type == Int || (c.type == Real && std::fabs(c.d) < 9e11))) {
        setNumber(column, c.type == Int ? double(c.i) : Currency::fromDouble(c.d).toDouble());
        return;
    }
    setText(column, from.cellText(c));
}

void Query::refuseStaleRow()
{
    Cancel();
    showStoredRow();
    throw changedElsewhere();
}

void Query::bindCell(void* stmt, int index, const Cell& v) const
{
    auto* st = static_cast<sqlite3_stmt*>(stmt);
    switch (v.type) {
    case Int: sqlite3_bind_int64(st, index, v.i); break;
    case Real: sqlite3_bind_double(st, index, v.d); break;
    case Text: sqlite3_bind_text(st, index, arena_.data() + v.t.off, int(v.t.len), SQLITE_TRANSIENT); break;
    default: sqlite3_bind_null(st, index);
    }
}
