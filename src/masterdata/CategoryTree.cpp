/*
 * Shows the goods categories as a one-level tree under a fixed root node and turns the selection
 * into a filter on the goods table. Treerefresh rereads the category query and rebuilds every
 * node. conditions turns the current node into a where line, and filterGoods reopens a goods query
 * with that line. standLeftOf puts the tree beside a grid in a splitter. The node icons are
 * painted in code rather than loaded from files.
 */
#include "CategoryTree.h"
#include "common/SharedQuery.h"
#include "data/DataModule.h"
#include "platform/db/Sql.h"
#include <QPainter>
#include <QPainterPath>
#include <QLayout>
#include <QSplitter>
#include <functional>

namespace {

// The tree's three small pictures: the root's cabinet, a category's closed folder and,
// while it is selected, the same folder open.
QPixmap drawn(const std::function<void(QPainter&)>& draw)
{
    // Each picture is 16 by 16 on a transparent background, so only the drawn strokes show in the
    // tree.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return pixmap;
}

QPixmap rootPicture()
{
    return drawn([](QPainter& p) {
        p.setPen(QColor(70, 70, 110));
        p.setBrush(QColor(150, 170, 220));
        p.drawRect(QRectF(2.5, 1.5, 11, 13));
        p.drawLine(QPointF(2.5, 6), QPointF(13.5, 6));
        p.drawLine(QPointF(2.5, 10.5), QPointF(13.5, 10.5));
        p.setBrush(QColor(70, 70, 110));
        for (double y : {3.8, 8.3, 12.8})
            p.drawRect(QRectF(7, y - 0.5, 2, 1));
    });
}

QPixmap folderPicture(bool open)
{
    return drawn([open](QPainter& p) {
        p.setPen(QColor(150, 110, 20));
        p.setBrush(QColor(240, 200, 80));
        QPainterPath back;
        back.moveTo(1.5, 3.5);
        back.lineTo(6, 3.5);
        back.lineTo(7.5, 5);
        back.lineTo(14.5, 5);
        back.lineTo(14.5, 13.5);
        back.lineTo(1.5, 13.5);
        back.closeSubpath();
        p.drawPath(back);
        if (open) {
            p.setBrush(QColor(255, 228, 130));
            p.drawPolygon(QPolygonF({{4, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {1.5, 13.5}}));
        }
    });
}

}

TCategoryTree::TCategoryTree(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("TreeView1"));
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setColumnCount(1);
}

void TCategoryTree::Treerefresh()
{
    // The icons are built on the first refresh and reused by every later one.
    static const QIcon rootIcon(rootPicture());
    static const QIcon categoryIcon = [] {
        QIcon icon(folderPicture(false));
        // The open folder is registered for the Selected mode, so the view swaps it in for the
        // selected node by itself.
        icon.addPixmap(folderPicture(true), QIcon::Selected);
        return icon;
    }();
    // Clearing first means a refresh never keeps old nodes; repaints are held off while the nodes
    // are added.
    clear();
    setUpdatesEnabled(false);
    auto* root = new QTreeWidgetItem(this, {Root});
    root->setIcon(0, rootIcon);
    Query* categories = DM1->AQlb1;
    // Closing before opening makes the query run again, so categories added since the last open
    // appear.
    categories->Close();
    categories->Open();
    for (categories->First(); !categories->Eof(); categories->Next()) {
        auto* node = new QTreeWidgetItem(root, {categories->FieldByName(QStringLiteral("lb")).AsString()});
        node->setIcon(0, categoryIcon);
    }
    expandItem(root);
    setUpdatesEnabled(true);
}

QStringList TCategoryTree::conditions() const
{
    const QTreeWidgetItem* node = currentItem();
    if (!node || node->text(0) == Root)
        return {};
    return {QStringLiteral("where lb=") + Sql::quote(node->text(0))};
}

void TCategoryTree::filterGoods(Query* goods) const
{
    reopen(goods, QStringList{QStringLiteral("select * from sp")} + conditions());
}

void TCategoryTree::standLeftOf(QWidget* grid)
{
    auto* split = new QSplitter(grid->parentWidget());
    // replaceWidget returns the layout item that held the grid; deleting it frees only that item,
    // and the grid then moves into the splitter.
    delete grid->parentWidget()->layout()->replaceWidget(grid, split);
    split->addWidget(this);
    split->addWidget(grid);
    split->setStretchFactor(1, 1);
    split->setSizes({160, 700});
}
