/*
 * Imports Sheet1 of an .xls workbook into the table named by a tag, using the matching entry of
 * Kinds. run fills in the caption, hidden tag and template path. On OK the dialog rebuilds the
 * shared connection and then runs the import in one transaction: it notes the highest id, copies
 * the sheet with one INSERT ... SELECT, drops repeated keys among the new rows and rejects text in
 * numeric columns. The list's query is then reopened whether or not the import worked, and the
 * dialog closes only on success.
 */
#include "Import.h"
#include "common/ListWindow.h"
#include "common/ModalUse.h"
#include "common/SharedQuery.h"
#include "data/DataModule.h"
#include "data/Schema.h"
#include "platform/db/DbError.h"
#include "platform/db/WorkbookSource.h"
#include "platform/device/ProgramFolder.h"
#include "platform/ui/Interaction.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

// Global handle of the import dialog, set through showDialog in run.
TFdr1* Fdr1 = nullptr;

// One importable table: how the list opens the dialog and what the statement copies.
struct ImportKind {
    // tag is both the list's tag and the table name; templateName is a file in the template folder
    // under the program folder.
    QString tag, caption, templateName;
    // Member pointer to the data module's query for this table, read as DM1->*query.
    Query* TDM1::*query;
    // columns and headings pair by position: the n-th heading of Sheet1 fills the n-th column.
    // filter is appended after the FROM clause.
    QString columns, headings, filter;
    QString key = {};                          // a column no two of the imported rows may share
    QHash<QString, QString> dateFormats = {};  // date cells under these headings, as the program writes them
};

namespace {

// ghs and kh skip sheet rows whose key is already in the table and set that key for removing
// repeats; sp and zp have neither, so every sheet row is added. Only kh reads a date heading
// (出生日期, yyyyMMdd).
const ImportKind Kinds[] = {
    {QStringLiteral("ghs"), QStringLiteral("导入厂商资料"), QStringLiteral("厂商资料.xls"), &TDM1::AQghs1,
     QStringLiteral("mc,lxr,lxdh,lxcz,lxdz,yb,yhmc,yhzh,bz"),
     QStringLiteral("名称,联系人,联系方式,传真号码,联系地址,邮政编码,开户银行,银行帐号,备注"),
     QStringLiteral(" where 名称 not in (select mc from ghs)"), QStringLiteral("mc")},
    {QStringLiteral("kh"), QStringLiteral("导入会员资料"), QStringLiteral("会员资料.xls"), &TDM1::AQkh1,
     QStringLiteral("bm,mc,xb,dj,zk,zjf,zxf,zj,yb,csrq,lxdh,lxdz,bz,kkrq,ztbj"),
     QStringLiteral("会员卡号,会员姓名,性别,会员等级,会员折扣,总积分,总消费,证件编码,邮政编码,出生日期,联系方式,联系地址,备注,开卡日期,可用标记"),
     QStringLiteral(" where 会员卡号 not in (select bm from kh)"), QStringLiteral("bm"),
     {{QStringLiteral("出生日期"), QStringLiteral("yyyyMMdd")}}},
    {QStringLiteral("sp"), QStringLiteral("导入商品资料"), QStringLiteral("商品资料.xls"), &TDM1::AQsp1,
     QStringLiteral("lb,txm,ppgg,dw,jj,xj,kcsl,kcjg,kcje,slt,jet,jfjs,ms,bz,ztbj"),
     QStringLiteral("类别,编码,商品名称,单位,采购单价,销售单价,库存数量,库存单价,库存金额,数量提成,金额提成,积分基数,商品描述,备注,打折标记"),
     QString()},
    {QStringLiteral("zp"), QStringLiteral("导入赠品资料"), QStringLiteral("赠品资料.xls"), &TDM1::AQzp1,
     QStringLiteral("txm,ppgg,dw,sl,jg,je,jfjs"), QStringLiteral("编码,商品名称,单位,库存数量,库存单价,库存金额,所需积分"),
     QString()},
};

// A tag not found in Kinds yields nullptr.
const ImportKind* kindFor(const QString& tag)
{
    for (const ImportKind& k : Kinds)
        if (k.tag == tag)
            return &k;
    return nullptr;
}

// Folder of the workbook templates, beside the program.
const QString TemplateFolder = QStringLiteral("数据导入模版");
const QString Failed = QStringLiteral("批量导入失败!");

// The engine keeps a text that is no number as text in a numeric column; a sheet holding
// one fails like any value its column does not take.
void requireNumbers(const QString& table, const QString& lastIdBefore)
{
    QStringList textIn;
    // One typeof test per numeric schema column; for numeric jj and xj the tests are joined to
    // "typeof(jj)='text' or typeof(xj)='text'".
    for (const Schema::Column& c : Schema::table(table)->columns)
        if (c.numeric)
            textIn << QStringLiteral("typeof(%1)='text'").arg(c.name);
    // A table with no numeric column has nothing to check.
    if (textIn.isEmpty())
        return;
    // Only rows with an id above lastIdBefore, that is the rows this import added, are searched.
    auto q = DM1->ADOC1->Execute(QStringLiteral("select id from %1 where id>%2 and (%3)")
                                     .arg(table, lastIdBefore, textIn.join(QStringLiteral(" or "))));
    // The DbError is caught in runImport before commit, so the whole import is undone.
    if (!q->Eof())
        throw DbError(QStringLiteral("数据类型不匹配。"));
}

// The statement skips a key already in the table but not one repeated in the sheet: of the
// rows it added, the first of each key stays.
void keepFirstOfEachKey(const QString& table, const QString& key, const QString& lastIdBefore)
{
    // Example: new ids 41, 42, 43 with keys A, B, A keep min ids 41 and 42, so 43 goes. Rows with
    // a null key are never deleted.
    DM1->ADOC1->Execute(QStringLiteral("delete from %1 where id>%3 and %2 is not null and id not in "
                                       "(select min(id) from %1 where id>%3 group by %2)")
                            .arg(table, key, lastIdBefore));
}

}

