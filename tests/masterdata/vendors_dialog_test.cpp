/*
 * Tests the vendor edit dialog TFtjghs1 opened from the vendor list TFghs1: adding through SB44,
 * modifying through SB55 or a grid double-click, and the postal-code limit. Adding refuses an
 * empty or existing name, saves trimmed fields, and stays open with cleared fields for the next
 * entry. Modifying fills the nine fields from the current row and saves without the uniqueness
 * check. Each test queues the dialog callback before the click that opens it, then checks messages
 * and ghs rows.
 */
#include "MasterListFixture.h"
#include "masterdata/VendorDialog.h"
#include "masterdata/VendorList.h"

namespace {

class VendorDialog : public MasterListFixture<TFghs1> {
protected:
    // Sql::quote lets names containing a quote, such as 老王'五金, be inserted. The contact defaults
    // to empty.
    void addVendor(const QString& name, const QString& contact = {})
    {
        exec(QStringLiteral("insert into ghs (mc, lxr) values (%1, %2)").arg(Sql::quote(name), Sql::quote(contact)));
    }
    // rowOf joins the nine listed columns of the row whose mc equals name with '|'. In the
    // expected strings, empty columns appear as nothing between bars.
    QString row(const QString& name)
    {
        return rowOf(QStringLiteral("ghs"), {"mc", "lxr", "lxdh", "lxdz", "lxcz", "yb", "yhmc", "yhzh", "bz"}, QStringLiteral("mc"), name);
    }
};

}

TEST_F(VendorDialog, AddRefusesAnEmptyOrTakenNameThenSavesTrimmedAndStaysOpen)
{
    addVendor(QStringLiteral("老王'五金"), QStringLiteral("原联系人"));
    open(Fghs1);
    nextDialog<TFtjghs1>([this](TFtjghs1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("新增厂商资料"));
        EXPECT_EQ(d->ST1->text(), QStringLiteral("新增"));
        // A blank name with a contact filled in is refused as empty, and focus returns to Edit1.
        d->Edit1->setText(QStringLiteral("   "));
        d->Edit2->setText(QStringLiteral("张三"));
        click(d->BitBtn1);
        EXPECT_TRUE(d->Edit1->hasFocus());
        // The padded existing name is trimmed and refused as a duplicate. Focus goes back to Edit1
        // even though Edit2 held it.
        d->Edit1->setText(QStringLiteral(" 老王'五金  "));
        d->Edit2->setFocus();
        click(d->BitBtn1);
        EXPECT_TRUE(d->Edit1->hasFocus());

        const QLineEdit* fields[] = {d->Edit1, d->Edit2, d->Edit3, d->Edit4, d->Edit5, d->Edit6, d->Edit7, d->Edit8, d->Edit9};
        const QString texts[] = {" 新华书店 ", "李四 ", " 138", "北京 ", " 010", "100080", "工行", "6222 ", " 月结"};
        for (int i = 0; i < 9; ++i)
            const_cast<QLineEdit*>(fields[i])->setText(texts[i]);
        QTest::keyClick(d->Edit9, Qt::Key_Return);   // Enter in the last field saves
        EXPECT_TRUE(d->isVisible());
        // After a save, every field is cleared and the dialog stays visible.
        for (const QLineEdit* f : fields)
            EXPECT_TRUE(f->text().isEmpty()) << f->objectName().toStdString();
        EXPECT_TRUE(d->Edit1->hasFocus());
        // Escape closes the dialog and ends its modal run.
        QTest::keyClick(d->Edit1, Qt::Key_Escape);
    });
    click(list->SB44);
    // The empty-name message is a hint with an information icon. The duplicate message is a
    // warning.
    expectMessages({{QStringLiteral("名称不可为空！"), Hint, ui::Icon::Information},
                    {QStringLiteral("厂商不可重复！"), Warning, ui::Icon::Warning}});
    EXPECT_EQ(count(QStringLiteral("ghs")), 2);
    // The existing vendor keeps its original contact, so the refused entry's 张三 never reached it.
    EXPECT_EQ(row(QStringLiteral("老王'五金")), QStringLiteral("老王'五金|原联系人|||||||"));
    // mc, lxr, lxdh, lxdz, lxcz, yb, yhmc, yhzh, bz from Edit1 … Edit9
    EXPECT_EQ(row(QStringLiteral("新华书店")), QStringLiteral("新华书店|李四|138|北京|010|100080|工行|6222|月结"));
    EXPECT_EQ(Ftjghs1, nullptr);
}

