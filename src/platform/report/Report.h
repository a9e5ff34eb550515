#pragma once
#include "Fonts.h"
#include <QColor>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class Query;

// A banded report: a page, bands stacked on it and printables placed on the bands.
// Every length is in tenths of a millimetre.
namespace report {

class PreparedJob;

enum class Align { Left, Center, Right };

// Something placed on a band at its geometry (relative to the band's top left corner).
class Printable {
public:
    explicit Printable(const QRect& geometry) : Geometry(geometry) {}
    virtual ~Printable() = default;
    // The height it takes for the current row in a cell `width` wide: its geometry's, or
    // more for a text that wraps.
    virtual int height(int /*page*/, int /*width*/) const { return Geometry.height(); }
    // Draws inside `cell`, its place on the page; `page` counts from 1.
    virtual void print(QPainter& painter, const QRect& cell, int page) const = 0;
    QRect Geometry;
};

// A text drawn inside its cell, vertically centred, and never beyond it: a text too wide
// shrinks a little and is then cut short with "…"; a figure (a number, an amount, a code, a
// date) is never cut and shrinks as far as it must. A text that wraps continues on further
// rows of its height instead.
class Text : public Printable {
public:
    Text(const QRect& geometry, Align alignment, const FontSpec& font)
        : Printable(geometry), Alignment(alignment), Font(font) {}
    int height(int page, int width) const override;
    void print(QPainter& painter, const QRect& cell, int page) const override;
    Align Alignment;
    FontSpec Font;
    QColor Color = Qt::black;
    bool WordWrap = false;

protected:
    virtual QString text(int page) const = 0;

private:
    QStringList rows(int page, int width) const;
    void printRow(QPainter& painter, const QRect& cell, const QString& row) const;
};

// A label: a fixed caption, or one the program sets before printing.
class Label : public Text {
public:
    Label(const QRect& geometry, const QString& caption, Align alignment, const FontSpec& font)
        : Text(geometry, alignment, font), Caption(caption) {}
    QString Caption;

protected:
    QString text(int) const override { return Caption; }
};

// The current row's text of a field of a data set (both set by the program before printing).
class DataText : public Text {
public:
    using Text::Text;
    Query* DataSet = nullptr;
    QString DataField;

protected:
    QString text(int) const override;
};

// The page number after a fixed prefix (the caption).
class PageNumber : public Label {
public:
    using Label::Label;

protected:
    QString text(int page) const override { return Caption + QString::number(page); }
};

// Lines and boxes: lines along the top and bottom edges, a vertical or horizontal line
// through the middle, or a rectangle.
enum class ShapeKind { TopAndBottom, VertLine, HorzLine, Rectangle };

class Shape : public Printable {
public:
    Shape(const QRect& geometry, ShapeKind kind) : Printable(geometry), Kind(kind) {}
    void print(QPainter& painter, const QRect& cell, int page) const override;
    ShapeKind Kind;
};

// Title: first page only. Page header: every page (the first per option). Column header:
// every page under the headers. Detail: once per row. Summary: once after the last row.
// Page footer: at the bottom of every page (the last per option).
enum class BandType { Title, PageHeader, ColumnHeader, Detail, Summary, PageFooter };

// A band grows by the further rows of its wrapped texts, and what stands below such a text
// moves down as much; every printable on it is cut at the printable width.
class Band {
public:
    Band(BandType type, int height) : Type(type), Height(height) {}
    template <class T, class... Args> T* add(Args&&... args)
    {
        items_.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return static_cast<T*>(items_.back().get());
    }
    // The height the band takes for the current row, `width` the printable width.
    int height(int page, int width) const;
    // Prints the current row with the band's top left corner at `origin`; answers its height.
    int print(QPainter& painter, QPoint origin, int page, int width) const;

    const BandType Type;
    int Height;

private:
    // Each printable's place in the band for the current row, and the band's height.
    struct Layout {
        std::vector<QRect> cells;
        int height;
    };
    Layout layout(int page, int width) const;

    std::vector<std::unique_ptr<Printable>> items_;
};

class Report : public QObject {
    Q_OBJECT
public:
    explicit Report(QObject* parent = nullptr);
    ~Report() override;

    // Page: A4 portrait with 10 mm margins unless the form says otherwise.
    QSize PaperSize{2100, 2970};
    QMargins Margins{100, 100, 100, 100};   // left, top, right, bottom
    int printableWidth() const { return PaperSize.width() - Margins.left() - Margins.right(); }
    bool FirstPageHeader = true;            // the page header on the first page too
    bool LastPageFooter = true;             // the page footer on the last page too

    // The detail band repeats once per row of this query, in its current order, from its first row.
    Query* DataSet = nullptr;
    // What the preview shows as its caption.
    QString ReportTitle;

    // One band of each type; adding a type again replaces it.
    Band* addBand(BandType type, int height);
    Band* band(BandType type) const;

    // The preview hook: receives the job to show. Without one the engine's own preview runs.
    std::function<void(PreparedJob&)> OnPreview;

    // A job over this report; its pages are built by the first call that needs them.
    std::unique_ptr<PreparedJob> prepare();
    void Preview();
    // Prints straight to the default printer; throws ReportError when that fails.
    void Print();

private:
    std::vector<std::unique_ptr<Band>> bands_;
};

}
