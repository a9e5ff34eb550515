/*
 * Base of the list windows. It lays out a button row, a grid and a status bar, and keeps the
 * status bar's count and totals in step with a query that other windows share. Every live window
 * is listed, so that a change made elsewhere can recount each list on that query. The guarded
 * actions (modify, delete, reverse) reread the current row before they act. Each of them recounts
 * through a scope guard, so the totals and the cursor are brought up to date even when the action
 * is refused or throws.
 */
#include "ListWindow.h"
#include "ControlsOff.h"
#include "ExportGridToExcel.h"
#include "TitleSort.h"
#include "platform/types/Currency.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSource.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Named.h"
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {
// The constructor adds each window and the destructor removes it, so recountListsOn only reaches
// live windows.
std::vector<TListWindow*> openLists;   // every list window in existence
}

TListWindow::TListWindow(QWidget* parent)
    : ui::ChildForm(parent), Panel1(new QWidget(this)), DBGrid1(new ui::DBGrid(this)),
      StatusBar1(new ui::StatusBar(this)), PopupMenu1(new QMenu(this))
{
    // The form sees keys before its focused child, so Esc reaches FormKeyDown even while the grid
    // has the focus.
    KeyPreview = true;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto* buttons = new QHBoxLayout(Panel1);
    buttons->setContentsMargins(4, 2, 4, 2);
    buttons->addStretch();   // the buttons keep to the right
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(StatusBar1);
    DBGrid1->EnterAsTab = true;
    DBGrid1->setPopupMenu(PopupMenu1);
    DBGrid1->DrawColumnCell = [this](const ui::GridRow& row, ui::CellStyle& style) { drawRow(row, style); };
    ui::connectHandler(DBGrid1, &ui::DBGrid::TitleClick, this, [this](int column) { DBGrid1TitleClick(column); });
    resize(860, 520);
    openLists.push_back(this);
}

TListWindow::~TListWindow() { std::erase(openLists, this); }

void TListWindow::setTable(DataSource* source, const QString& table)
{
    DBGrid1->setDataSource(source);
    rows.query = source->DataSet;
    rows.table = table;
    // The query is shared: whoever used it last decides the rows this list shows.
    ui::connectHandler(rows.query, &Query::layoutReset, this, &TListWindow::followRows);
    ui::connectHandler(rows.query, &Query::rowAppended, this, &TListWindow::followRows);
    ui::connectHandler(rows.query, &Query::rowChanged, this, &TListWindow::followRows);
}

QToolButton* TListWindow::makeButton(const QString& name, const QString& caption)
{
    auto* b = ui::named<QToolButton>(Panel1, name, caption);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setCursor(Qt::PointingHandCursor);
    Panel1->layout()->addWidget(b);
    return b;
}

QAction* TListWindow::addPopupItem(const QString& name, const QString& caption, QAbstractButton* clicks)
{
    return ui::namedItem(PopupMenu1, name, caption, clicks);
}

void TListWindow::addLegend(const QString& text, const QColor& square)
{
    // The cast holds because the constructor gave Panel1 a QHBoxLayout. Inserting at 0 puts the
    // legend before the stretch, on the left: the square at 0 and its text after it.
    auto* row = static_cast<QHBoxLayout*>(Panel1->layout());
    int at = 0;
    if (square.isValid()) {
        auto* colour = new QLabel(Panel1);
        colour->setFixedSize(12, 12);
        colour->setStyleSheet(QStringLiteral("background-color: %1;").arg(square.name()));
        row->insertWidget(at++, colour);
    }
    row->insertWidget(at, new QLabel(text, Panel1));
}

void TListWindow::FormShow()
{
    // With Opening::Empty the query stays as it is and the status bar is not touched.
    switch (opening) {
    case Opening::AllRows: showResult(rows.open()); break;
    case Opening::TodaysRows: showResult(rows.open({todayLine()})); break;
    case Opening::Empty: break;
    }
}

