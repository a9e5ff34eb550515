/*
 * The sales entry screen, where a ticket is rung up. A number is drawn for today when the screen
 * shows, the member card's lookup fills the member fields, and a goods code fills the goods
 * fields. Lines go into the shared line query, with edits_ recording each addition and deletion.
 * Those edits are given up when a new ticket starts, another is taken up, the screen closes or the
 * connection is about to go; storing clears them. Every use of the line query goes through
 * ownLines, which rebuilds the lines when another window has changed its statement.
 */
#include "sales/SalesEntry.h"
#include "common/ActivateChildForm.h"
#include "common/ControlsOff.h"
#include "common/DocumentNumber.h"
#include "common/ModalUse.h"
#include "common/SharedQuery.h"
#include "platform/types/Clock.h"
#include "data/DataModule.h"
#include "masterdata/EmployeePicker.h"
#include "masterdata/MemberPicker.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Named.h"
#include "sales/Checkout.h"
#include "sales/LineEditor.h"
#include "sales/MemberCard.h"
#include "sales/SuspendedTickets.h"
#include "sales/TicketGoodsPicker.h"
#include "sales/TicketNumber.h"
#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <array>
#include <utility>

TFtjxsd1* Ftjxsd1 = nullptr;

namespace {
const QString TablesClosed = QStringLiteral("数据表未打开，关闭窗口后重新打开！");
const QString NoMember = QStringLiteral("会员不可为空！");
const QString CardUnusable = QStringLiteral("该会员卡不可用！");
const QString Unusable = QStringLiteral("不可用");
// New tickets start with this card. Together with hymc equal to TicketLines::WalkIn, it marks the
// walk-in customer in takeUp.
const QString WalkInCard = QStringLiteral("0");

// A field is laid out again on every setText: each character scanned would otherwise redo
// the goods' six fields that did not change.
void showIn(QLineEdit* field, const QString& text)
{
    if (field->text() != text)
        field->setText(text);
}

// A command of the screen: the keys do its work, so it never takes the keyboard.
template <class Button>
Button* command(TFtjxsd1* screen, const char* name, const QString& caption, void (TFtjxsd1::*handler)())
{
    auto* button = ui::named<Button>(screen, name, caption);
    button->setFocusPolicy(Qt::NoFocus);
    ui::connectHandler(button, &Button::clicked, screen, handler);
    return button;
}

// A captioned field of the ticket's grid, with the picker button beside it where it has one,
// as wide as `pairs` caption and field pairs.
struct GridField {
    QString caption;
    QWidget* field;
    QToolButton* picker = nullptr;
    int pairs = 1;
};

// Spacing 0 keeps the picker button flush against its field.
QHBoxLayout* withPicker(QWidget* field, QToolButton* picker)
{
    auto* box = new QHBoxLayout;
    box->setSpacing(0);
    box->addWidget(field);
    box->addWidget(picker);
    return box;
}

// The fields left to right, four caption and field pairs to a row.
QGridLayout* fieldGrid(QWidget* owner, std::initializer_list<GridField> fields)
{
    auto* grid = new QGridLayout;
    int pair = 0;
    for (const GridField& f : fields) {
        // Each pair takes two grid columns. For example, dhdz, ninth with pair index 8 and 2
        // pairs, goes to row 2 with its label in column 0 and its field spanning columns 1 to 3.
        // bz then starts at pair 10: row 2, label in column 4, field over columns 5 to 7.
        const int row = pair / 4, column = pair % 4 * 2, span = f.pairs * 2 - 1;
        grid->addWidget(ui::fieldLabel(owner, f.caption), row, column);
        if (f.picker)
            grid->addLayout(withPicker(f.field, f.picker), row, column + 1, 1, span);
        else
            grid->addWidget(f.field, row, column + 1, 1, span);
        pair += f.pairs;
    }
    return grid;
}

void tabOrder(std::initializer_list<QWidget*> chain)
{
    // Each adjacent pair is linked, so Tab moves along the list in its order.
    for (auto w = chain.begin(); w + 1 != chain.end(); ++w)
        QWidget::setTabOrder(*w, *(w + 1));
}

}