TEST_F(VendorDialog, AddIsRefusedWhileTheListIsClosed)
{
    open(Fghs1);
    // With AQghs1 closed, SB44 refuses with NotOpen before any dialog is shown.
    DM1->AQghs1->Close();
    click(list->SB44);
    expectMessages({{NotOpen, Warning, ui::Icon::Warning}});
    EXPECT_TRUE(user.modalClasses.empty());
}

TEST_F(VendorDialog, ModifyFillsTheFieldsAndSavesWithoutTheUniquenessTest)
{
    addVendor(QStringLiteral("甲"), QStringLiteral("联系人甲"));
    addVendor(QStringLiteral("乙"));
    // yb and bz are set so the modify dialog shows them in Edit6 and Edit9.
    exec(QStringLiteral("update ghs set yb='100080', bz='老客户' where mc='甲'"));
    open(Fghs1);
    nextDialog<TFtjghs1>([this](TFtjghs1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("修改厂商资料"));
        EXPECT_EQ(d->ST1->text(), QStringLiteral("修改"));
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("甲"));
        EXPECT_EQ(d->Edit2->text(), QStringLiteral("联系人甲"));
        EXPECT_EQ(d->Edit6->text(), QStringLiteral("100080"));
        EXPECT_EQ(d->Edit9->text(), QStringLiteral("老客户"));
        // Renaming to the existing 乙 is accepted because modify skips the uniqueness test, and the
        // dialog closes.
        d->Edit1->setText(QStringLiteral("乙"));
        click(d->BitBtn1);
        EXPECT_FALSE(d->isVisible());
    });
    // First makes 甲 current, matching row 0, which the double-click hits.
    DM1->AQghs1->First();
    QTest::mouseDClick(list->DBGrid1->viewport(), Qt::LeftButton, {},
                       list->DBGrid1->visualRect(list->DBGrid1->model()->index(0, 0)).center());
    EXPECT_TRUE(user.messages.empty());
    EXPECT_EQ(count(QStringLiteral("ghs"), QStringLiteral("mc='乙'")), 2);
    // Only the name changed. The other fields were saved back as they were shown.
    EXPECT_EQ(row(QStringLiteral("乙")), QStringLiteral("乙|联系人甲||||100080|||老客户"));
}

// A postal code stored longer than anyone may type it is shown whole and saved back unchanged.
TEST_F(VendorDialog, ModifyKeepsAStoredPostalCodeLongerThanTypingAllows)
{
    addVendor(QStringLiteral("甲"));
    // Seven digits, one more than typing allows, as checked in ThePostalCodeTakesAtMostSixDigits.
    exec(QStringLiteral("update ghs set yb='1000801'"));
    open(Fghs1);
    nextDialog<TFtjghs1>([this](TFtjghs1* d) {
        EXPECT_EQ(d->Edit6->text(), QStringLiteral("1000801"));
        click(d->BitBtn1);
    });
    click(list->SB55);
    EXPECT_TRUE(user.messages.empty());
    EXPECT_EQ(row(QStringLiteral("甲")), QStringLiteral("甲|||||1000801|||"));
}

TEST_F(VendorDialog, ModifyNeedsARow)
{
    open(Fghs1);
    // The first click, on an open but empty list, warns there is nothing to modify. After Close,
    // the second gives NotOpen.
    click(list->SB55);
    DM1->AQghs1->Close();
    click(list->SB55);
    expectMessages({{QStringLiteral("没有数据可修改，请先查询！"), Warning, ui::Icon::Warning},
                    {NotOpen, Warning, ui::Icon::Warning}});
    EXPECT_TRUE(user.modalClasses.empty());
}

TEST_F(VendorDialog, ThePostalCodeTakesAtMostSixDigits)
{
    open(Fghs1);
    nextDialog<TFtjghs1>([](TFtjghs1* d) {
        // Only digits are kept, up to six. Of "1a.0-0 08x0123", the digits 1,0,0,0,8,0 fill the
        // field and the trailing 1,2,3 are dropped.
        QTest::keyClicks(d->Edit6, QStringLiteral("1a.0-0 08x0123"));
        EXPECT_EQ(d->Edit6->text(), QStringLiteral("100080"));
        // Backspace frees a place again by removing the last digit.
        QTest::keyClick(d->Edit6, Qt::Key_Backspace);
        EXPECT_EQ(d->Edit6->text(), QStringLiteral("10008"));
    });
    click(list->SB44);
}
