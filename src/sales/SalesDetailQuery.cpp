/*
 * The sales-line conditions dialog, shared by the detail query and the statistics. It has four
 * text fields, each bound to one column, and a direction choice whose entries carry the SQL
 * fragment they add (an empty one for all). A date range completes the conditions. TFcxxs1 hands
 * it the AQxsfx1 query, the xsfx table and the four summed columns, then sets the Enter routing
 * with its default of no extra fields leading to the code.
 */
#include "SalesDetailQuery.h"
#include "data/DataModule.h"
#include "platform/ui/KeyFilters.h"

TFcxxs1* Fcxxs1 = nullptr;

TSalesLineQuery::TSalesLineQuery(const ListQuery& listRows, QWidget* owner, const QString& caption, const QString& button)
    : TQueryDialog(listRows, owner, caption, button)
{
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("编　　码"));
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("商品名称"));
    Edit3 = addEdit(QStringLiteral("Edit3"), QStringLiteral("员　　工"));
    Edit4 = addEdit(QStringLiteral("Edit4"), QStringLiteral("会　员"));
    // A line of quantity 0 is neither a sale nor a return.
    ComboBox1 = addChoice(QStringLiteral("ComboBox1"), QStringLiteral("类　型"),
                          {{QStringLiteral("全部"), QString()},
                           {QStringLiteral("销货"), QStringLiteral("sl>0")},
                           {QStringLiteral("退货"), QStringLiteral("sl<0")}});
    addDateRange();
    condition(Edit4, QStringLiteral("hybm"), Always);
    condition(Edit1, QStringLiteral("txm"), Always);
    condition(Edit2, QStringLiteral("ppgg"), Always);
    condition(Edit3, QStringLiteral("jsr"), Always);
    // Turns off the dialog's own field walk, so Enter goes only where routeEnter's chains send it.
    enterWalksFields = false;
}

// The chain that ends in the code is installed last, so that it sees Enter in the code first.
void TSalesLineQuery::routeEnter(QWidget* afterDirection, const std::vector<QWidget*>& toCode)
{
    ui::enterMovesNext({CheckBox1, DateTimePicker1, DateTimePicker2, Edit1}, nullptr);
    for (QWidget* w : toCode)
        ui::enterMovesNext({w, Edit1}, nullptr);
    ui::enterMovesNext({Edit4, ComboBox1, afterDirection}, nullptr);
    // Because this chain is installed last, Enter in Edit1 goes on to Edit2, although Edit1 ends
    // every earlier chain. Enter in Edit3 clicks BitBtn1.
    ui::enterMovesNext({Edit1, Edit2, Edit3}, BitBtn1);
}

TFcxxs1::TFcxxs1(QWidget* owner)
    : TSalesLineQuery({DM1->AQxsfx1, QStringLiteral("xsfx"),
                       {QStringLiteral("sl"), QStringLiteral("je"), QStringLiteral("cbje"), QStringLiteral("maoli")}}, owner, QStringLiteral("按条件查询"), QStringLiteral("查询"))
{
    bindGlobal(Fcxxs1);
    // Edit1 as afterDirection: Enter in the direction choice returns to the code field.
    routeEnter(Edit1);
}
