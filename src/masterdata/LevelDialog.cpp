/*
 * Adds member levels to the dj table: a level name kept in dj and its discount in zk. The name is
 * required and unique, and the discount is bound as a positive number.
 */
#include "LevelDialog.h"
#include "data/DataModule.h"
#include <QLabel>

TFtjdj1* Ftjdj1 = nullptr;

TFtjdj1::TFtjdj1(QWidget* owner) : TRecordDialog(DM1->AQdj1, owner)
{
    bindGlobal(Ftjdj1);
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("等级"), QStringLiteral("dj"));
    Edit2 = new QLineEdit;
    Edit2->setObjectName(QStringLiteral("Edit2"));
    // The hint beside the field gives the format: 0.8 stands for 八折.
    addLine({new QLabel(QStringLiteral("折扣")), Edit2, new QLabel(QStringLiteral("格式：八折写成0.8"))});
    // A discount such as 0.875 is kept as typed.
    bindNumber(Edit2, QStringLiteral("zk"), ui::Sign::PositiveOnly, QStringLiteral("1"), Decimals::AsTyped);
    // An empty name is refused before the uniqueness check applies.
    requireText(Edit1, QStringLiteral("等级不可为空！"));
    unique(Edit1, QStringLiteral("dj"), QStringLiteral("dj"), QStringLiteral("等级不可重复！"));
}

void TFtjdj1::FormShow()
{
    // openAdd runs before the base FormShow on every showing, so the dialog is always in add mode
    // when it appears.
    openAdd(QStringLiteral("会员等级"));
    TRecordDialog::FormShow();
}
