/*
 * Checks that excel::Workbook keeps a cell's text as set, leading zeros included. An unset cell
 * reads as empty, and saveAs returns false when the folder is missing.
 */
#include "platform/excel/Excel.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ExcelWorkbook, KeepsItsCellsAndSaysWhenAFileCannotBeWritten)
{
    excel::Workbook book;
    book.setCell(2, 3, QStringLiteral("0012"));
    EXPECT_EQ(book.cell(2, 3), QStringLiteral("0012"));
    EXPECT_TRUE(book.cell(1, 1).isEmpty());
    QTemporaryDir dir;
    EXPECT_TRUE(book.saveAs(dir.filePath(QStringLiteral("a.xlsx"))));
    EXPECT_FALSE(book.saveAs(dir.filePath(QStringLiteral("missing/a.xlsx"))));
}

}
