#pragma once
#include <QStatusBar>
#include <vector>

class QLabel;

namespace ui {

// A status bar of fixed panels, each a text with a width and an alignment.
//   StatusBar1->addPanel(QStringLiteral("记录数："), 80, Qt::AlignRight);
//   StatusBar1->setPanelText(1, QString::number(n));
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);
    // Adds a panel; width 0 lets the last panel take the rest. Answers its index.
    int addPanel(const QString& text, int width, Qt::Alignment alignment = Qt::AlignLeft);
    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);

private:
    std::vector<QLabel*> panels_;
};

}
