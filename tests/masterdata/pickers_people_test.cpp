/*
 * Tests the member, vendor and employee pickers, each opened with one caller field that receives
 * its own column. The helpers insert into kh, ghs and yg, turning a null QString into SQL null so
 * rows lacking a searched column can be set up. The tests pin down the query text each picker
 * builds: the member picker always keeps both like conditions, while vendor and employee add the
 * second only when it is not blank. They also cover choosing by Enter or double-click, the red
 * style of unusable members, adding from inside a picker, and a quote in search text.
 */
#include "pickers_fixture.h"
#include "masterdata/EmployeeDialog.h"
#include "masterdata/EmployeePicker.h"
#include "masterdata/MemberDialog.h"
#include "masterdata/MemberPicker.h"
#include "masterdata/VendorDialog.h"
#include "masterdata/VendorPicker.h"

namespace {

class PeoplePickers : public PickerFixture {
protected:
    void addMember(const QString& card, const QString& name, const QString& mark = QStringLiteral("可用"))
    {
        // A null name is stored as SQL null, which the member picker's mc condition leaves out.
        exec(QStringLiteral("insert into kh (bm, mc, ztbj) values (%1, %2, %3)")
                 .arg(Sql::quote(card), name.isNull() ? QStringLiteral("null") : Sql::quote(name), Sql::quote(mark)));
    }
    void addVendor(const QString& name, const QString& address)
    {
        exec(QStringLiteral("insert into ghs (mc, lxdz) values (%1, %2)")
                 .arg(Sql::quote(name), address.isNull() ? QStringLiteral("null") : Sql::quote(address)));
    }
    void addEmployee(const QString& name, const QString& department)
    {
        exec(QStringLiteral("insert into yg (xm, bm) values (%1, %2)")
                 .arg(Sql::quote(name), department.isNull() ? QStringLiteral("null") : Sql::quote(department)));
    }
};

}

