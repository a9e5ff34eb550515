/*
 * Tests the other stock-out and stock-in lists on top of PurchaseFixture, with the list window
 * class as the template parameter. addRow writes a list row straight into ckfx or rkfx. The picker
 * helper adds through the list's dialog with the handler and goods taken from their pickers and
 * checks which modal windows opened. The tests reverse and then modify an audited stock-out row,
 * and add a stock-in row past its checks, each time reading back the goods' kcsl|kcjg|kcje, the
 * saved row and a status bar panel.
 */
#include "purchase_fixture.h"
#include "stock/OtherStockDialog.h"
#include "stock/OtherStockList.h"
#include "masterdata/EmployeePicker.h"
#include "masterdata/StockGoodsPicker.h"

namespace {

// The members come from the dependent base PurchaseFixture<W>, so each use needs this->, and
// member templates need this->template.
template <class W>
class OtherStock : public PurchaseFixture<W> {
protected:
    // The table name goes in unquoted and the audit mark quoted; quantity and amount go in raw,
    // and the price is fixed at 2.
    void addRow(const QString& table, const QString& quantity, const QString& amount, const QString& audit = QStringLiteral("已审核"))
    {
        this->exec(QStringLiteral("insert into %1 (shbj, rq, lx, jsr, txm, ppgg, dw, sl, jg, je, bz) "
                                  "values (%2, '2026-03-15', '报损', '张三', '01', '可乐', '瓶', %3, '2', %4, '')")
                       .arg(table, Sql::quote(audit), quantity, amount));
    }
    // Adds through the list's dialog D with the handler and the goods taken from their pickers:
    // the goods at their stock unit cost, the code looked up again afterwards.
    template <class D>
    void pickersFillHandlerAndGoodsAtStockCost(W*& global)
    {
        // 张三 is inserted so the handler picker has a row to choose.
        this->exec(QStringLiteral("insert into yg (xm) values ('张三')"));
        this->addGoods(QStringLiteral("01"), QStringLiteral("可乐"), QStringLiteral("瓶"), "2", "3", "2.5", "7.5");
        this->open(global);
        // Each picker's steps are queued just before the button that opens it: SpeedButton2 opens
        // TFyg2 and SpeedButton3 opens TFsp2, as modalClasses confirms below.
        this->template nextDialog<D>([this](D* d) {
            this->user.template inDialog<TFyg2>([](TFyg2* p) { QTest::mouseClick(p->xuan, Qt::LeftButton); });
            d->SpeedButton2->click();
            this->user.template inDialog<TFsp2>([d](TFsp2* p) {
                // While the goods picker is open, sao reads "xuan"; once it closes, sao reads
                // "sao" again.
                EXPECT_EQ(d->sao->text(), QStringLiteral("xuan"));
                QTest::mouseClick(p->xuan, Qt::LeftButton);
            });
            d->SpeedButton3->click();
            EXPECT_EQ(d->sao->text(), QStringLiteral("sao"));
            EXPECT_EQ((QStringList{d->Edit2->text(), d->Edit4->text(), d->Edit5->text(), d->Edit6->text(), d->Edit7->text()}),
                      (QStringList{"张三", "01", "可乐", "瓶", "2.5"}));
            d->close();
        });
        this->click(this->list->SB44);
        // modalClasses records the modal windows in the order they opened: the dialog first, then
        // each picker exactly once.
        EXPECT_EQ(this->user.modalClasses, (std::vector<QString>{D::staticMetaObject.className(), "TFyg2", "TFsp2"}));
        EXPECT_TRUE(this->user.messages.empty()) << this->user.texts().join(u'|').toStdString();
    }
};
using OtherStockOut = OtherStock<TFckfx1>;
using OtherStockIn = OtherStock<TFrkfx1>;

}

