/*
 * Builds the main MDI window from static tables. menus() describes every QMenu and QAction and
 * stores them in TFmain1 members through pointers to members. toolButtons reuse those actions, and
 * gates() ties the rights in table quanxian to the items they enable. The constructor builds the
 * window and starts the clock. FormCreate puts the shop name in the title, and the first showEvent
 * runs FormShow, which reads the logged-in operator, applies the rights, sets the LoggedIn flags
 * and checks birthdays. Closing asks first, closes the connection and offers a backup.
 */
#include "MainWindow.h"
#include "About.h"
#include "LockScreen.h"
#include "Navigation.h"
#include "accounts/DebtLists.h"
#include "accounts/IncomeExpenseList.h"
#include "accounts/RepaymentLists.h"
#include "admin/AmountConverter.h"
#include "admin/Backup.h"
#include "admin/ClearData.h"
#include "admin/Compaction.h"
#include "admin/OperatorDialog.h"
#include "admin/Operators.h"
#include "admin/Restore.h"
#include "admin/ShopInfo.h"
#include "common/LoggedIn.h"
#include "common/SharedQuery.h"
#include "platform/types/Clock.h"
#include "data/DataModule.h"
#include "masterdata/BirthdayReminder.h"
#include "masterdata/EmployeeList.h"
#include "masterdata/GiftList.h"
#include "masterdata/GoodsList.h"
#include "masterdata/MemberList.h"
#include "masterdata/VendorList.h"
#include "masterdata/MemberRows.h"
#include "platform/db/Sql.h"
#include "sales/Commission.h"
#include "sales/ExchangeList.h"
#include "sales/SalesDetail.h"
#include "sales/SalesStat.h"
#include "sales/TicketList.h"
#include "stock/OtherStockList.h"
#include "stock/PurchaseList.h"
#include "stock/PurchaseStatistics.h"
#include "platform/device/ProgramFolder.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"
#include "stock/StockList.h"
#include "sales/SalesEntry.h"
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <vector>

TFmain1* Fmain1 = nullptr;

