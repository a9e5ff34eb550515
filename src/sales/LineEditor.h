#pragma once
#include "common/FieldDialog.h"
#include "sales/TicketLines.h"
#include <QLabel>

// Changes the quantity (mode "xgsl", F11) or the unit price (mode "xgjg", F12) of the current
// line of the ticket on the entry screen. A negative quantity makes the line a return.
class TFxgxsmx1 : public TFieldDialog {
    Q_OBJECT
public:
    explicit TFxgxsmx1(QWidget* owner);

    static inline const QString ChangeQuantity = QStringLiteral("xgsl");
    static inline const QString ChangePrice = QStringLiteral("xgjg");

    QLineEdit *txm, *ppgg, *jg, *sl, *je;
    QLabel* ST1;   // the mode

    // Caption and mode, and the fields filled from the current ticket line, repriced for
    // the member of the ticket when saved.
    void openFor(const QString& mode, const TicketLines::Member& member);

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void BitBtn1Click() override;
    void slChange();
    void jgChange();

signals:
    // The current ticket line was saved with its new quantity or price.
    void lineChanged();

private:
    TicketLines::Member member_;
};

extern TFxgxsmx1* Fxgxsmx1;
