/*
 * Tests the goods picker TFsp2 as stock dialogs open it. Code, name, unit and one price column go
 * into caller fields. The price is purchase price jj or stock cost kcjg, as the caller needs.
 * SetUp adds two categories and two goods, which gives known results for the category tree, the
 * as-you-type search over name and code, and choosing the last row. The shared query DM1->AQsp1
 * holds the picker's rows, so tests read what is listed and move the current row through it.
 */
#include "pickers_fixture.h"
#include "masterdata/GoodsDialog.h"
#include "masterdata/StockGoodsPicker.h"

namespace {

class StockGoodsPicker : public PickerFixture {
protected:
    void SetUp() override
    {
        PickerFixture::SetUp();
        // The categories become the children of the tree's one root, which the category test
        // counts.
        for (const char* category : {"饮料", "食品"})
            exec(QStringLiteral("insert into lb(lb) values(%1)").arg(Sql::quote(QString::fromUtf8(category))));
        addGoods("6901", "可乐", "瓶", "2.5", "2.75", "饮料");
        addGoods("6902", "面包", "个", "3", "3.1", "食品");
    }
    void addGoods(const char* code, const char* name, const char* unit, const char* purchase, const char* cost,
                  const char* category)
    {
        // Prices go in unquoted: 6902 stores jj 3 and kcjg 3.1, the two values the receiving cases
        // expect in Edit7.
        exec(QStringLiteral("insert into sp(txm,ppgg,dw,jj,kcjg,lb,ztbj) values(%1,%2,%3,%4,%5,%6,'打折')")
                 .arg(Sql::quote(QString::fromUtf8(code)), Sql::quote(QString::fromUtf8(name)),
                      Sql::quote(QString::fromUtf8(unit)), QLatin1String(purchase), QLatin1String(cost),
                      Sql::quote(QString::fromUtf8(category))));
    }
    // Opens the picker as a stock dialog does: code, name, unit and the price it enters at.
    void pickGoods(std::function<void(TFsp2*)> act, const char* price = "jj")
    {
        // price names the sp column sent to Edit7; callers entering at stock cost pass "kcjg".
        pickCode<TFsp2>(Fsp2, stockEntry(price), act);
    }
    TPicker::Receivers stockEntry(const char* price)
    {
        return {{QStringLiteral("txm"), field(QStringLiteral("Edit4"))},
                {QStringLiteral("ppgg"), field(QStringLiteral("Edit5"))},
                {QStringLiteral("dw"), field(QStringLiteral("Edit6"))},
                {QLatin1String(price), field(QStringLiteral("Edit7"))}};
    }
};

void chooseLast(TFsp2* p)
{
    // Rows are ordered by id, so Last makes 6902 current before Enter in the grid chooses it.
    DM1->AQsp1->Last();
    QTest::keyClick(p->DBGrid1, Qt::Key_Return);
    EXPECT_FALSE(p->isVisible());
}

}

