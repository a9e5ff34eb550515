/*
 * Fills a list print form from a list's query and previews it. A closed or empty query is refused
 * with the job's own warning text; otherwise the form is titled, bound to the query, given the
 * job's column titles and fields, and its total labels take the job's texts.
 */
#include "ListPrint.h"
#include "data/DataModule.h"
#include "platform/report/Report.h"
#include "platform/ui/Interaction.h"
#include <algorithm>

namespace ListPrint {

void print(ListPrintForm& form, const Job& job)
{
    if (!job.query->Active()) {
        ui::warn(job.notOpenText);
        return;
    }
    if (job.query->IsEmpty()) {
        ui::warn(job.noDataText);
        return;
    }
    if (!DM1->ATdanwei1->Active())
        DM1->ATdanwei1->Open();
    form.QRLdw->Caption = DM1->ATdanwei1->FieldByName(QStringLiteral("mcdy")).AsString() + job.titleSuffix;

    form.QuickRep1->DataSet = job.query;
    // Every data text first gets the form's own field, so a field set by the previous list's job
    // does not carry over.
    for (const ListPrintColumn& column : form.columns) {
        column.text->DataSet = job.query;
        column.text->DataField = column.field;
    }
    for (const Column& own : job.columns) {
        own.head->Caption = own.title;
        const auto column = std::ranges::find(form.columns, own.head, &ListPrintColumn::head);
        if (column != form.columns.end() && !own.field.isEmpty())
            column->text->DataField = own.field;
    }
    // A label beyond the job's totals gets an empty text, since value() answers an empty string
    // out of range.
    for (size_t i = 0; i < form.totalLabels.size(); ++i)
        form.totalLabels[i]->Caption = job.totals.value(qsizetype(i));

    form.QuickRep1->ReportTitle = QStringLiteral("打印预览");
    form.QuickRep1->Preview();
}

}
