/*
 * Reads result rows into cells and serves them as text, numbers or money, and keeps their order.
 * readRow stores integers and reals in the cell itself, and appends text bytes to one shared
 * arena, with the cell keeping the offset and length. Field passes each read or write to its
 * query. During Edit or Insert the query answers from the edit buffer, and otherwise from the row
 * under the cursor. setSort rebuilds the order from the rows still present and stable-sorts it,
 * and the cursor follows its stored row.
 */
#include "Query.h"
#include "DbError.h"
#include "StatementCache.h"
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <sqlcipher/sqlite3.h>

// The rows read: their cells by name or position, as text, number or money, and their order.

// ---- Field ----

QString Field::FieldName() const { return q_->fieldName(col_); }
bool Field::IsNull() const { return q_->cell(col_).type == Query::Null; }
bool Field::isNumeric() const
{
    // A NULL counts as numeric when the described column is numeric; summed rows have no
    // description, so their NULLs are not numeric.
    const auto t = q_->cell(col_).type;
    return t == Query::Int || t == Query::Real || (t == Query::Null && q_->numericColumn(col_));
}

QString Field::AsString() const { return q_->cellText(q_->cell(col_)); }

double Field::AsFloat() const
{
    const auto& c = q_->cell(col_);
    switch (c.type) {
    case Query::Int: return double(c.i);
    case Query::Real: return c.d;
    // Text is trimmed and parsed with the C locale, so "12.5 " gives 12.5 under any system locale;
    // text that does not parse gives 0.
    case Query::Text: return QLocale::c().toDouble(q_->cellText(c).trimmed());
    default: return 0;
    }
}

int Field::AsInteger() const
{
    const auto& c = q_->cell(col_);
    if (c.type == Query::Int)
        return int(c.i);
    // Text goes through toInt, so "3.7" gives 0, not 4; only reals are rounded, by llround, so 2.5
    // becomes 3.
    if (c.type == Query::Text)
        return q_->cellText(c).trimmed().toInt();
    return int(std::llround(AsFloat()));
}

Currency Field::AsCurrency() const { return q_->currencyOf(q_->cell(col_)); }

QVariant Field::Value() const
{
    const auto& c = q_->cell(col_);
    switch (c.type) {
    // Integers stay 64-bit in the variant rather than being narrowed to int.
    case Query::Int: return QVariant::fromValue<qint64>(c.i);
    case Query::Real: return c.d;
    case Query::Text: return q_->cellText(c);
    default: return {};
    }
}

void Field::setAsString(const QString& v) const { q_->setText(col_, v); }
void Field::setAs(const Field& from) const { q_->copyCell(col_, *from.q_, from.col_); }
void Field::setAsCurrency(Currency v) const { q_->setNumber(col_, v.toDouble()); }
void Field::setAsFloat(double v) const { q_->setNumber(col_, v); }
void Field::Clear() const
{
    // Only the type changes; the old payload stays but is never read, because the type alone
    // decides how a cell reads.
    q_->editCell(col_).type = Query::Null;
}

void Query::readRow(void* stmt, int firstColumn, Cell* out)
{
    auto* st = static_cast<sqlite3_stmt*>(stmt);
    const int cols = FieldCount();
    for (int c = 0; c < cols; ++c) {
        Cell& cell = out[c];
        // Result column c comes from statement column c + firstColumn, so leading statement
        // columns are skipped.
        switch (sqlite3_column_type(st, c + firstColumn)) {
        case SQLITE_INTEGER: cell.type = Int; cell.i = sqlite3_column_int64(st, c + firstColumn); break;
        case SQLITE_FLOAT: cell.type = Real; cell.d = sqlite3_column_double(st, c + firstColumn); break;
        case SQLITE_NULL: cell.type = Null; cell.i = 0; break;
        default: {
            const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c + firstColumn));
            const int len = sqlite3_column_bytes(st, c + firstColumn);
            cell.type = Text;
            // Cells address their text by offset, not by pointer, so appends that reallocate the
            // arena leave earlier cells valid; offsets and lengths are 32-bit.
            cell.t.off = uint32_t(arena_.size());
            cell.t.len = uint32_t(len);
            arena_.append(p, size_t(len));
        }
        }
    }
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
    return -1;
}

