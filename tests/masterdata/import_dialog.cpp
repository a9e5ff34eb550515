/*
 * Runs the import dialog TFdr1 for each table tag on workbooks from the tests' fixtures folder,
 * then checks the rows inserted, the message shown and the state of the connection and list
 * queries. The run helper queues a modal step that acts in the dialog and records its result, then
 * starts the dialog through TFdr1::run. The import helper types a workbook path into Edit2 and
 * presses 导入. A result of -1 means the step left the dialog open, which is how a failed import
 * shows.
 */
#include "ProgramFolderFixture.h"
#include "SmallWorkbook.h"
#include "masterdata/Import.h"
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Resolves a file name under TESTS_DIR/fixtures.
QString fixture(const QString& name)
{
    return QDir(QStringLiteral(TESTS_DIR)).filePath(QStringLiteral("fixtures/") + name);
}

class ImportDialog : public ProgramFolderFixture {
protected:
    // Runs the dialog of a table tag; `step` acts in it and the dialog's result comes back.
    int run(const QString& tag, std::function<void(TFdr1*)> step)
    {
        int result = -1;
        // The step runs while the dialog is modal, before TFdr1::run returns, and writes result
        // through the captured reference; the value it returns becomes the dialog's modal result.
        user.modalSteps.push_back([&](QDialog* d) {
            step(static_cast<TFdr1*>(d));
            // -1 marks a dialog the step left open, as a failed import does; otherwise the
            // dialog's own result is kept.
            result = d->isVisible() ? -1 : d->result();
            return d->result();
        });
        TFdr1::run(&owner, tag);
        return result;
    }
    // Chooses a workbook and presses 导入.
    int import(const QString& tag, const QString& workbook)
    {
        return run(tag, [&](TFdr1* d) {
            d->Edit2->setText(workbook);
            QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        });
    }
    void expectLastMessage(const QString& text, const QString& caption, ui::Icon icon)
    {
        ASSERT_FALSE(user.messages.empty());
        EXPECT_EQ(user.last().text, text);
        EXPECT_EQ(user.last().caption, caption);
        EXPECT_EQ(user.last().icon, icon);
    }
    // Parent passed to TFdr1::run; it lives as long as the test.
    QWidget owner;
};

}

TEST_F(ImportDialog, AVendorSheetImportedTwiceInsertsItsRowsOnce)
{
    // 宏达五金 already exists with lxr 原有, so the sheet's row for that name must be skipped, not
    // update it.
    exec(QStringLiteral("insert into ghs (mc, lxr) values ('宏达五金', '原有')"));
    EXPECT_EQ(import(QStringLiteral("ghs"), fixture(QStringLiteral("vendors.xls"))), QDialog::Accepted);
    expectLastMessage(QStringLiteral("批量导入成功!"), QStringLiteral("提示"), ui::Icon::Information);
    EXPECT_EQ(import(QStringLiteral("ghs"), fixture(QStringLiteral("vendors.xls"))), QDialog::Accepted);

    // Two imports of the same sheet still give two rows: one vendor already present and one added
    // once.
    EXPECT_EQ(count(QStringLiteral("ghs")), 2);
    EXPECT_EQ(scalar(QStringLiteral("select lxr from ghs where mc='宏达五金'")), QStringLiteral("原有"));
    // '' inside the SQL literal is an escaped quote, matching a vendor name that contains an
    // apostrophe.
    EXPECT_EQ(scalar(QStringLiteral("select lxdh||'/'||yb||'/'||lxdz from ghs where mc='老王''食品'")),
              QStringLiteral("0571-8888/310000/杭州市"));
    // The list's query shows the table again, in its natural order.
    EXPECT_TRUE(DM1->AQghs1->Active());
    EXPECT_EQ(DM1->AQghs1->SQL.Text(), QStringLiteral("select * from ghs"));
    EXPECT_EQ(DM1->AQghs1->RecordCount(), 2);
}