void TListWindow::FormClose() { query()->Close(); }

void TListWindow::FormKeyDown(int& key, Qt::KeyboardModifiers)
{
    // Setting the key to 0 marks it as handled, so the Esc press goes no further.
    if (key == Qt::Key_Escape && closeButton) {
        key = 0;
        closeButton->click();
    }
}

void TListWindow::DBGrid1TitleClick(int column) { sortByTitle(DBGrid1, column); }

void TListWindow::drawRow(const ui::GridRow& row, ui::CellStyle& style) const
{
    // Both rules may apply to one row: a red font on an unaudited row's green background.
    if (redRule && redRule(row))
        style.font = QColor(255, 0, 0);
    if (audited && row.text(QStringLiteral("shbj")) == AuditMark::NotAudited)
        style.background = QColor(225, 255, 225);
}

void TListWindow::showResult(const QStringList& sums)
{
    setTotals(sums);
    showCount();
}

void TListWindow::recount()
{
    // Walking the rows is skipped when the list has no totals; only the count is refreshed then.
    if (!rows.totals.isEmpty())
        setTotals(rows.sumRows());
    showCount();
}

void TListWindow::followRows()
{
    if (!rows.totals.isEmpty())
        setTotals(rows.sumsInPlace(), true);
    showCount();
}

void TListWindow::recountListsOn(const Query* query)
{
    // Lists on a closed query are skipped.
    for (TListWindow* list : openLists)
        if (list->query() == query && query->Active())
            list->followRows();
}

void TListWindow::showCount()
{
    if (countPanel >= 0)
        StatusBar1->setPanelText(countPanel, QString::number(query()->RecordCount()));
}

bool TListWindow::columnHidden(const QString& field) const
{
    // Field names are compared without regard to case. A field the grid has no column for counts
    // as visible.
    for (int c = 0; c < DBGrid1->columnCount(); ++c)
        if (DBGrid1->Columns(c).FieldName.compare(field, Qt::CaseInsensitive) == 0)
            return !DBGrid1->Columns(c).Visible;
    return false;
}

void TListWindow::setTotals(const QStringList& sums, bool keepHidden)
{
    // Panels and sums are paired up to the shorter of the two lists. With keepHidden, a panel
    // whose total field's column is hidden keeps its old text. A panel beyond rows.totals is
    // always written.
    for (size_t i = 0; i < totalPanels.size() && i < size_t(sums.size()); ++i)
        if (!keepHidden || i >= size_t(rows.totals.size()) || !columnHidden(rows.totals.at(int(i))))
            StatusBar1->setPanelText(totalPanels[i], sums.at(int(i)));
    // Balance example: sums {"120", "45.5"} give "74.5". A text that does not parse counts as a
    // default Currency.
    if (balancePanel >= 0 && sums.size() >= 2)
        StatusBar1->setPanelText(balancePanel, (Currency::parse(sums.at(0)).value_or(Currency()) -
                                                Currency::parse(sums.at(1)).value_or(Currency())).general());
}

QStringList TListWindow::totalTexts() const
{
    QStringList out;
    for (int panel : totalPanels)
        out << StatusBar1->panelText(panel);
    return out;
}

bool TListWindow::requireOpen()
{
    if (query()->Active())
        return true;
    ui::warn(ListText::NotOpen);
    return false;
}

bool TListWindow::requireRows(const QString& noDataText)
{
    if (!requireOpen())
        return false;
    if (query()->RecordCount() > 0)
        return true;
    ui::warn(noDataText);
    return false;
}

void TListWindow::recountOnRow(int at)
{
    recount();
    // The position is clamped to the last remaining row. For example, at 5 with four rows left
    // moves to 3.
    if (!query()->IsEmpty())
        query()->MoveTo(std::min(at, query()->RecordCount() - 1));
}

