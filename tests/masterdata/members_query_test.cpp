/*
 * Tests the list's 查询 dialog TFcxkh1 on 31 December 2026 with four members. Two of them are born
 * on 1 January, one on 31 December, and one has a csrq of only 0102. Every condition goes through
 * the fixture's query helper. Each test then checks the names AQkh1 shows, the count in status
 * panel 1, or the statement the conditions produce.
 */
#include "members_fixture.h"

namespace {

class MemberQuery : public MembersFixture {
protected:
    void SetUp() override
    {
        MembersFixture::SetUp();
        // Moving to the last day of the year makes 明天 and 后天 fall on 0101 and 0102 of the next
        // year.
        setDay(QDate(2026, 12, 31));
        addMember("101", "元旦", {{"csrq", "19900101"}, {"ztbj", "可用"}, {"kkrq", "2026-12-01"}, {"lxdh", "138"}});
        addMember("102", "元旦停卡", {{"csrq", "19850101"}, {"ztbj", "不可用"}, {"kkrq", "2026-10-01"}});
        addMember("103", "除夕", {{"csrq", "19801231"}, {"ztbj", "可用"}, {"kkrq", "2026-12-31"}, {"lxdz", "O'Hara街"}});
        // A four-character csrq still matches, because the day is compared by how csrq ends.
        addMember("104", "短日期", {{"csrq", "0102"}, {"ztbj", "可用"}});
        openMembers();
    }
};

TEST_F(MemberQuery, OpensClearedOnEveryStateAndAMonthOfCardDates)
{
    inDialog<TFcxkh1>([](TFcxkh1* d) {
        EXPECT_EQ(d->windowTitle(), "按条件查询");
        EXPECT_TRUE(d->Edit1->hasFocus());
        EXPECT_EQ(d->ComboBox1->currentText(), "全部");
        EXPECT_EQ(d->ComboBox2->currentText(), "全部");
        EXPECT_FALSE(d->CheckBox1->isChecked());
        // The card-date range opens on one month up to today: 2026-11-30 to 2026-12-31.
        EXPECT_EQ(d->DateTimePicker1->date(), QDate(2026, 11, 30));
        EXPECT_EQ(d->DateTimePicker2->date(), QDate(2026, 12, 31));
        QStringList items;
        for (int i = 0; i < d->ComboBox1->count(); ++i)
            items << d->ComboBox1->itemText(i);
        EXPECT_EQ(items, QStringList({"全部", "今天", "明天", "后天"}));
    });
    QTest::mouseClick(list->SB77, Qt::LeftButton);
    EXPECT_EQ(user.modalClasses, std::vector<QString>{"TFcxkh1"});
}

TEST_F(MemberQuery, EachConditionNarrowsTheListAndTheCountFollows)
{
    struct Case {
        std::function<void(TFcxkh1*)> set;
        QStringList names;
    };
    const std::vector<Case> cases = {
        {[](TFcxkh1* d) { d->ComboBox1->setCurrentText("明天"); }, {"元旦", "元旦停卡"}},   // 31 December: "0101"
        {[](TFcxkh1* d) { d->ComboBox1->setCurrentText("今天"); }, {"除夕"}},
        {[](TFcxkh1* d) { d->ComboBox1->setCurrentText("后天"); }, {"短日期"}},
        {[](TFcxkh1* d) { d->ComboBox1->setCurrentText("明天"); d->ComboBox2->setCurrentText("可用"); }, {"元旦"}},
        {[](TFcxkh1* d) { d->ComboBox2->setCurrentText("不可用"); }, {"元旦停卡"}},
        {[](TFcxkh1* d) { d->Edit1->setText("10"); d->Edit2->setText("元旦"); }, {"元旦", "元旦停卡"}},
        {[](TFcxkh1* d) { d->Edit3->setText("13"); }, {"元旦"}},
        {[](TFcxkh1* d) { d->Edit4->setText("O'Hara"); }, {"除夕"}},
        {[](TFcxkh1* d) {
             d->CheckBox1->setChecked(true);
             // From 2026-12-01 to today, 元旦 and 除夕 stay; 元旦停卡 opened on 2026-10-01 and 短日期 has no
             // kkrq, so both drop out.
             d->DateTimePicker1->setDate(QDate(2026, 12, 1));
         },
         {"元旦", "除夕"}},
    };
    for (const Case& c : cases) {
        query(c.set);
        EXPECT_EQ(shownNames(), c.names) << DM1->AQkh1->SQL.Text().toStdString();
        // The count panel follows the number of rows each query finds.
        EXPECT_EQ(list->StatusBar1->panelText(1), QString::number(c.names.size()));
    }
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(" | ").toStdString();
}

TEST_F(MemberQuery, TheStatementFollowsTheListsOrderOfConditions)
{
    query([](TFcxkh1* d) {
        d->Edit1->setText("1");
        d->Edit3->setText(" ");
        d->Edit4->setText("街");
        d->ComboBox1->setCurrentText("明天");
        d->ComboBox2->setCurrentText("可用");
        d->CheckBox1->setChecked(true);
    });
    // The conditions come in a fixed order, one per line and joined by and, with the id ordering
    // last. 明天 on 31 December becomes csrq like '%0101', and the ticked card dates use the default
    // month.
    EXPECT_EQ(DM1->AQkh1->SQL.Text(), "SELECT * FROM kh\nwhere bm like '%1%'\nand mc like '%%'\nand lxdz like '%街%'\n"
                                      "and csrq like '%0101'\nand ztbj='可用'\nand kkrq>='2026-11-30'and kkrq<='2026-12-31'\n"
                                      "order by id");
}

TEST_F(MemberQuery, EnterWalksTheConditionsAndQueriesFromTheAddress)
{
    inDialog<TFcxkh1>([](TFcxkh1* d) {
        // Return walks from Edit1 to Edit4 in this order.
        for (QWidget* next : std::initializer_list<QWidget*>{d->Edit2, d->ComboBox1, d->ComboBox2, d->Edit3, d->Edit4}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_TRUE(next->hasFocus()) << next->objectName().toStdString();
        }
        // CheckBox1 is focused directly; Return from it reaches both date pickers and then goes
        // back round to Edit1.
        d->CheckBox1->setFocus();
        for (QWidget* next : std::initializer_list<QWidget*>{d->DateTimePicker1, d->DateTimePicker2, d->Edit1}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_TRUE(next->hasFocus()) << next->objectName().toStdString();
        }
        d->Edit4->setText("O'Hara");
        // Return in Edit4 runs the query and closes the dialog.
        QTest::keyClick(d->Edit4, Qt::Key_Return);
        EXPECT_FALSE(d->isVisible());
    });
    QTest::mouseClick(list->SB77, Qt::LeftButton);
    // Only 除夕's lxdz contains O'Hara, and the quote in it is matched as an ordinary character.
    EXPECT_EQ(shownNames(), QStringList{"除夕"});
}

}
