#pragma once
#include "common/ListPrint.h"
#include "platform/report/Report.h"
#include "platform/ui/Forms.h"
#include <QWidget>
#include <initializer_list>
#include <vector>

// One column of an A4 list form: its head, the field its data text shows (none where the
// lists sharing the form give their own), its span in millimetres from the left edge of the
// printable width (190 mm) and the alignment of its data text.
struct ListColumn {
    QString title;
    QString field;
    double from, to;
    report::Align align;
};

// The layout of an A4 list form beyond its columns.
struct ListLayout {
    std::vector<ListColumn> columns;
    // With a summary band: its caption under the first column, and the columns (by index)
    // whose totals e1, e2, … stand under them.
    bool summary = false;
    QString summaryCaption = QStringLiteral("总计");
    std::vector<int> totalColumns = {};
    // Column borders (by the index of the column they end) left without a rule in the summary band.
    std::vector<int> summaryOpenBorders = {};
};

// The hidden print form shared by the list forms: A4 portrait, 10 mm margins; the title
// QRLdw in 黑体 14 pt bold; a boxed head of column titles; one ruled row per record with the
// data texts QRD…; the totals row; the page number after "（" at the foot. A list's form is
// its layout and the names of its parts:
//   TFdyghs1::TFdyghs1() : TListForm({.columns = {{"名称", "mc", 0, 50, Align::Left}, …}})
//   { nameParts({&QRD1, &QRD2, …}, {&e1, …}); }
// and its list prints it with ListPrint::print (common/ListPrint.h).
class TListForm : public QWidget, public ListPrintForm, public ui::GlobalPointer {
    Q_OBJECT
public:
    explicit TListForm(const ListLayout& layout, QWidget* parent = nullptr);

protected:
    // Gives the data texts and the totals their component names, left to right.
    void nameParts(std::initializer_list<report::DataText**> texts, std::initializer_list<report::Label**> totals = {});
    // The head of a column (from 0): its title label QRL….
    report::Label* head(size_t column) const { return columns.at(column).head; }

    // The preview hook: the pages in the shared preview window.
    static void QuickRep1Preview(report::PreparedJob& job);
};

// A list's print form, kept in its global: the one start-up made, or one made here on first
// use, so that a list never prints through a form that is not there.
//   printList(listForm(Fdyghs1), {…});
template <class Form> Form& listForm(Form*& global)
{
    if (!global)
        global = new Form;
    return *global;
}
