/*
 * Tests for the list of other income and expenses on table szfx, with its add and modify dialog,
 * query dialog and print form. The fixture helper entry seeds rows directly. totals reads the
 * income, expense and balance panels, and entries reads back every stored row as one string. Each
 * test seeds rows and opens the list. It then queues handlers with nextDialog before clicking the
 * button that opens each dialog, and finally checks the messages shown, the stored rows and the
 * status panels.
 */
#include "DebtFixture.h"
#include "EntryWays.h"
#include "accounts/IncomeExpenseDialog.h"
#include "accounts/IncomeExpenseList.h"
#include "accounts/IncomeExpenseQuery.h"
#include "masterdata/EmployeePicker.h"
#include "masterdata/IncomeItem.h"
#include "reports/IncomeExpensePrintForm.h"
#include <QComboBox>

namespace {

// Helpers over DebtFixture for the szfx list. entry writes rows the dialogs would otherwise
// create, and totals and entries read back what the list and the table hold.
class IncomeExpense : public DebtFixture<TFszfx1> {
protected:
    // Stores one row of date rq, category lb and item xm, with se as the income amount and ze as
    // the expense amount. The handler defaults to 张三 and the remark is left empty. se and ze go
    // into the SQL unquoted, so they must be numeric literals.
    void entry(const QString& rq, const QString& lb, const QString& xm, const QString& se, const QString& ze,
               const QString& jsr = QStringLiteral("张三"))
    {
        // Only xm passes through Sql::quote, so an item such as 水'电 can be stored.
        exec(QStringLiteral("insert into szfx(rq,lb,xm,se,ze,jsr,bz) values('%1','%2',%3,%4,%5,'%6','')")
                 .arg(rq, lb, Sql::quote(xm), se, ze, jsr));
    }
    // Panels 2, 3 and 4 hold income, expense and balance, as the seven-panel check in the first
    // test shows.
    QStringList totals() { return {panel(2), panel(3), panel(4)}; }
    // Fields are joined with '|' and rows with ';'. A null amount comes back as an empty field
    // instead of nulling the whole row.
    QString entries() { return row("select group_concat(rq||'|'||lb||'|'||xm||'|'||ifnull(se,'')||'|'||ifnull(ze,'')||'|'||jsr||'|'||bz, ';') from szfx"); }
};

}

// Only the two 2026-03-15 rows are listed, so that date is the fixture's today and the 03-14
// salary row stays hidden.
TEST_F(IncomeExpense, OpensOnTodayWithIncomeExpenseAndBalanceAndExpensesInRed)
{
    entry("2026-03-15", "收入", "房租", "100", "0");
    entry("2026-03-15", "支出", "水电", "0", "30");
    entry("2026-03-14", "支出", "工资", "0", "500");
    open(Fszfx1);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("其他收支"));
    EXPECT_EQ(gridTitles(), QStringList({"日期", "类别", "项目", "收入额", "支出额", "经办人", "备注"}));
    EXPECT_EQ(DM1->AQszfx1->RecordCount(), 2);
    const QStringList panels = {panel(0), panel(1), panel(2), panel(3), panel(4), panel(5), panel(6)};
    // The balance is income minus expense: 100 - 30 = 70.
    EXPECT_EQ(panels, QStringList({"总计", "", "100", "30", "70", "", "默认显示当天数据"}));
    // Row 0 is the 100 income and row 1 is the 30 expense, so only the expense row is painted red.
    EXPECT_FALSE(list->redRule(ui::GridRow(DM1->AQszfx1, 0)));
    EXPECT_TRUE(list->redRule(ui::GridRow(DM1->AQszfx1, 1)));
}

// The only row is dated 03-14, so today's list is empty and every total reads "0" rather than
// blank.
TEST_F(IncomeExpense, AnEmptyDayShowsZeroTotals)
{
    entry("2026-03-14", "支出", "工资", "0", "500");
    open(Fszfx1);
    EXPECT_EQ(DM1->AQszfx1->RecordCount(), 0);
    EXPECT_EQ(totals(), QStringList({"0", "0", "0"}));
}