namespace {

using M = TFmain1;
using Handler = void (M::*)();

// A null action marks a separator; its name still becomes the separator's object name.
struct MenuItem {
    QAction* M::*action;   // null for a separator line
    const char* name;
    const char* caption = nullptr;
    Handler handler = nullptr;
};

struct Menu {
    QMenu* M::*menu;
    const char* name;
    const char* caption;
    std::vector<MenuItem> items;
};

// The table is a function-local static, built once on first call. Its order is the order of the
// menu bar and of each menu's items.
const std::vector<Menu>& menus()
{
    static const std::vector<Menu> all = {
        {&M::N1, "N1", "系统",
         {{&M::N101, "N101", "店铺信息", &M::N101Click},
          {&M::N102, "N102", "操作员与权限", &M::N102Click},
          {nullptr, "N103"},
          {&M::N104, "N104", "清空数据库", &M::N104Click},
          {&M::N105, "N105", "备份数据库", &M::N105Click},
          {&M::N106, "N106", "恢复数据库", &M::N106Click},
          {&M::N107, "N107", "压缩数据库", &M::N107Click},
          {nullptr, "N108"},
          {&M::N109, "N109", "暂时离开系统", &M::N109Click},
          {&M::N110, "N110", "更改我的密码", &M::N110Click},
          {&M::N111, "N111", "退出", &M::N111Click}}},
        {&M::N2, "N2", "资料",
         {{&M::N201, "N201", "商品资料", &M::N201Click},
          {&M::N202, "N202", "厂商资料", &M::N202Click},
          {&M::N203, "N203", "会员资料", &M::N203Click},
          {&M::N204, "N204", "员工资料", &M::N204Click},
          {nullptr, "N205"},
          {&M::N206, "N206", "赠品资料", &M::N206Click}}},
        {&M::N3, "N3", "业务",
         {{&M::N301, "N301", "采购", &M::N301Click},
          {&M::N302, "N302", "销售", &M::N302Click},
          {&M::N303, "N303", "其他入库", &M::N303Click},
          {&M::N304, "N304", "其他出库", &M::N304Click},
          {nullptr, "N305"},
          {&M::N306, "N306", "积分兑换赠品", &M::N306Click}}},
        {&M::N4, "N4", "查询统计",
         {{&M::N401, "N401", "销售单据", &M::N401Click},
          {&M::N402, "N402", "销售明细", &M::N402Click},
          {&M::N403, "N403", "销售统计", &M::N403Click},
          {&M::N404, "N404", "员工提成", &M::N404Click},
          {nullptr, "N405"},
          {&M::N406, "N406", "采购统计", &M::N406Click},
          {&M::N407, "N407", "商品当前库存", &M::N407Click}}},
        {&M::N7, "N7", "财务",
         {{&M::N701, "N701", "本店欠款（采购应付）", &M::N701Click},
          {&M::N702, "N702", "顾客欠款（销售应收）", &M::N702Click},
          {&M::N704, "N704", "本店还款（采购付款）", &M::N704Click},
          {&M::N705, "N705", "顾客还款（销售收款）", &M::N705Click},
          {nullptr, "N706"},
          {&M::N707, "N707", "其他费用（收入支出）", &M::N707Click}}},
        {&M::N8, "N8", "帮助",
         {{&M::N801, "N801", "计算器", &M::N801Click},
          {&M::N802, "N802", "金额大小写转换", &M::N802Click},
          {nullptr, "N803"},
          {&M::N804, "N804", "操作说明", &M::N804Click},
          {&M::N805, "N805", "常见问题", &M::N805Click},
          {&M::N806, "N806", "显示业务导航图", &M::N806Click},
          {nullptr, "N807"},
          {&M::N809, "N809", "访问Torvane官方站", &M::N809Click},
          {&M::N810, "N810", "关于本软件", &M::N810Click}}},
    };
    return all;
}

// A button has no handler of its own: clicking it triggers the menu action named by item.
struct ToolButton {
    QToolButton* M::*button;
    const char* name;
    const char* caption;
    const char* hint;
    QAction* M::*item;
};

// These pointers are read only in buildToolbar, which must run after buildMenus has set every
// action.
const ToolButton toolButtons[] = {
    {&M::SpeedButton1, "SpeedButton1", "厂商", "厂商资料", &M::N202},
    {&M::SpeedButton2, "SpeedButton2", "会员", "会员资料", &M::N203},
    {&M::SpeedButton3, "SpeedButton3", "商品", "商品资料", &M::N201},
    {&M::SpeedButton4, "SpeedButton4", "采购", "采购管理", &M::N301},
    {&M::SpeedButton5, "SpeedButton5", "销售", "销售管理", &M::N302},
    {&M::SpeedButton6, "SpeedButton6", "库存", "商品库存", &M::N407},
};

// The menu items each right enables.
struct Gate {
    const char* right;
    std::vector<QAction* M::*> items;
};

// A right's items are all enabled or all disabled together. Items in no gate, such as backup, lock
// or the help items, are never touched by applyRights.
const std::vector<Gate>& gates()
{
    static const std::vector<Gate> all = {
        {"系统设置", {&M::N101, &M::N102, &M::N104}},
        {"基本资料", {&M::N201, &M::N202, &M::N204}},
        {"会员管理", {&M::N203, &M::N206, &M::N306}},
        {"采购管理", {&M::N301, &M::N406}},
        {"销售管理", {&M::N302, &M::N401, &M::N402, &M::N403, &M::N404}},
        {"其他出入库", {&M::N303, &M::N304}},
        {"财务管理", {&M::N701, &M::N702, &M::N704, &M::N705, &M::N707}},
    };
    return all;
}

struct Panel {
    int width;
    Qt::Alignment alignment;
    const char* text;
};

// Panel 0 carries the operator name from FormShow and panel 1 the clock from Timer1Timer; panels 2
// and 3 keep these fixed texts.
const Panel panelLayout[4] = {
    {150, Qt::AlignCenter, ""},
    {400, Qt::AlignCenter, ""},
    {200, Qt::AlignCenter, "关注Torvane网站，下载最新版本"},
    {100, Qt::AlignRight | Qt::AlignVCenter, "V2012"},
};

const QString Caption = QStringLiteral("Torvane软件通用行业版V2012");

// The desktop answers for what it opens; a refusal is said rather than lost.
void openWithShell(const QUrl& target)
{
    // The warning names a local file by its path and anything else by its URL text.
    if (!ui::interaction().shellOpen(target))
        ui::warn(QStringLiteral("无法打开“%1”。").arg(target.isLocalFile() ? target.toLocalFile() : target.toString()));
}

}

