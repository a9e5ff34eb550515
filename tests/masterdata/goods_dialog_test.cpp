/*
 * Drives the goods add and modify dialog from the goods list that SetUp opens, checking the
 * defaults it shows, what it stores and rounds, the uniqueness rule on adding, the order of
 * required fields, the number-only fields, the category and unit pickers and the picture preview.
 * Each test queues the dialog's steps with inDialog and then presses the list button that opens
 * it, so the steps run inside the modal dialog. Pickers opened from inside the dialog are queued
 * after it, in the order they come up.
 */
#include "GoodsFixture.h"
#include "masterdata/CategoryPicker.h"
#include "masterdata/GoodsDialog.h"
#include "masterdata/UnitPicker.h"
#include "platform/db/DbError.h"
#include <QImage>

namespace {

class GoodsDialogTest : public GoodsFixture {
protected:
    void SetUp() override
    {
        GoodsFixture::SetUp();
        openList();
    }
    // Runs 新增 of the list with the steps inside the dialog.
    void add(std::function<void(TFtjsp1*)> steps)
    {
        // The steps are queued before the click, because the click blocks while the modal dialog
        // is up.
        inDialog<TFtjsp1>(std::move(steps));
        QTest::mouseClick(list->SB44, Qt::LeftButton);
    }
    // Sets the three fields a save requires: category, name and unit.
    static void fill(TFtjsp1* d, const QString& name)
    {
        d->Edit1->setText(QStringLiteral("饮料"));
        d->Edit4->setText(QStringLiteral("瓶"));
        d->Edit2->setText(name);
    }
    QString column(const QString& sql) { return scalar(sql); }
};

TEST_F(GoodsDialogTest, AddStoresNoCodeWhenEmptyStaysOpenAndRefusesTheSameGoodsAgain)
{
    add([this](TFtjsp1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("新增商品资料"));
        EXPECT_EQ(d->ST1->text(), QStringLiteral("新增"));
        EXPECT_EQ(d->Edit3->text(), QStringLiteral("无"));
        for (QLineEdit* e : {d->Edit5, d->Edit6, d->Edit7, d->Edit8, d->Edit9, d->Edit10, d->Edit11})
            EXPECT_EQ(e->text(), QStringLiteral("0"));
        EXPECT_TRUE(d->Edit1->hasFocus());
        fill(d, QStringLiteral("可乐"));
        d->Edit3->clear();   // emptied by the user: "无" again at once
        EXPECT_EQ(d->Edit3->text(), QStringLiteral("无"));
        d->Edit5->setText(QStringLiteral("12.3"));
        // The price 12.345 is shown and stored as 12.35, while 12.3 and 12 are kept as entered.
        d->Edit6->setText(QStringLiteral("12.345"));
        d->Edit7->setText(QStringLiteral("12"));
        // Quantity 10 and cost 2.5 give the stored stock value 10 × 2.5 = 25.0.
        d->Edit9->setText(QStringLiteral("10"));
        d->Edit10->setText(QStringLiteral("2.5"));
        d->Edit12->setText(QStringLiteral(" 冰镇 "));
        // The save shows no message and keeps the dialog open for the next goods item, with the
        // focus on the name.
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(user.messages.empty());
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->Edit6->text(), QStringLiteral("12.35"));
        EXPECT_EQ(d->Edit3->text(), QStringLiteral("无"));
        EXPECT_TRUE(d->Edit2->hasFocus());
        EXPECT_EQ(d->Edit2->text(), QStringLiteral("可乐"));   // all but the code kept for the next item
        EXPECT_EQ(d->Edit9->text(), QStringLiteral("10"));

        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);   // the very same goods again
        // The refusal moves the focus to the code field, and Escape there closes the dialog
        // without saving.
        EXPECT_TRUE(d->Edit3->hasFocus());
        QTest::keyClick(d->Edit3, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    });
    expectOnly(QStringLiteral("商品不可重复！"), QStringLiteral("警告"), ui::Icon::Warning);
    EXPECT_EQ(count(QStringLiteral("sp")), 1);
    // The note " 冰镇 " is stored trimmed, and a new goods item gets the mark 打折.
    EXPECT_EQ(column(QStringLiteral("select txm||'|'||lb||'|'||dw||'|'||ms||'|'||ztbj from sp")),
              QStringLiteral("无|饮料|瓶|冰镇|打折"));
    EXPECT_EQ(column(QStringLiteral("select jj||'|'||xj||'|'||slt||'|'||kcje from sp")), QStringLiteral("12.3|12.35|12.0|25.0"));
    // Closing the dialog resets the global Ftjsp1 to null.
    EXPECT_EQ(Ftjsp1, nullptr);
}

