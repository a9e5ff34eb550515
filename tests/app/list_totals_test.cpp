// Every list window with totals, opened from the main window's menu, after each change it offers:
// made through the list itself, through the dialog or entry screen it opened, or through another
// window while the list stands open. The list then shows rows whose summed columns are those
// written here, and its status bar holds exactly their totals.
#include "KeyboardFixture.h"
#include "accounts/BillPickers.h"
#include "accounts/RepaymentDialog.h"
#include "common/ListWindow.h"
#include "masterdata/GiftDialog.h"
#include "masterdata/InOutType.h"
#include "masterdata/UnitPicker.h"
#include "masterdata/VendorPicker.h"
#include "platform/ui/StatusBar.h"
#include "sales/Checkout.h"
#include "stock/OtherStockDialog.h"
#include "stock/PurchaseDialog.h"
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

class ListTotals;

struct Case {
    std::string name;
    const char* item;                          // the list's menu item
    QStringList seed;                          // what the shop holds before the list opens
    std::function<void(ListTotals&)> change;   // made with keys and clicks while the list is open
    QStringList columns;                       // the list's summed columns
    QStringList shown;                         // those columns of each row the list then shows
    QString statusBar;                         // every panel of its status bar, joined by "|"
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ListTotals : public KeyboardFixture, public ::testing::WithParamInterface<Case> {
public:
    TListWindow* list = nullptr;

    void SetUp() override
    {
        KeyboardFixture::SetUp();
        exec("insert into ghs(mc) values('甲厂')");
        exec("insert into yg(xm) values('张三')");
        exec("insert into kh(bm, mc, dj, zk, zjf, ztbj) values('88000001', '王芳', '金卡', 0.8, 500, '可用')");
        exec("insert into sp(lb, txm, ppgg, dw, jj, xj, kcsl, kcjg, kcje, ztbj, jfjs) values('饮料', '02', '可乐', '箱', 2, 10, 10, 2, 20, "
             "'打折', 1)");
        exec("insert into sp(lb, txm, ppgg, dw, jj, xj, kcsl, kcjg, kcje, ztbj, jfjs) values('饮料', '01', '可乐', '瓶', 0.1, 1, 12, 0.1, "
             "1.2, '打折', 1)");
        exec("insert into zp(txm, ppgg, dw, sl, jg, je, jfjs) values('501', '水杯', '个', 5, 3, 15, 100)");
        exec("insert into dw(dw) values('条')");
        exec("insert into rklx(lx) values('盘盈')");
        exec("insert into cklx(lx) values('报损')");
        showMain();
    }

    static QWidget* activeWindowOfArea() { return ui::ChildForm::area()->activeSubWindow()->widget(); }
    void click(const char* name) { QTest::mouseClick(list->findChild<QAbstractButton*>(QLatin1String(name)), Qt::LeftButton); }
    // The list's first or last row made current, as Ctrl+Home and Ctrl+End in its grid do.
    void firstRow() { QTest::keyClick(list->DBGrid1, Qt::Key_Home, Qt::ControlModifier); }
    void lastRow() { QTest::keyClick(list->DBGrid1, Qt::Key_End, Qt::ControlModifier); }
    // The list's button clicked on its first or last row, its question answered OK.
    void confirmedOnFirstRow(const char* name)
    {
        firstRow();
        user.answers.push_back(ui::Answer::Ok);
        click(name);
    }
    void confirmedOnLastRow(const char* name)
    {
        lastRow();
        user.answers.push_back(ui::Answer::Ok);
        click(name);
    }
    // The record dialog of the list's `name` button on its last row: Enter up to `field`, `keys`
    // typed over what it holds, saved.
    void modifiedOnLastRow(const char* name, const char* field, const QString& keys)
    {
        user.inDialog<QDialog>([field, keys](QDialog* d) {
            enterUpTo(field);
            typeOver(keys);
            save(d);
        });
        lastRow();
        click(name);
    }
    // 新增 of the list of menu `item`, opened over the list under test.
    void addedFrom(const char* item)
    {
        menu(item);
        QTest::mouseClick(activeWindowOfArea()->findChild<QAbstractButton*>(QStringLiteral("SB44")), Qt::LeftButton);
    }
    // At the till: the till's line checked out with `paid` and no receipt; a short payment,
    // asked again, is kept as the customer's debt.
    void sale(const QString& card, const QString& paid)
    {
        tillLine(card);
        user.inDialog<TFzhaoling1>([paid](TFzhaoling1* d) {
            d->CheckBox1->setChecked(false);
            typeOver(paid);
            enter();
        });
        QTest::keyClick(focus(), Qt::Key_F7);
    }

    // The summed columns of each row the list shows, as its grid shows them.
    QStringList shownRows() const
    {
        std::vector<int> at;
        for (const QString& field : GetParam().columns)
            for (int c = 0; c < list->DBGrid1->columnCount(); ++c)
                if (list->DBGrid1->Columns(c).FieldName == field)
                    at.push_back(c);
        QStringList out;
        const QAbstractItemModel* m = list->DBGrid1->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c : at)
                cells << m->index(r, c).data().toString();
            out << cells.join(QStringLiteral(" / "));
        }
        return out;
    }
    QString statusBar() const
    {
        QStringList panels;
        for (auto* panel : list->StatusBar1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            panels << panel->text();
        return panels.join(QLatin1Char('|'));
    }
};

