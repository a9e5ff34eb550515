/*
 * Adds a grouping choice to the purchase conditions and runs the purchase statistics. Three radio
 * buttons pick an entry of Groupings. Its select, followed by the dialog's conditions, is reopened
 * into AQcgtj1 and summed over its leading columns. Showing the dialog, or toggling to another
 * button, emits regrouped with the grouping's title. A finished count emits counted, informs the
 * user and closes.
 */
#include "PurchaseStatDialog.h"
#include "common/SharedQuery.h"
#include "data/DataModule.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/KeyFilters.h"
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QVBoxLayout>

TFcxcgtj1* Fcxcgtj1 = nullptr;

namespace {
// Per grouping: the purchase lines' columns, those of the groups first, and the title of the
// grouping column. The lines are summed per group (goods, or vendor or handler and goods).
struct Grouping {
    const char* select;
    // Gives how many leading select columns form the group key: 3 for txm, ppgg and dw, or 4 with
    // fenzu in front.
    int groupColumns;
    const char* title;
};
// Indexed by chosenGrouping, with 0 for RB1, 1 for RB2 and 2 for RB3, so the order of the entries
// must follow the buttons.
const Grouping Groupings[] = {
    {"select txm,ppgg,dw,sl as zsl,je as zje from cgfx", 3, ""},
    {"select ghs as fenzu,txm,ppgg,dw,sl as zsl,je as zje from cgfx", 4, "厂商"},
    {"select jsr as fenzu,txm,ppgg,dw,sl as zsl,je as zje from cgfx", 4, "经办人"},
};
}

TFcxcgtj1::TFcxcgtj1(QWidget* owner)
    : TPurchaseConditions(DM1->AQcgtj1, owner, QStringLiteral("按条件统计"), QStringLiteral("统计"))
{
    bindGlobal(Fcxcgtj1);
    auto* radios = new QWidget(this);
    auto* line = new QHBoxLayout(radios);
    auto* group = new QButtonGroup(this);
    RB1 = new QRadioButton(QStringLiteral("不分组统计"), radios);
    RB2 = new QRadioButton(QStringLiteral("厂商分组统计"), radios);
    RB3 = new QRadioButton(QStringLiteral("员工分组统计"), radios);
    int id = 0;
    for (QRadioButton* rb : {RB1, RB2, RB3}) {
        rb->setObjectName(QStringLiteral("RB%1").arg(id + 1));
        line->addWidget(rb);
        // Button ids 0 to 2 match the Groupings indexes, though chosenGrouping reads the buttons
        // directly.
        group->addButton(rb, id++);
    }
    RB1->setChecked(true);
    // The base layout must be a QVBoxLayout; the radio row goes in as its second item.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, radios);
    // A switch also unchecks the old button; only the checked side is acted on, so regrouped fires
    // once per change.
    ui::connectHandler(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            groupingChanged();
    });
}

void TFcxcgtj1::FormShow()
{
    TPurchaseConditions::FormShow();
    // If RB1 is already checked, setChecked raises no toggle, so groupingChanged is called
    // directly. This way every showing starts ungrouped and emits regrouped.
    RB1->setChecked(true);
    groupingChanged();
    RB1->setFocus();
}

int TFcxcgtj1::chosenGrouping() const { return RB3->isChecked() ? 2 : RB2->isChecked() ? 1 : 0; }

// Another grouping clears the result and shows or hides the grouping column.
void TFcxcgtj1::groupingChanged()
{
    emit regrouped(QString::fromUtf8(Groupings[chosenGrouping()].title));
}

void TFcxcgtj1::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    QWidget* at = focusWidget();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (at == RB1 || at == RB2 || at == RB3)) {
        key = 0;
        ui::enterTo(Edit1);
        return;
    }
    TPurchaseConditions::FormKeyDown(key, shift);
}

void TFcxcgtj1::BitBtn1Click()
{
    const Grouping& g = Groupings[chosenGrouping()];
    Query* q = DM1->AQcgtj1;
    // Example: grouped by vendor, the select has "ghs as fenzu" in front, the conditions follow,
    // and the sums run over fenzu, txm, ppgg and dw.
    reopenSummed(q, QStringList{QString::fromUtf8(g.select)} + conditions(), g.groupColumns);
    emit counted();
    ui::inform(QStringLiteral("统计完毕！"));
    close();
}