TFtjxsd1::TFtjxsd1(QWidget* parent) : ui::ChildForm(parent)
{
    bindGlobal(Ftjxsd1);
    // Lets FormKeyDown handle the command keys and Enter while a field has focus.
    KeyPreview = true;
    setObjectName(QStringLiteral("Ftjxsd1"));
    setWindowTitle(NewCaption);

    jsr = ui::namedEdit(this, "jsr", true);
    DateTimePicker1 = ui::namedDate(this, "DateTimePicker1");
    hybm = ui::namedEdit(this, "hybm");
    hymc = ui::namedEdit(this, "hymc", true);
    ztbj = ui::namedEdit(this, "ztbj", true);
    dj = ui::namedEdit(this, "dj", true);
    zk = ui::namedEdit(this, "zk", true);
    bcjf = ui::namedEdit(this, "bcjf", true);
    zjf = ui::namedEdit(this, "zjf", true);
    dhdz = ui::namedEdit(this, "dhdz", true);
    bz = ui::namedEdit(this, "bz");
    dh = ui::namedEdit(this, "dh", true);
    ST1 = ui::named<QLabel>(this, "ST1", NewMode);
    txm = ui::namedEdit(this, "txm");
    ppgg = ui::namedEdit(this, "ppgg", true);
    dw = ui::namedEdit(this, "dw", true);
    zkbj = ui::namedEdit(this, "zkbj", true);
    yjg = ui::namedEdit(this, "yjg", true);
    cbjg = ui::namedEdit(this, "cbjg", true);
    jfjs = ui::namedEdit(this, "jfjs", true);
    E1 = ui::namedEdit(this, "E1", true);
    E2 = ui::namedEdit(this, "E2", true);
    // What the screen keeps of the ticket, the member and the goods without showing it.
    for (QWidget* kept : std::initializer_list<QWidget*>{ST1, zjf, dw, zkbj, yjg, cbjg, jfjs})
        kept->hide();

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DM1->DSxsc1);
    const QColor cyan(222, 253, 254);
    // A 13-digit code shows whole.
    DBGrid1->setColumns({{QStringLiteral("txm"), QStringLiteral("编码")},
                         {QStringLiteral("ppgg"), QStringLiteral("商品名称")},
                         {QStringLiteral("dw"), QStringLiteral("单位")},
                         {.FieldName = QStringLiteral("sl"), .Title = QStringLiteral("数量"), .Color = cyan},
                         {QStringLiteral("jg"), QStringLiteral("单价")},
                         {.FieldName = QStringLiteral("je"), .Title = QStringLiteral("金额"), .Color = cyan}});
    // Only negative quantities are red here; a line of sl 0 is not.
    DBGrid1->DrawColumnCell = [](const ui::GridRow& row, ui::CellStyle& s) {
        if (row.number(QStringLiteral("sl")) < Currency())
            s.font = Qt::red;
    };

    // Each command also runs from the key in its caption, through FormKeyDown.
    BB2 = command<QPushButton>(this, "BB2", QStringLiteral("取单-F5"), &TFtjxsd1::BB2Click);
    newButton = command<QPushButton>(this, "new", QStringLiteral("开单-F6"), &TFtjxsd1::newClick);
    BB4 = command<QPushButton>(this, "BB4", QStringLiteral("结帐-F7"), &TFtjxsd1::BB4Click);
    BB5 = command<QPushButton>(this, "BB5", QStringLiteral("挂单-F8"), &TFtjxsd1::BB5Click);
    BB6 = command<QPushButton>(this, "BB6", QStringLiteral("关闭-ESC"), &TFtjxsd1::BB6Click);
    SB1 = command<QToolButton>(this, "SB1", QStringLiteral("F9 增明细"), &TFtjxsd1::SB1Click);
    SB2 = command<QToolButton>(this, "SB2", QStringLiteral("F10 删明细"), &TFtjxsd1::SB2Click);
    SB3 = command<QToolButton>(this, "SB3", QStringLiteral("F11 改数量"), &TFtjxsd1::SB3Click);
    SB4 = command<QToolButton>(this, "SB4", QStringLiteral("F12 改价格"), &TFtjxsd1::SB4Click);
    SpeedButton1 = command<QToolButton>(this, "SpeedButton1", QStringLiteral("…"), &TFtjxsd1::SpeedButton1Click);
    SpeedButton2 = command<QToolButton>(this, "SpeedButton2", QStringLiteral("…"), &TFtjxsd1::SpeedButton2Click);
    SpeedButton3 = command<QToolButton>(this, "SpeedButton3", QStringLiteral("…"), &TFtjxsd1::SpeedButton3Click);

    auto* popup = new QMenu(this);
    N1 = ui::namedItem(popup, "N1", QStringLiteral("删除明细"), SB2);
    N2 = ui::namedItem(popup, "N2", QStringLiteral("改数量"), SB3);
    N3 = ui::namedItem(popup, "N3", QStringLiteral("改价格"), SB4);
    DBGrid1->setPopupMenu(popup);

    // Layout: the heading, the ticket's fields, the goods entry, the lines, the totals.
    auto* unaudited = new QLabel(AuditMark::NotAudited, this);
    unaudited->setFont(ui::font(QStringLiteral("黑体"), 14));
    unaudited->setStyleSheet(QStringLiteral("color: red;"));
    auto* heading = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{unaudited, dh, new QLabel(QStringLiteral("销售出库单"), this)})
        heading->addWidget(w);
    heading->addStretch();
    for (auto* b : {BB2, newButton, BB4, BB5, BB6})
        heading->addWidget(b);

    QGridLayout* fields = fieldGrid(this, {{QStringLiteral("业务员"), jsr, SpeedButton1},
                                           {QStringLiteral("销售日期"), DateTimePicker1},
                                           {QStringLiteral("会员卡号"), hybm, SpeedButton2},
                                           {QStringLiteral("会员姓名"), hymc},
                                           {QStringLiteral("卡状态"), ztbj},
                                           {QStringLiteral("会员等级"), dj},
                                           {QStringLiteral("折扣"), zk},
                                           {QStringLiteral("本次积分"), bcjf},
                                           {QStringLiteral("地址电话"), dhdz, nullptr, 2},
                                           {QStringLiteral("备注"), bz, nullptr, 2}});

    auto* goods = new QHBoxLayout;
    goods->addWidget(ui::fieldLabel(this, QStringLiteral("商品编码")));
    goods->addLayout(withPicker(txm, SpeedButton3));
    goods->addWidget(ui::fieldLabel(this, QStringLiteral("商品名称")));
    goods->addWidget(ppgg, 1);
    for (auto* b : {SB1, SB2, SB3, SB4})
        goods->addWidget(b);

    auto* totals = new QHBoxLayout;
    totals->addStretch();
    totals->addWidget(ui::fieldLabel(this, QStringLiteral("总数量:")));
    totals->addWidget(E1);
    totals->addWidget(ui::fieldLabel(this, QStringLiteral("总金额:")));
    totals->addWidget(E2);

    auto* page = new QVBoxLayout(this);
    page->addLayout(heading);
    page->addLayout(fields);
    page->addLayout(goods);
    page->addWidget(DBGrid1, 1);
    page->addLayout(totals);
    resize(860, 560);

    tabOrder({jsr, DateTimePicker1, hybm, hymc, ztbj, dj, zk, bcjf, dhdz, bz, dh, txm, DBGrid1});

    // A double-click on a line clicks SB3, the same as F11.
    ui::connectHandler(DBGrid1, &ui::DBGrid::DblClick, SB3, &QToolButton::click);
    // These run on every text change, including those made by setText in code. txmChange therefore
    // reruns a goods query for each character scanned, and hybmChange runs when newClick or takeUp
    // sets the card.
    ui::connectHandler(txm, &QLineEdit::textChanged, this, &TFtjxsd1::txmChange);
    ui::connectHandler(hybm, &QLineEdit::textChanged, this, &TFtjxsd1::hybmChange);
    ui::connectHandler(dh, &QLineEdit::textChanged, this, &TFtjxsd1::dhChange);
    // Filtered for double-clicks, which open the field's picker, and for txm's focus-in, which
    // checks the member.
    for (QWidget* w : {static_cast<QWidget*>(jsr), static_cast<QWidget*>(hybm), static_cast<QWidget*>(txm)})
        w->installEventFilter(this);
    // The program ending (or a restore replacing the file) ends the ticket on the screen as
    // closing the screen would.
    ui::connectHandler(DM1->ADOC1, &Connection::aboutToDisconnect, this, &TFtjxsd1::giveUp);
}

