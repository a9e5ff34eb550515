#pragma once
#include "platform/ui/Forms.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The about box: the product, its version and highlights, and the way to its web site.
class TFgy1 : public ui::Dialog {
    Q_OBJECT
public:
    explicit TFgy1(QWidget* parent = nullptr);

    QLabel *Image1, *Label1, *Label2, *Label3;
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;

    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void Image1DblClick();
    void Label3Click();

    // The product's web site, which the main window's menu opens too.
    static QUrl webSite();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TFgy1* Fgy1;
