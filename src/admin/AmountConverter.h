#pragma once
#include "platform/ui/Forms.h"

class QLineEdit;
class QPushButton;

// Help tool: writes the typed amount in Chinese capital numerals as it is typed.
class TFntoc1 : public ui::ChildForm {
    Q_OBJECT
public:
    explicit TFntoc1(QWidget* parent = nullptr);

    QLineEdit *Edit1, *Edit2;
    QPushButton *BitBtn1, *BitBtn2;

    void FormShow() override;
    void FormKeyPress(QChar& key) override;
    void Edit1Exit();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TFntoc1* Fntoc1;
