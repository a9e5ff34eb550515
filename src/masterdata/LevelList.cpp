/*
 * The member level picker: a grid over AQdj1 that is reopened in id order on each showing. 选择
 * emits chosen with the current level's name and discount and closes. 新增 opens the level adding
 * dialog, and 删除 removes the current level unless it is the walk-in level, after the user
 * confirms.
 */
#include "LevelList.h"
#include "LevelDialog.h"
#include "common/ControlsOff.h"
#include "common/ModalUse.h"
#include "common/SharedQuery.h"
#include "common/TitleSort.h"
#include "data/DataModule.h"
#include "data/Schema.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Named.h"
#include <QHBoxLayout>
#include <QVBoxLayout>

// Global handle of the picker, handed to bindGlobal in the constructor.
TFdj1* Fdj1 = nullptr;

TFdj1::TFdj1(QWidget* owner)
    : ui::Dialog(owner), xuan(ui::named<QPushButton>(this, "xuan", QStringLiteral("选择"))), xin(ui::named<QPushButton>(this, "xin", QStringLiteral("新增"))),
      chu(ui::named<QPushButton>(this, "chu", QStringLiteral("删除"))), guan(ui::named<QPushButton>(this, "guan", QStringLiteral("关闭"))),
      DBGrid1(ui::named<ui::DBGrid>(this, "DBGrid1"))
{
    bindGlobal(Fdj1);
    KeyPreview = true;
    setWindowTitle(QStringLiteral("会员等级设置"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {xuan, xin, chu, guan})
        buttons->addWidget(b);
    buttons->addStretch();
    DBGrid1->setDataSource(DM1->DSdj1);
    DBGrid1->setColumns({{QStringLiteral("dj"), QStringLiteral("等级")},
                         {QStringLiteral("zk"), QStringLiteral("折扣"), Qt::AlignRight | Qt::AlignVCenter}});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(DBGrid1, 1);
    resize(360, 320);

    ui::connectHandler(xuan, &QPushButton::clicked, this, &TFdj1::xuanClick);
    ui::connectHandler(xin, &QPushButton::clicked, this, &TFdj1::xinClick);
    ui::connectHandler(chu, &QPushButton::clicked, this, &TFdj1::chuClick);
    ui::connectHandler(guan, &QPushButton::clicked, this, &TFdj1::close);
    // A double-click on a level acts as 选择.
    ui::connectHandler(DBGrid1, &ui::DBGrid::DblClick, xuan, &QPushButton::click);
    // A click on a column title sorts the grid by that column.
    ui::connectHandler(DBGrid1, &ui::DBGrid::TitleClick, this, [this](int column) { sortByTitle(DBGrid1, column); });
    ui::enterMovesNext({DBGrid1}, xuan);
}

// The levels stay open after the window closes.
void TFdj1::FormShow()
{
    Query* q = DM1->AQdj1;
    // The ControlsOff object lives until FormShow returns, spanning the reopen.
    ControlsOff still(q);
    // Rows are ordered by id.
    reopen(q, {QStringLiteral("SELECT * FROM dj"), QStringLiteral("order by id")});
}

void TFdj1::FormKeyDown(int& key, Qt::KeyboardModifiers)
{
    // Escape acts as 关闭.
    if (key == Qt::Key_Escape) {
        key = 0;
        guan->click();
    }
}

// The member takes the level's discount as it is now; a later change of the level leaves it.
void TFdj1::xuanClick()
{
    Query* q = DM1->AQdj1;
    // Choosing from an empty list only warns.
    if (q->IsEmpty()) {
        ui::warn(QStringLiteral("没有等级可选择！"));
        return;
    }
    // Both values go out as text, for example "VIP" and "0.8"; the receiver does not stay linked
    // to the level row.
    emit chosen(q->FieldByName(QStringLiteral("dj")).AsString(), q->FieldByName(QStringLiteral("zk")).AsString());
    close();
}

// The setup callback is empty because TFtjdj1's own FormShow switches it to add mode.
void TFdj1::xinClick() { showDialog(Ftjdj1, this, [](TFtjdj1*) {}); }

// Members keep the level text they carry.
void TFdj1::chuClick()
{
    Query* q = DM1->AQdj1;
    if (q->IsEmpty()) {
        ui::warn(QStringLiteral("没有等级可删除！"));
        return;
    }
    // The level named Schema::WalkInLevel is refused before any question is asked.
    if (q->FieldByName(QStringLiteral("dj")).AsString() == Schema::WalkInLevel) {
        ui::warn(QStringLiteral("不可删除“无卡顾客”！"));
        return;
    }
    // Only OK deletes, and it deletes the current row of AQdj1.
    if (ui::askOkCancel(QStringLiteral("确定要删除此等级么？")))
        q->Delete();
}
