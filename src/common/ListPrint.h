#pragma once
#include <QString>
#include <QStringList>
#include <vector>

class Query;
namespace report {
class DataText;
class Label;
class Report;
}

// One printed column of a list form: its head (QRL…), its data text (QRD…) and the field the
// text shows (none where the lists sharing the form each give their own).
struct ListPrintColumn {
    report::Label* head;
    report::DataText* text;
    QString field;
};

// What the list print routine fills on an A4 list print form (the forms derive from it).
class ListPrintForm {
public:
    virtual ~ListPrintForm() = default;
    report::Report* QuickRep1 = nullptr;
    report::Label* QRLdw = nullptr;                // the title: shop name and the list's suffix
    std::vector<ListPrintColumn> columns;          // left to right
    std::vector<report::Label*> totalLabels;       // e1, e2, e3
};

namespace ListPrint {

inline const QString NotOpen = QStringLiteral("数据表未打开，请先查询！");
inline const QString NoData = QStringLiteral("没有数据可打印，请先查询！");
inline const QString NoDataStatistics = QStringLiteral("没有数据可打印，请先统计！");
inline const QString NoTickets = QStringLiteral("没有单据可打印，请先查询！");

// A column of a form that several lists share, headed and filled as the printing list says:
// the column of the head `head` (QRL…), its title and its field (none: the form's own). Every
// list printing the form gives the titles of such columns; their fields are the form's own
// again at the next print.
struct Column {
    report::Label* head;
    QString title;
    QString field = {};
};

struct Job {
    Query* query = nullptr;         // the list's shared query, printed in its current order
    QString titleSuffix;            // after the shop's print name, e.g. "厂商信息表"
    QStringList totals = {};        // e1, e2, …: the list's total panels' texts as they stand
    std::vector<Column> columns = {};
    QString notOpenText = NotOpen;
    QString noDataText = NoData;
};

// The 打印 button of a list: refuses an unopened or empty list (warning "警告"), fills the
// form (each data text with its column's field) and previews it.
//   ListPrint::print(listForm(Fdyghs1), {.query = DM1->AQghs1, .titleSuffix = "厂商信息表"});
void print(ListPrintForm& form, const Job& job);

}
