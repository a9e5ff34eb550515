#pragma once
#include "platform/report/Printers.h"
#include <QFile>
#include <QPrinter>
#include <memory>

// Stands in for the system's printers: the default printer writes a PDF file, or, with no
// file given, no printer is installed. Printer setup answers from `accept`.
class PdfPrinters : public report::PrinterSource {
public:
    explicit PdfPrinters(QString file = {}) : file_(std::move(file)) { report::setPrinters(this); }
    ~PdfPrinters() override { report::setPrinters(nullptr); }
    std::unique_ptr<QPrinter> defaultPrinter() override
    {
        if (file_.isEmpty())
            return nullptr;
        auto p = std::make_unique<QPrinter>();
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(file_);
        return p;
    }
    bool setup(QPrinter&) override
    {
        ++setups;
        return accept;
    }
    bool accept = true;
    int setups = 0;

    // The number of pages in a PDF file written by Qt (-1 when there is no file).
    static int pages(const QString& file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        return int(f.readAll().count("/Type /Page\n"));
    }

private:
    QString file_;
};
