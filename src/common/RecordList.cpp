/*
 * Builds a list window's button row from name and caption pairs. Each name is looked up in a fixed
 * table that ties it to the window's button field and click handler, and the button that is made
 * is stored in that field.
 */
#include "RecordList.h"
#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// Ties a button name to its pointer-to-member field and its click handler, so that one lookup
// gives both.
struct Standard {
    const char* name;
    QToolButton* TRecordList::*button;
    void (TRecordList::*handler)();
};

const Standard standardButtons[] = {
    {"SB33", &TRecordList::SB33, &TRecordList::SB33Click},    {"SB44", &TRecordList::SB44, &TRecordList::SB44Click},
    {"SB55", &TRecordList::SB55, &TRecordList::SB55Click},    {"SB66", &TRecordList::SB66, &TRecordList::SB66Click},
    {"SB77", &TRecordList::SB77, &TRecordList::SB77Click},    {"SB88", &TRecordList::SB88, &TRecordList::SB88Click},
    {"SB99", &TRecordList::SB99, &TRecordList::SB99Click},    {"SB100", &TRecordList::SB100, &TRecordList::SB100Click},
};

}

void TRecordList::addButtons(std::initializer_list<Button> buttons)
{
    for (const Button& b : buttons) {
        const auto standard = std::find_if(std::begin(standardButtons), std::end(standardButtons),
                                           [&b](const Standard& s) { return qstrcmp(s.name, b.name) == 0; });
        // An unknown name throws here. Buttons made before it stay in place, and the buttons after
        // it are not made.
        if (standard == std::end(standardButtons))
            throw std::invalid_argument(std::string("no standard list button ") + b.name);
        this->*standard->button = addButton(QString::fromLatin1(b.name), QString::fromUtf8(b.caption), standard->handler);
    }
    // SB100 becomes the close button only when this list added it. Otherwise closeButton is not
    // touched here.
    if (SB100)
        closeButton = SB100;
}
