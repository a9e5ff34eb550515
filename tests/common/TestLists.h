/*
 * Declares small test windows over the ghs and cgfx tables, built only from the shared list,
 * record-dialog, query-dialog and picker bases. There is a vendor list and a purchase list, each
 * with an add/modify dialog and a query dialog, plus a vendor picker. Each window binds itself to
 * one of the inline global pointers below, and the list buttons reach their dialogs through those
 * globals. The purchase list prints through purchasePrintForm, which stays null until a test
 * supplies one.
 */
#pragma once
// Small windows over real tables, built only from the shared list, dialog and picker
// behaviour, the way the program's own windows are.
#include "common/ListWindow.h"
#include "common/ModalUse.h"
#include "common/Picker.h"
#include "common/QueryDialog.h"
#include "common/RecordDialog.h"
#include "platform/types/Clock.h"
#include "data/DataModule.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

class TFtestghs;
class TFtestcg;
class TFtjtestghs;
class TFtjtestcg;
class TFcxtestghs;
class TFcxtestcg;
class TFtestghs2;
// Inline, so every test file that includes this header shares one pointer per window.
inline TFtestghs* Ftestghs = nullptr;
inline TFtestcg* Ftestcg = nullptr;
inline TFtjtestghs* Ftjtestghs = nullptr;
inline TFtjtestcg* Ftjtestcg = nullptr;
inline TFcxtestghs* Fcxtestghs = nullptr;
inline TFcxtestcg* Fcxtestcg = nullptr;
inline TFtestghs2* Ftestghs2 = nullptr;
inline ListPrintForm* purchasePrintForm = nullptr;

class TFtjtestghs : public TRecordDialog {
public:
    // Edits rows of DM1's AQghs1 query; each edit is bound to the column named last in its add
    // call.
    explicit TFtjtestghs(QWidget* owner) : TRecordDialog(DM1->AQghs1, owner)
    {
        bindGlobal(Ftjtestghs);
        Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("　　名称"), QStringLiteral("mc"));
        Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("　联系人"), QStringLiteral("lxr"));
        Edit3 = addEdit(QStringLiteral("Edit3"), QStringLiteral("邮政编码"), QStringLiteral("yb"));
        ui::digitsOnly(Edit3);
        requireText(Edit1, QStringLiteral("名称不可为空！"));
        // Both rules name Edit1: the name must be filled and must not already be in ghs.mc.
        unique(Edit1, QStringLiteral("ghs"), QStringLiteral("mc"), QStringLiteral("厂商不可重复！"));
    }
    QLineEdit *Edit1, *Edit2, *Edit3;
};

class TFtjtestcg : public TRecordDialog {
public:
    explicit TFtjtestcg(QWidget* owner) : TRecordDialog(DM1->AQcgfx1, owner)
    {
        bindGlobal(Ftjtestcg);
        Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("商品名称"), QStringLiteral("ppgg"));
        Edit2 = addNumber(QStringLiteral("Edit2"), QStringLiteral("　　数量"), QStringLiteral("sl"));
        Edit3 = addNumber(QStringLiteral("Edit3"), QStringLiteral("　　金额"), QStringLiteral("je"));
        requireText(Edit1, QStringLiteral("商品名称不可为空！"));
        // A quantity of zero is refused; the amount has no such rule.
        requireNonZero(Edit2, QStringLiteral("数量不可为零！"));
    }
    void writeColumns() override
    {
        // The base writes the three edits first. The audit mark and date are set after that, so
        // every saved purchase is audited and dated on the clock's day and appears in a list
        // opening on today's rows.
        TRecordDialog::writeColumns();
        query->FieldByName(QStringLiteral("shbj")).setAsString(AuditMark::Audited);
        query->FieldByName(QStringLiteral("rq")).setAsString(Clock::todayText());
    }
    QLineEdit *Edit1, *Edit2, *Edit3;
};

class TFcxtestghs : public TQueryDialog {
public:
    explicit TFcxtestghs(QWidget* owner)
        : TQueryDialog({DM1->AQghs1, QStringLiteral("ghs")}, owner)
    {
        bindGlobal(Fcxtestghs);
        Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("　　名称"));
        Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("　联系人"));
        // The name condition applies even while Edit1 is empty; the contact condition applies only
        // once Edit2 has text.
        condition(Edit1, QStringLiteral("mc"), Always);
        condition(Edit2, QStringLiteral("lxr"), WhenFilled);
    }
    QLineEdit *Edit1, *Edit2;
};

