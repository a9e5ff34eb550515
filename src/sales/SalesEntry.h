#pragma once
#include "platform/ui/DBGrid.h"
#include "platform/ui/Forms.h"
#include "sales/Posting.h"
#include "sales/TicketLines.h"
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

// The counter screen on which a sales ticket is rung up: a scanned code becomes a line at
// once, a member card reprices every line, and the ticket is suspended, resumed or checked
// out. Function keys: F5 resume, F6 new, F7 checkout, F8 suspend, F9 to F12 the line commands,
// Esc close.
class TFtjxsd1 : public ui::ChildForm {
    Q_OBJECT
public:
    explicit TFtjxsd1(QWidget* parent = nullptr);

    QLineEdit *jsr, *hybm, *hymc, *ztbj, *dj, *zk, *bcjf, *zjf, *dhdz, *bz, *dh;
    QDateEdit* DateTimePicker1;
    QLabel* ST1;   // "新增" or "修改"
    QLineEdit *txm, *ppgg, *dw, *zkbj, *yjg, *cbjg, *jfjs;
    QLineEdit *E1, *E2;
    ui::DBGrid* DBGrid1;
    QPushButton *BB2, *newButton, *BB4, *BB5, *BB6;   // newButton is the component `new`
    QToolButton *SB1, *SB2, *SB3, *SB4, *SpeedButton1, *SpeedButton2, *SpeedButton3;
    QAction *N1, *N2, *N3;

    static inline const QString NewMode = QStringLiteral("新增");        // a ticket not stored yet
    static inline const QString ResumedMode = QStringLiteral("修改");    // a suspended one taken up again
    static inline const QString NewCaption = QStringLiteral("新增销售出库单");
    static inline const QString ResumedCaption = QStringLiteral("修改销售出库单");

    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

    void BB2Click();
    void newClick();
    void BB4Click();
    void BB5Click();
    void BB6Click() { close(); }
    void SB1Click();
    void SB2Click();
    void SB3Click() { editLine(QStringLiteral("xgsl")); }
    void SB4Click() { editLine(QStringLiteral("xgjg")); }
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void txmChange();
    void hybmChange();
    void dhChange();

    // What the stores and the checkout read off the screen.
    SaleTicket ticket() const;
    // A line of the goods on this ticket, priced for the member on the screen (the goods
    // picker's choice); false when it was refused.
    bool addLine(const TicketLines::Goods& goods);
    // Comes to the front with the keyboard in the goods code (a window opened from the till
    // closed), unless the till is closing itself.
    void takeKeyboard();
    // Takes up the suspended ticket of the header row chosen (the chooser's choice) in place
    // of the ticket on the screen, which is given up.
    void takeUp(Query& header);
    TicketLines::Member member() const { return {zk->text(), dj->text()}; }
    // Sums the lines into 总数量, 总金额 and the ticket's points.
    void showTotals();
    // The walk-in customer and empty goods fields, as on every new ticket and after a store.
    void walkInDefaults();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool tablesOpen();
    bool appendLine(const TicketLines::Goods& goods);
    // The shared line query on this ticket's lines (with their totals shown), when another
    // window pointed it elsewhere meanwhile.
    Query& ownLines();
    void showLines();
    void showAgain();   // the lines and their totals
    // This counter's unstored changes to the ticket on the screen go (the ticket is left).
    void giveUp();
    void stored(const QString& number);
    void refused(const Posting::Refused& refusal);
    // The five checks before a store; false after a refusal.
    bool readyToStore();
    bool memberUsable();
    // The walk-in customer's card state, level, discount and points.
    void walkInMember();
    void clearGoods();
    void editLine(const QString& mode);
    // After a store: a resumed ticket makes way for a new one; after a new one the next number
    // follows with the walk-in customer. Answers false at the day's limit of numbers.
    bool nextTicket();

    TicketLines::Edits edits_;
    QString shownLines_;        // the statement this screen last gave the shared line query
    bool takingUp_ = false;     // a suspended ticket is being loaded: its lines keep their prices
    QString card_;              // the card the member fields were last looked up for
    bool closing_ = false;
};

extern TFtjxsd1* Ftjxsd1;
