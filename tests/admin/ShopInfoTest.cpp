/*
 * Tests the shop information dialog `TFdanwei1` against the single `danwei` row: that it shows the
 * stored texts and ticks the radio button for the stored print mode, that it saves the texts
 * exactly as typed, that it refuses a blank name or header, and how Enter and Esc behave. Each
 * `open()` builds a new dialog, so it reads the row as stored at that moment. One test has
 * `OtherProgram` change the row while this program keeps its shop table open.
 */
#include "OtherProgram.h"
#include "ProgramFolderFixture.h"
#include "admin/ShopInfo.h"
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class ShopInfoTest : public ProgramFolderFixture {
protected:
    // Replaces any earlier dialog, so the loop in the first test gets a new dialog for each stored
    // mode.
    void open()
    {
        dialog = std::make_unique<TFdanwei1>();
        dialog->show();
    }
    // Destroys the dialog before the base fixture tears down, so the window does not outlive the
    // state the base fixture set up.
    void TearDown() override
    {
        dialog.reset();
        ProgramFolderFixture::TearDown();
    }
    // Joins all thirteen columns with '|' so that one comparison checks every field. In SQLite, a
    // NULL in any column turns the whole string NULL.
    QString shopRow()
    {
        return scalar(QStringLiteral("select mczc||'|'||mcdy||'|'||lxr||'|'||dh||'|'||cz||'|'||dz||'|'||bz1||'|'||bz2||'|'"
                                     "||dybz1||'|'||dybz2||'|'||dybz3||'|'||dybz4||'|'||dy from danwei"));
    }
    std::unique_ptr<TFdanwei1> dialog;
};

TEST_F(ShopInfoTest, ShowsTheRowAndTicksItsPrintMode)
{
    // Each stored print-mode text is paired with the button that must be ticked. "其他" is not one
    // of the five modes and is expected to tick RB3, like "不打印".
    const std::pair<const char*, const char*> modes[] = {
        {"并口小票", "RB1"}, {"普通单据", "RB2"}, {"不打印", "RB3"}, {"USB口小票1", "RB4"}, {"USB口小票2", "RB5"}, {"其他", "RB3"}};
    for (const auto& [stored, button] : modes) {
        exec(QStringLiteral("update danwei set dy='%1', lxr='张三'").arg(QString::fromUtf8(stored)));
        // Closes the shop table before each dialog, so no round starts with a row read in an
        // earlier round.
        DM1->ATdanwei1->Close();
        open();
        EXPECT_TRUE(dialog->findChild<QRadioButton*>(QLatin1String(button))->isChecked()) << stored;
        // Edit1 and Edit11 still show the seeded texts, which the update leaves alone.
        EXPECT_EQ(dialog->Edit1->text(), QStringLiteral("我的商店"));
        EXPECT_EQ(dialog->Edit3->text(), QStringLiteral("张三"));
        EXPECT_EQ(dialog->Edit11->text(), QStringLiteral("谢谢惠顾"));
        EXPECT_EQ(dialog->focusWidget(), dialog->Edit1);
    }
}

TEST_F(ShopInfoTest, SavesTheTextsAsTypedAndThePrintMode)
{
    open();
    // The leading spaces and the quote in the name must come back unchanged in the check below:
    // nothing is trimmed or escaped away.
    const QString typed[12] = {"  王记 '小店'", "王记", "王", "123", "456", "路1号", "甲", "乙", "  谢谢", "再见", " 欢迎", "光临"};
    QLineEdit* edits[12] = {dialog->Edit1, dialog->Edit2, dialog->Edit3, dialog->Edit4, dialog->Edit5, dialog->Edit6,
                            dialog->Edit7, dialog->Edit8, dialog->Edit9, dialog->Edit10, dialog->Edit11, dialog->Edit12};
    for (int i = 0; i < 12; ++i)
        edits[i]->setText(typed[i]);
    // RB4 is stored as "USB口小票1", the reverse of its entry in the mode table above.
    QTest::mouseClick(dialog->RB4, Qt::LeftButton);
    QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(user.messages.empty());
    EXPECT_EQ(shopRow(), QStringLiteral("  王记 '小店'|王记|王|123|456|路1号|甲|乙|  谢谢|再见| 欢迎|光临|USB口小票1"));
}

// The shop row stays open from start-up; another program at the same shop changed it since.
// The dialog shows the row as stored now, and saving a change of the phone keeps the rest.
TEST_F(ShopInfoTest, ShowsAndSavesOverWhatAnotherProgramStoredMeanwhile)
{
    // The table is open from start-up, so the dialog must not rely on the row that was read back
    // then.
    ASSERT_TRUE(DM1->ATdanwei1->Active());
    OtherProgram other;
    other.exec(QStringLiteral("update danwei set mczc='新店名', dy='普通单据'"));
    open();
    EXPECT_EQ(dialog->Edit1->text(), QStringLiteral("新店名"));
    EXPECT_TRUE(dialog->RB2->isChecked());
    dialog->Edit4->setText(QStringLiteral("888"));
    QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(user.messages.empty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The name and print mode come from the other program and the phone from the dialog, so the
    // save overwrote only what was changed.
    EXPECT_EQ(scalar(QStringLiteral("select mczc||'|'||dh||'|'||dy from danwei")), QStringLiteral("新店名|888|普通单据"));
}

TEST_F(ShopInfoTest, RefusesABlankNameOrHeaderBeforeWritingAnything)
{
    const QString before = shopRow();
    struct Case {
        QString name, header, message;
        // A pointer to a member, naming which edit must hold focus after the refusal.
        QLineEdit* TFdanwei1::*focus;
    };
    const Case cases[] = {
        {QStringLiteral("  "), QStringLiteral("抬头"), QStringLiteral("店铺名称不可为空！"), &TFdanwei1::Edit1},
        {QStringLiteral("店"), QStringLiteral(" "), QStringLiteral("打印抬头不可为空！"), &TFdanwei1::Edit2},
    };
    for (const Case& c : cases) {
        open();
        user.messages.clear();
        dialog->Edit1->setText(c.name);
        dialog->Edit2->setText(c.header);
        // Focus is moved away first, so the focus check proves the dialog moves it to the blank
        // field.
        dialog->Edit4->setFocus();
        QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(user.texts(), QStringList{c.message});
        EXPECT_EQ(user.last().caption, QStringLiteral("提示"));
        EXPECT_EQ(user.last().icon, ui::Icon::Information);
        EXPECT_EQ(dialog->focusWidget(), dialog.get()->*c.focus);
        EXPECT_TRUE(dialog->isVisible());
        // The row is unchanged, so the refusal came before any write.
        EXPECT_EQ(shopRow(), before);
    }
}

TEST_F(ShopInfoTest, EnterMovesOnAndEscClosesWithoutSaving)
{
    const QString before = shopRow();
    open();
    // Return in the name field moves focus on instead of saving.
    QTest::keyClick(dialog->Edit1, Qt::Key_Return);
    EXPECT_EQ(dialog->focusWidget(), dialog->Edit2);
    dialog->Edit2->setText(QStringLiteral("改了"));
    QTest::keyClick(dialog->Edit2, Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    // The text typed before Esc was not stored.
    EXPECT_EQ(shopRow(), before);
}

}
