/*
 * Lists every yhsz row through DM1's shared operator query, which the add and modify dialogs and
 * the delete button all work on. Modify edits the grid's current row, and delete removes that row
 * together with its rights in one transaction. Each child dialog is created, shown modally and
 * deleted within its own handler.
 */
#include "Operators.h"
#include "OperatorDialog.h"
#include "RightsEditor.h"
#include "common/SharedQuery.h"
#include "data/DataModule.h"
#include "data/Schema.h"
#include "platform/db/Sql.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Named.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFyhsz1* Fyhsz1 = nullptr;

TFyhsz1::TFyhsz1(QWidget* parent) : ui::Dialog(parent)
{
    bindGlobal(Fyhsz1);
    // Lets FormKeyDown catch Escape before the grid does.
    KeyPreview = true;
    setWindowTitle(QStringLiteral("操作员设置"));
    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DM1->DSyhsz1);
    DBGrid1->setColumns({{QStringLiteral("yhmc"), QStringLiteral("用户名称"), Qt::AlignLeft, true, 160},
                         {QStringLiteral("yhmm"), QStringLiteral("用户密码"), Qt::AlignLeft, true, 160}});
    DBGrid1->EnterAsTab = true;
    // A double-click on a row does the same as 修改.
    ui::connectHandler(DBGrid1, &ui::DBGrid::DblClick, this, &TFyhsz1::BitBtn2Click);

    auto* buttons = new QHBoxLayout;
    auto button = [&](QPushButton*& b, const char* name, const QString& caption, void (TFyhsz1::*handler)()) {
        b = ui::named<QPushButton>(this, name, caption);
        b->setAutoDefault(false);
        ui::connectHandler(b, &QPushButton::clicked, this, handler);
        buttons->addWidget(b);
    };
    button(BitBtn1, "BitBtn1", QStringLiteral("新增"), &TFyhsz1::BitBtn1Click);
    button(BitBtn2, "BitBtn2", QStringLiteral("修改"), &TFyhsz1::BitBtn2Click);
    button(BitBtn3, "BitBtn3", QStringLiteral("删除"), &TFyhsz1::BitBtn3Click);
    button(BitBtn4, "BitBtn4", QStringLiteral("权限"), &TFyhsz1::BitBtn4Click);
    button(BitBtn5, "BitBtn5", QStringLiteral("关闭"), &TFyhsz1::BitBtn5Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1);
    layout->addLayout(buttons);
    resize(420, 320);
}

void TFyhsz1::FormShow()
{
    // Each showing re-reads the whole table, dropping any narrowing left on the shared query by
    // another screen.
    reopen(DM1->AQyhsz1, {QStringLiteral("SELECT * FROM yhsz")});
}

void TFyhsz1::FormKeyDown(int& key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape) {
        key = 0;
        BitBtn5Click();
    }
}

void TFyhsz1::BitBtn1Click()
{
    // Created anew for each use and deleted as soon as showModal returns.
    Ftjyh1 = new TFtjyh1(this);
    Ftjyh1->setMode(TFtjyh1::AddOperator);
    Ftjyh1->showModal();
    delete Ftjyh1;
}

void TFyhsz1::BitBtn2Click()
{
    if (DM1->AQyhsz1->IsEmpty()) {
        ui::warn(QStringLiteral("没有操作员可修改！"));
        return;
    }
    Ftjyh1 = new TFtjyh1(this);
    // The name comes from the grid's current row, which replacePassword checks again before
    // writing.
    Ftjyh1->setMode(TFtjyh1::ModifyOperator, DM1->AQyhsz1->FieldByName(QStringLiteral("yhmc")).AsString());
    Ftjyh1->showModal();
    delete Ftjyh1;
}

void TFyhsz1::BitBtn3Click()
{
    Query* q = DM1->AQyhsz1;
    if (q->IsEmpty()) {
        ui::warn(QStringLiteral("没有操作员可删除！"));
        return;
    }
    const QString name = q->FieldByName(QStringLiteral("yhmc")).AsString();
    // The administrator row is refused before any question is asked.
    if (name == Schema::Administrator) {
        ui::warn(QStringLiteral("不可删除“系统管理员”！"));
        return;
    }
    if (!ui::askOkCancel(QStringLiteral("确实要删除此操作员吗？")))
        return;
    // The rights rows go first; both go together or neither does.
    Transaction t(*DM1->ADOC1);
    Query* rights = DM1->AQquanxian1;
    runThrough(rights, {QStringLiteral("delete from quanxian"), QStringLiteral("where yh=") + Sql::quote(name)});
    // Deletes the row the grid stands on, the same one whose name was read above.
    q->Delete();
    t.commit();
}

void TFyhsz1::BitBtn4Click()
{
    // The rights editor re-reads the shared operator query when shown and walks it to its end, so
    // the grid's current row moves with it.
    Fquanxian1 = new TFquanxian1(this);
    Fquanxian1->showModal();
    delete Fquanxian1;
}

void TFyhsz1::BitBtn5Click() { reject(); }
