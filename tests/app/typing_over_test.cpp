// Every record dialog and entry screen worked with the keyboard alone, from the main window's
// menu: a field that holds a value and is reached by Enter has it selected, as Tab selects it,
// so what is typed there replaces it, and the row stored holds exactly what was typed (where
// nothing is stored, the window shows it). Every date picker walked past is the program's.
#include "KeyboardFixture.h"
#include "accounts/BillPickers.h"
#include "accounts/DebtBillDialog.h"
#include "accounts/IncomeExpenseDialog.h"
#include "accounts/RepaymentDialog.h"
#include "accounts/RepaymentLists.h"
#include "masterdata/EmployeePicker.h"
#include "masterdata/LevelDialog.h"
#include "masterdata/LevelList.h"
#include "masterdata/MemberDialog.h"
#include "masterdata/MemberList.h"
#include "masterdata/VendorPicker.h"
#include "admin/AmountConverter.h"
#include "sales/Checkout.h"
#include "sales/ExchangeDialog.h"
#include "sales/LineEditor.h"
#include "sales/SalesEntry.h"
#include "stock/PurchaseDialog.h"
#include "stock/PurchaseList.h"
#include "stock/Replenish.h"
#include "stock/StockList.h"
#include "stock/UnitConversion.h"
#include "platform/ui/Named.h"
#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// Declared ahead because Case's work function takes a TypingOver& and over() and stockEntry() are
// declared before the class is complete.
class TypingOver;

// One row of the parameter table: gtest names each instance after `name`, so every name must be
// unique and made only of letters, digits or underscores.
struct Case {
    std::string name;
    std::function<void(TypingOver&)> work;   // opens the window and works it with keys
    // An empty `stored` makes the test compare `shown` instead of querying the database, as
    // CheckoutPayment and AmountConverter do.
    QString stored;                          // the select whose rows show what was stored; none: `shown`
    QStringList rows;
};

// Lets gtest print a case by its name alone, since Case holds a std::function that has no printer.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// A row of a list (`seed` adds it, when given) changed in its record dialog: `field` reached by
// Enter, `keys` typed over it.
Case over(const std::string& name, const char* item, const char* button, const char* field, const char* keys, const QString& stored,
          const char* row, const QString& seed = {});
// The same fields of the purchase and of the other stock-in and stock-out, each on a line of
// goods 02 in `table`, from the party (`partyColumn`) `party`.
std::vector<Case> stockEntry(const std::string& window, const char* item, const QString& table, const QString& partyColumn,
                             const QString& party);

// An unaudited payment of 30 on bill YF202612010001; the vendor repayment edit cases need it as
// the list's last row.
const char* const VendorPaid = "insert into fkfx(shbj, rq, dh, ghs, je, jsr, bz) values('未审核', '2026-12-13', 'YF202612010001', '甲厂', 30, '张三', '首付')";
// The customer counterpart of VendorPaid, on bill YS202612010001 for member 88000001.
const char* const CustomerPaid = "insert into skfx(shbj, rq, dh, hybm, hymc, je, jsr, bz) "
                                 "values('未审核', '2026-12-13', 'YS202612010001', '88000001', '王芳', 30, '张三', '首付')";
// Fills every shop field, so each ShopX case types over a value that is really there rather than
// over an empty field.
const char* const Shop = "update danwei set mczc='甲店', mcdy='甲店收银', lxr='周老板', dh='01066660000', cz='01066661111', dz='中山路5号', "
                         "bz1='谢谢惠顾', bz2='欢迎再来', dybz1='一', dybz2='二', dybz3='三', dybz4='四'";
// An exchange of one gift 501 worth 100 points; editing its quantity to 2 must store 200 points (2
// × 100).
const char* const Exchanged = "insert into duihuan(shbj, rq, txm, ppgg, dw, sl, jfjs, bcjf, hybm, hymc, jsr, bz) "
                              "values('未审核', '2026-12-13', '501', '水杯', '个', 1, 100, 100, '88000001', '王芳', '张三', '生日')";
