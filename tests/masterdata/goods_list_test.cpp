/*
 * Drives the goods list window through its fixture: it seeds categories and goods, opens the list,
 * then clicks tree nodes, toolbar buttons and menu actions and checks the grid, the database and
 * the messages the scripted user saw. A dialog the list opens is handled by a callback registered
 * with inDialog before the button that opens it is clicked, so the callback's checks run while
 * that dialog is modal. Each test seeds its own rows, and most use seedShop's three goods in their
 * fixed order.
 */
#include "GoodsFixture.h"
#include "LargePhoto.h"
#include "PageText.h"
#include "masterdata/GoodsQuery.h"
#include "masterdata/Import.h"
#include "masterdata/PictureViewer.h"
#include "platform/report/PreparedJob.h"
#include "reports/GoodsPrintForm.h"

namespace {

class GoodsListTest : public GoodsFixture {
protected:
    // Tests rely on the insertion order 面包, 茶杯, 饼干, on 茶杯 being alone under O'Brien's and marked
    // 不打折, and on 饼干 having code 2 and stock -2.
    void seedShop()
    {
        addCategory(QStringLiteral("食品"));
        addCategory(QStringLiteral("O'Brien's"));
        addGoods({.name = QStringLiteral("面包"), .code = QStringLiteral("3")});
        addGoods({.name = QStringLiteral("茶杯"), .code = QStringLiteral("1"), .category = QStringLiteral("O'Brien's"),
                  .mark = QStringLiteral("不打折")});
        addGoods({.name = QStringLiteral("饼干"), .code = QStringLiteral("2"), .stock = QStringLiteral("-2")});
    }
    // Finds the one item with exactly this text at any depth, makes it current, then clicks the
    // centre of its rectangle in the viewport so the list reacts as to a user's click. A missing
    // or repeated text fails the ASSERT, which returns from this helper only.
    void clickNode(const QString& text)
    {
        const auto found = list->TreeView1->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        list->TreeView1->setCurrentItem(found.front());
        const QRect at = list->TreeView1->visualItemRect(found.front());
        QTest::mouseClick(list->TreeView1->viewport(), Qt::LeftButton, {}, at.center());
    }
    // Rows count from 0 in seedShop's order, so row 1 is 茶杯; dialogs opened afterwards read the
    // goods at that row.
    void selectRow(int row) { DM1->AQsp1->MoveTo(row); }
};

// Checks the window on opening: all three goods with a count of "3", and one root 全部类别 whose
// children follow the insertion order of the categories.
TEST_F(GoodsListTest, OpensOnAllGoodsWithTheTreeOfCategories)
{
    seedShop();
    openList();
    EXPECT_EQ(list->windowTitle(), QStringLiteral("商品资料"));
    EXPECT_EQ(shownNames(), QStringList({"面包", "茶杯", "饼干"}));
    EXPECT_EQ(shownCount(), QStringLiteral("3"));
    QTreeWidgetItem* root = list->TreeView1->topLevelItem(0);
    ASSERT_EQ(list->TreeView1->topLevelItemCount(), 1);
    EXPECT_EQ(root->text(0), QStringLiteral("全部类别"));
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(0)->text(0), QStringLiteral("食品"));
    EXPECT_EQ(root->child(1)->text(0), QStringLiteral("O'Brien's"));
    EXPECT_FALSE(root->icon(0).isNull());
    EXPECT_FALSE(root->child(0)->icon(0).isNull());
    // Goods not discounted are drawn red, the others plainly.
    const QAbstractItemModel* m = list->DBGrid1->model();
    // Row 1 is 茶杯, the only goods marked 不打折, so its first cell carries red.
    EXPECT_EQ(m->index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    // An invalid value means plain rows set no colour at all, not black.
    EXPECT_FALSE(m->index(0, 0).data(Qt::ForegroundRole).isValid());
}

// The category name holds an apostrophe, so filtering must survive a quote in the text it matches;
// no messages afterwards means no error was shown.
TEST_F(GoodsListTest, ACategoryNodeFiltersEvenWithAQuoteAndTheRootShowsAllAgain)
{
    seedShop();
    openList();
    clickNode(QStringLiteral("O'Brien's"));
    EXPECT_EQ(shownNames(), QStringList({"茶杯"}));
    EXPECT_EQ(shownCount(), QStringLiteral("1"));
    clickNode(QStringLiteral("全部类别"));
    EXPECT_EQ(shownNames(), QStringList({"面包", "茶杯", "饼干"}));
    EXPECT_EQ(shownCount(), QStringLiteral("3"));
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(GoodsListTest, DeleteAsksNamingTheStockAndCountsDownToTheNoDataWarning)
{
    addGoods({.name = QStringLiteral("面包")});
    openList();
    // Answers are used in order: the first delete is cancelled and leaves one row, the second is
    // confirmed and empties sp, and the third click finds no row, so it warns instead of asking.
    user.answers = {ui::Answer::Cancel, ui::Answer::Ok};
    QTest::mouseClick(list->SB66, Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("sp")), 1);
    QTest::mouseClick(list->SB66, Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("sp")), 0);
    EXPECT_EQ(shownCount(), QStringLiteral("0"));
    QTest::mouseClick(list->SB66, Qt::LeftButton);
    ASSERT_EQ(user.messages.size(), 3u);
    // The question names the stock records too; its text ends with two spaces, which the
    // comparison keeps.
    EXPECT_EQ(user.messages[0].text, QStringLiteral("确定要删除此商品么？\n\n一旦删除，对应的库存资料也会删除  "));
    EXPECT_EQ(user.messages[0].caption, QStringLiteral("提示"));
    EXPECT_EQ(user.messages[0].buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(user.last().text, QStringLiteral("没有数据可删除，请先查询！"));
    EXPECT_EQ(user.last().caption, QStringLiteral("警告"));
}

TEST_F(GoodsListTest, DiscountMarksRefuseWhatNeedsNoChange)
{
    struct Case {
        // Pointer to the QAction member of TFsp1 to trigger, so one loop drives both N3 and N4.
        QAction* TFsp1::*item;
        QString before, after, message;
    };
    // By the expected marks, N3 leaves goods 不打折 and N4 leaves them 打折; only N3 on goods already
    // 不打折 refuses with a message, while N4 on goods already 打折 is silent.
    for (const Case& c : {Case{&TFsp1::N3, "打折", "不打折", ""},
                          Case{&TFsp1::N3, "不打折", "不打折", "“不打折”标记，无须修改！"},
                          Case{&TFsp1::N4, "不打折", "打折", ""},
                          Case{&TFsp1::N4, "打折", "打折", ""}}) {
        // Each case starts from an empty sp and a newly opened list; the list is deleted at the
        // end so the next openList builds a new one.
        exec(QStringLiteral("delete from sp"));
        addGoods({.name = QStringLiteral("面包"), .mark = c.before});
        openList();
        user.messages.clear();
        (list->*c.item)->trigger();
        EXPECT_EQ(scalar(QStringLiteral("select ztbj from sp")), c.after) << c.before.toStdString();
        EXPECT_EQ(user.texts().join(u'|'), c.message);
        delete list.data();
    }
    // Without goods, and with the list's query closed.
    exec(QStringLiteral("delete from sp"));
    openList();
    user.messages.clear();
    // With no goods N4 warns that there is nothing to change; after AQsp1 is closed N3 warns that
    // the table is not open.
    list->N4->trigger();
    DM1->AQsp1->Close();
    list->N3->trigger();
    EXPECT_EQ(user.texts(), QStringList({"没有商品可修改！", "数据表未打开，请先查询！"}));
    EXPECT_EQ(user.last().caption, QStringLiteral("警告"));
}

TEST_F(GoodsListTest, ViewerMovesTheListRowAndDisablesTheWaysAtEitherEnd)
{
    seedShop();
    openList();
    selectRow(1);
    // The callback runs once the SBpic click below opens the viewer on 茶杯.
    inDialog<TFtjsp2>([](TFtjsp2* v) {
        EXPECT_EQ(v->windowTitle(), QStringLiteral("查看商品图片"));
        EXPECT_EQ(v->ppgg->text(), QStringLiteral("茶杯"));
        EXPECT_EQ(v->lb->text(), QStringLiteral("O'Brien's"));
        for (QPushButton* b : {v->BB1, v->BB2, v->BB3, v->BB4})
            EXPECT_TRUE(b->isEnabled());
        // Packs the four ways' enabled states into digits, BB1 first; bool promotes to int, so
        // "0011" means BB1 and BB2 are off.
        const auto enabled = [v] {
            return QString("%1%2%3%4").arg(v->BB1->isEnabled()).arg(v->BB2->isEnabled()).arg(v->BB3->isEnabled()).arg(v->BB4->isEnabled());
        };
        // BB1 jumps to the first row and switches off BB1 and BB2; BB3 steps forward to 茶杯 and all
        // four are on again; BB4 jumps to the last row and switches off BB3 and BB4.
        QTest::mouseClick(v->BB1, Qt::LeftButton);
        EXPECT_EQ(v->ppgg->text(), QStringLiteral("面包"));
        EXPECT_EQ(enabled(), "0011");
        QTest::mouseClick(v->BB3, Qt::LeftButton);
        EXPECT_EQ(v->ppgg->text(), QStringLiteral("茶杯"));
        EXPECT_EQ(enabled(), "1111");
        QTest::mouseClick(v->BB4, Qt::LeftButton);
        EXPECT_EQ(v->ppgg->text(), QStringLiteral("饼干"));
        EXPECT_EQ(v->kcsl->text(), QStringLiteral("-2"));
        EXPECT_EQ(enabled(), "1100");
        QTest::mouseClick(v->BB2, Qt::LeftButton);
        QTest::mouseClick(v->BB2, Qt::LeftButton);
        EXPECT_EQ(v->ppgg->text(), QStringLiteral("面包"));
        EXPECT_EQ(enabled(), "1111");   // on the first row, not yet past it
        // A further BB2 on the first row does not move but now switches off BB1 and BB2, so
        // stepping back disables them only when pressed past the start.
        QTest::mouseClick(v->BB2, Qt::LeftButton);
        EXPECT_EQ(v->ppgg->text(), QStringLiteral("面包"));
        EXPECT_EQ(enabled(), "0011");
        // BB3 steps to 茶杯 before BB5 closes the viewer, so the list should end on row 1.
        QTest::mouseClick(v->BB3, Qt::LeftButton);
        QTest::mouseClick(v->BB5, Qt::LeftButton);
        EXPECT_FALSE(v->isVisible());
    });
    QTest::mouseClick(list->SBpic, Qt::LeftButton);
    EXPECT_EQ(DM1->AQsp1->RecNo(), 1);   // the list shows the row viewed last
    EXPECT_EQ(list->DBGrid1->currentIndex().row(), 1);

    // With sp emptied, clicking the root shows zero rows, and SBpic then warns instead of opening
    // the viewer.
    exec(QStringLiteral("delete from sp"));
    clickNode(QStringLiteral("全部类别"));
    QTest::mouseClick(list->SBpic, Qt::LeftButton);
    EXPECT_EQ(user.last().text, QStringLiteral("没有数据可看图，请先查询！"));
}

// Space on the viewer's ways: at either end the way pressed hands the keyboard to the way
// back, so that Space goes on moving and never reaches 关闭.
TEST_F(GoodsListTest, ViewerStoppedAtEitherEndLeavesTheKeyboardOnTheWayBack)
{
    seedShop();
    openList();
    selectRow(1);
    inDialog<TFtjsp2>([](TFtjsp2* v) {
        v->BB3->setFocus();
        QStringList seen;
        // Stops after six presses or once the viewer closes; each press records the goods shown
        // and the name of the widget that has focus afterwards.
        for (int press = 0; press < 6 && v->isVisible(); ++press) {
            QTest::keyClick(v->focusWidget(), Qt::Key_Space);
            seen << v->ppgg->text() + ' ' + v->focusWidget()->objectName();
        }
        // From 茶杯, BB3 reaches the last goods and keeps focus; the next press cannot move and
        // hands focus to BB2, which steps back twice to 面包; pressed there, it hands focus to BB3,
        // which steps forward to 茶杯.
        EXPECT_EQ(seen.join(" / ").toStdString(), "饼干 BB3 / 饼干 BB2 / 茶杯 BB2 / 面包 BB2 / 面包 BB3 / 茶杯 BB3");
    });
    QTest::mouseClick(list->SBpic, Qt::LeftButton);
}

// Of the photograph's black square a window shows, on the row through its middle, half the
// square's width left and right of the middle: the middle, whole and unscaled.
void expectTheMiddleUnscaled(QWidget* picture)
{
    const QImage shown = picture->grab().toImage();
    const QPoint middle = shown.rect().center();
    // A pixel on the middle row is dark when its grey value is below 110; positions outside the
    // image are never dark, which ends both walks at the edges.
    const auto dark = [&](int x) { return x >= 0 && x < shown.width() && qGray(shown.pixel(x, middle.y())) < 110; };
    int left = 0, right = 0;
    // Counts dark pixels on each side, not counting the middle pixel; each count must lie within 2
    // of half of LargePhoto::Mark.
    while (dark(middle.x() - left - 1))
        ++left;
    while (dark(middle.x() + right + 1))
        ++right;
    EXPECT_NEAR(left, LargePhoto::Mark / 2, 2) << picture->window()->metaObject()->className();
    EXPECT_NEAR(right, LargePhoto::Mark / 2, 2) << picture->window()->metaObject()->className();
}

// A phone's photograph, far larger than any screen, changes neither the goods dialog nor the
// viewer from what they are without a picture: the dialog's panel stays 240 pixels wide, and
// each shows the photograph's middle, unscaled.
TEST_F(GoodsListTest, APhotographLargerThanTheScreenShowsItsMiddleAndLeavesTheWindowsAsTheyAre)
{
    addGoods({.name = QStringLiteral("无图")});
    const QString photo = LargePhoto::writeInto(folder.path());
    ASSERT_FALSE(photo.isEmpty());
    addGoods({.name = QStringLiteral("有图"), .picture = photo});
    openList();
    const auto size = [](QWidget* w) { return std::to_string(w->width()) + "x" + std::to_string(w->height()); };
    std::vector<std::string> dialogs, viewers;
    // Row 0 has no picture and row 1 the large photograph; for each row the goods dialog opens on
    // SB55 and then the viewer on SBpic, and their sizes are compared afterwards.
    for (int row : {0, 1}) {
        selectRow(row);
        inDialog<TFtjsp1>([&](TFtjsp1* d) {
            dialogs.push_back(size(d));
            EXPECT_EQ(d->Image1->width(), 240);
            if (row == 1)
                expectTheMiddleUnscaled(d->Image1);
        });
        QTest::mouseClick(list->SB55, Qt::LeftButton);
        inDialog<TFtjsp2>([&](TFtjsp2* v) {
            viewers.push_back(size(v));
            if (row == 1)
                expectTheMiddleUnscaled(v->Image1);
        });
        QTest::mouseClick(list->SBpic, Qt::LeftButton);
    }
    ASSERT_EQ(dialogs.size(), 2u);
    // Equal sizes with and without the photograph show that neither window grew to fit it.
    EXPECT_EQ(dialogs[1], dialogs[0]);
    ASSERT_EQ(viewers.size(), 2u);
    EXPECT_EQ(viewers[1], viewers[0]);
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(u'|').toStdString();
}

TEST_F(GoodsListTest, QueryMatchesPartsOfTheTextsAndTheStockRange)
{
    seedShop();
    openList();
    struct Case {
        QString code, name, category;
        int stock;
        QStringList names;
    };
    // Texts match in part: "Brien'" with its quote finds O'Brien's, code "2" finds 饼干 and "面"
    // finds 面包; ComboBox1 index 3 keeps only 饼干, the goods with stock -2.
    for (const Case& c : {Case{"", "", "", 0, {"面包", "茶杯", "饼干"}},
                          Case{"", "", "Brien'", 0, {"茶杯"}},
                          Case{"2", "", "", 0, {"饼干"}},
                          Case{"", "", "", 3, {"饼干"}},
                          Case{"", "面", "", 2, {"面包"}}}) {
        // Each pass registers the query dialog before SB77 opens it; Edit1 has focus when the
        // dialog opens.
        inDialog<TFcxsp1>([&c](TFcxsp1* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("按条件查询"));
            EXPECT_TRUE(d->Edit1->hasFocus());
            d->Edit1->setText(c.code);
            d->Edit2->setText(c.name);
            d->Edit3->setText(c.category);
            d->ComboBox1->setCurrentIndex(c.stock);
            d->ComboBox1->setFocus();
            QTest::keyClick(d->ComboBox1, Qt::Key_Return);   // Enter in the stock filter queries
            EXPECT_FALSE(d->isVisible());
        });
        QTest::mouseClick(list->SB77, Qt::LeftButton);
        EXPECT_EQ(shownNames(), c.names) << c.category.toStdString();
        // The count label follows the number of rows shown after each query.
        EXPECT_EQ(shownCount(), QString::number(c.names.size()));
    }
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(GoodsListTest, ImportOpensWithTheGoodsTemplateOnAnOpenListOnly)
{
    openList();
    inDialog<TFdr1>([](TFdr1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("导入商品资料"));
        EXPECT_EQ(d->ST->text(), QStringLiteral("sp"));
        EXPECT_TRUE(d->Edit1->text().endsWith(QStringLiteral("商品资料.xls")));
    });
    QTest::mouseClick(list->SB33, Qt::LeftButton);
    // Once AQsp1 is closed, SB33, SB99 and SBpic each warn that the table is not open and open no
    // dialog, so only the first TFdr1 is recorded.
    DM1->AQsp1->Close();
    for (QToolButton* b : {list->SB33, list->SB99, list->SBpic})
        QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(user.modalClasses, std::vector<QString>{"TFdr1"});
    EXPECT_EQ(user.texts(), QStringList(3, QStringLiteral("数据表未打开，请先查询！")));
}

