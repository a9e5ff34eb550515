/*
 * Tests the unit window TFdw1 as opened from the goods dialog: choosing a unit into a handed
 * field, adding units through TFtjdw1, and choosing from an empty list. chooseInto opens the
 * window with showDialog and sets its receiver directly. The other tests open it through the goods
 * dialog's SpeedButton2Click. Messages are checked afterwards in the order they were raised.
 */
#include "GoodsFixture.h"
#include "masterdata/UnitDialog.h"
#include "masterdata/UnitPicker.h"
#include "common/ModalUse.h"

namespace {

class UnitsTest : public GoodsDialogCallerFixture {
protected:
    // Opens the unit window, handed the caller's unit field or none, and chooses the first unit.
    void chooseInto(QLineEdit* receiving)
    {
        // With one unit present, xuan chooses it and hides the window.
        inDialog<TFdw1>([](TFdw1* picker) {
            QTest::mouseClick(picker->xuan, Qt::LeftButton);
            EXPECT_FALSE(picker->isVisible());
        });
        // The receiver may be null. The window then writes the choice nowhere.
        showDialog(Fdw1, dialog, [receiving](TFdw1* picker) { picker->receiver = receiving; });
    }
};

TEST_F(UnitsTest, TheChosenUnitGoesIntoTheFieldTheCallerHands)
{
    addUnit(QStringLiteral("箱"));
    // Without a receiver, Edit4 stays empty. Handing Edit4 on the second run fills it.
    chooseInto(nullptr);
    EXPECT_EQ(dialog->Edit4->text(), QString());
    chooseInto(dialog->Edit4);
    EXPECT_EQ(dialog->Edit4->text(), QStringLiteral("箱"));
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(UnitsTest, AUnitIsStoredTrimmedAndRefusedAgainWithOrWithoutBlanks)
{
    inDialog<TFdw1>([](TFdw1* picker) {
        EXPECT_EQ(picker->windowTitle(), QStringLiteral("计量单位设置"));
        QTest::mouseClick(picker->xin, Qt::LeftButton);
        // A title click leaves AQdw1's Sort empty.
        emit picker->DBGrid1->TitleClick(0);   // the unit grid does not sort
        EXPECT_EQ(DM1->AQdw1->Sort(), QString());
        QTest::mouseClick(picker->guan, Qt::LeftButton);
    });
    inDialog<TFtjdw1>([](TFtjdw1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("新增计量单位"));
        // "  盒 " is saved trimmed. "盒" and " 盒" trim to the same name and are refused twice. "" is
        // refused as empty, which gives the three messages checked below.
        for (const char* typed : {"  盒 ", "盒", " 盒", ""}) {
            d->Edit1->setText(QString::fromUtf8(typed));
            QTest::keyClick(d->Edit1, Qt::Key_Return);
        }
    });
    dialog->SpeedButton2Click();
    EXPECT_EQ(user.texts(), QStringList({"单位不可重复！", "单位不可重复！", "单位不可为空！"}));
    // A single 盒 shows that neither padded variant was stored.
    EXPECT_EQ(scalar(QStringLiteral("select group_concat(dw,'|') from dw")), QStringLiteral("盒"));
    EXPECT_EQ(dialog->Edit4->text(), QString());   // closed without choosing
}

TEST_F(UnitsTest, ChoosingFromAnEmptyListWarnsAndStaysOpen)
{
    inDialog<TFdw1>([](TFdw1* picker) {
        // Return in the empty grid counts as choosing.
        QTest::keyClick(picker->DBGrid1, Qt::Key_Return);
        EXPECT_TRUE(picker->isVisible());
    });
    dialog->SpeedButton2Click();
    EXPECT_EQ(user.texts(), QStringList({"没有单位可选择！"}));
}

}
