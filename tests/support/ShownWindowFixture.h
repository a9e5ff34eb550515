#pragma once
#include "ProgramFolderFixture.h"
#include <QApplication>

// A window of class W shown, active, over the initial database and the rows that seed() adds.
template <class W>
class ShownWindowFixture : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        seed();
        window = new W;
        window->show();
        QApplication::setActiveWindow(window);
    }
    void TearDown() override
    {
        delete window;
        ProgramFolderFixture::TearDown();
    }
    virtual void seed() {}

    W* window = nullptr;
};
