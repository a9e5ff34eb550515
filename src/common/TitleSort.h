#pragma once

namespace ui {
class DBGrid;
}

// The title-click sort of list and picker grids: on an open query, every title goes back to
// plain, the clicked column's field sorts ascending (descending when it was ascending), and
// its title turns bold. The open result is sorted in memory; the query is not run again.
void sortByTitle(ui::DBGrid* grid, int column);
