/*
 * Drives the goods category picker TFlb1 and its add/modify dialog TFtjlb1, opened through an add
 * goods dialog's SpeedButton1Click. Each test queues its dialog actions with inDialog before the
 * click that opens them, because the dialogs run modally. The tests cover warnings on an empty
 * list, trimming and duplicate checks on add, a rename onto a taken name, delete confirmation and
 * title-click sorting. They also check that a chosen category lands in the caller's Edit1.
 */
#include "GoodsFixture.h"
#include "masterdata/CategoryDialog.h"
#include "masterdata/CategoryPicker.h"
#include "common/ModalUse.h"

namespace {

// The category window opened from an add goods dialog, as its 选择类别 button does.
class CategoriesTest : public GoodsDialogCallerFixture {
protected:
    // Queues the action first, then opens the picker the way the goods dialog's category button
    // does.
    void inPicker(std::function<void(TFlb1*)> act)
    {
        inDialog<TFlb1>(std::move(act));
        dialog->SpeedButton1Click();
    }
    QStringList categories() { return scalarList(QStringLiteral("select lb from lb order by id")); }
    QStringList scalarList(const QString& sql)
    {
        QStringList out;
        // Walks from the first row to Eof, taking the first column of each row.
        for (auto q = DM1->ADOC1->Execute(sql); !q->Eof(); q->Next())
            out << q->Fields(0).AsString();
        return out;
    }
};

TEST_F(CategoriesTest, ChoosingFromAnEmptyListWarnsAndKeepsThePickerOpen)
{
    inPicker([](TFlb1* picker) {
        EXPECT_EQ(picker->windowTitle(), QStringLiteral("商品类别设置"));
        // With no rows, xuan warns and the picker stays open; N1 and chu warn in the same way for
        // modify and delete.
        QTest::mouseClick(picker->xuan, Qt::LeftButton);
        EXPECT_TRUE(picker->isVisible());
        picker->N1->trigger();
        QTest::mouseClick(picker->chu, Qt::LeftButton);
        QTest::keyClick(picker->DBGrid1, Qt::Key_Escape);
        EXPECT_FALSE(picker->isVisible());
    });
    EXPECT_EQ(user.texts(), QStringList({"没有类别可选择！", "没有类别可修改！", "没有类别可删除！"}));
    EXPECT_EQ(user.last().caption, QStringLiteral("警告"));
    // Nothing was chosen, so the caller's field stays empty.
    EXPECT_EQ(dialog->Edit1->text(), QString());
}

TEST_F(CategoriesTest, AddKeepsTheDialogOpenTrimsAndRefusesATakenName)
{
    inDialog<TFlb1>([](TFlb1* picker) {
        // xin opens the add dialog, which runs the second queued action before this action goes
        // on.
        QTest::mouseClick(picker->xin, Qt::LeftButton);
        EXPECT_EQ(picker->DBGrid1->model()->rowCount(), 2);   // the same query, shown at once
        picker->DBGrid1->setCurrentIndex(picker->DBGrid1->model()->index(1, 0));
        // Double-clicking the second row, O'Brien, chooses it and closes the picker.
        QTest::mouseDClick(picker->DBGrid1->viewport(), Qt::LeftButton, {},
                           picker->DBGrid1->visualRect(picker->DBGrid1->model()->index(1, 0)).center());
        EXPECT_FALSE(picker->isVisible());
    });
    inDialog<TFtjlb1>([](TFtjlb1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("新增商品类别"));
        EXPECT_TRUE(d->Edit1->hasFocus());
        d->Edit1->setText(QStringLiteral(" 饮料 "));
        QTest::keyClick(d->Edit1, Qt::Key_Return);   // Enter saves
        EXPECT_EQ(d->Edit1->text(), QString());
        // After a save the field is cleared and keeps the focus, ready for the next name.
        EXPECT_TRUE(d->Edit1->hasFocus());
        d->Edit1->setText(QStringLiteral("饮料"));
        // Once trimmed, this name equals the one just saved, so it is refused with 类别不可重复！; the
        // blanks that follow give 类别不可为空！.
        QTest::keyClick(d->Edit1, Qt::Key_Return);
        d->Edit1->setText(QStringLiteral("  "));
        QTest::keyClick(d->Edit1, Qt::Key_Return);
        // The name with a quote is stored as typed, as the later category list shows.
        QTest::keyClicks(d->Edit1, QStringLiteral("O'Brien"));
        QTest::keyClick(d->Edit1, Qt::Key_Return);
        QTest::keyClick(d->Edit1, Qt::Key_Escape);
    });
    dialog->SpeedButton1Click();
    EXPECT_EQ(user.texts(), QStringList({"类别不可重复！", "类别不可为空！"}));
    EXPECT_EQ(categories(), QStringList({"饮料", "O'Brien"}));
    EXPECT_EQ(dialog->Edit1->text(), QStringLiteral("O'Brien"));
}

TEST_F(CategoriesTest, RenameToATakenNameIsAcceptedAndDeleteAsksFirst)
{
    addCategory(QStringLiteral("甲"));
    addCategory(QStringLiteral("乙"));
    addGoods({.name = QStringLiteral("面包"), .category = QStringLiteral("乙")});
    // The first answer cancels the N2 delete; the second confirms the chu delete.
    user.answers = {ui::Answer::Cancel, ui::Answer::Ok};
    inDialog<TFlb1>([](TFlb1* picker) {
        // The current row stays on the second category: it is renamed from 乙 to 甲 and then
        // deleted, leaving only the first 甲.
        DM1->AQlb1->Last();
        picker->N1->trigger();
        picker->N2->trigger();   // cancelled
        QTest::mouseClick(picker->chu, Qt::LeftButton);
    });
    inDialog<TFtjlb1>([](TFtjlb1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("修改商品类别"));
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("乙"));
        d->Edit1->setText(QStringLiteral("甲"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    });
    dialog->SpeedButton1Click();
    EXPECT_EQ(user.texts(), QStringList({"确定要删除此类别么？", "确定要删除此类别么？"}));
    EXPECT_EQ(user.last().buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(categories(), QStringList({"甲"}));
    EXPECT_EQ(scalar(QStringLiteral("select lb from sp")), QStringLiteral("乙"));   // goods keep their text
}

TEST_F(CategoriesTest, TitleClickSortsAscendingThenDescending)
{
    for (const char* name : {"b", "c", "a"})
        addCategory(QLatin1String(name));
    inPicker([this](TFlb1* picker) {
        // The first title click sorts column 0 ascending and the second descending; the sorted
        // column's title is then bold.
        emit picker->DBGrid1->TitleClick(0);
        EXPECT_EQ(DM1->AQlb1->Sort(), QStringLiteral("lb ASC"));
        emit picker->DBGrid1->TitleClick(0);
        EXPECT_EQ(DM1->AQlb1->Sort(), QStringLiteral("lb DESC"));
        EXPECT_TRUE(picker->DBGrid1->Columns(0).TitleBold);
        // After the descending sort the first row is c, so choosing puts c into the caller's
        // field.
        DM1->AQlb1->First();
        QTest::mouseClick(picker->xuan, Qt::LeftButton);
    });
    EXPECT_EQ(dialog->Edit1->text(), QStringLiteral("c"));
}

}
