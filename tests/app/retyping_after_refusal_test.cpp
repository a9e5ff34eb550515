// Every window that refuses a typed value and hands the keyboard back to the field to mend,
// worked with the keyboard from the main window's menu: the field comes back with its whole
// text selected, as Tab brings it there, so the value typed next replaces the refused one, and
// the row stored holds exactly the new value (where nothing is stored, the window shows it).
// Windows whose refused field holds no text to replace (a choose-only list, a field refused
// only when empty) are not rows here.
#include "KeyboardFixture.h"
#include "accounts/BillPickers.h"
#include "accounts/DebtBillDialog.h"
#include "accounts/IncomeExpenseDialog.h"
#include "accounts/RepaymentDialog.h"
#include "admin/OperatorDialog.h"
#include "admin/Operators.h"
#include "admin/ShopInfo.h"
#include "app/LockScreen.h"
#include "app/Login.h"
#include "masterdata/CategoryDialog.h"
#include "masterdata/CategoryPicker.h"
#include "masterdata/EmployeeDialog.h"
#include "masterdata/GiftDialog.h"
#include "masterdata/GoodsDialog.h"
#include "masterdata/IncomeItem.h"
#include "masterdata/InOutType.h"
#include "masterdata/LevelDialog.h"
#include "masterdata/LevelList.h"
#include "masterdata/MemberDialog.h"
#include "masterdata/UnitDialog.h"
#include "masterdata/UnitPicker.h"
#include "masterdata/VendorDialog.h"
#include "masterdata/VendorPicker.h"
#include "sales/Checkout.h"
#include "sales/ExchangeDialog.h"
#include "sales/LineEditor.h"
#include "stock/OtherStockDialog.h"
#include "stock/PurchaseDialog.h"
#include "stock/Replenish.h"
#include "stock/UnitConversion.h"
#include <QCheckBox>
#include <QComboBox>

namespace {

class AfterARefusal;

struct Case {
    std::string name;
    std::function<void(AfterARefusal&)> work;   // opens the window, is refused, mends with keys
    QStringList messages;                        // the refusal (and what follows it)
    QString stored;                              // the select whose rows show what was stored; none: `shown`
    QStringList rows;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The shop of the typing tables, with also the member 88000002 李四 with 50 points, the unit
// 瓶, the category 饮料, the stock-in type 盘盈, the stock-out type 报损 and the income item 房租.
class AfterARefusal : public KeyboardFixture, public ::testing::WithParamInterface<Case> {
public:
    QStringList shown;   // the texts a window shows where it stores nothing

    void SetUp() override
    {
        KeyboardFixture::SetUp();
        seedShop();
        exec("insert into kh(bm, mc, xb, dj, zk, zjf, ztbj) values('88000002', '李四', '男', '金卡', 0.8, 50, '可用')");
        exec("insert into dw(dw) values('瓶')");
        exec("insert into lb(lb) values('饮料')");
        exec("insert into rklx(lx) values('盘盈')");
        exec("insert into cklx(lx) values('报损')");
        exec("insert into szxm(lb, xm) values('收入', '房租')");
        showMain();
    }
    // The refusal handed the keyboard to `field`, its whole text selected: `keys` typed there
    // replace it.
    static void mend(const char* field, const QString& keys)
    {
        QWidget* at = focus();
        EXPECT_EQ(at->objectName().toStdString(), field) << "the refusal left the keyboard elsewhere";
        auto* box = qobject_cast<QComboBox*>(at);
        if (const QLineEdit* edit = box ? box->lineEdit() : qobject_cast<QLineEdit*>(at)) {
            EXPECT_FALSE(edit->text().isEmpty()) << field << " holds nothing to replace";
            EXPECT_EQ(edit->selectedText().toStdString(), edit->text().toStdString()) << field << " is not whole selected";
        } else {
            ADD_FAILURE() << field << " is no text field";
        }
        typeOver(keys);
    }
    static void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
    static void clickSave() { click(QApplication::activeWindow()->findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))); }

