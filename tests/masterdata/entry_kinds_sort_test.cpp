// The windows of stock-in types, stock-out types and income and expense items sort their
// rows by the column whose title is clicked: ascending, then descending on a second click.
#include "EntryKindFixture.h"
#include "common/ModalUse.h"
#include "masterdata/InOutType.h"
#include "masterdata/IncomeItem.h"
#include <QHeaderView>

namespace {

class EntryKindsSort;

struct Case {
    std::string name;
    QString seed;                                   // the rows, in the order they were added
    std::function<void(EntryKindsSort&)> run;      // shows the picker for the caller's field
    int column;                                     // the title clicked
    QStringList ascending, descending;              // the rows shown after the first and the second click
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class EntryKindsSort : public EntryKindFixture, public ::testing::WithParamInterface<Case> {
public:
    template <class Picker>
    void show(Picker*& global)
    {
        showDialog(global, nullptr, [this](Picker* p) { p->receiver = &callerField; });
    }
};

// The rows the grid shows, their cells joined by a blank.
QStringList shownRows(const ui::DBGrid* grid)
{
    QStringList rows;
    const QAbstractItemModel* m = grid->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c)
            cells << m->index(r, c).data().toString();
        rows << cells.join(QLatin1Char(' '));
    }
    return rows;
}

void clickTitle(ui::DBGrid* grid, int column)
{
    QHeaderView* titles = grid->horizontalHeader();
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                      QPoint(titles->sectionViewportPosition(column) + titles->sectionSize(column) / 2, titles->height() / 2));
}

TEST_P(EntryKindsSort, AClickedTitleSortsAscendingThenDescending)
{
    exec(GetParam().seed);
    user.inDialog<QDialog>([](QDialog* d) {
        auto* grid = d->findChild<ui::DBGrid*>(QStringLiteral("DBGrid1"));
        clickTitle(grid, GetParam().column);
        EXPECT_EQ(shownRows(grid), GetParam().ascending);
        clickTitle(grid, GetParam().column);
        EXPECT_EQ(shownRows(grid), GetParam().descending);
        EXPECT_TRUE(grid->Columns(GetParam().column).TitleBold);
    });
    GetParam().run(*this);
    EXPECT_TRUE(user.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    EachPicker, EntryKindsSort,
    ::testing::Values(
        Case{"StockInTypes", "insert into rklx(lx) values('盘盈'), ('退货'), ('报溢')", [](EntryKindsSort& w) { w.show(Frklx1); }, 0,
             {"报溢", "盘盈", "退货"}, {"退货", "盘盈", "报溢"}},
        Case{"StockOutTypes", "insert into cklx(lx) values('赠送'), ('报损'), ('领用')", [](EntryKindsSort& w) { w.show(Fcklx1); }, 0,
             {"报损", "赠送", "领用"}, {"领用", "赠送", "报损"}},
        Case{"IncomeAndExpenseItems", "insert into szxm(lb, xm) values('收入', '房租'), ('支出', '水电'), ('支出', '工资')",
             [](EntryKindsSort& w) { w.show(Fszxm1); }, 1, {"支出 工资", "收入 房租", "支出 水电"},
             {"支出 水电", "收入 房租", "支出 工资"}}),
    [](const ::testing::TestParamInfo<Case>& row) { return row.param.name; });

}
