/*
 * The goods query dialog, which builds its conditions from code, name and category fields and a
 * stock combo. The hidden tag ST1 decides where the result goes: "sp", set by the goods list,
 * takes the base query path; "kc", set by queryStock, opens the stored stock query with the same
 * conditions, passes its result to the stored callback and closes.
 */
#include "GoodsQuery.h"
#include "data/DataModule.h"

TFcxsp1* Fcxsp1 = nullptr;

TFcxsp1::TFcxsp1(QWidget* owner)
    : TQueryDialog({DM1->AQsp1, QStringLiteral("sp")}, owner), ComboBox1(new QComboBox(this)),
      ST1(new QLabel(this))
{
    bindGlobal(Fcxsp1);
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("商品编码"));
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("商品名称"));
    Edit3 = addEdit(QStringLiteral("Edit3"), QStringLiteral("商品类别"));
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("全部"), QStringLiteral("库存＞0"), QStringLiteral("库存＝0"), QStringLiteral("库存＜0")});
    ComboBox1->setCurrentIndex(0);
    addField(QStringLiteral("库存数量"), ComboBox1);
    condition(Edit1, QStringLiteral("txm"), Always);
    condition(Edit2, QStringLiteral("ppgg"), Always);
    condition(Edit3, QStringLiteral("lb"), Always);
    ST1->setObjectName(QStringLiteral("ST1"));
    ST1->hide();
}

QStringList TFcxsp1::extraConditions() const
{
    // Entries follow the combo's order; index 0 ("全部") adds nothing, and index 2 ("库存＝0") adds
    // "and kcsl=0".
    static const char* const stock[] = {nullptr, "and kcsl>0", "and kcsl=0", "and kcsl<0"};
    if (const char* line = stock[ComboBox1->currentIndex()])
        return {QLatin1String(line)};
    return {};
}

void TFcxsp1::queryStock(const ListQuery& stock, std::function<void(const QStringList&)> shown)
{
    // queryStock must run before OK is pressed, since it both sets the tag and stores the query
    // and callback that OK uses.
    ST1->setText(QStringLiteral("kc"));
    stock_ = stock;
    stockShown_ = std::move(shown);
}

void TFcxsp1::BitBtn1Click()
{
    // With any tag other than "sp" or "kc", OK does nothing and the dialog stays open.
    if (ST1->text() == QLatin1String("sp")) {
        TQueryDialog::BitBtn1Click();
    } else if (ST1->text() == QLatin1String("kc")) {
        stockShown_(stock_.open(conditions()));
        close();
    }
}
