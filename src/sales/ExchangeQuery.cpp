/*
 * Builds the query dialog of the exchange list over DM1->AQduihuan1 and table duihuan, with sl and
 * bcjf passed as its columns. It adds a date range, a choice of audit state on shbj, and four text
 * boxes, each tied to one column.
 */
#include "ExchangeQuery.h"
#include "common/ListWindow.h"
#include "data/DataModule.h"

TFcxdui1* Fcxdui1 = nullptr;

TFcxdui1::TFcxdui1(QWidget* owner)
    : TQueryDialog({DM1->AQduihuan1, QStringLiteral("duihuan"), {QStringLiteral("sl"), QStringLiteral("bcjf")}}, owner)
{
    bindGlobal(Fcxdui1);
    addDateRange();
    ComboBox1 = addChoice(QStringLiteral("ComboBox1"), QStringLiteral("审　核"),
                          valueChoices(QStringLiteral("shbj"), {AuditMark::NotAudited, AuditMark::Audited}));
    Edit4 = addEdit(QStringLiteral("Edit4"), QStringLiteral("会　员"));
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("编　　码"));
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("赠品名称"));
    Edit3 = addEdit(QStringLiteral("Edit3"), QStringLiteral("员　　工"));
    // Member card, code, gift name and handler filter hybm, txm, ppgg and jsr. All four are passed
    // Always.
    condition(Edit4, QStringLiteral("hybm"), Always);
    condition(Edit1, QStringLiteral("txm"), Always);
    condition(Edit2, QStringLiteral("ppgg"), Always);
    condition(Edit3, QStringLiteral("jsr"), Always);
}

void TFcxdui1::FormShow()
{
    TQueryDialog::FormShow();
    // The code box takes the focus only after the base dialog has shown.
    Edit1->setFocus();
}