// A single dialog session saves twice. It first walks through each refusal, then saves income
// 12.35 and expense 2.5 with handler 王五, while the handler and category carry over to the second
// entry.
TEST_F(IncomeExpense, AddChecksPicksAndKeepsDateHandlerAndCategoryForTheNextEntry)
{
    employee("王五");
    exec("insert into szxm(lb,xm) values('收入','房租')");
    open(Fszfx1);
    // Runs when SB44 is clicked below. The two picker handlers queued after it answer, in order,
    // the Enter on the empty handler field and the click on SpeedButton2, and each picks the only
    // employee or item seeded above.
    nextDialog<TFtjszfx1>([this](TFtjszfx1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("新增其他收支"));
        EXPECT_EQ(d->ST1->text(), QStringLiteral("新增"));
        EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("支出"));
        EXPECT_EQ(d->Edit3->text(), QStringLiteral("0"));
        EXPECT_EQ(d->DateTimePicker1->date(), QDate(2026, 3, 15));
        EXPECT_TRUE(d->Edit1->hasFocus());
        click(d->BitBtn1);                               // no handler
        QTest::keyClick(d->Edit1, Qt::Key_Return);       // empty: the employee picker
        backTo(d);
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("王五"));
        d->ComboBox1->setEditText(" ");
        click(d->BitBtn1);                               // no category
        d->ComboBox1->setEditText("收入");
        click(d->BitBtn1);                               // no item
        EXPECT_TRUE(d->Edit2->hasFocus());
        click(d->SpeedButton2);                          // the item picker
        backTo(d);
        EXPECT_EQ(d->Edit2->text(), QStringLiteral("房租"));
        click(d->BitBtn1);                               // amount 0
        EXPECT_TRUE(d->Edit3->hasFocus());
        d->Edit3->selectAll();
        QTest::keyClicks(d->Edit3, "-12.345");           // no minus sign can be typed
        EXPECT_EQ(d->Edit3->text(), QStringLiteral("12.345"));
        d->Edit4->setText("三月");
        QTest::keyClick(d->Edit4, Qt::Key_Return);       // Enter in the remark saves
        // Saving leaves the dialog open and clears the item and remark. It resets the amount to 0
        // and keeps the handler and category, then puts focus on the item for the next entry.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->Edit2->text(), QString());
        EXPECT_EQ(d->Edit4->text(), QString());
        EXPECT_EQ(d->Edit3->text(), QStringLiteral("0"));
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("王五"));
        EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("收入"));
        EXPECT_TRUE(d->Edit2->hasFocus());
        d->ComboBox1->setEditText("支出");
        d->Edit2->setText("水电");
        d->Edit3->setText("2.5");
        click(d->BitBtn1);
        // Escape closes the dialog after the second save has been stored.
        QTest::keyClick(d->Edit2, Qt::Key_Escape);
    });
    nextDialog<TFyg2>([this](TFyg2* p) { click(p->xuan); });
    nextDialog<TFszxm1>([this](TFszxm1* p) { click(p->xuan); });
    click(list->SB44);
    // There is one hint per refused save, in the order the save button was clicked.
    expectMessages({{"经办人不可为空！", Hint, ui::Icon::Information},
                    {"类别不可为空！", Hint, ui::Icon::Information},
                    {"项目不可为空！", Hint, ui::Icon::Information},
                    {"金额不可为零！", Hint, ui::Icon::Information}});
    // 12.345 is stored as 12.35, rounded to two places, and the unused amount column is written as
    // 0.0. The balance is 12.35 - 2.5 = 9.85.
    EXPECT_EQ(entries(), QStringLiteral("2026-03-15|收入|房租|12.35|0.0|王五|三月;2026-03-15|支出|水电|0.0|2.5|王五|"));
    EXPECT_EQ(totals(), QStringList({"12.35", "2.5", "9.85"}));
    // After the dialog closes, its global pointer is null again.
    EXPECT_EQ(Ftjszfx1, nullptr);
}

