/*
 * Tests for the gift exchange dialog opened from the exchange list. Each test seeds members, gifts
 * and an employee by statement, opens the list, and queues a handler with nextDialog before
 * clicking SB44. The handler fills the dialog, saves with BitBtn1 and closes with BitBtn2, or
 * closes it directly. After that, the test checks the messages the user saw, the member's points
 * in kh, the gift's stock row in zp and the rows written to duihuan. A handler must be queued
 * before the click that opens its dialog, because the dialog runs modally and blocks that click.
 */
#include "OtherProgram.h"
#include "exchange_fixture.h"
#include "masterdata/EmployeePicker.h"
#include "masterdata/GiftPicker.h"
#include "masterdata/MemberPicker.h"

namespace {
using ExchangeDialog = ExchangeFixture;
}

// The member has 100 points and gift G1 has 10 in stock at price 2 and 30 points each. A line of 3
// takes 90.00 points, leaving 10. The second line of 1 needs 30, so it is refused.
TEST_F(ExchangeDialog, SavingTakesPointsAndGiftStockAndMeasuresTheNextLineAgainstWhatIsLeft)
{
    addMember(QStringLiteral("1001"), QStringLiteral("张三"), QStringLiteral("100"));
    addGift(QStringLiteral("G1"), QStringLiteral("杯子"), QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("30"));
    open(Fduihuan1);
    // This handler runs inside the modal dialog that SB44 opens at the end of the test.
    nextDialog<TFtjdui1>([this](TFtjdui1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("新增兑换赠品"));
        EXPECT_EQ(d->focusWidget(), d->Edit1);
        EXPECT_EQ(d->Edit11->text(), QStringLiteral("0"));
        fill(d, QStringLiteral("1001"), QStringLiteral("G1"), QStringLiteral("3"));
        EXPECT_EQ(d->Edit2->text(), QStringLiteral("张三"));
        EXPECT_EQ(d->Edit11->text(), QStringLiteral("100"));
        EXPECT_EQ((QStringList{d->Edit5->text(), d->Edit6->text(), d->Edit7->text(), d->Edit9->text()}),
                  (QStringList{"杯子", "个", "30", "90.00"}));
        d->Edit10->setText(QStringLiteral("生日"));
        d->Edit10->setFocus();
        // After the save the dialog stays open for another line. It keeps the card and name,
        // clears the gift fields, resets the quantity and points to 0 and moves focus to Edit4.
        QTest::keyClick(d->Edit10, Qt::Key_Return);   // Enter in the remark saves
        // Edit11 now shows the 10 points left after the 90 taken, not the 100 shown before.
        EXPECT_EQ(d->Edit11->text(), QStringLiteral("10"));
        EXPECT_EQ((QStringList{d->Edit4->text(), d->Edit5->text(), d->Edit8->text(), d->Edit9->text()}),
                  (QStringList{"", "", "0", "0"}));
        EXPECT_EQ(d->Edit2->text(), QStringLiteral("张三"));
        EXPECT_EQ(d->focusWidget(), d->Edit4);
        // The next line is measured against the 10 points left.
        d->Edit4->setText(QStringLiteral("G1"));
        d->Edit8->setText(QStringLiteral("1"));
        click(d->BitBtn1);
        click(d->BitBtn2);
    });
    click(list->SB44);
    expectMessages({{QStringLiteral("积分不够，不可兑换！"), QStringLiteral("提示"), ui::Icon::Information}});
    EXPECT_EQ(points(QStringLiteral("1001")), QStringLiteral("10"));
    // The fields are sl, jg, je and jfjs. Stock is 10 less 3 = 7, and the amount is 7 × 2 = 14.
    EXPECT_EQ(gift(QStringLiteral("G1")), QStringLiteral("7|2|14|30"));
    // The date comes from the clock the fixture fixed, and the handler is the one fill types.
    EXPECT_EQ(row(QStringLiteral("select shbj, rq, txm, ppgg, dw, sl, jfjs, bcjf, hybm, hymc, jsr, bz from duihuan")),
              QStringLiteral("已审核|2026-03-15|G1|杯子|个|3|30|90|1001|张三|李四|生日"));
    // The list's panels 2 and 4 read the single saved line's quantity and points.
    EXPECT_EQ((QStringList{panel(2), panel(4)}), (QStringList{"3", "90"}));
}

