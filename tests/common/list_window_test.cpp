/*
 * Tests the list windows through ListFixture, using the vendor list (all rows) and the purchase
 * list (today's rows only). Clicks go to the toolbar buttons and popup actions, and the fixture's
 * fake user records each message box, answers questions from the queued user.answers and notes the
 * class of each modal dialog. Status bar panels show the row count or the day's totals and must
 * follow every deletion. Besides the refusals on closed or empty queries, the tests cover the
 * title-click sort, the row colours, reverse auditing with its stock change and rollback, the
 * modify dialog, printing, and keyboard handling.
 */
#include "ListFixture.h"
#include "platform/report/PreparedJob.h"
#include "platform/report/Report.h"
#include <QAction>
#include <sqlcipher/sqlite3.h>

namespace {

using ListWindowTest = ListFixture;

TEST_F(ListWindowTest, MasterListOpensOnAllRowsWithTheRowCount)
{
    addVendor(QStringLiteral("甲"));
    addVendor(QStringLiteral("乙"));
    auto* w = openVendors();
    // The master list opens on every row ordered by id, and panel 1 shows the row count.
    EXPECT_EQ(DM1->AQghs1->SQL.Text(), QStringLiteral("SELECT * FROM ghs\norder by id"));
    EXPECT_EQ(w->StatusBar1->panelText(1), QStringLiteral("2"));
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 2);
}

TEST_F(ListWindowTest, DayListShowsTodaysRowsAndTotalsInShortestForm)
{
    // Two rows are dated today and one on another day, so only two are shown.
    addPurchase(Today, QStringLiteral("笔"), QStringLiteral("2"), QStringLiteral("12.5"));
    addPurchase(Today, QStringLiteral("纸"), QStringLiteral("-1"), QStringLiteral("-0.25"));
    addPurchase(QStringLiteral("2026-03-14"), QStringLiteral("墨"), QStringLiteral("7"), QStringLiteral("70"));
    auto* w = openPurchases();
    EXPECT_EQ(DM1->AQcgfx1->RecordCount(), 2);
    // Panel 2 sums the quantities, 2 + -1 = 1, and panel 4 the amounts, 12.5 + -0.25 = 12.25,
    // written without trailing zeros.
    EXPECT_EQ(w->StatusBar1->panelText(2), QStringLiteral("1"));
    EXPECT_EQ(w->StatusBar1->panelText(4), QStringLiteral("12.25"));
    EXPECT_EQ(w->StatusBar1->panelText(6), QStringLiteral("默认显示当天数据"));
}

TEST_F(ListWindowTest, DayWithoutRowsShowsZeroAndRefusesWithNoDataMessages)
{
    auto* w = openPurchases();
    EXPECT_EQ(w->StatusBar1->panelText(2), QStringLiteral("0"));
    // With no rows both totals are a bare "0".
    EXPECT_EQ(w->StatusBar1->panelText(4), QStringLiteral("0"));
    const std::vector<std::pair<QToolButton*, QString>> refusals{
        {w->SB55, QStringLiteral("没有数据可修改，请先查询！")},
        {w->SB66, QStringLiteral("没有数据可删除，请先查询！")},
        {w->SB33, QStringLiteral("没有数据可反审，请先查询！")},
    };
    for (const auto& [button, text] : refusals) {
        user.messages.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(only().text, text);
        EXPECT_EQ(only().caption, QStringLiteral("警告"));
        EXPECT_EQ(only().icon, ui::Icon::Warning);
    }
    // None of the refusals opens a dialog.
    EXPECT_TRUE(user.modalClasses.empty());
}

