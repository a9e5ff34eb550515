#include "BirthdayReminder.h"
#include "MemberRows.h"
#include "platform/types/Clock.h"
#include "data/DataModule.h"
#include "reports/MemberPrintForm.h"
#include <QHBoxLayout>

TFtixing1* Ftixing1 = nullptr;

TFtixing1::TFtixing1(QWidget* parent) : TListWindow(parent), ST1(new QLabel(Panel1))
{
    bindGlobal(Ftixing1);
    setWindowTitle(QStringLiteral("5天内会员生日提醒"));
    setTable(DM1->DSkh1, QStringLiteral("kh"));
    DBGrid1->setColumns(MemberRows::columns());
    DBGrid1->setPopupMenu(nullptr);   // a reminder to look at: nothing to act on in the grid
    ST1->setObjectName(QStringLiteral("ST1"));
    static_cast<QHBoxLayout*>(Panel1->layout())->insertWidget(0, ST1);
    SB33 = addButton(QStringLiteral("SB33"), QStringLiteral("第五天生日"), &TFtixing1::SB33Click);
    SB44 = addButton(QStringLiteral("SB44"), QStringLiteral("第四天生日"), &TFtixing1::SB44Click);
    SB55 = addButton(QStringLiteral("SB55"), QStringLiteral("后天生日"), &TFtixing1::SB55Click);
    SB66 = addButton(QStringLiteral("SB66"), QStringLiteral("明天生日"), &TFtixing1::SB66Click);
    SB77 = addButton(QStringLiteral("SB77"), QStringLiteral("今天生日"), &TFtixing1::SB77Click);
    SB88 = addButton(QStringLiteral("SB88"), QStringLiteral("打印"), &TFtixing1::SB88Click);
    SB99 = addButton(QStringLiteral("SB99"), QStringLiteral("导出"), &TFtixing1::SB99Click);
    SB100 = addButton(QStringLiteral("SB100"), QStringLiteral("关闭"), &TFtixing1::SB100Click);
    StatusBar1->addPanel(QStringLiteral("记录数："), 80, Qt::AlignRight);
    StatusBar1->addPanel(QString(), 80);
    StatusBar1->addPanel(QString(), 80);
    StatusBar1->addPanel(QStringLiteral("默认显示后天生日的会员"), 0, Qt::AlignCenter);
    countPanel = 1;
    closeButton = SB100;
}

void TFtixing1::FormShow()
{
    SB55->click();
}

void TFtixing1::showDay(QToolButton* button, int daysAhead)
{
    ST1->setText(button->text() + QStringLiteral("的会员"));
    showResult(rows.open({MemberRows::birthdayLine(QStringLiteral("where"), Clock::today().addDays(daysAhead))}));
}

void TFtixing1::SB88Click() { printList(listForm(Fdykh1), MemberRows::printJob()); }
void TFtixing1::SB99Click() { exportGrid(); }
void TFtixing1::SB100Click() { close(); }