// The three pickers fill the card (whose member is looked up), the handler, and the gift's code,
// name, unit and points, after which a typed code is looked up again.
TEST_F(ExchangeDialog, ThePickersFillCardHandlerAndGift)
{
    addMember(QStringLiteral("1001"), QStringLiteral("张三"), QStringLiteral("100"));
    addGift(QStringLiteral("G1"), QStringLiteral("杯子"), QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("30"));
    exec(QStringLiteral("insert into yg (xm) values ('王五')"));
    open(Fduihuan1);
    nextDialog<TFtjdui1>([this](TFtjdui1* d) {
        // Each picker handler is queued just before the button that opens that picker. Here the
        // card picker gets 1001 typed into its own Edit1 before choosing.
        nextDialog<TFkh2>([](TFkh2* p) {
            p->Edit1->setText(QStringLiteral("1001"));
            QTest::mouseClick(p->xuan, Qt::LeftButton);
        });
        click(d->SpeedButton1);
        // The only employee seeded is 王五, so choosing without typing yields that handler.
        nextDialog<TFyg2>([](TFyg2* p) { QTest::mouseClick(p->xuan, Qt::LeftButton); });
        click(d->SpeedButton2);
        nextDialog<TFzp2>([d](TFzp2* p) {
            // While the gift picker is open, SAO reads "xuan". Once it closes, SAO is back to
            // "sao", so a code typed later is looked up again.
            EXPECT_EQ(d->SAO->text(), QStringLiteral("xuan"));
            QTest::mouseClick(p->xuan, Qt::LeftButton);
        });
        click(d->SpeedButton3);
        EXPECT_EQ(d->SAO->text(), QStringLiteral("sao"));
        EXPECT_EQ((QStringList{d->Edit1->text(), d->Edit2->text(), d->Edit3->text(), d->Edit4->text(), d->Edit5->text(),
                               d->Edit6->text(), d->Edit7->text()}),
                  (QStringList{"1001", "张三", "王五", "G1", "杯子", "个", "30"}));
        d->close();
    });
    click(list->SB44);
    // The order of modal classes shows that each picker opened exactly once and after the dialog.
    EXPECT_EQ(user.modalClasses, (std::vector<QString>{"TFtjdui1", "TFkh2", "TFyg2", "TFzp2"}));
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(u'|').toStdString();
}

// Enter in the member's, the handler's or the gift's field opens the picker while it is
// missing and moves on otherwise; a double click on the card or the code opens it too.
TEST_F(ExchangeDialog, EnterOpensThePickerOfWhatIsMissingAndMovesOnOtherwise)
{
    addMember(QStringLiteral("1001"), QStringLiteral("张三"), QStringLiteral("100"));
    addGift(QStringLiteral("G1"), QStringLiteral("杯子"), QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("30"));
    open(Fduihuan1);
    nextDialog<TFtjdui1>([this](TFtjdui1* d) {
        // pickerCloses queues a close for whatever dialog opens next. It must run before the Enter
        // or double click that opens the picker.
        const auto pickerCloses = [this] { nextDialog<QDialog>([](QDialog* picker) { picker->close(); }); };
        const auto enterIn = [d](QWidget* field) {
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Return);
        };
        pickerCloses();
        enterIn(d->Edit1);
        pickerCloses();
        QTest::mouseDClick(d->Edit1, Qt::LeftButton);
        d->Edit1->setText(QStringLiteral("1001"));
        // With the card filled, Enter in the name field opens no picker and moves focus to the
        // handler field.
        enterIn(d->Edit2);
        EXPECT_EQ(d->focusWidget(), d->Edit3);
        d->Edit3->clear();
        pickerCloses();
        enterIn(d->Edit3);
        d->Edit3->setText(QStringLiteral("李四"));
        enterIn(d->Edit3);
        // The date picker may hand focus to a child widget, so either it or one of its children is
        // accepted.
        EXPECT_TRUE(d->DateTimePicker1->isAncestorOf(d->focusWidget()) || d->focusWidget() == d->DateTimePicker1);
        pickerCloses();
        enterIn(d->Edit4);
        pickerCloses();
        QTest::mouseDClick(d->Edit4, Qt::LeftButton);
        d->Edit4->setText(QStringLiteral("G1"));
        enterIn(d->Edit4);
        // With a known code, Enter skips the name, unit and points fields and lands on the
        // quantity.
        EXPECT_EQ(d->focusWidget(), d->Edit8);
        d->close();
    });
    click(list->SB44);
    // The card picker appears twice (Enter, then double click), the employee picker once, and the
    // gift picker twice.
    EXPECT_EQ(user.modalClasses, (std::vector<QString>{"TFtjdui1", "TFkh2", "TFkh2", "TFyg2", "TFzp2", "TFzp2"}));
}