TEST_F(PeoplePickers, TheMemberPickerSearchesAsYouTypeAndNeedsBothColumns)
{
    addMember(QStringLiteral("1001"), QStringLiteral("张三"));
    addMember(QStringLiteral("1002"), QStringLiteral("李四"));
    addMember(QStringLiteral("2001"), QString());   // no name: never listed by the member picker
    pick<TFkh2>(Fkh2, field(QStringLiteral("hybm")), [this](TFkh2* p) {
        EXPECT_EQ(p->windowTitle(), QStringLiteral("选择会员资料"));
        EXPECT_EQ(p->Label1->text(), QStringLiteral("按会员卡号查询"));
        EXPECT_EQ(p->Label2->text(), QStringLiteral("按会员姓名查询"));
        EXPECT_EQ(p->DBGrid1->columnCount(), 15);
        EXPECT_EQ(p->DBGrid1->Columns(14).Title, QStringLiteral("可用标记"));
        // The card "0" row is in kh before any test insert and is listed because it has a name.
        EXPECT_EQ(column(DM1->AQkh1, QStringLiteral("bm")), QStringList({"0", "1001", "1002"}));
        // Typing "10" drops card 0 and keeps both cards that contain 10.
        QTest::keyClicks(p->Edit1, QStringLiteral("10"));
        EXPECT_EQ(column(DM1->AQkh1, QStringLiteral("bm")), QStringList({"1001", "1002"}));
        // Setting Edit2's text requeries just as typing does; with both conditions applied, only
        // 1002 remains.
        p->Edit2->setText(QStringLiteral("李"));
        EXPECT_EQ(DM1->AQkh1->SQL.Text(),
                  QStringLiteral("SELECT * FROM kh\nwhere bm like '%10%'\nand mc like '%李%'\norder by id"));
        EXPECT_EQ(column(DM1->AQkh1, QStringLiteral("bm")), QStringList({"1002"}));
        QTest::keyClick(p->Edit2, Qt::Key_Return);   // Enter in the last search edit chooses
        EXPECT_FALSE(p->isVisible());
    });
    EXPECT_EQ(filled(), QStringList({"hybm=1002"}));
    // The global picker pointer is expected back at null once the picker has closed.
    EXPECT_EQ(Fkh2, nullptr);
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(PeoplePickers, AnUnusableMemberIsRedAndCanStillBeChosen)
{
    addMember(QStringLiteral("1001"), QStringLiteral("张三"));
    addMember(QStringLiteral("1002"), QStringLiteral("李四"), QStringLiteral("不可用"));
    pick<TFkh2>(Fkh2, field(QStringLiteral("Edit1")), [](TFkh2* p) {
        ui::CellStyle usable, unusable;
        // Row 1 is 1001 and row 2 is 1002, the one marked unusable; only row 2 gets a red font,
        // and row 1's font is left unset.
        p->DBGrid1->DrawColumnCell(ui::GridRow(DM1->AQkh1, 1), usable);
        p->DBGrid1->DrawColumnCell(ui::GridRow(DM1->AQkh1, 2), unusable);   // row 0: the walk-in customer
        EXPECT_FALSE(usable.font.isValid());
        EXPECT_EQ(unusable.font, QColor(255, 0, 0));
        DM1->AQkh1->Last();
        // Double-clicking row 2 chooses it despite its mark.
        QTest::mouseDClick(p->DBGrid1->viewport(), Qt::LeftButton, {},
                           p->DBGrid1->visualRect(p->DBGrid1->model()->index(2, 0)).center());
        EXPECT_FALSE(p->isVisible());
    });
    EXPECT_EQ(filled(), QStringList({"Edit1=1002"}));
}

// Each picker hands back its own column into the one field its caller hands it, and nothing
// else; a caller handing no field receives nothing.
TEST_F(PeoplePickers, EachFillsTheFieldItIsHandedOnly)
{
    addMember(QStringLiteral("1001"), QStringLiteral("张三"));
    addVendor(QStringLiteral("华丰"), QStringLiteral("东街"));
    addEmployee(QStringLiteral("王五"), QStringLiteral("前台"));
    // One generic lambda serves all three pickers: Enter in the grid chooses the current row.
    const auto choose = [](auto* p) { QTest::keyClick(p->DBGrid1, Qt::Key_Return); };
    pick<TFkh2>(Fkh2, field(QStringLiteral("Edit1")), [&](TFkh2* p) {
        QTest::keyClicks(p->Edit1, QStringLiteral("1001"));   // past the walk-in customer
        choose(p);
    });
    EXPECT_EQ(filled(), QStringList({"Edit1=1001"}));
    clearFields();
    // The vendor picker hands back its name column into Edit3.
    pick<TFghs2>(Fghs2, field(QStringLiteral("Edit3")), choose);
    EXPECT_EQ(filled(), QStringList({"Edit3=华丰"}));
    clearFields();
    pick<TFyg2>(Fyg2, field(QStringLiteral("Edit5")), choose);
    EXPECT_EQ(filled(), QStringList({"Edit5=王五"}));
    clearFields();
    // With an empty receiver list, choosing writes nothing and shows no message.
    pick<TFyg2>(Fyg2, TPicker::Receivers{}, choose);
    EXPECT_TRUE(filled().isEmpty());
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(PeoplePickers, VendorAndEmployeeAddTheSecondConditionOnlyWhenItIsFilled)
{
    // One vendor has no address and one employee has no department, so both stay listed while the
    // second condition is left out.
    addVendor(QStringLiteral("华丰"), QString());
    addVendor(QStringLiteral("华美"), QStringLiteral("东街"));
    addEmployee(QStringLiteral("王五"), QString());
    addEmployee(QStringLiteral("王六"), QStringLiteral("前台"));
    pick<TFghs2>(Fghs2, field(QStringLiteral("Edit1")), [](TFghs2* p) {
        EXPECT_EQ(p->windowTitle(), QStringLiteral("选择厂商资料"));
        EXPECT_EQ(p->Label1->text(), QStringLiteral("按厂商名称名称"));
        EXPECT_EQ(p->Label2->text(), QStringLiteral("按联系地址查询"));
        // At opening only the name condition is present.
        EXPECT_EQ(DM1->AQghs1->SQL.Text(), QStringLiteral("SELECT * FROM ghs\nwhere mc like '%%'\norder by id"));
        EXPECT_EQ(column(DM1->AQghs1, QStringLiteral("mc")), QStringList({"华丰", "华美"}));
        // Blank text counts as empty: no condition is added and both vendors stay listed.
        p->Edit2->setText(QStringLiteral("  "));
        EXPECT_EQ(DM1->AQghs1->RecordCount(), 2);
        p->Edit2->setText(QStringLiteral("东"));
        // Only the vendor whose address contains the search text remains.
        EXPECT_EQ(column(DM1->AQghs1, QStringLiteral("mc")), QStringList({"华美"}));
        // Escape on the picker window itself also closes it.
        QTest::keyClick(p, Qt::Key_Escape);
        EXPECT_FALSE(p->isVisible());
    });
    pick<TFyg2>(Fyg2, field(QStringLiteral("Edit2")), [](TFyg2* p) {
        EXPECT_EQ(p->windowTitle(), QStringLiteral("选择员工资料"));
        EXPECT_EQ(p->Label1->text(), QStringLiteral("　　按姓名查询"));
        EXPECT_EQ(p->Label2->text(), QStringLiteral("　　按部门查询"));
        EXPECT_EQ(column(DM1->AQyg1, QStringLiteral("xm")), QStringList({"王五", "王六"}));
        p->Edit2->setText(QStringLiteral("前"));
        // The employee query keeps the empty name condition and adds the department one.
        EXPECT_EQ(DM1->AQyg1->SQL.Text(),
                  QStringLiteral("SELECT * FROM yg\nwhere xm like '%%'\nand bm like '%前%'\norder by id"));
        EXPECT_EQ(column(DM1->AQyg1, QStringLiteral("xm")), QStringList({"王六"}));
        click(p->guan);
    });
    EXPECT_TRUE(filled().isEmpty());   // closed without choosing
    // The shared query keeps the picker's last search for the employee list.
    EXPECT_EQ(DM1->AQyg1->RecordCount(), 1);
}

TEST_F(PeoplePickers, ChoosingInAnEmptyResultWarnsAndStaysOpen)
{
    addEmployee(QStringLiteral("王五"), QStringLiteral("前台"));
    pick<TFyg2>(Fyg2, field(QStringLiteral("Edit2")), [](TFyg2* p) {
        // No employee name matches, so the result is empty and choosing warns.
        p->Edit1->setText(QStringLiteral("无此人"));
        click(p->xuan);
        EXPECT_TRUE(p->isVisible());
        click(p->guan);
    });
    expectOnlyWarning(QStringLiteral("没有员工可选择！"));
    EXPECT_TRUE(filled().isEmpty());
}

// A quote mark in a search text is searched for, not a broken statement.
TEST_F(PeoplePickers, AQuoteInASearchFindsTheName)
{
    addVendor(QStringLiteral("O'Hara"), QStringLiteral("西街"));
    addVendor(QStringLiteral("华丰"), QStringLiteral("东街"));
    pick<TFghs2>(Fghs2, field(QStringLiteral("Edit1")), [](TFghs2* p) {
        // The typed quote is matched as text in the like pattern, so the query still runs and
        // finds only that name.
        QTest::keyClicks(p->Edit1, QStringLiteral("O'"));
        EXPECT_EQ(column(DM1->AQghs1, QStringLiteral("mc")), QStringList({"O'Hara"}));
        click(p->xuan);
    });
    EXPECT_EQ(filled(), QStringList({"Edit1=O'Hara"}));
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(PeoplePickers, AMemberAddedFromThePickerIsTheOneChosen)
{
    addMember(QStringLiteral("1001"), QStringLiteral("张三"));
    thenDialog<TFtjkh1>([](TFtjkh1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("新增会员资料"));
        EXPECT_EQ(d->ST1->text(), QStringLiteral("新增"));
        d->bm->setText(QStringLiteral("3003"));
        d->mc->setText(QStringLiteral("赵六"));
        d->dj->setText(QStringLiteral("普通会员"));
        click(d->BitBtn1);
        click(d->BitBtn2);
    });
    pick<TFkh2>(Fkh2, field(QStringLiteral("Edit1")), [](TFkh2* p) {
        click(p->xin);
        // After the add dialog closes, the picker's list includes the new card, and choosing hands
        // it back.
        EXPECT_EQ(column(DM1->AQkh1, QStringLiteral("bm")), QStringList({"0", "1001", "3003"}));
        click(p->xuan);
    });
    EXPECT_EQ(filled(), QStringList({"Edit1=3003"}));
    // Card 0, 1001 and the new 3003.
    EXPECT_EQ(count(QStringLiteral("kh")), 3);
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(u'|').toStdString();
}

TEST_F(PeoplePickers, VendorsAndEmployeesAreAddedAsTheirListsAddThem)
{
    // The vendor and employee add dialogs run from inside their pickers in the same way, with only
    // a name filled before saving.
    thenDialog<TFtjghs1>([](TFtjghs1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("新增厂商资料"));
        d->Edit1->setText(QStringLiteral("华丰"));
        click(d->BitBtn1);
        click(d->BitBtn2);
    });
    pick<TFghs2>(Fghs2, field(QStringLiteral("ghs")), [](TFghs2* p) {
        click(p->xin);
        click(p->xuan);
    });
    thenDialog<TFtjyg1>([](TFtjyg1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("新增员工资料"));
        d->Edit1->setText(QStringLiteral("王五"));
        click(d->BitBtn1);
        click(d->BitBtn2);
    });
    pick<TFyg2>(Fyg2, field(QStringLiteral("Edit1")), [](TFyg2* p) {
        click(p->xin);
        click(p->xuan);
    });
    // filled() sorts by field name, and QMap orders uppercase before lowercase, so Edit1 comes
    // before ghs.
    EXPECT_EQ(filled(), QStringList({"Edit1=王五", "ghs=华丰"}));
}
