/*
 * Sets up the member picker over the shared member source. It uses the common member columns,
 * paints rows whose ztbj is 不可用 in red, searches by card number and by name, returns the bm
 * column, and offers an add action that opens the member dialog in add mode.
 */
#include "MemberPicker.h"
#include "MemberDialog.h"
#include "MemberRows.h"
#include "common/ModalUse.h"
#include "data/DataModule.h"

TFkh2* Fkh2 = nullptr;

TFkh2::TFkh2(QWidget* owner)
    : TPicker(DM1->DSkh1, QStringLiteral("kh"), QStringLiteral("选择会员资料"), QStringLiteral("没有会员可选择！"), owner)
{
    bindGlobal(Fkh2);
    DBGrid1->setColumns(MemberRows::columns());
    DBGrid1->DrawColumnCell = [](const ui::GridRow& row, ui::CellStyle& style) {
        if (row.text(QStringLiteral("ztbj")) == QStringLiteral("不可用"))
            style.font = QColor(255, 0, 0);
    };
    searchOn(QStringLiteral("bm"), QStringLiteral("按会员卡号查询"), QStringLiteral("mc"), QStringLiteral("按会员姓名查询"),
             SecondAlways);
    choiceColumn = QStringLiteral("bm");
    addRecord = [this] { showDialog(Ftjkh1, this, [](TFtjkh1* d) { d->openAddMember(); }); };
}