// The points taken are the quantity times the points of the gift being saved (each to two
// decimals), whichever of the two was chosen last.
TEST_F(ExchangeDialog, AGiftChosenAfterTheQuantityTakesItsOwnPoints)
{
    // The member has 30 points. G1 costs 10 points each and G2 costs 12.345, which rounds to
    // 12.35.
    addMember(QStringLiteral("1001"), QStringLiteral("张三"), QStringLiteral("30"));
    addGift(QStringLiteral("G1"), QStringLiteral("杯子"), QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("10"));
    addGift(QStringLiteral("G2"), QStringLiteral("雨伞"), QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("12.345"));
    open(Fduihuan1);
    nextDialog<TFtjdui1>([this](TFtjdui1* d) {
        fill(d, QStringLiteral("1001"), QStringLiteral("G1"), QStringLiteral("2"));
        EXPECT_EQ(d->Edit9->text(), QStringLiteral("20.00"));
        // Typing G2 over G1 looks the code up again and replaces the points per unit. The save
        // then uses 2 × 12.35 = 24.70, not the 20.00 shown for G1.
        d->Edit4->setText(QStringLiteral("G2"));   // another gift, the quantity kept
        click(d->BitBtn1);
        // 3 of the gift need 37.05 points of the 5.3 left: refused, and nothing taken.
        fill(d, QStringLiteral("1001"), QStringLiteral("G1"), QStringLiteral("3"));
        d->Edit4->setText(QStringLiteral("G2"));
        click(d->BitBtn1);
        click(d->BitBtn2);
    });
    click(list->SB44);
    expectMessages({{QStringLiteral("积分不够，不可兑换！"), QStringLiteral("提示"), ui::Icon::Information}});
    // The stored bcjf reads 24.7 and jfjs reads 12.35, both rounded to two decimals before
    // multiplying.
    EXPECT_EQ(row(QStringLiteral("select txm, sl, jfjs, bcjf from duihuan")), QStringLiteral("G2|2|12.35|24.7"));
    // The member is left with 30 − 24.7 = 5.3 points. G2's stock goes from 10 to 8, with amount 8
    // × 2 = 16.
    EXPECT_EQ(points(QStringLiteral("1001")), QStringLiteral("5.3"));
    EXPECT_EQ(gift(QStringLiteral("G2")), QStringLiteral("8|2|16|12.345"));
}

TEST_F(ExchangeDialog, RefusesInOrderAndWritesNothing)
{
    addMember(QStringLiteral("1001"), QStringLiteral("张三"), QStringLiteral("60"));
    addGift(QStringLiteral("G1"), QStringLiteral("杯子"), QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("30"));
    open(Fduihuan1);
    nextDialog<TFtjdui1>([](TFtjdui1* d) {
        // Each case breaks one rule. The save must show one refusal and put focus on the field
        // named in the case.
        struct Case {
            QString card, handler, code, quantity;
            QLineEdit* focus;
        } cases[] = {
            {"9999", "李四", "G1", "1", d->Edit1},     // no such member
            {"1001", "李四", "G1", "2.006", d->Edit1}, // rounded to 2.01: 60.30 points, one short
            {"1001", "", "G1", "1", d->Edit3},
            {"1001", "李四", "X", "1", d->Edit5},      // no such gift code
            {"1001", "李四", "G1", "0", d->Edit8},
        };
        for (const Case& c : cases) {
            // fill always types 李四 as handler, so Edit3 is overwritten afterwards with the case's
            // handler.
            fill(d, c.card, c.code, c.quantity);
            d->Edit3->setText(c.handler);
            d->BitBtn1->click();
            EXPECT_EQ(d->focusWidget(), c.focus) << c.card.toStdString() << c.quantity.toStdString();
        }
        // The last case leaves quantity 0 typed, which confirms the refusal kept the user's input.
        EXPECT_EQ(d->Edit8->text(), QStringLiteral("0"));
        d->close();
    });
    click(list->SB44);
    QStringList texts;
    for (const auto& m : user.messages) {
        texts << m.text;
        EXPECT_EQ(m.caption, QStringLiteral("提示"));
    }
    // One message per case, in case order. Each refusal stops the save, so no row is written and
    // the 60 points stay.
    EXPECT_EQ(texts, (QStringList{"会员不可为空！", "积分不够，不可兑换！", "经办人不可为空！", "品名规格型号不可为空！", "数量不可为0！"}));
    EXPECT_EQ(count(QStringLiteral("duihuan")), 0);
    EXPECT_EQ(points(QStringLiteral("1001")), QStringLiteral("60"));
}

