#pragma once
#include <QWidget>

class QLabel;

// The start-up window: borderless, 498 x 356, centred, a stretched picture and a line of text.
class TFqd1 : public QWidget {
    Q_OBJECT
public:
    explicit TFqd1(QWidget* parent = nullptr);
    ~TFqd1() override;
    QLabel* Image1;
    QLabel* Label1;
};

extern TFqd1* Fqd1;
