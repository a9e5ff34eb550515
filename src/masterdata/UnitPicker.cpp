#include "UnitPicker.h"
#include "GiftDialog.h"
#include "GoodsDialog.h"
#include "UnitDialog.h"

TFdw1* Fdw1 = nullptr;

TFdw1::TFdw1(QWidget* owner) : TCodeTablePicker(unitTable(), owner), xzbj(new QLabel(this))
{
    bindGlobal(Fdw1);
    xzbj->setObjectName(QStringLiteral("xzbj"));
    xzbj->hide();
}

void TFdw1::runDialog(bool adding) { runTableDialog(Ftjdw1, adding); }

void TFdw1::choose(const QString& name)
{
    if (xzbj->text() == QLatin1String("tjsp") && Ftjsp1)
        Ftjsp1->Edit4->setText(name);
    if (xzbj->text() == QLatin1String("tjzp") && Ftjzp1)
        Ftjzp1->Edit3->setText(name);
}