TEST_F(ExchangeDialog, ExactPointsSufficeAndADeletedGiftChangesNoStock)
{
    // The apostrophe in the name checks that the name passes through the save's statements without
    // breaking them.
    addMember(QStringLiteral("1001"), QStringLiteral("O'Neil"), QStringLiteral("60"));
    addGift(QStringLiteral("G1"), QStringLiteral("杯子"), QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("30"));
    open(Fduihuan1);
    nextDialog<TFtjdui1>([this](TFtjdui1* d) {
        fill(d, QStringLiteral("1001"), QStringLiteral("G1"), QStringLiteral("2"));
        // The gift row is deleted after its fields were filled, so the save finds no stock row to
        // reduce.
        exec(QStringLiteral("delete from zp"));
        click(d->BitBtn1);
        click(d->BitBtn2);
    });
    click(list->SB44);
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(' ').toStdString();
    // Needing exactly 60 of 60 points is not refused, and the member ends with 0.
    EXPECT_EQ(points(QStringLiteral("1001")), QStringLiteral("0"));
    // No gift row is created for the deleted gift, yet the exchange itself is still recorded.
    EXPECT_EQ(count(QStringLiteral("zp")), 0);
    EXPECT_EQ(count(QStringLiteral("duihuan")), 1);
}

TEST_F(ExchangeDialog, ACodeHeldByTwoGiftsFillsNothing)
{
    addGift(QStringLiteral("G1"), QStringLiteral("杯子"), QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("30"));
    // Two rows share code G1, so the lookup by code is ambiguous and leaves name and unit empty
    // and points 0.
    addGift(QStringLiteral("G1"), QStringLiteral("雨伞"), QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("50"));
    open(Fduihuan1);
    nextDialog<TFtjdui1>([](TFtjdui1* d) {
        d->Edit4->setFocus();
        d->Edit4->setText(QStringLiteral("G1"));
        EXPECT_EQ((QStringList{d->Edit5->text(), d->Edit6->text(), d->Edit7->text()}), (QStringList{"", "", "0"}));
        d->close();
    });
    click(list->SB44);
}