TEST_F(ImportDialog, AMemberSheetInsertsOnlyTheCardsNotKnown)
{
    // Card 0002 already exists, so the sheet's row for it is skipped; new cards follow it by id,
    // after the walk-in row 0.
    exec(QStringLiteral("insert into kh (bm, mc) values ('0002', '已有会员')"));
    EXPECT_EQ(import(QStringLiteral("kh"), fixture(QStringLiteral("members.xls"))), QDialog::Accepted);
    EXPECT_EQ(scalar(QStringLiteral("select group_concat(bm||':'||mc, ' ') from (select * from kh order by id)")),
              QStringLiteral("0:无卡顾客 0002:已有会员 0001:李一 0003:李三"));
    // typeof real shows zk is stored as a number; csrq and kkrq keep the shapes 19800101 and
    // 2024-01-05.
    EXPECT_EQ(scalar(QStringLiteral("select typeof(zk)||zk||'/'||zxf||'/'||csrq||'/'||kkrq||'/'||ztbj from kh where bm='0001'")),
              QStringLiteral("real0.9/100.0/19800101/2024-01-05/可用"));
}

// A sheet that holds card "0" cannot replace or double the walk-in customer: her card is known.
// (Every cell holds a text: the small workbook writer stores no empty cells.)
TEST_F(ImportDialog, AMemberSheetLeavesTheWalkInCustomerAsSheIs)
{
    const QString sheet = folder.filePath(QStringLiteral("walk-in.xls"));
    // Writes a header row and two data rows, the first of them for card 0.
    ASSERT_TRUE(SmallWorkbook({QStringLiteral("会员卡号,会员姓名,性别,会员等级,会员折扣,总积分,总消费,证件编码,邮政编码,出生日期,"
                                              "联系方式,联系地址,备注,开卡日期,可用标记").split(u','),
                               QStringLiteral("0,张三,男,金卡,0.8,500,900,110101,100080,19800101,139,北京,老顾客,2024-01-05,不可用").split(u','),
                               QStringLiteral("0005,李五,女,普通,1,0,0,110102,100081,19900202,138,上海,新顾客,2024-01-05,可用").split(u',')})
                    .write(sheet));
    EXPECT_EQ(import(QStringLiteral("kh"), sheet), QDialog::Accepted) << user.texts().join(u'|').toStdString();
    // Card 0 keeps its empty xb and kkrq and its 无卡顾客 level, so the sheet's 张三 row is dropped
    // whole, while 0005 is added.
    EXPECT_EQ(rows(QStringLiteral("select bm,mc,xb,dj,zk,zjf,zxf,kkrq,ztbj from kh order by id")),
              QStringList({QStringLiteral("0 / 无卡顾客 /  / 无卡顾客 / 1 / 0 / 0 /  / 可用"),
                           QStringLiteral("0005 / 李五 / 女 / 普通 / 1 / 0 / 0 / 2024-01-05 / 可用")}));
}

TEST_F(ImportDialog, AGoodsSheetImportedTwiceDoublesItsRows)
{
    import(QStringLiteral("sp"), fixture(QStringLiteral("goods.xls")));
    import(QStringLiteral("sp"), fixture(QStringLiteral("goods.xls")));
    // Goods are not matched against existing rows, so the same two-row sheet imported twice gives
    // four rows.
    EXPECT_EQ(count(QStringLiteral("sp")), 4);
    // jj=3.456 shows the cost keeps all three decimals.
    EXPECT_EQ(count(QStringLiteral("sp"), QStringLiteral("txm='0012' and jj=3.456 and ztbj='不打折'")), 2);
    EXPECT_EQ(DM1->AQsp1->RecordCount(), 4);
}

TEST_F(ImportDialog, AGiftSheetIsInserted)
{
    import(QStringLiteral("zp"), fixture(QStringLiteral("gifts.xls")));
    // Quantities and jfjs come back as reals, such as 10.0 and 500.0.
    EXPECT_EQ(scalar(QStringLiteral("select group_concat(txm||':'||sl||':'||jfjs, ' ') from zp")),
              QStringLiteral("Z001:10.0:500.0 Z002:5.0:800.0"));
}

