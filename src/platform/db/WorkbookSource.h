#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class Connection;

// The workbook source of the import statements, "[excel 8.0;database=FILE].[Sheet1$]":
// an .xls worksheet read with FreeXL whose first row holds the column names.
namespace WorkbookSource {

struct Sheet {
    QStringList headings;                    // trimmed; an empty heading is "F" + its number
    std::vector<std::vector<QVariant>> rows; // the rows below the headings, wholly empty rows left out
};

// Reads one worksheet; throws DbError when the file, its format or the sheet is not there.
Sheet read(const QString& file, const QString& sheetName);

// Loads the workbook source named in a statement into a temporary table of the connection
// and answers the statement naming that table instead; a statement without one comes back
// as it is. The file name reaches up to the last "].[": a path can never end the statement.
QString attach(Connection& connection, const QString& statement);

}
