/*
 * Drives the purchase and vendor query dialogs and the vendor picker through real clicks and keys,
 * then checks DM1's queries and the list windows' status bars. The steps given to inDialog are
 * queued first and run once the following click opens a dialog of that type, so each test queues
 * them before clicking the list's SB77. PickerTest builds the picker itself, as a caller would,
 * and may hand it a field to fill.
 */
#include "ListFixture.h"

namespace {

using QueryDialogTest = ListFixture;

TEST_F(QueryDialogTest, OpensClearedWithAMonthsRangeAndKeepsFromNotAfterTo)
{
    openPurchases();
    // The dialog opens with an empty text, CheckBox1 off and a one-month range ending 2026-03-15.
    // Moving either date past the other drags the other one along, so from never passes to.
    inDialog<TFcxtestcg>([](TFcxtestcg* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("按条件查询"));
        EXPECT_TRUE(d->Edit1->text().isEmpty());
        EXPECT_FALSE(d->CheckBox1->isChecked());
        EXPECT_EQ(d->DateTimePicker1->date(), QDate(2026, 2, 15));
        EXPECT_EQ(d->DateTimePicker2->date(), QDate(2026, 3, 15));
        d->DateTimePicker1->setDate(QDate(2026, 4, 1));   // from after to: to follows
        EXPECT_EQ(d->DateTimePicker2->date(), QDate(2026, 4, 1));
        d->DateTimePicker2->setDate(QDate(2026, 1, 10));  // to before from: from follows
        EXPECT_EQ(d->DateTimePicker1->date(), QDate(2026, 1, 10));
        QTest::keyClick(d->Edit1, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    });
    QTest::mouseClick(purchases->SB77, Qt::LeftButton);
    // The click shows exactly one modal dialog, and after Esc the global Fcxtestcg pointer is back
    // to null.
    EXPECT_EQ(user.modalClasses.size(), 1u);
    EXPECT_EQ(Fcxtestcg, nullptr);
}

TEST_F(QueryDialogTest, QueryRebuildsTheListWithItsTotals)
{
    addPurchase(QStringLiteral("2026-03-01"), QStringLiteral("红笔"), QStringLiteral("2"), QStringLiteral("3.5"));
    addPurchase(QStringLiteral("2026-03-10"), QStringLiteral("蓝笔"), QStringLiteral("1"), QStringLiteral("1.25"));
    addPurchase(QStringLiteral("2026-01-10"), QStringLiteral("铅笔"), QStringLiteral("9"), QStringLiteral("9"));
    addPurchase(QStringLiteral("2026-03-02"), QStringLiteral("O'纸"), QStringLiteral("4"), QStringLiteral("4"));
    auto* w = openPurchases();
    // Worked totals: with CheckBox1 on, the 2026-01-10 row falls outside the default range, and
    // O'纸 does not contain 笔. That leaves 红笔 (2, 3.5) and 蓝笔 (1, 1.25): 2 rows, quantity 3, amount
    // 4.75.
    inDialog<TFcxtestcg>([](TFcxtestcg* d) {
        d->Edit1->setText(QStringLiteral("笔"));
        d->CheckBox1->setChecked(true);
        QTest::keyClick(d->Edit1, Qt::Key_Return);   // Enter moves on through the fields
        EXPECT_TRUE(d->CheckBox1->hasFocus());
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    });
    QTest::mouseClick(w->SB77, Qt::LeftButton);
    EXPECT_EQ(DM1->AQcgfx1->RecordCount(), 2);
    EXPECT_EQ(w->StatusBar1->panelText(2), QStringLiteral("3"));
    EXPECT_EQ(w->StatusBar1->panelText(4), QStringLiteral("4.75"));
    // Panel 6 keeps its text after a query.
    EXPECT_EQ(w->StatusBar1->panelText(6), QStringLiteral("默认显示当天数据"));

    // A quote in a typed text is only a character to look for.
    inDialog<TFcxtestcg>([](TFcxtestcg* d) {
        // The dialog opens cleared again, so only the text condition applies and O'纸 is the one
        // match, with amount 4. No message appears, so the quote reached the database as data.
        d->Edit1->setText(QStringLiteral("O'"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    QTest::mouseClick(w->SB77, Qt::LeftButton);
    EXPECT_TRUE(user.messages.empty());
    EXPECT_EQ(DM1->AQcgfx1->RecordCount(), 1);
    EXPECT_EQ(w->StatusBar1->panelText(4), QStringLiteral("4"));
}

TEST_F(QueryDialogTest, FurtherConditionsOnlyWhenFilledAndNothingWrittenToAClosedList)
{
    addVendor(QStringLiteral("甲"), QStringLiteral("王"));
    addVendor(QStringLiteral("乙"));
    auto* w = openVendors();
    // An Edit2 holding only blanks adds no condition. The SQL keeps just the name pattern built
    // from the empty Edit1, and both vendors show.
    inDialog<TFcxtestghs>([](TFcxtestghs* d) {
        d->Edit2->setText(QStringLiteral("  "));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    QTest::mouseClick(w->SB77, Qt::LeftButton);
    EXPECT_EQ(DM1->AQghs1->SQL.Text(), QStringLiteral("SELECT * FROM ghs\nwhere mc like '%%'\norder by id"));
    EXPECT_EQ(w->StatusBar1->panelText(1), QStringLiteral("2"));

    // With the list window deleted, the dialog is made directly and still queries DM1's AQghs1. 王
    // matches only 甲, the vendor added with it, so one row.
    delete w;
    TFcxtestghs dialog(nullptr);
    dialog.show();
    dialog.Edit2->setText(QStringLiteral("王"));
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(DM1->AQghs1->RecordCount(), 1);
}

class PickerTest : public ListFixture {
protected:
    // The vendor picker as a caller opens it, handing it its receiving field or none.
    TFtestghs2& showPicker(QLineEdit* receiving)
    {
        // Replacing shown destroys any earlier picker first. receiveInto is called only for a
        // non-null field, and setActiveWindow lets QTest key events reach the picker.
        shown = std::make_unique<TFtestghs2>(nullptr);
        if (receiving)
            shown->receiveInto(receiving);
        shown->show();
        QApplication::setActiveWindow(shown.get());
        return *shown;
    }
    // Declared before shown, so shown and its picker are destroyed first, while the field the
    // picker may write into still exists.
    QLineEdit caller;
    std::unique_ptr<TFtestghs2> shown;
};

TEST_F(PickerTest, SearchesAsYouTypeAndFillsTheFieldItsCallerHandsIt)
{
    addVendor(QStringLiteral("甲方"));
    addVendor(QStringLiteral("乙方"));
    exec(QStringLiteral("update ghs set lxdz='北京' where mc='乙方'"));
    auto& picker = showPicker(&caller);
    // Showing the picker opens the vendor query on all rows, and each text change queries again.
    // Edit2 '北' matches only 乙方, whose lxdz the update set, and Edit1 '甲' matches only 甲方.
    EXPECT_EQ(DM1->AQghs1->RecordCount(), 2);
    picker.Edit2->setText(QStringLiteral("北"));
    EXPECT_EQ(DM1->AQghs1->RecordCount(), 1);
    picker.Edit2->clear();
    picker.Edit1->setText(QStringLiteral("甲"));
    EXPECT_EQ(DM1->AQghs1->RecordCount(), 1);
    QTest::keyClick(picker.DBGrid1, Qt::Key_Return);   // Enter in the grid chooses
    EXPECT_EQ(caller.text(), QStringLiteral("甲方"));
    EXPECT_FALSE(picker.isVisible());
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(PickerTest, NothingToChooseWarnsAndACallerHandingNoFieldReceivesNothing)
{
    addVendor(QStringLiteral("甲方"));
    auto& picker = showPicker(nullptr);
    // With no row to choose, xuan warns and leaves the picker open. After the search is cleared
    // one row shows, and choosing it closes the picker. The caller's field stays empty because no
    // field was handed over.
    picker.Edit1->setText(QStringLiteral("无此厂商"));
    QTest::mouseClick(picker.xuan, Qt::LeftButton);
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.last().text, QStringLiteral("没有厂商可选择！"));
    EXPECT_EQ(user.last().caption, QStringLiteral("警告"));
    EXPECT_TRUE(picker.isVisible());
    picker.Edit1->clear();
    QTest::mouseClick(picker.xuan, Qt::LeftButton);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_TRUE(caller.text().isEmpty());
}

TEST_F(PickerTest, AddsThroughTheRecordDialogAndTheNewRowCanBeChosen)
{
    // xin opens the add dialog, which stays open after a save, so the steps close it. The picker's
    // list then holds the new row, and xuan puts 丙方 into the caller's field.
    auto& picker = showPicker(&caller);
    inDialog<TFtjtestghs>([](TFtjtestghs* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("新增厂商资料"));
        d->Edit1->setText(QStringLiteral("丙方"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        d->close();
    });
    QTest::mouseClick(picker.xin, Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("ghs")), 1);
    QTest::mouseClick(picker.xuan, Qt::LeftButton);
    EXPECT_EQ(caller.text(), QStringLiteral("丙方"));
}

TEST_F(PickerTest, EscClosesWithoutChoosingButTheListShowsTheLastSearch)
{
    // The picker searches through the same query the vendor list shows. So after Esc the list grid
    // shows the one row matching 乙, although nothing was chosen.
    addVendor(QStringLiteral("甲方"));
    addVendor(QStringLiteral("乙方"));
    auto* w = openVendors();
    auto& picker = showPicker(&caller);
    picker.Edit1->setText(QStringLiteral("乙"));
    QTest::keyClick(picker.Edit1, Qt::Key_Escape);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_TRUE(caller.text().isEmpty());
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 1);
}

}