TEST_F(ImportDialog, AFailingSheetInsertsNothingAndTheDialogStays)
{
    const QString failed = QStringLiteral("批量导入失败!");
    const struct {
        QString tag, workbook, message;
    } cases[] = {
        {QStringLiteral("ghs"), fixture(QStringLiteral("vendors-without-remark.xls")), failed},
        {QStringLiteral("sp"), fixture(QStringLiteral("goods-bad-price.xls")), failed},   // its first row is sound
        {QStringLiteral("ghs"), fixture(QStringLiteral("missing.xls")),
         failed + QStringLiteral("\n找不到文件“%1”。").arg(fixture(QStringLiteral("missing.xls")))},
        // A unit cost divided by a quantity of 0 shows #DIV/0!; the sheet's first row is sound.
        {QStringLiteral("sp"), fixture(QStringLiteral("goods-formula-error.xls")),
         failed + QStringLiteral("\n单元格H3（库存单价）的公式没有可用的结果，请把公式改成数值后再导入。")},
    };
    for (const auto& c : cases) {
        user.messages.clear();
        // A failure leaves the dialog open, so run reports -1.
        EXPECT_EQ(import(c.tag, c.workbook), -1) << c.workbook.toStdString();
        expectLastMessage(c.message, QStringLiteral("警告"), ui::Icon::Warning);
        // Zero rows, even for sheets whose first row is sound, shows the whole import is undone; a
        // transaction depth of 0 shows none was left open.
        EXPECT_EQ(count(c.tag), 0) << c.workbook.toStdString();
        EXPECT_TRUE((DM1->ADOC1->transactionDepth()) == 0);
    }
}

// A card or a vendor name repeated in the sheet is skipped like one already in the table.
TEST_F(ImportDialog, OfARepeatedCardOrVendorNameOnlyTheFirstRowIsInserted)
{
    exec(QStringLiteral("insert into kh (bm, mc) values ('0009', '已有会员')"));
    EXPECT_EQ(import(QStringLiteral("kh"), fixture(QStringLiteral("members-repeated.xls"))), QDialog::Accepted);
    EXPECT_EQ(import(QStringLiteral("ghs"), fixture(QStringLiteral("vendors-repeated.xls"))), QDialog::Accepted);
    // 0009 existed already; of the sheet's repeated cards only 0101 and 0102 arrive with their
    // card date, while the walk-in and 0009 have none, shown empty by ifnull.
    EXPECT_EQ(scalar(QStringLiteral("select group_concat(bm||':'||mc||':'||ifnull(kkrq,''), ' ') from (select * from kh order by id)")),
              QStringLiteral("0:无卡顾客: 0009:已有会员: 0101:李一:2024-01-05 0102:李二:2024-01-05"));
    EXPECT_EQ(scalar(QStringLiteral("select group_concat(mc||':'||lxr, ' ') from (select * from ghs order by id)")),
              QStringLiteral("宏达五金:张三 新兴食品:李四"));
    EXPECT_EQ(DM1->AQghs1->RecordCount(), 2);
}

// FreeXL reads a formula cell as empty; the import takes the result the suite stored with it.
TEST_F(ImportDialog, FormulaCellsBringTheirResultsAndAFormulaFilledDownBringsNoRow)
{
    EXPECT_EQ(import(QStringLiteral("sp"), fixture(QStringLiteral("goods-formulas.xls"))), QDialog::Accepted);
    // Only two rows arrive even though the formulas are filled further down, and kcje holds each
    // formula's stored result.
    EXPECT_EQ(scalar(QStringLiteral("select group_concat(txm||':'||ppgg||':'||kcje, ' ') from (select * from sp order by id)")),
              QStringLiteral("0012:可乐500ml:50.4 0013:薯片:34.56"));
}

// Date cells under 开卡日期 become the program's "yyyy-mm-dd", under 出生日期 its "yyyymmdd",
// which the card date range of the member query and the birthday reminder compare.
TEST_F(ImportDialog, DateCellsAreStoredAsTheProgramWritesThoseDates)
{
    EXPECT_EQ(import(QStringLiteral("kh"), fixture(QStringLiteral("members-dates.xls"))), QDialog::Accepted);
    // The walk-in row 0 has no dates; 0103's card date keeps its time 09:30:00 after the date.
    EXPECT_EQ(scalar(QStringLiteral("select group_concat(bm||':'||ifnull(csrq,'')||':'||kkrq, ' ') from (select * from kh order by id)")),
              QStringLiteral("0:: 0101:19810205:2024-02-29 0102:19901231:2024-03-01 0103:19850615:2024-03-02 09:30:00 "
                             "0104:19700101:2024-01-05"));
}