// An income of 500 recorded under 收入, so se = 500 and ze = 0; switching the kind to 支出 must move
// the 500 into ze.
const char* const Income = "insert into szfx(rq, lb, xm, se, ze, jsr, bz) values('2026-12-13', '收入', '房租', 500, 0, '张三', '十二月')";

// A parameterised test fixture: each Case row drives one window through the keyboard, and the
// single test then compares what was stored or shown with the row's expected texts. SetUp seeds
// the shop and shows the main window before any case runs. The helpers below register a dialog
// script with user.inDialog first and only then press the menu item, key or button that opens that
// dialog.
class TypingOver : public KeyboardFixture, public ::testing::WithParamInterface<Case> {
public:
    // Filled by a case's work when its window stores nothing, for example from a textChanged
    // connection or from a result field's text.
    QStringList shown;   // the texts a window shows where it stores nothing

    void SetUp() override
    {
        // The keyboard fixture's own set-up has to come first; seedShop and showMain depend on it.
        KeyboardFixture::SetUp();
        seedShop();
        showMain();
    }
    // The record dialog that `button` of the list of menu `item` opens on the list's last
    // row (no button: the dialog of the item): Enter up to `field`, `keys` typed over what it
    // holds, saved.
    void overField(const QString& seed, const char* item, const char* button, const char* field, const QString& keys)
    {
        // The seed goes in before the menu opens the list, so the list already shows the row and
        // Ctrl+End can land on it.
        if (!seed.isEmpty())
            exec(seed);
        // QDialog as the type lets this one script serve every record dialog; it walks with Enter
        // up to the field, types over its value and saves.
        user.inDialog<QDialog>([field, keys](QDialog* d) {
            enterUpTo(field);
            typeOver(keys);
            save(d);
        });
        menu(item);
        // A null button means the menu item opens the record dialog itself, as the shop settings
        // item N101 does; there is no list to click in.
        if (!button)
            return;
        // Ctrl+End in the list's grid moves the current record to the last row, so 修改 edits the
        // seeded row and not the first one; the grid is looked up in the window that owns the
        // button.
        QTest::keyClick(listButton(button)->window()->findChild<QWidget*>(QStringLiteral("DBGrid1")), Qt::Key_End, Qt::ControlModifier);
        // The click opens the dialog, and the script registered above runs inside it.
        QTest::mouseClick(listButton(button), Qt::LeftButton);
    }
    // A purchase of goods 02 from 甲厂, by 张三: its price (2, from the goods) and its quantity
    // (0) are typed over.
    void purchase(const QString& price, const QString& quantity)
    {
        menu("N301");
        // Works the purchase dialog with TFghs2 as the vendor picker that Enter opens; an empty
        // price keeps the 2 taken from the goods, as in PurchaseReturn.
        stockEntering<TFtjcg1, TFghs2>(price, quantity);
        // The click on the purchase list's SB44 opens the dialog that stockEntering has scripted.
        QTest::mouseClick(Fcgfx1->SB44, Qt::LeftButton);
    }

    // The key `command` at the till opens a dialog that has `field` with the keyboard: `keys`
    // typed over it, Enter.
    template <class Dialog>
    void tillCommand(Qt::Key command, const char* field, const QString& keys, std::function<void(Dialog*)> before = {})
    {
        // Puts a line of goods on the till first, so each command has a ticket line to act on.
        tillLine();
        user.inDialog<Dialog>([field, keys, before](Dialog* d) {
            // The hook runs before any key is pressed, so it can set dialog state such as the
            // checkbox in CheckoutPayment.
            if (before)
                before(d);
            enterUpTo(field);
            typeOver(keys);
            enter();
        });
        // The command key goes to whichever widget holds the focus at the till, as a key from the
        // keyboard would, and this opens the scripted dialog.
        QTest::keyClick(focus(), command);
    }

