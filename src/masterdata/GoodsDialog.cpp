/*
 * The goods add/modify dialog on the goods query, with a picture preview to the right of the
 * fields. Category and unit come from their pickers, which write into Edit1 and Edit4. The picture
 * path comes from a file dialog, and each change of the path redraws the preview. The base dialog
 * loads and writes the bound fields. writeColumns then derives the stock value and, only when
 * adding, sets ztbj. clearForNext readies the next add.
 */
#include "GoodsDialog.h"
#include "CategoryPicker.h"
#include "GoodsPicture.h"
#include "UnitPicker.h"
#include "common/ModalUse.h"
#include "data/DataModule.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"
#include <QHBoxLayout>
#include <QVBoxLayout>

TFtjsp1* Ftjsp1 = nullptr;

namespace {
const QString NoCode = QStringLiteral("无");
const QString Discounted = QStringLiteral("打折");
}

// Image1 is made in the initializer list, so it already exists when the body lays it out.
TFtjsp1::TFtjsp1(QWidget* owner) : TRecordDialog(DM1->AQsp1, owner), Image1(makePictureLabel(QStringLiteral("Image1"), this))
{
    bindGlobal(Ftjsp1);
    const auto number = [this](const char* name, const QString& label, const char* column) {
        return addNumber(QLatin1String(name), label, QLatin1String(column), ui::Sign::PositiveOnly, QStringLiteral("0"));
    };
    Edit1 = addPickedEdit(QStringLiteral("Edit1"), QStringLiteral("　　类别"), QStringLiteral("lb"));
    SpeedButton1 = addPickerButton(Edit1, QStringLiteral("SpeedButton1"), QStringLiteral("选择商品类别"));
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("商品名称"), QStringLiteral("ppgg"));
    Edit3 = addEdit(QStringLiteral("Edit3"), QStringLiteral("商品编码"), QStringLiteral("txm"));
    Edit4 = addPickedEdit(QStringLiteral("Edit4"), QStringLiteral("计量单位"), QStringLiteral("dw"));
    SpeedButton2 = addPickerButton(Edit4, QStringLiteral("SpeedButton2"), QStringLiteral("选择计量单位"));
    Edit5 = number("Edit5", QStringLiteral("采购单价"), "jj");
    Edit6 = number("Edit6", QStringLiteral("销售单价"), "xj");
    Edit7 = number("Edit7", QStringLiteral("数量提成"), "slt");
    Edit8 = number("Edit8", QStringLiteral("金额提成"), "jet");
    Edit9 = number("Edit9", QStringLiteral("库存数量"), "kcsl");
    Edit10 = number("Edit10", QStringLiteral("库存单价"), "kcjg");
    Edit11 = number("Edit11", QStringLiteral("积分基数"), "jfjs");
    // The hint explains the points base as points per yuan. Example: one point per 10 yuan is
    // entered as 0.1.
    placeBeside(Edit11, new QLabel(QStringLiteral("1元积几分，10元积1分，填写0.1"), Panel1));
    Edit12 = addEdit(QStringLiteral("Edit12"), QStringLiteral("商品描述"), QStringLiteral("ms"));
    Edit13 = addEdit(QStringLiteral("Edit13"), QStringLiteral("备注图片"), QStringLiteral("bz"));
    SpeedButton3 = addBeside(Edit13, QStringLiteral("SpeedButton3"), QStringLiteral("选择对应图片"));
    Edit2->setFixedWidth(353);
    Edit12->setFixedWidth(353);

    // The picture preview stands on the right of the fields.
    Image1->setFixedWidth(240);
    Image1->setFrameShape(QFrame::StyledPanel);
    // The base layout is taken as vertical and holding Panel1. Panel1 moves into a horizontal row
    // with the preview, and that row goes back in at the top.
    auto* outer = static_cast<QVBoxLayout*>(layout());
    outer->removeWidget(Panel1);
    auto* top = new QHBoxLayout;
    top->addWidget(Panel1);
    top->addWidget(Image1);
    outer->insertLayout(0, top);

    requireText(Edit1, QStringLiteral("类别不可为空！"));
    requireText(Edit2, QStringLiteral("品名规格型号不可为空！"));
    requireText(Edit4, QStringLiteral("计量单位不可为空！"));
    // A goods item is a duplicate only when its name, code and unit all match an existing row.
    unique({{Edit2, QStringLiteral("ppgg")}, {Edit3, QStringLiteral("txm")}, {Edit4, QStringLiteral("dw")}},
           QStringLiteral("sp"), QStringLiteral("商品不可重复！"), Edit3);

    ui::connectHandler(SpeedButton1, &QToolButton::clicked, this, &TFtjsp1::SpeedButton1Click);
    ui::connectHandler(SpeedButton2, &QToolButton::clicked, this, &TFtjsp1::SpeedButton2Click);
    ui::connectHandler(SpeedButton3, &QToolButton::clicked, this, &TFtjsp1::SpeedButton3Click);
    ui::connectHandler(Edit3, &QLineEdit::textChanged, this, &TFtjsp1::Edit3Change);
    // Run once by hand, so a new dialog starts with the placeholder code rather than an empty
    // field.
    Edit3Change();
    ui::connectHandler(Edit13, &QLineEdit::textChanged, this, &TFtjsp1::Edit13Change);
}

void TFtjsp1::SpeedButton1Click() { showDialog(Flb1, this, [this](TFlb1* p) { p->receiver = Edit1; }); }

void TFtjsp1::SpeedButton2Click()
{
    showDialog(Fdw1, this, [this](TFdw1* picker) {
        picker->xzbj->setText(QStringLiteral("tjsp"));
        picker->receiver = Edit4;
    });
}

void TFtjsp1::SpeedButton3Click()
{
    const QString file = ui::interaction().openFileName(this, QString(), QString(), PictureFilter);
    if (!file.isEmpty())
        Edit13->setText(file);
}

void TFtjsp1::Edit3Change()
{
    // Clearing the code in clearForNext sets it straight back to the placeholder.
    if (Edit3->text().trimmed().isEmpty())
        Edit3->setText(NoCode);
}

void TFtjsp1::Edit13Change() { showGoodsPicture(Image1, Edit13->text()); }

void TFtjsp1::writeColumns()
{
    TRecordDialog::writeColumns();
    // Read after the base write, so the product uses the values just typed. Example: quantity 3 at
    // 1.50 stores kcje 4.50.
    const Currency value = query->FieldByName(QStringLiteral("kcsl")).AsCurrency() *
                           query->FieldByName(QStringLiteral("kcjg")).AsCurrency();
    query->FieldByName(QStringLiteral("kcje")).setAsString(value.format2());
    // Only a new item gets ztbj set; modifying keeps whatever the row already held.
    if (adding())
        query->FieldByName(QStringLiteral("ztbj")).setAsString(Discounted);
}

// The next goods item usually differs from the last only in name and code.
void TFtjsp1::clearForNext()
{
    // Focus goes to the name, because clearing the code has already refilled it with the
    // placeholder.
    Edit3->clear();
    Edit2->setFocus();
}
