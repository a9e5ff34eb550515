/*
 * Exercises the vendor and purchase record dialogs in add and modify mode. Covered are trimming,
 * moving through fields with Enter, refusal messages and their order, number normalising, and how
 * a failed or refused save leaves the database, the shared query and the dialog. addThroughDialog
 * queues the dialog steps and then clicks the vendor list's SB44, which opens the dialog in add
 * mode. SB55 opens the same dialog on the current row for modify. OtherProgram plays a second
 * connection that changes rows between load and save, and ModifiedElsewhere runs that case once
 * for a delete and once for an update.
 */
#include "ListFixture.h"
#include "OtherProgram.h"

namespace {

class RecordDialogTest : public ListFixture {
protected:
    // Runs the vendor list's 新增 with the given steps inside the dialog.
    void addThroughDialog(std::function<void(TFtjtestghs*)> steps)
    {
        // The steps must be queued before the click, since the click opens the dialog and runs
        // them there.
        inDialog<TFtjtestghs>(std::move(steps));
        QTest::mouseClick(vendors->SB44, Qt::LeftButton);
    }
};

TEST_F(RecordDialogTest, AddSavesTrimmedTextsAndStaysOpenClearedForTheNext)
{
    openVendors();
    // A save in add mode trims Edit1 and Edit2 and keeps the letters typed into Edit3 out
    // ("10a0b01" is stored as 10001). It then clears the fields and returns focus to Edit1 for the
    // next entry.
    addThroughDialog([this](TFtjtestghs* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("新增厂商资料"));
        EXPECT_EQ(d->ST1->text(), QStringLiteral("新增"));
        EXPECT_TRUE(d->Edit1->hasFocus());
        QTest::keyClicks(d->Edit1, QStringLiteral("  O'Brien  "));
        QTest::keyClick(d->Edit1, Qt::Key_Return);
        EXPECT_TRUE(d->Edit2->hasFocus());
        d->Edit2->setText(QStringLiteral(" 王 "));
        QTest::keyClick(d->Edit2, Qt::Key_Return);
        QTest::keyClicks(d->Edit3, QStringLiteral("10a0b01"));
        QTest::keyClick(d->Edit3, Qt::Key_Return);   // Enter in the last field saves
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(d->Edit1->text().isEmpty());
        EXPECT_TRUE(d->Edit3->text().isEmpty());
        EXPECT_TRUE(d->Edit1->hasFocus());
        QTest::keyClick(d->Edit1, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_TRUE(user.messages.empty());
    // The doubled quote is SQL's escape inside the literal. The check finds the stored name
    // without its blanks.
    EXPECT_EQ(count(QStringLiteral("ghs"), QStringLiteral("mc='O''Brien' and lxr='王' and yb='10001'")), 1);
    // After Esc the global Ftjtestghs pointer is null again.
    EXPECT_EQ(Ftjtestghs, nullptr);
}

TEST_F(RecordDialogTest, UniquenessIsTestedOnTheTrimmedKeyInAddModeOnly)
{
    addVendor(QStringLiteral("O'Brien"));
    addVendor(QStringLiteral("乙"));
    openVendors();
    // " O'Brien " trimmed equals an existing name, so add refuses it with a warning. Focus goes
    // back to Edit1 and Edit2 keeps x.
    addThroughDialog([](TFtjtestghs* d) {
        d->Edit1->setText(QStringLiteral(" O'Brien "));
        d->Edit2->setText(QStringLiteral("x"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(d->Edit1->hasFocus());
        EXPECT_EQ(d->Edit2->text(), QStringLiteral("x"));   // nothing saved, nothing cleared
    });
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.last().text, QStringLiteral("厂商不可重复！"));
    EXPECT_EQ(user.last().caption, QStringLiteral("警告"));
    EXPECT_EQ(user.last().icon, ui::Icon::Warning);
    EXPECT_EQ(count(QStringLiteral("ghs")), 2);

    // Modify may take a name that exists; the dialog closes after the save.
    DM1->AQghs1->Last();
    // Last makes 乙 the current row, which SB55 loads. Modify skips the uniqueness test, saves 乙 as
    // O'Brien and closes. The message count stays 1 and two rows carry that name.
    inDialog<TFtjtestghs>([](TFtjtestghs* d) {
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("乙"));
        d->Edit1->setText(QStringLiteral("O'Brien"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    });
    QTest::mouseClick(vendors->SB55, Qt::LeftButton);
    EXPECT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(count(QStringLiteral("ghs"), QStringLiteral("mc='O''Brien'")), 2);
}

TEST_F(RecordDialogTest, RefusalsComeInScreenOrderWithTheFocus)
{
    // Refusals come one at a time in screen order. A blank name is refused first, with focus on
    // Edit1. Once a name is given, the zero quantity is refused, with focus on Edit2. Then 2.005
    // is stored as 2.01 and Edit3's 12.3456 becomes 12.35 in the field before the save, after
    // which the dialog closes. Both messages use the 提示 caption and the information icon.
    addPurchase(Today, QStringLiteral("笔"), QStringLiteral("1"), QStringLiteral("2"), AuditMark::NotAudited);
    openPurchases();
    DM1->AQcgfx1->First();
    inDialog<TFtjtestcg>([](TFtjtestcg* d) {
        d->Edit1->setText(QStringLiteral("   "));
        d->Edit2->setText(QStringLiteral("-"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(d->Edit1->hasFocus());
        d->Edit1->setText(QStringLiteral("纸"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(d->Edit2->text(), QStringLiteral("0"));   // a lone "-" is normalised to 0, which is refused
        EXPECT_TRUE(d->Edit2->hasFocus());
        d->Edit2->setText(QStringLiteral("2.005"));
        d->Edit3->setText(QStringLiteral("12.3456"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(d->Edit3->text(), QStringLiteral("12.35"));
        EXPECT_FALSE(d->isVisible());
    });
    QTest::mouseClick(purchases->SB55, Qt::LeftButton);
    ASSERT_EQ(user.messages.size(), 2u);
    EXPECT_EQ(user.messages[0].text, QStringLiteral("商品名称不可为空！"));
    EXPECT_EQ(user.messages[1].text, QStringLiteral("数量不可为零！"));
    for (const auto& m : user.messages) {
        EXPECT_EQ(m.caption, QStringLiteral("提示"));
        EXPECT_EQ(m.icon, ui::Icon::Information);
    }
    EXPECT_EQ(count(QStringLiteral("cgfx"), QStringLiteral("ppgg='纸' and sl=2.01 and je=12.35 and shbj='已审核'")), 1);
}

TEST_F(RecordDialogTest, AFailedSaveLeavesNoRowAndTheDialogOpen)
{
    openVendors();
    // The trigger makes every insert into ghs fail with an error.
    exec(QStringLiteral("create trigger refuse before insert on ghs begin select raise(abort, 'disk full'); end"));
    addThroughDialog([](TFtjtestghs* d) {
        d->Edit1->setText(QStringLiteral("甲"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("甲"));
    });
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.last().icon, ui::Icon::Error);
    EXPECT_EQ(count(QStringLiteral("ghs")), 0);
    // After the failed insert, the query is back in Browse with no row left from the aborted
    // append. The dialog stays open with the typed text.
    EXPECT_EQ(DM1->AQghs1->State(), DataSetState::Browse);
    EXPECT_EQ(DM1->AQghs1->RecordCount(), 0);
}

// A save the file refuses rolls back: the list keeps the rows it showed, as stored, also one
// added here that its query does not answer (a vendor added after querying for another).
TEST_F(RecordDialogTest, AFailedModifyKeepsTheRowsTheListShowed)
{
    addVendor(QStringLiteral("甲"), QStringLiteral("王"));
    auto* w = openVendors();
    // The list is first queried for 甲, then 乙 is added through the dialog. The list shows the new
    // row beside 甲 although its query would not answer it, giving 2 rows.
    inDialog<TFcxtestghs>([](TFcxtestghs* d) {
        d->Edit1->setText(QStringLiteral("甲"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    QTest::mouseClick(w->SB77, Qt::LeftButton);
    addThroughDialog([](TFtjtestghs* d) {
        d->Edit1->setText(QStringLiteral("乙"));
        d->Edit2->setText(QStringLiteral("李"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        QTest::keyClick(d->Edit1, Qt::Key_Escape);
    });
    ASSERT_EQ(DM1->AQghs1->RecordCount(), 2);
    // From here every update fails. Modify opens on 乙, still the current row after the add, and
    // the save of 赵 is refused. The list keeps both rows, its count says 2, and 乙's fields read
    // back as stored: 李, not 赵.
    exec(QStringLiteral("create trigger refuse before update on ghs begin select raise(abort, 'disk full'); end"));
    inDialog<TFtjtestghs>([](TFtjtestghs* d) {
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("乙"));
        d->Edit2->setText(QStringLiteral("赵"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        QTest::keyClick(d->Edit1, Qt::Key_Escape);
    });
    QTest::mouseClick(w->SB55, Qt::LeftButton);
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.last().icon, ui::Icon::Error);
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 2);
    EXPECT_EQ(w->StatusBar1->panelText(1), QStringLiteral("2"));
    EXPECT_EQ(DM1->AQghs1->FieldByName(QStringLiteral("mc")).AsString(), QStringLiteral("乙"));
    EXPECT_EQ(DM1->AQghs1->FieldByName(QStringLiteral("lxr")).AsString(), QStringLiteral("李"));
}


// Another program changes or deletes the row while it is being modified here: each 保存 is
// refused, the typed texts stay, and no row is written over, the next one in the list
// neither (the refusal takes a deleted row out of the list).
struct ChangedThere {
    // Suffix of the generated test name.
    const char* name;
    // Statement the other program runs while the dialog is open.
    const char* statement;
    // Expected ghs rows afterwards as "mc / lxr", in id order.
    QStringList stored;
};

class ModifiedElsewhere : public RecordDialogTest, public testing::WithParamInterface<ChangedThere> {};

TEST_P(ModifiedElsewhere, EverySaveIsRefusedAndNoRowIsWrittenOver)
{
    addVendor(QStringLiteral("甲"), QStringLiteral("张"));
    addVendor(QStringLiteral("乙"), QStringLiteral("李"));
    addVendor(QStringLiteral("丙"), QStringLiteral("王"));
    openVendors();
    // Zero-based position 1 is 乙, which SB55 loads into the dialog.
    DM1->AQghs1->MoveTo(1);
    OtherProgram other;
    inDialog<TFtjtestghs>([&](TFtjtestghs* d) {
        ASSERT_EQ(d->Edit1->text(), QStringLiteral("乙"));
        // The other connection changes or deletes 乙 after the dialog has loaded it. Each of the
        // two saves is then refused with the same error and the texts stay. The expected rows show
        // that neither 乙 nor the following row 丙 took 赵, while an update made elsewhere is kept.
        other.exec(QString::fromUtf8(GetParam().statement));
        d->Edit2->setText(QStringLiteral("赵"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->Edit1->text() + d->Edit2->text(), QStringLiteral("乙赵"));
        d->close();
    });
    QTest::mouseClick(vendors->SB55, Qt::LeftButton);
    ASSERT_EQ(user.messages.size(), 2u);
    for (const auto& m : user.messages) {
        EXPECT_EQ(m.text, QStringLiteral("这条数据已被另一个程序或窗口修改或删除，本次操作没有保存。请重新查询后再试！"));
        EXPECT_EQ(m.icon, ui::Icon::Error);
    }
    EXPECT_EQ(rows(QStringLiteral("select mc, lxr from ghs order by id")), GetParam().stored);
}

// The name lambda gives each case its name field as the test-name suffix, so the cases report as
// Deleted and Changed.
INSTANTIATE_TEST_SUITE_P(
    There, ModifiedElsewhere,
    testing::Values(ChangedThere{"Deleted", "delete from ghs where mc='乙'", {"甲 / 张", "丙 / 王"}},
                    ChangedThere{"Changed", "update ghs set lxr='刘' where mc='乙'", {"甲 / 张", "乙 / 刘", "丙 / 王"}}),
    [](const testing::TestParamInfo<ChangedThere>& p) { return std::string(p.param.name); });

// A business list opens its add dialog without the open guard; the shared query may have
// been closed by another window on it meanwhile. The entry typed is stored all the same.
TEST_F(RecordDialogTest, AnAddOnAQueryClosedElsewhereIsStored)
{
    // Closing the shared query here does what another window might do. The add still stores 纸 3
    // and clears Edit1 for the next entry, and the list's quantity total reads 4, that is 1 plus
    // 3.
    addPurchase(Today, QStringLiteral("笔"), QStringLiteral("1"), QStringLiteral("2"));
    openPurchases();
    DM1->AQcgfx1->Close();
    inDialog<TFtjtestcg>([](TFtjtestcg* d) {
        d->Edit1->setText(QStringLiteral("纸"));
        d->Edit2->setText(QStringLiteral("3"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(d->Edit1->text().isEmpty());   // saved, ready for the next
        d->close();
    });
    QTest::mouseClick(purchases->SB44, Qt::LeftButton);
    // If any messages appear, their texts are printed to show what refused the save.
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(' ').toStdString();
    EXPECT_EQ(rows(QStringLiteral("select ppgg, sl from cgfx order by id")), (QStringList{"笔 / 1", "纸 / 3"}));
    EXPECT_EQ(purchases->StatusBar1->panelText(2), QStringLiteral("4"));
}

}
