#pragma once
#include "AuditMark.h"
#include "ListPrint.h"
#include "ListQuery.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StatusBar.h"
#include <QMenu>
#include <QToolButton>
#include <functional>
#include <vector>

class DataSource;

namespace ListText {
inline const QString NotOpen = QStringLiteral("数据表未打开，请先查询！");
inline const QString NoDataToModify = QStringLiteral("没有数据可修改，请先查询！");
inline const QString NoDataToDelete = QStringLiteral("没有数据可删除，请先查询！");
inline const QString NoDataToReverse = QStringLiteral("没有数据可反审，请先查询！");
inline const QString AuditedRow = QStringLiteral("审核数据不可修改，请先反审！");
inline const QString AlreadyReversed = QStringLiteral("数据已经反审！");
inline const QString AskDelete = QStringLiteral("确定要删除么？");
inline const QString AskReverse = QStringLiteral("确定要反审么？");
}

// What a list's reversal says where the list says it its own way, and whether it asks before it
// looks at the row's mark.
struct ReversalTexts {
    QString noData = ListText::NoDataToReverse;
    QString alreadyReversed = ListText::AlreadyReversed;
    QString question = ListText::AskReverse;
    bool askFirst = false;
};

// A list window: a row of buttons, a read-only grid on a shared query of the data module and
// a status bar of panels. A list declares itself in its constructor and keeps only its
// particular handlers:
//
//   TFghs1::TFghs1() {
//       bindGlobal(Fghs1);
//       setWindowTitle("厂商资料");
//       setTable(DM1->DSghs1, "ghs");                      // grid, query, "SELECT * FROM ghs"
//       DBGrid1->setColumns({{"mc", "名称"}, …});
//       SB44 = addButton("SB44", "新增", &TFghs1::SB44Click);   // …
//       SB66 = addButton("SB66", "删除", &TFghs1::SB66Click);
//       SB100 = addButton("SB100", "关闭", &TFghs1::SB100Click);
//       addPopupItem("N2", "删除", SB66);
//       StatusBar1->addPanel("记录数：", 80, Qt::AlignRight); StatusBar1->addPanel("", 80); …
//       countPanel = 1;                                     // or rows.totals + totalPanels
//       deleteQuestion = "确定要删除此厂商么？";
//       closeButton = SB100;
//   }
//   void TFghs1::SB66Click() { deleteRow(); }
//   void TFghs1::SB55Click() { if (requireModifiable()) showDialog(Ftjghs1, this, …openModify…); }
//
// (The vendor list itself is a TRecordList, which makes the standard button row SB33 … SB100.)
// A query dialog (TQueryDialog) runs the same ListQuery and hands the list showResult().
//
// Shared handlers: FormShow fills the list as `opening` says; FormClose closes the query;
// Esc clicks `closeButton`; a title click sorts; rows are drawn red by `redRule` and, on
// audited lists, light green while "未审核". The actions below carry the guards with
// their messages; each answers whether it went through.
class TListWindow : public ui::ChildForm {
    Q_OBJECT
public:
    explicit TListWindow(QWidget* parent = nullptr);
    ~TListWindow() override;

    QWidget* Panel1;
    ui::DBGrid* DBGrid1;
    ui::StatusBar* StatusBar1;
    QMenu* PopupMenu1;

    ListQuery rows;
    enum class Opening { AllRows, TodaysRows, Empty } opening = Opening::AllRows;
    int countPanel = -1;                 // master lists: the panel of the row count
    std::vector<int> totalPanels;        // the panel of each field of rows.totals
    int balancePanel = -1;               // when set: the first total less the second
    std::function<bool(const ui::GridRow&)> redRule;
    bool audited = false;                // "未审核" rows get the light-green background
    QString deleteQuestion = ListText::AskDelete;
    QAbstractButton* closeButton = nullptr;

    // The master lists' status bar: "记录数：", the row count, an empty panel.
    void useRowCountPanels();
    // Writes what a query of the list answered: the sums into their panels and the row count.
    void showResult(const QStringList& sums);
    // Brings the status bar up to date with the rows in the query: the row count, and the
    // totals summed over the rows (the cursor is then left after the last row).
    void recount();
    // Brings the status bar up to date with the rows the query holds now, read in place: the
    // cursor stays on its row. A total whose column the grid hides keeps the text the list gave
    // it (costs an operator may not see). Runs whenever the shared query is opened, closed,
    // sorted or has a row added, changed or removed, by this window or any other (a picker, a
    // query dialog, another list of the table, a posting), so that what the list shows, counts,
    // totals and prints are the same rows.
    void followRows();
    // The same for every list window open on `query`, after a row of it was added or changed
    // elsewhere (a record dialog, also one opened by a picker).
    static void recountListsOn(const Query* query);
    // The texts of the total panels as they stand (for the print's total labels).
    QStringList totalTexts() const;

    void FormShow() override;
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    virtual void DBGrid1TitleClick(int column);

protected:
    void setTable(DataSource* source, const QString& table);
    template <class Window> QToolButton* addButton(const QString& name, const QString& caption, void (Window::*handler)())
    {
        QToolButton* b = makeButton(name, caption);
        ui::connectHandler(b, &QToolButton::clicked, static_cast<Window*>(this), handler);
        return b;
    }
    QAction* addPopupItem(const QString& name, const QString& caption, QAbstractButton* clicks);
    // The colour legend at the left of the button row: a square of the rows' colour and its meaning.
    // An invalid colour gives the text alone.
    void addLegend(const QString& text, const QColor& square = QColor(255, 0, 0));

    bool requireOpen();
    bool requireRows(const QString& noDataText);
    // The current row as the file holds it now, the totals with it: another program or window
    // may have changed it since the list read it. A row deleted there leaves the list and is
    // refused (the error thrown). Modify, delete and reverse act on the row as stored, so a
    // change made elsewhere is refused before the user types or answers anything.
    void rereadCurrentRow();
    // 修改: the guards (the row read again) and, on audited lists, no change to an audited row.
    bool requireModifiable();
    // 删除: the guards, the row read again (and judged by `allowed`, which warns when not), the
    // question, the delete, the status bar brought up to date.
    bool deleteRow(const std::function<bool()>& allowed = {});
    // 反审: the guards, the row read again, a reversed row refused and the question (in the
    // order `texts` says). Then, with the file held, the row is read once more: one reversed
    // meanwhile is refused as reversed, one otherwise changed or deleted meanwhile as changed
    // elsewhere, for the undo takes back what the row holds. Else `undo` takes back its effect
    // and the row is marked "未审核", together or not at all (AuditMark::reverse); an undo that
    // refuses has its warning shown and changes nothing.
    bool reverseAudit(const ReversalTexts& texts, const AuditMark::Undo& undo);
    // The same with the shared texts and an undo that never refuses.
    bool reverseAudit(const std::function<void()>& undo);
    // 导出: the open guard, then the grid to the spreadsheet.
    bool exportGrid();
    // 打印: the list print routine (its own guards) over this list's query, the total
    // labels taking the texts of the total panels.
    //   printList(listForm(Fdyghs1), {.titleSuffix = "厂商信息表"});
    void printList(ListPrintForm& form, ListPrint::Job job);

private:
    QToolButton* makeButton(const QString& name, const QString& caption);
    void drawRow(const ui::GridRow& row, ui::CellStyle& style) const;
    void setTotals(const QStringList& sums, bool keepHidden = false);
    // recount(), the cursor then back at position `at` (or the last row, when fewer are left).
    void recountOnRow(int at);
    bool columnHidden(const QString& field) const;
    void showCount();
    Query* query() const { return rows.query; }
};
