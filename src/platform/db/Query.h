#pragma once
#include "platform/types/Currency.h"
#include "Connection.h"
#include "Sql.h"
#include "StatementCache.h"
#include <QHash>
#include <QObject>
#include <QByteArrayList>
#include <QStringList>
#include <QVariant>
#include <string>
#include <vector>

class DbError;
class Query;

// The statement text as lines: joined with line breaks and sent as one statement.
class SqlLines {
public:
    void Clear() { lines_.clear(); }
    void Add(const QString& line) { lines_ << line; }
    QString Text() const { return lines_.join(QLatin1Char('\n')); }
    void setText(const QString& text) { lines_ = QStringList{text}; }

private:
    QStringList lines_;
};

// One column of the current row, read and written by name or position.
class Field {
public:
    Field(Query* q, int column) : q_(q), col_(column) {}
    QString FieldName() const;
    bool IsNull() const;
    bool isNumeric() const;       // the value (or the table column) is a number
    QString AsString() const;     // numbers in their shortest general form, NULL as ""
    int AsInteger() const;        // NULL as 0
    Currency AsCurrency() const;  // four decimals
    double AsFloat() const;
    QVariant Value() const;
    void setAsString(const QString& v) const;
    // The value of another query's field, as setAsString(from.AsString()) writes it.
    void setAs(const Field& from) const;
    void setAsCurrency(Currency v) const;
    void setAsFloat(double v) const;
    void Clear() const;           // NULL

private:
    Query* q_;
    int col_;
};

enum class DataSetState { Inactive, Browse, Edit, Insert };

// A query over the connection with a static cursor: Open reads the whole result into
// memory. Rows of a single-table select are written back at once on Post and Delete,
// found by the rowid that is read beside them.
class Query : public TransactionUser {
    Q_OBJECT
public:
    explicit Query(Connection* connection, QObject* parent = nullptr);
    ~Query() override;

    Connection* connection() const { return conn_; }
    SqlLines SQL;

    void Open();
    // Opens the statement's rows summed by group: rows that agree on the first `groupColumns`
    // columns become one, each other column the sum() of theirs; the groups come in the order
    // of those columns, as "group by" and "order by" them answer. The rows are read in one pass
    // and summed in memory: the engine's own grouping first sorts every row. The columns need
    // names of their own.
    void OpenSummed(int groupColumns);
    void Close();
    bool Active() const { return active_; }
    // Runs a statement that returns no rows.
    void ExecSQL();
    // Opens when the statement has a result, otherwise runs it (the connection's Execute).
    void execute();
    int RowsAffected() const { return rowsAffected_; }

    int RecordCount() const { return int(order_.size()); }
    bool IsEmpty() const { return order_.empty(); }
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    // Position of the cursor in the current order, -1 without a row.
    int RecNo() const { return order_.empty() ? -1 : pos_; }
    void MoveTo(int position);

    int FieldCount() const { return int(names_.size()); }
    QString fieldName(int column) const { return names_.at(column); }
    int fieldIndex(const QString& name) const;   // -1 when absent
    Field FieldByName(const QString& name);
    Field Fields(int column);
    // The value at a position of the current order, for grids.
    QString displayText(int position, int column) const;
    // The value at a position as money, without moving the cursor (an empty value is 0).
    Currency currencyAt(int position, int column) const;
    bool isNumericAt(int position, int column) const;

    // In-memory stable sort: "field ASC" or "field DESC", several joined by commas;
    // an empty text restores the order of the result. The cursor keeps its row.
    void setSort(const QString& sort);
    QString Sort() const { return sort_; }

    DataSetState State() const { return state_; }
    void Append();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    // Reads the current row again as the file holds it now (another program may have changed
    // it since); a row that is gone leaves the result and throws as changed elsewhere, a file
    // that cannot be read throws its own error and the row stays as shown.
    void RefreshRecord();
    // RefreshRecord inside a change's transaction, for a change that acts on the values shown
    // (takes back a reversed line's quantity, say): answers whether the file still holds the
    // row as it was shown; the row then shows what is stored.
    bool refreshAsShown();
    // The refusal of a change to a row that another program or window changed or deleted.
    static DbError changedElsewhere();

    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disabled_ > 0; }

    // Named parameters (":name" in the statement).
    void setParam(const QString& name, const QVariant& value) { params_[name] = value; }
    void clearParams() { params_.clear(); }

    QString tableName() const { return table_; }

    // After its transaction rolled back: the pending edit or insert is dropped and the rows
    // are read again, keeping the sort and the current row as far as the rows allow.
    void reloadAfterRollback() override;

signals:
    void layoutReset();          // opened, closed, sorted, rows removed
    void rowAppended(int position);
    void rowChanged(int position);
    void cursorMoved(int position);

private:
    friend class Field;
    enum CellType : uint8_t { Null, Int, Real, Text };
    struct Cell {
        union { double d; int64_t i; struct { uint32_t off, len; } t; };
        CellType type = Null;
    };

    Sql::Parameterized parameterized();
    void open(int summedBy, Sql::Parameterized statement);
    void exec(const Sql::Parameterized& statement);
    void openSummed(const Sql::Parameterized& statement);
    void opened();
    const Cell& cellAt(int position, int column) const;
    const Cell& cell(int column) const;
    Cell& editCell(int column);
    QString cellText(const Cell& c) const;
    Currency currencyOf(const Cell& c) const;
    void setText(int column, const QString& v);
    void setNumber(int column, double v);
    void copyCell(int column, const Query& from, int fromColumn);
    void storeText(Cell& c, const QByteArray& utf8);
    int compareCells(const Cell& a, const Cell& b) const;
    bool numericColumn(int column) const;
    const QByteArray& writeStatement(const QByteArray& key);
    std::vector<int> tableColumns(QByteArray& key, char kind, bool changedOnly) const;
    void bindCell(void* stmt, int index, const Cell& value) const;
    // The current row as the file holds it now, or out of the result when it is gone.
    bool showStoredRow();
    // A write that found the row changed by someone else: the edit is dropped, the row shown
    // as stored, and the refusal thrown.
    [[noreturn]] void refuseStaleRow();
    void requireRow() const;
    void requireWritable() const;
    void readRow(void* stmt, int firstColumn, Cell* out);
    bool rereadRow(int64_t rowid, int row);   // false when the row is gone; engine failures throw
    void notifyReset();
    void notifyCursor();
    void notifyRow();   // the current row's values changed
    void bindParams(void* stmt, const Sql::Parameterized& literals) const;

    Connection* conn_;
    bool active_ = false;
    QStringList names_;
    QStringList origins_;           // table column behind each result column, "" for expressions
    QStringList lowered_;           // the names in lower case, as columns are asked for
    std::vector<Cell> cells_;       // row-major, FieldCount() per row
    std::vector<int64_t> rowids_;
    std::string arena_;             // UTF-8 texts of the cells
    std::vector<int> order_;        // rows in the current order
    int pos_ = 0;
    bool eof_ = true, bof_ = true;
    QString sort_;
    QString table_;                 // the single table behind the result, "" when not writable
    std::shared_ptr<StatementCache::Columns> described_;   // the select's columns, none for summed rows
    DataSetState state_ = DataSetState::Inactive;
    std::vector<Cell> buffer_;      // the row being edited or appended
    std::vector<bool> changed_;
    int disabled_ = 0;
    bool resetPending_ = false;     // rows changed while the controls were disabled
    int rowsAffected_ = 0;
    int summedBy_ = 0;              // the group columns of a summed query, 0 for plain rows
    QHash<QString, QVariant> params_;
    QMetaObject::Connection disconnectWatch_;
};
