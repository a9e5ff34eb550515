#include "FailedChange.h"
#include "OtherProgram.h"
#include "ScriptedInteraction.h"
#include "common/LoggedIn.h"
#include "stock/OtherStockList.h"
#include "stock/PurchaseList.h"
#include "stock/StockList.h"
#include <memory>
#include <utility>

namespace {

const QString ChangedElsewhere = QStringLiteral("这条数据已被另一个程序或窗口修改或删除，本次操作没有保存。请重新查询后再试！");

// Goods 01 with 10 in stock at 2.00 and, in each movement list, one audited line of 4 of it.
// `other` is a second program on the same shop file.
class SharedFile : public ChangeFixture {
protected:
    void SetUp() override
    {
        ChangeFixture::SetUp();
        LoggedIn::showsStockPrices = true;
        LoggedIn::mayResetStock = true;
        exec("insert into sp (lb,txm,ppgg,dw,kcsl,kcjg,kcje) values ('饮料','01','可乐','瓶',10,2,20)");
        exec("insert into sp (lb,txm,ppgg,dw,kcsl,kcjg,kcje) values ('饮料','02','雪碧','瓶',5,3,15)");
        exec("insert into cgfx (shbj,rq,ghs,jsr,txm,ppgg,dw,sl,jg,je,bz) "
             "values ('已审核','2026-03-15','甲厂','张三','01','可乐','瓶',4,2,8,'')");
        for (const char* table : {"rkfx", "ckfx"})
            exec(QStringLiteral("insert into %1 (shbj,rq,lx,jsr,txm,ppgg,dw,sl,jg,je,bz) "
                                "values ('已审核','2026-03-15','报损','张三','01','可乐','瓶',4,2,8,'')")
                     .arg(QLatin1String(table)));
        other = std::make_unique<OtherProgram>();
    }
    void TearDown() override
    {
        other.reset();
        ChangeFixture::TearDown();
    }
    QString stockOf(const char* code)
    {
        return scalar(QStringLiteral("select printf('%g|%g|%g',kcsl,kcjg,kcje) from sp where txm='%1'").arg(QLatin1String(code)));
    }

    std::unique_ptr<OtherProgram> other;
};

struct ListCase {
    const char* name;
    const char* table;
    std::function<TListWindow*(SharedFile&)> open;
    const char* otherStock;   // goods 01 after the other program took the line back and saved it as 6
    const char* otherValue;
    friend void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }
};

class LineChangedElsewhere : public SharedFile, public ::testing::WithParamInterface<ListCase> {
public:
    TListWindow* openList() { return GetParam().open(*this); }
};

// While the question "确定要反审么？" was shown, another program reversed the line, modified it
// to 6 and saved it (audited again, its stock moved by the difference), or deleted it. The
// reversal answered here is refused as a whole: the stock keeps what the other program left,
// the line stays as that program stored it, and the list shows it so.
TEST_P(LineChangedElsewhere, AReversalAnsweredAfterTheLineChangedElsewhereIsRefusedAndMovesNoStock)
{
    const ListCase& c = GetParam();
    const QString table = QString::fromLatin1(c.table);
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "deleted" : "modified");
        TListWindow* list = openList();
        AnsweredWhileAnotherProgramWorks answering;
        answering.answers = {ui::Answer::Ok};
        answering.meanwhile = [&] {
            if (deleted) {
                other->exec(QStringLiteral("delete from %1").arg(table));
                return;
            }
            other->exec(QStringLiteral("update %1 set sl=6, je=12").arg(table));
            other->exec(QStringLiteral("update sp set kcsl=%1, kcje=%2 where txm='01'")
                           .arg(QLatin1String(c.otherStock), QLatin1String(c.otherValue)));
        };
        click(list->findChild<QAbstractButton*>(QStringLiteral("SB33")));
        ASSERT_EQ(answering.texts(), QStringList({QStringLiteral("确定要反审么？"), ChangedElsewhere}));
        EXPECT_EQ(answering.last().icon, ui::Icon::Error);

        const QString stored = deleted ? QString()
                                       : scalar(QStringLiteral("select printf('%s|%g|%g',shbj,sl,je) from %1").arg(table));
        EXPECT_EQ(stored, deleted ? QString() : QStringLiteral("已审核|6|12"));
        EXPECT_EQ(stockOf("01"), deleted ? QStringLiteral("10|2|20")
                                         : QStringLiteral("%1|2|%2").arg(QLatin1String(c.otherStock), QLatin1String(c.otherValue)));
        EXPECT_EQ(count("sp"), 2);   // no goods row made up for the reversal
        FailedChange::expectShowsTheFile(list->DBGrid1->dataSet());
        delete list;
        exec(QStringLiteral("delete from %1").arg(table));
        exec(QStringLiteral("insert into %1 (shbj,rq,jsr,txm,ppgg,dw,sl,jg,je,bz) "
                            "values ('已审核','2026-03-15','张三','01','可乐','瓶',4,2,8,'')")
                 .arg(table));
        exec("update sp set kcsl=10, kcje=20 where txm='01'");
    }
}