TFdr1::TFdr1(QWidget* owner) : ui::Dialog(owner)
{
    // Lets FormKeyDown act on Escape and Enter before the focused control handles them.
    KeyPreview = true;
    Label1 = new QLabel(QStringLiteral("步骤一、参考此文件模版制作导入源文件"), this);
    Label2 = new QLabel(QStringLiteral("步骤二、选择正确的源文件进行导入操作"), this);
    Edit1 = new QLineEdit(this);
    // Read-only because only run sets the template path.
    Edit1->setReadOnly(true);
    Edit2 = new QLineEdit(this);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setText(QStringLiteral("…"));
    SpeedButton1->setToolTip(QStringLiteral("打开模版"));
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setText(QStringLiteral("…"));
    SpeedButton2->setToolTip(QStringLiteral("选择文件"));
    BitBtn1 = new QPushButton(QStringLiteral("导入"), this);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    // The hidden tag carries the table from run to BitBtn1Click.
    ST = new QLabel(this);
    ST->hide();

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(Edit1, 1, 0);
    grid->addWidget(SpeedButton1, 1, 1);
    grid->addWidget(Label2, 2, 0, 1, 2);
    grid->addWidget(Edit2, 3, 0);
    grid->addWidget(SpeedButton2, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    grid->addLayout(buttons, 4, 0, 1, 2);
    Edit1->setMinimumWidth(420);

    ui::connectHandler(SpeedButton1, &QToolButton::clicked, this, &TFdr1::SpeedButton1Click);
    ui::connectHandler(SpeedButton2, &QToolButton::clicked, this, &TFdr1::SpeedButton2Click);
    ui::connectHandler(BitBtn1, &QPushButton::clicked, this, &TFdr1::BitBtn1Click);
    ui::connectHandler(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFdr1::run(QWidget* list, const QString& tag)
{
    // The setup callback gives the shared dialog the chosen kind's title, tag and template path
    // before it is shown.
    const ImportKind* kind = kindFor(tag);
    showDialog(Fdr1, list, [kind](TFdr1* d) {
        d->setWindowTitle(kind->caption);
        d->ST->setText(kind->tag);
        d->Edit1->setText(ProgramFolder::file(TemplateFolder + QLatin1Char('/') + kind->templateName));
    });
}

void TFdr1::FormShow()
{
    // Each showing starts with an empty source path.
    Edit2->clear();
    Edit2->setFocus();
}

void TFdr1::FormKeyDown(int& key, Qt::KeyboardModifiers)
{
    // Escape acts as 取消. Enter in the source field browses while it is empty and imports once it
    // holds a path; setting key to 0 consumes the key.
    if (key == Qt::Key_Escape) {
        key = 0;
        BitBtn2->click();
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && focusWidget() == Edit2) {
        key = 0;
        (Edit2->text().trimmed().isEmpty() ? static_cast<QAbstractButton*>(SpeedButton2) : BitBtn1)->click();
    }
}

void TFdr1::SpeedButton1Click()
{
    const QString file = Edit1->text().trimmed();
    // An empty template path does nothing; a path the shell cannot open gives a warning.
    if (!file.isEmpty() && !ui::interaction().shellOpen(QUrl::fromLocalFile(file)))
        ui::warn(QStringLiteral("无法打开“%1”。").arg(file));
}

void TFdr1::SpeedButton2Click()
{
    // Cancelling the file chooser returns an empty name, which keeps the path already typed.
    const QString file = ui::interaction().openFileName(this, QStringLiteral("选择正确的源文件"), QString(),
                                                        QStringLiteral("Excel文件(*.xls)"));
    if (!file.isEmpty())
        Edit2->setText(file);
}

void TFdr1::BitBtn1Click()
{
    const QString source = Edit2->text().trimmed();
    if (source.isEmpty()) {
        ui::refuse(Edit2, QStringLiteral("导入源文件不可为空！"));
        return;
    }
    const ImportKind* kind = kindFor(ST->text());
    // runImport runs only after a successful reconnect. refreshList runs in every case, so the
    // list shows the table as it now stands even after a failed import.
    const bool imported = reconnect() && runImport(*kind, source);
    refreshList(*kind);
    if (imported)
        accept();
}

// Rebuilds the shared connection on the database beside the program. The rebuilt one is
// tried first, so a failure leaves the program on the connection it had.
bool TFdr1::reconnect()
{
    // Rebuilt from the database file in the program folder and the schema's password.
    const QString rebuilt = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=")
                          + ProgramFolder::file(Schema::DatabaseFileName)
                          + QStringLiteral(";Persist Security Info=False;Jet OLEDB:Database Password=")
                          + Schema::DatabasePassword;
    Connection* c = DM1->ADOC1;
    const QString previous = c->ConnectionString;
    try {
        // The probe opens on a connection of its own; the shared connection is closed and switched
        // only after the probe succeeds.
        Connection probe;
        probe.ConnectionString = rebuilt;
        probe.Open();
        probe.Close();
        c->Close();
        c->ConnectionString = rebuilt;
        c->Open();
        return true;
    } catch (const DbError&) {
        // Reached with the shared connection closed only if the failure came after its Close; it
        // then goes back to its previous string, and a failure to reopen is ignored.
        if (!c->Connected()) {
            c->ConnectionString = previous;
            try { c->Open(); } catch (const DbError&) {}
        }
        ui::warn(QStringLiteral("连接ACCESS失败!"));
        return false;
    }
}

// One statement copies the sheet; it runs in a transaction with the check of its numbers,
// so a sheet that fails anywhere leaves the table as it was.
bool TFdr1::runImport(const ImportKind& kind, const QString& source)
{
    // The query of this kind; it runs the INSERT and is not reopened here.
    Query* q = DM1->*kind.query;
    const QString table = kind.tag;
    try {
        // The date formats are set up before the transaction and last until runImport returns.
        const WorkbookSource::DateFormats dates(kind.dateFormats);
        Transaction t(*DM1->ADOC1);
        // Highest id before the copy, 0 for an empty table. With a max id of 40, every row from id
        // 41 on belongs to this import, which is what the two checks rely on.
        const QString lastId = DM1->ADOC1->Execute(QStringLiteral("select ifnull(max(id),0) from ") + table)->Fields(0).AsString();
        q->clearParams();
        runThrough(q, {QStringLiteral("INSERT INTO  %1 (%2) SELECT %3 FROM [excel 8.0;database=").arg(table, kind.columns, kind.headings)
                       + source + QStringLiteral("].[Sheet1$]") + kind.filter});
        // Only ghs and kh have a key; sp and zp keep repeated rows.
        if (!kind.key.isEmpty())
            keepFirstOfEachKey(table, kind.key, lastId);
        // Runs after the repeats are removed, so it checks only the rows that stay.
        requireNumbers(table, lastId);
        // Commits only after both checks have passed.
        t.commit();
    } catch (const WorkbookSource::Refused& e) {
        // Refused carries a message, shown under the general failure text.
        ui::warn(Failed + QLatin1Char('\n') + e.message());   // what to put right in the workbook
        return false;
    } catch (const DbError&) {
        ui::warn(Failed);
        return false;
    }
    ui::inform(QStringLiteral("批量导入成功!"));
    return true;
}

void TFdr1::refreshList(const ImportKind& kind)
{
    Query* q = DM1->*kind.query;
    // Reopens the whole table, so rows added by the import appear.
    reopen(q, {QStringLiteral("select * from ") + kind.tag});
    // The row counts are refreshed only when the dialog's parent is a list window.
    if (auto* list = qobject_cast<TListWindow*>(parentWidget()))
        list->recount();
}
