/*
 * Checks how the purchase, other stock-in, unit conversion and replenishment dialogs treat typed
 * numbers: a product of price and quantity beyond the range of money, a long decimal and text that
 * is no number. `SetUp` seeds a bottle row whose purchase price is 14 nines and a carton row, then
 * opens the three lists from which the dialogs are reached. Each test sets up a dialog handler,
 * clicks the list's SB44 or SB66, and then reads the error boxes through `errors()`. `stored()`
 * snapshots stock and line counts, to prove that a refused save wrote nothing.
 */
#include "FailedChange.h"
#include "common/LoggedIn.h"
#include "stock/OtherStockDialog.h"
#include "stock/OtherStockList.h"
#include "stock/PurchaseDialog.h"
#include "stock/PurchaseList.h"
#include "stock/Replenish.h"
#include "stock/StockList.h"
#include "stock/UnitConversion.h"

namespace {

// Fourteen nines. Times 10 it is already refused, as the expected messages show.
const QString Huge = QStringLiteral("99999999999999");
const QString TooMuch = QStringLiteral("“99999999999999×100”不是有效的数值。");

// Goods 01 (purchase price 99999999999999) in bottles and cartons; the purchase, other
// stock-in and stock lists open.
class TypedNumbers : public ChangeFixture {
protected:
    void SetUp() override
    {
        ChangeFixture::SetUp();
        LoggedIn::operatorName = QStringLiteral("张三");
        exec("insert into sp (lb,txm,ppgg,dw,jj,kcsl,kcjg,kcje) values ('饮料','01','可乐','瓶',99999999999999,10,2,20)");
        exec("insert into sp (lb,txm,ppgg,dw,jj,kcsl,kcjg,kcje) values ('饮料','02','可乐','箱',24,5,24,120)");
        purchases = open(Fcgfx1);
        stockIn = open(Frkfx1);
        stock = open(Fkcfx1);
    }
    QString stored()
    {
        return scalar("select group_concat(kcsl||'/'||kcje, ' ') from sp") + QLatin1Char('|') +
               QString::number(count("cgfx") + count("rkfx"));
    }
    // The error box's messages, in order.
    QStringList errors() const
    {
        QStringList out;
        for (const auto& m : user.messages)
            if (m.icon == ui::Icon::Error && m.caption == QStringLiteral("错误"))
                out << m.text;
        return out;
    }
    // Types the line's price and quantity as keys, then saves.
    template <class D>
    static void typeAndSave(D* d, QLineEdit* price, QLineEdit* quantity, QLineEdit* product)
    {
        // `selectAll` makes the keys replace the field's default text. Typing key by key lets the
        // product be recomputed after each digit, which is what the once-only refusal depends on.
        price->selectAll();
        QTest::keyClicks(price, Huge);
        quantity->selectAll();
        QTest::keyClicks(quantity, QStringLiteral("100"));
        EXPECT_EQ(product->text(), QStringLiteral("0")) << "no product that money cannot hold is shown";
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        // The refused save keeps the dialog open, so it is closed here by hand.
        EXPECT_TRUE(d->isVisible());
        d->close();
    }

