/*
 * The employee add/modify dialog on the data module's employee query. Most fields are edits bound
 * to a column, so the base dialog loads and writes them. The sex combo box is not bound.
 * openModify therefore copies column xb into it after the base call, and writeColumns writes its
 * trimmed text back after the base write.
 */
#include "EmployeeDialog.h"
#include "data/DataModule.h"
#include <QComboBox>

TFtjyg1* Ftjyg1 = nullptr;

TFtjyg1::TFtjyg1(QWidget* owner) : TRecordDialog(DM1->AQyg1, owner)
{
    bindGlobal(Ftjyg1);
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("　　姓名"), QStringLiteral("xm"));
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Editable, so a sex other than the two listed items can be typed and kept.
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("男"), QStringLiteral("女")});
    addField(QStringLiteral("　　性别"), ComboBox1);
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("　　职务"), QStringLiteral("zw"));
    Edit3 = addEdit(QStringLiteral("Edit3"), QStringLiteral("　　部门"), QStringLiteral("bm"));
    Edit4 = addEdit(QStringLiteral("Edit4"), QStringLiteral("　　电话"), QStringLiteral("dh"));
    Edit5 = addEdit(QStringLiteral("Edit5"), QStringLiteral("　　住址"), QStringLiteral("dz"));
    Edit6 = addNumber(QStringLiteral("Edit6"), QStringLiteral("基本工资"), QStringLiteral("jbgz"), ui::Sign::PositiveOnly,
                      QStringLiteral("0"));
    Edit7 = addEdit(QStringLiteral("Edit7"), QStringLiteral("身份证号"), QStringLiteral("sfz"));
    Edit8 = addEdit(QStringLiteral("Edit8"), QStringLiteral("备注说明"), QStringLiteral("bz"));
    ui::digitsOnly(Edit7);
    requireText(Edit1, QStringLiteral("姓名不可为空！"));
    // The required check reads the combo box's line edit, which exists only because the box is
    // editable.
    requireText(ComboBox1->lineEdit(), QStringLiteral("性别不可为空！"));
    unique(Edit1, QStringLiteral("yg"), QStringLiteral("xm"), QStringLiteral("员工不可重复！"));
}

void TFtjyg1::openModify(const QString& kind)
{
    TRecordDialog::openModify(kind);
    ComboBox1->setEditText(query->FieldByName(QStringLiteral("xb")).AsString());
}

void TFtjyg1::writeColumns()
{
    TRecordDialog::writeColumns();
    query->FieldByName(QStringLiteral("xb")).setAsString(ComboBox1->currentText().trimmed());
}
