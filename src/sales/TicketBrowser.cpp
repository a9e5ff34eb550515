/*
 * Shows stored sales tickets read-only: the header query AQxsz1, positioned by whoever opened the
 * window, and the shared line query AQxsc1, read again for each ticket number. The four move
 * buttons step the header query, re-read the current row, show it and reopen its lines. Showing a
 * card number looks the member up to fill its status, level, discount and contact. FormActivate
 * reopens the lines when another window has repointed the shared query, and 打印 fills the sales
 * document from the fields shown.
 */
#include "sales/TicketBrowser.h"
#include "common/SharedQuery.h"
#include "common/ListWindow.h"
#include "data/DataModule.h"
#include "platform/db/Sql.h"
#include "platform/ui/Colours.h"
#include "platform/ui/FocusHandover.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Interaction.h"
#include "reports/SalesDocument.h"
#include "sales/MemberCard.h"
#include "sales/TicketLines.h"
#include <QBoxLayout>
#include <QGridLayout>
#include <array>
#include <exception>

TFllxsd1* Fllxsd1 = nullptr;

TFllxsd1::TFllxsd1(QWidget* parent) : ui::ChildForm(parent)
{
    bindGlobal(Fllxsd1);
    KeyPreview = true;
    setWindowTitle(QStringLiteral("浏览销售出库单"));

    // The header's fields stand on a cream ground: they are shown, never typed in.
    auto* header = new QWidget(this);
    ui::paintCream(header, QPalette::Base);
    ST1 = new QLabel(QStringLiteral("浏览"), header);
    ST1->setObjectName(QStringLiteral("ST1"));
    shbj = new QLabel(header);
    shbj->setObjectName(QStringLiteral("shbj"));
    shbj->setFont(ui::font(QStringLiteral("黑体"), 14));
    // Room for either mark from the start, so that the window opens as wide as its heading needs.
    shbj->setMinimumWidth(shbj->fontMetrics().horizontalAdvance(AuditMark::NotAudited));
    Label1 = new QLabel(QStringLiteral("销售出库单"), header);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Each entry holds a reference to a member pointer, so the loop below creates the window's own
    // fields through it.
    const struct {
        QLineEdit*& edit;
        const char* name;
        QString hint;
    } shown[] = {{dh, "dh", QStringLiteral("单号")},
                 {rq, "rq", {}},
                 {jsr, "jsr", {}},
                 {hybm, "hybm", {}},
                 {hymc, "hymc", QStringLiteral("会员姓名")},
                 {ztbj, "ztbj", QStringLiteral("卡状态")},
                 {dj, "dj", QStringLiteral("会员等级")},
                 {zk, "zk", QStringLiteral("会员折扣")},
                 {dhdz, "dhdz", QStringLiteral("联系地址和联系方式")},
                 {bcjf, "bcjf", QStringLiteral("本次积分")},
                 {bz, "bz", {}}};
    for (const auto& f : shown) {
        f.edit = new QLineEdit(header);
        f.edit->setObjectName(QLatin1String(f.name));
        f.edit->setReadOnly(true);
        f.edit->setToolTip(f.hint);
    }
    // The number and date fields are sized to sample values of the header data source.
    for (QLineEdit* field : {dh, rq})
        ui::fitWidth(*field, DM1->DSxsz1->DisplaySamples(field->objectName()));

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DM1->DSxsc1);
    const auto r = Qt::AlignRight;
    DBGrid1->setColumns({{QStringLiteral("txm"), QStringLiteral("编码")},
                         {QStringLiteral("ppgg"), QStringLiteral("商品名称")},
                         {QStringLiteral("dw"), QStringLiteral("单位")},
                         {QStringLiteral("sl"), QStringLiteral("数量"), r},
                         {QStringLiteral("jg"), QStringLiteral("单价"), r},
                         {QStringLiteral("je"), QStringLiteral("金额"), r}});
    // Lines of negative quantity are drawn in red.
    DBGrid1->DrawColumnCell = [](const ui::GridRow& row, ui::CellStyle& style) {
        if (row.number(QStringLiteral("sl")) < Currency())
            style.font = QColor(255, 0, 0);
    };

    StatusBar1 = new ui::StatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // The panel indexes are used elsewhere: 2 holds the total quantity and 4 the total amount,
    // both read back by the print.
    StatusBar1->addPanel(QStringLiteral("合计"), 60, Qt::AlignCenter);
    StatusBar1->addPanel(QString(), 60);
    StatusBar1->addPanel(QString(), 90, r);
    StatusBar1->addPanel(QString(), 60);
    StatusBar1->addPanel(QString(), 90, r);
    StatusBar1->addPanel(QString(), 0);

    auto* heading = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{ST1, shbj, dh, Label1, rq})
        heading->addWidget(w);
    heading->addStretch();
    const std::pair<QPushButton*&, QString> buttons[] = {{BB1, QStringLiteral("首单")}, {BB2, QStringLiteral("前单")},
                                                         {BB3, QStringLiteral("后单")}, {BB4, QStringLiteral("尾单")},
                                                         {BB5, QStringLiteral("打印")}, {BB6, QStringLiteral("关闭")}};
    // The loop assigns BB1 to BB6 through the references, naming each "BB" plus i+1, so the order
    // in the array fixes which handler each button gets.
    for (int i = 0; i < 6; ++i) {
        QPushButton*& b = buttons[i].first;
        b = new QPushButton(buttons[i].second, header);
        b->setObjectName(QStringLiteral("BB%1").arg(i + 1));
        b->setAutoDefault(false);
        heading->addWidget(b);
    }
    auto* fields = new QGridLayout;
    fields->addWidget(ui::fieldLabel(header, QStringLiteral("业务员")), 0, 0);
    fields->addWidget(jsr, 0, 1);
    fields->addWidget(ui::fieldLabel(header, QStringLiteral("会员卡")), 0, 2);
    fields->addWidget(hybm, 0, 3);
    fields->addWidget(hymc, 0, 4);
    fields->addWidget(ztbj, 0, 5);
    fields->addWidget(dj, 0, 6);
    fields->addWidget(zk, 0, 7);
    fields->addWidget(dhdz, 1, 1, 1, 3);
    fields->addWidget(bcjf, 1, 4);
    fields->addWidget(ui::fieldLabel(header, QStringLiteral("备注项")), 1, 5);
    fields->addWidget(bz, 1, 6, 1, 2);
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->addLayout(heading);
    headerLayout->addLayout(fields);
    auto* page = new QVBoxLayout(this);
    page->addWidget(header);
    page->addWidget(DBGrid1, 1);
    page->addWidget(StatusBar1);
    resize(860, 520);

    ui::connectHandler(BB1, &QPushButton::clicked, this, &TFllxsd1::BB1Click);
    ui::connectHandler(BB2, &QPushButton::clicked, this, &TFllxsd1::BB2Click);
    ui::connectHandler(BB3, &QPushButton::clicked, this, &TFllxsd1::BB3Click);
    ui::connectHandler(BB4, &QPushButton::clicked, this, &TFllxsd1::BB4Click);
    ui::connectHandler(BB5, &QPushButton::clicked, this, &TFllxsd1::BB5Click);
    ui::connectHandler(BB6, &QPushButton::clicked, this, &TFllxsd1::BB6Click);
    ui::connectHandler(hybm, &QLineEdit::textChanged, this, &TFllxsd1::hybmChange);
}