// Showing the screen starts a ticket by the same path as F6.
void TFtjxsd1::FormShow() { newButton->click(); }

// Other windows share the screen's two queries: the ticket list, the browser or a picker may
// have closed them (the last statement given may be a delete: it is never run again) or
// pointed them at other rows while the cashier was there.
void TFtjxsd1::FormActivate()
{
    // Today's headers are reopened only if another window closed them. ControlsOff is held just
    // for that reopen.
    if (!DM1->AQxsz1->Active()) {
        ControlsOff still(DM1->AQxsz1);
        DocumentNumber::openToday(*DM1->AQxsz1, QStringLiteral("xsglz"));
    }
    // A closed line query is rebuilt from dh and edits_. An open one may point at other rows, and
    // ownLines checks for that.
    if (!DM1->AQxsc1->Active())
        showAgain();
    ownLines();
}

void TFtjxsd1::FormClose()
{
    // Fsp3's closed signal calls takeKeyboard. With closing_ set, it does not pull focus back to
    // the screen being closed.
    closing_ = true;
    if (Fsp3)
        Fsp3->close();
    // Lines added or deleted and not stored are given up with the screen.
    giveUp();
}

Query& TFtjxsd1::ownLines()
{
    Query& lines = *DM1->AQxsc1;
    // The check compares statement text. If another window reopened AQxsc1 on a different
    // statement, the lines and totals are rebuilt before use. A closed query is returned as it is.
    if (lines.Active() && lines.SQL.Text() != shownLines_)
        showAgain();
    return lines;
}