    // Gift 501 exchanged by member 88000001, handled by 张三: the date (today) and the
    // quantity (0) are typed over.
    void exchange(const QString& date, const QString& quantity)
    {
        menu("N306");
        // Walks the exchange dialog, typing over its date and quantity; SB44 on the exchange list
        // opens that dialog.
        exchanging(date, quantity);
        QTest::mouseClick(listButton("SB44"), Qt::LeftButton);
    }

    // The bill owed chosen in the picker that Enter opens, `amount` paid on it by 张三.
    template <class Dialog, class BillPicker, class List>
    void repay(const char* item, List*& list, const QString& amount)
    {
        menu(item);
        // The dialog is scripted before SB44 opens it, with BillPicker as the picker that Enter
        // opens on the bill field.
        repaying<Dialog, BillPicker>(amount);
        // `list` is a reference to the global form pointer, so the pointer is read only after the
        // menu item has created the list.
        QTest::mouseClick(list->SB44, Qt::LeftButton);
    }
};

TEST_P(TypingOver, TheStoredRowHoldsWhatWasTyped)
{
    // The case's work opens its window and drives it with keys; the checks below only read what is
    // left afterwards.
    GetParam().work(*this);
    // An empty modalSteps after the work shows that every scripted dialog came up and was handled.
    EXPECT_TRUE(user.modalSteps.empty());
    // Joining all message texts into one string makes an unexpected message print in full; the
    // expected value is an empty string, meaning no message at all.
    EXPECT_EQ(user.texts().join(QLatin1Char('|')).toStdString(), "");
    // For example, PurchasePrice queries cgfx, while AmountConverter has an empty `stored` and so
    // uses the converter's text kept in `shown`.
    const QStringList got = GetParam().stored.isEmpty() ? shown : rows(GetParam().stored);
    // Comparing newline-joined std::strings makes gtest print both sides as readable text when
    // they differ.
    EXPECT_EQ(got.join(QLatin1Char('\n')).toStdString(), GetParam().rows.join(QLatin1Char('\n')).toStdString());
}

