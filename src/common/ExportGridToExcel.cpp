#include "ExportGridToExcel.h"
#include "ControlsOff.h"
#include "platform/db/Query.h"
#include "platform/excel/Excel.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Interaction.h"
#include <QCoreApplication>

namespace {

void copyGrid(ui::DBGrid* grid, excel::Workbook& book)
{
    Query* q = grid->dataSet();
    ControlsOff still(q);
    // Column numbers count hidden columns too, so every column keeps its grid position.
    std::vector<std::pair<int, int>> visible;   // sheet column, field
    for (int i = 0; i < grid->columnCount(); ++i) {
        const ui::GridColumn& column = grid->Columns(i);
        if (!column.Visible)
            continue;
        book.setCell(1, i + 1, column.Title);
        book.setTextColumn(i + 1);
        const int field = q->fieldIndex(column.FieldName);
        if (field < 0)
            throw std::runtime_error("no such field");
        visible.emplace_back(i + 1, field);
    }
    int row = 2;
    for (q->First(); !q->Eof(); q->Next(), ++row) {
        for (const auto& [column, field] : visible)
            book.setCell(row, column, q->Fields(field).AsString().trimmed());
        // Keeps the windows painted during a long export; no input reaches them meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

}

void ExportGridToExcel(ui::DBGrid* grid)
{
    if (!excel::installed()) {
        ui::warn(QStringLiteral("电脑没有安装Microsoft Excel，不可导出！"));
        return;
    }
    excel::Workbook book;
    bool ok = true;
    try {
        copyGrid(grid, book);
    } catch (...) {
        ok = false;   // what was copied so far is still shown
    }
    if (!excel::show(book) || !ok)
        ui::inform(QStringLiteral("数据导出失败！"));
}
