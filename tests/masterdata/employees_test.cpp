/*
 * Tests the employee list TFyg1 and its add/modify dialog TFtjyg1 through MasterListFixture. The
 * list shows every yg row in id order with a row count. On add, the dialog checks name, sex and
 * then name uniqueness; it keeps only the allowed characters of the ID number and rounds the
 * salary to two places. On modify, a taken name may be reused. The list's buttons warn when there
 * are no rows or the query is closed, and delete asks first, then removes only the yg row.
 */
#include "MasterListFixture.h"
#include "masterdata/EmployeeDialog.h"
#include "masterdata/EmployeeList.h"
#include <QAction>
#include <QComboBox>

namespace {

class Employees : public MasterListFixture<TFyg1> {
protected:
    void addEmployee(const QString& name, const QString& sex, const QString& salary)
    {
        // The name and sex are quoted; the salary goes in unquoted as a number.
        exec(QStringLiteral("insert into yg (xm, xb, jbgz) values (%1, %2, %3)").arg(Sql::quote(name), Sql::quote(sex), salary));
    }
    QString row(const QString& name)
    {
        // Returns the named employee's columns in grid order, joined by |, with empty columns left
        // empty.
        return rowOf(QStringLiteral("yg"), {"xm", "xb", "zw", "bm", "dh", "dz", "jbgz", "sfz", "bz"}, QStringLiteral("xm"), name);
    }
};

}

TEST_F(Employees, OpensOnEveryEmployeeWithTheRowCount)
{
    addEmployee(QStringLiteral("张三"), QStringLiteral("男"), QStringLiteral("3000"));
    open(Fyg1);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("员工资料"));
    EXPECT_EQ(DM1->AQyg1->SQL.Text(), QStringLiteral("SELECT * FROM yg\norder by id"));
    EXPECT_EQ(panel(0), QStringLiteral("记录数："));
    EXPECT_EQ(panel(1), QStringLiteral("1"));
    EXPECT_EQ(gridTitles(), (QStringList{"姓名", "性别", "职务", "部门", "电话", "住址", "基本工资", "身份证号", "备注"}));
    // Column 6 is the salary, 基本工资.
    EXPECT_EQ(list->DBGrid1->model()->index(0, 6).data().toString(), QStringLiteral("3000"));
}

TEST_F(Employees, AddChecksInScreenOrderNormalisesTheSalaryAndKeepsTheSex)
{
    addEmployee(QStringLiteral("O'Neil"), QStringLiteral("男"), QStringLiteral("1"));
    open(Fyg1);
    nextDialog<TFtjyg1>([this](TFtjyg1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("新增员工资料"));
        EXPECT_EQ(d->ST1->text(), QStringLiteral("新增"));
        EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("男"));
        EXPECT_EQ(d->Edit6->text(), QStringLiteral("0"));
        // An empty sex lets the second check fire once a name is given.
        d->ComboBox1->setEditText(QString());
        click(d->BitBtn1);                             // name first
        EXPECT_TRUE(d->Edit1->hasFocus());
        d->Edit1->setText(QStringLiteral(" O'Neil "));
        click(d->BitBtn1);                             // then the sex
        // Index 1 is 女, which the saved row keeps and which the dialog keeps after saving.
        d->ComboBox1->setCurrentIndex(1);
        // ' O'Neil ' matches the stored O'Neil once trimmed, so it is refused as a duplicate.
        click(d->BitBtn1);                             // then the name's uniqueness
        EXPECT_TRUE(d->Edit1->hasFocus());

        d->Edit1->setText(QStringLiteral(" 李红 "));
        QTest::keyClicks(d->Edit7, QStringLiteral("11010X19900101"));
        // The X keystroke is not taken, leaving digits only.
        EXPECT_EQ(d->Edit7->text(), QStringLiteral("1101019900101"));
        d->Edit6->selectAll();
        QTest::keyClick(d->Edit6, Qt::Key_Backspace);
        EXPECT_EQ(d->Edit6->text(), QStringLiteral("0"));   // an emptied salary shows "0" at once
        d->Edit6->setText(QStringLiteral("3000.456"));
        d->Edit2->setText(QStringLiteral("店长"));
        // The dialog stays open after the save, clears the name and ID, resets the salary to 0 and
        // keeps the chosen sex.
        QTest::keyClick(d->Edit8, Qt::Key_Return);      // Enter in the last field saves
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(d->Edit1->text().isEmpty());
        EXPECT_TRUE(d->Edit7->text().isEmpty());
        EXPECT_EQ(d->Edit6->text(), QStringLiteral("0"));
        EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("女"));
        EXPECT_TRUE(d->Edit1->hasFocus());
    });
    click(list->SB66);
    // The two blank-field checks come as information hints; the duplicate comes as a warning.
    expectMessages({{QStringLiteral("姓名不可为空！"), Hint, ui::Icon::Information},
                    {QStringLiteral("性别不可为空！"), Hint, ui::Icon::Information},
                    {QStringLiteral("员工不可重复！"), Warning, ui::Icon::Warning}});
    EXPECT_EQ(count(QStringLiteral("yg")), 2);
    // 3000.456 is stored rounded to 3000.46, and the name is stored trimmed.
    EXPECT_EQ(row(QStringLiteral("李红")), QStringLiteral("李红|女|店长||||3000.46|1101019900101|"));
}

