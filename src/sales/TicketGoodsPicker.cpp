/*
 * Shows the goods table in a grid beside a category tree, filtered by typed name or code, and
 * emits the current goods row as chosen without closing. Typing in either edit clicks the hidden
 * query button, which reopens the shared goods query. A click in the tree clears the edits and
 * filters the same query by category instead.
 */
#include "sales/TicketGoodsPicker.h"
#include "common/ControlsOff.h"
#include "common/ListQuery.h"
#include "common/ModalUse.h"
#include "common/SharedQuery.h"
#include "common/TitleSort.h"
#include "data/DataModule.h"
#include "masterdata/GoodsDialog.h"
#include "masterdata/GoodsList.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Named.h"
#include <QBoxLayout>
#include <QLabel>
#include <QSplitter>

TFsp3* Fsp3 = nullptr;

TFsp3::TFsp3(QWidget* parent)
    : ui::ChildForm(parent), TreeView1(new TCategoryTree(this)), DBGrid1(new ui::DBGrid(this)),
      Edit2(new QLineEdit(this)), Edit3(new QLineEdit(this)), xuan(ui::named<QPushButton>(this, "xuan", QStringLiteral("选择"))),
      xin(ui::named<QPushButton>(this, "xin", QStringLiteral("新增"))), guan(ui::named<QPushButton>(this, "guan", QStringLiteral("关闭"))),
      cha(ui::named<QPushButton>(this, "cha", QStringLiteral("查询")))
{
    bindGlobal(Fsp3);
    KeyPreview = true;
    setWindowTitle(QStringLiteral("选择商品资料"));
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit3->setObjectName(QStringLiteral("Edit3"));
    // Hidden, the query button still runs on each edit's textChanged through the connections
    // below, so the list follows every keystroke.
    cha->hide();

    DBGrid1->setDataSource(DM1->DSsp1);
    const auto centred = Qt::AlignHCenter | Qt::AlignVCenter;
    DBGrid1->setColumns({{QStringLiteral("txm"), QStringLiteral("编码"), centred},
                         {QStringLiteral("ppgg"), QStringLiteral("商品名称")},
                         {QStringLiteral("dw"), QStringLiteral("单位"), centred},
                         {QStringLiteral("kcsl"), QStringLiteral("库存数量")},
                         {QStringLiteral("xj"), QStringLiteral("销售单价")},
                         {QStringLiteral("jfjs"), QStringLiteral("积分基数")},
                         {QStringLiteral("ms"), QStringLiteral("商品描述")},
                         {QStringLiteral("bz"), QStringLiteral("备注")},
                         {QStringLiteral("ztbj"), QStringLiteral("打折标记"), Qt::AlignRight | Qt::AlignVCenter},
                         {QStringLiteral("lb"), QStringLiteral("类别")}});
    // Rows whose ztbj equals TFsp1::NotDiscounted get a red font; the others keep the grid's
    // style.
    DBGrid1->DrawColumnCell = [](const ui::GridRow& row, ui::CellStyle& s) {
        if (row.text(QStringLiteral("ztbj")) == TFsp1::NotDiscounted)
            s.font = Qt::red;
    };

    ui::fitWidth(*Edit3, DBGrid1->samplesFor(QStringLiteral("txm")));

    auto* split = new QSplitter(this);
    split->addWidget(TreeView1);
    split->addWidget(DBGrid1);
    // Stretch goes to the grid at index 1, so on resize the tree keeps its width and the grid
    // takes the rest.
    split->setStretchFactor(1, 1);
    split->setSizes({160, 640});
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("按商品名称查询"), this));
    bottom->addWidget(Edit2);
    bottom->addWidget(new QLabel(QStringLiteral("按商品编码查询"), this));
    bottom->addWidget(Edit3);
    bottom->addStretch();
    for (auto* b : {cha, xuan, xin, guan})
        bottom->addWidget(b);
    auto* page = new QVBoxLayout(this);
    page->addWidget(split, 1);
    page->addLayout(bottom);
    resize(820, 480);

    TreeView1->Treerefresh();
    ui::connectHandler(TreeView1, &QTreeWidget::itemClicked, this, &TFsp3::TreeView1Click);
    ui::connectHandler(cha, &QPushButton::clicked, this, &TFsp3::chaClick);
    ui::connectHandler(xuan, &QPushButton::clicked, this, &TFsp3::xuanClick);
    ui::connectHandler(xin, &QPushButton::clicked, this, &TFsp3::xinClick);
    ui::connectHandler(guan, &QPushButton::clicked, this, &TFsp3::guanClick);
    ui::connectHandler(Edit2, &QLineEdit::textChanged, cha, &QPushButton::click);
    ui::connectHandler(Edit3, &QLineEdit::textChanged, cha, &QPushButton::click);
    ui::connectHandler(DBGrid1, &ui::DBGrid::DblClick, this, &TFsp3::xuanClick);
    ui::connectHandler(DBGrid1, &ui::DBGrid::TitleClick, this, &TFsp3::DBGrid1TitleClick);
}