void TListWindow::rereadCurrentRow()
{
    // Also when the row is gone: the totals lose it and the cursor stays on a row near it.
    const auto showAgain = qScopeGuard([this, at = query()->RecNo()] { recountOnRow(at); });
    query()->RefreshRecord();
}

bool TListWindow::requireModifiable()
{
    if (!requireRows(ListText::NoDataToModify))
        return false;
    rereadCurrentRow();
    // The audit mark is judged after the reread, so the stored mark decides, not the one the grid
    // showed.
    if (audited && query()->FieldByName(QStringLiteral("shbj")).AsString() == AuditMark::Audited) {
        ui::warn(ListText::AuditedRow);
        return false;
    }
    return true;
}

bool TListWindow::deleteRow(const std::function<bool()>& allowed)
{
    if (!requireRows(ListText::NoDataToDelete))
        return false;
    rereadCurrentRow();
    // `allowed` is asked before the question; an empty function lets every row through.
    if ((allowed && !allowed()) || !ui::askOkCancel(deleteQuestion))
        return false;
    // Also when refused: a row changed or deleted elsewhere meanwhile shows as stored.
    const auto recounted = qScopeGuard([this] { recount(); });
    query()->Delete();
    return true;
}

bool TListWindow::reverseAudit(const ReversalTexts& texts, const AuditMark::Undo& undo)
{
    if (!requireRows(texts.noData))
        return false;
    rereadCurrentRow();
    const auto reversed = [this] {
        return query()->FieldByName(QStringLiteral("shbj")).AsString() == AuditMark::NotAudited;
    };
    // Without askFirst, a row already reversed is refused before the question. With askFirst, the
    // question comes first and the mark is checked only inside the transaction.
    if (!texts.askFirst && reversed()) {
        ui::warn(texts.alreadyReversed);
        return false;
    }
    if (!ui::askOkCancel(texts.question))
        return false;
    // The position is recorded before the transaction, so the recount returns the cursor there
    // whether the reversal is refused, done or throws.
    const auto recounted = qScopeGuard([this, at = query()->RecNo()] { recountOnRow(at); });
    // While the question stood another program may have reversed the row, and changed it since
    // or deleted it: read again with the file held, it must be the row the operator confirmed.
    const AuditMark::Refusal refused = [&]() -> AuditMark::Refusal {
        Transaction together(*query()->connection());
        const bool asConfirmed = query()->refreshAsShown();
        if (reversed())
            return texts.alreadyReversed;
        if (!asConfirmed)
            throw Query::changedElsewhere();
        AuditMark::Refusal undone = AuditMark::reverse(*query(), undo);
        // Commit happens only when the undo answered no refusal; a refused undo leaves the
        // transaction uncommitted.
        if (!undone)
            together.commit();
        return undone;
    }();
    if (refused)
        ui::warn(*refused);
    return !refused;
}

bool TListWindow::reverseAudit(const std::function<void()>& undo)
{
    // Adapts a plain undo into one that always answers no refusal. Capturing `undo` by reference
    // holds, because the call completes before this function returns.
    return reverseAudit({}, [&undo] {
        undo();
        return AuditMark::Refusal();
    });
}

bool TListWindow::exportGrid()
{
    if (!requireOpen())
        return false;
    ExportGridToExcel(DBGrid1);
    return true;
}

void TListWindow::printList(ListPrintForm& form, ListPrint::Job job)
{
    // The job's query and totals are always overwritten with this list's own, whatever the caller
    // passed.
    job.query = query();
    job.totals = totalTexts();
    ListPrint::print(form, job);
}

void TListWindow::useRowCountPanels()
{
    // Three panels: the caption, the count (panel 1, hence countPanel) and an empty panel.
    StatusBar1->addPanel(QStringLiteral("记录数："), 80, Qt::AlignRight);
    StatusBar1->addPanel(QString(), 80);
    StatusBar1->addPanel(QString(), 0);
    countPanel = 1;
}
