#include "UnitDialog.h"
#include "data/DataModule.h"

TFtjdw1* Ftjdw1 = nullptr;

CodeTable unitTable()
{
    return {DM1->DSdw1, QStringLiteral("dw"), QStringLiteral("单位"), QStringLiteral("计量单位"),
            QStringLiteral("计量单位设置"), QStringLiteral("计量单位")};
}

TFtjdw1::TFtjdw1(QWidget* owner) : TCodeTableDialog(unitTable(), owner) { bindGlobal(Ftjdw1); }
