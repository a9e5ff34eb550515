/*
 * Builds the dialog that adds or modifies one row of the shared member query DM1->AQkh1, binding
 * each edit to the column of the same name. The level and discount fields cannot be typed into and
 * are filled only by the level picker TFdj1, which opens from its button, from a double click on
 * the level field, or from Enter in an empty level field. Card number, name, sex and level are
 * required, and the card number must be unique when adding and when modifying. On saving,
 * writeColumns stamps the card date, and clearForNext keeps sex, level and discount for the next
 * member.
 */
#include "MemberDialog.h"
#include "LevelList.h"
#include "common/ModalUse.h"
#include "platform/types/Clock.h"
#include "data/DataModule.h"
#include "platform/ui/Colours.h"
#include "platform/ui/KeyFilters.h"
#include <QEvent>
#include <QLabel>

TFtjkh1* Ftjkh1 = nullptr;

namespace {
const QString Kind = QStringLiteral("会员资料");

// Filled by the level picker only.
void pickedOnly(QLineEdit* edit)
{
    // Read-only only blocks typing: the picker still writes these fields through setText.
    edit->setReadOnly(true);
    ui::paintCream(edit, QPalette::Base);
}
}

TFtjkh1::TFtjkh1(QWidget* owner) : TRecordDialog(DM1->AQkh1, owner)
{
    bindGlobal(Ftjkh1);
    bm = addEdit(QStringLiteral("bm"), QStringLiteral("会员卡号"), QStringLiteral("bm"));
    mc = addEdit(QStringLiteral("mc"), QStringLiteral("会员姓名"), QStringLiteral("mc"));
    xb = new QComboBox;
    xb->setObjectName(QStringLiteral("xb"));
    xb->setEditable(true);
    xb->addItems({QStringLiteral("男"), QStringLiteral("女")});
    addField(QStringLiteral("会员性别"), xb);
    // The sex box is editable, so its line edit can be bound to the column like a plain edit and
    // checked by requireText below.
    bind(xb->lineEdit(), QStringLiteral("xb"));
    csrq = new QLineEdit;
    csrq->setObjectName(QStringLiteral("csrq"));
    addLine({new QLabel(QStringLiteral("出生日期")), csrq, new QLabel(QStringLiteral("格式：19810205"))});
    bind(csrq, QStringLiteral("csrq"));
    zj = addEdit(QStringLiteral("zj"), QStringLiteral("证件编码"), QStringLiteral("zj"));
    yb = addEdit(QStringLiteral("yb"), QStringLiteral("邮政编码"), QStringLiteral("yb"));
    lxdh = addEdit(QStringLiteral("lxdh"), QStringLiteral("联系方式"), QStringLiteral("lxdh"));
    lxdz = addEdit(QStringLiteral("lxdz"), QStringLiteral("联系地址"), QStringLiteral("lxdz"));
    dj = new QLineEdit;
    dj->setObjectName(QStringLiteral("dj"));
    zk = new QLineEdit;
    zk->setObjectName(QStringLiteral("zk"));
    zk->setToolTip(QStringLiteral("会员折扣"));
    SpeedButton1 = new QToolButton;
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("…"));
    SpeedButton1->setToolTip(QStringLiteral("选择等级"));
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    addLine({new QLabel(QStringLiteral("会员等级")), dj, zk, SpeedButton1});
    bind(dj, QStringLiteral("dj"));
    bind(zk, QStringLiteral("zk"));
    // The points and spending fields take non-negative numbers and start from the text "0".
    zjf = addNumber(QStringLiteral("zjf"), QStringLiteral("　总积分"), QStringLiteral("zjf"), ui::Sign::PositiveOnly, QStringLiteral("0"));
    zxf = addNumber(QStringLiteral("zxf"), QStringLiteral("　总消费"), QStringLiteral("zxf"), ui::Sign::PositiveOnly, QStringLiteral("0"));
    bz = addEdit(QStringLiteral("bz"), QStringLiteral("备注说明"), QStringLiteral("bz"));

    ui::refillWhenEmpty(mc, QStringLiteral("未知"));
    // Eight digits matches the shown format, e.g. 19810205. birthdayLine relies on the last four
    // digits being month and day.
    ui::typedMaxLength(csrq, 8);
    ui::digitsOnly(csrq, QStringLiteral("."));
    ui::typedMaxLength(yb, 6);
    ui::digitsOnly(yb, QStringLiteral("."));
    pickedOnly(dj);
    pickedOnly(zk);
    // This filter lets eventFilter turn a double click on dj into a picker call.
    dj->installEventFilter(this);
    ui::connectHandler(SpeedButton1, &QToolButton::clicked, this, &TFtjkh1::SpeedButton1Click);

    // Enter walks the fields; in the level field it picks a level first (FormKeyDown).
    enterWalksFields = false;
    // This chain ends at dj with no target, so Enter there is left to FormKeyDown.
    ui::enterMovesNext({bm, mc, xb, csrq, zj, yb, lxdh, lxdz, dj}, nullptr);
    // The second chain runs from the discount to the remark and then to BitBtn1.
    ui::enterMovesNext({zk, zjf, zxf, bz}, BitBtn1);

    requireText(bm, QStringLiteral("会员卡号不可为空！"));
    requireText(mc, QStringLiteral("会员姓名不可为空！"));
    requireText(xb->lineEdit(), QStringLiteral("会员性别不可为空！"));
    requireText(dj, QStringLiteral("会员等级不可为空！"));
    // The counter takes a card only when one member holds it: a modify may not share it either.
    unique(bm, QStringLiteral("kh"), QStringLiteral("bm"), QStringLiteral("会员卡号不可重复！"), KeyTest::AddingAndModifying);
}

