#pragma once
#include <QDate>
#include <QString>

class Query;

// The ticket on the entry screen as the stores write it into its header row (xsglz).
struct Ticket {
    static inline const QString New = QStringLiteral("新增");        // a ticket not stored yet
    static inline const QString Resumed = QStringLiteral("修改");    // a suspended one loaded again
    static inline const QString Suspended = QStringLiteral("未审核");
    static inline const QString CheckedOut = QStringLiteral("已审核");

    QString mode;       // New or Resumed
    QString dh;         // ticket number
    QDate rq;           // sales date
    QString jsr;        // salesperson
    QString hybm, hymc; // member card and name
    QString bcjf;       // the ticket's points
    QString zjf;        // the member's points before this ticket
    QString bz;         // remark
    QString hjsl, hjje; // total quantity and amount, as shown

    // Writes the header with the audit mark `shbj`: a new ticket appends its row (keyed in
    // today), a resumed one edits its own row, the current one of `headers` as the chooser
    // left it (number and day kept).
    // Runs inside the caller's transaction.
    void storeHeader(Query& headers, const QString& shbj) const;
};
