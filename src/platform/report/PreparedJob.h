#pragma once
#include <QMargins>
#include <QObject>
#include <QPicture>
#include <QSize>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace report {

inline const QString NoPrinter = QStringLiteral("找不到打印机，请安装打印机！");
inline const QString PrintFailed = QStringLiteral("打印失败！");

// A failure to print (no printer, the printer refused the job).
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// Draws a recorded page at a scale given in device pixels per tenth of a millimetre.
void playPage(QPainter& painter, const QPicture& page, double pixelsPerTenth);

// The pages of a report, each a recorded picture in tenths of a millimetre. They are built
// once, by the first call of generate(), which hands the job to its builder; showing,
// printing and writing replay them.
class PreparedJob : public QObject {
    Q_OBJECT
public:
    // Puts the pages onto the job with addPage, and emits progress over its rows.
    using Builder = std::function<void(PreparedJob&)>;
    // The report prints between `margins` of the paper (tenths of a millimetre).
    PreparedJob(QSize paper, QMargins margins, QString title, Builder build);
    ~PreparedJob() override;

    void generate();   // emits pageAdded as each page is done, and progress over the rows
    // The builder's part: a finished page after the others.
    void addPage(const QPicture& page);
    int PageCount() const { return int(pages_.size()); }
    const QPicture& page(int number) const { return pages_.at(number - 1); }   // from 1
    QSize paperSize() const { return paper_; }
    QString title() const { return title_; }

    // A page as it goes to a printer that cannot print within `unprintable` millimetres of the
    // paper's edges: the report's area between its margins moved inwards as far as it must and
    // its margins allow, and made smaller only where the printable area is narrower or shorter.
    QPicture printablePage(int number, const QMarginsF& unprintable) const;

    // Lets the user set up the job's printer (the default printer); answers false when no
    // printer is installed.
    bool setupPrinter();
    // Prints every page on the job's printer; throws ReportError when no printer takes it.
    void print();
    // Writes every page as a PDF file; throws ReportError when the file cannot be written.
    void writePdf(const QString& fileName);

signals:
    void pageAdded(int pageCount);
    void progress(int percent);

private:
    void render(QPagedPaintDevice& device);
    QPrinter* printer();

    Builder build_;
    QSize paper_;
    QMargins margins_;
    QString title_;
    std::vector<QPicture> pages_;
    bool generated_ = false;
    std::unique_ptr<QPrinter> printer_;
};

}