    TFcgfx1* purchases;
    TFrkfx1* stockIn;
    TFkcfx1* stock;
};

// Each dialog that multiplies typed numbers refuses a product beyond the range of money once
// as it is typed, not again for each further digit, and again on saving, and writes nothing.
TEST_F(TypedNumbers, AProductBeyondMoneyIsRefusedWhereverItIsTyped)
{
    const QString before = stored();
    inDialog<TFtjcg1>([](TFtjcg1* d) {
        d->Edit1->setText(QStringLiteral("甲厂"));
        d->Edit2->setText(QStringLiteral("张三"));
        d->Edit4->setFocus();
        // The carton row 02 is the goods on the line.
        QTest::keyClicks(d->Edit4, QStringLiteral("02"));
        typeAndSave(d, d->Edit7, d->Edit8, d->Edit9);
    });
    click(purchases->SB44);
    inDialog<TFtjrk1>([](TFtjrk1* d) {
        d->Edit1->setText(QStringLiteral("盘盈"));
        d->Edit2->setText(QStringLiteral("张三"));
        d->Edit4->setFocus();
        QTest::keyClicks(d->Edit4, QStringLiteral("02"));
        typeAndSave(d, d->Edit7, d->Edit8, d->Edit9);
    });
    click(stockIn->SB44);
    inDialog<TFxgkcfx2>([](TFxgkcfx2* d) {   // from the bottle row into cartons
        // Edit5 names the carton row 02 as the target of the conversion from the current bottle
        // row.
        QTest::keyClicks(d->Edit5, QStringLiteral("02"));
        typeAndSave(d, d->Edit8, d->Edit9, d->Edit10);
    });
    click(stock->SB66);
    inDialog<TFxgkcfx3>([](TFxgkcfx3* d) {   // at the goods' purchase price
        d->ghs->setText(QStringLiteral("甲厂"));
        d->txm->setFocus();
        // Goods 01 brings its huge purchase price, so typing 100 as the quantity is enough to
        // overflow.
        QTest::keyClicks(d->txm, QStringLiteral("01"));
        d->cgsl->selectAll();
        QTest::keyClicks(d->cgsl, QStringLiteral("100"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        d->close();
    });
    click(stock->SB44);
    EXPECT_EQ(stored(), before);
    // Typing "10" makes a product beyond money, "100" keeps it there; the save refuses it once more.
    const QString tenTimes = QStringLiteral("“99999999999999×10”不是有效的数值。");
    const QStringList typedAndSaved{tenTimes, TooMuch};
    // Four dialogs, each giving the ×10 refusal while typing (and none again at "100") and the
    // ×100 refusal on saving.
    EXPECT_EQ(errors(), typedAndSaved + typedAndSaved + typedAndSaved + typedAndSaved);
}

TEST_F(TypedNumbers, AProductBackWithinMoneyIsRefusedAgainWhenItGoesBeyondOnceMore)
{
    inDialog<TFtjcg1>([](TFtjcg1* d) {
        d->Edit4->setFocus();
        QTest::keyClicks(d->Edit4, QStringLiteral("02"));
        d->Edit7->selectAll();
        QTest::keyClicks(d->Edit7, Huge);
        d->Edit8->selectAll();
        QTest::keyClicks(d->Edit8, QStringLiteral("100"));
        // Two backspaces turn "100" back into "1", and the product returns within range. The extra
        // 0 that follows then goes beyond it again, giving the second ×10 refusal.
        QTest::keyClick(d->Edit8, Qt::Key_Backspace);
        QTest::keyClick(d->Edit8, Qt::Key_Backspace);
        EXPECT_EQ(d->Edit9->text(), QStringLiteral("99999999999999.00"));
        QTest::keyClicks(d->Edit8, QStringLiteral("0"));
        d->close();
    });
    click(purchases->SB44);
    const QString tenTimes = QStringLiteral("“99999999999999×10”不是有效的数值。");
    EXPECT_EQ(errors(), (QStringList{tenTimes, tenTimes}));
}

TEST_F(TypedNumbers, APurchaseTakesLongDecimalsRoundedAndRefusesWhatIsNoNumber)
{
    inDialog<TFtjcg1>([](TFtjcg1* d) {
        d->Edit1->setText(QStringLiteral("甲厂"));
        d->Edit2->setText(QStringLiteral("张三"));
        d->Edit4->setFocus();
        QTest::keyClicks(d->Edit4, QStringLiteral("02"));
        // 0.1 followed by forty zeros and a 1 is stored rounded to 0.1.
        d->Edit7->setText(QStringLiteral("0.1") + QString(40, u'0') + QStringLiteral("1"));
        d->Edit8->setText(QStringLiteral("12-"));
        // The save with "12-" is refused with the only error message. The following save with 3
        // goes through.
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        d->Edit8->setText(QStringLiteral("3"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        d->close();
    });
    click(purchases->SB44);
    EXPECT_EQ(errors(), QStringList{QStringLiteral("“12-”不是有效的数值。")});
    EXPECT_EQ(scalar("select jg||'|'||sl||'|'||je from cgfx"), QStringLiteral("0.1|3.0|0.3"));
    // The carton row goes from 5 / 120 to 5 + 3 = 8 and 120 + 0.3 = 120.3.
    EXPECT_EQ(scalar("select kcsl||'|'||kcje from sp where dw='箱'"), QStringLiteral("8.0|120.3"));
}

}
