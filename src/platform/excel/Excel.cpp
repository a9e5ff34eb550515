/*
 * Keeps text cells in a sparse map keyed by 1-based row and column, writes them with libxlsxwriter
 * into a single sheet, and shows them by saving to a kept temporary file that the desktop is asked
 * to open. Whether a spreadsheet program exists is answered by a replaceable check, which by
 * default asks xdg-mime for the default handler of the .xlsx type.
 */
#include "Excel.h"
#include "platform/ui/Interaction.h"
#include <QDir>
#include <QProcess>
#include <QTemporaryFile>
#include <QUrl>
#include <xlsxwriter.h>

namespace excel {

// operator[] creates the row and the cell as needed, and setting the same cell again replaces its
// text.
void Workbook::setCell(int row, int column, const QString& text) { rows_[row][column] = text; }

// value() gives an empty string for any row or column never set, and adds nothing to the map.
QString Workbook::cell(int row, int column) const { return rows_.value(row).value(column); }

void Workbook::setTextColumn(int column) { textColumns_.insert(column); }

bool Workbook::saveAs(const QString& file) const
{
    lxw_workbook* book = workbook_new(QFile::encodeName(file).constData());
    if (!book)
        return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");
    lxw_format* text = workbook_add_format(book);
    format_set_num_format_index(text, 49);   // the built-in text format "@"
    bool ok = sheet != nullptr;
    // libxlsxwriter counts rows and columns from 0, so column 3 becomes index 2.
    for (int column : textColumns_)
        ok = ok && worksheet_set_column(sheet, lxw_col_t(column - 1), lxw_col_t(column - 1), LXW_DEF_COL_WIDTH, text) == LXW_NO_ERROR;
    // QMap walks rows and then cells in ascending order; writing stops at the first failure, but
    // the book is still closed below.
    for (auto row = rows_.cbegin(); ok && row != rows_.cend(); ++row)
        for (auto cell = row->cbegin(); ok && cell != row->cend(); ++cell)
            ok = worksheet_write_string(sheet, lxw_row_t(row.key() - 1), lxw_col_t(cell.key() - 1),
                                        cell->toUtf8().constData(), textColumns_.contains(cell.key()) ? text : nullptr)
                == LXW_NO_ERROR;
    // The book is closed (and freed) in every case; its result says whether the file was written.
    const bool written = workbook_close(book) == LXW_NO_ERROR;
    return ok && written;
}

namespace {

bool desktopOpensSpreadsheets()
{
    QProcess xdg;
    xdg.start(QStringLiteral("xdg-mime"),
              {QStringLiteral("query"), QStringLiteral("default"),
               QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")});
    // A missing xdg-mime, no answer within five seconds or a nonzero exit all count as no program.
    if (!xdg.waitForFinished(5000) || xdg.exitStatus() != QProcess::NormalExit || xdg.exitCode() != 0)
        return false;
    return !xdg.readAllStandardOutput().trimmed().isEmpty();
}

std::function<bool()>& installedCheck()
{
    static std::function<bool()> check = desktopOpensSpreadsheets;
    return check;
}

}

bool installed() { return installedCheck()(); }

void setInstalledCheck(std::function<bool()> check)
{
    // An empty function puts the xdg-mime check back.
    installedCheck() = check ? std::move(check) : std::function<bool()>(desktopOpensSpreadsheets);
}

bool show(const Workbook& book)
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/导出-XXXXXX.xlsx"));
    file.setAutoRemove(false);   // the desktop's program opens it after we are done
    if (!file.open())
        return false;
    const QString path = file.fileName();
    file.close();
    // A workbook nobody opens would stay in the temporary folder for good.
    if (!book.saveAs(path) || !ui::interaction().shellOpen(QUrl::fromLocalFile(path))) {
        QFile::remove(path);
        return false;
    }
    return true;
}

}