TEST_F(ImportDialog, EveryTemplateHoldsTheHeadingsOfItsStatement)
{
    // The templates are read from the resources folder two levels above TESTS_DIR, so each shipped
    // template must import without failing.
    const QDir resources(QDir(QStringLiteral(TESTS_DIR)).filePath(QStringLiteral("../../resources/数据导入模版")));
    const std::pair<QString, QString> kinds[] = {{QStringLiteral("ghs"), QStringLiteral("厂商资料.xls")},
                                                 {QStringLiteral("kh"), QStringLiteral("会员资料.xls")},
                                                 {QStringLiteral("sp"), QStringLiteral("商品资料.xls")},
                                                 {QStringLiteral("zp"), QStringLiteral("赠品资料.xls")}};
    for (const auto& [tag, name] : kinds) {
        user.messages.clear();
        import(tag, resources.filePath(name));
        expectLastMessage(QStringLiteral("批量导入成功!"), QStringLiteral("提示"), ui::Icon::Information);
    }
}

TEST_F(ImportDialog, CaptionTemplateAndTheShell)
{
    // SpeedButton1 hands the template path to the shell: the first click succeeds, and the second,
    // with the shell failing, must warn naming the file.
    run(QStringLiteral("ghs"), [&](TFdr1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("导入厂商资料"));
        EXPECT_EQ(d->ST->text(), QStringLiteral("ghs"));
        EXPECT_EQ(d->Edit1->text(), ProgramFolder::file(QStringLiteral("数据导入模版/厂商资料.xls")));
        QTest::mouseClick(d->SpeedButton1, Qt::LeftButton);
        user.shellSucceeds = false;
        QTest::mouseClick(d->SpeedButton1, Qt::LeftButton);
    });
    ASSERT_EQ(user.shellOpened.size(), 2u);
    EXPECT_EQ(user.shellOpened[0], QUrl::fromLocalFile(ProgramFolder::file(QStringLiteral("数据导入模版/厂商资料.xls"))));
    expectLastMessage(QStringLiteral("无法打开“%1”。").arg(ProgramFolder::file(QStringLiteral("数据导入模版/厂商资料.xls"))),
                      QStringLiteral("警告"), ui::Icon::Warning);
}

TEST_F(ImportDialog, EnterChoosesTheSourceWhenEmptyAndImportsOtherwise)
{
    // The queued file name answers the file chooser: the first Enter in an empty Edit2 only fills
    // it, and the second Enter imports and closes with Accepted.
    user.fileNames.push_back(fixture(QStringLiteral("gifts.xls")));
    const int result = run(QStringLiteral("zp"), [&](TFdr1* d) {
        EXPECT_TRUE(d->Edit2->hasFocus() || d->focusWidget() == d->Edit2);
        QTest::keyClick(d->Edit2, Qt::Key_Return);
        EXPECT_EQ(d->Edit2->text(), fixture(QStringLiteral("gifts.xls")));
        EXPECT_EQ(count(QStringLiteral("zp")), 0);
        QTest::keyClick(d->Edit2, Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(count(QStringLiteral("zp")), 2);
}

TEST_F(ImportDialog, AnEmptySourceIsRefusedAndEscCloses)
{
    // Blanks count as empty: the refusal leaves the dialog open, and Escape then rejects it; a
    // single message shows Escape raised none.
    const int result = run(QStringLiteral("ghs"), [&](TFdr1* d) {
        d->Edit2->setText(QStringLiteral("   "));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        expectLastMessage(QStringLiteral("导入源文件不可为空！"), QStringLiteral("提示"), ui::Icon::Information);
        QTest::keyClick(d->Edit2, Qt::Key_Escape);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(user.messages.size(), 1u);
}

TEST_F(ImportDialog, AFailedReconnectKeepsTheProgramConnected)
{
    const QString db = ProgramFolder::file(Schema::DatabaseFileName);
    // Renaming the database file away makes the import's reconnect fail.
    ASSERT_TRUE(QFile::rename(db, db + QStringLiteral(".away")));
    // The open connection still reaches the file it opened.
    EXPECT_EQ(import(QStringLiteral("ghs"), fixture(QStringLiteral("vendors.xls"))), -1);
    expectLastMessage(QStringLiteral("连接ACCESS失败!"), QStringLiteral("警告"), ui::Icon::Warning);
    // The program keeps its earlier connection, ghs stays empty and AQghs1 stays open.
    EXPECT_TRUE(DM1->ADOC1->Connected());
    EXPECT_EQ(count(QStringLiteral("ghs")), 0);
    EXPECT_TRUE(DM1->AQghs1->Active());
}
