/*
 * Tests the member dialog TFtjkh1 as the member list TFkh1 from MembersFixture opens it. Each test
 * first hands inDialog the steps to take inside the dialog, then presses SB44 or double-clicks the
 * grid, and those steps run while the dialog is modal. Checks inside the steps follow focus, field
 * text and visibility as the dialog refuses or saves. Checks after the dialog closes compare the
 * messages shown, in order, with the kh rows now in the file. MemberDialog adds a step that picks
 * a level in the TFdj1 picker and a one-expression read of a member row.
 */
#include "masterdata/LevelList.h"
#include "masterdata/MemberDialog.h"
#include "members_fixture.h"
#include "OtherProgram.h"
#include <sqlcipher/sqlite3.h>

namespace {

class MemberDialog : public MembersFixture {
protected:
    // Picks the level of that name in the level picker that the step opens.
    void pickLevelWhenOpened(const QString& level)
    {
        inDialog<TFdj1>([level](TFdj1* d) {
            Query* q = DM1->AQdj1;
            // Walks AQdj1 from its first row until dj equals level, so the current row is that
            // level when xuan is pressed; the empty loop body is intended, because the for header
            // does the stepping.
            for (q->First(); !q->Eof() && q->FieldByName("dj").AsString() != level; q->Next()) {}
            QTest::mouseClick(d->xuan, Qt::LeftButton);
            // Taking a level hides the picker.
            EXPECT_FALSE(d->isVisible());
        });
    }
    // Answers the columns expression from the kh row whose bm is card; card goes through
    // Sql::quote, and columns is pasted into the statement as it is.
    QString member(const QString& card, const QString& columns)
    {
        return scalar(QStringLiteral("select %1 from kh where bm=%2").arg(columns, Sql::quote(card)));
    }
};

TEST_F(MemberDialog, AddRefusesInScreenOrderThenSavesAndKeepsSexAndLevelForTheNext)
{
    exec("insert into dj (dj,zk) values('金卡',0.85)");
    openMembers();
    inDialog<TFtjkh1>([this](TFtjkh1* d) {
        EXPECT_EQ(d->windowTitle(), "新增会员资料");
        EXPECT_EQ(d->ST1->text(), "新增");
        EXPECT_TRUE(d->bm->hasFocus());
        EXPECT_EQ(d->mc->text(), "未知");
        EXPECT_EQ(d->xb->currentText(), "女");
        EXPECT_EQ(d->zk->text(), "1");
        EXPECT_EQ(d->zjf->text(), "0");
        EXPECT_EQ(d->zxf->text(), "0");
        EXPECT_TRUE(d->dj->isReadOnly());
        EXPECT_TRUE(d->zk->isReadOnly());

        // Saving with bm empty is refused and focus stays on bm; this is the first of the three
        // messages checked once the dialog has closed.
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(d->bm->hasFocus());
        // The spaces are typed as well; the row read back at the end is found with bm exactly
        // 8001.
        QTest::keyClicks(d->bm, " 8001 ");
        d->mc->selectAll();
        QTest::keyClick(d->mc, Qt::Key_Backspace);
        EXPECT_EQ(d->mc->text(), "未知");   // an emptied name reads "未知" at once
        // A sex made only of spaces counts as empty, so this is the second refusal and focus moves
        // to xb.
        d->xb->setEditText("  ");
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(d->xb->hasFocus());
        // With xb filled, dj is the only required field still empty, which gives the third
        // refusal.
        d->xb->setCurrentText("男");
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(d->dj->hasFocus());

        QTest::keyClicks(d->csrq, "1981x02.057");   // digits and "." only, eight at most
        // The x is dropped and typing stops at eight characters: of 198102.057 only 198102.0 is
        // kept.
        EXPECT_EQ(d->csrq->text(), "198102.0");
        QTest::keyClicks(d->yb, "10a0.0123");
        // The letter is refused here too, and of 100.0123 only 100.01 remains.
        EXPECT_EQ(d->yb->text(), "100.01");
        d->zjf->selectAll();
        QTest::keyClicks(d->zjf, "12.3.456");
        // The second dot is dropped. The saved row holds 12.35, so 12.3456 is rounded on save.
        EXPECT_EQ(d->zjf->text(), "12.3456");
        pickLevelWhenOpened("金卡");
        QTest::mouseClick(d->SpeedButton1, Qt::LeftButton);
        EXPECT_EQ(d->dj->text(), "金卡");
        // The picker fills dj and copies that level's zk, which is 0.85 for the 金卡 row inserted
        // above.
        EXPECT_EQ(d->zk->text(), "0.85");
        d->lxdh->setText("138");
        d->bz->setText(" 老客 ");
        // This save succeeds: the dialog stays open for the next member, clears the fields, sets
        // zjf back to 0 and keeps xb, dj and zk.
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);

        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->zjf->text(), "0");
        for (QLineEdit* e : {d->bm, d->csrq, d->yb, d->lxdh, d->bz})
            EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
        EXPECT_EQ(d->mc->text(), "未知");
        EXPECT_EQ(d->xb->currentText(), "男");
        EXPECT_EQ(d->dj->text(), "金卡");
        EXPECT_EQ(d->zk->text(), "0.85");
        EXPECT_TRUE(d->bm->hasFocus());
        // Escape in bm closes the dialog.
        QTest::keyClick(d->bm, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    });
    QTest::mouseClick(list->SB44, Qt::LeftButton);
    expectMessages({{"会员卡号不可为空！", "提示"}, {"会员性别不可为空！", "提示"}, {"会员等级不可为空！", "提示"}});
    // bz is stored trimmed, zxf reads 0.0, kkrq is the fixture's day and ztbj is 可用, though none
    // of these three was typed.
    EXPECT_EQ(member("8001", "mc||'/'||xb||'/'||csrq||'/'||yb||'/'||dj||'/'||zk||'/'||zjf||'/'||zxf||'/'||lxdh||'/'||bz||'/'||kkrq||'/'||ztbj"),
              "未知/男/198102.0/100.01/金卡/0.85/12.35/0.0/138/老客/2026-03-15/可用");
    // The dialog's global pointer is cleared once the dialog has closed.
    EXPECT_EQ(Ftjkh1, nullptr);
}

