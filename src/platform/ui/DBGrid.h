#pragma once
#include "platform/types/Currency.h"
#include "platform/db/DataSource.h"
#include <QColor>
#include <QMenu>
#include <QPointer>
#include <QTableView>
#include <functional>
#include <vector>

class Query;

namespace ui {

// One grid column: the field it shows, its title and how it is laid out.
struct GridColumn {
    QString FieldName;
    QString Title;
    Qt::Alignment Alignment = Qt::AlignLeft;
    bool Visible = true;
    int Width = 0;          // 0: the default width; either widened to the field's samples
    bool TitleBold = false;
    QColor Color = {};      // the column's background where the draw hook sets none
};

// A row of the grid's data set as the draw hook sees it.
class GridRow {
public:
    GridRow(const Query* q, int position) : q_(q), position_(position) {}
    QString text(const QString& field) const;       // as the grid shows it
    Currency number(const QString& field) const;    // 0 for an empty or non-numeric text

private:
    const Query* q_;
    int position_;
};

// What the draw hook may change before a cell is drawn; invalid colours keep the default.
struct CellStyle {
    QColor font;
    QColor background;
};

// A read-only grid over the query of a data source. The grid's current row and the query's
// cursor follow each other both ways; while the query's controls are disabled the grid
// stands still and catches up when they are enabled again.
//
//   DBGrid1->setDataSource(DM1->DSghs1);
//   DBGrid1->setColumns({{"mc", "名称"}, {"lxr", "联系人"}});
//   DBGrid1->DrawColumnCell = [](const ui::GridRow& row, ui::CellStyle& s) { … };
//   ui::connectHandler(DBGrid1, &ui::DBGrid::TitleClick, this, &TFghs1::DBGrid1TitleClick);
//   ui::connectHandler(DBGrid1, &ui::DBGrid::DblClick, this, &TFghs1::SB55Click);
class DBGrid : public QTableView {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);
    ~DBGrid() override;

    void setDataSource(DataSource* source);
    Query* dataSet() const;

    // A column is as wide as it is given and at least as wide as each display sample of its
    // field (DataSource::DisplaySamples) needs to show whole in the grid's font.
    void setColumns(std::vector<GridColumn> columns);
    // The width of a column that shows `sample` whole, in the grid's font.
    int widthFor(const QString& sample) const;
    // The display samples of a field of the grid's data source.
    QStringList samplesFor(const QString& field) const;
    int columnCount() const { return int(columns_.size()); }
    const GridColumn& Columns(int column) const { return columns_.at(column); }
    void setColumnVisible(int column, bool visible);
    void setTitleBold(int column, bool bold);
    void setColumnTitle(int column, const QString& title);

    // Sets the colours of a row's cells before they are drawn.
    std::function<void(const GridRow&, CellStyle&)> DrawColumnCell;
    // Enter is swallowed and a Tab key press sent in its place: the focus moves on as with Tab.
    bool EnterAsTab = false;
    // Shown on a right click; its items stay owned by the window.
    void setPopupMenu(QMenu* menu) { popup_ = menu; }

signals:
    void TitleClick(int column);
    void DblClick();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    class Model;
    friend class Model;
    void followCursor(int position);
    void applyColumnLayout();

    Model* model_;
    QPointer<DataSource> source_;
    std::vector<GridColumn> columns_;
    QPointer<QMenu> popup_;
    bool following_ = false;
};

}
