#pragma once
#include "platform/ui/DBGrid.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StatusBar.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class Query;

// The ticket browser of the sales ticket list: the list's current ticket, header and lines,
// read only. 首单, 前单, 后单 and 尾单 move the list's current ticket (the list follows);
// 打印 previews the shown ticket as the sales document. The lines are shown on the shared
// ticket-line query (the counter's too), read again when the browser becomes active and
// closed when it closes.
class TFllxsd1 : public ui::ChildForm {
    Q_OBJECT
public:
    explicit TFllxsd1(QWidget* parent = nullptr);

    QLabel *ST1, *Label1, *shbj;
    QLineEdit *dh, *rq, *jsr, *hybm, *hymc, *ztbj, *dj, *zk, *dhdz, *bcjf, *bz;
    ui::DBGrid* DBGrid1;
    ui::StatusBar* StatusBar1;
    QPushButton *BB1, *BB2, *BB3, *BB4, *BB5, *BB6;

    // Shows the list's current ticket: its header, the member it names, its lines and totals.
    void showCurrentTicket();

    void FormActivate() override;
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void BB1Click();
    void BB2Click();
    void BB3Click();
    void BB4Click();
    void BB5Click();
    void BB6Click() { close(); }
    void hybmChange();

private:
    // A list queried down to no ticket: nothing shown, so nothing is printed either.
    void showNoTicket();
    void showLines();
    // The guard of the moves: the list's tickets and the lines must both be open.
    bool tablesOpen();
    // Moves the list's current ticket. The other way opens again; this way closes when the
    // move reached the list's beginning (首单, 前单) or end (后单, 尾单).
    void moveTicket(void (Query::*step)(), bool towardsStart);

    QString shownLines_;   // the statement of this ticket's lines
};

extern TFllxsd1* Fllxsd1;
