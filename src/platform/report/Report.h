#pragma once
#include "Fonts.h"
#include <QColor>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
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
    // Draws with `origin` the band's top left corner on the page; `page` counts from 1.
    virtual void print(QPainter& painter, QPoint origin, int page) const = 0;
    QRect Geometry;
};

// A text drawn inside its geometry, vertically centred.
class Text : public Printable {
public:
    Text(const QRect& geometry, Align alignment, const FontSpec& font)
        : Printable(geometry), Alignment(alignment), Font(font) {}
    void print(QPainter& painter, QPoint origin, int page) const override;
    Align Alignment;
    FontSpec Font;
    QColor Color = Qt::black;

protected:
    virtual QString text(int page) const = 0;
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
    void print(QPainter& painter, QPoint origin, int page) const override;
    ShapeKind Kind;
};

// Title: first page only. Page header: every page (the first per option). Column header:
// every page under the headers. Detail: once per row. Summary: once after the last row.
// Page footer: at the bottom of every page (the last per option).
enum class BandType { Title, PageHeader, ColumnHeader, Detail, Summary, PageFooter };

class Band {
public:
    Band(BandType type, int height) : Type(type), Height(height) {}
    template <class T, class... Args> T* add(Args&&... args)
    {
        items_.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return static_cast<T*>(items_.back().get());
    }
    void print(QPainter& painter, QPoint origin, int page) const;

    const BandType Type;
    int Height;

private:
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
