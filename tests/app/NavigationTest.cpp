/*
 * Tests the navigation chart in isolation inside a bare QMainWindow, whose named QActions only
 * count how often each is triggered. Label clicks, hovering and closing are checked against those
 * counts and against the checkable N806 item. The About dialog and the built-in pictures are
 * tested on their own.
 */
#include "ScriptedInteraction.h"
#include "app/About.h"
#include "app/Navigation.h"
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

namespace {

// A main window with the menu items the chart clicks, counting their clicks.
class NavigationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main.setCentralWidget(area);
        // Gives showChild an area to open the chart in; TearDown clears it again.
        ui::ChildForm::setArea(area);
        for (const char* name : {"N201", "N202", "N203", "N206", "N301", "N302", "N306", "N407", "N804", "N805", "N806", "N809"}) {
            // Parented to main, so item() finds each action by name and main deletes them.
            auto* item = new QAction(&main);
            item->setObjectName(QLatin1String(name));
            // The captured name points to a string literal, which lives for the whole program.
            QObject::connect(item, &QAction::triggered, [this, name] { ++clicks[name]; });
        }
        // Only N806 is checkable, as the chart checks it while open.
        item("N806")->setCheckable(true);
        Fdaohang1 = chart = new TFdaohang1;
        chart->showChild();
    }
    void TearDown() override
    {
        // The QPointer is null if the chart was already closed, and deleting null does nothing.
        delete chart;
        ui::ChildForm::setArea(nullptr);
    }
    QAction* item(const char* name) { return main.findChild<QAction*>(QLatin1String(name)); }
    QLabel* label(const char* name) { return chart->findChild<QLabel*>(QLatin1String(name)); }

    // setCentralWidget gives main ownership of area, so the area is never deleted by hand.
    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    std::map<std::string, int> clicks;
    QPointer<TFdaohang1> chart;
};

TEST_F(NavigationTest, EachLabelClicksItsMenuItem)
{
    const std::pair<const char*, const char*> labels[] = {
        {"cg", "N301"}, {"xs", "N302"}, {"kc", "N407"}, {"hy", "N203"}, {"dui", "N306"}, {"ghs", "N202"},
        {"zp", "N206"}, {"sp", "N201"}, {"wz", "N809"}, {"help", "N804"}, {"wd", "N805"}};
    for (const auto& [name, menuItem] : labels) {
        clicks.clear();
        QTest::mouseClick(label(name), Qt::LeftButton);
        // Each click must trigger its own item exactly once and nothing else.
        EXPECT_EQ(clicks, (std::map<std::string, int>{{menuItem, 1}})) << name;
    }
    clicks.clear();
    // Double-clicking the picture triggers the same item as the wz label.
    QTest::mouseDClick(chart->Image1, Qt::LeftButton);
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"N809", 1}}));
}

TEST_F(NavigationTest, ALabelDoesNothingWhenItsMenuItemIsDisabled)
{
    item("N301")->setEnabled(false);
    QTest::mouseClick(chart->cg, Qt::LeftButton);
    // A label whose item is disabled leaves every counter untouched.
    EXPECT_TRUE(clicks.empty());
}

TEST_F(NavigationTest, ALabelTurnsGreenUnderTheMouse)
{
    const QColor normal = chart->xs->palette().color(QPalette::WindowText);
    // The events are sent directly, so no real mouse movement is needed.
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(chart->xs, &enter);
    EXPECT_EQ(chart->xs->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    QApplication::sendEvent(chart->xs, &leave);
    EXPECT_EQ(chart->xs->palette().color(QPalette::WindowText), normal);
}

TEST_F(NavigationTest, TheMenuItemIsCheckedWhileTheChartIsOpen)
{
    EXPECT_TRUE(item("N806")->isChecked());
    EXPECT_EQ(chart->windowTitle(), QStringLiteral("业务导航图"));
    EXPECT_FALSE(chart->Image2->pixmap().isNull());
    chart->parentWidget()->close();
    // The chart is deleted late, so deferred deletes must run before the pointer and the global
    // read as null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(chart.isNull());
    EXPECT_EQ(Fdaohang1, nullptr);
    EXPECT_FALSE(item("N806")->isChecked());
}

TEST(Pictures, AreBuiltIntoTheProgram)
{
    // The resources are compiled in, so these sizes hold on any machine.
    EXPECT_EQ(QPixmap(QStringLiteral(":/pictures/splash.png")).size(), QSize(498, 356));
    EXPECT_EQ(QPixmap(QStringLiteral(":/pictures/banner.png")).size(), QSize(710, 70));
    EXPECT_FALSE(QPixmap(QStringLiteral(":/pictures/about.png")).isNull());
}

TEST(About, OpensTheWebSiteAndClosesWithEsc)
{
    ScriptedInteraction user;
    TFgy1 about;
    about.show();
    QTest::mouseDClick(about.Image1, Qt::LeftButton);
    QTest::mouseClick(about.Label3, Qt::LeftButton);
    const QUrl site(QStringLiteral("https://www.torvane.example/"));
    // The double-click and the label click each open the same site once, recorded by the scripted
    // user.
    EXPECT_EQ(user.shellOpened, (std::vector<QUrl>{site, site}));
    // Esc on the button closes the dialog.
    QTest::keyClick(about.BitBtn1, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
}

}
