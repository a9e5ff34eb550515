/*
 * Picks units of measure from the unit table; adding or modifying one runs the unit dialog Ftjdw1.
 */
#include "UnitPicker.h"
#include "UnitDialog.h"

TFdw1* Fdw1 = nullptr;

TFdw1::TFdw1(QWidget* owner) : TCodeTablePicker(unitTable(), owner), xzbj(new QLabel(this))
{
    bindGlobal(Fdw1);
    xzbj->setObjectName(QStringLiteral("xzbj"));
    xzbj->hide();
}

void TFdw1::runDialog(bool adding) { runTableDialog(Ftjdw1, adding); }