TEST_F(ListWindowTest, ClosedQueryRefusesEveryActionButQuery)
{
    addVendor(QStringLiteral("甲"));
    auto* w = openVendors();
    DM1->AQghs1->Close();   // as when a picker or another window closed the shared query
    // These buttons all refuse on a closed query with the same message, and none of them reopens
    // it.
    for (QToolButton* b : {w->SB44, w->SB55, w->SB66, w->SB99}) {
        user.messages.clear();
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(only().text, QStringLiteral("数据表未打开，请先查询！")) << b->objectName().toStdString();
        EXPECT_EQ(only().icon, ui::Icon::Warning);
    }
    EXPECT_TRUE(user.modalClasses.empty());
    // The vendor row is still in the table after every refused action, delete included.
    EXPECT_EQ(count(QStringLiteral("ghs")), 1);
}

TEST_F(ListWindowTest, DeleteAsksFirstAndUpdatesTheRowCount)
{
    addVendor(QStringLiteral("甲"));
    addVendor(QStringLiteral("乙"));
    auto* w = openVendors();
    user.answers = {ui::Answer::Cancel};
    w->PopupMenu1->actions().at(0)->trigger();   // the popup's 删除 clicks the button
    EXPECT_EQ(only().text, QStringLiteral("确定要删除此厂商么？"));
    EXPECT_EQ(only().caption, QStringLiteral("提示"));
    EXPECT_EQ(only().buttons, ui::Buttons::OkCancel);
    // Cancel deletes nothing.
    EXPECT_EQ(count(QStringLiteral("ghs")), 2);

    // The current row decides what is deleted: here the first one, 甲.
    DM1->AQghs1->First();
    user.answers = {ui::Answer::Ok};
    QTest::mouseClick(w->SB66, Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("ghs")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select mc from ghs")), QStringLiteral("乙"));
    // The count panel drops from 2 to 1 straight after the deletion.
    EXPECT_EQ(w->StatusBar1->panelText(1), QStringLiteral("1"));
}

TEST_F(ListWindowTest, DeleteOnADayListRecountsTheRowsShown)
{
    addPurchase(Today, QStringLiteral("笔"), QStringLiteral("2"), QStringLiteral("12.5"));
    addPurchase(Today, QStringLiteral("纸"), QStringLiteral("3"), QStringLiteral("0.75"));
    addPurchase(QStringLiteral("2026-03-01"), QStringLiteral("墨"), QStringLiteral("7"), QStringLiteral("70"));
    auto* w = openPurchases();
    // The first of today's rows, 笔, is the one deleted.
    DM1->AQcgfx1->First();
    user.answers = {ui::Answer::Ok};
    QTest::mouseClick(w->SB66, Qt::LeftButton);
    EXPECT_EQ(only().text, QStringLiteral("确定要删除么？"));
    EXPECT_EQ(count(QStringLiteral("cgfx")), 2);
    // The totals are summed again over today's remaining row, quantity 3 and amount 0.75.
    EXPECT_EQ(w->StatusBar1->panelText(2), QStringLiteral("3"));      // not the 10 of the whole table
    EXPECT_EQ(w->StatusBar1->panelText(4), QStringLiteral("0.75"));
    // The recount leaves the query at its end.
    EXPECT_TRUE(DM1->AQcgfx1->Eof());
}

TEST_F(ListWindowTest, TitleClickTogglesTheSortAndMovesTheBoldTitle)
{
    addVendor(QStringLiteral("b"), QStringLiteral("2"));
    addVendor(QStringLiteral("a"), QStringLiteral("1"));
    addVendor(QStringLiteral("c"), QStringLiteral("3"));
    auto* w = openVendors();
    // The bold title is read from the header's font role.
    auto bold = [w](int c) { return w->DBGrid1->model()->headerData(c, Qt::Horizontal, Qt::FontRole).value<QFont>().bold(); };
    auto firstName = [w] { return w->DBGrid1->model()->index(0, 0).data().toString(); };

    // A first click on a column sorts it ascending, a second click on it sorts it descending, and
    // a click on another column starts that one ascending and moves the bold title there.
    w->DBGrid1TitleClick(0);
    EXPECT_EQ(DM1->AQghs1->Sort(), QStringLiteral("mc ASC"));
    EXPECT_EQ(firstName(), QStringLiteral("a"));
    EXPECT_TRUE(bold(0));
    w->DBGrid1TitleClick(0);
    EXPECT_EQ(DM1->AQghs1->Sort(), QStringLiteral("mc DESC"));
    EXPECT_EQ(firstName(), QStringLiteral("c"));
    w->DBGrid1TitleClick(1);
    EXPECT_EQ(DM1->AQghs1->Sort(), QStringLiteral("lxr ASC"));
    EXPECT_FALSE(bold(0));
    EXPECT_TRUE(bold(1));

    // On a closed query a title click changes neither the sort nor the bold title.
    DM1->AQghs1->Close();   // a closed list does not sort
    w->DBGrid1TitleClick(0);
    EXPECT_TRUE(bold(1));
}

TEST_F(ListWindowTest, RedRuleAndAuditBackground)
{
    addPurchase(Today, QStringLiteral("退"), QStringLiteral("-1"), QStringLiteral("-5"));
    // The fifth argument marks this row as not audited; rows added without it read back as
    // audited.
    addPurchase(Today, QStringLiteral("零"), QStringLiteral("0"), QStringLiteral("0"), AuditMark::NotAudited);
    addPurchase(Today, QStringLiteral("进"), QStringLiteral("4"), QStringLiteral("8"));
    auto* w = openPurchases();
    auto* m = w->DBGrid1->model();
    const QColor red(255, 0, 0), green(225, 255, 225);
    // The returned row and the zero, unaudited row show red text, only the unaudited row gets the
    // light green background, and the audited positive row gets neither.
    EXPECT_EQ(m->index(0, 2).data(Qt::ForegroundRole).value<QColor>(), red);
    EXPECT_FALSE(m->index(0, 2).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(m->index(1, 0).data(Qt::ForegroundRole).value<QColor>(), red);
    EXPECT_EQ(m->index(1, 4).data(Qt::BackgroundRole).value<QColor>(), green);
    EXPECT_FALSE(m->index(2, 3).data(Qt::ForegroundRole).isValid());
    EXPECT_FALSE(m->index(2, 3).data(Qt::BackgroundRole).isValid());
}

TEST_F(ListWindowTest, ReverseAuditUndoesOnceAndRefusesTheSecondTime)
{
    exec(QStringLiteral("insert into sp(ppgg,kcsl) values('笔',10)"));
    addPurchase(Today, QStringLiteral("笔"), QStringLiteral("4"), QStringLiteral("8"));
    auto* w = openPurchases();

    // Cancel leaves the audit mark as it was.
    user.answers = {ui::Answer::Cancel};
    QTest::mouseClick(w->SB33, Qt::LeftButton);
    EXPECT_EQ(only().text, QStringLiteral("确定要反审么？"));
    EXPECT_EQ(scalar(QStringLiteral("select shbj from cgfx")), AuditMark::Audited);

    user.answers = {ui::Answer::Ok};
    QTest::mouseClick(w->SB33, Qt::LeftButton);
    EXPECT_EQ(scalar(QStringLiteral("select shbj from cgfx")), AuditMark::NotAudited);
    // Reverse auditing takes the purchase back out of stock: 10 - 4 = 6.
    EXPECT_EQ(scalar(QStringLiteral("select kcsl from sp")), QStringLiteral("6"));

    user.messages.clear();
    // A second reverse audit is refused, and the stock stays at 6.
    QTest::mouseClick(w->SB33, Qt::LeftButton);
    EXPECT_EQ(only().text, QStringLiteral("数据已经反审！"));
    EXPECT_EQ(only().caption, QStringLiteral("警告"));
    EXPECT_EQ(scalar(QStringLiteral("select kcsl from sp")), QStringLiteral("6"));
}

TEST_F(ListWindowTest, ReverseAuditThatFailsLeavesNothingChanged)
{
    exec(QStringLiteral("insert into sp(ppgg,kcsl) values('笔',10)"));
    addPurchase(Today, QStringLiteral("笔"), QStringLiteral("4"), QStringLiteral("8"));
    auto* w = openPurchases();
    // The trigger makes the audit-mark update fail after the user confirms.
    exec(QStringLiteral("create trigger refuse before update of shbj on cgfx begin select raise(abort, 'refused'); end"));
    user.answers = {ui::Answer::Ok};
    QTest::mouseClick(w->SB33, Qt::LeftButton);   // the error box of the application shows the failure
    // Two messages are shown: the question and the error.
    ASSERT_EQ(user.messages.size(), 2u);
    EXPECT_EQ(user.last().icon, ui::Icon::Error);
    // The stock change is undone with the failed mark, so both must happen in one transaction.
    EXPECT_EQ(scalar(QStringLiteral("select kcsl from sp")), QStringLiteral("10"));
    EXPECT_EQ(scalar(QStringLiteral("select shbj from cgfx")), AuditMark::Audited);
}

TEST_F(ListWindowTest, ModifyRefusesAnAuditedRowAndOpensTheDialogOnAReversedOne)
{
    addPurchase(Today, QStringLiteral("笔"), QStringLiteral("4"), QStringLiteral("8"));
    addPurchase(Today, QStringLiteral("纸"), QStringLiteral("1"), QStringLiteral("2"), AuditMark::NotAudited);
    auto* w = openPurchases();
    // The first row, 笔, is audited, so modifying it is refused.
    DM1->AQcgfx1->First();
    QTest::mouseClick(w->SB55, Qt::LeftButton);
    EXPECT_EQ(only().text, QStringLiteral("审核数据不可修改，请先反审！"));
    EXPECT_TRUE(user.modalClasses.empty());

    DM1->AQcgfx1->Next();
    bool shown = false;
    // The check runs when the dialog opens; an ASSERT failing inside it leaves only the lambda.
    inDialog<TFtjtestcg>([&shown](TFtjtestcg* d) {
        ASSERT_TRUE(d);
        shown = true;
        EXPECT_EQ(d->windowTitle(), QStringLiteral("修改采购"));
        EXPECT_EQ(d->ST1->text(), QStringLiteral("修改"));
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("纸"));
        EXPECT_EQ(d->Edit3->text(), QStringLiteral("2"));
    });
    QTest::mouseClick(w->SB55, Qt::LeftButton);
    EXPECT_TRUE(shown);
    // The dialog's global pointer is cleared once the dialog has closed.
    EXPECT_EQ(Ftjtestcg, nullptr);
}

TEST_F(ListWindowTest, PrintTakesTheListsQueryAndItsTotalPanels)
{
    using namespace report;
    Report rpt;
    ListPrintForm form;
    // makePurchasePrintForm builds the purchase print form into rpt, and the list's print button
    // prints through it.
    makePurchasePrintForm(rpt, form);
    int previews = 0;
    // The hook only counts previews and generates no pages.
    rpt.OnPreview = [&previews](PreparedJob&) { ++previews; };

    auto* w = openPurchases();
    QTest::mouseClick(w->SB88, Qt::LeftButton);
    EXPECT_EQ(only().text, QStringLiteral("没有数据可打印，请先查询！"));
    EXPECT_EQ(previews, 0);

    addPurchase(Today, QStringLiteral("笔"), QStringLiteral("2"), QStringLiteral("12.5"));
    // The day list reads its rows when it opens, so the window is reopened to see the new
    // purchase.
    w->close();
    w = openPurchases();
    QTest::mouseClick(w->SB88, Qt::LeftButton);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(rpt.DataSet, DM1->AQcgfx1);
    // The total labels take the texts of the status bar's total panels, 2 and 12.5.
    EXPECT_EQ(form.totalLabels[0]->Caption, QStringLiteral("2"));
    EXPECT_EQ(form.totalLabels[1]->Caption, QStringLiteral("12.5"));
    EXPECT_TRUE(form.QRLdw->Caption.endsWith(QStringLiteral("采购明细表")));
}

TEST_F(ListWindowTest, EscClosesTheListAndItsQuery)
{
    addVendor(QStringLiteral("甲"));
    auto* w = openVendors();
    QTest::keyClick(w->DBGrid1, Qt::Key_Escape);
    // The window deletes itself later, so deferred deletes are flushed before checking the vendors
    // pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vendors.isNull());
    EXPECT_EQ(Ftestghs, nullptr);
    // Closing the list also closes the query it shares.
    EXPECT_FALSE(DM1->AQghs1->Active());
}

// Enter in the grid moves the focus on as Tab does: out of the grid to the first button, the
// row staying where it was.
TEST_F(ListWindowTest, EnterInTheGridMovesTheFocusOnAsTabDoes)
{
    addVendor(QStringLiteral("甲"));
    auto* w = openVendors();
    // Focus only moves in an active window.
    QApplication::setActiveWindow(w);
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
        w->DBGrid1->setFocus();
        w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(0, 0));
        QTest::keyClick(w->DBGrid1, key);
        EXPECT_EQ(QApplication::focusWidget(), w->SB44) << QKeySequence(key).toString().toStdString();
        // Neither key moves the current row.
        EXPECT_EQ(w->DBGrid1->currentIndex(), w->DBGrid1->model()->index(0, 0));
    }
}