class TFcxtestcg : public TQueryDialog {
public:
    explicit TFcxtestcg(QWidget* owner)
        : TQueryDialog({DM1->AQcgfx1, QStringLiteral("cgfx"), {QStringLiteral("sl"), QStringLiteral("je")}}, owner)
    {
        bindGlobal(Fcxtestcg);
        Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("商品名称"));
        condition(Edit1, QStringLiteral("ppgg"), Always);
        addDateRange();
    }
    QLineEdit* Edit1;
};

class TFtestghs : public TListWindow {
public:
    TFtestghs()
    {
        bindGlobal(Ftestghs);
        setWindowTitle(QStringLiteral("厂商资料"));
        setTable(DM1->DSghs1, QStringLiteral("ghs"));
        DBGrid1->setColumns({{QStringLiteral("mc"), QStringLiteral("名称")},
                             {QStringLiteral("lxr"), QStringLiteral("联系人")},
                             {QStringLiteral("yb"), QStringLiteral("邮政编码")}});
        SB44 = addButton(QStringLiteral("SB44"), QStringLiteral("新增"), &TFtestghs::SB44Click);
        SB55 = addButton(QStringLiteral("SB55"), QStringLiteral("修改"), &TFtestghs::SB55Click);
        SB66 = addButton(QStringLiteral("SB66"), QStringLiteral("删除"), &TFtestghs::SB66Click);
        SB77 = addButton(QStringLiteral("SB77"), QStringLiteral("查询"), &TFtestghs::SB77Click);
        SB99 = addButton(QStringLiteral("SB99"), QStringLiteral("导出"), &TFtestghs::SB99Click);
        SB100 = addButton(QStringLiteral("SB100"), QStringLiteral("关闭"), &TFtestghs::SB100Click);
        addPopupItem(QStringLiteral("N2"), QStringLiteral("删除"), SB66);
        // Double-clicking a row does what the modify button does.
        connect(DBGrid1, &ui::DBGrid::DblClick, SB55, &QToolButton::click);
        StatusBar1->addPanel(QStringLiteral("记录数："), 80, Qt::AlignRight);
        StatusBar1->addPanel(QString(), 80);
        StatusBar1->addPanel(QString(), 0);
        // Panel index 1, the empty one after the label, takes the record count.
        countPanel = 1;
        deleteQuestion = QStringLiteral("确定要删除此厂商么？");
        closeButton = SB100;
    }
    void SB44Click()
    {
        // Adding needs the table open, and modifying needs a row that can be modified. Both open
        // the same dialog, in its add or modify mode.
        if (requireOpen())
            showDialog(Ftjtestghs, this, [](TFtjtestghs* d) { d->openAdd(QStringLiteral("厂商资料")); });
    }
    void SB55Click()
    {
        if (requireModifiable())
            showDialog(Ftjtestghs, this, [](TFtjtestghs* d) { d->openModify(QStringLiteral("厂商资料")); });
    }
    void SB66Click() { deleteRow(); }
    void SB77Click() { openQuery(Fcxtestghs, this); }
    void SB99Click() { exportGrid(); }
    void SB100Click() { close(); }
    QToolButton *SB44, *SB55, *SB66, *SB77, *SB99, *SB100;
};