void TFtjxsd1::showAgain()
{
    // The lines come first, because the totals are summed from the open line query.
    showLines();
    showTotals();
}

void TFtjxsd1::showLines()
{
    // The edits are passed, so lines not yet stored are shown. The statement is then recorded for
    // ownLines' check.
    TicketLines::show(*DM1->AQxsc1, dh->text(), edits_);
    shownLines_ = DM1->AQxsc1->SQL.Text();
}

void TFtjxsd1::giveUp()
{
    // With nothing to undo, the database call is skipped, for example right after stored() has
    // emptied edits_.
    if (edits_.added.isEmpty() && edits_.deleted.isEmpty())
        return;
    TicketLines::giveUp(*DM1->ADOC1, dh->text(), edits_);
    // Emptied after the undo, so a second call does nothing, for instance the disconnect signal
    // after FormClose.
    edits_ = {};
}

void TFtjxsd1::FormKeyDown(int& key, Qt::KeyboardModifiers)
{
    // Each of these keys clicks its command and is consumed by setting key to 0.
    const std::pair<int, QAbstractButton*> commands[] = {
        {Qt::Key_F5, BB2}, {Qt::Key_F6, newButton}, {Qt::Key_F7, BB4}, {Qt::Key_F8, BB5},
        {Qt::Key_Escape, BB6}, {Qt::Key_F9, SB1}, {Qt::Key_F10, SB2}, {Qt::Key_F11, SB3}, {Qt::Key_F12, SB4}};
    for (const auto& [code, command] : commands)
        if (key == code) {
            key = 0;
            command->click();
            return;
        }
    // For Enter, an empty salesperson or member field opens its picker rather than moving on. For
    // example, Enter in an empty jsr clicks SpeedButton1, while a filled jsr moves to hybm. Enter
    // in txm adds the goods, or opens the goods picker when txm is blank.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    QWidget* at = focusWidget();
    const auto filledOr = [](QLineEdit* edit, QWidget* next, QAbstractButton* otherwise) {
        if (edit->text().isEmpty())
            otherwise->click();
        else
            ui::enterTo(next);
    };
    if (at == jsr)
        filledOr(jsr, hybm, SpeedButton1);
    else if (at == hybm || at == hymc)
        filledOr(static_cast<QLineEdit*>(at), txm, SpeedButton2);
    else if (at == ztbj || at == dj || at == zk || at == bcjf || at == dhdz || at == bz)
        ui::enterTo(txm);
    else if (at == txm)
        (txm->text().trimmed().isEmpty() ? SpeedButton3 : SB1)->click();
    else if (at == dh || (at && (at == DateTimePicker1 || DateTimePicker1->isAncestorOf(at))))
        ui::enterToNext(this);
    else
        return;
    // Only the Enter cases handled above are consumed; elsewhere, in the grid for one, Enter
    // reaches the focused widget.
    key = 0;
}

