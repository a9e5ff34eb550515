/*
 * Builds the query dialog for both other stock lists over the side's query and table. It offers a
 * date range, an audit choice and four text conditions on type, code, name and employee. showQuery
 * creates a new dialog on each call and routes its queried signal to the list's showResult. It
 * then runs the dialog modally and deletes it when it closes.
 */
#include "OtherStockQuery.h"
#include "common/ListWindow.h"
#include "platform/ui/KeyFilters.h"
#include <QLabel>

TFcxrk1* Fcxrk1 = nullptr;

TFcxrk1::TFcxrk1(const OtherStockSide& side, QWidget* owner)
    : TQueryDialog({side.query, side.table, {QStringLiteral("sl"), QStringLiteral("je")}}, owner),
      ST1(new QLabel(side.table, this))
{
    bindGlobal(Fcxrk1);
    ST1->setObjectName(QStringLiteral("ST1"));
    ST1->hide();
    addDateRange();
    ComboBox1 = addChoice(QStringLiteral("ComboBox1"), QStringLiteral("审　核"),
                          valueChoices(QStringLiteral("shbj"), {AuditMark::Audited, AuditMark::NotAudited}));
    Edit4 = addEdit(QStringLiteral("Edit4"), QStringLiteral("类　型"));
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("编　　码"));
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("商品名称"));
    Edit3 = addEdit(QStringLiteral("Edit3"), QStringLiteral("员　　工"));
    condition(Edit4, QStringLiteral("lx"), Always);
    condition(Edit1, QStringLiteral("txm"), Always);
    condition(Edit2, QStringLiteral("ppgg"), Always);
    condition(Edit3, QStringLiteral("jsr"), Always);
}

void TFcxrk1::FormShow()
{
    TQueryDialog::FormShow();
    // After the base show, focus starts in the code field rather than the type field above it.
    Edit1->setFocus();
}

// Enter in the audit box goes on to the code.
void TFcxrk1::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && focusWidget() == ComboBox1) {
        // The key is cleared and the base handler skipped, so this Enter only moves focus to the
        // code.
        key = 0;
        ui::enterTo(Edit1);
        return;
    }
    TQueryDialog::FormKeyDown(key, shift);
}

void showQuery(const OtherStockSide& side, TListWindow* list)
{
    // A new dialog is made per call, with the list as owner, and deleted right after its modal
    // run.
    Fcxrk1 = new TFcxrk1(side, list);
    TFcxrk1* dialog = Fcxrk1;
    // Results reach the list only through this connection; the dialog itself never touches the
    // list.
    ui::connectHandler(dialog, &TQueryDialog::queried, list, &TListWindow::showResult);
    dialog->showModal();
    delete dialog;
}
