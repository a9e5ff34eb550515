/*
 * Shows a Query read-only in a table. The Model maps each GridColumn to a field index and follows
 * the query's reset, append, change and cursor signals. The grid and the query's cursor are kept
 * in step both ways. A cursor move from the query selects the row under the following_ flag, so it
 * is not sent back as a MoveTo. Row colours come from the DrawColumnCell callback, which is run
 * under guard.
 */
#include "DBGrid.h"
#include "Fonts.h"
#include "Handler.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include <QAbstractTableModel>
#include <algorithm>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>

namespace ui {

// A field the query lacks yields empty text.
QString GridRow::text(const QString& field) const
{
    const int column = q_->fieldIndex(field);
    return column < 0 ? QString() : q_->displayText(position_, column);
}

// Text that does not parse, empty text included, counts as zero.
Currency GridRow::number(const QString& field) const { return Currency::parse(text(field)).value_or(Currency()); }

class DBGrid::Model : public QAbstractTableModel {
public:
    explicit Model(DBGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

    // The old query's links are dropped first, so its signals stop reaching this model. A null
    // query leaves the grid empty.
    void attach(Query* q)
    {
        for (const auto& c : links_)
            disconnect(c);
        links_.clear();
        query_ = q;
        if (q) {
            links_ << connectHandler(q, &Query::layoutReset, this, &Model::reset);
            // An appended row is announced as a single insert rather than a full reset.
            links_ << connectHandler(q, &Query::rowAppended, this, [this](int row) {
                beginInsertRows({}, row, row);
                rows_ = query_->RecordCount();
                endInsertRows();
            });
            links_ << connectHandler(q, &Query::rowChanged, this, [this](int row) {
                emit dataChanged(index(row, 0), index(row, columnCount() - 1));
            });
            links_ << connectHandler(q, &Query::cursorMoved, grid_, &DBGrid::followCursor);
        }
        reset();
    }

    // Field indices are resolved here once, so data() needs no name lookups per cell; a missing
    // field maps to -1. The column layout is reapplied afterwards.
    void reset()
    {
        beginResetModel();
        rows_ = live() ? query_->RecordCount() : 0;
        fields_.clear();
        for (const auto& c : grid_->columns_)
            fields_.push_back(live() ? query_->fieldIndex(c.FieldName) : -1);
        endResetModel();
        grid_->applyColumnLayout();
    }

    // query_ is a QPointer, so a deleted query reads as null; an inactive query shows no rows.
    bool live() const { return query_ && query_->Active(); }
    Query* query() const { return query_; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() || !live() ? 0 : rows_;
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(grid_->columns_.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // This guards against rows_ being ahead of the query's current count.
        if (!live() || index.row() >= query_->RecordCount())
            return {};
        const GridColumn& column = grid_->columns_.at(index.column());
        switch (role) {
        case Qt::DisplayRole: {
            const int field = fields_.at(index.column());
            return field < 0 ? QString() : query_->displayText(index.row(), field);
        }
        case Qt::TextAlignmentRole: return QVariant::fromValue(column.Alignment | Qt::AlignVCenter);
        case Qt::ForegroundRole: {
            const QColor c = style(index.row()).font;
            return c.isValid() ? QVariant(c) : QVariant();
        }
        case Qt::BackgroundRole: {
            const QColor c = style(index.row()).background;
            // A background from the callback wins over the column's colour.
            return c.isValid() ? QVariant(c) : column.Color.isValid() ? QVariant(column.Color) : QVariant();
        }
        default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section >= int(grid_->columns_.size()))
            return {};
        const GridColumn& column = grid_->columns_.at(section);
        if (role == Qt::DisplayRole)
            return column.Title;
        if (role == Qt::FontRole)
            return ui::font(QStringLiteral("宋体"), 9, column.TitleBold);
        return {};
    }

    void titleChanged(int section) { emit headerDataChanged(Qt::Horizontal, section, section); }

private:
    CellStyle style(int row) const
    {
        // The callback runs anew for every foreground and background request on every cell.
        // Invalid colours, which are left unset, mean the defaults are used.
        CellStyle s;
        if (grid_->DrawColumnCell)
            guard([&] { grid_->DrawColumnCell(GridRow(query_, row), s); });
        return s;
    }

    DBGrid* grid_;
    QPointer<Query> query_;
    std::vector<int> fields_;
    int rows_ = 0;
    QList<QMetaObject::Connection> links_;
};

namespace {

// The row indicator at the grid's left: empty sections of one fixed width. Its size is never
// measured from the rows, which would cost a font measure per row at every new row.
class IndicatorColumn : public QHeaderView {
public:
    explicit IndicatorColumn(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}
    // The width is fixed and the height is the default section size, so the header never measures
    // rows.
    QSize sizeHint() const override { return {Width, defaultSectionSize()}; }
    static constexpr int Width = 12;
};

}

DBGrid::DBGrid(QWidget* parent) : QTableView(parent), model_(new Model(this))
{
    setVerticalHeader(new IndicatorColumn(this));
    setModel(model_);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    // The arrow keys move between the cells; Tab leaves the grid for the next control, so that
    // the buttons beside a grid are reached by keys.
    setTabKeyNavigation(false);
    // Each row's height is the font height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    QPalette p = palette();
    p.setColor(QPalette::Base, QColor(240, 240, 240));   // grey
    setPalette(p);
    connectHandler(horizontalHeader(), &QHeaderView::sectionClicked, this, &DBGrid::TitleClick);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu opens only when popup_ is set, at the click point mapped from the viewport to
    // global coordinates.
    connectHandler(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (popup_)
            popup_->popup(viewport()->mapToGlobal(at));
    });
}

DBGrid::~DBGrid() = default;

void DBGrid::setDataSource(DataSource* source)
{
    source_ = source;
    // The query is taken from the source at this call; a null source detaches the grid.
    model_->attach(source ? source->DataSet : nullptr);
}

Query* DBGrid::dataSet() const { return model_->query(); }

void DBGrid::setColumns(std::vector<GridColumn> columns)
{
    columns_ = std::move(columns);
    // Replacing the columns resets the model, which rebuilds the field map and the layout.
    model_->reset();
}

void DBGrid::setColumnVisible(int column, bool visible)
{
    // The stored flag is updated as well, so a later layout pass keeps the column's visibility.
    columns_.at(column).Visible = visible;
    setColumnHidden(column, !visible);
}

void DBGrid::setTitleBold(int column, bool bold)
{
    columns_.at(column).TitleBold = bold;
    model_->titleChanged(column);
}

void DBGrid::setColumnTitle(int column, const QString& title)
{
    columns_.at(column).Title = title;
    model_->titleChanged(column);
}

int DBGrid::widthFor(const QString& sample) const
{
    // The width is the text advance plus one focus margin and a pixel on each side, plus 4. An
    // advance of 50 with a margin of 2 gives 50 + 6 + 4 = 60.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return fontMetrics().horizontalAdvance(sample) + 2 * margin + 4;
}

QStringList DBGrid::samplesFor(const QString& field) const
{
    return source_ && source_->DisplaySamples ? source_->DisplaySamples(field) : QStringList();
}

void DBGrid::applyColumnLayout()
{
    for (int i = 0; i < int(columns_.size()); ++i) {
        const GridColumn& c = columns_[i];
        setColumnHidden(i, !c.Visible);
        int needed = 0;
        for (const QString& sample : samplesFor(c.FieldName))
            needed = std::max(needed, widthFor(sample));
        // A set Width is a minimum, widened to fit the longest sample. A column without one only
        // grows and never shrinks.
        if (c.Width > 0)
            setColumnWidth(i, std::max(c.Width, needed));
        else if (columnWidth(i) < needed)
            setColumnWidth(i, needed);
    }
    // After relayout, the query's current row is reselected.
    if (Query* q = dataSet(); q && q->Active())
        followCursor(q->RecNo());
}

void DBGrid::followCursor(int position)
{
    // Positions outside the rows, or on the current row, are ignored.
    if (position < 0 || position >= model_->rowCount() || position == currentIndex().row())
        return;
    int column = currentIndex().isValid() ? currentIndex().column() : 0;
    // This keeps the current column but moves right past hidden ones, stopping at the last column.
    while (column < int(columns_.size()) - 1 && isColumnHidden(column))
        ++column;
    following_ = true;
    selectionModel()->setCurrentIndex(model_->index(position, column), QItemSelectionModel::ClearAndSelect);
    following_ = false;
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    Query* q = dataSet();
    if (following_ || !q || !q->Active() || !current.isValid() || q->ControlsDisabled())
        return;
    // The query is moved only when its record differs from the selected row or it sits at Eof, and
    // nothing happens while its controls are disabled.
    if (current.row() != q->RecNo() || q->Eof())
        guard([&] { q->MoveTo(current.row()); });
}

void DBGrid::keyPressEvent(QKeyEvent* e)
{
    if (EnterAsTab && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        // Enter is replayed to the grid as a plain Tab press, so it is handled as Tab would be.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(this, &tab);
        return;
    }
    QTableView::keyPressEvent(e);
}

void DBGrid::changeEvent(QEvent* e)
{
    QTableView::changeEvent(e);
    // A new font or style changes measured widths, so the columns are laid out again.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        applyColumnLayout();
}

void DBGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    QTableView::mouseDoubleClickEvent(e);
    // DblClick is emitted only for a double-click on a cell, not on empty area.
    if (indexAt(e->position().toPoint()).isValid())
        emit DblClick();
}

}