bool TFtjxsd1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == jsr)
            SpeedButton1->click();
        else if (watched == hybm)
            SpeedButton2->click();
        else if (watched == txm)
            SpeedButton3->click();
    } else if (event->type() == QEvent::FocusIn && watched == txm
               && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
        // Entering txm from another field checks the member. Focus coming back with the window
        // (ActiveWindowFocusReason) is not checked, so switching windows does not raise the
        // refusal again.
        ui::guard([this] { memberUsable(); });
    }
    // Every event is passed on, including the ones handled above.
    return ui::ChildForm::eventFilter(watched, event);
}

void TFtjxsd1::takeKeyboard()
{
    if (closing_)
        return;
    ActivateChildForm(this);
    txm->setFocus();
}

bool TFtjxsd1::memberUsable()
{
    // An empty hymc means the card's lookup found no single member, because hybmChange clears it
    // then.
    if (hymc->text().isEmpty())
        ui::refuse(hybm, NoMember);
    else if (ztbj->text() == Unusable)
        ui::refuse(hybm, CardUnusable);
    else
        return true;
    return false;
}

bool TFtjxsd1::tablesOpen()
{
    // Both the header and the line query are needed. Otherwise the screen warns and closes, and
    // the false result tells the caller to stop.
    if (DM1->AQxsz1->Active() && DM1->AQxsc1->Active())
        return true;
    ui::warn(TablesClosed);
    close();
    return false;
}


bool TFtjxsd1::readyToStore()
{
    if (!tablesOpen())
        return false;
    // The checks run in the order salesperson, member, lines, and the first failure reports and
    // stops.
    if (jsr->text().isEmpty())
        ui::refuse(jsr, QStringLiteral("业务员不可为空！"));
    else if (memberUsable()) {
        if (!ownLines().IsEmpty())
            return true;
        ui::inform(QStringLiteral("明细不可为空！"));
    }
    return false;
}

SaleTicket TFtjxsd1::ticket() const
{
    // bcjf, E1 and E2 are read from their shown text, so the ticket carries the totals showTotals
    // last wrote.
    return {.number = dh->text(),
            .resumed = ST1->text() == ResumedMode,
            .salesDate = Clock::dateText(DateTimePicker1->date()),
            .salesperson = jsr->text(),
            .card = hybm->text(),
            .member = hymc->text(),
            .level = dj->text(),
            .points = Currency::fromText(bcjf->text()),
            // The member row's text, as the screen shows it: a text that is no number counts 0.
            .memberPoints = Currency::parse(zjf->text()).value_or(Currency()),
            .addressPhone = dhdz->text(),
            .remark = bz->text(),
            .totalQuantity = Currency::fromText(E1->text()),
            .totalAmount = Currency::fromText(E2->text()),
            .edits = edits_};
}

void TFtjxsd1::newClick()
{
    // The previous ticket's unstored edits are undone before a number is drawn.
    giveUp();
    std::optional<QString> number;
    {
        ControlsOff still(DM1->AQxsz1);
        // Past the numbers that tickets being rung up at other counters hold.
        number = DocumentNumber::forToday(*DM1->AQxsz1, TicketNumber::Series);
    }
    // With no number left for today, the screen closes.
    if (!number) {
        ui::warn(DocumentNumber::limitMessage);
        close();
        return;
    }
    ST1->setText(NewMode);
    // Setting dh to the same text emits no textChanged, so dhChange is called directly to reload
    // the lines.
    if (dh->text() == *number)
        dhChange();
    else
        dh->setText(*number);
    setWindowTitle(NewCaption);
    DateTimePicker1->setDate(Clock::today());
    jsr->clear();
    walkInDefaults();
    jsr->setFocus();
}

void TFtjxsd1::dhChange()
{
    // In ResumedMode, takeUp loads the lines itself after it sets the header fields.
    if (ST1->text() == NewMode)
        showLines();
}

