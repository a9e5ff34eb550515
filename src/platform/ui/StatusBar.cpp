/*
 * Builds a status bar from sunken QLabel panels kept in panels_; a panel's position there is the
 * index addPanel answers and the text accessors take.
 */
#include "StatusBar.h"
#include <QLabel>

namespace ui {

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) { setSizeGripEnabled(false); }

int StatusBar::addPanel(const QString& text, int width, Qt::Alignment alignment)
{
    auto* panel = new QLabel(text, this);
    panel->setObjectName(QStringLiteral("panel%1").arg(panels_.size()));
    panel->setAlignment(alignment | Qt::AlignVCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (width > 0)
        panel->setFixedWidth(width);
    // Stretch 1 lets a width-0 panel take the leftover room; fixed panels get stretch 0.
    addWidget(panel, width > 0 ? 0 : 1);
    panels_.push_back(panel);
    return int(panels_.size()) - 1;
}

// at() throws std::out_of_range for an index no panel has.
QString StatusBar::panelText(int panel) const { return panels_.at(panel)->text(); }
void StatusBar::setPanelText(int panel, const QString& text) { panels_.at(panel)->setText(text); }

}
