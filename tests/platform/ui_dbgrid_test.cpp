/*
 * Tests ui::DBGrid, a table view bound to a data source over the ghs query from DM1. It covers
 * which fields the grid shows, with which titles and hidden columns, and how its current row and
 * the query's cursor follow each other. It also covers a draw hook that colours cells, header
 * clicks, bold titles, and keys that move within the grid or leave it. SetUp inserts three rows 甲,
 * 乙, 丙 and opens the query ordered by id. It then shows the grid with three columns, the second
 * hidden.
 */
#include "ProgramFolderFixture.h"
#include "platform/ui/DBGrid.h"
#include <QHeaderView>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QTest>

namespace {

class DBGridTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        for (auto name : {"甲", "乙", "丙"})
            exec(QStringLiteral("insert into ghs(mc,lxr) values('%1','x')").arg(QString::fromUtf8(name)));
        q = DM1->AQghs1;
        q->SQL.setText(QStringLiteral("SELECT * FROM ghs order by id"));
        q->Open();
        grid.setDataSource(DM1->DSghs1);
        // Each column gives a field and a title, optionally with an alignment and a visibility
        // flag; false hides lxr.
        grid.setColumns({{QStringLiteral("mc"), QStringLiteral("名称")},
                         {QStringLiteral("lxr"), QStringLiteral("联系人"), Qt::AlignLeft, false},
                         {QStringLiteral("id"), QStringLiteral("编号"), Qt::AlignRight}});
        grid.show();
    }
    QString cell(int row, int column) { return grid.model()->index(row, column).data().toString(); }

    Query* q = nullptr;
    ui::DBGrid grid;
};

TEST_F(DBGridTest, ShowsTheFieldsOfItsColumnsWithTitlesAndHiddenColumns)
{
    ASSERT_EQ(grid.model()->rowCount(), 3);
    EXPECT_EQ(cell(1, 0), QStringLiteral("乙"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("2"));
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("名称"));
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_FALSE(grid.isColumnHidden(2));
    // Closing the query empties the model.
    q->Close();
    EXPECT_EQ(grid.model()->rowCount(), 0);
}

TEST_F(DBGridTest, GridRowAndQueryCursorFollowEachOther)
{
    // MoveTo and RecNo count from 0 here, matching the grid's row numbers.
    q->MoveTo(2);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    grid.setCurrentIndex(grid.model()->index(1, 0));
    EXPECT_EQ(q->RecNo(), 1);
    EXPECT_EQ(q->FieldByName(QStringLiteral("mc")).AsString(), QStringLiteral("乙"));

    // While the controls are disabled the grid stands still, then catches up.
    q->DisableControls();
    q->Last();
    // The row is still the 1 set by setCurrentIndex above, though Last() moved the cursor to row
    // 2.
    EXPECT_EQ(grid.currentIndex().row(), 1);
    q->EnableControls();
    EXPECT_EQ(grid.currentIndex().row(), 2);

    q->setSort(QStringLiteral("mc DESC"));   // 丙 乙 甲 by code point: the cursor keeps its row
    // The current cell still shows 丙, the record the cursor held after Last().
    EXPECT_EQ(cell(grid.currentIndex().row(), 0), QStringLiteral("丙"));
}

TEST_F(DBGridTest, DrawHookColoursTheRowsItMarks)
{
    // The hook gets every row with a style to change. 乙's font colour applies across its whole
    // row, id column included. The background goes to rows whose id is above 2, which here is only
    // 丙.
    grid.DrawColumnCell = [](const ui::GridRow& row, ui::CellStyle& s) {
        if (row.text(QStringLiteral("mc")) == QStringLiteral("乙"))
            s.font = Qt::red;
        if (row.number(QStringLiteral("id")) > Currency::fromInt(2))
            s.background = QColor(225, 255, 225);
    };
    EXPECT_EQ(grid.model()->index(1, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    // 甲 is unmarked, so the foreground role holds no value.
    EXPECT_FALSE(grid.model()->index(0, 0).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(grid.model()->index(2, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(225, 255, 225));
}

TEST_F(DBGridTest, TitleClickAndBoldTitle)
{
    QSignalSpy clicks(&grid, &ui::DBGrid::TitleClick);
    const QHeaderView* header = grid.horizontalHeader();
    // The click lands five pixels into the third section, so TitleClick carries column index 2.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(2) + 5, 5));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 2);
    grid.setTitleBold(2, true);
    EXPECT_TRUE(grid.model()->headerData(2, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(grid.model()->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
}

// The arrow keys move between the cells; Tab, and Enter where it stands for Tab, leave the grid
// for the control after it, Shift+Tab for the one before it.
TEST_F(DBGridTest, TabAndEnterLeaveTheGridForTheNextControl)
{
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* inside = new ui::DBGrid(&window);
    auto* after = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* w : std::initializer_list<QWidget*>{before, inside, after})
        layout->addWidget(w);
    inside->setDataSource(DM1->DSghs1);
    inside->setColumns({{QStringLiteral("mc"), QStringLiteral("名称")}, {QStringLiteral("id"), QStringLiteral("编号")}});
    // EnterAsTab makes Return leave the grid as Tab does.
    inside->EnterAsTab = true;
    window.show();
    QApplication::setActiveWindow(&window);
    inside->setFocus();
    inside->setCurrentIndex(inside->model()->index(0, 0));
    // Right then Down from (0, 0) lands on (1, 1): the arrow keys stay inside the grid.
    QTest::keyClick(inside, Qt::Key_Right);
    QTest::keyClick(inside, Qt::Key_Down);
    const QModelIndex moved = inside->model()->index(1, 1);
    EXPECT_EQ(inside->currentIndex(), moved);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget* reached;
    } keys[] = {{Qt::Key_Tab, Qt::NoModifier, after}, {Qt::Key_Tab, Qt::ShiftModifier, before}, {Qt::Key_Return, Qt::NoModifier, after}};
    for (const auto& k : keys) {
        inside->setFocus();
        QTest::keyClick(inside, k.key, k.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), k.reached) << QKeySequence(k.key | k.modifiers).toString().toStdString();
        // Leaving the grid by any of these keys keeps its current cell.
        EXPECT_EQ(inside->currentIndex(), moved);
    }
}

}
