/*
 * Edits the single shop row in DM1->ATdanwei1. Twelve line edits map by position onto the columns
 * in EditColumns, and five radio buttons map onto the values of the dy column listed in
 * PrintModes. FormShow reads the row into these widgets each time the dialog opens. BitBtn1Click
 * checks that the name and print header are filled, writes every edit and the ticked print mode
 * back, and posts the row. The edits_ and printModes_ arrays hold the same widgets as the public
 * Edit and RB members, so the loops and named access always refer to the same controls.
 */
#include "ShopInfo.h"
#include "data/DataModule.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/KeyFilters.h"
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

TFdanwei1* Fdanwei1 = nullptr;

namespace {

// The shop row's column behind each edit, in screen order.
const char* const EditColumns[12] = {"mczc", "mcdy", "lxr", "dh", "cz", "dz", "bz1", "bz2", "dybz1", "dybz2", "dybz3", "dybz4"};

// Pairs the caption a radio button shows with the text saved in the shop row.
struct PrintMode {
    const char* caption;
    const char* stored;   // the value of dy
};
// The index here is shared with printModes_ and RB1..RB5: entry i is RB(i+1), so RB3 is the "do
// not print" mode the constructor ticks.
const PrintMode PrintModes[5] = {
    {"并口打印小票（不需安装打印驱动）", "并口小票"},
    {"打印销售单据（普通针式打印机）", "普通单据"},
    {"暂时不打印（电脑上没有打印机）", "不打印"},
    {"USB口打印小票1（需要安装打印驱动）", "USB口小票1"},
    {"USB口打印小票2（需要安装打印驱动）", "USB口小票2"},
};

}

TFdanwei1::TFdanwei1(QWidget* parent)
    : AdminDialog(parent, QStringLiteral("填写店铺信息"), QStringLiteral("保存"), QStringLiteral("关闭"))
{
    bindGlobal(Fdanwei1);

    // members[i] points at Edit(i+1), so each new edit is stored both in its public member and in
    // edits_. Both must follow EditColumns order.
    QLineEdit** members[12] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10, &Edit11, &Edit12};
    for (size_t i = 0; i < edits_.size(); ++i) {
        *members[i] = edits_[i] = new QLineEdit(this);
        edits_[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edits_[i]->setMinimumWidth(260);
    }
    auto* fields = new QFormLayout;
    const QString labels[8] = {QStringLiteral("店铺名称"), QStringLiteral("打印抬头"), QStringLiteral("负责人"), QStringLiteral("电话"),
                               QStringLiteral("传真"), QStringLiteral("地址"), QStringLiteral("备注1"), QStringLiteral("备注2")};
    // Only the first eight edits get a label beside them; edits 9 to 12 are the footer lines
    // placed under their own headings below.
    for (size_t i = 0; i < std::size(labels); ++i)
        fields->addRow(labels[i], edits_[i]);
    fields->addRow(new QLabel(QStringLiteral("销售单据脚注（上下2行）")));
    fields->addRow(Edit9);
    fields->addRow(Edit10);
    fields->addRow(new QLabel(QStringLiteral("销售小票脚注（上下2行）")));
    fields->addRow(Edit11);
    fields->addRow(Edit12);
    auto* panel = new QWidget(this);
    panel->setLayout(fields);
    ui::paintCream(panel);

    auto* group = new QGroupBox(QStringLiteral("打印机设置"), this);
    auto* modes = new QVBoxLayout(group);
    // Same double storing as the edits: RB(i+1) and printModes_[i] end up as the same button.
    QRadioButton** radios[5] = {&RB1, &RB2, &RB3, &RB4, &RB5};
    for (size_t i = 0; i < printModes_.size(); ++i) {
        *radios[i] = printModes_[i] = new QRadioButton(QString::fromUtf8(PrintModes[i].caption), group);
        printModes_[i]->setObjectName(QStringLiteral("RB%1").arg(i + 1));
        modes->addWidget(printModes_[i]);
    }
    modes->addWidget(new QLabel(QStringLiteral("（串口小票打印机，选择USB口打印小票）"), group));
    // Radio buttons in one group are exclusive, so after this exactly one is ticked. A row whose
    // dy matches no PrintModes entry therefore still shows a mode, RB3 at first.
    RB3->setChecked(true);

    auto* sides = new QHBoxLayout;
    sides->addWidget(panel);
    sides->addWidget(group, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sides);
    layout->addLayout(buttonRow());

    // Enter steps through the twelve edits in screen order and then on to RB1.
    ui::enterMovesNext({Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, RB1}, nullptr);
}

void TFdanwei1::FormShow()
{
    Table* shop = DM1->ATdanwei1;
    // The row stays open from start-up: it is read again, as another program at the shop may
    // have saved it since, and a save over what was read then would be refused.
    if (!shop->Active())
        shop->Open();
    else
        shop->RefreshRecord();
    for (size_t i = 0; i < edits_.size(); ++i)
        edits_[i]->setText(shop->FieldByName(QLatin1String(EditColumns[i])).AsString());
    const QString mode = shop->FieldByName(QStringLiteral("dy")).AsString();
    // Ticking the match unticks the rest of the group. With no match, the tick left from
    // construction or from the last show stays.
    for (size_t i = 0; i < printModes_.size(); ++i)
        if (mode == QString::fromUtf8(PrintModes[i].stored))
            printModes_[i]->setChecked(true);
    Edit1->setFocus();
}

void TFdanwei1::BitBtn1Click()
{
    // Only name and print header are required. The check trims, so blanks alone are refused, while
    // the save below keeps the text untrimmed.
    if (Edit1->text().trimmed().isEmpty()) {
        ui::refuse(Edit1, QStringLiteral("店铺名称不可为空！"));
        return;
    }
    if (Edit2->text().trimmed().isEmpty()) {
        ui::refuse(Edit2, QStringLiteral("打印抬头不可为空！"));
        return;
    }
    Table* shop = DM1->ATdanwei1;
    // The row is put in edit mode before the writes. Any throw from a field write or from Post
    // cancels that edit, so the table is not left half-edited, and the error is rethrown to the
    // caller.
    shop->Edit();
    try {
        // Stored as typed: a footer may start with blanks on purpose.
        for (size_t i = 0; i < edits_.size(); ++i)
            shop->FieldByName(QLatin1String(EditColumns[i])).setAsString(edits_[i]->text());
        // Exactly one radio is ticked, so dy is written once.
        for (size_t i = 0; i < printModes_.size(); ++i)
            if (printModes_[i]->isChecked())
                shop->FieldByName(QStringLiteral("dy")).setAsString(QString::fromUtf8(PrintModes[i].stored));
        shop->Post();
    } catch (...) {
        shop->Cancel();
        throw;
    }
    // The dialog closes only after Post succeeded; a refused save leaves it open with the typed
    // values.
    accept();
}
