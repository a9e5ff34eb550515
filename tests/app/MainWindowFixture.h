#pragma once
#include "ProgramFolderFixture.h"
#include "app/MainWindow.h"
#include "platform/db/Sql.h"
#include <QPointer>

// The program folder with the main window created and shown for a logged-in operator.
class MainWindowFixture : public ProgramFolderFixture {
protected:
    void TearDown() override
    {
        delete main.data();
        ProgramFolderFixture::TearDown();
    }

    // An operator with exactly these rights.
    void addOperator(const QString& name, const QStringList& rights, const QString& password = {})
    {
        exec(QStringLiteral("insert into yhsz (yhmc,yhmm) values(%1,%2)").arg(Sql::quote(name), Sql::quote(password)));
        for (const QString& r : rights)
            exec(QStringLiteral("insert into quanxian (yh,qx) values(%1,%2)").arg(Sql::quote(name), Sql::quote(r)));
    }

    // Leaves the operator's row current, as the login does, and creates the main window.
    void createMainFor(const QString& name)
    {
        DM1->AQyhsz1->Close();
        DM1->AQyhsz1->SQL.setText(QStringLiteral("select *from yhsz where yhmc=") + Sql::quote(name));
        DM1->AQyhsz1->Open();
        main = Fmain1 = new TFmain1;
        ASSERT_TRUE(Fmain1->FormCreate());
    }
    // … and shows it.
    void showMainFor(const QString& name)
    {
        createMainFor(name);
        if (!HasFatalFailure())
            Fmain1->show();
    }

    QPointer<TFmain1> main;
};
