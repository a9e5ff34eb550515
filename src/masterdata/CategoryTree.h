#pragma once
#include <QStringList>
#include <QTreeWidget>

class Query;

// The goods category tree beside the grids of the goods list, the stock list and the goods
// pickers: the root "全部类别" and one node per category row, built once when the window is
// created. A click filters the window's goods query by the node's category.
class TCategoryTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit TCategoryTree(QWidget* parent = nullptr);

    static inline const QString Root = QStringLiteral("全部类别");

    // Rebuilds the nodes from the category query, read again.
    void Treerefresh();
    // The condition line of the selected node: none for the root (or no node).
    QStringList conditions() const;
    // With the grids still: "select * from sp" and the selected node's condition (no order line).
    void filterGoods(Query* goods) const;
    // Takes the place of `grid` in its window's layout, the tree on the left and the grid on
    // the right of a splitter.
    void standLeftOf(QWidget* grid);
};
