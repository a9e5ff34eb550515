/*
 * Inserts a 12-pixel red square and then its caption at the very start of the button panel's row.
 */
#include "Legend.h"
#include <QBoxLayout>
#include <QLabel>

void addRedLegend(QWidget* buttonPanel, const QString& text)
{
    auto* square = new QLabel(buttonPanel);
    square->setFixedSize(12, 12);
    square->setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 0);"));
    // The cast assumes the panel's layout is a box layout; inserting at 0 and then 1 puts the
    // square before its text and both before the buttons.
    auto* row = static_cast<QBoxLayout*>(buttonPanel->layout());
    row->insertWidget(0, square);
    row->insertWidget(1, new QLabel(text, buttonPanel));
}
