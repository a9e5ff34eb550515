/*
 * Lists the members whose birthday falls a chosen number of days from today, one day per tool
 * button, over the member table. Each day button calls showDay, which writes the day into ST1 and
 * reopens the rows with a birthday condition for today plus that offset. Showing the window clicks
 * the day-after-tomorrow button. Printing goes through the member print form.
 */
#include "BirthdayReminder.h"
#include "MemberRows.h"
#include "platform/types/Clock.h"
#include "data/DataModule.h"
#include "reports/MemberPrintForm.h"
#include <QHBoxLayout>

TFtixing1* Ftixing1 = nullptr;

TFtixing1::TFtixing1(QWidget* parent) : TRecordList(parent), ST1(new QLabel(Panel1))
{
    bindGlobal(Ftixing1);
    setWindowTitle(QStringLiteral("5天内会员生日提醒"));
    setTable(DM1->DSkh1, QStringLiteral("kh"));
    DBGrid1->setColumns(MemberRows::columns());
    DBGrid1->setPopupMenu(nullptr);   // a reminder to look at: nothing to act on in the grid
    ST1->setObjectName(QStringLiteral("ST1"));
    // Inserted at position 0, so the day label comes before anything else in the panel's row.
    static_cast<QHBoxLayout*>(Panel1->layout())->insertWidget(0, ST1);
    addButtons({{"SB33", "第五天生日"}, {"SB44", "第四天生日"}, {"SB55", "后天生日"}, {"SB66", "明天生日"},
                {"SB77", "今天生日"}, {"SB88", "打印"}, {"SB99", "导出"}, {"SB100", "关闭"}});
    StatusBar1->addPanel(QStringLiteral("记录数："), 80, Qt::AlignRight);
    StatusBar1->addPanel(QString(), 80);
    StatusBar1->addPanel(QString(), 80);
    StatusBar1->addPanel(QStringLiteral("默认显示后天生日的会员"), 0, Qt::AlignCenter);
    countPanel = 1;
}

void TFtixing1::FormShow()
{
    SB55->click();
}

void TFtixing1::showDay(QToolButton* button, int daysAhead)
{
    ST1->setText(button->text() + QStringLiteral("的会员"));
    // Example: with daysAhead 2 and today the 10th, the condition asks for birthdays on the 12th.
    showResult(rows.open({MemberRows::birthdayLine(QStringLiteral("where"), Clock::today().addDays(daysAhead))}));
}

void TFtixing1::SB88Click() { printList(listForm(Fdykh1), MemberRows::printJob()); }
