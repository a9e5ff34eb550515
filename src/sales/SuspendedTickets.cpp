/*
 * Chooses a suspended ticket: lists header rows of AQxsz1 marked 未审核, filtered by member card and
 * name, and by a date range only when the 日期 box is ticked. FormShow resets the range to the last
 * month up to today, unticks the date filter and runs the search at once. Enter walks through the
 * filter fields, searches from the name field and chooses from the grid. The chosen row is handed
 * out through chosen(header) with the query still on it.
 */
#include "sales/SuspendedTickets.h"
#include "common/ListQuery.h"
#include "common/SharedQuery.h"
#include "platform/types/Clock.h"
#include "data/DataModule.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Named.h"
#include <QBoxLayout>
#include <QLabel>

TFxzxs1* Fxzxs1 = nullptr;

TFxzxs1::TFxzxs1(QWidget* owner)
    : TChooser(DM1->DSxsz1, owner), CheckBox1(new QCheckBox(QStringLiteral("日期"), this)),
      DateTimePicker1(ui::namedDate(this, "DateTimePicker1")), DateTimePicker2(ui::namedDate(this, "DateTimePicker2")),
      Edit1(new QLineEdit(this)), Edit2(new QLineEdit(this))
{
    bindGlobal(Fxzxs1);
    setWindowTitle(QStringLiteral("选择挂单（未审销售单）"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    makeButtons();
    // With auto-default off, Enter is not taken by a default button and reaches the routing in
    // FormKeyDown.
    for (auto* b : {cha, xuan, guan})
        b->setAutoDefault(false);

    DBGrid1->setColumns({{QStringLiteral("shbj"), QStringLiteral("审核")},
                         {QStringLiteral("dh"), QStringLiteral("单号")},
                         {QStringLiteral("rq"), QStringLiteral("销售日期")},
                         {QStringLiteral("hybm"), QStringLiteral("会员卡号")},
                         {QStringLiteral("hymc"), QStringLiteral("会员姓名")},
                         {QStringLiteral("hjsl"), QStringLiteral("销售数量")},
                         {QStringLiteral("hjje"), QStringLiteral("销售金额")},
                         {QStringLiteral("bcjf"), QStringLiteral("本次积分")},
                         {QStringLiteral("jsr"), QStringLiteral("业务员")}});
    // The entry screen passes its member in: the card and the name show whole.
    ui::fitWidth(*Edit1, DBGrid1->samplesFor(QStringLiteral("hybm")));
    ui::fitWidth(*Edit2, DBGrid1->samplesFor(QStringLiteral("hymc")));

    auto* search = new QHBoxLayout;
    search->addWidget(CheckBox1);
    search->addWidget(DateTimePicker1);
    search->addWidget(new QLabel(QStringLiteral("至"), this));
    search->addWidget(DateTimePicker2);
    search->addWidget(new QLabel(QStringLiteral("会员"), this));
    search->addWidget(Edit1);
    search->addWidget(Edit2);
    search->addWidget(cha);
    search->addStretch();
    search->addWidget(xuan);
    search->addWidget(guan);
    auto* page = new QVBoxLayout(this);
    page->addWidget(DBGrid1, 1);
    page->addLayout(search);
    resize(820, 420);

    // The range never runs backwards: moving one end past the other takes the other along.
    ui::connectHandler(DateTimePicker1, &QDateEdit::dateChanged, this, [this](QDate from) {
        // Example: with "to" on the 10th, moving "from" to the 12th sets "to" to the 12th. The
        // second handler's own check then fails, so the two never bounce back and forth.
        if (from > DateTimePicker2->date())
            DateTimePicker2->setDate(from);
    });
    ui::connectHandler(DateTimePicker2, &QDateEdit::dateChanged, this, [this](QDate to) {
        if (to < DateTimePicker1->date())
            DateTimePicker1->setDate(to);
    });
}

void TFxzxs1::FormShow()
{
    // "To" is set first, to today, so that "from" is pulled back a month afterwards. The range is
    // ready but unused until the box is ticked.
    DateTimePicker2->setDate(Clock::today());
    DateTimePicker1->setDate(Clock::today().addMonths(-1));
    CheckBox1->setChecked(false);
    // Searching on show lists every suspended ticket for the member fields as passed in, with no
    // date limit.
    cha->click();
}

void TFxzxs1::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    QWidget* at = focusWidget();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // A date edit keeps focus in an inner child widget, so focus anywhere inside it counts as on
    // the date edit.
    const auto within = [at](QWidget* w) { return at && (at == w || w->isAncestorOf(at)); };
    if (enter && at == DBGrid1)
        xuan->click();
    else if (enter && at == Edit2)
        cha->click();
    else if (enter && (at == Edit1 || at == CheckBox1 || within(DateTimePicker1) || within(DateTimePicker2)))
        ui::enterToNext(this);
    else {
        // Keys not handled here (Esc among them) go to the chooser unconsumed. Handled ones are
        // zeroed below so they go no further.
        TChooser::FormKeyDown(key, shift);   // Esc
        return;
    }
    key = 0;
}

void TFxzxs1::chaClick()
{
    QStringList lines{QStringLiteral("SELECT * FROM xsglz"), likeLine(QStringLiteral("where"), QStringLiteral("hybm"), Edit1->text()),
                      likeLine(QStringLiteral("and"), QStringLiteral("hymc"), Edit2->text())};
    // The range applies only while the box is ticked; the dates are passed as Clock::dateText
    // strings.
    if (CheckBox1->isChecked())
        lines << dateRangeLine(QStringLiteral("and"), Clock::dateText(DateTimePicker1->date()), Clock::dateText(DateTimePicker2->date()));
    // Only unchecked-out tickets (未审核) are listed, in id order.
    reopen(DM1->AQxsz1, lines << QStringLiteral("and shbj='未审核'") << QStringLiteral("order by id"));
    // Focus moves to the grid so that the next Enter chooses the current row.
    DBGrid1->setFocus();
}

void TFxzxs1::xuanClick()
{
    Query& tickets = *DM1->AQxsz1;
    if (tickets.IsEmpty()) {
        ui::warn(QStringLiteral("没有单据可选择！"));
        return;
    }
    // Receivers read the header query's current row during the emit, before the dialog closes.
    emit chosen(tickets);
    close();
}
