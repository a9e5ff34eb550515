/*
 * Tests the administrator's system, help and tool menu items on the real main window, triggering
 * each QAction found by object name. Modal dialogs are answered or closed by scripted steps.
 * Deferred deletes are delivered by hand so that QPointer checks see windows that have closed.
 */
#include "MainWindowFixture.h"
#include "admin/AmountConverter.h"
#include "admin/Backup.h"
#include "admin/DatabaseFile.h"
#include "app/Navigation.h"
#include <QPushButton>
#include <QTest>

namespace {

class AdminMenu : public MainWindowFixture {
protected:
    QAction* item(const char* name) { return Fmain1->findChild<QAction*>(QLatin1String(name)); }
};

TEST_F(AdminMenu, SystemAndHelpItemsRunTheirDialogsModally)
{
    showMainFor(Schema::Administrator);
    // Each dialog class is closed as soon as it shows modally; modalClasses records the classes in
    // the order shown, which matches the items triggered below.
    for (const char* dialog : {"TFdanwei1", "TFqingkong1", "TFbeifen1", "TFhuifu1", "TFyasuo1", "TFgy1"})
        user.closes(QString::fromLatin1(dialog));
    for (const char* name : {"N101", "N104", "N105", "N106", "N107", "N810"})
        item(name)->trigger();
    EXPECT_EQ(user.modalClasses, (std::vector<QString>{QStringLiteral("TFdanwei1"), QStringLiteral("TFqingkong1"),
                                                       QStringLiteral("TFbeifen1"), QStringLiteral("TFhuifu1"),
                                                       QStringLiteral("TFyasuo1"), QStringLiteral("TFgy1")}));
    EXPECT_TRUE(user.messages.empty());
    EXPECT_TRUE(DM1->ADOC1->Connected());
}

TEST_F(AdminMenu, ExitWithBackupCopiesTheDatabase)
{
    showMainFor(Schema::Administrator);
    exec(QStringLiteral("insert into ghs (mc) values('留档')"));
    // Scripted answers are used in the order the program asks.
    user.answers = {ui::Answer::Ok, ui::Answer::Yes};
    // The backup dialog's BitBtn1 is clicked, and the dialog's result becomes the modal result.
    user.modalSteps.push_back([](QDialog* d) {
        QTest::mouseClick(static_cast<TFbeifen1*>(d)->BitBtn1, Qt::LeftButton);
        return d->result();
    });
    item("N10")->trigger();
    // The main window goes away by deferred deletion, so those events must be delivered before
    // main reads as null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.isNull());
    EXPECT_EQ(user.last().text, QStringLiteral("数据库备份成功！"));
    EXPECT_TRUE(DatabaseFile::isShopDatabase(DatabaseFile::defaultBackupName()));
}

TEST_F(AdminMenu, TheAmountToolAndTheChartOpenOnceAsChildWindows)
{
    showMainFor(Schema::Administrator);
    item("N802")->trigger();
    QPointer<TFntoc1> tool = Fntoc1;
    // A second trigger must bring back the same window rather than create another.
    item("N802")->trigger();
    ASSERT_FALSE(tool.isNull());
    EXPECT_EQ(Fntoc1, tool.data());

    // The global is cleared so that this trigger must create the chart itself.
    Fdaohang1 = nullptr;
    item("N806")->trigger();
    QPointer<TFdaohang1> chart = Fdaohang1;
    ASSERT_FALSE(chart.isNull());
    EXPECT_TRUE(item("N806")->isChecked());
    item("N806")->trigger();
    EXPECT_EQ(Fdaohang1, chart.data());
    EXPECT_TRUE(item("N806")->isChecked());
    // Exactly the tool and the chart are child windows.
    EXPECT_EQ(Fmain1->mdiArea->subWindowList().size(), 2);

    chart->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing the chart unchecks its item and clears the global again.
    EXPECT_FALSE(item("N806")->isChecked());
    EXPECT_EQ(Fdaohang1, nullptr);
}

}