// A damaged page is told for what it is: the row is not taken for one deleted elsewhere, and
// the list keeps it.
TEST_F(ListWindowTest, AReReadThatMeetsADamagedFileShowsThatErrorAndKeepsTheRow)
{
    addVendor(QStringLiteral("甲"));
    addVendor(QStringLiteral("乙"));
    auto* w = openVendors();
    DM1->AQghs1->Last();
    // Another program writes (so that this one reads the file anew), then the vendors' page is spoilt.
    const QString file = ProgramFolder::file(Schema::DatabaseFileName);
    // A second connection opens the same keyed file with a busy timeout of 1000 ms.
    sqlite3* other = Connection::openKeyed(file, Schema::DatabasePassword, 1000);
    // The TRUNCATE checkpoint copies the write-ahead log into the main file and empties the log,
    // so what is read next comes from the bytes spoilt below.
    ASSERT_EQ(sqlite3_exec(other, "update danwei set mcdy=mcdy; PRAGMA wal_checkpoint(TRUNCATE);", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close_v2(other);
    const qint64 page = scalar(QStringLiteral("select rootpage from sqlite_master where name='ghs'")).toLongLong();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The offset assumes 1024-byte pages numbered from 1, and it lands 200 bytes into the ghs root
    // page.
    f.seek((page - 1) * 1024 + 200);
    f.write(QByteArray(32, '\xa5'));
    f.close();

    // Modify reads the current row again and so meets the damaged page.
    QTest::mouseClick(w->SB55, Qt::LeftButton);
    EXPECT_EQ(user.texts(), QStringList{QStringLiteral("数据文件已损坏或不是本软件的数据文件。请用数据恢复功能恢复最近的备份。"
                                                       "\n（详细信息：database disk image is malformed）")});
    EXPECT_EQ(user.last().icon, ui::Icon::Error);
    EXPECT_TRUE(user.modalClasses.empty());
    // The grid keeps both rows, the count stays 2, and the current row is still the last one, 乙.
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 2);
    EXPECT_EQ(w->StatusBar1->panelText(1), QStringLiteral("2"));
    EXPECT_EQ(DM1->AQghs1->FieldByName(QStringLiteral("mc")).AsString(), QStringLiteral("乙"));
}

}