// The category is income or expense, by whatever way it was typed; blanks around it do not
// count. Anything else would store the amount in neither column: it is refused with the focus
// on the category, nothing is stored and what was typed stays. Keys go after the starting
// "支出" (the Chinese comes from an input method); a paste or a commit replaces the whole text.
TEST_F(IncomeExpense, TheCategoryIsIncomeOrExpenseWhicheverWayItWasTyped)
{
    struct Typed {
        Way way;
        QString text;
        QString stored;   // lb|se|ze of the entry; empty: refused
    };
    // Keys are appended to "支出", so "  " gives "支出  ". Trimmed, that is 支出 and the amount goes to
    // ze. A pasted " 收入 " trims to 收入, and the input method's full-width leading space trims as
    // well. "收\t入" is refused because only the ends are trimmed.
    const std::vector<Typed> table = {
        {Way::Keys, "%", ""},
        {Way::Keys, "'", ""},
        {Way::Keys, "  ", "支出|0|100"},
        {Way::Paste, "其他", ""},
        {Way::Paste, "收入%", ""},
        {Way::Paste, "收\t入", ""},
        {Way::Paste, " 收入 ", "收入|100|0"},
        {Way::InputMethod, "收'入", ""},
        {Way::InputMethod, "其他", ""},
        {Way::InputMethod, "　支出 ", "支出|0|100"},
    };
    open(Fszfx1);
    for (const Typed& t : table) {
        SCOPED_TRACE(std::string(wayName(t.way)) + ": " + t.text.toStdString());
        // The row count taken before each try shows that a refused category stores nothing.
        const int before = count("szfx");
        user.messages.clear();
        nextDialog<TFtjszfx1>([&](TFtjszfx1* d) {
            d->Edit1->setText("张三");
            d->Edit2->setText("杂项");
            d->Edit3->setText("100");
            if (t.way != Way::Keys)
                d->ComboBox1->lineEdit()->selectAll();
            give(d->ComboBox1, t.way, t.text);
            // The text is read after input so the refusal can be shown to leave it exactly as
            // typed.
            const QString typed = d->ComboBox1->currentText();
            click(d->BitBtn1);
            if (t.stored.isEmpty()) {
                EXPECT_TRUE(d->ComboBox1->hasFocus());
                EXPECT_EQ(d->ComboBox1->currentText(), typed);
                EXPECT_EQ(d->Edit3->text(), QStringLiteral("100"));
            }
            // Closing after one save attempt ends the dialog, so each row of the table gets a
            // fresh dialog from SB44.
            d->close();
        });
        click(list->SB44);
        if (t.stored.isEmpty()) {
            expectMessages({{"收支类别只能是收入或支出！", Hint, ui::Icon::Information}});
            EXPECT_EQ(count("szfx"), before);
        } else {
            EXPECT_TRUE(user.messages.empty()) << user.texts().join(u'|').toStdString();
            // The newest row by id is the one just saved. For example, "支出|0|100" means the 100
            // landed in ze only.
            EXPECT_EQ(row("select lb, se, ze from szfx order by id desc"), t.stored);
        }
    }
}

// Switching 支出 to 收入 moves the 30 from the expense column into the income column, so the totals
// become 30, 0 and 30.
TEST_F(IncomeExpense, ModifyingAnExpenseIntoIncomeMovesTheAmount)
{
    entry("2026-03-15", "支出", "水电", "0", "30");
    open(Fszfx1);
    nextDialog<TFtjszfx1>([](TFtjszfx1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("修改其他收支"));
        EXPECT_EQ(d->ST1->text(), QStringLiteral("修改"));
        EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("支出"));
        EXPECT_EQ(d->Edit2->text(), QStringLiteral("水电"));
        EXPECT_EQ(d->Edit3->text(), QStringLiteral("30"));
        d->ComboBox1->setEditText("收入");
        d->Edit2->setText("退款");
        d->BitBtn1->click();
        EXPECT_FALSE(d->isVisible());
    });
    // A double click on the first cell opens the modify dialog on that row.
    QTest::mouseDClick(list->DBGrid1->viewport(), Qt::LeftButton, {},
                       list->DBGrid1->visualRect(list->DBGrid1->model()->index(0, 0)).center());
    EXPECT_EQ(entries(), QStringLiteral("2026-03-15|收入|退款|30.0|0.0|张三|"));
    EXPECT_EQ(totals(), QStringList({"30", "0", "30"}));
}

