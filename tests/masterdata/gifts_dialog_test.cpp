/*
 * Drives the gift add and modify dialog through the gift list, checking what it stores, which
 * fields it keeps for the next entry, which inputs it refuses and how the unit field reaches the
 * unit window. Each test first registers the steps for the next modal dialog and then presses the
 * list button or sends the event that opens it, so the steps run while that dialog is up. Messages
 * and the order of modal windows are checked after it closes, against what the zp table and the
 * list's status panels then hold.
 */
#include "gifts_fixture.h"
#include "common/ModalUse.h"
#include "masterdata/UnitPicker.h"

namespace {

class GiftDialog : public GiftsFixture {
protected:
    // Fills name, code, unit (as the unit picker writes it), quantity, cost and points.
    static void fill(TFtjzp1* d, const QStringList& texts)
    {
        // The six texts go in screen order, so the list passed in needs at least six entries.
        QLineEdit* edits[] = {d->Edit1, d->Edit2, d->Edit3, d->Edit4, d->Edit5, d->Edit6};
        for (int i = 0; i < 6; ++i)
            edits[i]->setText(texts[i]);
    }
    static void save(TFtjzp1* d) { QTest::keyClick(d->Edit6, Qt::Key_Return); }   // Enter in the last field saves
    // The steps are registered before the click because the dialog is modal: the click returns
    // only after the dialog has closed.
    void addThroughList(std::function<void(TFtjzp1*)> act)
    {
        nextDialog<TFtjzp1>(act);
        click(list->SB44);
    }
};

TEST_F(GiftDialog, AddingStoresTheValueKeepsTheFieldsButTheCodeAndTotalsTheList)
{
    open(Fzp1);
    addThroughList([this](TFtjzp1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("新增赠品资料"));
        EXPECT_EQ(d->ST1->text(), QStringLiteral("新增"));
        EXPECT_EQ(QStringList({d->Edit1->text(), d->Edit2->text(), d->Edit3->text(), d->Edit4->text(), d->Edit5->text(),
                               d->Edit6->text()}),
                  (QStringList{"", "无", "", "0", "0", "0"}));
        EXPECT_TRUE(d->Edit1->hasFocus());
        // The cost 2.556 is rounded to 2.56 on saving, and the stored value is 3 × 2.56 = 7.68,
        // which are also the list's new quantity and value totals.
        fill(d, {" 杯子 ", "", "个", "3", "2.556", "500"});
        save(d);
        EXPECT_EQ(d->Edit5->text(), QStringLiteral("2.56"));
        EXPECT_EQ(d->Edit2->text(), QStringLiteral("无"));
        // The name field keeps its spaces, but the stored name is trimmed, as the gifts() check at
        // the end shows.
        EXPECT_EQ(d->Edit1->text(), QStringLiteral(" 杯子 "));
        EXPECT_TRUE(d->Edit1->hasFocus());
        EXPECT_EQ(totals(), QStringLiteral("3/7.68"));
        save(d);   // the same name, unit and no code again
        // Name, code and unit all equal an existing gift, so the save is refused with a warning
        // and the focus moves to the code field.
        EXPECT_TRUE(d->Edit2->hasFocus());
        d->Edit2->setText(QStringLiteral("Z9"));
        d->Edit5->setText(QStringLiteral("2.5"));
        // With code Z9 the gift counts as new: 3 × 2.5 = 7.5, so the totals become 3 + 3 = 6 and
        // 7.68 + 7.5 = 15.18, and adding leaves the dialog open.
        save(d);
        EXPECT_TRUE(d->isVisible());
    });
    expectMessages({{QStringLiteral("商品不可重复！"), Warning, ui::Icon::Warning}});
    EXPECT_EQ(gifts(), QStringLiteral("杯子:无:个:3.0:2.56:7.68:500.0 杯子:Z9:个:3.0:2.5:7.5:500.0"));
    EXPECT_EQ(totals(), QStringLiteral("6/15.18"));
}