Field Query::FieldByName(const QString& name)
{
    const int c = fieldIndex(name);
    // An unknown name throws rather than giving a field that reads as empty.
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
    // During Insert a row is being built, so an empty result still has a current row; otherwise an
    // empty order means there is no row.
    if (state_ != DataSetState::Insert && order_.empty())
        throw DbError(QStringLiteral("BOF 或 EOF 中有一个是“真”，或者当前记录已被删除。"));
}

const Query::Cell& Query::cellAt(int position, int column) const
{
    // The position indexes the current order, which maps to the stored row; with 5 columns and
    // order_[2] = 7, column 3 is cell 7*5+3 = 38.
    return cells_[size_t(order_[position]) * FieldCount() + column];
}

const Query::Cell& Query::cell(int column) const
{
    requireRow();
    // During Edit or Insert, reads see the pending values rather than the stored row.
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        return buffer_[column];
    return cellAt(pos_, column);
}

QString Query::cellText(const Cell& c) const
{
    switch (c.type) {
    case Int: return QString::number(c.i);
    case Real:
        return Currency::general(c.d);
    case Text: return QString::fromUtf8(arena_.data() + c.t.off, c.t.len);
    default: return {};
    }
}

QString Query::displayText(int position, int column) const { return cellText(cellAt(position, column)); }

Currency Query::currencyAt(int position, int column) const { return currencyOf(cellAt(position, column)); }

Currency Query::currencyOf(const Cell& c) const
{
    switch (c.type) {
    // Text that does not parse as money reads as zero, as NULL does.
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

bool Query::numericColumn(int column) const { return described_ && described_->numeric[size_t(column)]; }

void Query::storeText(Cell& c, const QByteArray& utf8)
{
    c.type = Text;
    c.t.off = uint32_t(arena_.size());
    c.t.len = uint32_t(utf8.size());
    arena_.append(utf8.constData(), size_t(utf8.size()));
}

// ---- sorting ----

int Query::compareCells(const Cell& a, const Cell& b) const
{
    // NULLs sort first, then numbers, then text; Int and Real compare by value together, so Int 2
    // comes before Real 2.5.
    auto rank = [](const Cell& c) { return c.type == Null ? 0 : c.type == Text ? 2 : 1; };
    if (rank(a) != rank(b))
        return rank(a) < rank(b) ? -1 : 1;
    if (a.type == Null)
        return 0;
    if (rank(a) == 1) {
        const double x = a.type == Int ? double(a.i) : a.d, y = b.type == Int ? double(b.i) : b.d;
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // Texts compare byte by byte on UTF-8, with case mattering; when one is a prefix of the other,
    // the shorter sorts first, so "ab" comes before "abc".
    const int n = std::memcmp(arena_.data() + a.t.off, arena_.data() + b.t.off, std::min(a.t.len, b.t.len));
    return n != 0 ? n : (a.t.len < b.t.len ? -1 : a.t.len > b.t.len ? 1 : 0);
}

void Query::setSort(const QString& sort)
{
    if (!active_)
        throw DbError(QStringLiteral("数据集未打开。"));
    std::vector<std::pair<int, bool>> keys;   // column, descending
    for (const QString& part : sort.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QStringList words = part.simplified().split(QLatin1Char(' '));
        bool desc = false;
        // With two or more words the last is the direction: DESC in any case descends, and
        // anything else ascends.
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
    // The stored row under the cursor is remembered before the order is rebuilt.
    const int current = order_.empty() ? -1 : order_[pos_];
    const int cols = FieldCount();
    // Deleted rows leave holes in the cells; the order lists only the rows that remain.
    order_.clear();
    // The cols test avoids dividing by zero when there are no columns; rows marked INT64_MIN were
    // removed and are skipped, and a result without rowids keeps every row.
    for (size_t r = 0; cols && r < cells_.size() / size_t(cols); ++r)
        if (rowids_.empty() || rowids_[r] != INT64_MIN)
            order_.push_back(int(r));
    // Among equal keys the stable sort keeps the result's order, and with no keys the comparator
    // is always false, which restores that order.
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
        for (const auto& [col, desc] : keys) {
            const int c = compareCells(cells_[size_t(a) * cols + col], cells_[size_t(b) * cols + col]);
            if (c != 0)
                return desc ? c > 0 : c < 0;
        }
        return false;
    });
    sort_ = sort;
    // The cursor moves to wherever its stored row now stands.
    if (current >= 0)
        pos_ = int(std::find(order_.begin(), order_.end(), current) - order_.begin());
    notifyReset();
}