void TFsp3::FormShow()
{
    Edit2->clear();
    Edit3->clear();
    // Each showing starts with both edits empty and queries again, so a filter left from the last
    // use is not kept.
    cha->click();
}

// The cashier goes on scanning at the till.
void TFsp3::FormClose()
{
    emit closed();
}

void TFsp3::FormKeyDown(int& key, Qt::KeyboardModifiers)
{
    QWidget* at = focusWidget();
    // Esc closes through 关闭; Enter in the name edit moves on to the code edit, and Enter in the
    // code edit or the grid chooses the current row.
    if (key == Qt::Key_Escape)
        guan->click();
    else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && at == Edit2)
        ui::enterTo(Edit3);
    else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (at == Edit3 || at == DBGrid1))
        xuan->click();
    else
        return;
    // Only keys handled above reach here; clearing the key stops the form from passing it on,
    // while other keys return untouched.
    key = 0;
}

void TFsp3::chaClick()
{
    Query& goods = *DM1->AQsp1;
    ControlsOff still(&goods);
    // The name and code filters go in as like conditions on ppgg and txm, the first opening the
    // where clause and the second joined with and; rows come back in id order.
    reopen(&goods, {QStringLiteral("SELECT * FROM sp"),
                    likeLine(QStringLiteral("where"), QStringLiteral("ppgg"), Edit2->text()),
                    likeLine(QStringLiteral("and"), QStringLiteral("txm"), Edit3->text()), QStringLiteral("order by id")});
}

void TFsp3::TreeView1Click()
{
    // Clearing an edit that held text fires the query through cha, so it must come before the
    // category filter, or the plain name and code query would replace that filter.
    Edit2->clear();
    Edit3->clear();
    TreeView1->filterGoods(DM1->AQsp1);
    DBGrid1->setFocus();
}

void TFsp3::xuanClick()
{
    Query& goods = *DM1->AQsp1;
    // With no goods found there is nothing to choose: a warning, and no chosen signal.
    if (goods.IsEmpty()) {
        ui::warn(QStringLiteral("没有商品可选择！"));
        return;
    }
    const auto value = [&goods](const char* name) { return goods.FieldByName(QLatin1String(name)).AsString(); };
    // The row's fields fill Goods in declaration order: ztbj becomes the discount mark, xj the
    // list price and kcjg the cost price.
    emit chosen({value("txm"), value("ppgg"), value("dw"), value("ztbj"), value("xj"), value("jfjs"), value("kcjg")});
}

void TFsp3::xinClick()
{
    showDialog(Ftjsp1, this, [](TFtjsp1* d) { d->openAdd(TFtjsp1::Kind); });
}

void TFsp3::DBGrid1TitleClick(int column) { sortByTitle(DBGrid1, column); }