// A blank name is refused before the quantity is looked at, and "0.00" counts as zero, so the
// quantity is compared as a number, not as text.
TEST_F(GiftDialog, ANameAndAQuantityOtherThanZeroAreRequiredInBothModes)
{
    addGift(QStringLiteral("杯子"), QStringLiteral("Z1"), QStringLiteral("3"), QStringLiteral("2"));
    open(Fzp1);
    addThroughList([](TFtjzp1* d) {
        fill(d, {"  ", "", "个", "5", "1", "1"});
        save(d);
        EXPECT_TRUE(d->Edit1->hasFocus());
        fill(d, {"伞", "", "个", "0.00", "1", "1"});
        save(d);
        EXPECT_TRUE(d->Edit4->hasFocus());
    });
    // SB55 opens the same dialog on the current row in modify mode, where a zero quantity is
    // refused too and the dialog stays open.
    nextDialog<TFtjzp1>([](TFtjzp1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("修改赠品资料"));
        d->Edit4->setText(QStringLiteral("0"));
        save(d);
        EXPECT_TRUE(d->isVisible());
    });
    click(list->SB55);
    expectMessages({{QStringLiteral("品名规格型号不可为空！"), Hint, ui::Icon::Information},
                    {QStringLiteral("数量不可为0！"), Hint, ui::Icon::Information},
                    {QStringLiteral("数量不可为0！"), Hint, ui::Icon::Information}});
    // None of the three refusals wrote anything: the one row is as addGift left it.
    EXPECT_EQ(gifts(), QStringLiteral("杯子:Z1:个:3.0:2.0:6.0:100.0"));
}

TEST_F(GiftDialog, ModifyingFillsFromTheRowRecomputesTheValueAndCloses)
{
    addGift(QStringLiteral("杯子"), QStringLiteral("Z1"), QStringLiteral("3"), QStringLiteral("2"));
    addGift(QStringLiteral("雨伞"), QStringLiteral("Z2"), QStringLiteral("1"), QStringLiteral("10"));
    open(Fzp1);
    // Last() makes the second gift current, and that is the row the double click on the grid
    // modifies.
    DM1->AQzp1->Last();
    nextDialog<TFtjzp1>([](TFtjzp1* d) {
        EXPECT_EQ(QStringList({d->Edit1->text(), d->Edit2->text(), d->Edit3->text(), d->Edit4->text(), d->Edit5->text(),
                               d->Edit6->text()}),
                  (QStringList{"雨伞", "Z2", "个", "1", "10", "100"}));
        d->Edit1->setText(QStringLiteral("杯子"));   // no uniqueness test when modifying
        d->Edit2->setText(QStringLiteral("Z1"));
        d->Edit4->setText(QStringLiteral("4"));
        // The quantity 4 is multiplied by the row's cost of 10 into the value 40, so the totals
        // are 3 + 4 = 7 and 6 + 40 = 46, and a modify save closes the dialog.
        save(d);
        EXPECT_FALSE(d->isVisible());
    });
    emit list->DBGrid1->DblClick();
    EXPECT_TRUE(user.messages.empty());
    EXPECT_EQ(gifts(), QStringLiteral("杯子:Z1:个:3.0:2.0:6.0:100.0 杯子:Z1:个:4.0:10.0:40.0:100.0"));
    EXPECT_EQ(totals(), QStringLiteral("7/46"));
}

// The unit field gets its text only from the unit window: Enter on an empty field and a double
// click both open it, with the tag tjzp, and the field is read-only.
TEST_F(GiftDialog, TheUnitComesFromTheUnitWindowWithTheGiftTag)
{
    exec(QStringLiteral("insert into dw(dw) values('盒')"));
    const auto choose = [](TFdw1* picker) {
        EXPECT_EQ(picker->xzbj->text(), QStringLiteral("tjzp"));
        QTest::mouseClick(picker->xuan, Qt::LeftButton);
    };
    nextDialog<TFtjzp1>([](TFtjzp1* d) {
        d->Edit1->setFocus();
        // Enter in the empty name and code fields only moves the focus on; only the unit field
        // opens a window.
        QTest::keyClick(d->Edit1, Qt::Key_Return);
        QTest::keyClick(d->Edit2, Qt::Key_Return);
        EXPECT_TRUE(d->Edit3->hasFocus());
        QTest::keyClick(d->Edit3, Qt::Key_Return);   // empty: opens the unit window
        EXPECT_EQ(d->Edit3->text(), QStringLiteral("盒"));
        QApplication::setActiveWindow(d);   // back from the unit window
        QTest::keyClick(d->Edit3, Qt::Key_Return);   // filled: moves on
        EXPECT_TRUE(d->Edit4->hasFocus());
        d->Edit3->clear();
        QTest::mouseDClick(d->Edit3, Qt::LeftButton);
        EXPECT_EQ(d->Edit3->text(), QStringLiteral("盒"));
        EXPECT_TRUE(d->Edit3->isReadOnly());
    });
    // Two choices are registered, one for the Enter and one for the double click; with a single
    // unit row the choice is 盒 both times.
    nextDialog<TFdw1>(choose);
    nextDialog<TFdw1>(choose);
    open(Fzp1);
    click(list->SB44);
    // The gift dialog and the unit window twice, in the order they came up.
    EXPECT_EQ(user.modalClasses, (std::vector<QString>{"TFtjzp1", "TFdw1", "TFdw1"}));
}

}
