#include "ProgramFolderFixture.h"
#include "masterdata/BirthdayReminder.h"
#include "masterdata/EmployeeDialog.h"
#include "masterdata/EmployeeList.h"
#include "masterdata/MemberDialog.h"
#include "masterdata/MemberList.h"
#include "masterdata/MemberPicker.h"
#include "masterdata/VendorDialog.h"
#include "masterdata/VendorList.h"
#include <QTest>
#include <memory>

// 新增 on the master lists: the row count follows what the dialog adds, and a list whose
// query was closed under it refuses before anything is typed.
namespace {

class MasterListAdds : public ProgramFolderFixture {
protected:
    // Opens the list and adds one row through its add button, `fill` filling the dialog;
    // answers the count panel of the list afterwards.
    template <class List, class Dialog>
    QString countAfterAdding(List*& global, QToolButton* List::*add, std::function<void(Dialog*)> fill)
    {
        std::unique_ptr<List> list(global = new List);
        list->show();
        user.inDialog<Dialog>([fill](Dialog* d) {
            fill(d);
            QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        });
        QTest::mouseClick(list.get()->*add, Qt::LeftButton);
        EXPECT_TRUE(user.messages.empty()) << user.texts().join(u'|').toStdString();
        return list->StatusBar1->panelText(1);
    }
};

}

TEST_F(MasterListAdds, TheMemberVendorAndEmployeeListsCountTheRowTheirDialogAdds)
{
    exec(QStringLiteral("insert into ghs (mc) values ('老厂')"));
    const int members = count(QStringLiteral("kh"));
    EXPECT_EQ((countAfterAdding<TFkh1, TFtjkh1>(Fkh1, &TFkh1::SB44,
                                                [](TFtjkh1* d) {
                                                    d->bm->setText(QStringLiteral("8001"));
                                                    d->dj->setText(QStringLiteral("无卡顾客"));
                                                })),
              QString::number(members + 1));
    EXPECT_EQ((countAfterAdding<TFghs1, TFtjghs1>(Fghs1, &TFghs1::SB44,
                                                  [](TFtjghs1* d) { d->Edit1->setText(QStringLiteral("新厂")); })),
              QStringLiteral("2"));
    EXPECT_EQ((countAfterAdding<TFyg1, TFtjyg1>(Fyg1, &TFyg1::SB66,
                                                [](TFtjyg1* d) { d->Edit1->setText(QStringLiteral("张三")); })),
              QStringLiteral("1"));
}

// The member picker adds to the query the open member list shows: the list counts that row too.
TEST_F(MasterListAdds, AMemberAddedThroughThePickerIsCountedByTheOpenList)
{
    std::unique_ptr<TFkh1> list(Fkh1 = new TFkh1);
    list->show();
    user.inDialog<TFkh2>([](TFkh2* picker) { QTest::mouseClick(picker->xin, Qt::LeftButton); });
    user.inDialog<TFtjkh1>([](TFtjkh1* d) {
        d->bm->setText(QStringLiteral("8001"));
        d->dj->setText(QStringLiteral("无卡顾客"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    {
        Fkh2 = new TFkh2(list.get());
        std::unique_ptr<TFkh2> picker(Fkh2);
        picker->showModal();
    }
    EXPECT_EQ(list->StatusBar1->panelText(1), QString::number(count(QStringLiteral("kh"))));
    EXPECT_EQ(DM1->AQkh1->RecordCount(), count(QStringLiteral("kh")));
}

// Closing the birthday reminder closes the member query under the member list: 新增 is refused
// at once instead of failing on 保存 after a whole member was typed.
TEST_F(MasterListAdds, AMemberListWhoseQueryTheReminderClosedRefusesAddingAtOnce)
{
    std::unique_ptr<TFkh1> list(Fkh1 = new TFkh1);
    list->show();
    auto* reminder = Ftixing1 = new TFtixing1;
    reminder->show();
    QTest::mouseClick(reminder->SB100, Qt::LeftButton);
    ASSERT_FALSE(DM1->AQkh1->Active());

    QTest::mouseClick(list->SB44, Qt::LeftButton);
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.last().text, QStringLiteral("数据表未打开，请先查询！"));
    EXPECT_EQ(user.last().caption, QStringLiteral("警告"));
    EXPECT_EQ(user.last().icon, ui::Icon::Warning);
    EXPECT_TRUE(user.modalClasses.empty());
}
