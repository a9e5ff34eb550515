#include "Query.h"
#include "Connection.h"
#include "DbError.h"
#include "StatementCache.h"
#include <algorithm>
#include <unordered_set>
#include <sqlcipher/sqlite3.h>

// Reading rows again as the file holds them now: after a write, on request, and after a
// rollback.

// Reads the stored row back so the result shows what the table holds (ids, converted numbers).
// Only a row the table no longer has is gone: a file that is busy, unreadable or damaged is
// thrown as what it is, the row kept as shown.
bool Query::rereadRow(int64_t rowid, int row)
{
    QByteArray key;
    const std::vector<int> which = tableColumns(key, 'R', false);
    if (which.empty())
        return true;
    auto lease = conn_->statements().take(writeStatement(key));
    sqlite3_stmt* st = lease.get();
    sqlite3_bind_int64(st, 1, rowid);
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_DONE)
        return false;
    if (rc != SQLITE_ROW)
        throw DbError::fromEngine(conn_->handle());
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

void Query::reloadAfterRollback()
{
    Cancel();
    if (!active_)
        return;
    const int64_t current = order_.empty() || rowids_.empty() ? INT64_MIN : rowids_[order_[pos_]];
    const int at = RecNo();
    const QString sort = sort_;
    // The rows shown, for those the statement does not answer again (appended here under
    // another day, changed since to fall outside it): they stay, as stored, while the file
    // holds them.
    const size_t shownColumns = size_t(FieldCount());
    const std::vector<Cell> shownCells = std::move(cells_);
    const std::vector<int64_t> shownRowids = std::move(rowids_);
    const std::string shownTexts = std::move(arena_);
    const auto keepShown = [&](size_t r) {
        for (size_t c = 0; c < shownColumns; ++c) {
            const Cell& was = shownCells[r * shownColumns + c];
            Cell& cell = cells_.emplace_back(was);
            if (was.type == Text)
                storeText(cell, QByteArray::fromRawData(shownTexts.data() + was.t.off, qsizetype(was.t.len)));
        }
        rowids_.push_back(shownRowids[r]);
        if (!rereadRow(rowids_.back(), int(rowids_.size()) - 1)) {
            cells_.resize(cells_.size() - shownColumns);
            rowids_.pop_back();
        }
    };
    try {
        open(summedBy_, parameterized());
        if (!table_.isEmpty() && size_t(FieldCount()) == shownColumns) {
            const std::unordered_set<int64_t> answered(rowids_.cbegin(), rowids_.cend());
            for (size_t r = 0; r < shownRowids.size(); ++r)
                if (shownRowids[r] != INT64_MIN && !answered.contains(shownRowids[r]))
                    keepShown(r);
        }
        setSort(sort);   // the rows kept come into the order too
    } catch (...) {
        // The failure being reported is the one that counts: the query shows nothing rather
        // than rows that are not stored.
        Close();
        return;
    }
    if (IsEmpty())
        return;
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
    if (!showStoredRow())
        throw changedElsewhere();
}

bool Query::refreshAsShown()
{
    requireRow();
    QStringList shown;
    for (int c = 0; c < FieldCount(); ++c)
        shown << cellText(cell(c));
    RefreshRecord();
    for (int c = 0; c < FieldCount(); ++c)
        if (cellText(cell(c)) != shown[c])
            return false;
    return true;
}

bool Query::showStoredRow()
{
    const int row = order_[pos_];
    if (rereadRow(rowids_[row], row)) {
        notifyRow();
        return true;
    }
    rowids_[row] = INT64_MIN;
    order_.erase(order_.begin() + pos_);
    pos_ = std::clamp(pos_, 0, std::max(0, RecordCount() - 1));
    eof_ = bof_ = order_.empty();
    notifyReset();
    notifyCursor();
    return false;
}

DbError Query::changedElsewhere()
{
    return DbError(QStringLiteral("这条数据已被另一个程序或窗口修改或删除，本次操作没有保存。请重新查询后再试！"),
                   DbError::Kind::Changed);
}