    // `taken` typed in the field that has the keyboard, 保存 refused; `key` typed in `field`, saved.
    static void retyped(QDialog* d, const QString& taken, const char* field, const QString& key)
    {
        typeOver(taken);
        clickSave();
        mend(field, key);
        save(d);
    }
    // In the record dialog that `button` of the list of menu `item` opens on the list's last
    // row: `work`, then closed when it stays open for the next entry.
    template <class Dialog>
    void inListDialog(const char* item, const char* button, std::function<void(Dialog*)> work)
    {
        user.inDialog<Dialog>([work](Dialog* d) {
            work(d);
            if (d->isVisible())
                QTest::keyClick(focus(), Qt::Key_Escape);
        });
        menu(item);
        QTest::keyClick(listButton(button)->window()->findChild<QWidget*>(QStringLiteral("DBGrid1")), Qt::Key_End, Qt::ControlModifier);
        click(listButton(button));
    }
    // A code the table holds already, added in its record dialog from the picker that
    // `pickerButton` of the record dialog of `item` opens: refused, then `key` typed over it.
    template <class Owner, class Picker, class Dialog>
    void codeTwice(const char* item, QToolButton* Owner::*pickerButton, const QString& taken, const char* field, const QString& key)
    {
        inListDialog<Owner>(item, "SB44", [this, pickerButton, taken, field, key](Owner* owner) {
            user.inDialog<Picker>([this, taken, field, key](Picker* picker) {
                user.inDialog<Dialog>([taken, field, key](Dialog* d) { retyped(d, taken, field, key); });
                click(picker->xin);
                click(picker->guan);
            });
            click(owner->*pickerButton);
        });
    }
    // A purchase or another stock movement of the party the picker that Enter opens chooses,
    // by 张三: a code no goods has, refused; goods 02 typed over it, 5 of them stored.
    template <class Dialog, class PartyPicker>
    void unknownGoods(const char* item)
    {
        inListDialog<Dialog>(item, "SB44", [this](Dialog* d) {
            partyAndHandler<PartyPicker>();
            typeOver("99");
            clickSave();
            mend("Edit4", "02");
            enter();
            enter();
            typeOver("5");
            save(d);
        });
    }
    // A bill owed chosen in the picker that Enter opens, its payment left 0, refused; `amount`
    // typed over it.
    template <class Dialog, class BillPicker>
    void repayNothing(const char* item, const QString& amount)
    {
        inListDialog<Dialog>(item, "SB44", [this, amount](Dialog* d) {
            user.inDialog<BillPicker>([](BillPicker* p) {
                p->cha->click();
                p->xuan->click();
            });
            enter();   // no bill: the picker
            enter();
            enter();   // the payment, 0
            picks<TFyg2>();
            enter();   // no handler: the picker
            clickSave();
            mend("Edit4", amount);
            save(d);
        });
    }
    // A new operator from the operator list: the name, the password 12 and `repeated`, Enter
    // in the last saves; refused, then `keys` typed in `field`.
    void newOperator(const QString& name, const QString& repeated, const char* field, const QString& keys)
    {
        user.inDialog<TFyhsz1>([=, this](TFyhsz1* list) {
            user.inDialog<TFtjyh1>([=](TFtjyh1* d) {
                for (const QString& typed : {name, QStringLiteral("12"), repeated}) {
                    typeOver(typed);
                    enter();
                }
                mend(field, keys);
                save(d);
            });
            click(list->BitBtn1);
            click(list->BitBtn5);
        });
        menu("N102");
    }
    // At the till with a line of goods 02: the key `command` opens `Dialog`, where `work` is done.
    template <class Dialog>
    void tillCommand(Qt::Key command, std::function<void(Dialog*)> work)
    {
        tillLine();
        user.inDialog<Dialog>(std::move(work));
        QTest::keyClick(focus(), command);
    }
    // Checkout of the till's line (10 due) without a receipt: `paid` typed, refused (with
    // `answer` to a question), then 20 paid; the change shown.
    void payAtCheckout(const QString& paid, std::optional<ui::Answer> answer)
    {
        if (answer)
            user.answers.push_back(*answer);
        tillCommand<TFzhaoling1>(Qt::Key_F7, [this, paid](TFzhaoling1* d) {
            d->CheckBox1->setChecked(false);
            typeOver(paid);
            enter();
            mend("zhifu", "20");
            shown = {d->zhaoling->text()};
            enter();
        });
    }
};

