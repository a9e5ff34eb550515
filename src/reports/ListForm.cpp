/*
 * Builds each A4 list print form from a ListLayout. The constructor stacks a title band, a boxed
 * column head, a ruled detail row, an optional summary row and a page-number footer, and records
 * each column's head, data text and field. Subclasses then call nameParts to hand these parts to
 * their named members in layout order. Every position is in tenths of a millimetre, converted from
 * the layout's millimetres by tenths.
 */
#include "ListForm.h"
#include "common/PreviewWindow.h"

namespace {

using report::Align;
using report::BandType;
using report::FontSpec;
using report::ShapeKind;

// Texts keep clear of the rules: left-aligned texts start 2 mm in, right-aligned texts end 1.7 mm
// in, and the other side gets 1 mm.
constexpr int Width = 1900;                 // the printable width, in tenths of a millimetre
constexpr int LeftInset = 20, RightInset = 17, Inset = 10;
const FontSpec Song10{QStringLiteral("宋体"), 10};

// Rounds to the nearest tenth: 34.4 mm gives 344 and 63.5 mm gives 635.
int tenths(double mm) { return int(mm * 10 + 0.5); }

// Where a column's data text stands, its cell: left texts start a little inside, right texts
// end a little inside, and every text keeps at least a millimetre from both rules.
QRect textRect(const ListColumn& c, int height, Align align)
{
    // For example, a left-aligned column from 35 to 65 mm runs from 370 to 640.
    const int from = tenths(c.from) + (align == Align::Left ? LeftInset : Inset);
    const int to = tenths(c.to) - (align == Align::Right ? RightInset : Inset);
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
    const auto& laidOut = layout.columns;

    auto* header = QuickRep1->addBand(BandType::PageHeader, 93);
    QRLdw = header->add<report::Label>(QRect(0, 0, Width, 93), QString(), Align::Center,
                                       FontSpec{QStringLiteral("黑体"), 14, true});

    auto* heads = QuickRep1->addBand(BandType::ColumnHeader, 79);
    heads->add<report::Shape>(QRect(0, 0, Width, 79), ShapeKind::TopAndBottom);
    auto* detail = QuickRep1->addBand(BandType::Detail, 61);
    for (size_t i = 0; i < laidOut.size(); ++i) {
        const ListColumn& c = laidOut[i];
        columns.push_back({heads->add<report::Label>(textRect(c, 79, Align::Center), c.title, Align::Center, Song10),
                           detail->add<report::DataText>(textRect(c, 61, c.align), c.align, Song10), c.field});
        // Only inner borders are ruled, so there is no rule after the last column.
        if (i + 1 < laidOut.size()) {
            verticalRule(*heads, tenths(c.to));
            verticalRule(*detail, tenths(c.to));
        }
    }
    bottomRule(*detail);

    if (layout.summary) {
        auto* summary = QuickRep1->addBand(BandType::Summary, 66);
        summary->add<report::Label>(textRect(laidOut.front(), 66, Align::Center), layout.summaryCaption, Align::Center, Song10);
        for (int column : layout.totalColumns)
            totalLabels.push_back(summary->add<report::Label>(textRect(laidOut.at(size_t(column)), 66, Align::Right),
                                                              QString(), Align::Right, Song10));
        // Each inner border is ruled unless its index is listed in summaryOpenBorders.
        for (size_t i = 0; i + 1 < laidOut.size(); ++i)
            if (std::ranges::find(layout.summaryOpenBorders, int(i)) == layout.summaryOpenBorders.end())
                verticalRule(*summary, tenths(laidOut[i].to));
        bottomRule(*summary);
    }

    auto* footer = QuickRep1->addBand(BandType::PageFooter, 53);
    // The page number starts at 182 mm and ends at the 190 mm edge.
    footer->add<report::PageNumber>(QRect(1820, 0, 80, 53), QStringLiteral("（"), Align::Left,
                                    FontSpec{QStringLiteral("宋体"), 9});
}

void TListForm::nameParts(std::initializer_list<report::DataText**> texts, std::initializer_list<report::Label**> totals)
{
    // Texts take the column data texts by position, and totals take the summary labels in
    // totalColumns order, so neither list may be longer than its source.
    auto column = columns.begin();
    for (report::DataText** name : texts)
        *name = (column++)->text;
    auto total = totalLabels.begin();
    for (report::Label** name : totals)
        *name = *total++;
}

void TListForm::QuickRep1Preview(report::PreparedJob& job) { TFdyPreview1::QuickRep1Preview(job); }