TFmain1::TFmain1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Fmain1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Caption);
    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setBackground(QColor(171, 171, 171));
    setCentralWidget(mdiArea);
    // Registers the MDI area with ui::ChildForm before any child window can open.
    ui::ChildForm::setArea(mdiArea);
    // The order matters: buildToolbar reads the action members that buildMenus sets.
    buildMenus();
    buildToolbar();
    buildStatusBar();

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    ui::connectHandler(Timer1, &QTimer::timeout, this, &TFmain1::Timer1Timer);
    Timer1->start();
    // One call right away, so the clock panel is filled before the first one-second tick.
    Timer1Timer();
}

TFmain1::~TFmain1()
{
    // The window deletes itself on close (WA_DeleteOnClose), so the global is cleared only when it
    // still points here.
    if (Fmain1 == this)
        Fmain1 = nullptr;
}

void TFmain1::buildMenus()
{
    for (const Menu& m : menus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.caption));
        menu->setObjectName(QLatin1String(m.name));
        // Stores the new menu in the member named by the table, such as N1.
        this->*m.menu = menu;
        for (const MenuItem& i : m.items) {
            if (!i.action) {
                menu->addSeparator()->setObjectName(QLatin1String(i.name));
                continue;
            }
            QAction* a = ui::addHandlerAction(menu, QString::fromUtf8(i.caption), this, i.handler);
            a->setObjectName(QLatin1String(i.name));
            this->*i.action = a;
        }
    }
    // Checkable so the item shows that the navigation chart is open; N806Click keeps it checked.
    N806->setCheckable(true);
    // 退出本软件 is an action placed directly on the menu bar, next to the menus rather than inside
    // one.
    N10 = ui::addHandlerAction(menuBar(), QStringLiteral("退出本软件"), this, &TFmain1::N10Click);
    N10->setObjectName(QStringLiteral("N10"));
}

void TFmain1::buildToolbar()
{
    Panel1 = addToolBar(QString());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setMovable(false);
    Panel1->toggleViewAction()->setVisible(false);
    for (const ToolButton& t : toolButtons) {
        auto* b = new QToolButton(Panel1);
        b->setObjectName(QLatin1String(t.name));
        b->setText(QString::fromUtf8(t.caption));
        b->setToolTip(QString::fromUtf8(t.hint));
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumSize(56, 36);
        QAction* item = this->*t.item;
        // Triggering a disabled item does nothing, so the buttons obey the rights.
        ui::connectHandler(b, &QToolButton::clicked, item, &QAction::trigger);
        Panel1->addWidget(b);
        this->*t.button = b;
    }
}

void TFmain1::buildStatusBar()
{
    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    for (size_t i = 0; i < std::size(panelLayout); ++i) {
        auto* label = new QLabel(QString::fromUtf8(panelLayout[i].text), StatusBar1);
        label->setFixedWidth(panelLayout[i].width);
        label->setAlignment(panelLayout[i].alignment);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        StatusBar1->addWidget(label);
        panels_[i] = label;
    }
}

// panel indexes panels_, in panelLayout order: 0 to 3.
QString TFmain1::panelText(int panel) const { return panels_[panel]->text(); }
void TFmain1::setPanelText(int panel, const QString& text) { panels_[panel]->setText(text); }

bool TFmain1::FormCreate()
{
    try {
        // Reading the shop name is the first use of the database here; any std::exception shows
        // the missing-database text and returns false for the caller to act on.
        const QString shop = DM1->ATdanwei1->FieldByName(QStringLiteral("mczc")).AsString();
        setWindowTitle(Caption + QStringLiteral(" ［使用单位：") + shop + QStringLiteral("］"));
        return true;
    } catch (const std::exception&) {
        ui::fail(StartupText::DatabaseMissing, QStringLiteral("错误"));
        return false;
    }
}