// A day list with totals, audit marks and a red rule.
class TFtestcg : public TListWindow {
public:
    TFtestcg()
    {
        bindGlobal(Ftestcg);
        setWindowTitle(QStringLiteral("采购入库"));
        setTable(DM1->DScgfx1, QStringLiteral("cgfx"));
        rows.totals = {QStringLiteral("sl"), QStringLiteral("je")};
        // Indexes into the panels built below. Index 0 holds the total label, 2 and 4 are the two
        // panels that start at "0", and 6 holds the message.
        totalPanels = {2, 4};
        opening = Opening::TodaysRows;
        audited = true;
        // Rows whose sl is at or below a default-constructed Currency are drawn under the red
        // rule.
        redRule = [](const ui::GridRow& row) { return row.number(QStringLiteral("sl")) <= Currency(); };
        DBGrid1->setColumns({{QStringLiteral("shbj"), QStringLiteral("审核")},
                             {QStringLiteral("rq"), QStringLiteral("日期")},
                             {QStringLiteral("ppgg"), QStringLiteral("商品名称")},
                             {QStringLiteral("sl"), QStringLiteral("数量"), Qt::AlignRight},
                             {QStringLiteral("je"), QStringLiteral("金额"), Qt::AlignRight}});
        SB33 = addButton(QStringLiteral("SB33"), QStringLiteral("反审"), &TFtestcg::SB33Click);
        SB44 = addButton(QStringLiteral("SB44"), QStringLiteral("新增"), &TFtestcg::SB44Click);
        SB55 = addButton(QStringLiteral("SB55"), QStringLiteral("修改"), &TFtestcg::SB55Click);
        SB66 = addButton(QStringLiteral("SB66"), QStringLiteral("删除"), &TFtestcg::SB66Click);
        SB77 = addButton(QStringLiteral("SB77"), QStringLiteral("查询"), &TFtestcg::SB77Click);
        SB88 = addButton(QStringLiteral("SB88"), QStringLiteral("打印"), &TFtestcg::SB88Click);
        SB100 = addButton(QStringLiteral("SB100"), QStringLiteral("关闭"), &TFtestcg::SB100Click);
        for (const QString& text : {QStringLiteral("总计"), QString(), QStringLiteral("0"), QString(), QStringLiteral("0"), QString()})
            StatusBar1->addPanel(text, 80);
        StatusBar1->addPanel(QStringLiteral("默认显示当天数据"), 0);
        closeButton = SB100;
    }
    // Reversing a purchase takes its quantity back out of the goods' stock.
    void SB33Click()
    {
        // Runs as part of reverseAudit. The update matches goods by ppgg, so every sp row with
        // that name loses the quantity: sl 5 against kcsl 12 leaves 7.
        reverseAudit([this] {
            Query stock(DM1->ADOC1);
            stock.SQL.setText(QStringLiteral("update sp set kcsl=kcsl-%1 where ppgg=%2")
                                  .arg(rows.query->FieldByName(QStringLiteral("sl")).AsCurrency().general(),
                                       Sql::quote(rows.query->FieldByName(QStringLiteral("ppgg")).AsString())));
            stock.ExecSQL();
        });
    }
    // Like the business lists: no guard before the dialog.
    void SB44Click() { showDialog(Ftjtestcg, this, [](TFtjtestcg* d) { d->openAdd(QStringLiteral("采购")); }); }
    void SB55Click()
    {
        if (requireModifiable())
            showDialog(Ftjtestcg, this, [](TFtjtestcg* d) { d->openModify(QStringLiteral("采购")); });
    }
    void SB66Click() { deleteRow(); }
    void SB77Click() { openQuery(Fcxtestcg, this); }
    // Dereferences purchasePrintForm, so makePurchasePrintForm must have run first.
    void SB88Click() { printList(*purchasePrintForm, {.titleSuffix = QStringLiteral("采购明细表")}); }
    void SB100Click() { close(); }
    QToolButton *SB33, *SB44, *SB55, *SB66, *SB77, *SB88, *SB100;
};

class TFtestghs2 : public TPicker {
public:
    explicit TFtestghs2(QWidget* owner)
        : TPicker(DM1->DSghs1, QStringLiteral("ghs"), QStringLiteral("选择厂商资料"), QStringLiteral("没有厂商可选择！"), owner)
    {
        bindGlobal(Ftestghs2);
        DBGrid1->setColumns({{QStringLiteral("mc"), QStringLiteral("名称")}, {QStringLiteral("lxdz"), QStringLiteral("联系地址")}});
        // Offers two search columns, mc first and lxdz second, with SecondWhenFilled governing the
        // second.
        searchOn(QStringLiteral("mc"), QStringLiteral("按厂商名称名称"), QStringLiteral("lxdz"), QStringLiteral("按联系地址查询"),
                 SecondWhenFilled);
        choiceColumn = QStringLiteral("mc");
        // The picker's add action opens the same vendor dialog the vendor list uses, in add mode.
        addRecord = [this] {
            showDialog(Ftjtestghs, this, [](TFtjtestghs* d) { d->openAdd(QStringLiteral("厂商资料")); });
        };
    }
};

