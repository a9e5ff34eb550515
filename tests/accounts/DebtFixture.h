#pragma once
#include "ProgramFolderFixture.h"
#include "PageText.h"
#include "common/types/Clock.h"

// A fresh shop whose clock stands at noon on 2026-03-15.
class DebtFixture : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        Clock::set(QDateTime(QDate(2026, 3, 15), QTime(12, 0)));
    }
    void TearDown() override
    {
        Clock::set({});
        ProgramFolderFixture::TearDown();
    }
    void vendorBill(const QString& dh, const QString& qk, const QString& kdrq = QStringLiteral("2026-03-15"),
                    const QString& ghs = QStringLiteral("华丰"))
    {
        exec(QStringLiteral("insert into yffx(kdrq,dh,rq,ghs,qk,jsr,bz) values('%1','%2','2026-03-10','%3',%4,'张三','')")
                 .arg(kdrq, dh, ghs, qk));
    }
    void customerBill(const QString& dh, const QString& qk, const QString& kdrq = QStringLiteral("2026-03-15"),
                      const QString& card = QStringLiteral("1001"), const QString& name = QStringLiteral("李四"))
    {
        exec(QStringLiteral("insert into ysfx(kdrq,dh,rq,hybm,hymc,qk,jsr,bz) values('%1','%2','2026-03-10','%3','%4',%5,'张三','')")
                 .arg(kdrq, dh, card, name, qk));
    }
    // The columns of the first row of a select, as the program reads them, joined by "|".
    QString row(const QString& sql)
    {
        auto q = DM1->ADOC1->Execute(sql);
        QStringList texts;
        for (int i = 0; !q->Eof() && i < q->FieldCount(); ++i)
            texts << q->Fields(i).AsString();
        return texts.join(QLatin1Char('|'));
    }
    QString owed(const QString& table, const QString& dh)
    {
        return scalar(QStringLiteral("select qk from %1 where dh='%2'").arg(table, dh));
    }
};
