#pragma once
#include <QString>

class QWidget;

// The colour legend at the left of a list's button row: a red square and what red means.
void addRedLegend(QWidget* buttonPanel, const QString& text);