void TFtjxsd1::walkInDefaults()
{
    // Setting hybm runs hybmChange, a card lookup plus a reprice when lines exist. hymc and
    // walkInMember then set the walk-in values, whatever the lookup found under card 0.
    hybm->setText(WalkInCard);
    hymc->setText(TicketLines::WalkIn);
    walkInMember();
    bcjf->setText(QStringLiteral("0"));
    dhdz->clear();
    bz->clear();
    txm->clear();
    clearGoods();
    E1->setText(QStringLiteral("0"));
    E2->setText(QStringLiteral("0"));
}

void TFtjxsd1::walkInMember()
{
    ztbj->setText(QStringLiteral("可用"));
    dj->setText(TicketLines::WalkIn);
    zk->setText(QStringLiteral("1"));
    zjf->setText(QStringLiteral("0"));
}

void TFtjxsd1::clearGoods()
{
    // Only changed fields are set. yjg, cbjg and jfjs read 0 when there are no goods.
    showIn(ppgg, QString());
    showIn(dw, QString());
    showIn(zkbj, QString());
    showIn(yjg, QStringLiteral("0"));
    showIn(cbjg, QStringLiteral("0"));
    showIn(jfjs, QStringLiteral("0"));
}

void TFtjxsd1::txmChange()
{
    Query& goods = *DM1->AQsp1;
    reopen(&goods, {QStringLiteral("SELECT * FROM sp"), QStringLiteral("where txm=") + Sql::quote(txm->text())});
    // No row or several rows with this code clear the goods fields. SB1Click then refuses the
    // empty ppgg.
    if (goods.RecordCount() != 1) {
        clearGoods();
        return;
    }
    const auto value = [&goods](const char* name) { return goods.FieldByName(QLatin1String(name)).AsString(); };
    showIn(ppgg, value("ppgg"));
    showIn(dw, value("dw"));
    showIn(zkbj, value("ztbj"));
    showIn(yjg, value("xj"));
    showIn(cbjg, value("kcjg"));
    showIn(jfjs, value("jfjs"));
}

void TFtjxsd1::hybmChange()
{
    // The member the lines are priced for, as shown until this card: shown again when the
    // file refuses the lines' new prices, so that no ticket is stored under the new member at
    // prices and points that are not hers.
    const QString previousCard = std::exchange(card_, hybm->text());
    // Kept in the same order as the fields array in the catch below; the two must stay in step.
    const std::array<QString, 6> previous{hymc->text(), ztbj->text(), dj->text(), zk->text(), dhdz->text(), zjf->text()};
    Query& members = *DM1->AQkh1;
    // Only a single matching row fills the fields. None or several leave the member empty, with
    // discount 1 and points 0, which memberUsable refuses through the empty hymc.
    if (MemberCard::open(hybm->text()) == 1) {
        const auto value = [&members](const char* name) { return members.FieldByName(QLatin1String(name)).AsString(); };
        hymc->setText(value("mc"));
        ztbj->setText(value("ztbj"));
        dj->setText(value("dj"));
        zk->setText(value("zk"));
        // Address and phone are joined with no separator.
        dhdz->setText(value("lxdz") + value("lxdh"));
        zjf->setText(value("zjf"));
    } else {
        hymc->clear();
        ztbj->clear();
        dj->clear();
        dhdz->clear();
        zk->setText(QStringLiteral("1"));
        zjf->setText(QStringLiteral("0"));
    }
    // While takeUp loads a stored ticket, its lines keep their prices.
    if (takingUp_)
        return;
    // Each line is repriced for the new member. If that throws, the card and the six fields are
    // restored and the exception is rethrown.
    if (Query& lines = ownLines(); !lines.IsEmpty()) {
        try {
            TicketLines::reprice(lines, member());
        } catch (...) {
            card_ = previousCard;
            // Blocks hybm's signals, so restoring the old card does not run this handler again.
            const QSignalBlocker quiet(hybm);
            hybm->setText(previousCard);
            const std::array<QLineEdit*, 6> fields{hymc, ztbj, dj, zk, dhdz, zjf};
            for (size_t i = 0; i < fields.size(); ++i)
                fields[i]->setText(previous[i]);
            // The rollback read the line query again on the statement it was opened with,
            // which named none of the lines added since.
            showAgain();
            throw;
        }
        showTotals();
    }
}

