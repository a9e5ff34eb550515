#pragma once
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class Query;
namespace report {
class DataText;
class Label;
class Report;
}

// What the list print routine fills on an A4 list print form (the forms derive from it).
class ListPrintForm {
public:
    virtual ~ListPrintForm() = default;
    report::Report* QuickRep1 = nullptr;
    report::Label* QRLdw = nullptr;                // the title: shop name and the list's suffix
    std::vector<report::DataText*> dataTexts;      // QRD…, left to right
    std::vector<report::Label*> totalLabels;       // e1, e2, e3
};

namespace ListPrint {

inline const QString NotOpen = QStringLiteral("数据表未打开，请先查询！");
inline const QString NoData = QStringLiteral("没有数据可打印，请先查询！");
inline const QString NoDataStatistics = QStringLiteral("没有数据可打印，请先统计！");
inline const QString NoTickets = QStringLiteral("没有单据可打印，请先查询！");

struct Job {
    Query* query = nullptr;         // the list's shared query, printed in its current order
    QString titleSuffix;            // after the shop's print name, e.g. "厂商信息表"
    QStringList fields;             // the field of each data text, left to right
    QStringList totals = {};        // e1, e2, …: the list's total panels' texts as they stand
    // Column titles that a form shared by several lists takes from its caller.
    std::vector<std::pair<report::Label*, QString>> captions = {};
    QString notOpenText = NotOpen;
    QString noDataText = NoData;
};

// The 打印 button of a list: refuses an unopened or empty list (warning "警告"), fills the
// form and previews it.
//   ListPrint::print(listForm(Fdyghs1), {.query = DM1->AQghs1, .titleSuffix = "厂商信息表",
//                                        .fields = {"mc", "lxr", "lxdh", "lxdz"}});
void print(ListPrintForm& form, const Job& job);

}
