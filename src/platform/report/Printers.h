#pragma once
#include <memory>

class QPrinter;

namespace report {

// Where printers come from: the system's (CUPS) printers. Tests install another source.
class PrinterSource {
public:
    virtual ~PrinterSource() = default;
    // The default printer, or nullptr when no printer is installed.
    virtual std::unique_ptr<QPrinter> defaultPrinter();
    // Lets the user set the printer up; answers whether they confirmed.
    virtual bool setup(QPrinter& printer);
};

PrinterSource& printers();
// nullptr restores the system's printers.
void setPrinters(PrinterSource* source);

}
