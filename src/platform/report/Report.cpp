#include "Report.h"
#include "DefaultPreview.h"
#include "PreparedJob.h"
#include "platform/db/Query.h"
#include <QPainter>

namespace report {

void Text::print(QPainter& painter, QPoint origin, int page) const
{
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    painter.setFont(reportFont(Font));
    painter.setPen(Color);
    painter.drawText(Geometry.translated(origin),
                     horizontal[int(Alignment)] | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                     text(page));
}

QString DataText::text(int) const
{
    if (!DataSet || !DataSet->Active() || DataSet->Eof())
        return {};
    // A field the data set does not have prints nothing (a form shared by several queries).
    const int field = DataSet->fieldIndex(DataField);
    return field < 0 ? QString() : DataSet->Fields(field).AsString();
}

void Shape::print(QPainter& painter, QPoint origin, int) const
{
    const QRect r = Geometry.translated(origin);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    switch (Kind) {
    case ShapeKind::TopAndBottom:
        painter.drawLine(r.left(), r.top(), r.left() + r.width(), r.top());
        painter.drawLine(r.left(), r.top() + r.height(), r.left() + r.width(), r.top() + r.height());
        break;
    case ShapeKind::VertLine: {
        const int x = r.left() + r.width() / 2;
        painter.drawLine(x, r.top(), x, r.top() + r.height());
        break;
    }
    case ShapeKind::HorzLine: {
        const int y = r.top() + r.height() / 2;
        painter.drawLine(r.left(), y, r.left() + r.width(), y);
        break;
    }
    case ShapeKind::Rectangle:
        painter.drawRect(QRect(r.topLeft(), r.size()));
        break;
    }
}

void Band::print(QPainter& painter, QPoint origin, int page) const
{
    for (const auto& item : items_)
        item->print(painter, origin, page);
}

Report::Report(QObject* parent) : QObject(parent) {}
Report::~Report() = default;

Band* Report::addBand(BandType type, int height)
{
    std::erase_if(bands_, [type](const auto& b) { return b->Type == type; });
    bands_.push_back(std::make_unique<Band>(type, height));
    return bands_.back().get();
}

Band* Report::band(BandType type) const
{
    for (const auto& b : bands_)
        if (b->Type == type)
            return b.get();
    return nullptr;
}

std::unique_ptr<PreparedJob> Report::prepare() { return std::make_unique<PreparedJob>(*this); }

void Report::Preview()
{
    auto job = prepare();
    if (OnPreview)
        OnPreview(*job);
    else
        DefaultPreview::show(*job);
}

void Report::Print()
{
    auto job = prepare();
    job->print();
}

}
