#pragma once
#include "MasterListFixture.h"
#include "PageText.h"
#include "common/PreviewWindow.h"
#include "platform/report/PreviewArea.h"
#include "platform/types/Clock.h"
#include "data/DataModule.h"

// A fresh shop whose clock stands at noon on 2026-03-15, with list W to open.
template <class W = QWidget>
class DebtFixture : public MasterListFixture<W> {
protected:
    void SetUp() override
    {
        MasterListFixture<W>::SetUp();
        Clock::set(QDateTime(QDate(2026, 3, 15), QTime(12, 0)));
    }
    void TearDown() override
    {
        Clock::set({});
        MasterListFixture<W>::TearDown();
    }
    void vendorBill(const QString& dh, const QString& qk, const QString& kdrq = QStringLiteral("2026-03-15"),
                    const QString& ghs = QStringLiteral("华丰"))
    {
        this->exec(QStringLiteral("insert into yffx(kdrq,dh,rq,ghs,qk,jsr,bz) values('%1','%2','2026-03-10',%3,%4,'张三','')")
                       .arg(kdrq, dh, Sql::quote(ghs), qk));
    }
    void customerBill(const QString& dh, const QString& qk, const QString& kdrq = QStringLiteral("2026-03-15"),
                      const QString& card = QStringLiteral("1001"), const QString& name = QStringLiteral("李四"))
    {
        this->exec(QStringLiteral("insert into ysfx(kdrq,dh,rq,hybm,hymc,qk,jsr,bz) values('%1','%2','2026-03-10','%3',%4,%5,'张三','')")
                       .arg(kdrq, dh, card, Sql::quote(name), qk));
    }
    // After a picker closed, the dialog that opened it is the active window again.
    static void backTo(QDialog* d) { QApplication::setActiveWindow(d); }
    void member(const QString& card, const QString& name)
    {
        this->exec(QStringLiteral("insert into kh(bm,mc) values('%1','%2')").arg(card, name));
    }
    void employee(const QString& name) { this->exec(QStringLiteral("insert into yg(xm) values('%1')").arg(name)); }
    // The columns of the first row of a select, as the program reads them, joined by "|".
    QString row(const QString& sql)
    {
        auto q = DM1->ADOC1->Execute(sql);
        QStringList texts;
        for (int i = 0; !q->Eof() && i < q->FieldCount(); ++i)
            texts << q->Fields(i).AsString();
        return texts.join(QLatin1Char('|'));
    }
    // Clicks the list's print button with print form `form` made, and answers the first page
    // the preview window showed.
    template <class Form>
    std::vector<PageText> print(Form*& form, QAbstractButton* button)
    {
        form = new Form;
        FdyPreview1 = new TFdyPreview1;
        std::vector<PageText> pages;
        this->template nextDialog<TFdyPreview1>([&](TFdyPreview1* d) { pages.emplace_back(d->QRPreview1->job()->page(1)); });
        this->click(button);
        delete form;
        delete FdyPreview1;
        return pages;
    }
    QString owed(const QString& table, const QString& dh)
    {
        return this->scalar(QStringLiteral("select qk from %1 where dh='%2'").arg(table, dh));
    }
};
