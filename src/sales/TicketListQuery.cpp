#include "TicketListQuery.h"
#include "data/DataModule.h"
#include "platform/ui/KeyFilters.h"

TFcxxsd1* Fcxxsd1 = nullptr;

TFcxxsd1::TFcxxsd1(QWidget* owner)
    : TQueryDialog({DM1->AQxsz1, QStringLiteral("xsglz"), {QStringLiteral("hjsl"), QStringLiteral("hjje")}}, owner)
{
    bindGlobal(Fcxxsd1);
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("单　号"));
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("会员卡号"));
    Edit3 = addEdit(QStringLiteral("Edit3"), QStringLiteral("会员姓名"));
    Edit4 = addEdit(QStringLiteral("Edit4"), QStringLiteral("员　　工"));
    ComboBox1 = addChoice(QStringLiteral("ComboBox1"), QStringLiteral("审　核"),
                          valueChoices(QStringLiteral("shbj"), {QStringLiteral("未审核"), QStringLiteral("已审核")}));
    addDateRange(QStringLiteral("rq"), false);   // a from-date after the to-date simply finds nothing
    condition(Edit1, QStringLiteral("dh"), Always);
    condition(Edit2, QStringLiteral("hybm"), Always);
    condition(Edit3, QStringLiteral("hymc"), Always);
    condition(Edit4, QStringLiteral("jsr"), Always);
    // Enter walks the fields and queries in the salesperson; from the audit mark and the
    // dates it goes back to the number. The chains ending in the number are installed first.
    enterWalksFields = false;
    ui::enterMovesNext({ComboBox1, Edit1}, nullptr);
    ui::enterMovesNext({CheckBox1, DateTimePicker1, DateTimePicker2, Edit1}, nullptr);
    ui::enterMovesNext({Edit1, Edit2, Edit3, Edit4}, BitBtn1);
}
