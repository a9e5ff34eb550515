#pragma once
#include "DbError.h"
#include <QString>
#include <QVariant>
#include <map>
#include <optional>
#include <utility>

// What FreeXL leaves out of an .xls worksheet: its formula cells, which it reports as empty.
// Each one's result as the office suite stored it beside the formula when it saved the file,
// read from the workbook's own records.
namespace WorkbookRecords {

// A workbook that cannot be read as it stands; message() says why, in Chinese, naming the
// file, the sheet or the cell, so that the one who made it can put it right.
class Refused : public DbError {
public:
    using DbError::DbError;
};

struct Formula {
    // Read: the stored result is `value`: a number, a text, a QDate, QDateTime or QTime for a
    // number the cell formats as a date or time, a null QVariant for an empty text.
    // Error: the cell shows an error value (#DIV/0!). Unread: the file holds no result in a
    // form read here.
    enum State { Read, Error, Unread } state = Unread;
    QVariant value;
};

using Cell = std::pair<unsigned int, unsigned short>;   // row and column, from 0

// The formula cells of the named worksheet. Throws DbError when the file cannot be walked.
std::map<Cell, Formula> formulas(const QString& file, const QString& sheetName);

// A text cell FreeXL cannot read, which makes it give up on the whole workbook: one whose
// text in the shared string table goes on over more than one continuation record.
struct LongText {
    Cell cell;
    QString heading;      // the text in the first row of its column
    qsizetype length = 0; // characters
};
// The first such cell of the named worksheet; nothing when there is none or the file cannot
// be walked.
std::optional<LongText> longText(const QString& file, const QString& sheetName);

}