void TFtjxsd1::showTotals()
{
    const auto sum = TicketLines::totals(*DM1->AQxsc1);
    E1->setText(sum.sl.general());
    E2->setText(sum.je.general());
    bcjf->setText(sum.bcjf.general());
}

void TFtjxsd1::SB1Click()
{
    if (!tablesOpen())
        return;
    // A code that found no goods leaves ppgg empty.
    if (ppgg->text().trimmed().isEmpty()) {
        ui::refuse(txm, QStringLiteral("商品不可为空！"));
        return;
    }
    // The values fill TicketLines::Goods in its member order. jfjs comes before cbjg here.
    if (!appendLine({txm->text(), ppgg->text(), dw->text(), zkbj->text(), yjg->text(), jfjs->text(), cbjg->text()}))
        return;
    txm->clear();
    clearGoods();
    txm->setFocus();
}

// This is Fsp3's chosen handler, so it checks the tables itself instead of going through SB1Click.
bool TFtjxsd1::addLine(const TicketLines::Goods& goods) { return tablesOpen() && appendLine(goods); }

bool TFtjxsd1::appendLine(const TicketLines::Goods& goods)
{
    Query& lines = ownLines();
    // Only the first line of a new ticket claims the number; a resumed ticket already owns its
    // number.
    if (ST1->text() == NewMode && edits_.added.isEmpty()) {
        // The first line claims the number. Another counter may be ringing up a ticket under
        // it, or have stored one: this ticket then takes the next free number.
        Transaction claim(*DM1->ADOC1);
        if (DocumentNumber::taken(*DM1->ADOC1, TicketNumber::Series, dh->text())) {
            const auto free = DocumentNumber::nextFree(*DM1->ADOC1, TicketNumber::Series, dh->text());
            // With no free number, nothing is appended. The false result keeps SB1Click from
            // clearing the code.
            if (!free) {
                ui::warn(DocumentNumber::limitMessage);
                return false;
            }
            dh->setText(*free);
        }
        edits_.added << TicketLines::append(lines, dh->text(), goods, member());
        // The commit is reached only if append returns, so a failed append leaves the number
        // unclaimed.
        claim.commit();
    } else {
        edits_.added << TicketLines::append(lines, dh->text(), goods, member());
    }
    showTotals();
    return true;
}

void TFtjxsd1::SB2Click()
{
    if (!tablesOpen())
        return;
    Query& lines = ownLines();
    if (lines.IsEmpty()) {
        ui::warn(QStringLiteral("没有明细可删除！"));
        return;
    }
    if (!ui::askOkCancel(QStringLiteral("确定要删除此明细么？")))
        return;
    // remove records the deletion in edits_. The statement is recorded again, so ownLines does not
    // rebuild the lines after the delete.
    TicketLines::remove(lines, dh->text(), edits_);
    shownLines_ = lines.SQL.Text();
    showTotals();
}

void TFtjxsd1::editLine(const QString& mode)
{
    if (!tablesOpen())
        return;
    if (ownLines().IsEmpty()) {
        ui::warn(QStringLiteral("没有明细可修改！"));
        return;
    }
    // The editor prices for the current member, and each lineChanged refreshes the totals.
    showDialog(Fxgxsmx1, this, [this, &mode](TFxgxsmx1* editor) {
        editor->openFor(mode, member());
        ui::connectHandler(editor, &TFxgxsmx1::lineChanged, this, &TFtjxsd1::showTotals);
    });
}

void TFtjxsd1::BB5Click()
{
    if (!readyToStore())
        return;
    try {
        // Hanging up stores the ticket marked NotAudited.
        stored(Posting::storeTicket(ticket(), AuditMark::NotAudited));
    } catch (const Posting::Refused& refusal) {
        refused(refusal);
        return;
    }
    // nextTicket fails only when today's numbers are used up, and the screen then closes.
    if (!nextTicket())
        close();
}

void TFtjxsd1::stored(const QString& number)
{
    edits_ = {};
    dh->setText(number);   // another counter may have stored a ticket under the number shown
}

