/*
 * Dialog that changes the quantity or the unit price of the row DM1->AQxsc1 stands on. openFor
 * stores the mode text in the hidden label ST1 and copies the row's fields into the boxes. Edits
 * to sl or jg recompute the amount je on screen. On save, the texts are rounded to two decimals,
 * checked, and handed with the ticket's member to TicketLines::change, after which lineChanged is
 * emitted and the dialog closes. The text in ST1 decides which box gets the focus and whether a
 * zero quantity is refused.
 */
#include "sales/LineEditor.h"
#include "common/NumberFields.h"
#include "data/DataModule.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/KeyFilters.h"
#include "sales/TicketLines.h"

TFxgxsmx1* Fxgxsmx1 = nullptr;


TFxgxsmx1::TFxgxsmx1(QWidget* owner) : TFieldDialog(owner, QStringLiteral("保存"))
{
    bindGlobal(Fxgxsmx1);
    enterWalksFields = false;
    BitBtn2->setText(QStringLiteral("返回"));
    txm = addLineEdit(QStringLiteral("txm"), QStringLiteral("编码"));
    ppgg = addLineEdit(QStringLiteral("ppgg"), QStringLiteral("商品名称"));
    jg = addLineEdit(QStringLiteral("jg"), QStringLiteral("销售单价"));
    // sl is built by hand, not by addLineEdit, so that its row can carry the note that a quantity
    // below 0 is a return.
    sl = new QLineEdit(this);
    sl->setObjectName(QStringLiteral("sl"));
    addLine({new QLabel(QStringLiteral("销售数量"), this), sl, new QLabel(QStringLiteral("数量＜0：退货"), this)});
    je = addLineEdit(QStringLiteral("je"), QStringLiteral("销售金额"));
    txm->setReadOnly(true);
    ppgg->setReadOnly(true);
    je->setReadOnly(true);
    ST1 = new QLabel(this);
    ST1->setObjectName(QStringLiteral("ST1"));
    ST1->hide();
    // The quantity may go negative for a return; the price may not.
    ui::numberEdit(sl, ui::Sign::AllowNegative, QStringLiteral("0"));
    ui::numberEdit(jg, ui::Sign::PositiveOnly, QStringLiteral("0"));
    ui::connectHandler(sl, &QLineEdit::textChanged, this, &TFxgxsmx1::slChange);
    ui::connectHandler(jg, &QLineEdit::textChanged, this, &TFxgxsmx1::jgChange);
}

void TFxgxsmx1::openFor(const QString& mode, const TicketLines::Member& member)
{
    member_ = member;
    ST1->setText(mode);
    // Any mode other than ChangeQuantity gets the price caption.
    setWindowTitle(mode == ChangeQuantity ? QStringLiteral("修改销售数量") : QStringLiteral("修改销售单价"));
    Query& lines = *DM1->AQxsc1;
    const auto value = [&lines](const char* name) { return lines.FieldByName(QLatin1String(name)).AsString(); };
    txm->setText(value("txm"));
    ppgg->setText(value("ppgg"));
    sl->setText(value("sl"));
    jg->setText(value("jg"));
    je->setText(value("je"));
}

// The box of the current mode takes the focus: sl for "xgsl", jg otherwise.
void TFxgxsmx1::FormShow() { (ST1->text() == ChangeQuantity ? sl : jg)->setFocus(); }

void TFxgxsmx1::FormKeyDown(int& key, Qt::KeyboardModifiers)
{
    // Escape clicks save and then 返回; key is set to 0 so the key goes no further.
    if (key == Qt::Key_Escape) {
        key = 0;
        BitBtn1->click();
        BitBtn2->click();
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (focusWidget() == sl || focusWidget() == jg)) {
        key = 0;
        BitBtn1->click();
    }
}

void TFxgxsmx1::slChange()
{
    // A lone minus sign, typed on the way to a negative quantity, shows amount 0. When productText
    // answers empty, je keeps its previous text.
    if (sl->text().trimmed() == QLatin1String("-"))
        je->setText(QStringLiteral("0"));
    else if (const QString a = NumberFields::productText(sl, jg, QString()); !a.isEmpty())
        je->setText(a);
}

void TFxgxsmx1::jgChange()
{
    if (const QString a = NumberFields::productText(sl, jg, QString()); !a.isEmpty())
        je->setText(a);
}

void TFxgxsmx1::BitBtn1Click()
{
    // A quantity left as "-" is saved as 0, which the quantity mode then refuses.
    if (sl->text().trimmed() == QLatin1String("-"))
        sl->setText(QStringLiteral("0"));
    for (QLineEdit* edit : {sl, jg, je})
        NumberFields::toTwoDecimals(edit);
    // Zero is refused only when changing the quantity; in price mode a zero quantity is passed on.
    if (ST1->text() == ChangeQuantity && NumberFields::in(sl).isZero()) {
        ui::refuse(sl, QStringLiteral("数量不可为0！"));
        return;
    }
    NumberFields::requireProduct(sl, jg);   // an amount money cannot hold changes nothing
    // The texts passed here have already been rounded to two decimals above.
    TicketLines::change(*DM1->AQxsc1, sl->text(), jg->text(), je->text(), member_);
    emit lineChanged();
    close();
}
