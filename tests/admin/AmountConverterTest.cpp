/*
 * Each test gets a fresh tool window, shown and made the active window, and deletes it afterwards.
 * The figure field is driven with typed keys or with setText, which stands for pasting. Each test
 * then checks the words field, the focus and the messages the scripted user received. The tests
 * cover filtering of keys, the words for each amount, the rewrite to two decimals on leaving the
 * field, the refusal of an emptied field, and Cancel, which deletes the window and clears the
 * global Fntoc1.
 */
#include "ScriptedInteraction.h"
#include "admin/AmountConverter.h"
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class AmountConverterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tool = new TFntoc1;
        tool->show();
        // Keyboard focus goes only to the active window, so without this QTest key clicks and
        // focus changes would not reach the fields.
        QApplication::setActiveWindow(tool);
    }
    // Deleting a null pointer does nothing, so a test that already had the window deleted sets
    // tool to null first.
    void TearDown() override { delete tool; }
    void retype(const QString& keys)
    {
        // Selecting first makes the typed keys replace the opening "0.00" instead of being
        // inserted into it.
        tool->Edit1->selectAll();
        QTest::keyClicks(tool->Edit1, keys);
    }

    ScriptedInteraction user;
    TFntoc1* tool;
};

TEST_F(AmountConverterTest, OpensAtZero)
{
    EXPECT_EQ(tool->Edit1->text(), QStringLiteral("0.00"));
    EXPECT_EQ(tool->Edit2->text(), QStringLiteral("零"));
    EXPECT_TRUE(tool->Edit2->isReadOnly());
}

TEST_F(AmountConverterTest, WordsFollowTheTypingAndOnlyAmountKeysGetThrough)
{
    // Traced: the letters are dropped, the '-' after a digit and the second '.' are refused,
    // leaving 1,0,0,.,0,7.
    retype(QStringLiteral("1a0-0.0.7x"));
    EXPECT_EQ(tool->Edit1->text(), QStringLiteral("100.07"));
    EXPECT_EQ(tool->Edit2->text(), QStringLiteral("壹佰圆零柒分"));
    // Removing the 7 leaves "100.0", an amount with no fraction, so the words end in 整.
    QTest::keyClick(tool->Edit1, Qt::Key_Backspace);
    EXPECT_EQ(tool->Edit2->text(), QStringLiteral("壹佰圆整"));
    EXPECT_TRUE(user.messages.empty());
}

// The amount typed replaces the zero it opens with, Ctrl+A selects it for the next one, and Tab
// leaves it for the buttons, the amount rewritten with two decimals.
TEST_F(AmountConverterTest, WhatIsTypedReplacesTheAmountAndTabLeavesIt)
{
    tool->FormShow();   // as the window is shown from the menu
    QTest::keyClicks(tool->Edit1, QStringLiteral("1000000.07"));
    EXPECT_EQ(tool->Edit1->text(), QStringLiteral("1000000.07"));
    EXPECT_EQ(tool->Edit2->text(), QStringLiteral("壹佰万圆零柒分"));
    // Ctrl+A selects the million so that "20.3" replaces it.
    QTest::keyClick(tool->Edit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(tool->Edit1, QStringLiteral("20.3"));
    EXPECT_EQ(tool->Edit2->text(), QStringLiteral("贰拾圆叁角整"));
    // The rewrite to two decimals happens only on leaving the field, not while typing.
    QTest::keyClick(tool->Edit1, Qt::Key_Tab);
    EXPECT_EQ(tool->Edit1->text(), QStringLiteral("20.30"));
    // The second Tab goes to whatever widget took focus from the first one, and it must land on
    // BitBtn1.
    QTest::keyClick(tool->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(tool->focusWidget(), tool->BitBtn1);
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(AmountConverterTest, ANegativeAmountIsWordedWithItsSign)
{
    tool->Edit1->setText(QStringLiteral("-4567.89"));   // pasted
    EXPECT_EQ(tool->Edit2->text(), QStringLiteral("负肆仟伍佰陆拾柒圆捌角玖分"));
}

TEST_F(AmountConverterTest, DeletingEverythingIsRefusedAtOnce)
{
    tool->Edit1->selectAll();
    QTest::keyClick(tool->Edit1, Qt::Key_Backspace);
    ASSERT_EQ(user.texts(), QStringList{QStringLiteral("小写金额不可为空！")});
    EXPECT_EQ(user.last().caption, QStringLiteral("提示"));
    EXPECT_EQ(user.last().icon, ui::Icon::Information);
    EXPECT_EQ(tool->focusWidget(), tool->Edit1);
}

TEST_F(AmountConverterTest, LeavingTheAmountRewritesItWithTwoDecimals)
{
    // "0.005" rounds up to "0.01", and a lone space or a lone dot counts as zero.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("0.005"), QStringLiteral("0.01")}, {QStringLiteral("12"), QStringLiteral("12.00")},
        {QStringLiteral(" "), QStringLiteral("0.00")}, {QStringLiteral("."), QStringLiteral("0.00")}};
    for (const auto& [typed, rewritten] : cases) {
        tool->Edit1->setFocus();
        tool->Edit1->setText(typed);
        // Moving focus away is what triggers the rewrite, so each case leaves the field
        // explicitly.
        tool->BitBtn2->setFocus();
        EXPECT_EQ(tool->Edit1->text(), rewritten) << typed.toStdString();
    }
    // The last case leaves zero, so the words show 零.
    EXPECT_EQ(tool->Edit2->text(), QStringLiteral("零"));
}

TEST_F(AmountConverterTest, CancelClosesAndClearsTheGlobal)
{
    // The test sets the global itself, so the close handler has something to clear.
    Fntoc1 = tool;
    QPointer<TFntoc1> alive(tool);
    QTest::mouseClick(tool->BitBtn2, Qt::LeftButton);
    // The window is deleted later, and flushing the deferred deletes runs that delete now so the
    // QPointer can see it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(Fntoc1, nullptr);
    tool = nullptr;
}

}