// While the question was shown, another program reversed the line (its stock given back there).
// The reversal answered here says so and gives nothing back again; the list shows the line
// reversed.
TEST_P(LineChangedElsewhere, AReversalAnsweredAfterTheLineWasReversedElsewhereSaysSoAndMovesNoStock)
{
    const QString table = QString::fromLatin1(GetParam().table);
    TListWindow* list = openList();
    AnsweredWhileAnotherProgramWorks answering;
    answering.answers = {ui::Answer::Ok};
    answering.meanwhile = [&] { other->exec(QStringLiteral("update %1 set shbj='未审核'").arg(table)); };
    click(list->findChild<QAbstractButton*>(QStringLiteral("SB33")));
    EXPECT_EQ(answering.texts(), QStringList({QStringLiteral("确定要反审么？"), QStringLiteral("数据已经反审！")}));
    EXPECT_EQ(answering.last().icon, ui::Icon::Warning);
    EXPECT_EQ(stockOf("01"), QStringLiteral("10|2|20"));
    EXPECT_EQ(scalar(QStringLiteral("select shbj from %1").arg(table)), QStringLiteral("未审核"));
    EXPECT_EQ(list->DBGrid1->dataSet()->FieldByName(QStringLiteral("shbj")).AsString(), QStringLiteral("未审核"));
    delete list;
}

const ListCase Lists[] = {
    {"Purchases", "cgfx", [](SharedFile& t) -> TListWindow* { return t.open(Fcgfx1); }, "12", "24"},
    {"OtherStockIn", "rkfx", [](SharedFile& t) -> TListWindow* { return t.open(Frkfx1); }, "12", "24"},
    {"OtherStockOut", "ckfx", [](SharedFile& t) -> TListWindow* { return t.open(Fckfx1); }, "8", "16"},
};

INSTANTIATE_TEST_SUITE_P(EachList, LineChangedElsewhere, ::testing::ValuesIn(Lists), caseName<ListCase>);

}

namespace {

// While the reset question was shown, another program sold one of the second goods row (or
// deleted that row): the reset is refused whole, the first row keeps its stock too, and the
// list shows the rows as stored.
TEST_F(SharedFile, AResetOverARowChangedElsewhereWhileAskedResetsNothing)
{
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "deleted" : "sold");
        TFkcfx1* list = open(Fkcfx1);
        AnsweredWhileAnotherProgramWorks answering;
        answering.answers = {ui::Answer::Ok};
        answering.meanwhile = [&] {
            other->exec(deleted ? QStringLiteral("delete from sp where txm='02'")
                                : QStringLiteral("update sp set kcsl=4, kcje=12 where txm='02'"));
        };
        click(list->SB55);
        ASSERT_EQ(answering.messages.size(), 2u) << answering.texts().join(u'|').toStdString();
        EXPECT_EQ(answering.last().text, ChangedElsewhere);
        EXPECT_EQ(answering.last().icon, ui::Icon::Error);
        EXPECT_EQ(stockOf("01"), QStringLiteral("10|2|20"));
        EXPECT_EQ(stockOf("02"), deleted ? QString() : QStringLiteral("4|3|12"));
        FailedChange::expectShowsTheFile(DM1->AQkcfx1);
        EXPECT_EQ(list->StatusBar1->panelText(TFkcfx1::QuantityPanel), deleted ? QStringLiteral("10") : QStringLiteral("14"));
        delete list;
        exec("delete from sp where txm='02'");
        exec("insert into sp (lb,txm,ppgg,dw,kcsl,kcjg,kcje) values ('饮料','02','雪碧','瓶',5,3,15)");
    }
}

}

namespace {

// A second, unaudited purchase line of 3 is chosen for deletion; while the delete
// question is shown another program changes it to 5 (or deletes it). The delete is refused and
// the list's totals are those of the lines as stored.
TEST_F(SharedFile, ADeleteRefusedOverALineChangedElsewhereLeavesTheTotalsOfTheStoredLines)
{
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "deleted" : "modified");
        exec("insert into cgfx (shbj,rq,ghs,jsr,txm,ppgg,dw,sl,jg,je,bz) "
             "values ('未审核','2026-03-15','甲厂','张三','02','雪碧','瓶',3,3,9,'')");
        TFcgfx1* list = open(Fcgfx1);
        ASSERT_EQ(list->StatusBar1->panelText(2), QStringLiteral("7"));
        QWidget* cells = list->DBGrid1->viewport();
        QTest::mouseClick(cells, Qt::LeftButton, {}, list->DBGrid1->visualRect(list->DBGrid1->model()->index(1, 1)).center());
        AnsweredWhileAnotherProgramWorks answering;
        answering.answers = {ui::Answer::Ok};
        answering.meanwhile = [&] {
            other->exec(deleted ? QStringLiteral("delete from cgfx where txm='02'")
                                : QStringLiteral("update cgfx set sl=5, je=15 where txm='02'"));
        };
        click(list->SB66);
        ASSERT_EQ(answering.messages.size(), 2u) << answering.texts().join(u'|').toStdString();
        EXPECT_EQ(answering.last().text, ChangedElsewhere);
        EXPECT_EQ(count("cgfx"), deleted ? 1 : 2);
        FailedChange::expectShowsTheFile(list->DBGrid1->dataSet());
        EXPECT_EQ(list->StatusBar1->panelText(2), deleted ? QStringLiteral("4") : QStringLiteral("9"));
        EXPECT_EQ(list->StatusBar1->panelText(4), deleted ? QStringLiteral("8") : QStringLiteral("23"));
        delete list;
        exec("delete from cgfx where txm='02'");
    }
}

}
