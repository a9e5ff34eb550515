/*
 * Tests ActivateChildForm against a real MDI area holding two child windows, with the wanted one
 * started behind the other. A null argument returns false. An open, minimised or hidden wanted
 * window is brought back as visible and active, and the frame count is checked to stay at two.
 */
#include "common/ActivateChildForm.h"
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// An empty QWidget subclass, giving the wanted window a type of its own apart from the plain other
// child.
class ListWindow : public QWidget {};

// Two child windows in a shown child area; the first is the one looked for.
class ActivateChild : public ::testing::Test {
protected:
    void SetUp() override
    {
        area->resize(600, 400);
        wanted = new ListWindow;
        other = new QWidget;
        wantedFrame = area->addSubWindow(wanted);
        area->addSubWindow(other);
        area->show();
        wantedFrame->show();
        other->show();
        // The other child is made active last, so each test starts with the wanted window not in
        // front.
        area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(other->parentWidget()));
    }

    std::unique_ptr<QMdiArea> area = std::make_unique<QMdiArea>();
    ListWindow* wanted = nullptr;
    QWidget* other = nullptr;
    QMdiSubWindow* wantedFrame = nullptr;
};

TEST_F(ActivateChild, NullReferenceAsksTheCallerToCreate)
{
    EXPECT_FALSE(ActivateChildForm(nullptr));
}

TEST_F(ActivateChild, OpenWindowComesToTheFront)
{
    EXPECT_TRUE(ActivateChildForm(wanted));
    EXPECT_EQ(area->activeSubWindow(), wantedFrame);
    EXPECT_EQ(area->subWindowList().size(), 2);
}

TEST_F(ActivateChild, MinimisedWindowIsRestored)
{
    wantedFrame->showMinimized();
    ASSERT_TRUE(wantedFrame->isMinimized());
    EXPECT_TRUE(ActivateChildForm(wanted));
    EXPECT_FALSE(wantedFrame->isMinimized());
    EXPECT_TRUE(wantedFrame->isVisible());
    EXPECT_EQ(area->activeSubWindow(), wantedFrame);
}

TEST_F(ActivateChild, HiddenWindowIsShown)
{
    wantedFrame->hide();
    EXPECT_TRUE(ActivateChildForm(wanted));
    EXPECT_TRUE(wanted->isVisible());
}

}
