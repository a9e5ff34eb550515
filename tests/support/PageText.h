/*
 * Replays a recorded page through a paint device whose engine records instead of drawing. Each
 * text item becomes a Run, placed by the painter's transform and kept with its width, its font and
 * the clip that was current when it was drawn. Each line and polygon edge becomes a QLineF in
 * `lines`. Once the constructor returns, rows, find, misplaced and verticalLinesAt only read these
 * two vectors.
 */
#pragma once
#include "platform/report/PreparedJob.h"
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QStringList>
#include <QTextItem>
#include <map>
#include <ostream>
#include <vector>

// Lets googletest show a QString in a failing assertion as quoted text instead of raw bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// What a recorded page draws, replayed in its own units (tenths of a millimetre): the texts
// line by line and the rules.
class PageText {
public:
    struct Run {
        double x, y, width;
        QString text;
        QFont font;
        QRectF clip;   // the clip the text was drawn in (its cell); null when none
    };
    std::vector<Run> runs;
    std::vector<QLineF> lines;

    explicit PageText(const QPicture& page)
    {
        // Declared before the painter, so the painter is destroyed and ends first, while the
        // device and its engine still exist.
        Device device(*this);
        QPainter painter(&device);
        report::playPage(painter, page, 1.0);
    }

    // The texts by baseline from top to bottom; runs on one baseline joined left to right,
    // with a blank where they do not touch.
    QStringList rows() const
    {
        // Runs are grouped by their rounded baseline, so 99.6 and 100.4 share row 100, while 100.5
        // goes to 101; the map's order puts rows top to bottom.
        std::map<long, std::vector<const Run*>> byLine;
        for (const Run& r : runs)
            byLine[std::lround(r.y)].push_back(&r);
        QStringList out;
        for (auto& [y, line] : byLine) {
            std::sort(line.begin(), line.end(), [](auto a, auto b) { return a->x < b->x; });
            QString row;
            double end = -1e9;
            for (const Run* r : line) {
                // A gap of more than 2 units adds a blank: after a run at 10 of width 30, which
                // ends at 40, a run at 41 is joined directly, but one at 43 gets a blank.
                if (!row.isEmpty() && r->x - end > 2)
                    row += QLatin1Char(' ');
                row += r->text;
                end = r->x + r->width;
            }
            out << row;
        }
        return out;
    }
    // The first run whose text is `text` (nullptr when none).
    const Run* find(const QString& text) const
    {
        for (const Run& r : runs)
            if (r.text == text)
                return &r;
        return nullptr;
    }
    // What is wrong with how the texts sit: a text not drawn in a cell, wider than its cell or
    // reaching past `printableWidth` from `left`, or two texts of one row overlapping. Empty
    // when every text stays in its cell and apart.
    QStringList misplaced(double left, double printableWidth) const
    {
        QStringList out;
        auto at = [](const Run& r) { return QStringLiteral("\"%1\" %2..%3").arg(r.text).arg(r.x).arg(r.x + r.width); };
        for (const Run& r : runs) {
            // A null clip means no clip was set when the text was drawn, as updateState leaves it.
            if (r.clip.isNull())
                out << at(r) + QStringLiteral(" has no cell");
            else if (r.x < r.clip.left() - 0.5 || r.x + r.width > r.clip.right() + 0.5)
                out << at(r) + QStringLiteral(" leaves its cell %1..%2").arg(r.clip.left()).arg(r.clip.right());
            // The 0.5-unit tolerance absorbs rounding in the mapped positions.
            if (r.x < left - 0.5 || r.x + r.width > left + printableWidth + 0.5)
                out << at(r) + QStringLiteral(" leaves the printable width");
        }
        for (size_t i = 0; i < runs.size(); ++i)
            for (size_t j = i + 1; j < runs.size(); ++j) {
                const Run &a = runs[i], &b = runs[j];
                // Runs that only touch do not count: [10,40] and [40,60] give 40.5 < 40, which is
                // false.
                if (std::lround(a.y) == std::lround(b.y) && a.x + 0.5 < b.x + b.width && b.x + 0.5 < a.x + a.width)
                    out << at(a) + QStringLiteral(" overlaps ") + at(b);
            }
        return out;
    }
    int verticalLinesAt(double x) const
    {
        return int(std::count_if(lines.begin(), lines.end(), [x](const QLineF& l) {
            // Only exactly vertical lines count, within 0.6 of `x`; a rule recorded twice, or a
            // polygon edge, counts once per entry.
            return l.x1() == l.x2() && std::abs(l.x1() - x) < 0.6;
        }));
    }

private:
    class Engine : public QPaintEngine {
    public:
        // Claiming every feature keeps QPainter from emulating features through other calls, so
        // draws reach these overrides.
        explicit Engine(PageText& out) : QPaintEngine(AllFeatures), out_(out) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        // Keeps the current clip as a rectangle in page units, mapped by the state's transform; a
        // region or path clip is reduced to its bounding box.
        void updateState(const QPaintEngineState& s) override
        {
            const auto dirty = s.state();
            if (dirty & (DirtyClipRegion | DirtyClipPath)) {
                if (s.clipOperation() == Qt::NoClip)
                    clip_ = QRectF();
                else
                    clip_ = s.transform().mapRect(dirty & DirtyClipRegion ? QRectF(s.clipRegion().boundingRect())
                                                                          : s.clipPath().boundingRect());
            }
            if ((dirty & DirtyClipEnabled) && !s.isClipEnabled())
                clip_ = QRectF();
        }
        // Pictures are not recorded; only texts and lines matter here.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            // `state` is the painter state QPaintEngine holds during the draw; its transform maps
            // to page units.
            const QPointF at = state->transform().map(p);
            out_.runs.push_back({at.x(), at.y(), item.width(), item.text(), item.font(), clip_});
        }
        void drawLines(const QLineF* lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                out_.lines.push_back(state->transform().map(lines[i]));
        }
        void drawLines(const QLine* lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                out_.lines.push_back(state->transform().map(QLineF(lines[i])));
        }
        // Records the edge between each pair of consecutive points, count − 1 lines, with no edge
        // from the last point back to the first.
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
        {
            for (int i = 0; i + 1 < count; ++i)
                out_.lines.push_back(state->transform().map(QLineF(points[i], points[i + 1])));
        }
        Type type() const override { return User; }

    private:
        PageText& out_;
        QRectF clip_;
    };
    class Device : public QPaintDevice {
    public:
        explicit Device(PageText& out) : engine_(out) {}
        // The engine is `mutable` because this override is const.
        QPaintEngine* paintEngine() const override { return &engine_; }

    protected:
        int metric(PaintDeviceMetric m) const override
        {
            switch (m) {
            case PdmWidth: return 2100;
            case PdmHeight: return 2970;
            case PdmWidthMM: return 210;
            case PdmHeightMM: return 297;
            // 2100 units across at 254 dots per inch is about 8.27 inches, or 210 mm, so one unit
            // is a tenth of a millimetre.
            case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 254;
            case PdmDepth: return 32;
            case PdmNumColors: return INT_MAX;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
            }
            return 0;
        }

    private:
        mutable Engine engine_;
    };
};