// While the dialog stood open on member 1001's 60 points, another program (another counter's
// exchange, a reversed ticket, the member list) changed the member: the save is measured
// against the member as stored, so no points are spent twice and no gift goes out for points
// that are no longer there.
TEST_F(ExchangeDialog, TheSaveMeasuresThePointsTheMemberHoldsNowNotThoseShownWhenTheCardWasTyped)
{
    const struct Case {
        const char* elsewhere;
        QString refusal, shownPoints, storedPoints;
    } cases[] = {
        {"update kh set zjf=0 where bm='1001'", QStringLiteral("积分不够，不可兑换！"), QStringLiteral("0"), QStringLiteral("0")},
        {"update kh set zjf=59 where bm='1001'", QStringLiteral("积分不够，不可兑换！"), QStringLiteral("59"), QStringLiteral("59")},
        {"delete from kh where bm='1001'", QStringLiteral("会员不可为空！"), QStringLiteral("0"), QString()},
    };
    addGift(QStringLiteral("G1"), QStringLiteral("杯子"), QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("30"));
    open(Fduihuan1);
    // Each case resets member 1001 to 60 points and clears earlier messages, so the checks below
    // see only this case's refusal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elsewhere);
        exec(QStringLiteral("delete from kh where bm='1001'"));
        addMember(QStringLiteral("1001"), QStringLiteral("张三"), QStringLiteral("60"));
        user.messages.clear();
        nextDialog<TFtjdui1>([this, &c](TFtjdui1* d) {
            fill(d, QStringLiteral("1001"), QStringLiteral("G1"), QStringLiteral("2"));
            EXPECT_EQ(d->Edit11->text(), QStringLiteral("60"));
            // OtherProgram uses its own connection, standing for the second program that changes
            // the member while the dialog is open.
            OtherProgram other;
            other.exec(QString::fromLatin1(c.elsewhere));
            click(d->BitBtn1);
            // After the refusal, Edit11 shows the points reloaded from the member as now stored.
            // It shows 0 when the member row is gone.
            EXPECT_EQ(d->Edit11->text(), c.shownPoints);
            EXPECT_EQ(d->Edit8->text(), QStringLiteral("2"));   // the typed line stays
            click(d->BitBtn2);
        });
        click(list->SB44);
        expectMessages({{c.refusal, QStringLiteral("提示"), ui::Icon::Information}});
        EXPECT_EQ(count(QStringLiteral("duihuan")), 0);
        // When the member is deleted, points reads an empty value because no kh row is left.
        EXPECT_EQ(points(QStringLiteral("1001")), c.storedPoints);
        // The gift keeps stock 10 and the je of 0 that addGift wrote, so no stock left on a
        // refused save.
        EXPECT_EQ(gift(QStringLiteral("G1")), QStringLiteral("10|2|0|30"));
    }
}

// A gift's unit longer than the unit field lets anyone type is filled in whole, by its code and
// by the picker: the exchange names the gift, its stock goes down, and a reversal gives the
// stock back to it rather than to a gift row of its own.
TEST_F(ExchangeDialog, AGiftsLongUnitIsFilledInWhole)
{
    addMember(QStringLiteral("1001"), QStringLiteral("张三"), QStringLiteral("100"));
    // The unit is inserted directly because addGift always writes '个'. Stock is 10 at price 2,
    // amount 20, and 5 points each.
    exec(QStringLiteral("insert into zp (txm, ppgg, dw, sl, jg, je, jfjs) values ('G9', '水杯', '盒(12只装)', 10, 2, 20, 5)"));
    open(Fduihuan1);
    nextDialog<TFtjdui1>([this](TFtjdui1* d) {
        fill(d, QStringLiteral("1001"), QStringLiteral("G9"), QStringLiteral("2"));
        EXPECT_EQ(d->Edit6->text(), QStringLiteral("盒(12只装)"));
        click(d->BitBtn1);
        // Enter in the picker's grid chooses the current row. That row is G9, the only gift, and
        // its unit must also arrive whole.
        nextDialog<TFzp2>([](TFzp2* picker) { QTest::keyClick(picker->DBGrid1, Qt::Key_Return); });
        click(d->SpeedButton3);
        EXPECT_EQ(d->Edit6->text(), QStringLiteral("盒(12只装)"));
        d->Edit8->setText(QStringLiteral("1"));
        click(d->BitBtn1);
        click(d->BitBtn2);
    });
    click(list->SB44);
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(u'|').toStdString();
    // Two lines, 2 and 1, each name the full unit. The sl column reads back with a decimal part.
    EXPECT_EQ(scalar(QStringLiteral("select group_concat(dw||'*'||sl, ' ') from duihuan")), QStringLiteral("盒(12只装)*2.0 盒(12只装)*1.0"));
    // 100 − (2 + 1) × 5 = 85 points. Stock drops from 10 to 7, with amount 7 × 2 = 14.
    EXPECT_EQ(points(QStringLiteral("1001")), QStringLiteral("85"));
    EXPECT_EQ(gift(QStringLiteral("G9")), QStringLiteral("7|2|14|5"));

    // Last selects the line of 1. Reversing it with the confirmation answered Ok returns stock to
    // 8, with amount 16, on the same zp row.
    DM1->AQduihuan1->Last();
    user.answers = {ui::Answer::Ok};
    click(list->SB33);
    EXPECT_EQ(count(QStringLiteral("zp")), 1);
    EXPECT_EQ(gift(QStringLiteral("G9")), QStringLiteral("8|2|16|5"));
}