// Rows: the window and the field, what is typed there, the row stored.
std::vector<Case> table()
{
    std::vector<Case> cases{

        Case{"PurchasePrice", [](TypingOver& t) { t.purchase("2.2", "50"); }, "select jg, sl, je from cgfx", {"2.2 / 50 / 110"}},
        Case{"PurchaseReturn", [](TypingOver& t) { t.purchase({}, "-5"); }, "select jg, sl, je from cgfx", {"2 / -5 / -10"}},
        Case{"VendorRepayment", [](TypingOver& t) { t.repay<TFtjfkfx1, TFxzyf1>("N704", Ffkfx1, "60"); }, "select dh, je, jsr from fkfx",
             {"YF202612010001 / 60 / 张三"}},
        Case{"CustomerRefund", [](TypingOver& t) { t.repay<TFtjskfx1, TFxzys1>("N705", Fskfx1, "-20"); },
             "select dh, hybm, je, jsr from skfx", {"YS202612010001 / 88000001 / -20 / 张三"}},
        Case{"MemberPoints",
             [](TypingOver& t) {
                 // The menu opens the member list; the SB44 click at the end opens the new-member
                 // dialog that this script drives.
                 t.menu("N203");
                 t.user.inDialog<TFtjkh1>([&t](TFtjkh1*) {
                     t.typeOver("8002");
                     t.enter();
                     t.typeOver("李四");
                     t.enter();
                     t.typeOver("男");   // over the 女 it opens with
                     // Six Enters walk past six fields, leaving each as it opened, up to the level
                     // field.
                     for (int field = 0; field < 6; ++field)
                         t.enter();
                     // The level picker's script chooses its last row with Ctrl+End; the expected
                     // row shows that this is 金卡.
                     t.user.inDialog<TFdj1>([](TFdj1* p) {
                         QTest::keyClick(p->DBGrid1, Qt::Key_End, Qt::ControlModifier);
                         p->xuan->click();
                     });
                     // Enter on an empty level opens the picker instead of moving on; the next
                     // Enter moves past the chosen level.
                     t.enter();   // no level: the picker
                     t.enter();
                     t.typeOver("35");
                     t.enter();
                     t.typeOver("700");
                     t.enter();
                     // On the remark field Enter saves, and the Escape below closes the dialog
                     // after the save.
                     t.enter();   // the remark: saves
                     QTest::keyClick(t.focus(), Qt::Key_Escape);
                 });
                 QTest::mouseClick(Fkh1->SB44, Qt::LeftButton);
             },
             "select bm, mc, xb, dj, zjf, zxf from kh where bm='8002'", {"8002 / 李四 / 男 / 金卡 / 35 / 700"}},
        Case{"UnitConversion",
             [](TypingOver& t) {
                 t.menu("N407");
                 // Converts the first row of the stock list, the carton; this changes the stock of
                 // both 01 and 02.
                 t.converting();   // the first row, the carton
                 QTest::mouseClick(Fkcfx1->SB66, Qt::LeftButton);
             },
             "select txm, kcsl from sp order by txm", {"01 / 60", "02 / 8"}},
        Case{"Replenishment",
             [](TypingOver& t) {
                 t.menu("N407");
                 t.replenishing();
                 QTest::mouseClick(Fkcfx1->SB44, Qt::LeftButton);
             },
             "select ghs, txm, sl from cgfx", {"甲厂 / 02 / 5"}},
        Case{"TillMemberCard",
             [](TypingOver& t) {
                 t.menu("N302");
                 // Registers a TFyg2 picker script, which the first Enter on the empty salesperson
                 // field then uses.
                 t.picks<TFyg2>();
                 t.enter();   // no salesperson: the picker
                 t.enter();
                 // The card field opens holding the walk-in card 0; typing over it has to replace
                 // that value, not add to it.
                 t.typeOver("88000001");   // over the walk-in card 0
                 t.enter();
                 EXPECT_EQ(Ftjxsd1->hymc->text(), "王芳");
                 t.typeOver("02");
                 // The line is stored at the member's price 8 and not at the list price 10 of
                 // goods 02.
                 t.enter();
             },
             "select txm, jg from xsglc", {"02 / 8"}},
        // Each list's 修改 on its last row: every field reached by Enter holds the stored value.
        over("VendorName", "N202", "SB55", "Edit1", "乙厂", "select mc from ghs", "乙厂"),
        over("VendorContact", "N202", "SB55", "Edit2", "王工", "select lxr from ghs", "王工"),
        over("VendorPhone", "N202", "SB55", "Edit3", "13911112222", "select lxdh from ghs", "13911112222"),
        over("VendorAddress", "N202", "SB55", "Edit4", "南京路8号", "select lxdz from ghs", "南京路8号"),
        over("VendorFax", "N202", "SB55", "Edit5", "02188889999", "select lxcz from ghs", "02188889999"),
        over("VendorPostcode", "N202", "SB55", "Edit6", "200000", "select yb from ghs", "200000"),
        over("VendorBank", "N202", "SB55", "Edit7", "建设银行", "select yhmc from ghs", "建设银行"),
        over("VendorAccount", "N202", "SB55", "Edit8", "6217000033334444", "select yhzh from ghs", "6217000033334444"),
        over("VendorRemark", "N202", "SB55", "Edit9", "新厂", "select bz from ghs", "新厂"),
        over("EmployeeName", "N204", "SB77", "Edit1", "李四", "select xm from yg", "李四"),
        over("EmployeeDuty", "N204", "SB77", "Edit2", "店长", "select zw from yg", "店长"),
        over("EmployeeDepartment", "N204", "SB77", "Edit3", "后台", "select bm from yg", "后台"),
        over("EmployeePhone", "N204", "SB77", "Edit4", "13811112222", "select dh from yg", "13811112222"),
        over("EmployeeAddress", "N204", "SB77", "Edit5", "南街9号", "select dz from yg", "南街9号"),
        over("EmployeePay", "N204", "SB77", "Edit6", "2500.50", "select jbgz from yg", "2500.5"),
        over("EmployeeIdCard", "N204", "SB77", "Edit7", "110101199202025678", "select sfz from yg", "110101199202025678"),
        over("EmployeeRemark", "N204", "SB77", "Edit8", "夜班", "select bz from yg", "夜班"),
        over("MemberCard", "N203", "SB55", "bm", "88000009", "select bm from kh order by bm", "0\n88000009"),
        over("MemberName", "N203", "SB55", "mc", "王芬", "select mc from kh order by bm", "无卡顾客\n王芬"),
        over("MemberSex", "N203", "SB55", "xb", "男", "select xb from kh order by bm", "\n男"),
        over("MemberBirthday", "N203", "SB55", "csrq", "19820306", "select csrq from kh order by bm", "\n19820306"),
        over("MemberIdCard", "N203", "SB55", "zj", "110101198203065678", "select zj from kh order by bm", "\n110101198203065678"),
        over("MemberPostcode", "N203", "SB55", "yb", "300000", "select yb from kh order by bm", "\n300000"),
        over("MemberPhone", "N203", "SB55", "lxdh", "13711112222", "select lxdh from kh order by bm", "\n13711112222"),
        over("MemberAddress", "N203", "SB55", "lxdz", "北街4号", "select lxdz from kh order by bm", "\n北街4号"),
        over("MemberTotalPoints", "N203", "SB55", "zjf", "90", "select zjf from kh order by bm", "0\n90"),
        over("MemberTotalSpent", "N203", "SB55", "zxf", "650.50", "select zxf from kh order by bm", "0\n650.5"),
        over("MemberRemark", "N203", "SB55", "bz", "新客", "select bz from kh order by bm", "\n新客"),
        over("GiftName", "N206", "SB55", "Edit1", "茶杯", "select ppgg from zp", "茶杯"),
        over("GiftCode", "N206", "SB55", "Edit2", "502", "select txm from zp", "502"),
        over("GiftQuantity", "N206", "SB55", "Edit4", "7", "select sl from zp", "7"),
        over("GiftPrice", "N206", "SB55", "Edit5", "3.50", "select jg from zp", "3.5"),
        over("GiftPoints", "N206", "SB55", "Edit6", "150", "select jfjs from zp", "150"),
        over("GoodsName", "N201", "SB55", "Edit2", "雪碧", "select txm, ppgg from sp order by txm", "01 / 雪碧\n02 / 可乐"),
        over("GoodsCode", "N201", "SB55", "Edit3", "6920000000017", "select txm from sp order by txm", "02\n6920000000017"),
        over("GoodsCost", "N201", "SB55", "Edit5", "2.25", "select txm, jj from sp order by txm", "01 / 2.25\n02 / 2"),
        over("GoodsPrice", "N201", "SB55", "Edit6", "12.50", "select txm, xj from sp order by txm", "01 / 12.5\n02 / 10"),
        over("GoodsCommissionByQuantity", "N201", "SB55", "Edit7", "0.75", "select txm, slt from sp order by txm", "01 / 0.75\n02 / 0.5"),
        over("GoodsCommissionByAmount", "N201", "SB55", "Edit8", "0.05", "select txm, jet from sp order by txm", "01 / 0.05\n02 / 0.02"),
        over("GoodsStock", "N201", "SB55", "Edit9", "30", "select txm, kcsl from sp order by txm", "01 / 30\n02 / 10"),
        over("GoodsStockPrice", "N201", "SB55", "Edit10", "2.10", "select txm, kcjg from sp order by txm", "01 / 2.1\n02 / 2"),
        over("GoodsPointsRate", "N201", "SB55", "Edit11", "0.10", "select txm, jfjs from sp order by txm", "01 / 0.1\n02 / 1"),
        over("GoodsDescription", "N201", "SB55", "Edit12", "六瓶装", "select txm, ms from sp order by txm", "01 / 六瓶装\n02 / 整箱"),
        over("VendorDebtAmount", "N701", "SB55", "Edit2", "150.50", "select qk from yffx", "150.5"),
        over("VendorDebtRemark", "N701", "SB55", "Edit4", "月结", "select bz from yffx", "月结"),
        over("CustomerDebtAmount", "N702", "SB55", "Edit2", "150.50", "select qk from ysfx", "150.5"),
        over("CustomerDebtRemark", "N702", "SB55", "Edit5", "月结", "select bz from ysfx", "月结"),
        over("VendorRepaymentAmount", "N704", "SB55", "Edit4", "45.50", "select dh, je from fkfx", "YF202612010001 / 45.5", VendorPaid),
        over("VendorRepaymentRemark", "N704", "SB55", "Edit6", "二付", "select bz from fkfx", "二付", VendorPaid),
        over("CustomerRepaymentAmount", "N705", "SB55", "Edit4", "-20", "select dh, je from skfx", "YS202612010001 / -20", CustomerPaid),
        over("CustomerRepaymentRemark", "N705", "SB55", "Edit6", "二付", "select bz from skfx", "二付", CustomerPaid),
        over("IncomeKind", "N707", "SB55", "ComboBox1", "支出", "select lb, se, ze from szfx", "支出 / 0 / 500", Income),
        over("IncomeItem", "N707", "SB55", "Edit2", "水电", "select xm from szfx", "水电", Income),
        over("IncomeAmount", "N707", "SB55", "Edit3", "650.50", "select lb, se, ze from szfx", "收入 / 650.5 / 0", Income),
        over("IncomeRemark", "N707", "SB55", "Edit4", "一月", "select bz from szfx", "一月", Income),
        over("ShopName", "N101", nullptr, "Edit1", "乙店", "select mczc from danwei", "乙店", Shop),
        over("ShopTicketTitle", "N101", nullptr, "Edit2", "乙店收银", "select mcdy from danwei", "乙店收银", Shop),
        over("ShopContact", "N101", nullptr, "Edit3", "吴老板", "select lxr from danwei", "吴老板", Shop),
        over("ShopPhone", "N101", nullptr, "Edit4", "02177770000", "select dh from danwei", "02177770000", Shop),
        over("ShopFax", "N101", nullptr, "Edit5", "02177771111", "select cz from danwei", "02177771111", Shop),
        over("ShopAddress", "N101", nullptr, "Edit6", "淮海路6号", "select dz from danwei", "淮海路6号", Shop),
        over("ShopFooter1", "N101", nullptr, "Edit7", "多谢", "select bz1 from danwei", "多谢", Shop),
        over("ShopFooter2", "N101", nullptr, "Edit8", "再会", "select bz2 from danwei", "再会", Shop),
        over("ShopPrintNote1", "N101", nullptr, "Edit9", "壹", "select dybz1 from danwei", "壹", Shop),
        over("ShopPrintNote2", "N101", nullptr, "Edit10", "贰", "select dybz2 from danwei", "贰", Shop),
        over("ShopPrintNote3", "N101", nullptr, "Edit11", "叁", "select dybz3 from danwei", "叁", Shop),
        over("ShopPrintNote4", "N101", nullptr, "Edit12", "肆", "select dybz4 from danwei", "肆", Shop),
        over("ExchangeModifiedQuantity", "N306", "SB55", "Edit8", "2", "select sl, bcjf from duihuan", "2 / 200", Exchanged),
        over("ExchangeModifiedDate", "N306", "SB55", "DateTimePicker1", "2026-12-11", "select rq from duihuan", "2026-12-11", Exchanged),
        over("ExchangeRemark", "N306", "SB55", "Edit10", "周年", "select bz from duihuan", "周年", Exchanged),
        Case{"LevelDiscount",   // a new level from the member's picker of levels: its discount opens as 1
             [](TypingOver& t) {
                 // The three scripts nest from the outside in: each inner dialog's script is set
                 // up inside its parent's script, just before the click that opens it.
                 t.user.inDialog<TFtjkh1>([&t](TFtjkh1* member) {
                     t.user.inDialog<TFdj1>([&t](TFdj1* levels) {
                         t.user.inDialog<TFtjdj1>([&t](TFtjdj1* level) {
                             t.typeOver("银卡");
                             t.enter();
                             t.typeOver("0.85");
                             // Saving the new level closes its dialog and returns to the levels
                             // picker.
                             t.save(level);
                         });
                         // xin opens the new-level dialog; guan then closes the picker once that
                         // dialog has saved.
                         QTest::mouseClick(levels->xin, Qt::LeftButton);
                         QTest::mouseClick(levels->guan, Qt::LeftButton);
                     });
                     // SpeedButton1 in the member dialog opens the levels picker; Escape
                     // afterwards leaves the member dialog without saving, because only the level
                     // has to be stored.
                     QTest::mouseClick(member->SpeedButton1, Qt::LeftButton);
                     QTest::keyClick(t.focus(), Qt::Key_Escape);
                 });
                 t.menu("N203");
                 // SB55 is clicked on the list's current row; no Ctrl+End is needed, as only the
                 // level table is checked.
                 QTest::mouseClick(t.listButton("SB55"), Qt::LeftButton);
             },
             "select dj, zk from dj order by dj", {"无卡顾客 / 1", "金卡 / 0.8", "银卡 / 0.85"}},
        Case{"VendorDebtNew",   // the amount opens as 0
             [](TypingOver& t) {
                 t.menu("N701");
                 t.vendorDebtEntering();
                 QTest::mouseClick(t.listButton("SB44"), Qt::LeftButton);
             },
             "select ghs, qk, jsr, bz from yffx order by dh", {"甲厂 / 100 / 张三 / ", "甲厂 / -250.5 / 张三 / 预付"}},
        Case{"CustomerDebtNew",
             [](TypingOver& t) {
                 t.menu("N702");
                 t.customerDebtEntering();
                 QTest::mouseClick(t.listButton("SB44"), Qt::LeftButton);
             },
             "select hybm, qk, jsr from ysfx order by dh", {"88000001 / 100 / 张三", "88000001 / 80 / 张三"}},
        Case{"IncomeNew",   // the kind opens as 收入, the amount as 0.00
             [](TypingOver& t) {
                 t.menu("N707");
                 t.incomeEntering();
                 QTest::mouseClick(t.listButton("SB44"), Qt::LeftButton);
             },
             "select lb, xm, se, ze, jsr from szfx", {"支出 / 水电 / 0 / 650.5 / 张三"}},
        Case{"ExchangeDate", [](TypingOver& t) { t.exchange("2026-12-10", "1"); }, "select rq, txm, sl, bcjf, hybm, jsr from duihuan",
             {"2026-12-10 / 501 / 1 / 100 / 88000001 / 张三"}},
        Case{"TillLineQuantity", [](TypingOver& t) { t.tillCommand<TFxgxsmx1>(Qt::Key_F11, "sl", "3"); }, "select txm, sl, je from xsglc",
             {"02 / 3 / 30"}},
        Case{"TillLinePrice", [](TypingOver& t) { t.tillCommand<TFxgxsmx1>(Qt::Key_F12, "jg", "7.50"); }, "select txm, jg, je from xsglc",
             {"02 / 7.5 / 7.5"}},
        Case{"CheckoutPayment",
             [](TypingOver& t) {
                 t.tillCommand<TFzhaoling1>(Qt::Key_F7, "zhifu", "20", [&t](TFzhaoling1* d) {
                     // The checkbox is cleared before any key is pressed, and every change to the
                     // change field is copied into `shown`.
                     d->CheckBox1->setChecked(false);
                     // Only the last text is kept, so after 20 is paid on the ticket of 10 the
                     // expected change is 10.0.
                     QObject::connect(d->zhaoling, &QLineEdit::textChanged, [&t](const QString& change) { t.shown = {change}; });
                 });
             },
             "", {"10.0"}},
        Case{"AmountConverter",
             [](TypingOver& t) {
                 t.menu("N802");
                 // The converter has no saved row, so the converted text in Edit2 is read straight
                 // into `shown`.
                 t.enterUpTo("Edit1");
                 t.typeOver("1000000.07");
                 t.shown = {Fntoc1->Edit2->text()};
             },
             "", {"壹佰万圆零柒分"}},
    };
    // Each stock window adds four cases (code, price, quantity, remark), twelve cases in all,
    // appended after the hand-written rows.
    for (const auto& entry : {stockEntry("Purchase", "N301", "cgfx", "ghs", "甲厂"), stockEntry("StockIn", "N303", "rkfx", "lx", "盘盈"),
                              stockEntry("StockOut", "N304", "ckfx", "lx", "报损")})
        cases.insert(cases.end(), entry.begin(), entry.end());
    return cases;
}

