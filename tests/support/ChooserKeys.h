#pragma once
#include "sales/SuspendedTickets.h"
#include <QTest>

// The suspended-ticket chooser answered with keys: a click in the card search, the card typed
// over it, Enter on to the name search, which is emptied, Enter searches and Enter in the list
// takes up the first ticket found. `press` and `type` send keys to the field with the keyboard.
template <class Press, class Type>
void takeUpByCard(TFxzxs1* chooser, const QString& card, Press press, Type type)
{
    QTest::mouseClick(chooser->Edit1, Qt::LeftButton);
    press(Qt::Key_A, Qt::ControlModifier);
    type(card);
    press(Qt::Key_Return, Qt::NoModifier);
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Backspace, Qt::NoModifier);
    press(Qt::Key_Return, Qt::NoModifier);
    press(Qt::Key_Return, Qt::NoModifier);
}