TEST_P(ListTotals, EveryPanelIsTheTotalOfTheRowsShown)
{
    for (const QString& statement : GetParam().seed)
        exec(statement);
    menu(GetParam().item);
    list = qobject_cast<TListWindow*>(activeWindowOfArea());
    ASSERT_NE(list, nullptr);
    GetParam().change(*this);
    EXPECT_TRUE(user.modalSteps.empty());
    EXPECT_TRUE(user.answers.empty());
    for (const auto& m : user.messages)
        EXPECT_NE(m.buttons, ui::Buttons::Ok) << "refused: " << m.text.toStdString();
    EXPECT_EQ(shownRows().join(QLatin1Char('\n')).toStdString(), GetParam().shown.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(statusBar().toStdString(), GetParam().statusBar.toStdString());
}

// Two rows of today in a stock list's table: an audited carton of goods 02 and an unaudited
// bottle of goods 01, from `party`.
QStringList stockRows(const QString& table, const QString& partyColumn, const QString& party)
{
    const QString insert = QStringLiteral("insert into %1(shbj, rq, txm, ppgg, dw, sl, jg, je, %2, jsr) values").arg(table, partyColumn);
    return {insert + QStringLiteral("('已审核', '2026-12-13', '02', '可乐', '箱', 3, 2, 6, '%1', '张三')").arg(party),
            insert + QStringLiteral("('未审核', '2026-12-13', '01', '可乐', '瓶', 5, 0.1, 0.5, '%1', '张三')").arg(party)};
}

// 新增, 修改 of the unaudited row, 删除 of it and 反审 of the audited one on a stock list.
template <class Dialog, class PartyPicker>
std::vector<Case> stockList(const std::string& list, const char* item, const QString& table, const QString& partyColumn,
                            const QString& party)
{
    const QStringList seed = stockRows(table, partyColumn, party);
    const QStringList columns{QStringLiteral("sl"), QStringLiteral("je")};
    const QString bar = QStringLiteral("总计||%1||%2||默认显示当天数据");
    return {
        {list + "Added", item, seed,
         [](ListTotals& t) {
             t.stockEntering<Dialog, PartyPicker>({}, "4");   // at the price it opens with
             t.click("SB44");
         },
         columns, {"3 / 6", "5 / 0.5", "4 / 8"}, bar.arg("12", "14.5")},
        {list + "Modified", item, seed, [](ListTotals& t) { t.modifiedOnLastRow("SB55", "Edit8", "12"); }, columns,
         {"3 / 6", "12 / 1.2"}, bar.arg("15", "7.2")},
        {list + "Deleted", item, seed, [](ListTotals& t) { t.confirmedOnLastRow("SB66"); }, columns, {"3 / 6"}, bar.arg("3", "6")},
        {list + "Reversed", item, seed, [](ListTotals& t) { t.confirmedOnFirstRow("SB33"); }, columns, {"3 / 6", "5 / 0.5"},
         bar.arg("8", "6.5")},
    };
}

const QStringList Exchanges{
    "insert into duihuan(shbj, rq, txm, ppgg, dw, sl, jfjs, bcjf, hybm, hymc, jsr) values('已审核', '2026-12-13', '501', '水杯', '个', 1, "
    "100, 100, '88000001', '王芳', '张三')",
    "insert into duihuan(shbj, rq, txm, ppgg, dw, sl, jfjs, bcjf, hybm, hymc, jsr) values('未审核', '2026-12-13', '501', '水杯', '个', 2, "
    "100, 200, '88000001', '王芳', '张三')"};
const QStringList Gifts{"insert into zp(txm, ppgg, dw, sl, jg, je, jfjs) values('502', '雨伞', '把', 2, 10, 20, 300)"};
const QStringList VendorBills{
    "insert into yffx(kdrq, dh, rq, ghs, qk, jsr) values('2026-12-01', 'YF202612010001', '2026-12-01', '甲厂', 100, '张三')",
    "insert into yffx(kdrq, dh, rq, ghs, qk, jsr) values('2026-12-02', 'YF202612020001', '2026-12-02', '甲厂', 50, '张三')"};
const QStringList CustomerBills{
    "insert into ysfx(kdrq, dh, rq, hybm, hymc, qk, jsr) values('2026-12-01', 'YS202612010001', '2026-12-01', '88000001', '王芳', 100, '张三')",
    "insert into ysfx(kdrq, dh, rq, hybm, hymc, qk, jsr) values('2026-12-02', 'YS202612020001', '2026-12-02', '88000001', '王芳', 50, '张三')"};
const QStringList VendorPayments = VendorBills + QStringList{
    "insert into fkfx(shbj, rq, dh, ghs, je, jsr) values('已审核', '2026-12-13', 'YF202612010001', '甲厂', 30, '张三')",
    "insert into fkfx(shbj, rq, dh, ghs, je, jsr) values('未审核', '2026-12-13', 'YF202612020001', '甲厂', 20, '张三')"};
const QStringList CustomerPayments = CustomerBills + QStringList{
    "insert into skfx(shbj, rq, dh, hybm, hymc, je, jsr) values('已审核', '2026-12-13', 'YS202612010001', '88000001', '王芳', 30, '张三')",
    "insert into skfx(shbj, rq, dh, hybm, hymc, je, jsr) values('未审核', '2026-12-13', 'YS202612020001', '88000001', '王芳', 20, '张三')"};
const QStringList IncomeAndExpense{
    "insert into szfx(rq, lb, xm, se, ze, jsr) values('2026-12-13', '收入', '房租', 500, 0, '张三')",
    "insert into szfx(rq, lb, xm, se, ze, jsr) values('2026-12-13', '支出', '水电', 0, 120, '张三')"};
// Two walk-in tickets of today, each with its line of goods 02 in the ticket and the sales ledger.
const QStringList Tickets{
    "insert into xsglz(shbj, dh, kdrq, rq, jsr, hybm, hymc, bcjf, hjsl, hjje) values('已审核', 'XS202612130001', '2026-12-13', '2026-12-13', "
    "'张三', '0', '无卡顾客', 0, 2, 20)",
    "insert into xsglz(shbj, dh, kdrq, rq, jsr, hybm, hymc, bcjf, hjsl, hjje) values('已审核', 'XS202612130002', '2026-12-13', '2026-12-13', "
    "'张三', '0', '无卡顾客', 0, 1, 10)",
    "insert into xsglc(dh, bj, txm, ppgg, dw, zkbj, sl, yjg, zk, jg, je, jfjs, bcjf, cbjg, cbje, maoli) values('XS202612130001', 'yz', "
    "'02', '可乐', '箱', '打折', 2, 10, 1, 10, 20, 1, 0, 2, 4, 16)",
    "insert into xsglc(dh, bj, txm, ppgg, dw, zkbj, sl, yjg, zk, jg, je, jfjs, bcjf, cbjg, cbje, maoli) values('XS202612130002', 'yz', "
    "'02', '可乐', '箱', '打折', 1, 10, 1, 10, 10, 1, 0, 2, 2, 8)",
    "insert into xsfx(dh, rq, txm, ppgg, dw, sl, jg, je, cbje, maoli, hybm, hymc, jsr) values('XS202612130001', '2026-12-13', '02', '可乐', "
    "'箱', 2, 10, 20, 4, 16, '0', '无卡顾客', '张三')",
    "insert into xsfx(dh, rq, txm, ppgg, dw, sl, jg, je, cbje, maoli, hybm, hymc, jsr) values('XS202612130002', '2026-12-13', '02', '可乐', "
    "'箱', 1, 10, 10, 2, 8, '0', '无卡顾客', '张三')"};

// 修改 and 删除 of the second of a debt list's two bills, and a repayment of the first made
// meanwhile from the repayment list of menu `repayments`: the repayment looks its bill up on the
// debt list's query and lowers it there, and the dialog ready for the next repayment looks up
// its emptied bill number.
template <class RepaymentDialog, class BillPicker>
std::vector<Case> debtList(const std::string& list, const char* item, const QStringList& bills, const char* repayments)
{
    const QStringList owed{QStringLiteral("qk")};
    return {
        {list + "Modified", item, bills, [](ListTotals& t) { t.modifiedOnLastRow("SB55", "Edit2", "150.50"); }, owed, {"100", "150.5"},
         "总计||250.5||默认显示全部数据"},
        {list + "Deleted", item, bills, [](ListTotals& t) { t.confirmedOnLastRow("SB66"); }, owed, {"100"}, "总计||100||默认显示全部数据"},
        {list + "RepaidMeanwhile", item, bills,
         [repayments](ListTotals& t) {
             t.repaying<RepaymentDialog, BillPicker>("60");
             t.addedFrom(repayments);
         },
         owed, {}, "总计||0||默认显示全部数据"},
    };
}

// 新增, 修改 of the unaudited repayment, 删除 of it and 反审 of the audited one on a repayment list
// of today's two: an audited one on the first bill, an unaudited one on the second.
template <class RepaymentDialog, class BillPicker>
std::vector<Case> repaymentList(const std::string& list, const char* item, const QStringList& payments)
{
    const QStringList paid{QStringLiteral("je")};
    return {
        {list + "Added", item, payments,
         [](ListTotals& t) {
             t.repaying<RepaymentDialog, BillPicker>("60");
             t.click("SB44");
         },
         paid, {"30", "20", "60"}, "总计||110||默认显示当天数据"},
        {list + "Modified", item, payments, [](ListTotals& t) { t.modifiedOnLastRow("SB55", "Edit4", "45.50"); }, paid, {"30", "45.5"},
         "总计||75.5||默认显示当天数据"},
        {list + "Deleted", item, payments, [](ListTotals& t) { t.confirmedOnLastRow("SB66"); }, paid, {"30"}, "总计||30||默认显示当天数据"},
        {list + "Reversed", item, payments, [](ListTotals& t) { t.confirmedOnFirstRow("SB33"); }, paid, {"30", "20"},
         "总计||50||默认显示当天数据"},
    };
}

std::vector<Case> table()
{
    const QStringList exchangeColumns{"sl", "bcjf"}, giftColumns{"sl", "je"}, stockColumns{"kcsl", "kcje"}, owed{"qk"},
        incomeColumns{"se", "ze"}, ticketColumns{"hjsl", "hjje"}, detailColumns{"sl", "je", "cbje", "maoli"};
    std::vector<Case> cases{
        // The points exchanges: today's two, the first audited, the second reversed.
        {"ExchangeAdded", "N306", Exchanges,
         [](ListTotals& t) {
             t.exchanging({}, "1");
             t.click("SB44");
         },
         exchangeColumns, {"1 / 100", "2 / 200", "1 / 100"}, "总计||4||400||默认显示当天兑换"},
        {"ExchangeModified", "N306", Exchanges, [](ListTotals& t) { t.modifiedOnLastRow("SB55", "Edit8", "3"); }, exchangeColumns,
         {"1 / 100", "3 / 300"}, "总计||4||400||默认显示当天兑换"},
        {"ExchangeDeleted", "N306", Exchanges, [](ListTotals& t) { t.confirmedOnLastRow("SB66"); }, exchangeColumns, {"1 / 100"},
         "总计||1||100||默认显示当天兑换"},
        {"ExchangeReversed", "N306", Exchanges, [](ListTotals& t) { t.confirmedOnFirstRow("SB33"); }, exchangeColumns,
         {"1 / 100", "2 / 200"}, "总计||3||300||默认显示当天兑换"},

        // The gifts: 水杯 and 雨伞.
        {"GiftAdded", "N206", Gifts,
         [](ListTotals& t) {
             t.user.inDialog<TFtjzp1>([&t](TFtjzp1* d) {
                 t.typeOver("毛巾");
                 t.enter();
                 t.typeOver("503");
                 t.picks<TFdw1>();
                 t.enter();
                 t.enter();   // no unit: the picker
                 t.enterUpTo("Edit4");
                 t.typeOver("4");
                 t.enterUpTo("Edit5");
                 t.typeOver("2.5");
                 t.save(d);
             });
             t.click("SB44");
         },
         giftColumns, {"5 / 15", "2 / 20", "4 / 10"}, "总计||11||45||默认显示全部库存"},
        {"GiftModified", "N206", Gifts, [](ListTotals& t) { t.modifiedOnLastRow("SB55", "Edit4", "7"); }, giftColumns,
         {"5 / 15", "7 / 70"}, "总计||12||85||默认显示全部库存"},
        {"GiftDeleted", "N206", Gifts, [](ListTotals& t) { t.confirmedOnLastRow("SB66"); }, giftColumns, {"5 / 15"},
         "总计||5||15||默认显示全部库存"},
        // An exchange looks its gift up on the gift list's query and takes the stock there; the
        // dialog ready for the next gift looks up its emptied code.
        {"GiftExchangedMeanwhile", "N206", Gifts,
         [](ListTotals& t) {
             t.exchanging({}, "1");
             t.addedFrom("N306");
         },
         giftColumns, {}, "总计||0||0||默认显示全部库存"},

        // The current stock: cartons and bottles of 可乐.
        {"StockReset", "N407", {},
         [](ListTotals& t) {
             t.user.answers.push_back(ui::Answer::Ok);
             t.click("SB55");
         },
         stockColumns, {"0 / 0", "0 / 0"}, "总计||0||0||默认显示全部库存"},
        {"StockConverted", "N407", {},
         [](ListTotals& t) {
             t.converting();
             t.firstRow();
             t.click("SB66");
         },
         stockColumns, {"60 / 6"}, "总计||60||6||默认显示全部库存"},   // the goods converted into
        {"StockReplenished", "N407", {},
         [](ListTotals& t) {
             t.replenishing();
             t.click("SB44");
         },
         stockColumns, {"15 / 30"}, "总计||15||30||默认显示全部库存"},
        {"StockPurchasedMeanwhile", "N407", {},
         [](ListTotals& t) {
             t.stockEntering<TFtjcg1, TFghs2>({}, "4");
             t.addedFrom("N301");
         },
         stockColumns, {"14 / 28"}, "总计||14||28||默认显示全部库存"},

        // The debts, two bills of earlier days on each side, as a new bill comes.
        {"VendorDebtAdded", "N701", VendorBills,
         [](ListTotals& t) {
             t.vendorDebtEntering();
             t.click("SB44");
         },
         owed, {"-250.5"}, "总计||-250.5||默认显示全部数据"},
        {"CustomerDebtAdded", "N702", CustomerBills,
         [](ListTotals& t) {
             t.customerDebtEntering();
             t.click("SB44");
         },
         owed, {"80"}, "总计||80||默认显示全部数据"},
        {"CustomerDebtOwedAtTheTill", "N702", CustomerBills,
         [](ListTotals& t) {
             t.user.answers.push_back(ui::Answer::No);   // not paid again: the rest is owed
             t.sale("88000001", "5");
         },
         owed, {"100", "50", "3"}, "总计||153||默认显示全部数据"},

        // Today's income and expense: the rent in, the power out.
        {"IncomeAdded", "N707", IncomeAndExpense,
         [](ListTotals& t) {
             t.incomeEntering();
             t.click("SB44");
         },
         incomeColumns, {"500 / 0", "0 / 120", "0 / 650.5"}, "总计||500|770.5|-270.5||默认显示当天数据"},
        {"IncomeModified", "N707", IncomeAndExpense, [](ListTotals& t) { t.modifiedOnLastRow("SB55", "Edit3", "650.50"); },
         incomeColumns, {"500 / 0", "0 / 650.5"}, "总计||500|650.5|-150.5||默认显示当天数据"},
        {"IncomeDeleted", "N707", IncomeAndExpense, [](ListTotals& t) { t.confirmedOnLastRow("SB66"); }, incomeColumns, {"500 / 0"},
         "总计||500|0|500||默认显示当天数据"},

        // Today's two walk-in tickets.
        {"TicketReversed", "N401", Tickets, [](ListTotals& t) { t.confirmedOnFirstRow("SB44"); }, ticketColumns, {"2 / 20", "1 / 10"},
         "总计||3|30||默认显示当天数据"},
        {"TicketDeleted", "N401", Tickets, [](ListTotals& t) { t.confirmedOnLastRow("SB66"); }, ticketColumns, {"2 / 20"},
         "总计||2|20||默认显示当天数据"},
        {"TicketSoldMeanwhile", "N401", Tickets, [](ListTotals& t) { t.sale({}, "10"); }, ticketColumns,
         {"2 / 20", "1 / 10", "1 / 10"}, "总计||4|40||默认显示当天数据"},
        {"SalesDetailSoldMeanwhile", "N402", Tickets, [](ListTotals& t) { t.sale({}, "10"); }, detailColumns,
         {"2 / 20 / 4 / 16", "1 / 10 / 2 / 8", "1 / 10 / 2 / 8"}, "总计||4||40|8|32|默认当天数据"},
        // A reversed ticket takes its lines out of the sales ledger, and the ledger's list then
        // shows none.
        {"SalesDetailReversedMeanwhile", "N402", Tickets,
         [](ListTotals& t) {
             TListWindow* detail = t.list;
             t.menu("N401");
             t.list = qobject_cast<TListWindow*>(t.activeWindowOfArea());
             t.confirmedOnFirstRow("SB44");
             t.list = detail;
         },
         detailColumns, {}, "总计||0||0|0|0|默认当天数据"},
    };
    for (const auto& list : {stockList<TFtjcg1, TFghs2>("Purchase", "N301", "cgfx", "ghs", "甲厂"),
                             stockList<TFtjrk1, TFrklx1>("StockIn", "N303", "rkfx", "lx", "盘盈"),
                             stockList<TFtjck1, TFcklx1>("StockOut", "N304", "ckfx", "lx", "报损"),
                             debtList<TFtjfkfx1, TFxzyf1>("VendorDebt", "N701", VendorBills, "N704"),
                             debtList<TFtjskfx1, TFxzys1>("CustomerDebt", "N702", CustomerBills, "N705"),
                             repaymentList<TFtjfkfx1, TFxzyf1>("VendorRepayment", "N704", VendorPayments),
                             repaymentList<TFtjskfx1, TFxzys1>("CustomerRepayment", "N705", CustomerPayments)})
        cases.insert(cases.end(), list.begin(), list.end());
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EachListAndChange, ListTotals, ::testing::ValuesIn(table()),
                         [](const ::testing::TestParamInfo<Case>& row) { return row.param.name; });

}