// Each caller receives the columns it hands fields for, its own price among them, then looks
// codes up again.
TEST_F(StockGoodsPicker, FillsTheFieldsItIsHandedAndResetsTheScanFlag)
{
    // Every case chooses 6902. The price case decides whether Edit7 gets 3 or 3.1, and the third
    // case hands only three columns, shifted to Edit5 to Edit7.
    const std::vector<std::pair<TPicker::Receivers, const char*>> cases{
        {stockEntry("jj"), "Edit4=6902,Edit5=面包,Edit6=个,Edit7=3"},
        {stockEntry("kcjg"), "Edit4=6902,Edit5=面包,Edit6=个,Edit7=3.1"},
        {{{QStringLiteral("txm"), field(QStringLiteral("Edit5"))},
          {QStringLiteral("ppgg"), field(QStringLiteral("Edit6"))},
          {QStringLiteral("dw"), field(QStringLiteral("Edit7"))}},
         "Edit5=6902,Edit6=面包,Edit7=个"},
    };
    for (const auto& [fields, expected] : cases) {
        // Cleared each round so filled() shows only this pick's writes.
        clearFields();
        pickCode<TFsp2>(Fsp2, fields, chooseLast);
        // pickCode set the flag to "xuan" just before, so "sao" here comes from this pick.
        EXPECT_EQ(scan->text(), QStringLiteral("sao")) << expected;
        EXPECT_EQ(filled().join(u','), QString::fromUtf8(expected));
    }
    clearFields();
    pick<TFsp2>(Fsp2, TPicker::Receivers{}, chooseLast);   // a caller handing no field: nothing written
    EXPECT_TRUE(filled().isEmpty());
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(StockGoodsPicker, EscWritesNothingButTheCallerLooksCodesUpAgain)
{
    pickGoods([](TFsp2* p) {
        EXPECT_EQ(p->windowTitle(), QStringLiteral("选择商品资料"));
        // Escape in a search edit closes the picker with no row handed back, yet the flag still
        // turns to "sao".
        QTest::keyClick(p->Edit2, Qt::Key_Escape);
        EXPECT_FALSE(p->isVisible());
    }, "kcjg");
    EXPECT_TRUE(filled().isEmpty());
    EXPECT_EQ(scan->text(), QStringLiteral("sao"));
}

TEST_F(StockGoodsPicker, SearchesByNameAndCodeAsYouTypeAndChoosesOnEnterInTheCode)
{
    pickGoods([](TFsp2* p) {
        EXPECT_EQ(p->Label1->text(), QStringLiteral("按商品名称查询"));
        EXPECT_EQ(p->Label2->text(), QStringLiteral("按商品编码查询"));
        EXPECT_EQ(column(DM1->AQsp1, QStringLiteral("txm")), QStringList({"6901", "6902"}));
        p->Edit2->setText(QStringLiteral("可"));
        QTest::keyClick(p->Edit2, Qt::Key_Return);   // Enter in the name moves on to the code
        EXPECT_TRUE(p->isVisible());
        EXPECT_TRUE(p->Edit3->hasFocus());
        // Name and code conditions combine, and only 6901 matches both.
        QTest::keyClicks(p->Edit3, QStringLiteral("01"));
        EXPECT_EQ(DM1->AQsp1->SQL.Text(),
                  QStringLiteral("SELECT * FROM sp\nwhere ppgg like '%可%'\nand txm like '%01%'\norder by id"));
        EXPECT_EQ(column(DM1->AQsp1, QStringLiteral("txm")), QStringList({"6901"}));
        // Unlike Enter in the name, Enter in the code chooses.
        QTest::keyClick(p->Edit3, Qt::Key_Return);
        EXPECT_FALSE(p->isVisible());
    });
    EXPECT_EQ(field(QStringLiteral("Edit4"))->text(), QStringLiteral("6901"));
    // Edit7 holds 6901's jj, since jj is the default price of pickGoods.
    EXPECT_EQ(field(QStringLiteral("Edit7"))->text(), QStringLiteral("2.5"));
}

TEST_F(StockGoodsPicker, ACategoryClickEmptiesTheSearchesAndFiltersByTheCategory)
{
    pickGoods([](TFsp2* p) {
        ASSERT_EQ(p->TreeView1->topLevelItemCount(), 1);
        QTreeWidgetItem* root = p->TreeView1->topLevelItem(0);
        ASSERT_EQ(root->childCount(), 2);
        // Filled in first so the category click can be seen to empty it.
        p->Edit3->setText(QStringLiteral("69"));
        // The children's order is not assumed, so the item is found by its text.
        QTreeWidgetItem* food = root->child(0)->text(0) == QStringLiteral("食品") ? root->child(0) : root->child(1);
        QTest::mouseClick(p->TreeView1->viewport(), Qt::LeftButton, {}, p->TreeView1->visualItemRect(food).center());
        EXPECT_TRUE(p->Edit3->text().isEmpty());
        // Only one of the two goods is in that category.
        EXPECT_EQ(column(DM1->AQsp1, QStringLiteral("ppgg")), QStringList({"面包"}));
        EXPECT_TRUE(p->DBGrid1->hasFocus());
        // Clicking the root drops the category filter, and both goods are listed again.
        QTest::mouseClick(p->TreeView1->viewport(), Qt::LeftButton, {}, p->TreeView1->visualItemRect(root).center());
        EXPECT_EQ(DM1->AQsp1->RecordCount(), 2);
        click(p->guan);
    }, "kcjg");
}

TEST_F(StockGoodsPicker, ChoosingInAnEmptyResultWarnsAndStaysOpen)
{
    pickGoods([](TFsp2* p) {
        // No code contains x, so choosing warns and the picker stays open.
        QTest::keyClicks(p->Edit3, QStringLiteral("x"));
        click(p->xuan);
        EXPECT_TRUE(p->isVisible());
        click(p->guan);
    });
    expectOnlyWarning(QStringLiteral("没有商品可选择！"));
    EXPECT_TRUE(filled().isEmpty());
    EXPECT_EQ(scan->text(), QStringLiteral("sao"));
}

TEST_F(StockGoodsPicker, NewGoodsOpensTheGoodsDialogForAdding)
{
    // Queued behind the picker's step, this runs when xin opens the goods dialog; it only checks
    // that the dialog opened for adding, then leaves with BitBtn2.
    thenDialog<TFtjsp1>([](TFtjsp1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("新增商品资料"));
        EXPECT_EQ(d->ST1->text(), QStringLiteral("新增"));
        click(d->BitBtn2);
    });
    pickGoods([](TFsp2* p) {
        EXPECT_TRUE(p->xin->isVisible());
        click(p->xin);
        click(p->guan);
    });
    // Modal classes are recorded in opening order: the picker, then the goods dialog opened from
    // inside it.
    EXPECT_EQ(user.modalClasses, (std::vector<QString>{"TFsp2", "TFtjsp1"}));
}

TEST_F(StockGoodsPicker, TheGridNamesThePriceColumnsACallerShowsOrHides)
{
    // The named column constants are the grid indexes used to show or hide price columns; checking
    // their field names ties each index to its column.
    pickGoods([](TFsp2* p) {
        QStringList titles;
        for (int c = 0; c < p->DBGrid1->columnCount(); ++c)
            titles << p->DBGrid1->Columns(c).Title;
        EXPECT_EQ(titles, QStringList({"编码", "商品名称", "单位", "库存数量", "采购单价", "库存单价", "商品描述", "备注",
                                       "打折标记", "类别"}));
        EXPECT_EQ(p->DBGrid1->Columns(TFsp2::PurchasePriceColumn).FieldName, QStringLiteral("jj"));
        EXPECT_EQ(p->DBGrid1->Columns(TFsp2::StockCostColumn).FieldName, QStringLiteral("kcjg"));
        EXPECT_EQ(p->DBGrid1->Columns(TFsp2::DescriptionColumn).FieldName, QStringLiteral("ms"));
        EXPECT_EQ(p->DBGrid1->Columns(TFsp2::RemarkColumn).FieldName, QStringLiteral("bz"));
        click(p->guan);
    });
}