// Uniqueness is judged on name, code and unit together: at first the row and the dialog share all
// three, and then only the code differs. The quote in the name is matched as plain text, so the
// count finds both rows.
TEST_F(GoodsDialogTest, TheTripleDecidesUniquenessEvenWithAQuoteInTheName)
{
    addGoods({.name = QStringLiteral("O'Neil 饼干"), .unit = QStringLiteral("瓶")});
    add([](TFtjsp1* d) {
        fill(d, QStringLiteral("O'Neil 饼干"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);   // same name, code and unit: refused
        d->Edit3->setText(QStringLiteral("690001"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);   // another code: a new goods item
    });
    expectOnly(QStringLiteral("商品不可重复！"), QStringLiteral("警告"), ui::Icon::Warning);
    EXPECT_EQ(count(QStringLiteral("sp"), QStringLiteral("ppgg='O''Neil 饼干'")), 2);
}

TEST_F(GoodsDialogTest, RequiredFieldsAreRefusedInScreenOrderWithTheFocusOnThem)
{
    struct Case {
        QString category, name, unit, message;
        QLineEdit* TFtjsp1::*field;
    };
    // Each required field is blanked in turn while the other two stay valid, and a field of spaces
    // counts as empty. The refusal is a hint titled 提示 that leaves the focus on the refused field.
    for (const Case& c : {Case{" ", "可乐", "瓶", "类别不可为空！", &TFtjsp1::Edit1},
                          Case{"饮料", "  ", "瓶", "品名规格型号不可为空！", &TFtjsp1::Edit2},
                          Case{"饮料", "可乐", "", "计量单位不可为空！", &TFtjsp1::Edit4}}) {
        // Cleared each round so that expectOnly sees only this round's message.
        user.messages.clear();
        add([&c](TFtjsp1* d) {
            d->Edit1->setText(c.category);
            d->Edit2->setText(c.name);
            d->Edit4->setText(c.unit);
            QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
            EXPECT_TRUE((d->*c.field)->hasFocus()) << c.message.toStdString();
        });
        expectOnly(c.message, QStringLiteral("提示"), ui::Icon::Information);
    }
    EXPECT_EQ(count(QStringLiteral("sp")), 0);
}

TEST_F(GoodsDialogTest, ModifyKeepsTheDiscountMarkAndRecomputesTheStockValue)
{
    addGoods({.name = QStringLiteral("甲"), .mark = QStringLiteral("不打折")});
    addGoods({.name = QStringLiteral("乙"), .code = QStringLiteral("2")});
    // Reopening the list shows both rows with the first one current; that is the row SB55
    // modifies, and it is not discounted.
    list->close();
    openList();   // shows both, the first current
    inDialog<TFtjsp1>([](TFtjsp1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("修改商品资料"));
        EXPECT_EQ(d->ST1->text(), QStringLiteral("修改"));
        EXPECT_EQ(d->Edit2->text(), QStringLiteral("甲"));
        EXPECT_EQ(d->Edit6->text(), QStringLiteral("1"));
        d->Edit2->setText(QStringLiteral("乙"));   // modify makes no uniqueness test
        d->Edit3->setText(QStringLiteral("2"));
        d->Edit9->setText(QStringLiteral("4"));
        // 3.125 is stored as 3.13, and the stock value uses the rounded cost: 4 × 3.13 = 12.52.
        d->Edit10->setText(QStringLiteral("3.125"));
        QTest::keyClick(d->Edit13, Qt::Key_Return);   // Enter in the picture path saves
        EXPECT_FALSE(d->isVisible());
    });
    QTest::mouseClick(list->SB55, Qt::LeftButton);
    EXPECT_TRUE(user.messages.empty());
    EXPECT_EQ(column(QStringLiteral("select kcjg||'|'||kcje||'|'||ztbj from sp where id=1")), QStringLiteral("3.13|12.52|不打折"));
    // Modify accepted the same name and code as the second row, so two rows now hold them.
    EXPECT_EQ(count(QStringLiteral("sp"), QStringLiteral("ppgg='乙' and txm='2'")), 2);
}

TEST_F(GoodsDialogTest, NumberFieldsTakeDigitsAndOnePointAndShowZeroWhenCleared)
{
    add([](TFtjsp1* d) {
        // A cleared field shows 0 at once.
        d->Edit6->setFocus();
        d->Edit6->clear();
        QTest::keyClick(d->Edit6, Qt::Key_Backspace);
        EXPECT_EQ(d->Edit6->text(), QStringLiteral("0"));
        d->Edit6->selectAll();
        // Typing -1a2.5.0 keeps only 12.50: the minus, the letter and the second point are
        // dropped.
        QTest::keyClicks(d->Edit6, QStringLiteral("-1a2.5.0"));
        EXPECT_EQ(d->Edit6->text(), QStringLiteral("12.50"));
        d->Edit6->selectAll();
        QTest::keyClick(d->Edit6, Qt::Key_Backspace);
        EXPECT_EQ(d->Edit6->text(), QStringLiteral("0"));
        QTest::keyClick(d->Edit6, Qt::Key_Return);
        EXPECT_TRUE(d->Edit7->hasFocus());
        // A lone point passes the keys but is no number: the save fails whole, the dialog stays.
        fill(d, QStringLiteral("可乐"));
        d->Edit7->setText(QStringLiteral("."));
        // BitBtn1Click is called directly so that its exception reaches EXPECT_THROW; the count at
        // the end shows nothing was stored.
        EXPECT_THROW(d->BitBtn1Click(), InvalidNumber);
        EXPECT_TRUE(d->isVisible());
        QTest::keyClick(d->Edit7, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_TRUE(user.messages.empty());
    EXPECT_EQ(count(QStringLiteral("sp")), 0);
}

TEST_F(GoodsDialogTest, EnterInAnEmptyCategoryOrUnitOpensItsPickerWhichFillsTheField)
{
    addCategory(QStringLiteral("文具"));
    addUnit(QStringLiteral("支"));
    // The three pickers open in this order: the category picker for Enter in Edit1, the unit
    // picker for Enter in Edit4, and the category picker again for the double click. The last one
    // is left with Escape, so it changes nothing.
    inDialog<TFtjsp1>([](TFtjsp1* d) {
        QTest::keyClick(d->Edit1, Qt::Key_Return);
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("文具"));
        QTest::keyClick(d->Edit1, Qt::Key_Return);   // filled: Enter moves on
        EXPECT_EQ(d->focusWidget(), d->Edit2);
        d->Edit4->setFocus();
        QTest::keyClick(d->Edit4, Qt::Key_Return);
        EXPECT_EQ(d->Edit4->text(), QStringLiteral("支"));
        QTest::mouseDClick(d->Edit1, Qt::LeftButton);   // a double click opens the picker too
    });
    inDialog<TFlb1>([](TFlb1* picker) { QTest::mouseClick(picker->xuan, Qt::LeftButton); });
    inDialog<TFdw1>([](TFdw1* picker) {
        // The unit picker gets the tag tjsp here, where the gift dialog passes tjzp.
        EXPECT_EQ(picker->xzbj->text(), QStringLiteral("tjsp"));
        QTest::keyClick(picker->DBGrid1, Qt::Key_Return);   // Enter in the grid chooses
    });
    inDialog<TFlb1>([](TFlb1* picker) { QTest::keyClick(picker->DBGrid1, Qt::Key_Escape); });
    QTest::mouseClick(list->SB44, Qt::LeftButton);
    EXPECT_EQ(user.modalClasses, (std::vector<QString>{"TFtjsp1", "TFlb1", "TFdw1", "TFlb1"}));
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(GoodsDialogTest, PreviewShowsTheJpegAndNothingForABrokenOrMissingFile)
{
    const QString jpeg = folder.filePath(QStringLiteral("可乐.jpg"));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    ASSERT_TRUE(picture.save(jpeg, "JPG"));
    // A file named broken.jpg whose bytes do not load as a picture, used beside the real 40 × 30
    // JPEG.
    const QString broken = folder.filePath(QStringLiteral("broken.jpg"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromHex("ffd8ffe000104a464946") + QByteArray(20, 'x'));
    f.close();

    // The file dialog that SpeedButton3 opens returns this queued name.
    user.fileNames.push_back(jpeg);
    add([&](TFtjsp1* d) {
        QTest::mouseClick(d->SpeedButton3, Qt::LeftButton);
        EXPECT_EQ(d->Edit13->text(), jpeg);
        EXPECT_EQ(d->Image1->pixmap().size(), QSize(40, 30));
        d->Edit13->setText(broken);
        // Each change of the path text reloads the preview: a file that fails to load, an empty
        // path and a missing file all leave it empty.
        EXPECT_TRUE(d->Image1->pixmap().isNull());
        d->Edit13->setText(jpeg);
        d->Edit13->clear();
        EXPECT_TRUE(d->Image1->pixmap().isNull());
        d->Edit13->setText(folder.filePath(QStringLiteral("none.gif")));
        EXPECT_TRUE(d->Image1->pixmap().isNull());
        fill(d, QStringLiteral("可乐"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    EXPECT_TRUE(user.messages.empty());
    // The picture path is stored in bz as typed, even for a file that does not exist.
    EXPECT_EQ(column(QStringLiteral("select bz from sp")), folder.filePath(QStringLiteral("none.gif")));
}

}
