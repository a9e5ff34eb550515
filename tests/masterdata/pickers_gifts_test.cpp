/*
 * Tests the gift picker TFzp2 as the exchange dialog opens it through PickerFixture: four caller
 * fields receive zp columns, and the scan flag is set to "xuan" before opening. Each test scripts
 * the user inside the modal picker. Once the modal call returns, it checks the caller's fields
 * through filled() and checks the scan flag. SetUp seeds three gifts, one without a name, so the
 * listing can be shown to leave it out.
 */
#include "pickers_fixture.h"
#include "masterdata/GiftDialog.h"
#include "masterdata/GiftPicker.h"

namespace {

class GiftPicker : public PickerFixture {
protected:
    void SetUp() override
    {
        PickerFixture::SetUp();
        addGift("8001", "水杯", "个", "200");
        addGift("8002", "雨伞", "把", "500");
        // With ppgg left null, this row fails the picker's ppgg like '%%' condition, so the lists
        // below hold only 8001 and 8002.
        exec(QStringLiteral("insert into zp(txm,dw,sl,jfjs) values('8003','个',1,100)"));   // no name
    }
    void addGift(const char* code, const char* name, const char* unit, const char* points)
    {
        // Code, name and unit are quoted; points go in as a bare number, and sl is fixed at 10.
        exec(QStringLiteral("insert into zp(txm,ppgg,dw,sl,jfjs) values(%1,%2,%3,10,%4)")
                 .arg(Sql::quote(QString::fromUtf8(code)), Sql::quote(QString::fromUtf8(name)),
                      Sql::quote(QString::fromUtf8(unit)), QLatin1String(points)));
    }
    // Opens the picker as the exchange dialog does: its scan marker set to "xuan" first, its
    // fields receiving code, name, unit and points.
    void pickGift(std::function<void(TFzp2*)> act)
    {
        // Each map key is the zp column handed back into that field, so filled() reads the chosen
        // row as Edit4 to Edit7.
        pickCode<TFzp2>(Fzp2,
                        {{QStringLiteral("txm"), field(QStringLiteral("Edit4"))},
                         {QStringLiteral("ppgg"), field(QStringLiteral("Edit5"))},
                         {QStringLiteral("dw"), field(QStringLiteral("Edit6"))},
                         {QStringLiteral("jfjs"), field(QStringLiteral("Edit7"))}},
                        act);
    }
};

}

TEST_F(GiftPicker, TheExchangeReceivesCodeNameUnitAndPointsAndScansAgain)
{
    pickGift([](TFzp2* p) {
        EXPECT_EQ(p->windowTitle(), QStringLiteral("选择赠品资料"));
        EXPECT_EQ(p->Label1->text(), QStringLiteral("按增品编码查询"));
        EXPECT_EQ(p->Label2->text(), QStringLiteral("按商品名称查询"));
        // Both conditions always: a gift without a name is never listed.
        EXPECT_EQ(DM1->AQzp1->SQL.Text(), QStringLiteral("SELECT * FROM zp\nwhere txm like '%%'\nand ppgg like '%%'\norder by id"));
        EXPECT_EQ(column(DM1->AQzp1, QStringLiteral("txm")), QStringList({"8001", "8002"}));
        // Each keystroke requeries, and only 8002 has a 2 in its code.
        QTest::keyClicks(p->Edit1, QStringLiteral("2"));
        EXPECT_EQ(column(DM1->AQzp1, QStringLiteral("txm")), QStringList({"8002"}));
        // Enter in the second search edit chooses the current row, here the one row left, and
        // closes the picker.
        QTest::keyClick(p->Edit2, Qt::Key_Return);
        EXPECT_FALSE(p->isVisible());
    });
    EXPECT_EQ(filled(), QStringList({"Edit4=8002", "Edit5=雨伞", "Edit6=把", "Edit7=500"}));
    EXPECT_EQ(scan->text(), QStringLiteral("sao"));
}

TEST_F(GiftPicker, ClosingWithoutChoosingStillScansAgainButOnlyForACallerWithAScanMarker)
{
    pickGift([](TFzp2* p) { QTest::keyClick(p->DBGrid1, Qt::Key_Escape); });
    EXPECT_TRUE(filled().isEmpty());
    EXPECT_EQ(scan->text(), QStringLiteral("sao"));
    scan->setText(QStringLiteral("xuan"));
    // The flag is set back by hand and this pick hands no flag, so "xuan" remaining shows the
    // picker changes only a flag it is given.
    pick<TFzp2>(Fzp2, TPicker::Receivers{}, [](TFzp2* p) { QTest::keyClick(p->DBGrid1, Qt::Key_Return); });
    EXPECT_TRUE(filled().isEmpty());
    EXPECT_EQ(scan->text(), QStringLiteral("xuan"));
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(GiftPicker, ChoosingInAnEmptyResultWarnsAndStaysOpen)
{
    pickGift([](TFzp2* p) {
        // No code contains 9, so the result is empty and choosing only warns.
        QTest::keyClicks(p->Edit1, QStringLiteral("9"));
        click(p->xuan);
        EXPECT_TRUE(p->isVisible());
        click(p->guan);
    });
    expectOnlyWarning(QStringLiteral("没有增品可选择！"));
    EXPECT_TRUE(filled().isEmpty());
    EXPECT_EQ(scan->text(), QStringLiteral("sao"));
}

TEST_F(GiftPicker, AGiftAddedFromThePickerIsTheOneChosen)
{
    // Scripted before the picker opens: pick puts the picker's step first, so this step runs when
    // xin opens the add dialog inside the picker.
    thenDialog<TFtjzp1>([](TFtjzp1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("新增赠品资料"));
        EXPECT_EQ(d->ST1->text(), QStringLiteral("新增"));
        d->Edit1->setText(QStringLiteral("毛巾"));
        d->Edit2->setText(QStringLiteral("8004"));
        d->Edit3->setText(QStringLiteral("条"));
        d->Edit4->setText(QStringLiteral("5"));
        click(d->BitBtn1);
        click(d->BitBtn2);
    });
    pickGift([](TFzp2* p) {
        click(p->xin);
        // Choosing after the add dialog closes hands back the new gift's name into Edit5.
        click(p->xuan);
    });
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(u'|').toStdString();
    EXPECT_EQ(field(QStringLiteral("Edit5"))->text(), QStringLiteral("毛巾"));
    // Three seeded gifts plus the one added.
    EXPECT_EQ(count(QStringLiteral("zp")), 4);
}
