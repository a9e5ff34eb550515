#include "ListForm.h"
#include "common/PreviewWindow.h"

namespace {

using report::Align;
using report::BandType;
using report::FontSpec;
using report::ShapeKind;

constexpr int Width = 1900;                 // the printable width, in tenths of a millimetre
constexpr int LeftInset = 20, RightInset = 17;
const FontSpec Song10{QStringLiteral("宋体"), 10};

int tenths(double mm) { return int(mm * 10 + 0.5); }

// Where a column's data text stands: left texts start a little inside, right texts end a
// little inside, centred texts take the whole span.
QRect textRect(const ListColumn& c, int height)
{
    int from = tenths(c.from), to = tenths(c.to);
    if (c.align == Align::Left)
        from += LeftInset;
    if (c.align == Align::Right)
        to -= RightInset;
    return QRect(from, 0, to - from, height);
}

void verticalRule(report::Band& band, int x)
{
    band.add<report::Shape>(QRect(x - 1, 0, 2, band.Height), ShapeKind::VertLine);
}

void bottomRule(report::Band& band)
{
    band.add<report::Shape>(QRect(0, band.Height - 1, Width, 2), ShapeKind::HorzLine);
}

}

TListForm::TListForm(const ListLayout& layout, QWidget* parent) : QWidget(parent)
{
    hide();
    QuickRep1 = new report::Report(this);
    QuickRep1->OnPreview = &TListForm::QuickRep1Preview;
    const auto& columns = layout.columns;

    auto* header = QuickRep1->addBand(BandType::PageHeader, 93);
    QRLdw = header->add<report::Label>(QRect(0, 0, Width, 93), QString(), Align::Center,
                                       FontSpec{QStringLiteral("黑体"), 14, true});

    auto* heads = QuickRep1->addBand(BandType::ColumnHeader, 79);
    heads->add<report::Shape>(QRect(0, 0, Width, 79), ShapeKind::TopAndBottom);
    auto* detail = QuickRep1->addBand(BandType::Detail, 61);
    for (size_t i = 0; i < columns.size(); ++i) {
        const ListColumn& c = columns[i];
        columnTitles.push_back(heads->add<report::Label>(QRect(tenths(c.from), 0, tenths(c.to) - tenths(c.from), 79),
                                                         c.title, Align::Center, Song10));
        dataTexts.push_back(detail->add<report::DataText>(textRect(c, 61), c.align, Song10));
        if (i + 1 < columns.size()) {
            verticalRule(*heads, tenths(c.to));
            verticalRule(*detail, tenths(c.to));
        }
    }
    bottomRule(*detail);

    if (layout.summary) {
        auto* summary = QuickRep1->addBand(BandType::Summary, 66);
        const ListColumn& first = columns.front();
        summary->add<report::Label>(QRect(tenths(first.from), 0, tenths(first.to) - tenths(first.from), 66),
                                    layout.summaryCaption, Align::Center, Song10);
        for (int column : layout.totalColumns) {
            ListColumn under = columns.at(size_t(column));
            under.align = Align::Right;
            totalLabels.push_back(summary->add<report::Label>(textRect(under, 66), QString(), Align::Right, Song10));
        }
        for (size_t i = 0; i + 1 < columns.size(); ++i)
            if (std::ranges::find(layout.summaryOpenBorders, int(i)) == layout.summaryOpenBorders.end())
                verticalRule(*summary, tenths(columns[i].to));
        bottomRule(*summary);
    }

    auto* footer = QuickRep1->addBand(BandType::PageFooter, 53);
    footer->add<report::PageNumber>(QRect(1820, 0, 80, 53), QStringLiteral("（"), Align::Left,
                                    FontSpec{QStringLiteral("宋体"), 9});
}

TListForm::~TListForm() = default;

void TListForm::QuickRep1Preview(report::PreparedJob& job) { TFdyPreview1::QuickRep1Preview(job); }