void TFtjkh1::openAddMember()
{
    // Sex and discount are set after openAdd, so they are the values the new member starts with.
    openAdd(Kind);
    xb->setCurrentText(QStringLiteral("女"));
    zk->setText(QStringLiteral("1"));
}

void TFtjkh1::openModifyMember() { openModify(Kind); }

void TFtjkh1::SpeedButton1Click()
{
    // A handler is connected in the setup callback each time the picker is shown. The chosen level
    // and discount go straight into the read-only fields.
    showDialog(Fdj1, this, [this](TFdj1* levels) {
        ui::connectHandler(levels, &TFdj1::chosen, this, [this](const QString& level, const QString& discount) {
            dj->setText(level);
            zk->setText(discount);
        });
    });
}

void TFtjkh1::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    // Clearing key stops the base handler from also acting on this Enter. An empty level opens the
    // picker. A filled level jumps to zjf and so skips zk, which only the picker fills.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && dj->hasFocus()) {
        key = 0;
        if (dj->text().trimmed().isEmpty())
            SpeedButton1->click();
        else
            ui::enterTo(zjf);
        return;
    }
    TRecordDialog::FormKeyDown(key, shift);
}

bool TFtjkh1::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the double click, so the edit itself does not handle it.
    if (watched == dj && event->type() == QEvent::MouseButtonDblClick) {
        SpeedButton1->click();
        return true;
    }
    return TRecordDialog::eventFilter(watched, event);
}

// A modify renews the card date too; only the marks of the list change the card state.
void TFtjkh1::writeColumns()
{
    // The base class writes the bound columns first. kkrq is then overwritten with today on both
    // add and modify, but ztbj is set only on add.
    TRecordDialog::writeColumns();
    query->FieldByName(QStringLiteral("kkrq")).setAsString(Clock::todayText());
    if (adding())
        query->FieldByName(QStringLiteral("ztbj")).setAsString(QStringLiteral("可用"));
}

// The next member keeps the sex and the level of the last one.
void TFtjkh1::clearForNext()
{
    // dj, zk and xb are absent from this list, so the level, discount and sex stay.
    for (QLineEdit* e : {bm, mc, csrq, zj, yb, lxdh, lxdz, bz, zjf, zxf})
        ui::clearEdit(e);
    focusFirst();
}
