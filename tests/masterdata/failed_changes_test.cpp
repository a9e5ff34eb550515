#include "FailedChange.h"
#include "data/DataModule.h"
#include "masterdata/GoodsList.h"
#include "masterdata/MemberList.h"
#include "reports/GoodsPrintForm.h"
#include "reports/MemberPrintForm.h"
#include <QAction>

namespace {

// The goods list and the member list open: a goods item that is discounted, one that is not,
// and, after the walk-in customer a new shop holds, a member whose card can be used.
class MasterChanges : public ChangeFixture, public ::testing::WithParamInterface<ChangeFixture::Case<MasterChanges>> {
public:
    void SetUp() override
    {
        ChangeFixture::SetUp();
        Fdysp1 = new TFdysp1;
        Fdykh1 = new TFdykh1;
        exec("insert into sp(ppgg,txm,dw,lb,ztbj,kcsl,xj,bz) values('面包','6901','个','食品','打折',0,1,'')");
        exec("insert into sp(ppgg,txm,dw,lb,ztbj,kcsl,xj,bz) values('牛奶','6902','盒','食品','不打折',0,1,'')");
        exec("insert into kh(bm,mc,dj,zk,ztbj) values('1001','李四','金卡',0.9,'可用')");
        goods = open(Fsp1);
        members = open(Fkh1);
    }
    void TearDown() override
    {
        delete Fdysp1;
        delete Fdykh1;
        ChangeFixture::TearDown();
    }
    // The pop-up item `item` chosen on row `row` of `list`: the menu triggers it from the
    // event loop, whose error box shows what it throws.
    void mark(TListWindow* list, int row, QAction* item)
    {
        list->DBGrid1->dataSet()->MoveTo(row);
        QApplication::setActiveWindow(list);
        QMetaObject::invokeMethod(item, &QAction::trigger, Qt::QueuedConnection);
        QCoreApplication::processEvents();
    }

    TFsp1* goods;
    TFkh1* members;
};

TEST_P(MasterChanges, AFailedWriteLeavesTheFileTheListsAndTheNextMovesAsTheyWere)
{
    expectNothingLeft(GetParam(), {"sp", "kh"}, {DM1->AQsp1, DM1->AQkh1});
}

const ChangeFixture::Case<MasterChanges> Cases[] = {
    {"GoodsNotDiscounted_Refused", "before update on sp", [](MasterChanges& t) { t.mark(t.goods, 0, t.goods->N3); }},
    {"GoodsDiscounted_Refused", "before update on sp", [](MasterChanges& t) { t.mark(t.goods, 1, t.goods->N4); }},
    {"GoodsDelete_Refused", "before delete on sp", [](MasterChanges& t) { t.confirm(t.goods->SB66); }},
    {"CardUnusable_Refused", "before update on kh", [](MasterChanges& t) { t.mark(t.members, 1, t.members->N3); }},
    {"MemberDelete_Refused", "before delete on kh",
     [](MasterChanges& t) {
         t.members->DBGrid1->dataSet()->MoveTo(1);
         t.confirm(t.members->SB66);
     }},
};

INSTANTIATE_TEST_SUITE_P(EachWrite, MasterChanges, ::testing::ValuesIn(Cases), caseName<ChangeFixture::Case<MasterChanges>>);

}
