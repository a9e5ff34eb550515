/*
 * Builds the 241 × 93 mm sales document, plus two helpers that the ticket forms share. shopText
 * reads the shop information, and bindTicketLines points a report at DM1->AQxsc1. The constructor
 * lays out the bands on a five-column grid, and fill sets the captions; fill has to run before the
 * document prints or previews.
 */
#include "SalesDocument.h"
#include "common/AmountInWords.h"
#include "common/LoggedIn.h"
#include "common/PreviewWindow.h"
#include "data/DataModule.h"

TFdyxsd1* Fdyxsd1 = nullptr;

namespace {

using report::Align;
using report::BandType;
using report::FontSpec;
using report::ShapeKind;

// The 2410 paper width less the 400 left margin; the right margin is zero.
constexpr int Width = 2010;   // 241 mm less the 40 mm left margin, in tenths of a millimetre
const FontSpec Song10{QStringLiteral("宋体"), 10};
const FontSpec Song9{QStringLiteral("宋体"), 9};

// The columns: name, unit, quantity, price, amount (left edges; the last ends at Width).
constexpr int Columns[] = {0, 820, 1060, 1360, 1660, Width};
constexpr int Inset = 20;

QRect cell(int column, int height, Align align)
{
    // For example, the right-aligned quantity cell runs from 1060 to 1340, and the left-aligned
    // name cell runs from 20 to 820.
    int from = Columns[column], to = Columns[column + 1];
    if (align == Align::Left)
        from += Inset;
    if (align == Align::Right)
        to -= Inset;
    return QRect(from, 0, to - from, height);
}

void rules(report::Band& band)
{
    // The loop skips the entries 0 and Width, so only the four inner borders are ruled; the outer
    // edges come from the head's rectangle and the detail's own edge lines.
    for (int i = 1; i < std::ssize(Columns) - 1; ++i)
        band.add<report::Shape>(QRect(Columns[i] - 1, 0, 2, band.Height), ShapeKind::VertLine);
}

report::Label* caption(report::Band& band, const QRect& r, const QString& text, Align align = Align::Left,
                       const FontSpec& font = Song10)
{
    return band.add<report::Label>(r, text, align, font);
}

}

QString shopText(const char* column)
{
    // The table is opened on first use, and the value comes from its current row.
    if (!DM1->ATdanwei1->Active())
        DM1->ATdanwei1->Open();
    return DM1->ATdanwei1->FieldByName(QLatin1String(column)).AsString();
}

void bindTicketLines(report::Report& report, std::initializer_list<std::pair<report::DataText*, const char*>> texts)
{
    // The report and every text point at the same data set, so the detail band repeats for each
    // ticket line.
    report.DataSet = DM1->AQxsc1;
    for (auto [text, field] : texts) {
        text->DataSet = DM1->AQxsc1;
        text->DataField = QLatin1String(field);
    }
}

