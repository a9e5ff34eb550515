/*
 * The income and expense items of szxm: a picker over the category and item columns, plus an
 * adding dialog in which category and name together must be new. The category combo is not bound
 * by addEdit, so writeColumns writes it by hand, and clearForNext leaves it as it is for the next
 * entry.
 */
#include "IncomeItem.h"
#include "common/ModalUse.h"
#include "data/DataModule.h"
#include "platform/db/Query.h"
#include <QComboBox>

TFszxm1* Fszxm1 = nullptr;
TFtjszxm1* Ftjszxm1 = nullptr;

namespace {
const QString Kind = QStringLiteral("收支项目");
}

TFtjszxm1::TFtjszxm1(QWidget* owner) : TRecordDialog(DM1->AQszxm1, owner)
{
    bindGlobal(Ftjszxm1);
    // The combo is editable, so a category other than 收入 or 支出 can be typed; its line edit is what
    // requireText checks.
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("收入"), QStringLiteral("支出")});
    addField(QStringLiteral("类别"), ComboBox1);
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("项目"), QStringLiteral("xm"));
    requireText(ComboBox1->lineEdit(), QStringLiteral("类别不可为空！"));
    requireText(Edit1, QStringLiteral("项目不可为空！"));
    // Uniqueness covers the (lb, xm) pair, so 收入/房租 and 支出/房租 may both exist; the message is shown
    // at Edit1.
    unique({{ComboBox1->lineEdit(), QStringLiteral("lb")}, {Edit1, QStringLiteral("xm")}}, QStringLiteral("szxm"),
           QStringLiteral("项目不可重复！"), Edit1);
}

void TFtjszxm1::FormShow()
{
    TRecordDialog::FormShow();
    // Every showing starts at 收入 with an empty item field.
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setEditText(ComboBox1->itemText(0));
    Edit1->clear();
    Edit1->setFocus();
}

void TFtjszxm1::writeColumns()
{
    TRecordDialog::writeColumns();
    // Writes the trimmed combo text into lb after the base class has written the bound fields.
    query->FieldByName(QStringLiteral("lb")).setAsString(ComboBox1->currentText().trimmed());
}

void TFtjszxm1::clearForNext()
{
    // The category stays, so several items of one category can be added in a row.
    Edit1->clear();
    Edit1->setFocus();
}

TFszxm1::TFszxm1(QWidget* owner)
    : TEntryKindPicker({DM1->DSszxm1, QStringLiteral("szxm"), QStringLiteral("xm"), QStringLiteral("收支项目设置"),
                        {{QStringLiteral("lb"), QStringLiteral("类别")}, {QStringLiteral("xm"), Kind}},
                        QStringLiteral("项目")},
                       owner)
{
    bindGlobal(Fszxm1);
}

// The adding dialog opens in add mode with Kind as its caption text.
void TFszxm1::xinClick() { showDialog(Ftjszxm1, this, [](TFtjszxm1* d) { d->openAdd(Kind); }); }
