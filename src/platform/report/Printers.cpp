/*
 * Gives out printers through a replaceable source. The system source takes the default printer, or
 * the first available one when there is no default, and runs the standard print dialog for setup.
 */
#include "Printers.h"
#include "platform/ui/Interaction.h"
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace report {

std::unique_ptr<QPrinter> PrinterSource::defaultPrinter()
{
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const auto all = QPrinterInfo::availablePrinters();
        if (all.isEmpty())
            return nullptr;
        info = all.first();
    }
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

bool PrinterSource::setup(QPrinter& printer)
{
    QPrintDialog dialog(&printer);
    return ui::runModal(&dialog) == QDialog::Accepted;
}

namespace {
PrinterSource systemPrinters;
PrinterSource* current = &systemPrinters;
}

PrinterSource& printers() { return *current; }
// A null source brings back the system source; the source passed in is never deleted here.
void setPrinters(PrinterSource* source) { current = source ? source : &systemPrinters; }

}