TFdyxsd1::TFdyxsd1(QWidget* parent) : QWidget(parent)
{
    bindGlobal(Fdyxsd1);
    hide();
    QuickRep1 = new report::Report(this);
    // The paper is 241 × 93 mm, with a 40 mm left margin and 10 mm top and bottom margins.
    QuickRep1->PaperSize = QSize(2410, 930);
    QuickRep1->Margins = QMargins(400, 100, 0, 100);
    QuickRep1->OnPreview = &TFdyPreview1::QuickRep1Preview;

    auto* title = QuickRep1->addBand(BandType::Title, 200);
    QRLdw = caption(*title, QRect(0, 0, Width, 80), QString(), Align::Center, FontSpec{QStringLiteral("黑体"), 14, true});
    caption(*title, QRect(0, 85, 100, 55), QStringLiteral("单号:"));
    QRLdh2 = caption(*title, QRect(100, 85, 900, 55), QString());
    caption(*title, QRect(1060, 85, 100, 55), QStringLiteral("日期:"));
    QRLrq2 = caption(*title, QRect(1160, 85, 850, 55), QString());
    caption(*title, QRect(0, 140, 100, 55), QStringLiteral("顾客:"));
    // The customer (name, address, telephone) and the remark each wrap in their own space.
    QRLkh2 = caption(*title, QRect(100, 140, 900, 55), QString());
    caption(*title, QRect(1060, 140, 100, 55), QStringLiteral("备注:"));
    QRLbz2 = caption(*title, QRect(1160, 140, 850, 55), QString());
    QRLkh2->WordWrap = QRLbz2->WordWrap = true;

    auto* heads = QuickRep1->addBand(BandType::ColumnHeader, 60);
    heads->add<report::Shape>(QRect(0, 0, Width, 60), ShapeKind::Rectangle);
    const QString titles[] = {QStringLiteral("商品名称"), QStringLiteral("单位"), QStringLiteral("数  量"),
                              QStringLiteral("单  价"), QStringLiteral("金  额")};
    for (int i = 0; i < std::ssize(titles); ++i)
        caption(*heads, cell(i, 60, Align::Center), titles[i], Align::Center);
    rules(*heads);

    auto* detail = QuickRep1->addBand(BandType::Detail, 55);
    const Align aligns[] = {Align::Left, Align::Center, Align::Right, Align::Right, Align::Right};
    report::DataText* texts[std::size(aligns)];
    for (int i = 0; i < std::ssize(aligns); ++i)
        texts[i] = detail->add<report::DataText>(cell(i, 55, aligns[i]), aligns[i], Song10);
    // The names run from QRD3 to QRD7 in column order: name, unit, quantity, price and amount.
    QRD3 = texts[0], QRD4 = texts[1], QRD5 = texts[2], QRD6 = texts[3], QRD7 = texts[4];
    // The detail's outer edges are drawn here because rules skips them; the right edge sits inside
    // Width.
    detail->add<report::Shape>(QRect(0, 0, 2, 55), ShapeKind::VertLine);
    detail->add<report::Shape>(QRect(Width - 2, 0, 2, 55), ShapeKind::VertLine);
    rules(*detail);
    detail->add<report::Shape>(QRect(0, 54, Width, 2), ShapeKind::HorzLine);

    auto* summary = QuickRep1->addBand(BandType::Summary, 180);
    caption(*summary, QRect(Inset, 0, 100, 55), QStringLiteral("合计:"));
    // The amount in words runs from 12 mm to the start of the quantity column.
    QRLdx = caption(*summary, QRect(120, 0, Columns[2] - 120, 55), QString());
    // e1 and e2 use the same cells as the quantity and amount data texts.
    e1 = caption(*summary, cell(2, 55, Align::Right), QString(), Align::Right);
    e2 = caption(*summary, cell(4, 55, Align::Right), QString(), Align::Right);
    caption(*summary, QRect(Inset, 60, 100, 55), QStringLiteral("业务:"));
    QRLjsr2 = caption(*summary, QRect(120, 60, 700, 55), QString());
    caption(*summary, QRect(1060, 60, 100, 55), QStringLiteral("制单:"));
    QRLyhm2 = caption(*summary, QRect(1160, 60, 850, 55), QString());
    dybz1 = caption(*summary, QRect(Inset, 120, 990, 50), QString(), Align::Left, Song9);
    dybz2 = caption(*summary, QRect(1060, 120, 950, 50), QString(), Align::Left, Song9);
}

void TFdyxsd1::fill(const SalesDocumentTicket& ticket)
{
    QRLdw->Caption = shopText("mcdy") + QStringLiteral("销售单");
    dybz1->Caption = shopText("dybz1");
    dybz2->Caption = shopText("dybz2");
    bindTicketLines(*QuickRep1, {{QRD3, "ppgg"}, {QRD4, "dw"}, {QRD5, "sl"}, {QRD6, "jg"}, {QRD7, "je"}});

    QRLrq2->Caption = ticket.date;
    QRLdh2->Caption = ticket.number;
    QRLkh2->Caption = ticket.customer;
    QRLjsr2->Caption = ticket.salesperson;
    QRLbz2->Caption = ticket.remark;
    e1->Caption = ticket.totalQuantity;
    e2->Caption = QStringLiteral("￥") + ticket.totalAmount;
    // A total that cannot be parsed counts as zero. A negative total is spelled out from its
    // absolute value with (退) added, so -12.50 gives the words for 12.50 followed by (退).
    const Currency total = Currency::parse(ticket.totalAmount).value_or(Currency());
    QRLdx->Caption = total >= Currency() ? QStringLiteral("(大写)") + AmountInWords(total)
                                         : QStringLiteral("(大写)") + AmountInWords(-total) + QStringLiteral("(退)");
    // The operator comes from the logged-in session, not from the ticket.
    QRLyhm2->Caption = LoggedIn::operatorName;
}
