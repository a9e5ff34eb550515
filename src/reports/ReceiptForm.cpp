/*
 * Builds the 57 mm receipt on the report engine. A title band holds the shop name, number, date
 * and column heads, a two-row detail band repeats per ticket line, and a summary band holds the
 * amounts, member, points and two footers. fill reads the shop texts, binds the detail texts to
 * the ticket lines and copies the ticket's strings; it has to run before the report prints.
 * TFdyxsd2 and TFdyxsd3 differ only in the margins they pass.
 */
#include "ReceiptForm.h"
#include "SalesDocument.h"

TFdyxsd2* Fdyxsd2 = nullptr;
TFdyxsd3* Fdyxsd3 = nullptr;

namespace {

using report::Align;
using report::BandType;
using report::FontSpec;

// This is 48 mm of the 57 mm paper, which is exactly what remains after TFdyxsd2's 5 mm and 4 mm
// side margins.
constexpr int Width = 480;    // the narrower receipt's printable width, in tenths of a millimetre
constexpr int Row = 38;
const FontSpec Song9{QStringLiteral("宋体"), 9};
const QString Dashes = QStringLiteral("-----------------------");

// The second row of a ticket line: quantity, price and amount right-aligned in three equal
// cells a millimetre apart, each wide enough for "-99999.99" at full size.
constexpr int Gap = 10;
// (480 − 20) / 3 = 153, so the cells start at 0, 163 and 326, and the last one ends at 479.
constexpr int Figure = (Width - 2 * Gap) / 3;

QRect figure(int i, int top) { return QRect(i * (Figure + Gap), top, Figure, Row); }
QRect line(int top) { return QRect(0, top, Width, Row); }

report::Label* label(report::Band& band, const QRect& r, const QString& text = {}, Align align = Align::Left)
{
    return band.add<report::Label>(r, text, align, Song9);
}

// A caption on the left and its amount right-aligned on the same row.
report::Label* amountRow(report::Band& band, int top, const QString& text)
{
    label(band, QRect(0, top, 260, Row), text);
    // The caption gets the first 26 mm, and the amount gets the remaining 22 mm, right-aligned.
    return label(band, QRect(260, top, Width - 260, Row), {}, Align::Right);
}

}

TReceiptForm::TReceiptForm(const QMargins& margins, QWidget* parent) : QWidget(parent)
{
    hide();
    QuickRep1 = new report::Report(this);
    QuickRep1->PaperSize = QSize(570, 700);
    QuickRep1->Margins = margins;

    // The five rows hold the shop name, number, date, column heads and a dashed line.
    auto* title = QuickRep1->addBand(BandType::Title, 5 * Row);
    QRLdw = label(*title, line(0), {}, Align::Center);
    QRLdw->WordWrap = true;
    label(*title, QRect(0, Row, 100, Row), QStringLiteral("单号："));
    QRLdh2 = label(*title, QRect(100, Row, Width - 100, Row));
    label(*title, QRect(0, 2 * Row, 100, Row), QStringLiteral("日期："));
    QRLrq2 = label(*title, QRect(100, 2 * Row, Width - 100, Row));
    // The first figure cell is split in two, 76 for 品名 and 77 for 数量, so that the quantity head
    // still ends over the quantities below.
    label(*title, QRect(0, 3 * Row, Figure / 2, Row), QStringLiteral("品名"));
    label(*title, QRect(Figure / 2, 3 * Row, Figure - Figure / 2, Row), QStringLiteral("数量"), Align::Right);
    label(*title, figure(1, 3 * Row), QStringLiteral("单价"), Align::Right);
    label(*title, figure(2, 3 * Row), QStringLiteral("金额"), Align::Right);
    label(*title, line(4 * Row), Dashes);

    // Each line takes two rows: the wrapping name across the full width, then the three figures.
    auto* detail = QuickRep1->addBand(BandType::Detail, 2 * Row);
    QRDppgg = detail->add<report::DataText>(line(0), Align::Left, Song9);
    QRDppgg->WordWrap = true;
    QRDsl = detail->add<report::DataText>(figure(0, Row), Align::Right, Song9);
    QRDjg = detail->add<report::DataText>(figure(1, Row), Align::Right, Song9);
    QRDje = detail->add<report::DataText>(figure(2, Row), Align::Right, Song9);

    auto* summary = QuickRep1->addBand(BandType::Summary, 8 * Row);
    label(*summary, line(0), Dashes);
    QRLyf2 = amountRow(*summary, Row, QStringLiteral("应付：人民币"));
    QRLsf2 = amountRow(*summary, 2 * Row, QStringLiteral("付款：人民币"));
    QRLzl2 = amountRow(*summary, 3 * Row, QStringLiteral("找零：人民币"));
    label(*summary, QRect(0, 4 * Row, 100, Row), QStringLiteral("会员："));
    QRLkh2 = label(*summary, QRect(100, 4 * Row, Width - 100, Row));
    QRLkh2->WordWrap = true;
    label(*summary, QRect(0, 5 * Row, 100, Row), QStringLiteral("积分："));
    QRLjf2 = label(*summary, QRect(100, 5 * Row, Width - 100, Row));
    dybz3 = label(*summary, line(6 * Row));
    dybz4 = label(*summary, line(7 * Row));
    dybz3->WordWrap = dybz4->WordWrap = true;
}

void TReceiptForm::fill(const ReceiptTicket& ticket)
{
    // The shop texts are read again on every fill.
    QRLdw->Caption = shopText("mcdy");
    dybz3->Caption = shopText("dybz3");
    dybz4->Caption = shopText("dybz4");
    bindTicketLines(*QuickRep1, {{QRDppgg, "ppgg"}, {QRDsl, "sl"}, {QRDjg, "jg"}, {QRDje, "je"}});

    QRLdh2->Caption = ticket.number;
    QRLrq2->Caption = ticket.time;
    QRLyf2->Caption = ticket.due;
    QRLsf2->Caption = ticket.paid;
    QRLzl2->Caption = ticket.change;
    QRLkh2->Caption = ticket.member;
    QRLjf2->Caption = ticket.points;
}

// The margins are in tenths of a millimetre: 5 mm left and 4 mm right, while TFdyxsd3 uses none.
TFdyxsd2::TFdyxsd2(QWidget* parent) : TReceiptForm(QMargins(50, 0, 40, 0), parent)
{
    bindGlobal(Fdyxsd2);
}

TFdyxsd3::TFdyxsd3(QWidget* parent) : TReceiptForm(QMargins(0, 0, 0, 0), parent)
{
    bindGlobal(Fdyxsd3);
}
