/*
 * The employee picker over the employee table, using the list's columns. It searches by name or by
 * department, hands back the name column, and its add action opens the employee dialog.
 */
#include "EmployeePicker.h"
#include "EmployeeDialog.h"
#include "EmployeeList.h"
#include "common/ModalUse.h"
#include "data/DataModule.h"

TFyg2* Fyg2 = nullptr;

TFyg2::TFyg2(QWidget* owner)
    : TPicker(DM1->DSyg1, QStringLiteral("yg"), QStringLiteral("选择员工资料"), QStringLiteral("没有员工可选择！"), owner)
{
    bindGlobal(Fyg2);
    DBGrid1->setColumns(TFyg1::columns());
    searchOn(QStringLiteral("xm"), QStringLiteral("　　按姓名查询"), QStringLiteral("bm"), QStringLiteral("　　按部门查询"),
             SecondWhenFilled);
    choiceColumn = QStringLiteral("xm");
    addRecord = [this] { showDialog(Ftjyg1, this, [](TFtjyg1* d) { d->openAdd(QStringLiteral("员工资料")); }); };
}
