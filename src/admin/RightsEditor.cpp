/*
 * Rights are quanxian rows that pair an operator name (yh) with a right's caption (qx). The nine
 * boxes carry those captions, so a box's text is both what is shown and what is stored. Choosing
 * an operator re-reads its rights into the boxes. 授权 first checks that the operator still exists,
 * then replaces that operator's rows with the ticked boxes in one transaction.
 */
#include "RightsEditor.h"
#include "common/SharedQuery.h"
#include "data/DataModule.h"
#include "data/Schema.h"
#include "platform/db/Sql.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Named.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFquanxian1* Fquanxian1 = nullptr;

TFquanxian1::TFquanxian1(QWidget* parent) : ui::Dialog(parent)
{
    bindGlobal(Fquanxian1);
    KeyPreview = true;
    setWindowTitle(QStringLiteral("权限设置"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(180);

    auto* group = new QGroupBox(QStringLiteral("选择权限"), this);
    auto* grid = new QGridLayout(group);
    // Box i takes the i-th right name, so Schema::rightNames() needs at least nine entries, and
    // the boxes are named CB1 to CB9 in that order.
    QCheckBox** cbs[] = {&CB1, &CB2, &CB3, &CB4, &CB5, &CB6, &CB7, &CB8, &CB9};
    for (int i = 0; i < std::ssize(cbs); ++i) {
        auto* cb = new QCheckBox(Schema::rightNames().at(i), group);
        cb->setObjectName(QStringLiteral("CB%1").arg(i + 1));
        // Three boxes to a row: the fifth box, i = 4, lands in row 1, column 1.
        grid->addWidget(cb, i / 3, i % 3);
        *cbs[i] = cb;
    }

    auto* buttons = new QHBoxLayout;
    auto button = [&](QPushButton*& b, const char* name, const QString& caption, void (TFquanxian1::*handler)()) {
        b = ui::named<QPushButton>(this, name, caption);
        b->setAutoDefault(false);
        ui::connectHandler(b, &QPushButton::clicked, this, handler);
        buttons->addWidget(b);
    };
    button(BitBtn1, "BitBtn1", QStringLiteral("授权"), &TFquanxian1::BitBtn1Click);
    button(BitBtn2, "BitBtn2", QStringLiteral("全选"), &TFquanxian1::BitBtn2Click);
    button(BitBtn3, "BitBtn3", QStringLiteral("全否"), &TFquanxian1::BitBtn3Click);
    button(BitBtn4, "BitBtn4", QStringLiteral("关闭"), &TFquanxian1::BitBtn4Click);
    // activated fires only on the operator's own choice, not when FormShow sets the index.
    ui::connectHandler(ComboBox1, &QComboBox::activated, this, &TFquanxian1::ComboBox1Change);

    auto* chooser = new QFormLayout;
    chooser->addRow(QStringLiteral("选择操作员"), ComboBox1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(chooser);
    layout->addWidget(group);
    layout->addLayout(buttons);
}

QList<QCheckBox*> TFquanxian1::boxes() const { return {CB1, CB2, CB3, CB4, CB5, CB6, CB7, CB8, CB9}; }

void TFquanxian1::FormShow()
{
    Query* q = DM1->AQyhsz1;
    reopen(q, {QStringLiteral("select * from yhsz")});
    ComboBox1->clear();
    for (q->First(); !q->Eof(); q->Next())
        ComboBox1->addItem(q->FieldByName(QStringLiteral("yhmc")).AsString());
    // With no item chosen the text is empty, so 授权 refuses until an operator is picked; meanwhile
    // the boxes keep whatever they showed.
    ComboBox1->setCurrentIndex(-1);
}

void TFquanxian1::FormKeyDown(int& key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape) {
        key = 0;
        BitBtn4Click();
    }
}

void TFquanxian1::ComboBox1Change()
{
    const QString op = ComboBox1->currentText();
    Query* q = DM1->AQquanxian1;
    for (QCheckBox* cb : boxes()) {
        // One query per box; because of the subquery on yhsz, an operator no longer in yhsz shows
        // no rights, even if rows remain under the name.
        reopen(q, {QStringLiteral("select yh from quanxian where (yh=(select yhmc from yhsz where yhmc=") + Sql::quote(op) +
                   QStringLiteral("))and(qx=") + Sql::quote(cb->text()) + QStringLiteral(")")});
        // A box is ticked only when a row came back with a non-empty operator name.
        cb->setChecked(!q->IsEmpty() && !q->FieldByName(QStringLiteral("yh")).AsString().isEmpty());
    }
}

void TFquanxian1::BitBtn1Click()
{
    const QString op = ComboBox1->currentText();
    if (op.isEmpty()) {
        ui::refuse(ComboBox1, QStringLiteral("操作员不可为空！"));
        return;
    }
    // The administrator's rights are never changed here.
    if (op == Schema::Administrator) {
        ui::refuse(ComboBox1, QStringLiteral("不可更改系统管理员权限！"), ui::Refusal::Warning);
        return;
    }
    if (!grant(op)) {
        ui::inform(QStringLiteral("该用户不存在！"));
        FormShow();   // the list shows the operators there are
        ComboBox1->setFocus();
        return;
    }
    ui::inform(QStringLiteral("权限设置成功！"));
}

// Replaces the operator's rights by the ticked ones; the old rows and the new ones change
// together, a failure leaves the old rights. False, and nothing stored, when the operator is no
// longer there (deleted by another program since the list was filled): rights stored under its
// name would pass to whoever is next added under that name.
bool TFquanxian1::grant(const QString& op)
{
    Transaction t(*DM1->ADOC1);
    // The existence check runs inside the same transaction as the writes below.
    if (DM1->ADOC1->Execute(QStringLiteral("select yhmc from yhsz where yhmc=") + Sql::quote(op))->Eof())
        return false;
    Query grant(DM1->ADOC1);
    grant.SQL.Add(QStringLiteral("delete * from quanxian where yh=") + Sql::quote(op));
    grant.ExecSQL();
    // The same query object is reused for a parameterised insert, run once per ticked box; with no
    // box ticked, the operator is left with no rights.
    grant.SQL.Clear();
    grant.SQL.Add(QStringLiteral("insert into quanxian (yh,qx) values(:yonghuming,:quanxian)"));
    for (QCheckBox* cb : boxes()) {
        if (!cb->isChecked())
            continue;
        grant.setParam(QStringLiteral("yonghuming"), op.trimmed());
        grant.setParam(QStringLiteral("quanxian"), cb->text().trimmed());
        grant.ExecSQL();
    }
    t.commit();
    return true;
}

// Changes only the boxes; nothing is stored until 授权 is pressed.
void TFquanxian1::BitBtn2Click()
{
    for (QCheckBox* cb : boxes())
        cb->setChecked(true);
}

// As with 全选, the database is left untouched.
void TFquanxian1::BitBtn3Click()
{
    for (QCheckBox* cb : boxes())
        cb->setChecked(false);
}

void TFquanxian1::BitBtn4Click() { reject(); }
