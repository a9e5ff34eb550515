#pragma once
#include <QMap>
#include <QSet>
#include <QString>
#include <functional>

// The spreadsheet application stand-in: a workbook of text cells that is shown by writing
// it as an .xlsx file and asking the desktop to open it.
namespace excel {

class Workbook {
public:
    // Rows and columns count from 1, as on the sheet.
    void setCell(int row, int column, const QString& text);
    QString cell(int row, int column) const;
    // The column's cells are text ("@"), so codes keep their leading zeros.
    void setTextColumn(int column);
    // Writes the workbook with its one sheet "Sheet1"; false when the file cannot be written.
    bool saveAs(const QString& file) const;

private:
    QMap<int, QMap<int, QString>> rows_;
    QSet<int> textColumns_;
};

// Whether a program that opens spreadsheets is there: the desktop's default application
// for .xlsx files. Tests replace the check; nullptr restores it.
bool installed();
void setInstalledCheck(std::function<bool()> check);

// Makes the workbook visible: writes it to a new temporary .xlsx file and asks the desktop
// to open it. False when either step fails; the file is then removed.
bool show(const Workbook& book);

}
