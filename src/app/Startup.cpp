#include "Startup.h"
#include "Login.h"
#include "MainWindow.h"
#include "Navigation.h"
#include "Splash.h"
#include "Termination.h"
#include "admin/Leftovers.h"
#include "common/PreviewWindow.h"
#include "data/DataModule.h"
#include "platform/device/Pause.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"
#include "reports/DetailListForm.h"
#include "reports/GiftPrintForm.h"
#include "reports/GoodsPrintForm.h"
#include "reports/CommissionPrintForm.h"
#include "reports/DebtPrintForms.h"
#include "reports/ExchangePrintForm.h"
#include "reports/IncomeExpensePrintForm.h"
#include "reports/MemberPrintForm.h"
#include "reports/PurchaseStatForm.h"
#include "reports/ReceiptForm.h"
#include "reports/SalesDocument.h"
#include "reports/StockPrintForm.h"
#include "reports/SalesStatPrintForm.h"
#include "reports/SalesTicketPrintForm.h"
#include "reports/VendorPrintForm.h"
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Startup {

namespace {

void showSplash()
{
    Fqd1 = new TFqd1;
    Fqd1->show();
    Fqd1->repaint();
    QApplication::processEvents();
    Pause::sleep(1000);
}

void freeSplash()
{
    Fqd1->hide();
    QApplication::processEvents();
    delete Fqd1;
}

// The windows that live for the whole run, in their order: the data module first, since the
// main window reads the shop name while it is created.
bool createWindows()
{
    DM1 = new TDM1(qApp);
    Leftovers::removeAtStart();
    if (!DM1->DataModuleCreate())
        return false;
    Fmain1 = new TFmain1;
    if (!Fmain1->FormCreate())
        return false;
    // The print forms and the navigation chart follow here: TFdyghs1, TFdysp1, TFdyPreview1,
    // TFdaohang1, TFdycgfx1, TFdyxstj2, TFdycgtj1, TFdykh1, TFdykc1, TFdyzp1, TFdyfkfx1,
    // TFdyyffx1, TFdyxsgl1, TFdyszfx1, TFdydui1, TFdyxsd1, TFdyxstj1, TFdyxsd2, TFdyxsd3.
    Fdyghs1 = new TFdyghs1;
    Fdysp1 = new TFdysp1;
    FdyPreview1 = new TFdyPreview1;
    Fdaohang1 = new TFdaohang1;
    Fmain1->addChild(Fdaohang1);
    Fdycgfx1 = new TFdycgfx1;
    Fdyxstj2 = new TFdyxstj2;
    Fdycgtj1 = new TFdycgtj1;
    Fdykh1 = new TFdykh1;
    Fdykc1 = new TFdykc1;
    Fdyzp1 = new TFdyzp1;
    Fdyfkfx1 = new TFdyfkfx1;
    Fdyyffx1 = new TFdyyffx1;
    Fdyxsgl1 = new TFdyxsgl1;
    Fdyszfx1 = new TFdyszfx1;
    Fdydui1 = new TFdydui1;
    Fdyxsd1 = new TFdyxsd1;
    Fdyxstj1 = new TFdyxstj1;
    Fdyxsd2 = new TFdyxsd2;
    Fdyxsd3 = new TFdyxsd3;
    return true;
}

}

void useChinese()
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    static QTranslator* toolkit = nullptr;
    if (toolkit)
        return;
    auto* translator = new QTranslator(qApp);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), folder)) {
        // An installation fault, not the operator's: the program still runs, with the
        // toolkit's own texts in English.
        qWarning("Chinese toolkit translations not found in %s", qPrintable(folder));
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    toolkit = translator;
}

bool start()
{
    useChinese();
    App::ResetTermination();
    showSplash();
    const bool created = createWindows();
    freeSplash();
    if (!created)
        return false;
    Fdl1 = new TFdl1;
    ui::runModal(Fdl1);
    delete Fdl1;
    if (App::Terminated())
        return false;
    ui::maximize(*Fmain1);
    Fmain1->show();
    return true;
}

int run()
{
    return start() ? QApplication::exec() : 0;
}

}
