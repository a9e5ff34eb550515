/*
 * One dialog serves three modes set by setMode. Adding stores a new yhsz row and clears old rights
 * under that name in one transaction. Modifying and changing one's own password check the old
 * password against the current row of the shared operator query and write the new one over it. In
 * ChangeMine the query is first narrowed to the shown name; in ModifyOperator the caller's list
 * must already stand on that operator.
 */
#include "OperatorDialog.h"
#include "OperatorRow.h"
#include "data/DataModule.h"
#include "platform/db/Sql.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Named.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFtjyh1* Ftjyh1 = nullptr;

TFtjyh1::TFtjyh1(QWidget* parent) : ui::Dialog(parent)
{
    bindGlobal(Ftjyh1);
    // Lets FormKeyDown see Escape before the focused field does.
    KeyPreview = true;
    Edit1 = ui::namedEdit(this, "Edit1");
    Edit2 = ui::namedEdit(this, "Edit2");
    Edit3 = ui::namedEdit(this, "Edit3");
    Edit2->setEchoMode(QLineEdit::Password);
    Edit3->setEchoMode(QLineEdit::Password);
    ST3 = new QLabel(this);
    ST4 = new QLabel(this);
    BitBtn1 = new QPushButton(QStringLiteral("保存"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("关闭"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    // With auto-default off, Enter in a field is left to enterMovesNext instead of pressing a
    // button.
    for (QPushButton* b : {BitBtn1, BitBtn2})
        b->setAutoDefault(false);

    auto* form = new QFormLayout(this);
    form->setContentsMargins(30, 20, 30, 16);
    form->addRow(QStringLiteral("用户名称"), Edit1);
    form->addRow(ST3, Edit2);
    form->addRow(ST4, Edit3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    form->addRow(buttons);
    setMinimumWidth(320);

    ui::connectHandler(BitBtn1, &QPushButton::clicked, this, &TFtjyh1::BitBtn1Click);
    ui::connectHandler(BitBtn2, &QPushButton::clicked, this, &TFtjyh1::BitBtn2Click);
    ui::enterMovesNext({Edit1, Edit2, Edit3}, BitBtn1);
    setMode(AddOperator);
}

void TFtjyh1::setMode(Mode mode, const QString& name)
{
    // Indexed by the Mode value, so the captions follow the enum's order: ChangeMine, value 2,
    // gets the third.
    static const QString captions[] = {QStringLiteral("新增操作员"), QStringLiteral("修改操作员"), QStringLiteral("更改我的密码")};
    mode_ = mode;
    setWindowTitle(captions[mode]);
    const bool adding = mode == AddOperator;
    ST3->setText(adding ? QStringLiteral("用户密码") : QStringLiteral("原设密码"));
    ST4->setText(adding ? QStringLiteral("密码确认") : QStringLiteral("新设密码"));
    Edit1->setText(name);
    Edit1->setReadOnly(!adding);
    Edit2->clear();
    Edit3->clear();
}

// A new operator starts at the name field; in the other modes the name is fixed, so the old
// password comes first.
void TFtjyh1::FormShow()
{
    (mode_ == AddOperator ? Edit1 : Edit2)->setFocus();
}

void TFtjyh1::FormKeyDown(int& key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape) {
        // The key is cleared so it goes no further once the dialog is closing.
        key = 0;
        BitBtn2Click();
    }
}

void TFtjyh1::BitBtn1Click()
{
    switch (mode_) {
    case AddOperator:
        addOperator();
        break;
    case ModifyOperator:
        replacePassword(QStringLiteral("修改成功！"));
        break;
    case ChangeMine:
        // Re-queries on the shown name; when that name is gone, nothing is shown and the dialog
        // stays open.
        if (openOperatorRow(Edit1->text()))
            replacePassword(QStringLiteral("密码更改成功！"));
        break;
    }
}

void TFtjyh1::addOperator()
{
    const QString name = Edit1->text().trimmed();
    if (name.isEmpty()) {
        ui::refuse(Edit1, QStringLiteral("用户名称不可为空！"));
        return;
    }
    // Both entries are compared and stored trimmed, so " abc" and "abc " count as the same
    // password.
    if (Edit2->text().trimmed() != Edit3->text().trimmed()) {
        ui::refuse(Edit3, QStringLiteral("密码前后不一致！"));
        return;
    }
    // An empty result, at its end at once, means the name is free.
    if (!DM1->ADOC1->Execute(QStringLiteral("select yhmc from yhsz where yhmc=") + Sql::quote(name))->Eof()) {
        ui::refuse(Edit1, QStringLiteral("用户名称不可重复！"), ui::Refusal::Warning);
        return;
    }
    // A new operator starts with no rights: rows still stored under the name (of an operator
    // deleted elsewhere) go with the same change.
    Transaction t(*DM1->ADOC1);
    Query rights(DM1->ADOC1);
    rights.SQL.Add(QStringLiteral("delete from quanxian where yh=") + Sql::quote(name));
    rights.ExecSQL();
    Query* q = DM1->AQyhsz1;
    q->Append();
    q->FieldByName(QStringLiteral("yhmc")).setAsString(name);
    q->FieldByName(QStringLiteral("yhmm")).setAsString(Edit2->text().trimmed());
    q->Post();
    t.commit();
    // The fields are cleared and the dialog stays open, so several operators can be added in turn.
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    Edit1->setFocus();
}

void TFtjyh1::replacePassword(const QString& doneText)
{
    Query* q = DM1->AQyhsz1;
    // The row as stored now, and still this operator's: another program may have changed the
    // password or deleted the operator meanwhile, and a deleted row leaves the list standing on
    // another operator, whose password must not be replaced.
    bool there = !q->IsEmpty() && q->FieldByName(QStringLiteral("yhmc")).AsString() == Edit1->text();
    if (there) {
        try {
            q->RefreshRecord();
        } catch (const DbError& e) {
            // Only a Changed error means the row is gone; any other failure propagates to the
            // caller.
            if (e.kind() != DbError::Kind::Changed)
                throw;
            there = false;
        }
    }
    if (!there) {
        ui::inform(QStringLiteral("该用户不存在！"));
        return;
    }
    // The old password is compared as typed, untrimmed, against the value just refreshed from the
    // table.
    if (Edit2->text() != q->FieldByName(QStringLiteral("yhmm")).AsString()) {
        ui::refuse(Edit2, QStringLiteral("原密码录入错误！"));
        return;
    }
    q->Edit();
    q->FieldByName(QStringLiteral("yhmm")).setAsString(Edit3->text());
    q->Post();
    ui::inform(doneText);
    // Only success closes the dialog; each refusal above leaves it open for another try.
    accept();
}

void TFtjyh1::BitBtn2Click() { reject(); }