void TFtjxsd1::refused(const Posting::Refused& refusal)
{
    ui::warn(refusal.warning);
    // TicketGone starts a fresh ticket. LinesChanged reloads the lines and totals. Any other
    // reason only warns.
    if (refusal.reason == Posting::Refused::TicketGone) {
        newButton->click();
    } else if (refusal.reason == Posting::Refused::LinesChanged) {
        showAgain();
    }
}

bool TFtjxsd1::nextTicket()
{
    // A resumed ticket is followed by a new one through F6.
    if (ST1->text() == ResumedMode) {
        newButton->click();
        return true;
    }
    // Counting on from the number stored, past those that other counters hold.
    const auto number = DocumentNumber::nextFree(*DM1->ADOC1, TicketNumber::Series, dh->text());
    if (!number) {
        ui::warn(DocumentNumber::limitMessage);
        return false;
    }
    // For a new ticket, dhChange reloads the lines under the new number. The date and salesperson
    // stay for the next ticket, and the first line will claim the number, since edits_ is empty.
    dh->setText(*number);
    walkInDefaults();
    // The walk-in card selected: a member card scanned next replaces it.
    hybm->setFocus();
    hybm->selectAll();
    return true;
}
void TFtjxsd1::BB2Click()
{
    showDialog(Fxzxs1, this, [this](TFxzxs1* chooser) {
        // The chooser starts with the current card and name in its fields.
        chooser->Edit1->setText(hybm->text());
        chooser->Edit2->setText(hymc->text());
        ui::connectHandler(chooser, &TFxzxs1::chosen, this, &TFtjxsd1::takeUp);
    });
}

void TFtjxsd1::SpeedButton1Click()
{
    showPicker(Fyg2, this, QStringLiteral("tjxs"), jsr);
}

void TFtjxsd1::SpeedButton2Click()
{
    showPicker(Fkh2, this, QStringLiteral("tjxs"), hybm);
}

void TFtjxsd1::SpeedButton3Click()
{
    if (!memberUsable())
        return;
    // An open goods picker is brought forward instead of a second one being made.
    if (ActivateChildForm(Fsp3))
        return;
    Fsp3 = new TFsp3;
    ui::connectHandler(Fsp3, &TFsp3::chosen, this, &TFtjxsd1::addLine);
    ui::connectHandler(Fsp3, &TFsp3::closed, this, &TFtjxsd1::takeKeyboard);
    Fsp3->showChild();
}

void TFtjxsd1::BB4Click()
{
    if (!readyToStore())
        return;
    try {
        // An empty result stores nothing and leaves the ticket on the screen.
        if (const auto number = Checkout::run(this, ticket())) {
            stored(*number);
            // At the day's limit of numbers the screen keeps the number just checked out.
            nextTicket();
        }
    } catch (const Posting::Refused& refusal) {
        refused(refusal);
    }
}

void TFtjxsd1::takeUp(Query& header)
{
    const auto value = [&header](const char* name) { return header.FieldByName(QLatin1String(name)).AsString(); };
    // The screen's unstored edits are undone before the stored ticket replaces them.
    giveUp();
    setWindowTitle(ResumedCaption);
    ST1->setText(ResumedMode);
    dh->setText(value("dh"));
    DateTimePicker1->setDate(QDate::fromString(value("rq"), QStringLiteral("yyyy-MM-dd")));
    jsr->setText(value("jsr"));
    {
        // The card's lookup fills the member's fields; the lines keep their stored prices.
        const QScopedValueRollback loading(takingUp_, true);
        hybm->setText(value("hybm"));
    }
    // hymc is set after the card's lookup, so the stored name replaces the one the lookup wrote.
    hymc->setText(value("hymc"));
    // The walk-in customer's ticket is the walk-in customer's again, whatever the file holds
    // under the walk-in card: lines added now earn no points.
    if (hybm->text() == WalkInCard && hymc->text() == TicketLines::WalkIn)
        walkInMember();
    bz->setText(value("bz"));
    // The totals are those of the lines, also when a change to them was given up after the
    // header was last stored.
    showAgain();
    // The next scan is a line of this ticket, not a change of its customer.
    txm->setFocus();
}
