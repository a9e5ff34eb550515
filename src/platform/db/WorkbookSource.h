#pragma once
#include "WorkbookRecords.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class Connection;

// The workbook source of the import statements, "[excel 8.0;database=FILE].[Sheet1$]":
// an .xls worksheet read with FreeXL whose first row holds the column names.
namespace WorkbookSource {

using WorkbookRecords::Refused;

struct Sheet {
    QStringList headings;                    // trimmed; an empty heading is "F" + its number
    // The rows below the headings. A cell is a number, a text, a QDate, QDateTime or QTime,
    // or null when empty; a formula cell holds the result stored with it. Rows that show
    // nothing are left out: wholly empty ones, and those whose only cells are formulas showing
    // 0 or nothing (a template's formulas filled down below the data).
    std::vector<std::vector<QVariant>> rows;
};

// Reads one worksheet. Refused when the file, its format or the sheet is not there, and
// when a row holds a formula whose result cannot be read or is an error value.
Sheet read(const QString& file, const QString& sheetName);

// Date cells are loaded as the program's date text "yyyy-MM-dd", with " hh:mm:ss" when they
// hold a time of day other than midnight. While a DateFormats lives, the date cells under
// each of its headings are loaded in that heading's format instead (QDate::toString, for
// example "yyyyMMdd").
class DateFormats {
public:
    explicit DateFormats(const QHash<QString, QString>& formatByHeading);
    ~DateFormats();
    DateFormats(const DateFormats&) = delete;
    DateFormats& operator=(const DateFormats&) = delete;

private:
    QHash<QString, QString> previous_;
};

// Loads the workbook source named in a statement into a temporary table of the connection
// and answers the statement naming that table instead; a statement without one comes back
// as it is. The file name reaches up to the last "].[": a path can never end the statement.
QString attach(Connection& connection, const QString& statement);

}
