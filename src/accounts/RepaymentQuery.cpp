/*
 * One search dialog serves both repayment lists: the hidden st1 label, set by the calling list,
 * picks the side when the search runs. BitBtn1Click points the rows at that side's repayment query
 * and table before the base search runs. extraConditions adds the party, handler and audit lines.
 * Enter in the audit choice moves to the party field, and Enter in the handler field runs the
 * search.
 */
#include "RepaymentQuery.h"
#include "Debts.h"
#include "common/ListWindow.h"
#include "platform/db/Sql.h"
#include "platform/ui/KeyFilters.h"

TFcxfkfx1* Fcxfkfx1 = nullptr;

namespace {
const QString All = QStringLiteral("全部");
// Any tag other than the customer repayment table counts as the vendor side.
bool customers(const QLabel* tag) { return tag->text() == Debts::Customer.repaymentTable; }
}

// The dialog is built with no rows; BitBtn1Click sets them once st1 tells the side.
TFcxfkfx1::TFcxfkfx1(QWidget* owner) : TQueryDialog({}, owner), ComboBox1(new QComboBox(this)), st1(new QLabel(this))
{
    bindGlobal(Fcxfkfx1);
    st1->setObjectName(QStringLiteral("st1"));
    st1->hide();
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("往来单位"));
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("　经办人"));
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({All, AuditMark::NotAudited, AuditMark::Audited});
    addField(QStringLiteral("审核状态"), ComboBox1);
    addDateRange();
}

void TFcxfkfx1::FormShow()
{
    // Each showing starts at 全部, so no audit condition is added until another mark is chosen.
    ComboBox1->setCurrentIndex(0);
    TQueryDialog::FormShow();
}

void TFcxfkfx1::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    // Enter is consumed only in the handler field and the audit choice; in other fields, and for
    // other keys, the base handler still gets the key.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (focusWidget() == Edit2) {
            key = 0;
            BitBtn1->click();
        } else if (focusWidget() == ComboBox1) {
            key = 0;
            ui::enterTo(Edit1);
        }
    }
    TQueryDialog::FormKeyDown(key, shift);
}

void TFcxfkfx1::BitBtn1Click()
{
    // The side is read from st1 on every search, so one dialog instance can serve whichever list
    // opened it last.
    const Debts::Side& side = customers(st1) ? Debts::Customer : Debts::Vendor;
    rows = {side.repayments(), side.repaymentTable, {QStringLiteral("je")}};
    TQueryDialog::BitBtn1Click();
}

// A customer's repayment matches its party by card number or by member name; the handler,
// audit and date conditions hold for both.
QStringList TFcxfkfx1::extraConditions() const
{
    QStringList lines;
    // The customer's two likes are wrapped in parentheses, so the or does not swallow the and
    // lines that follow.
    if (customers(st1))
        lines << likeLine(QStringLiteral("where ("), QStringLiteral("hybm"), Edit1->text())
                     + likeLine(QStringLiteral(" or"), QStringLiteral("hymc"), Edit1->text()) + QLatin1Char(')');
    else
        lines << likeLine(QStringLiteral("where"), QStringLiteral("ghs"), Edit1->text());
    lines << likeLine(QStringLiteral("and"), QStringLiteral("jsr"), Edit2->text());
    // 全部 adds no line; any other text is quoted and compared with shbj.
    if (ComboBox1->currentText() != All)
        lines << QStringLiteral("and shbj=") + Sql::quote(ComboBox1->currentText());
    return lines;
}
