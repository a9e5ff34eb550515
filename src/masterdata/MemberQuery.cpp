#include "MemberQuery.h"
#include "MemberRows.h"
#include "platform/types/Clock.h"
#include "data/DataModule.h"
#include "platform/db/Sql.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Named.h"

TFcxkh1* Fcxkh1 = nullptr;

namespace {
QComboBox* dropDownList(const QString& name, const QStringList& items)
{
    auto* box = ui::named<QComboBox>(nullptr, name);
    box->addItems(items);
    return box;
}
}

TFcxkh1::TFcxkh1(QWidget* owner)
    : TQueryDialog({DM1->AQkh1, QStringLiteral("kh")}, owner)
{
    bindGlobal(Fcxkh1);
    addDateRange(QStringLiteral("kkrq"));
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("卡　号"));
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("姓　名"));
    ComboBox1 = dropDownList(QStringLiteral("ComboBox1"),
                             {QStringLiteral("全部"), QStringLiteral("今天"), QStringLiteral("明天"), QStringLiteral("后天")});
    addField(QStringLiteral("生　　日"), ComboBox1);
    ComboBox2 = dropDownList(QStringLiteral("ComboBox2"), {QStringLiteral("全部"), QStringLiteral("可用"), QStringLiteral("不可用")});
    addField(QStringLiteral("状　　态"), ComboBox2);
    Edit3 = addEdit(QStringLiteral("Edit3"), QStringLiteral("电　　话"));
    Edit4 = addEdit(QStringLiteral("Edit4"), QStringLiteral("地　　址"));
    condition(Edit1, QStringLiteral("bm"), Always);
    condition(Edit2, QStringLiteral("mc"), Always);
    condition(Edit3, QStringLiteral("lxdh"), WhenFilled);
    condition(Edit4, QStringLiteral("lxdz"), WhenFilled);

    // Enter walks the conditions from the card number and, in the address, queries; from the
    // date range it goes on to the card number. The chain of the conditions is installed
    // last, so that it sees Enter in Edit1 first.
    enterWalksFields = false;
    ui::enterMovesNext({CheckBox1, DateTimePicker1, DateTimePicker2, Edit1}, nullptr);
    ui::enterMovesNext({Edit1, Edit2, ComboBox1, ComboBox2, Edit3, Edit4}, BitBtn1);
}

void TFcxkh1::FormShow()
{
    TQueryDialog::FormShow();
    ComboBox1->setCurrentIndex(0);
    ComboBox2->setCurrentIndex(0);
    Edit1->setFocus();
}

// The birthday by month and day in any year, then the card state.
QStringList TFcxkh1::extraConditions() const
{
    QStringList lines;
    if (const int days = ComboBox1->currentIndex(); days > 0)
        lines << MemberRows::birthdayLine(QStringLiteral("and"), Clock::today().addDays(days - 1));
    if (ComboBox2->currentIndex() > 0)
        lines << QStringLiteral("and ztbj=") + Sql::quote(ComboBox2->currentText());
    return lines;
}