TEST_F(MemberDialog, CardNumbersAreUniqueWhenTrimmedAndAQuoteIsJustACharacter)
{
    addMember("A'1", "甲");
    openMembers();
    inDialog<TFtjkh1>([](TFtjkh1* d) {
        d->dj->setText("无卡顾客");
        // With the spaces trimmed this matches the stored A'1, so the save is refused and mc keeps
        // what was typed.
        d->bm->setText("  A'1 ");
        d->mc->setText("乙");
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(d->bm->hasFocus());
        EXPECT_EQ(d->mc->text(), "乙");   // refused: nothing cleared
        d->bm->setText(" 0");   // the walk-in customer's card
        // Card 0 is held by the walk-in row that a new shop already has, so this is the second
        // refusal.
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(d->bm->hasFocus());
        // A'2 is free and is saved with the 乙 that is still typed in mc.
        d->bm->setText("A'2");
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        // Quotes and an equals sign are kept as plain characters of the card; the save matches no
        // existing card and stores the text literally.
        d->bm->setText("A' or '1'='1");
        d->mc->setText("丙");
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    QTest::mouseClick(list->SB44, Qt::LeftButton);
    expectMessages({{"会员卡号不可重复！", "警告"}, {"会员卡号不可重复！", "警告"}});
    EXPECT_EQ(scalar("select group_concat(bm||':'||mc, ' ') from (select * from kh order by id)"),
              "0:无卡顾客 A'1:甲 A'2:乙 A' or '1'='1:丙");
    EXPECT_EQ(DM1->AQkh1->RecordCount(), 4);   // the added rows stay in the list
}

TEST_F(MemberDialog, ModifyIsTheAdministratorsAndRenewsTheCardDateButNotTheState)
{
    addMember("1", "甲", {{"xb", "女"}, {"dj", "金卡"}, {"zk", "0.9"}, {"zjf", "30"}, {"csrq", "19800101"},
                          {"kkrq", "2020-01-01"}, {"ztbj", "不可用"}});
    addMember("2", "乙");
    openMembers();
    // For an operator who is not the administrator, SB55 and a grid double-click are both refused,
    // and no dialog opens.
    LoggedIn::operatorName = "收银员";
    QTest::mouseClick(list->SB55, Qt::LeftButton);
    emit list->DBGrid1->DblClick();
    expectMessages({{"对不起，你无权修改会员资料！", "警告"}, {"对不起，你无权修改会员资料！", "警告"}});
    EXPECT_TRUE(user.modalClasses.empty());

    // Clearing the refusals lets the empty check after the modify cover only the modify.
    user.messages.clear();
    LoggedIn::operatorName = Schema::Administrator;
    DM1->AQkh1->First();
    DM1->AQkh1->Next();   // past the walk-in customer
    inDialog<TFtjkh1>([](TFtjkh1* d) {
        EXPECT_EQ(d->windowTitle(), "修改会员资料");
        EXPECT_EQ(d->ST1->text(), "修改");
        EXPECT_EQ(d->xb->currentText(), "女");
        EXPECT_EQ(d->zk->text(), "0.9");
        EXPECT_EQ(d->zjf->text(), "30");
        EXPECT_EQ(d->csrq->text(), "19800101");
        // Nobody holds card 3, so the change is accepted.
        d->bm->setText("3");
        d->mc->setText("甲改");
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    });
    emit list->DBGrid1->DblClick();
    EXPECT_TRUE(user.messages.empty());
    // The modified row gets today's kkrq while its ztbj stays 不可用; the rows that were not touched
    // keep their empty kkrq.
    EXPECT_EQ(scalar("select group_concat(bm||':'||mc||':'||ifnull(kkrq,'')||':'||ifnull(ztbj,''), ' ') from (select * from kh order by id)"),
              "0:无卡顾客::可用 3:甲改:2026-03-15:不可用 2:乙::");
}

// A birthday and a postal code stored longer than anyone may type them (an import, an older
// program) are shown whole and saved back unchanged.
TEST_F(MemberDialog, AModifyKeepsStoredTextsLongerThanTypingAllows)
{
    // This csrq has ten characters, more than the eight that typing keeps.
    addMember("1", "甲", {{"xb", "男"}, {"dj", "普通"}, {"csrq", "1990.01.01"}, {"yb", "1000801"}});
    openMembers();
    LoggedIn::operatorName = Schema::Administrator;
    DM1->AQkh1->Last();
    inDialog<TFtjkh1>([](TFtjkh1* d) {
        EXPECT_EQ(d->csrq->text(), "1990.01.01");
        EXPECT_EQ(d->yb->text(), "1000801");
        // The save is made without changing anything.
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    emit list->DBGrid1->DblClick();
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(' ').toStdString();
    EXPECT_EQ(member("1", "csrq||'/'||yb"), "1990.01.01/1000801");
}

// The counter takes a card only when exactly one member holds it.
TEST_F(MemberDialog, AModifyKeepsItsOwnCardButNeverTakesAnotherMembersCard)
{
    const std::vector<std::pair<QString, QString>> required = {{"xb", "男"}, {"dj", "普通"}};
    addMember("1", "甲", required);
    addMember("2", "乙", required);
    addMember("7", "丙", required);
    addMember("7", "丁", required);   // held twice from before cards were checked on a modify
    openMembers();
    DM1->AQkh1->First();
    DM1->AQkh1->Next();   // past the walk-in customer
    inDialog<TFtjkh1>([](TFtjkh1* d) {
        d->bm->setText(" 2 ");
        d->mc->setText("甲改");
        // Once trimmed, the card is 2, which 乙 holds, so the modify is refused.
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(d->bm->hasFocus());
        EXPECT_EQ(d->mc->text(), "甲改");   // nothing typed is lost
        d->bm->setText("1 ");
        // 1 is this row's own card, so it is accepted.
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    });
    emit list->DBGrid1->DblClick();
    DM1->AQkh1->Last();
    // 丁 keeps card 7 although 丙 holds it too; keeping its own card is allowed, and the save goes
    // through without a message.
    inDialog<TFtjkh1>([](TFtjkh1* d) {
        d->mc->setText("丁改");
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    });
    emit list->DBGrid1->DblClick();
    // The only message is the refusal of card 2 above.
    expectMessages({{"会员卡号不可重复！", "警告"}});
    EXPECT_EQ(scalar("select group_concat(bm||':'||mc, ' ') from (select * from kh order by id)"), "0:无卡顾客 1:甲改 2:乙 7:丙 7:丁改");
}

TEST_F(MemberDialog, EnterWalksTheFieldsPicksALevelWhenNoneAndSavesFromTheRemark)
{
    openMembers();
    inDialog<TFtjkh1>([this](TFtjkh1* d) {
        QTest::keyClicks(d->bm, "77");
        // Return moves focus from each field to the next, in this order, from bm through to dj.
        for (QWidget* next : std::initializer_list<QWidget*>{d->mc, d->xb, d->csrq, d->zj, d->yb, d->lxdh, d->lxdz, d->dj}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_TRUE(next->hasFocus()) << next->objectName().toStdString();
        }
        pickLevelWhenOpened("无卡顾客");
        QTest::keyClick(d->dj, Qt::Key_Return);   // empty: the picker
        EXPECT_EQ(d->dj->text(), "无卡顾客");
        EXPECT_TRUE(d->dj->hasFocus());
        QTest::keyClick(d->dj, Qt::Key_Return);   // filled: on to the points
        EXPECT_TRUE(d->zjf->hasFocus());
        QTest::keyClick(d->zjf, Qt::Key_Return);
        QTest::keyClick(d->zxf, Qt::Key_Return);
        EXPECT_TRUE(d->bz->hasFocus());
        // Return in bz saves the member, and focus goes back to bm for the next one.
        QTest::keyClick(d->bz, Qt::Key_Return);
        EXPECT_TRUE(d->bm->hasFocus());   // saved, ready for the next

        pickLevelWhenOpened("无卡顾客");
        // A double click on dj opens the picker as well, which is why TFdj1 appears twice in
        // modalClasses.
        QTest::mouseDClick(d->dj, Qt::LeftButton);
        // Escape closes the dialog after the one save.
        QTest::keyClick(d->bm, Qt::Key_Escape);
    });
    QTest::mouseClick(list->SB44, Qt::LeftButton);
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(" | ").toStdString();
    EXPECT_EQ(user.modalClasses, (std::vector<QString>{"TFtjkh1", "TFdj1", "TFdj1"}));
    // Exactly one row was saved, with mc left at its default and the level that was picked.
    EXPECT_EQ(count("kh", "bm='77' and mc='未知' and dj='无卡顾客' and zk=1"), 1);
}

TEST_F(MemberDialog, ANumberThatIsNoNumberShowsTheErrorAndSavesNothing)
{
    openMembers();
    inDialog<TFtjkh1>([](TFtjkh1* d) {
        d->bm->setText("9");
        d->dj->setText("无卡顾客");
        // A lone dot gets past the input filter but is not a number, so the write fails with an
        // error message and the dialog stays open.
        d->zxf->setText(".");
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->bm->text(), "9");
    });
    QTest::mouseClick(list->SB44, Qt::LeftButton);
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.last().icon, ui::Icon::Error);
    EXPECT_EQ(scalar("select group_concat(bm||':'||mc, ' ') from kh"), "0:无卡顾客");
    // After the failed write the query is back in Browse, and only the walk-in row exists.
    EXPECT_EQ(DM1->AQkh1->State(), DataSetState::Browse);
}

// The counter finds a member by the card alone: a card saved by another program between the
// dialog's test and its write must still be refused.
TEST_F(MemberDialog, ACardTakenByAnotherProgramAsTheSaveBeginsIsRefused)
{
    exec("insert into dj (dj,zk) values('金卡',0.85)");
    openMembers();
    OtherProgram other;
    // Context for the trace callback; done makes sure the other program inserts only once.
    struct Hook {
        OtherProgram* other;
        bool done = false;
    } hook{&other};
    // The other program writes the card just as this one starts its write.
    sqlite3_trace_v2(DM1->ADOC1->handle(), SQLITE_TRACE_STMT,
                     [](unsigned, void* ctx, void* stmt, void*) -> int {
                         auto* h = static_cast<Hook*>(ctx);
                         const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt));
                         // SQLITE_TRACE_STMT fires as each statement starts. The first statement
                         // beginning with BEGIN is where this program's write begins, and at that
                         // moment the other connection inserts card 1001.
                         if (!h->done && sql && QByteArray(sql).startsWith("BEGIN")) {
                             h->done = true;
                             h->other->exec("insert into kh (bm,mc,dj,zk) values('1001','别处','金卡',0.85)");
                         }
                         return 0;
                     },
                     &hook);
    inDialog<TFtjkh1>([](TFtjkh1* d) {
        QTest::keyClicks(d->bm, "1001");
        d->dj->setText("金卡");
        // The dialog's check runs before the write and finds 1001 free; the write itself still has
        // to refuse the card.
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(d->bm->text(), "1001");   // the typed work stays
        d->close();
    });
    QTest::mouseClick(list->SB44, Qt::LeftButton);
    // Removes the trace so the rest of the test does not run the callback.
    sqlite3_trace_v2(DM1->ADOC1->handle(), 0, nullptr, nullptr);
    EXPECT_TRUE(hook.done);
    // Only the other program's row holds 1001.
    EXPECT_EQ(scalar("select count(*) from kh where bm='1001'"), "1");
    expectMessages({{"会员卡号不可重复！", "警告"}});
}

}