TEST_F(Employees, ModifyFillsTheFieldsAndMayRepeatAName)
{
    addEmployee(QStringLiteral("张三"), QStringLiteral("女"), QStringLiteral("2500.5"));
    addEmployee(QStringLiteral("李四"), QStringLiteral("男"), QStringLiteral("0"));
    open(Fyg1);
    // Modify works on the current row, here 张三.
    DM1->AQyg1->First();
    nextDialog<TFtjyg1>([this](TFtjyg1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("修改员工资料"));
        EXPECT_EQ(d->ST1->text(), QStringLiteral("修改"));
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("张三"));
        EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("女"));
        EXPECT_EQ(d->Edit6->text(), QStringLiteral("2500.5"));
        d->Edit1->setText(QStringLiteral("李四"));
        click(d->BitBtn1);
        EXPECT_FALSE(d->isVisible());
    });
    click(list->SB77);
    EXPECT_TRUE(user.messages.empty());
    // There are now two rows named 李四: modify skips the duplicate check, and the sex and salary
    // are unchanged.
    EXPECT_EQ(count(QStringLiteral("yg"), QStringLiteral("xm='李四'")), 2);
    EXPECT_EQ(count(QStringLiteral("yg"), QStringLiteral("xb='女' and jbgz=2500.5")), 1);
}

TEST_F(Employees, AddModifyDeleteAndExportNeedTheirRows)
{
    open(Fyg1);
    // While the query is open but empty, SB77 and SB88 warn that there is no data; after Close,
    // all four buttons give NotOpen.
    click(list->SB77);
    click(list->SB88);
    DM1->AQyg1->Close();
    click(list->SB66);
    click(list->SB77);
    click(list->SB88);
    click(list->SB99);
    expectMessages({{QStringLiteral("没有数据可修改，请先查询！"), Warning, ui::Icon::Warning},
                    {QStringLiteral("没有数据可删除，请先查询！"), Warning, ui::Icon::Warning},
                    {NotOpen, Warning, ui::Icon::Warning},
                    {NotOpen, Warning, ui::Icon::Warning},
                    {NotOpen, Warning, ui::Icon::Warning},
                    {NotOpen, Warning, ui::Icon::Warning}});
    // None of these clicks opened a dialog.
    EXPECT_TRUE(user.modalClasses.empty());
}

TEST_F(Employees, DeleteAsksAboutTheEmployeeAndRecounts)
{
    addEmployee(QStringLiteral("张三"), QStringLiteral("男"), QStringLiteral("0"));
    addEmployee(QStringLiteral("李四"), QStringLiteral("男"), QStringLiteral("0"));
    // This purchase row names 张三 in jsr, to show that deleting the employee leaves other tables
    // alone.
    exec(QStringLiteral("insert into cgfx (shbj, rq, jsr) values ('已审核', '2026-01-01', '张三')"));
    open(Fyg1);
    DM1->AQyg1->First();
    user.answers = {ui::Answer::Ok};
    // N2 deletes the current row, and the single Ok answer confirms it.
    list->N2->trigger();
    expectMessages({{QStringLiteral("确定要删除此员工么？"), Hint, ui::Icon::Question}});
    EXPECT_EQ(scalar(QStringLiteral("select group_concat(xm) from yg")), QStringLiteral("李四"));
    // The count panel is refreshed after the delete.
    EXPECT_EQ(panel(1), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("select jsr from cgfx")), QStringLiteral("张三"));
}