void TFllxsd1::showCurrentTicket()
{
    Query* ticket = DM1->AQxsz1;
    const auto text = [ticket](const char* column) { return ticket->FieldByName(QLatin1String(column)).AsString(); };
    shbj->setText(text("shbj"));
    dh->setText(text("dh"));
    jsr->setText(text("jsr"));
    rq->setText(text("rq"));
    // Setting a different card fires hybmChange, which fills the member fields and a member name.
    // The ticket's own name must therefore be set after it.
    hybm->setText(text("hybm"));
    hymc->setText(text("hymc"));   // the name the ticket was sold under, over the member's
    bcjf->setText(text("bcjf"));
    bz->setText(text("bz"));
    StatusBar1->setPanelText(2, text("hjsl"));
    StatusBar1->setPanelText(4, text("hjje"));
    // The window's palette is copied each time, so a ticket not marked 未审核 loses an earlier
    // ticket's red.
    QPalette mark = palette();
    if (shbj->text() == AuditMark::NotAudited)
        mark.setColor(QPalette::WindowText, QColor(255, 0, 0));
    shbj->setPalette(mark);
    showLines();
}

void TFllxsd1::showNoTicket()
{
    for (QLineEdit* field : {dh, rq, jsr, hybm, hymc, ztbj, dj, zk, dhdz, bcjf, bz})
        field->clear();   // after the card, whose lookup fills the member's fields
    shbj->clear();
    StatusBar1->setPanelText(2, QString());
    StatusBar1->setPanelText(4, QString());
    showLines();   // no number: no lines
}

void TFllxsd1::showLines()
{
    // The lines are selected by the shown number, restricted by TicketLines::StoredOnly. The
    // resulting statement is remembered so that FormActivate can tell whether another window has
    // replaced it.
    reopen(DM1->AQxsc1, {QStringLiteral("SELECT *FROM xsglc"), QStringLiteral("where dh=") + Sql::quote(dh->text()),
                         TicketLines::StoredOnly, QStringLiteral("order by id")});
    shownLines_ = DM1->AQxsc1->SQL.Text();
}

