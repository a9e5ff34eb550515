/*
 * Sorts a grid's open query by the clicked column's field and makes only that column's title bold.
 */
#include "TitleSort.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"

void sortByTitle(ui::DBGrid* grid, int column)
{
    Query* q = grid->dataSet();
    if (!q || !q->Active())
        return;
    for (int i = 0; i < grid->columnCount(); ++i)
        grid->setTitleBold(i, false);
    const QString field = grid->Columns(column).FieldName;
    const QString ascending = field + QStringLiteral(" ASC");
    // Only an exact "field ASC" turns into DESC. Any other sort, DESC on this field included,
    // becomes ASC.
    q->setSort(q->Sort() == ascending ? field + QStringLiteral(" DESC") : ascending);
    grid->setTitleBold(column, true);
}
