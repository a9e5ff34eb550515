/*
 * The code-table picker over goods categories, running Ftjlb1 to add or modify a row.
 */
#include "CategoryPicker.h"
#include "CategoryDialog.h"

TFlb1* Flb1 = nullptr;

TFlb1::TFlb1(QWidget* owner) : TCodeTablePicker(categoryTable(), owner) { bindGlobal(Flb1); }

void TFlb1::runDialog(bool adding) { runTableDialog(Ftjlb1, adding); }
