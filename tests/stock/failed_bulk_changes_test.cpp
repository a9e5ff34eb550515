/*
 * Runs each bulk write, namely unit conversion, goods import and clearing purchases or stock, once
 * per case while a database trigger described in the case refuses one of its writes, and expects
 * the data and lists to be left as they were. BulkChanges seeds goods in three units and one
 * audited purchase, then opens the purchase, goods and stock lists. Each Case pairs a name and a
 * trigger condition with the action that drives the program; the import case also gives a message
 * and a flag. expectNothingLeft checks the sp, cgfx and cgtj1 tables together with the three
 * lists' queries.
 */
#include "FailedChange.h"
#include "admin/ClearData.h"
#include "common/LoggedIn.h"
#include "masterdata/GoodsList.h"
#include "masterdata/Import.h"
#include "reports/DetailListForm.h"
#include "stock/PurchaseList.h"
#include "stock/StockList.h"
#include "stock/UnitConversion.h"
#include <QCheckBox>
#include <QDir>

namespace {

// A workbook of the master data tests.
QString workbook(const QString& name)
{
    // TESTS_DIR is a macro turned into a string at compile time; the workbook is reached by going
    // up from it into the master data fixtures.
    return QDir(QStringLiteral(TESTS_DIR)).filePath(QStringLiteral("../masterdata/fixtures/") + name);
}

// Goods in cartons, bottles and cans, a purchase of the day, and the purchase, goods and
// stock lists open.
class BulkChanges : public ChangeFixture, public ::testing::WithParamInterface<ChangeFixture::Case<BulkChanges>> {
public:
    void SetUp() override
    {
        ChangeFixture::SetUp();
        LoggedIn::showsStockPrices = true;
        // Created here and deleted in TearDown, before the base fixture is taken down.
        Fdycgfx1 = new TFdycgfx1;
        // Code 69 可乐 exists in cartons and bottles, so a trigger can refuse either row of one
        // conversion by old.dw: 5 cartons at 24 make 120, and 6 bottles at 2.5 make 15.
        exec("insert into sp (lb,txm,ppgg,dw,kcsl,kcjg,kcje) values ('饮料','69','可乐','箱',5,24,120)");
        exec("insert into sp (lb,txm,ppgg,dw,kcsl,kcjg,kcje) values ('饮料','69','可乐','瓶',6,2.5,15)");
        // The cans are a different code, 70, so converting 69 可乐 into 听 finds no matching row and
        // must insert one, which is the write NewTargetRefused refuses.
        exec("insert into sp (lb,txm,ppgg,dw,kcsl,kcjg,kcje) values ('饮料','70','雪碧','听',1,3,3)");
        exec("insert into cgfx (shbj,rq,txm,ppgg,dw,sl,jg,je) values ('已审核','2026-03-15','69','可乐','箱',5,24,120)");
        exec("insert into cgtj1 (fenzu) values ('甲厂')");
        purchases = open(Fcgfx1);
        goods = open(Fsp1);
        stock = open(Fkcfx1);   // on the carton row
    }
    void TearDown() override
    {
        delete Fdycgfx1;
        ChangeFixture::TearDown();
    }

    // Answers are queued in order for the program's next questions; clear queues its Ok before the
    // dialog asks.
    void answer(ui::Answer a) { user.answers.push_back(a); }

    TFcgfx1* purchases;
    TFsp1* goods;
    TFkcfx1* stock;
};

TEST_P(BulkChanges, AFailedWriteLeavesTheFileTheListsAndTheNextMovesAsTheyWere)
{
    expectNothingLeft(GetParam(), {"sp", "cgfx", "cgtj1"}, {DM1->AQcgfx1, DM1->AQsp1, DM1->AQkcfx1});
}

// Two cartons of the stock list's current row into 24 bottles, or into cans, which have no row.
void convert(BulkChanges& t, const char* unit)
{
    // sao is set to "xuan", the value the goods picker puts there, and the dialog steps are queued
    // before the SB66 click that opens the dialog.
    t.inDialog<TFxgkcfx2>([unit](TFxgkcfx2* d) {
        d->sao->setText(QStringLiteral("xuan"));
        d->Edit5->setText(QStringLiteral("69"));
        d->Edit6->setText(QStringLiteral("可乐"));
        d->Edit7->setText(QString::fromUtf8(unit));
        d->Edit8->setText(QStringLiteral("12"));
        d->Edit9->setText(QStringLiteral("2"));
        ChangeFixture::save(d, d->BitBtn1);
    });
    t.click(t.stock->SB66);
}

void importGoods(BulkChanges& t)
{
    t.inDialog<TFdr1>([](TFdr1* d) {
        d->Edit2->setText(workbook(QStringLiteral("goods.xls")));
        ChangeFixture::save(d, d->BitBtn1);
    });
    t.click(t.goods->SB33);
}

void clear(BulkChanges& t, const char* box)
{
    t.answer(ui::Answer::Ok);   // 确定要清除所选数据么？
    TFqingkong1 dialog;
    dialog.show();
    QTest::mouseClick(dialog.findChild<QCheckBox*>(QLatin1String(box)), Qt::LeftButton);
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    // After the refused clear, the dialog is expected to still be open.
    EXPECT_TRUE(dialog.isVisible());
}

// SourceRefused and TargetRefused use the same conversion and differ only in which row's update
// the trigger stops. ClearPurchases refuses cgtj1, so the clear's other deletes are expected to be
// undone as well.
const ChangeFixture::Case<BulkChanges> Cases[] = {
    {"UnitConversion_SourceRefused", "before update on sp when old.dw='箱'", [](BulkChanges& t) { convert(t, "瓶"); }},
    {"UnitConversion_TargetRefused", "before update on sp when old.dw='瓶'", [](BulkChanges& t) { convert(t, "瓶"); }},
    {"UnitConversion_NewTargetRefused", "before insert on sp", [](BulkChanges& t) { convert(t, "听"); }},
    {"GoodsImport_Refused", "before insert on sp", importGoods, "批量导入失败!", true},
    {"ClearPurchases_SecondTableRefused", "before delete on cgtj1", [](BulkChanges& t) { clear(t, "CB2"); }},
    {"ClearStock_GoodsRefused", "before update on sp", [](BulkChanges& t) { clear(t, "CB4"); }},
};

// Each instance is named by caseName from its case, so a failure names the write that was refused.
INSTANTIATE_TEST_SUITE_P(EachWrite, BulkChanges, ::testing::ValuesIn(Cases), caseName<ChangeFixture::Case<BulkChanges>>);

}
