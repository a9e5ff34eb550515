/*
 * Lets the user pick an unpaid bill of one debts side. Each subclass constructor calls
 * searchFields to lay out the grid and the search edits, and to remember which bill column each
 * edit filters. On show, the edits are cleared and a search runs at once. chaClick rebuilds the
 * select from the edits and reopens the side's bills query. xuanClick emits the chosen row's party
 * columns and its dh, then closes the window. Fxzyf1 works on the vendor side and Fxzys1 on the
 * customer side, and they differ only in their edits and columns.
 */
#include "BillPickers.h"
#include "common/ListQuery.h"
#include "common/SharedQuery.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Named.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TFxzyf1* Fxzyf1 = nullptr;
TFxzys1* Fxzys1 = nullptr;

namespace {
using ui::GridColumn;
}

TBillPicker::TBillPicker(const Debts::Side& side, const QString& caption, QWidget* owner)
    : TChooser(side.billSource(), owner), side_(side)
{
    setWindowTitle(caption);
    makeButtons();
    ui::enterMovesNext({DBGrid1}, xuan);
    resize(760, 460);
}

void TBillPicker::searchFields(const std::vector<QWidget*>& searchRow,
                               const std::vector<std::pair<QLineEdit*, QString>>& fields,
                               const std::vector<ui::GridColumn>& columns)
{
    auto* bottom = new QHBoxLayout;
    for (QWidget* w : searchRow)
        bottom->addWidget(w);
    bottom->addStretch();
    for (QWidget* w : {cha, xuan, guan})
        bottom->addWidget(w);
    // The layout is created on this window, so searchFields belongs in the constructor and must be
    // called once.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(bottom);
    fields_ = fields;
    DBGrid1->setColumns(columns);
    std::vector<QWidget*> chain;
    // Each edit is sized from samples of its own column in the grid, and the edits are chained in
    // the order of the fields, with cha after the last one.
    for (const auto& [edit, column] : fields) {
        ui::fitWidth(*edit, DBGrid1->samplesFor(column));
        chain.push_back(edit);
    }
    ui::enterMovesNext(chain, cha);
}

void TBillPicker::FormShow()
{
    for (const auto& [edit, column] : fields_)
        edit->clear();
    // Clicking cha runs chaClick, so the window opens showing the bills an empty search finds.
    cha->click();
}

void TBillPicker::chaClick()
{
    QStringList lines{QStringLiteral("SELECT * FROM ") + side_.billTable};
    for (const auto& [edit, column] : fields_)
        lines << likeLine(lines.size() == 1 ? QStringLiteral("where") : QStringLiteral("and"), column, edit->text());
    reopen(side_.bills(), lines << QStringLiteral("order by id"));
    DBGrid1->setFocus();
}

void TBillPicker::xuanClick()
{
    Query* bills = side_.bills();
    // With no active query or no rows, the window only warns and stays open.
    if (!bills->Active() || bills->IsEmpty()) {
        ui::warn(QStringLiteral("没有帐单可选择！"));
        return;
    }
    QStringList party;
    // The party values follow the order of side_.party, and the receiver gets them together with
    // the bill's dh.
    for (const QString& column : side_.party)
        party << bills->FieldByName(column).AsString();
    emit chosen(party, bills->FieldByName(QStringLiteral("dh")).AsString());
    close();
}

TFxzyf1::TFxzyf1(QWidget* owner)
    : TBillPicker(Debts::Vendor, QStringLiteral("选择欠款帐单（跟厂商之间）"), owner), Edit1(ui::namedEdit(this, "Edit1")),
      Edit2(ui::namedEdit(this, "Edit2"))
{
    bindGlobal(Fxzyf1);
    searchFields({new QLabel(QStringLiteral("厂商"), this), Edit1, new QLabel(QStringLiteral("单号"), this), Edit2},
                 {{Edit1, QStringLiteral("ghs")}, {Edit2, QStringLiteral("dh")}},
                 {GridColumn{QStringLiteral("rq"), QStringLiteral("日期")}, GridColumn{QStringLiteral("dh"), QStringLiteral("单号")},
                  GridColumn{QStringLiteral("ghs"), QStringLiteral("厂商")},
                  GridColumn{QStringLiteral("qk"), QStringLiteral("欠款"), Qt::AlignRight},
                  GridColumn{QStringLiteral("jsr"), QStringLiteral("经办人")}, GridColumn{QStringLiteral("bz"), QStringLiteral("备注")}});
}

TFxzys1::TFxzys1(QWidget* owner)
    : TBillPicker(Debts::Customer, QStringLiteral("选择欠款帐单（跟顾客之间）"), owner), Edit1(ui::namedEdit(this, "Edit1")),
      Edit2(ui::namedEdit(this, "Edit2")), Edit3(ui::namedEdit(this, "Edit3"))
{
    bindGlobal(Fxzys1);
    Edit1->setToolTip(QStringLiteral("会员卡号"));
    Edit2->setToolTip(QStringLiteral("会员姓名"));
    // Both member edits sit under one label, and their tooltips tell the card number (hybm) from
    // the name (hymc).
    searchFields({new QLabel(QStringLiteral("会员"), this), Edit1, Edit2, new QLabel(QStringLiteral("单号"), this), Edit3},
                 {{Edit1, QStringLiteral("hybm")}, {Edit2, QStringLiteral("hymc")}, {Edit3, QStringLiteral("dh")}},
                 {GridColumn{QStringLiteral("rq"), QStringLiteral("日期")}, GridColumn{QStringLiteral("dh"), QStringLiteral("单号")},
                  GridColumn{QStringLiteral("hybm"), QStringLiteral("会员卡号")},
                  GridColumn{QStringLiteral("hymc"), QStringLiteral("会员姓名")},
                  GridColumn{QStringLiteral("qk"), QStringLiteral("欠款"), Qt::AlignRight},
                  GridColumn{QStringLiteral("jsr"), QStringLiteral("经办人")}, GridColumn{QStringLiteral("bz"), QStringLiteral("备注")}});
}