void TFmain1::addChild(QWidget* form)
{
    // A ui::ChildForm shows itself. Anything else is put into the MDI area: a QMdiSubWindow as it
    // is, any other widget wrapped in a new sub-window, and either way deleted on close.
    if (auto* child = qobject_cast<ui::ChildForm*>(form)) {
        child->showChild();
        return;
    }
    QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(form);
    if (sub)
        mdiArea->addSubWindow(sub);
    else
        sub = mdiArea->addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
}

void TFmain1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // shown_ makes FormShow run on the first show only; later shows, such as a restore from
    // minimised, do not re-read the operator or the rights.
    if (!shown_) {
        shown_ = true;
        ui::guard([this] { FormShow(); });
    }
}

void TFmain1::FormShow()
{
    // Relies on the login having left AQyhsz1 on the operator's row.
    STyhm = DM1->AQyhsz1->FieldByName(QStringLiteral("yhmc")).AsString();
    LoggedIn::operatorName = STyhm;
    setPanelText(0, QStringLiteral("操作员：") + STyhm);
    applyRights();
    // These flags read STkcjg and STkcsc, which applyRights has just set, so the call order above
    // matters.
    LoggedIn::showsStockPrices = STkcjg == QStringLiteral("显示价格");
    LoggedIn::mayResetStock = STkcsc == QStringLiteral("归零");
    queryBirthdays();
}

bool TFmain1::holdsRight(const QString& right)
{
    // The shared query AQquanxian1 is reopened for each right; any returned row means the right is
    // held.
    Query* q = DM1->AQquanxian1;
    reopen(q, {QStringLiteral("select * from quanxian where yh=") + Sql::quote(STyhm) + QStringLiteral("and qx=") +
                   Sql::quote(right)});
    return !q->IsEmpty();
}

void TFmain1::applyRights()
{
    // Example: an operator holding only 销售管理 gets N302 and N401 to N404 enabled and N301 disabled,
    // so the 采购 toolbar button then does nothing.
    for (const Gate& g : gates()) {
        const bool held = holdsRight(QString::fromUtf8(g.right));
        for (QAction* M::*item : g.items)
            (this->*item)->setEnabled(held);
    }
    STkcsc = holdsRight(QStringLiteral("库存归零")) ? QStringLiteral("归零") : QStringLiteral("不归零");
    STkcjg = holdsRight(QStringLiteral("显示库存价格")) ? QStringLiteral("显示价格") : QStringLiteral("不显价格");
}

// Members whose birthday falls on today or one of the next four days; each day is matched
// by its month and day, so the turn of a month or a year needs nothing special.
void TFmain1::queryBirthdays()
{
    Query* q = DM1->AQkh1;
    QStringList lines{QStringLiteral("SELECT * FROM kh")};
    const QDate today = Clock::today();
    // Day 0 adds the "where" line and days 1 to 4 add "or" lines, giving five dates. From December
    // 30 these are December 30 and 31 and January 1, 2 and 3.
    for (int day = 0; day <= 4; ++day)
        lines << MemberRows::birthdayLine(day == 0 ? QStringLiteral("where") : QStringLiteral("or"), today.addDays(day));
    reopen(q, lines);
    // The reminder opens only when at least one member matches.
    if (!q->IsEmpty())
        showBirthdayReminder();
}

void TFmain1::showBirthdayReminder() { openChild(Ftixing1); }

void TFmain1::Timer1Timer()
{
    // Uses the default QLocale, so dddd gives the weekday name in that locale.
    setPanelText(1, QStringLiteral("现在时刻：") +
                        QLocale().toString(Clock::now(), QStringLiteral("yyyy'年'MM'月'dd'日' dddd hh'时'mm'分'ss'秒'")));
}

// A failure on the way out has been shown; the program still ends, as the operator asked.
void TFmain1::closeEvent(QCloseEvent* event)
{
    // stays becomes true only when FormClose returns false. If FormClose throws, stays stays false
    // and the window still closes.
    bool stays = false;
    ui::guard([&] { stays = !FormClose(); });
    event->setAccepted(!stays);
}

