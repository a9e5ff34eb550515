#include "Startup.h"
#include "Splash.h"
#include "data/DataModule.h"
#include "platform/device/Pause.h"
#include <QApplication>

namespace Startup {

int run()
{
    Fqd1 = new TFqd1;
    Fqd1->show();
    Fqd1->repaint();
    QApplication::processEvents();
    Pause::sleep(1000);
    QApplication::setApplicationDisplayName(QStringLiteral("Torvane软件通用行业版"));

    DM1 = new TDM1(qApp);
    if (!DM1->DataModuleCreate()) {
        delete Fqd1;
        return 1;
    }

    Fqd1->hide();
    delete Fqd1;
    return QApplication::exec();
}

}
