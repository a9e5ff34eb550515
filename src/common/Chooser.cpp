/*
 * Base of the row-choosing dialogs. The grid sorts on a title click, Esc clicks guan, and a grid
 * double click clicks xuan. Subclasses supply the query and choose handlers and call makeButtons
 * after their own fields.
 */
#include "Chooser.h"
#include "TitleSort.h"
#include "platform/ui/Handler.h"
#include "platform/ui/Named.h"

TChooser::TChooser(DataSource* source, QWidget* owner)
    : ui::Dialog(owner), DBGrid1(ui::named<ui::DBGrid>(this, "DBGrid1"))
{
    KeyPreview = true;
    DBGrid1->setDataSource(source);
    ui::connectHandler(DBGrid1, &ui::DBGrid::TitleClick, this, [this](int column) { sortByTitle(DBGrid1, column); });
}

void TChooser::makeButtons()
{
    cha = ui::named<QPushButton>(this, "cha", QStringLiteral("查询"));
    xuan = ui::named<QPushButton>(this, "xuan", QStringLiteral("选择"));
    guan = ui::named<QPushButton>(this, "guan", QStringLiteral("关闭"));
    ui::connectHandler(cha, &QPushButton::clicked, this, &TChooser::chaClick);
    ui::connectHandler(xuan, &QPushButton::clicked, this, &TChooser::xuanClick);
    ui::connectHandler(guan, &QPushButton::clicked, this, &TChooser::guanClick);
    // A double click goes through the button, so choosing always runs the single xuanClick
    // handler.
    ui::connectHandler(DBGrid1, &ui::DBGrid::DblClick, xuan, &QPushButton::click);
}

void TChooser::FormKeyDown(int& key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape) {
        key = 0;
        guan->click();
    }
}