// The question comes before the connection is closed, so that a cancelled exit leaves the
// program working with every open window as it was.
bool TFmain1::FormClose()
{
    if (!ui::askOkCancel(QStringLiteral("确定要退出本系统吗？")))
        return false;
    // The connection is closed before the backup question; the backup dialog runs after this.
    DM1->ADOC1->Close();
    if (ui::askYesNo(QStringLiteral("退出时需要备份数据吗？")))
        N105Click();
    return true;
}

void TFmain1::N101Click() { runDialog(Fdanwei1); }

// A fresh operators dialog is made for each use, run modally and deleted afterwards.
void TFmain1::N102Click()
{
    Fyhsz1 = new TFyhsz1(this);
    Fyhsz1->showModal();
    delete Fyhsz1;
}

void TFmain1::N104Click() { runDialog(Fqingkong1); }
// Also offered on exit.
void TFmain1::N105Click() { runDialog(Fbeifen1); }
void TFmain1::N106Click() { runDialog(Fhuifu1); }
void TFmain1::N107Click() { runDialog(Fyasuo1); }

void TFmain1::N109Click()
{
    // A fresh lock is made each time with the operator's name and an empty password. showModal
    // returns only after the right password or after 取消 has ended the program.
    Flikai1 = new TFlikai1(this);
    Flikai1->Edit1->setText(STyhm);
    Flikai1->Edit2->clear();
    Flikai1->showModal();
    delete Flikai1;
}

void TFmain1::N110Click()
{
    Ftjyh1 = new TFtjyh1(this);
    // ChangeMine opens the operator dialog on the current operator's own password.
    Ftjyh1->setMode(TFtjyh1::ChangeMine, STyhm);
    Ftjyh1->showModal();
    delete Ftjyh1;
}

void TFmain1::N111Click() { close(); }

// The child windows of the lists and tools open in these handlers through openChild().
void TFmain1::N201Click() { openChild(Fsp1); }
void TFmain1::N202Click() { openChild(Fghs1); }
void TFmain1::N203Click() { openChild(Fkh1); }
void TFmain1::N204Click() { openChild(Fyg1); }
void TFmain1::N206Click() { openChild(Fzp1); }
void TFmain1::N301Click() { openChild(Fcgfx1); }
void TFmain1::N302Click() { openChild(Ftjxsd1); }
void TFmain1::N303Click() { openChild(Frkfx1); }
void TFmain1::N304Click() { openChild(Fckfx1); }
void TFmain1::N306Click() { openChild(Fduihuan1); }
void TFmain1::N401Click() { openChild(Fxsgl1); }
void TFmain1::N402Click() { openChild(Fxsfx1); }
void TFmain1::N403Click() { openChild(Fxstj1); }
void TFmain1::N404Click() { openChild(Fxstj2); }
void TFmain1::N406Click() { openChild(Fcgtj1); }
void TFmain1::N407Click() { openChild(Fkcfx1); }
void TFmain1::N701Click() { openChild(Fyffx1); }
void TFmain1::N702Click() { openChild(Fysfx1); }
void TFmain1::N704Click() { openChild(Ffkfx1); }
void TFmain1::N705Click() { openChild(Fskfx1); }
void TFmain1::N707Click() { openChild(Fszfx1); }
void TFmain1::N802Click() { openChild(Fntoc1); }

void TFmain1::N806Click()
{
    openChild(Fdaohang1);
    N806->setChecked(true);   // a click on the checked item must not uncheck it while the chart stays open
}

void TFmain1::N810Click() { runDialog(Fgy1); }

// Each help item goes through openWithShell, so a refusal from the desktop is shown as a warning.
void TFmain1::N801Click() { openWithShell(QUrl(QStringLiteral("calc.exe"))); }
void TFmain1::N804Click() { openWithShell(QUrl::fromLocalFile(ProgramFolder::file(QStringLiteral("Torvane操作说明书.doc")))); }
void TFmain1::N805Click() { openWithShell(QUrl::fromLocalFile(ProgramFolder::file(QStringLiteral("Torvane功能问答.txt")))); }
void TFmain1::N809Click() { openWithShell(TFgy1::webSite()); }
// N10 and N111 both call close(), so both go through closeEvent and its question.
void TFmain1::N10Click() { close(); }
