#include "UnitDialog.h"
#include "data/DataModule.h"

TFtjdw1* Ftjdw1 = nullptr;

// The units keep the order they were added in: a click on their title sorts nothing.
CodeTable unitTable()
{
    return {DM1->DSdw1, QStringLiteral("dw"), QStringLiteral("单位"), QStringLiteral("计量单位"),
            QStringLiteral("计量单位设置"), QStringLiteral("计量单位"), false};
}

TFtjdw1::TFtjdw1(QWidget* owner) : TCodeTableDialog(unitTable(), owner) { bindGlobal(Ftjdw1); }