// The name function gives each instance its case name, for example
// EachWindow/TypingOver.TheStoredRowHoldsWhatWasTyped/PurchasePrice.
INSTANTIATE_TEST_SUITE_P(
    EachWindow, TypingOver,
    ::testing::ValuesIn(table()),
    [](const ::testing::TestParamInfo<Case>& row) { return row.param.name; });

Case over(const std::string& name, const char* item, const char* button, const char* field, const char* keys, const QString& stored,
          const char* row, const QString& seed)
{
    // All arguments are captured by value, since the lambda runs long after this call has
    // returned; the expected text is split on newlines into one entry per row.
    return {name, [=](TypingOver& t) { t.overField(seed, item, button, field, QString::fromUtf8(keys)); }, stored,
            QString::fromUtf8(row).split(QLatin1Char('\n'))};
}


std::vector<Case> stockEntry(const std::string& window, const char* item, const QString& table, const QString& partyColumn,
                             const QString& party)
{
    // The seed is one line of goods 02: quantity 3, price 2, amount 6, from `party` in
    // `partyColumn`, which is the vendor for purchases and the kind for stock in and out.
    const QString seed = QStringLiteral("insert into %1(shbj, rq, txm, ppgg, dw, sl, jg, je, %2, jsr, bz) "
                                        "values('未审核', '2026-12-13', '02', '可乐', '箱', 3, 2, 6, '%3', '张三', '首批')")
                             .arg(table, partyColumn, party);
    const QString amounts = QStringLiteral("select jg, sl, je from ") + table;
    // Typing code 01 over 02 must also refill the name and unit from goods 01. The price 2.40
    // gives 2.4 × 3 = 7.2, and the quantity 12 gives 2 × 12 = 24.
    return {over(window + "Code", item, "SB55", "Edit4", "01", QStringLiteral("select txm, ppgg, dw from ") + table, "01 / 可乐 / 瓶", seed),
            over(window + "ModifiedPrice", item, "SB55", "Edit7", "2.40", amounts, "2.4 / 3 / 7.2", seed),
            over(window + "ModifiedQuantity", item, "SB55", "Edit8", "12", amounts, "2 / 12 / 24", seed),
            over(window + "Remark", item, "SB55", "Edit10", "补单", QStringLiteral("select bz from ") + table, "补单", seed)};
}

}
