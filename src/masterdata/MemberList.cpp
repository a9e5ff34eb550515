#include "MemberList.h"
#include "Import.h"
#include "MemberDialog.h"
#include "MemberQuery.h"
#include "MemberRows.h"
#include "common/LoggedIn.h"
#include "common/ModalUse.h"
#include "data/DataModule.h"
#include "data/Schema.h"
#include "platform/ui/Interaction.h"
#include "reports/MemberPrintForm.h"
#include <QHBoxLayout>
#include <QLabel>

TFkh1* Fkh1 = nullptr;

namespace {
const QString Unusable = QStringLiteral("不可用");
const QString Usable = QStringLiteral("可用");

}

TFkh1::TFkh1(QWidget* parent) : TRecordList(parent)
{
    bindGlobal(Fkh1);
    setWindowTitle(QStringLiteral("会员资料"));
    setTable(DM1->DSkh1, QStringLiteral("kh"));
    DBGrid1->setColumns(MemberRows::columns());
    addLegend(QStringLiteral("不可用会员"));
    addButtons({{"SB33", "导入"}, {"SB44", "新增"}, {"SB55", "修改"}, {"SB66", "删除"},
                {"SB77", "查询"}, {"SB88", "打印"}, {"SB99", "导出"}, {"SB100", "关闭"}});
    N2 = addPopupItem(QStringLiteral("N2"), QStringLiteral("删除"), SB66);
    N3 = ui::addHandlerAction(PopupMenu1, QStringLiteral("改标记：不可用"), this, &TFkh1::N3Click);
    N3->setObjectName(QStringLiteral("N3"));
    N4 = ui::addHandlerAction(PopupMenu1, QStringLiteral("改标记：可用"), this, &TFkh1::N4Click);
    N4->setObjectName(QStringLiteral("N4"));
    ui::connectHandler(DBGrid1, &ui::DBGrid::DblClick, this, &TFkh1::SB55Click);
    useRowCountPanels();
    redRule = [](const ui::GridRow& row) { return row.text(QStringLiteral("ztbj")) == Unusable; };
    deleteQuestion = QStringLiteral("确定要删除此会员么？");
}

void TFkh1::SB33Click()
{
    if (requireOpen())
        TFdr1::run(this, QStringLiteral("kh"));
}

// The dialog appends to the shared query, which the birthday reminder closes when it closes:
// refused before anything is typed that could not be saved.
void TFkh1::SB44Click()
{
    if (requireOpen())
        showDialog(Ftjkh1, this, [](TFtjkh1* d) { d->openAddMember(); });
}

void TFkh1::SB55Click()
{
    if (LoggedIn::operatorName != Schema::Administrator) {
        ui::warn(QStringLiteral("对不起，你无权修改会员资料！"));
        return;
    }
    if (requireModifiable())
        showDialog(Ftjkh1, this, [](TFtjkh1* d) { d->openModifyMember(); });
}

// The walk-in customer stays: walk-in tickets are posted to her row and reversed from it. Her
// name decides, not the card number. The name is judged as the file holds it (another program
// may have renamed the row since the list read it), and the delete then takes the row only
// while it still holds that name.
void TFkh1::SB66Click()
{
    deleteRow([] {
        if (DM1->AQkh1->FieldByName(QStringLiteral("mc")).AsString() != Schema::WalkInName)
            return true;
        ui::warn(QStringLiteral("不可删除“无卡顾客”！"));
        return false;
    });
}

void TFkh1::SB77Click() { openQuery(Fcxkh1, this); }
void TFkh1::SB88Click() { printList(listForm(Fdykh1), MemberRows::printJob()); }

void TFkh1::N3Click() { mark(Unusable, QStringLiteral("“不可用”标记，无须修改！")); }
void TFkh1::N4Click() { mark(Usable, QStringLiteral("“可用”标记，无须修改！")); }

// Open to every operator: only the card state of the current member changes.
void TFkh1::mark(const QString& state, const QString& alreadyText)
{
    if (!requireRows(QStringLiteral("没有会员可修改！")))
        return;
    Query* q = DM1->AQkh1;
    if (q->FieldByName(QStringLiteral("ztbj")).AsString() == state) {
        ui::warn(alreadyText);
        return;
    }
    q->Edit();
    try {
        q->FieldByName(QStringLiteral("ztbj")).setAsString(state);
        q->Post();
    } catch (...) {
        q->Cancel();   // the row shows what the table holds
        throw;
    }
}