// The counter shows its own ticket on the same lines query meanwhile: back here, the lines
// are this ticket's again, so that neither the grid nor the print mixes two tickets. Lines
// that another window closed stay closed, and the moves and the print say so.
void TFllxsd1::FormActivate()
{
    Query* lines = DM1->AQxsc1;
    // Nothing is reopened before the first showing, nor when the query was closed elsewhere; only
    // a different statement on an open query is replaced.
    if (!shownLines_.isEmpty() && lines->Active() && lines->SQL.Text() != shownLines_)
        showLines();
}

// A card names a member only when exactly one member holds it; otherwise full price.
void TFllxsd1::hybmChange()
{
    // MemberCard::open returns a count of matches, and the member fields are read only when it is
    // exactly 1. For 0 or 2 matches the fields go blank and the discount becomes "1".
    const bool one = MemberCard::open(hybm->text()) == 1;
    Query* members = DM1->AQkh1;
    const auto member = [members, one](const char* column) {
        return one ? members->FieldByName(QLatin1String(column)).AsString() : QString();
    };
    hymc->setText(member("mc"));
    ztbj->setText(member("ztbj"));
    dj->setText(member("dj"));
    zk->setText(one ? member("zk") : QStringLiteral("1"));
    // The address and phone are joined with no separator.
    dhdz->setText(member("lxdz") + member("lxdh"));
}

// The shared line query is closed when the window closes.
void TFllxsd1::FormClose() { DM1->AQxsc1->Close(); }

void TFllxsd1::FormKeyDown(int& key, Qt::KeyboardModifiers)
{
    // Esc is consumed and acts as 关闭.
    if (key == Qt::Key_Escape) {
        key = 0;
        BB6->click();
    }
}

bool TFllxsd1::tablesOpen()
{
    // Both queries must be open, because each move reads the header and then reopens the lines.
    if (DM1->AQxsz1->Active() && DM1->AQxsc1->Active())
        return true;
    ui::warn(QStringLiteral("数据表未打开，关闭窗口后重新打开！"));
    return false;
}

// First and Prior count as moves towards the start, and Next and Last as moves towards the end;
// this decides which buttons are re-enabled and which end is tested.
void TFllxsd1::BB1Click() { moveTicket(&Query::First, true); }
void TFllxsd1::BB2Click() { moveTicket(&Query::Prior, true); }
void TFllxsd1::BB3Click() { moveTicket(&Query::Next, false); }
void TFllxsd1::BB4Click() { moveTicket(&Query::Last, false); }

void TFllxsd1::moveTicket(void (Query::*step)(), bool towardsStart)
{
    if (!tablesOpen())
        return;
    Query* tickets = DM1->AQxsz1;
    (tickets->*step)();
    // The ticket as the file holds it now, not as the list read it: another counter may have
    // checked it out or changed it since, and its lines are read afresh below. One deleted
    // meanwhile leaves the list, and the error says so.
    std::exception_ptr gone;
    // The re-read error is held back so that the screen and buttons reflect the new position
    // before it is raised.
    if (!tickets->IsEmpty()) {
        try {
            tickets->RefreshRecord();
        } catch (...) {
            gone = std::current_exception();
        }
    }
    const std::array<QPushButton*, 2> back{BB1, BB2}, on{BB3, BB4};
    // A move in one direction makes the other direction possible again. For example, pressing 后单
    // re-enables 首单 and 前单.
    for (QPushButton* b : towardsStart ? on : back)
        b->setEnabled(true);
    // When the step reaches the start (Bof) or the end (Eof), that direction's pair is disabled.
    // Focus passes to 后单 or 前单 respectively.
    if (towardsStart ? tickets->Bof() : tickets->Eof()) {
        // The next step the other way takes the keyboard of the button pressed.
        const auto& ended = towardsStart ? back : on;
        ui::disableHandingFocusTo({ended[0], ended[1]}, towardsStart ? BB3 : BB2);
    }
    // An empty query shows a blank ticket, and blank numbers reopen no lines.
    tickets->IsEmpty() ? showNoTicket() : showCurrentTicket();
    if (gone)
        std::rethrow_exception(gone);
}

// The shown ticket as the sales document, signed by whoever is logged in now.
void TFllxsd1::BB5Click()
{
    // Only the lines query is checked; the header data comes from the fields already shown.
    if (!DM1->AQxsc1->Active()) {
        ui::warn(QStringLiteral("销售数据未打开，关闭窗口后重新打开！"));
        return;
    }
    // The customer is the name, two spaces, then the contact text; the totals come from panels 2
    // and 4.
    Fdyxsd1->fill({.date = rq->text(),
                   .number = dh->text(),
                   .customer = hymc->text() + QStringLiteral("  ") + dhdz->text(),
                   .salesperson = jsr->text(),
                   .remark = bz->text(),
                   .totalQuantity = StatusBar1->panelText(2),
                   .totalAmount = StatusBar1->panelText(4)});
    Fdyxsd1->QuickRep1->ReportTitle = QStringLiteral("打印预览");
    Fdyxsd1->QuickRep1->Preview();
}