TEST_F(GoodsListTest, PriceListPrintsTheFilteredRowsInTheGridsOrder)
{
    // mcdy is the text that opens the printed title 小店商品价格表; ATdanwei1 is closed after the update,
    // before the report runs.
    exec(QStringLiteral("update danwei set mcdy='小店'"));
    DM1->ATdanwei1->Close();
    seedShop();
    addGoods({.name = QStringLiteral("蛋糕"), .code = QStringLiteral("4")});
    Fdysp1 = new TFdysp1;
    QStringList printed;
    // The hook generates the job and keeps the text rows of page 1 for the checks below.
    Fdysp1->QuickRep1->OnPreview = [&printed](report::PreparedJob& job) {
        job.generate();
        printed = PageText(job.page(1)).rows();
    };
    openList();
    clickNode(QStringLiteral("食品"));
    list->DBGrid1TitleClick(0);   // code ascending
    QTest::mouseClick(list->SB88, Qt::LeftButton);
    delete Fdysp1;
    EXPECT_TRUE(user.messages.empty());
    ASSERT_GE(printed.size(), 5);
    EXPECT_EQ(printed[0], QStringLiteral("小店商品价格表"));
    EXPECT_EQ(printed[1], QStringLiteral("编码 类别 商品名称 单位 销售单价"));
    // Under 食品, sorted by code, the rows read 2, 3, 4; 茶杯 sits under O'Brien's, so it is filtered
    // out even though its code 1 would sort first.
    EXPECT_EQ(printed.mid(2, 3), QStringList({"2 食品 饼干 个 1", "3 食品 面包 个 1", "4 食品 蛋糕 个 1"}));
    EXPECT_FALSE(printed.join(u'|').contains(QStringLiteral("茶杯")));
}

}