TEST_P(AfterARefusal, TheValueTypedNextReplacesTheRefusedOne)
{
    GetParam().work(*this);
    EXPECT_TRUE(user.modalSteps.empty());
    EXPECT_EQ(user.texts().join(QLatin1Char('|')).toStdString(), GetParam().messages.join(QLatin1Char('|')).toStdString());
    const QStringList got = GetParam().stored.isEmpty() ? shown : rows(GetParam().stored);
    EXPECT_EQ(got.join(QLatin1Char('\n')).toStdString(), GetParam().rows.join(QLatin1Char('\n')).toStdString());
}

// Rows: the window and its refusal, the value typed after it, what is stored.
std::vector<Case> table()
{
    using T = AfterARefusal;
    return {
        Case{"VendorTaken", [](T& t) { t.inListDialog<TFtjghs1>("N202", "SB44", [](TFtjghs1* d) { T::retyped(d, "甲厂", "Edit1", "乙厂"); }); },
             {"厂商不可重复！"}, "select mc from ghs order by id", {"甲厂", "乙厂"}},
        Case{"EmployeeTaken", [](T& t) { t.inListDialog<TFtjyg1>("N204", "SB66", [](TFtjyg1* d) { T::retyped(d, "张三", "Edit1", "李四"); }); },
             {"员工不可重复！"}, "select xm, xb from yg order by id", {"张三 / 男", "李四 / 男"}},
        Case{"MemberCardTaken",   // 修改 of 88000002 to the walk-in card
             [](T& t) { t.inListDialog<TFtjkh1>("N203", "SB55", [](TFtjkh1* d) { T::retyped(d, "0", "bm", "88000009"); }); },
             {"会员卡号不可重复！"}, "select bm, mc from kh order by bm", {"0 / 无卡顾客", "88000001 / 王芳", "88000009 / 李四"}},
        Case{"GoodsTaken",
             [](T& t) {
                 t.inListDialog<TFtjsp1>("N201", "SB44", [&t](TFtjsp1* d) {
                     t.picks<TFlb1>();
                     T::enter();   // no category: the picker
                     T::enterUpTo("Edit2");
                     T::typeOver("可乐");
                     T::enter();
                     T::typeOver("01");
                     T::enter();
                     t.picks<TFdw1>();
                     T::enter();   // no unit: the picker
                     T::clickSave();
                     T::mend("Edit3", "03");
                     T::save(d);
                 });
             },
             {"商品不可重复！"}, "select txm, ppgg, dw from sp order by id", {"02 / 可乐 / 箱", "01 / 可乐 / 瓶", "03 / 可乐 / 瓶"}},
        Case{"GiftQuantityZero",
             [](T& t) {
                 t.inListDialog<TFtjzp1>("N206", "SB44", [](TFtjzp1* d) {
                     T::typeOver("茶杯");
                     T::enter();
                     T::typeOver("502");
                     T::clickSave();
                     T::mend("Edit4", "3");
                     T::save(d);
                 });
             },
             {"数量不可为0！"}, "select ppgg, txm, sl from zp order by id", {"水杯 / 501 / 5", "茶杯 / 502 / 3"}},
        Case{"LevelTaken", [](T& t) { t.codeTwice<TFtjkh1, TFdj1, TFtjdj1>("N203", &TFtjkh1::SpeedButton1, "金卡", "Edit1", "银卡"); },
             {"等级不可重复！"}, "select dj from dj order by id", {"无卡顾客", "金卡", "银卡"}},
        Case{"UnitTaken", [](T& t) { t.codeTwice<TFtjzp1, TFdw1, TFtjdw1>("N206", &TFtjzp1::SpeedButton1, "瓶", "Edit1", "盒"); },
             {"单位不可重复！"}, "select dw from dw order by id", {"瓶", "盒"}},
        Case{"CategoryTaken", [](T& t) { t.codeTwice<TFtjsp1, TFlb1, TFtjlb1>("N201", &TFtjsp1::SpeedButton1, "饮料", "Edit1", "零食"); },
             {"类别不可重复！"}, "select lb from lb order by id", {"饮料", "零食"}},
        Case{"StockTypeTaken",
             [](T& t) { t.codeTwice<TFtjrk1, TFrklx1, TFtjcklx1>("N303", &TFtjrk1::SpeedButton1, "盘盈", "Edit1", "退货"); },
             {"类型不可重复！"}, "select lx from rklx order by id", {"盘盈", "退货"}},
        Case{"IncomeItemTaken",
             [](T& t) { t.codeTwice<TFtjszfx1, TFszxm1, TFtjszxm1>("N707", &TFtjszfx1::SpeedButton2, "房租", "Edit1", "水电"); },
             {"项目不可重复！"}, "select lb, xm from szxm order by id", {"收入 / 房租", "收入 / 水电"}},
        Case{"VendorDebtZero",
             [](T& t) {
                 t.inListDialog<TFtjyffx1>("N701", "SB44", [&t](TFtjyffx1* d) {
                     t.picks<TFghs2>();
                     T::enter();   // no vendor: the picker
                     T::enter();
                     T::enter();   // the amount, 0
                     t.picks<TFyg2>();
                     T::enter();   // no handler: the picker
                     T::clickSave();
                     T::mend("Edit2", "-250.50");
                     T::save(d);
                 });
             },
             {"应付金额不可为零！"}, "select ghs, qk, jsr from yffx order by dh", {"甲厂 / 100 / 张三", "甲厂 / -250.5 / 张三"}},
        Case{"CustomerDebtZero",
             [](T& t) {
                 t.inListDialog<TFtjysfx1>("N702", "SB44", [&t](TFtjysfx1* d) {
                     T::typeOver("88000001");
                     T::enter();
                     T::enter();   // the amount, 0
                     t.picks<TFyg2>();
                     T::enter();   // no handler: the picker
                     T::clickSave();
                     T::mend("Edit2", "80");
                     T::save(d);
                 });
             },
             {"应收金额不可为零！"}, "select hybm, qk, jsr from ysfx order by dh", {"88000001 / 100 / 张三", "88000001 / 80 / 张三"}},
        Case{"VendorRepaymentZero", [](T& t) { t.repayNothing<TFtjfkfx1, TFxzyf1>("N704", "60"); }, {"本次付款不可为零！"},
             "select dh, je, jsr from fkfx", {"YF202612010001 / 60 / 张三"}},
        Case{"CustomerRepaymentZero", [](T& t) { t.repayNothing<TFtjskfx1, TFxzys1>("N705", "-20"); }, {"本次收款不可为零！"},
             "select dh, je, jsr from skfx", {"YS202612010001 / -20 / 张三"}},
        Case{"IncomeKindUnknown",
             [](T& t) {
                 t.inListDialog<TFtjszfx1>("N707", "SB44", [&t](TFtjszfx1* d) {
                     t.picks<TFyg2>();
                     T::enter();   // no handler: the picker
                     T::enter();
                     T::enterUpTo("ComboBox1");
                     T::typeOver("借款");
                     T::enter();
                     T::typeOver("水电");
                     T::enter();
                     T::typeOver("650.50");
                     T::clickSave();
                     T::mend("ComboBox1", "支出");
                     T::save(d);
                 });
             },
             {"收支类别只能是收入或支出！"}, "select lb, xm, se, ze, jsr from szfx", {"支出 / 水电 / 0 / 650.5 / 张三"}},
        Case{"PurchaseUnknownGoods", [](T& t) { t.unknownGoods<TFtjcg1, TFghs2>("N301"); }, {"商品不可为空！"},
             "select ghs, txm, ppgg, sl from cgfx", {"甲厂 / 02 / 可乐 / 5"}},
        Case{"StockInUnknownGoods", [](T& t) { t.unknownGoods<TFtjrk1, TFrklx1>("N303"); }, {"商品不可为空！"},
             "select lx, txm, ppgg, sl from rkfx", {"盘盈 / 02 / 可乐 / 5"}},
        Case{"StockOutUnknownGoods", [](T& t) { t.unknownGoods<TFtjck1, TFcklx1>("N304"); }, {"商品不可为空！"},
             "select lx, txm, ppgg, sl from ckfx", {"报损 / 02 / 可乐 / 5"}},
        Case{"ExchangePointsShort",   // 李四 holds 50 points, the gift takes 100
             [](T& t) {
                 t.inListDialog<TFtjdui1>("N306", "SB44", [&t](TFtjdui1*) {
                     T::typeOver("88000002");
                     T::enter();
                     t.picks<TFyg2>();
                     T::enter();   // no handler: the picker
                     T::enter();
                     T::enter();   // the date
                     T::typeOver("501");
                     T::enter();
                     T::typeOver("1");
                     T::enter();
                     T::enter();   // the remark: saves
                     T::mend("Edit1", "88000001");
                     T::clickSave();
                 });
             },
             {"积分不够，不可兑换！"}, "select hybm, hymc, sl, bcjf from duihuan", {"88000001 / 王芳 / 1 / 100"}},
        Case{"ReplenishNothing",
             [](T& t) {
                 t.menu("N407");
                 t.user.inDialog<TFxgkcfx3>([&t](TFxgkcfx3*) {
                     t.picks<TFghs2>();
                     T::enter();   // no vendor: the picker
                     T::enter();
                     T::typeOver("02");
                     T::enter();
                     T::typeOver("0");
                     T::enter();
                     T::mend("cgsl", "5");
                     T::enter();
                 });
                 T::click(t.listButton("SB44"));
             },
             {"补货数量不可为0！"}, "select ghs, txm, sl from cgfx", {"甲厂 / 02 / 5"}},
        Case{"ConversionOfNothing",
             [](T& t) {
                 t.menu("N407");
                 t.user.inDialog<TFxgkcfx2>([](TFxgkcfx2*) {   // the first row, the carton
                     T::typeOver("01");
                     T::enter();
                     T::typeOver("24");
                     T::enter();
                     T::typeOver("0");
                     T::enter();
                     T::mend("Edit9", "2");
                     T::enter();
                 });
                 T::click(t.listButton("SB66"));
             },
             {"换算数量不可为0！"}, "select txm, kcsl from sp order by txm", {"01 / 60", "02 / 8"}},
        Case{"ShopNameBlank",
             [](T& t) {
                 t.user.inDialog<TFdanwei1>([](TFdanwei1* d) {
                     QTest::keyClick(T::focus(), Qt::Key_A, Qt::ControlModifier);
                     QTest::keyClicks(T::focus(), QStringLiteral("  "));
                     T::clickSave();
                     T::mend("Edit1", "乙店");
                     T::save(d);
                 });
                 t.menu("N101");
             },
             {"店铺名称不可为空！"}, "select mczc from danwei", {"乙店"}},
        Case{"OperatorTaken", [](T& t) { t.newOperator("系统管理员", "12", "Edit1", "收银员"); }, {"用户名称不可重复！"},
             "select yhmc, yhmm from yhsz order by rowid", {"系统管理员 / 681", "收银员 / 12"}},
        Case{"OperatorPasswordsDiffer", [](T& t) { t.newOperator("收银员", "13", "Edit3", "12"); }, {"密码前后不一致！"},
             "select yhmc, yhmm from yhsz order by rowid", {"系统管理员 / 681", "收银员 / 12"}},
        Case{"MyOldPasswordWrong",
             [](T& t) {
                 t.user.inDialog<TFtjyh1>([](TFtjyh1*) {
                     T::typeOver("680");
                     T::enter();
                     T::typeOver("777");
                     T::enter();
                     T::mend("Edit2", "681");
                     T::clickSave();
                 });
                 t.menu("N110");
             },
             {"原密码录入错误！", "密码更改成功！"}, "select yhmc, yhmm from yhsz", {"系统管理员 / 777"}},
        Case{"TillUnknownGoods",
             [](T& t) {
                 t.menu("N302");
                 t.picks<TFyg2>();
                 T::enter();   // no salesperson: the picker
                 T::enter();
                 T::enter();   // past the walk-in card
                 T::typeOver("99");
                 T::enter();
                 T::mend("txm", "02");
                 T::enter();
             },
             {"商品不可为空！"}, "select txm, sl, jg from xsglc", {"02 / 1 / 10"}},
        Case{"TillUnknownCard",
             [](T& t) {
                 t.menu("N302");
                 t.picks<TFyg2>();
                 T::enter();   // no salesperson: the picker
                 T::enter();
                 T::typeOver("8899");
                 T::enter();
                 T::mend("hybm", "88000001");
                 T::enter();
                 T::typeOver("02");
                 T::enter();
             },
             {"会员不可为空！"}, "select txm, jg from xsglc", {"02 / 8"}},
        Case{"TillLineQuantityZero",
             [](T& t) {
                 t.tillCommand<TFxgxsmx1>(Qt::Key_F11, [](TFxgxsmx1*) {
                     T::typeOver("0");
                     T::enter();
                     T::mend("sl", "3");
                     T::enter();
                 });
             },
             {"数量不可为0！"}, "select txm, sl, je from xsglc", {"02 / 3 / 30"}},
        Case{"CheckoutNegativePayment", [](T& t) { t.payAtCheckout("-5", std::nullopt); }, {"收款单据，顾客支付不可为负数！"}, "", {"10.0"}},
        Case{"CheckoutShortPaymentPaidAgain", [](T& t) { t.payAtCheckout("5", ui::Answer::Yes); },
             {"收款单据，顾客支付＜应收金额，是否重新支付？\n\n　　［是］：重新填写支付\n\n　　［否］：计入顾客欠款"}, "", {"10.0"}},
        Case{"LoginPasswordWrong",
             [](T& t) {
                 t.user.inDialog<TFdl1>([&t](TFdl1* d) {
                     QTest::keyClick(d->ComboBox1, Qt::Key_Down);
                     T::enter();
                     T::typeOver("680");
                     T::enter();
                     T::mend("Edit1", "681");
                     T::enter();
                     t.shown = {QString::number(d->result()), DM1->AQyhsz1->FieldByName(QStringLiteral("yhmc")).AsString()};
                 });
                 TFdl1 login;
                 ui::runModal(&login);
             },
             {"用户密码不正确！"}, "", {"1", "系统管理员"}},
        Case{"UnlockPasswordWrong",
             [](T& t) {
                 t.user.inDialog<TFlikai1>([&t](TFlikai1* d) {
                     T::typeOver("680");
                     T::enter();
                     T::mend("Edit2", "681");
                     T::enter();
                     t.shown = {QString::number(d->result())};
                 });
                 t.menu("N109");
             },
             {"密码错误，不可解锁！"}, "", {"1"}},
    };
}

INSTANTIATE_TEST_SUITE_P(
    EachWindow, AfterARefusal,
    ::testing::ValuesIn(table()),
    [](const ::testing::TestParamInfo<Case>& row) { return row.param.name; });

}
