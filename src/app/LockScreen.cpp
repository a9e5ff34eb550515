/*
 * Locks the program. The caller fills read-only Edit1 with the current operator's name. 解锁 loads
 * that operator's row through openOperatorRow and accepts only when Edit2 equals its yhmm column;
 * a wrong password keeps the lock up. 取消 terminates the program, and closeEvent ignores every
 * close request.
 */
#include "LockScreen.h"
#include "Termination.h"
#include "data/DataModule.h"
#include "admin/OperatorRow.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/KeyFilters.h"
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TFlikai1* Flikai1 = nullptr;

TFlikai1::TFlikai1(QWidget* parent) : ui::Dialog(parent)
{
    bindGlobal(Flikai1);
    setWindowTitle(QStringLiteral("本系统已被锁定，请输入用户密码，解除锁定"));
    QWidget* body = ui::captionWithoutBorderIcons(*this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEchoMode(QLineEdit::Password);
    BitBtn1 = new QPushButton(QStringLiteral("解锁"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));

    auto* form = new QFormLayout(body);
    form->setContentsMargins(40, 24, 40, 18);
    form->addRow(QStringLiteral("当前用户"), Edit1);
    form->addRow(QStringLiteral("用户密码"), Edit2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    form->addRow(buttons);
    setMinimumWidth(420);

    // Auto-default is off, so Enter in Edit2 does not press a button by itself; enterMovesNext
    // routes it to BitBtn1 instead.
    for (QPushButton* b : {BitBtn1, BitBtn2})
        b->setAutoDefault(false);
    ui::connectHandler(BitBtn1, &QPushButton::clicked, this, &TFlikai1::BitBtn1Click);
    ui::connectHandler(BitBtn2, &QPushButton::clicked, this, &TFlikai1::BitBtn2Click);
    ui::enterMovesNext({Edit2}, BitBtn1);
}

void TFlikai1::FormShow() { Edit2->setFocus(); }

void TFlikai1::closeEvent(QCloseEvent* e) { e->ignore(); }

void TFlikai1::BitBtn1Click()
{
    // If the row cannot be opened, the lock stays up with no message here.
    if (!openOperatorRow(Edit1->text()))
        return;
    // An exact comparison: case and trailing blanks count.
    if (Edit2->text() == DM1->AQyhsz1->FieldByName(QStringLiteral("yhmm")).AsString())
        accept();
    else
        ui::refuse(Edit2, QStringLiteral("密码错误，不可解锁！"));
}

void TFlikai1::BitBtn2Click()
{
    // The program is told to end first; reject then closes the dialog so the caller's showModal
    // returns.
    App::Terminate();
    reject();
}
