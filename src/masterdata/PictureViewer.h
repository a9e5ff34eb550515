#pragma once
#include "platform/ui/Forms.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class Query;

// Shows the goods of a list one by one with their picture: first, previous, next and last
// move the list's own current row. The caller's tag says which list: "sp" the goods list,
// "kc" the stock list.
class TFtjsp2 : public ui::Dialog {
    Q_OBJECT
public:
    explicit TFtjsp2(QWidget* owner);

    QLineEdit *lb, *txm, *ppgg, *kcsl, *dw, *xj, *bz;
    QLabel* Image1;
    QPushButton *BB1, *BB2, *BB3, *BB4, *BB5;
    QLabel* ST1;   // the caller's tag, hidden

    // The viewer of a list ("sp" or "kc") on its current row, shown modally.
    static void showFor(QWidget* list, const QString& tag);
    // Fills the fields from the current row of the tagged list.
    void showCurrent();
    void BB1Click();
    void BB2Click();
    void BB3Click();
    void BB4Click();
    void bzChange();

private:
    Query* dataSet() const;
    void enableBackward(bool on);
    void enableForward(bool on);
};

extern TFtjsp2* Ftjsp2;
