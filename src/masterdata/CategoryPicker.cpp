#include "CategoryPicker.h"
#include "CategoryDialog.h"
#include "common/TitleSort.h"

TFlb1* Flb1 = nullptr;

TFlb1::TFlb1(QWidget* owner) : TCodeTablePicker(categoryTable(), owner)
{
    bindGlobal(Flb1);
    ui::connectHandler(DBGrid1, &ui::DBGrid::TitleClick, this, &TFlb1::DBGrid1TitleClick);
}

void TFlb1::DBGrid1TitleClick(int column) { sortByTitle(DBGrid1, column); }

void TFlb1::runDialog(bool adding) { runTableDialog(Ftjlb1, adding); }
