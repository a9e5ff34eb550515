#pragma once

namespace ui {
class DBGrid;
}

// Copies what a list's grid shows into a new spreadsheet that opens on the screen: the titles
// of the visible columns in row 1 and the trimmed text of every row below, each column at its
// grid position (hidden columns stay empty) and formatted as text. Reports its own failures.
// The grid's data set is left after its last row.
void ExportGridToExcel(ui::DBGrid* grid);
