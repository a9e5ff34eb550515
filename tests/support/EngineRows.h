#pragma once
#include "platform/db/Connection.h"
#include "platform/types/Currency.h"
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>
#include <vector>

// What a statement finds when the engine itself runs it as written, past everything the
// program's queries do to a statement: the reference for a result the program computes its own
// way. Each value as a list shows it (numbers to four decimals in their shortest form).
struct EngineRows {
    QStringList names;
    std::vector<QStringList> rows;

    EngineRows(Connection& connection, const QString& sql)
    {
        sqlite3_stmt* st = nullptr;
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(connection.handle(), text.constData(), -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(connection.handle()) << " in " << text.constData();
            return;
        }
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            names << QString::fromUtf8(sqlite3_column_name(st, c));
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList row;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                row << shown(st, c);
            rows.push_back(row);
        }
        sqlite3_finalize(st);
    }

    QString at(size_t row, const QString& column) const { return rows[row][names.indexOf(column)]; }
    // The money sum of a column over every row, as a status bar shows it.
    QString sum(const QString& column) const
    {
        Currency total;
        for (size_t r = 0; r < rows.size(); ++r)
            total += Currency::parse(at(r, column)).value_or(Currency());
        return total.general();
    }

private:
    static QString shown(sqlite3_stmt* st, int c)
    {
        switch (sqlite3_column_type(st, c)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return QString::number(sqlite3_column_int64(st, c));
        case SQLITE_FLOAT: {
            const double d = sqlite3_column_double(st, c);
            return std::fabs(d) < 1e14 ? Currency::fromDouble(d).general() : QString::number(d, 'g', 15);
        }
        default:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c));
        }
    }
};