TEST_F(IncomeExpense, DeleteRecountsAndTheGuardsHold)
{
    entry("2026-03-15", "收入", "房租", "100", "0");
    entry("2026-03-15", "支出", "水电", "0", "30");
    open(Fszfx1);
    DM1->AQszfx1->First();
    // Two Ok answers cover both delete confirmations.
    user.answers = {ui::Answer::Ok, ui::Answer::Ok};
    click(list->SB66);
    EXPECT_EQ(count("szfx"), 1);
    // Deleting the 100 income row leaves only the 30 expense, so the balance is 0 - 30 = -30.
    EXPECT_EQ(totals(), QStringList({"0", "30", "-30"}));
    click(list->SB66);
    // SB66 above deleted the last row, so the list is empty and modify warns that there is nothing
    // to modify.
    click(list->SB55);
    DM1->AQszfx1->Close();
    // With the query closed, SB99 gets the NotOpen warning.
    click(list->SB99);
    expectMessages({{"确定要删除么？", Hint, ui::Icon::Question},
                    {"确定要删除么？", Hint, ui::Icon::Question},
                    {"没有数据可修改，请先查询！", Warning, ui::Icon::Warning},
                    {NotOpen, Warning, ui::Icon::Warning}});
}

// The seeded rows are income 100 on 03-01, expense 40 by 李四 on 03-10 and expense 5 on 水'电 on
// 03-12. Each case runs one query and checks the row count and totals.
TEST_F(IncomeExpense, QueryFiltersByItemHandlerCategoryAndDates)
{
    entry("2026-03-01", "收入", "房租", "100", "0");
    entry("2026-03-10", "支出", "房租", "0", "40", "李四");
    entry("2026-03-12", "支出", "水'电", "0", "5");
    open(Fszfx1);
    struct Case {
        const char* item;
        const char* handler;
        int category;
        bool dated;
        int rows;
        QStringList totals;
    };
    // Category index 2 keeps expenses only: 40 + 5 = 45. The item "'" matches only 水'电, so the
    // quote is searched literally. A date from 03-05 drops the 03-01 income row.
    for (const Case& c : {Case{"", "", 0, false, 3, {"100", "45", "55"}}, Case{"房租", "", 0, false, 2, {"100", "40", "60"}},
                          Case{"", "李", 0, false, 1, {"0", "40", "-40"}}, Case{"", "", 2, false, 2, {"0", "45", "-45"}},
                          Case{"'", "", 0, false, 1, {"0", "5", "-5"}}, Case{"", "", 0, true, 2, {"0", "45", "-45"}}}) {
        nextDialog<TFcxszfx1>([&c](TFcxszfx1* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("按条件查询"));
            EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("全部"));
            EXPECT_TRUE(d->Edit1->hasFocus());
            d->Edit1->setText(QString::fromUtf8(c.item));
            d->Edit2->setText(QString::fromUtf8(c.handler));
            d->ComboBox1->setCurrentIndex(c.category);
            d->CheckBox1->setChecked(c.dated);
            d->DateTimePicker1->setDate(QDate(2026, 3, 5));
            // Enter in the handler field runs the query and closes the dialog.
            QTest::keyClick(d->Edit2, Qt::Key_Return);
        });
        click(list->SB77);
        EXPECT_EQ(DM1->AQszfx1->RecordCount(), c.rows) << c.item << c.handler << c.category;
        EXPECT_EQ(totals(), c.totals) << c.item << c.handler << c.category;
    }
}

// The printed form has the shop-named title, a header without the remark column, one line per row
// and a totals line holding income and expense only.
TEST_F(IncomeExpense, PrintShowsIncomeAndExpenseTotals)
{
    entry("2026-03-15", "收入", "房租", "100", "0");
    entry("2026-03-15", "支出", "水电", "0", "30");
    open(Fszfx1);
    const auto pages = print(Fdyszfx1, list->SB88);
    ASSERT_EQ(pages.size(), 1u);
    const QStringList rows = pages[0].rows();
    ASSERT_GE(rows.size(), 5);
    EXPECT_EQ(rows[0], QStringLiteral("测试商店其他收支明细表"));
    EXPECT_EQ(rows[1], QStringLiteral("日期 类别 项目 收入额 支出额 经办人"));
    EXPECT_EQ(rows[2], QStringLiteral("2026-03-15 收入 房租 100 0 张三"));
    EXPECT_EQ(rows[4], QStringLiteral("总计 100 30"));
}
