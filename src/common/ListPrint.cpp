#include "ListPrint.h"
#include "data/DataModule.h"
#include "platform/report/Report.h"
#include "platform/ui/Interaction.h"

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

    Q_ASSERT(job.fields.size() == qsizetype(form.dataTexts.size()));
    form.QuickRep1->DataSet = job.query;
    for (size_t i = 0; i < form.dataTexts.size(); ++i) {
        form.dataTexts[i]->DataSet = job.query;
        form.dataTexts[i]->DataField = job.fields.value(qsizetype(i));
    }
    for (const auto& [label, caption] : job.captions)
        label->Caption = caption;
    for (size_t i = 0; i < form.totalLabels.size(); ++i)
        form.totalLabels[i]->Caption = job.totals.value(qsizetype(i));

    form.QuickRep1->ReportTitle = QStringLiteral("打印预览");
    form.QuickRep1->Preview();
}

}
