/*
 * The employee list window over the employee table. The grid shows the nine columns from
 * columns(), which the employee picker uses as well. Adding and modifying both open the shared
 * Ftjyg1 dialog. A double click modifies, the pop-up delete item clicks SB88, and deleteQuestion
 * holds the confirmation text.
 */
#include "EmployeeList.h"
#include "EmployeeDialog.h"
#include "common/ModalUse.h"
#include "data/DataModule.h"

TFyg1* Fyg1 = nullptr;

namespace {
// Kind is both the window title and the word the dialog's add and modify modes are opened with.
const QString Kind = QStringLiteral("员工资料");
}

TFyg1::TFyg1(QWidget* parent) : TRecordList(parent)
{
    bindGlobal(Fyg1);
    setWindowTitle(Kind);
    setTable(DM1->DSyg1, QStringLiteral("yg"));
    DBGrid1->setColumns(columns());
    addButtons({{"SB66", "新增"}, {"SB77", "修改"}, {"SB88", "删除"}, {"SB99", "导出"}, {"SB100", "关闭"}});
    N2 = addPopupItem(QStringLiteral("N2"), QStringLiteral("删除"), SB88);
    // A double click on a row does what the modify button does.
    ui::connectHandler(DBGrid1, &ui::DBGrid::DblClick, this, &TFyg1::SB77Click);
    useRowCountPanels();
    deleteQuestion = QStringLiteral("确定要删除此员工么？");
}

std::vector<ui::GridColumn> TFyg1::columns()
{
    return {{QStringLiteral("xm"), QStringLiteral("姓名")},
            {QStringLiteral("xb"), QStringLiteral("性别")},
            {QStringLiteral("zw"), QStringLiteral("职务")},
            {QStringLiteral("bm"), QStringLiteral("部门")},
            {QStringLiteral("dh"), QStringLiteral("电话")},
            {QStringLiteral("dz"), QStringLiteral("住址")},
            {QStringLiteral("jbgz"), QStringLiteral("基本工资"), Qt::AlignRight},
            {QStringLiteral("sfz"), QStringLiteral("身份证号")},
            {QStringLiteral("bz"), QStringLiteral("备注")}};
}

// The dialog appends to the list's query: refused while it is closed, before anything is typed.
void TFyg1::SB66Click()
{
    if (requireOpen())
        showDialog(Ftjyg1, this, [](TFtjyg1* d) { d->openAdd(Kind); });
}

void TFyg1::SB77Click()
{
    if (requireModifiable())
        showDialog(Ftjyg1, this, [](TFtjyg1* d) { d->openModify(Kind); });
}

void TFyg1::SB88Click() { deleteRow(); }