TEST_F(OtherStockOut, ReverseAuditGivesTheStockBackAndAModifyTakesTheNewQuantity)
{
    // The stock starts at -2 at 2 (value -4). Reversing the row of 5 making 10 gives 5 back, so
    // -2+5 = 3 and -4+10 = 6, which is the 3|2|6 expected below.
    this->addGoods(QStringLiteral("01"), QStringLiteral("可乐"), QStringLiteral("瓶"), "2", "-2", "2", "-4");
    this->addRow(QStringLiteral("ckfx"), "5", "10");
    this->open(Fckfx1);
    EXPECT_EQ(this->list->windowTitle(), QStringLiteral("其他出库"));
    EXPECT_EQ(this->panel(2), QStringLiteral("5"));
    // Modifying the audited row only warns. With Ok queued, the first SB33 reverses the row and
    // the second finds it already reversed.
    this->click(this->list->SB55);
    this->user.answers = {ui::Answer::Ok};
    this->click(this->list->SB33);
    this->click(this->list->SB33);
    this->expectMessages({{QStringLiteral("审核数据不可修改，请先反审！"), Warning, ui::Icon::Warning},
                          {QStringLiteral("确定要反审么？"), Hint, ui::Icon::Question},
                          {QStringLiteral("数据已经反审！"), Warning, ui::Icon::Warning}});
    EXPECT_EQ(this->stockOf(QStringLiteral("01")), QStringLiteral("3|2|6"));

    // Quantity 1.234 is saved as 1.23 at 2, making 2.46, and the row is audited again. The stock
    // becomes 3-1.23 = 1.77, and its value 6-2.46 = 3.54.
    this->template nextDialog<TFtjck1>([](TFtjck1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("修改其他出库"));
        EXPECT_EQ(d->Edit9->text(), QStringLiteral("10"));
        d->Edit8->setText(QStringLiteral("1.234"));
        d->BitBtn1->click();
    });
    this->click(this->list->SB55);
    EXPECT_EQ(this->stockOf(QStringLiteral("01")), QStringLiteral("1.77|2|3.54"));
    EXPECT_EQ(this->rowOf(QStringLiteral("ckfx"), {"shbj", "sl", "je"}, QStringLiteral("txm"), QStringLiteral("01")),
              QStringLiteral("已审核|1.23|2.46"));
    EXPECT_EQ(this->panel(2), QStringLiteral("1.23"));
}

TEST_F(OtherStockIn, AddLooksTheCodeUpSavesAuditedAndRaisesTheStock)
{
    this->addGoods(QStringLiteral("01"), QStringLiteral("可乐"), QStringLiteral("瓶"), "2", "3", "2", "6");
    this->open(Frkfx1);
    this->template nextDialog<TFtjrk1>([](TFtjrk1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("新增其他入库"));
        // Each refused save shows one message, giving the two expected below. After the good save,
        // the code is cleared but the type kept; BitBtn2 closes the dialog.
        d->BitBtn1->click();   // no type
        d->Edit1->setText(QStringLiteral("盘盈"));
        d->Edit2->setText(QStringLiteral("张三"));
        d->Edit4->setText(QStringLiteral("01"));
        EXPECT_EQ(d->Edit5->text(), QStringLiteral("可乐"));
        d->Edit7->setText(QStringLiteral("2.5"));
        d->BitBtn1->click();   // quantity 0
        d->Edit8->setText(QStringLiteral("5"));
        EXPECT_EQ(d->Edit9->text(), QStringLiteral("12.50"));
        d->BitBtn1->click();
        EXPECT_EQ(d->Edit4->text(), QString());
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("盘盈"));
        d->BitBtn2->click();
    });
    this->click(this->list->SB44);
    this->expectMessages({{QStringLiteral("入库类型不可为空！"), Hint, ui::Icon::Information},
                          {QStringLiteral("数量不可为0！"), Hint, ui::Icon::Information}});
    // The cost stays 2 and the value is 8×2 = 16, not 6+12.5, so the entry at 2.5 moves only the
    // quantity, 3+5.
    EXPECT_EQ(this->stockOf(QStringLiteral("01")), QStringLiteral("8|2|16"));
    EXPECT_EQ(this->rowOf(QStringLiteral("rkfx"), {"shbj", "rq", "lx", "sl", "je"}, QStringLiteral("txm"), QStringLiteral("01")),
              QStringLiteral("已审核|2026-03-15|盘盈|5.0|12.5"));
    EXPECT_EQ(this->panel(4), QStringLiteral("12.5"));
}

TEST_F(OtherStockIn, ThePickersFillHandlerAndGoodsAtTheStockUnitCost)
{
    // The global is passed by reference so that open can set it to the list it creates.
    this->template pickersFillHandlerAndGoodsAtStockCost<TFtjrk1>(Frkfx1);
}

TEST_F(OtherStockOut, ThePickersFillHandlerAndGoodsAtTheStockUnitCost)
{
    this->template pickersFillHandlerAndGoodsAtStockCost<TFtjck1>(Fckfx1);
}
