/*
 * Turns a workbook source named in an import statement into a temporary SQLite table. attach finds
 * the "[excel 8.0;database=FILE].[Sheet$]" source, and read walks that sheet through FreeXL,
 * filling the formula cells FreeXL leaves empty from WorkbookRecords::formulas. load then creates
 * a TEXT table named after the sheet and inserts each kept row. Date cells become text as they are
 * loaded, in the format dateFormats holds for their heading; a DateFormats object swaps that map
 * in for its lifetime and puts the old one back afterwards.
 */
#include "WorkbookSource.h"
#include "Connection.h"
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTime>
#include <cmath>
#include <utility>
#include <freexl.h>
#include <sqlcipher/sqlite3.h>

namespace WorkbookSource {

namespace {

// Closes the FreeXL handle whenever read returns or throws, including the throws from
// refuseUnread.
struct Workbook {
    const void* handle = nullptr;
    ~Workbook() { freexl_close(handle); }
};

// Finalizes the insert statement however load leaves, whether after its last row or on a thrown
// DbError.
struct Statement {
    sqlite3_stmt* st = nullptr;
    ~Statement() { sqlite3_finalize(st); }
};

// Whole numbers (card numbers, phone numbers) read as integers, so a text column receives
// "13800138000" and not "13800138000.0".
QVariant number(double d)
{
    // Whole values below 9.0e15 in magnitude become qint64, so 13800138000.0 gives 13800138000 and
    // binds as an integer. 2.5, or a whole number at or above the bound, stays a double.
    if (std::trunc(d) == d && std::fabs(d) < 9.0e15)
        return QVariant::fromValue<qint64>(qint64(d));
    return d;
}

// FreeXL spells a date cell "yyyy-mm-dd", a date and time "yyyy-mm-dd hh:mm:ss", a time "hh:mm:ss".
QVariant dated(const char* text, int type)
{
    const QString s = QString::fromUtf8(text);
    if (type == FREEXL_CELL_DATE) {
        if (const QDate d = QDate::fromString(s, QStringLiteral("yyyy-MM-dd")); d.isValid())
            return d;
    } else if (type == FREEXL_CELL_DATETIME) {
        if (const QDateTime t = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd hh:mm:ss")); t.isValid())
            return t;
    } else if (const QTime t = QTime::fromString(s, QStringLiteral("hh:mm:ss")); t.isValid())
        return t;
    // A text that does not parse in the expected form is kept as the string FreeXL gave.
    return s;
}

QVariant cellValue(const FreeXL_CellValue& v)
{
    switch (v.type) {
    case FREEXL_CELL_INT:
        return QVariant::fromValue<qint64>(v.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return number(v.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return QString::fromUtf8(v.value.text_value);
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return dated(v.value.text_value, v.type);
    // Empty cells, error cells and any other cell type become a null QVariant, which
    // showsSomething treats as blank.
    default:
        return {};
    }
}

// A cell of spaces counts as empty, because its trimmed text is empty.
bool showsSomething(const QVariant& v) { return !v.isNull() && !v.toString().trimmed().isEmpty(); }

// A formula's result shows data unless it is 0 or blank, which is what a formula filled down
// a template shows in the rows below the data.
bool showsData(const QVariant& v)
{
    // A formula result of 0 or 0.0 does not keep its row. A plain 0 typed as a value goes through
    // showsSomething instead and does keep it.
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double)
        return v.toDouble() != 0;
    return showsSomething(v);
}

// "A1" for the cell of row and column 0.
QString cellName(unsigned int row, int column)
{
    QString letters;
    // Bijective base 26. For column 27, n=28 gives the letter B, then n=1 gives A, so row 4,
    // column 27 is "AB5".
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters + QString::number(row + 1);
}

QString quoteName(const QString& name)
{
    QString s = name;
    // Doubling embedded quotes turns any heading or sheet name into an SQL identifier: ab"c
    // becomes "ab""c".
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// FreeXL gives up on a whole workbook for one text it cannot read: say which, else that the
// file is no workbook it can read.
[[noreturn]] void refuseUnread(const QString& file, const QString& sheetName)
{
    // This is asked only after FreeXL has failed, and it walks the records again to name the cell
    // behind the failure.
    if (const auto cell = WorkbookRecords::longText(file, sheetName))
        throw Refused(QStringLiteral("单元格%1（%2）的文字太长（%3个字），无法读取，请缩短后再导入。")
                          .arg(cellName(cell->cell.first, cell->cell.second), cell->heading)
                          .arg(cell->length));
    throw Refused(QStringLiteral("“%1”不是可以读取的Excel工作簿。").arg(file));
}

// The map is empty unless a DateFormats is alive. Each DateFormats replaces the whole map, so an
// inner one hides the headings of an outer one until the inner one is destroyed.
QHash<QString, QString> dateFormats;   // by heading, while a DateFormats lives

// A date cell as the program writes dates; a date and time at midnight is a date.
QVariant dateText(const QVariant& v, const QString& heading)
{
    // A heading without an entry gets "yyyy-MM-dd". Only a QDate or a midnight QDateTime uses the
    // heading's format; values with a time of day keep the fixed forms below.
    const QString dateFormat = dateFormats.value(heading, QStringLiteral("yyyy-MM-dd"));
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(dateFormat);
    case QMetaType::QDateTime: {
        const QDateTime t = v.toDateTime();
        return t.time() == QTime(0, 0) ? t.date().toString(dateFormat) : t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    default:
        return v;
    }
}

void bind(sqlite3_stmt* st, int idx, const QVariant& v)
{
    // Numbers bind as numbers, but the TEXT affinity of every column stores them as text, so an
    // integer from number() arrives as its digits without ".0". Every other non-null value binds
    // as its string, which SQLITE_TRANSIENT copies before the temporary UTF-8 buffer goes away.
    if (v.isNull())
        sqlite3_bind_null(st, idx);
    else if (v.typeId() == QMetaType::LongLong)
        sqlite3_bind_int64(st, idx, v.toLongLong());
    else if (v.typeId() == QMetaType::Double)
        sqlite3_bind_double(st, idx, v.toDouble());
    else
        sqlite3_bind_text(st, idx, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
}

void load(sqlite3* db, const QString& table, const Sheet& sheet)
{
    // Text columns, as the sheet shows its cells: a number then matches the same digits in a
    // text column ("where 会员卡号 not in (select bm from kh)"), and a numeric column
    // converts the text back into its number.
    QStringList cols;
    for (const QString& h : sheet.headings)
        cols << quoteName(h) + QStringLiteral(" TEXT");
    // Dropping the table first lets a second import of the same sheet on one connection replace
    // it.
    Connection::run(db, QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(table));
    Connection::run(db, QStringLiteral("CREATE TEMP TABLE %1 (%2)").arg(table, cols.join(QLatin1Char(','))));
    Statement s;
    const QString sql = QStringLiteral("INSERT INTO temp.%1 VALUES (%2)")
                            .arg(table, QStringList(cols.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s.st, nullptr) != SQLITE_OK)
        throw DbError::fromEngine(db);
    for (const auto& row : sheet.rows) {
        // The statement is reset before it is rebound so it can run again. Every column is rebound
        // on each row, so no value carries over from the previous row.
        sqlite3_reset(s.st);
        for (size_t c = 0; c < row.size(); ++c)
            bind(s.st, int(c) + 1, dateText(row[c], sheet.headings.at(int(c))));
        if (sqlite3_step(s.st) != SQLITE_DONE)
            throw DbError::fromEngine(db);
    }
}

}

Sheet read(const QString& file, const QString& sheetName)
{
    if (!QFileInfo(file).isFile())
        throw Refused(QStringLiteral("找不到文件“%1”。").arg(file));
    Workbook wb;
    unsigned int sheets = 0;
    // Opening the file and counting its sheets is where FreeXL fails on a text it cannot read, so
    // refuseUnread is asked to name the cell.
    if (freexl_open(QFile::encodeName(file).constData(), &wb.handle) != FREEXL_OK
        || freexl_get_info(wb.handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        refuseUnread(file, sheetName);
    int index = -1;
    // The first sheet whose name matches, ignoring case, wins; the loop stops as soon as index is
    // set.
    for (unsigned int i = 0; i < sheets && index < 0; ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(wb.handle, (unsigned short)i, &name) == FREEXL_OK && name
            && QString::fromUtf8(name).compare(sheetName, Qt::CaseInsensitive) == 0)
            index = int(i);
    }
    if (index < 0)
        throw Refused(QStringLiteral("找不到工作表“%1”。").arg(sheetName));

    unsigned int rows = 0;
    unsigned short cols = 0;
    if (freexl_select_active_worksheet(wb.handle, (unsigned short)index) != FREEXL_OK
        || freexl_worksheet_dimensions(wb.handle, &rows, &cols) != FREEXL_OK)
        throw Refused(QStringLiteral("无法读取工作表“%1”。").arg(sheetName));

    // FreeXL reports a formula cell as empty; its stored result comes from the records.
    const auto formulas = WorkbookRecords::formulas(file, sheetName);
    // Pairs a cell's value with its formula entry, if there is one. The formula map is consulted
    // only when FreeXL reports the cell empty, so any cell FreeXL did read is taken exactly as
    // FreeXL gives it.
    auto cellAt = [&](unsigned int r, unsigned short c) -> std::pair<QVariant, const WorkbookRecords::Formula*> {
        FreeXL_CellValue v;
        if (freexl_get_cell_value(wb.handle, r, c, &v) != FREEXL_OK)
            throw Refused(QStringLiteral("无法读取工作表“%1”。").arg(sheetName));
        if (v.type == FREEXL_CELL_NULL)
            if (const auto f = formulas.find({r, c}); f != formulas.end())
                return {f->second.value, &f->second};
        return {cellValue(v), nullptr};
    };
    Sheet sheet;
    // Row 0 holds the headings. With no rows, the headings stay empty and attach refuses the sheet
    // as empty. A blank heading in the third column becomes "F3".
    for (unsigned short c = 0; c < cols && rows > 0; ++c) {
        const QString h = cellAt(0, c).first.toString().trimmed();
        sheet.headings << (h.isEmpty() ? QStringLiteral("F%1").arg(c + 1) : h);
    }
    for (unsigned int r = 1; r < rows; ++r) {
        std::vector<QVariant> row(cols);
        bool shows = false;
        // Holds the column of the first Error or Unread formula, kept for the message; later ones
        // do not replace it.
        int unusable = -1;   // the first formula without a result to store
        for (unsigned short c = 0; c < cols; ++c) {
            const auto [value, formula] = cellAt(r, c);
            row[c] = value;
            if (!formula)
                shows = shows || showsSomething(value);
            else if (formula->state == WorkbookRecords::Formula::Read)
                shows = shows || showsData(value);
            else {
                unusable = unusable < 0 ? c : unusable;
                // An Unread formula makes its row count as showing, so that row is refused. An
                // Error formula alone does not, so a row whose only content is error-valued
                // formulas is skipped like a blank one.
                shows = shows || formula->state == WorkbookRecords::Formula::Unread;
            }
        }
        if (!shows)
            continue;
        // The check runs only for rows that show something, so blank template rows below the data
        // never refuse the import.
        if (unusable >= 0)
            throw Refused(QStringLiteral("单元格%1（%2）的公式没有可用的结果，请把公式改成数值后再导入。")
                              .arg(cellName(r, unusable), sheet.headings.at(unusable)));
        sheet.rows.push_back(std::move(row));
    }
    return sheet;
}

// Installs the new map and keeps the one it replaced, which the destructor puts back. Restoring
// gives the right map only when DateFormats lifetimes nest.
DateFormats::DateFormats(const QHash<QString, QString>& formatByHeading)
    : previous_(std::exchange(dateFormats, formatByHeading))
{
}

DateFormats::~DateFormats() { dateFormats = previous_; }

QString attach(Connection& connection, const QString& statement)
{
    // The file capture is greedy, so it reaches the last "].[" whose name ends in "$]". The sheet
    // name is the text between that "[" and the "$".
    static const QRegularExpression source(
        QStringLiteral("\\[\\s*excel 8\\.0\\s*;\\s*database=(.*)\\]\\.\\[([^\\]]*)\\$\\]"),
        QRegularExpression::CaseInsensitiveOption);
    // A cheap text test before the regex; a statement without a workbook source comes back
    // unchanged.
    if (!statement.contains(QLatin1String("excel 8.0"), Qt::CaseInsensitive))
        return statement;
    const auto m = source.match(statement);
    if (!m.hasMatch())
        return statement;
    const QString sheetName = m.captured(2);
    const Sheet sheet = read(m.captured(1).trimmed(), sheetName);
    if (sheet.headings.isEmpty())
        throw Refused(QStringLiteral("工作表“%1”是空的。").arg(sheetName));
    // Sheet1 gives the quoted name "~Sheet1$", and the source in the statement becomes
    // temp."~Sheet1$".
    const QString table = quoteName(QLatin1Char('~') + sheetName + QLatin1Char('$'));
    load(connection.handle(), table, sheet);
    QString out = statement;
    // Only the matched span is replaced; the rest of the statement stays as written.
    out.replace(m.capturedStart(), m.capturedLength(), QStringLiteral("temp.") + table);
    return out;
}

}
