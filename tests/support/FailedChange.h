#pragma once
#include "ProgramFolderFixture.h"
#include "common/ListWindow.h"
#include "common/PreviewWindow.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/excel/Excel.h"
#include "platform/types/Clock.h"
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// What a change that fails part-way must leave behind: the file as it was, every list showing
// what the file holds (no pending edit or insert, the rows of a fresh read), the error in the
// application's error box, and nothing that a later cursor move, print or export could write.
//
// A write is made to fail by a trigger that raises; ChangeFixture below runs the checks.
class FailedChange {
public:
    static inline const QString Refusal = QStringLiteral("磁盘已满");

    // `when` is a trigger's event ("before insert on cgfx") and an optional "when …" clause.
    FailedChange(Connection* connection, QStringList tables, const QString& when)
        : connection_(connection), tables_(std::move(tables))
    {
        before_ = fileRows();
        run(QStringLiteral("create trigger failing %1 begin select raise(abort, '%2'); end").arg(when, Refusal));
    }

    void allowWrites() { run(QStringLiteral("drop trigger if exists failing")); }

    // Every row of the tables, each column as the program reads it, a row a line.
    std::string fileRows() const
    {
        QStringList out;
        for (const QString& table : tables_) {
            Query q(connection_);
            q.SQL.setText(QStringLiteral("select * from %1 order by rowid").arg(table));
            q.Open();
            out << rows(q, table + QLatin1Char(':'));
        }
        return out.join(QLatin1Char('\n')).toStdString();
    }

    void expectFileUnchanged() const { EXPECT_EQ(fileRows(), before_); }

    // The query holds what a fresh read of its statement finds, in the same order.
    static void expectShowsTheFile(Query* shown)
    {
        SCOPED_TRACE(shown->objectName().toStdString() + ": " + shown->SQL.Text().toStdString());
        EXPECT_TRUE(shown->State() == DataSetState::Browse || shown->State() == DataSetState::Inactive)
            << "a pending edit or insert";
        if (!shown->Active())
            return;
        Query fresh(shown->connection());
        fresh.SQL.setText(shown->SQL.Text());
        fresh.Open();
        fresh.setSort(shown->Sort());
        EXPECT_EQ(rows(*shown).join(QLatin1Char('\n')).toStdString(), rows(fresh).join(QLatin1Char('\n')).toStdString());
    }

    // The file as it was, the lists on it, and the failure in the error box, never a success.
    void expectNothingChanged(const std::vector<Query*>& lists, const ScriptedInteraction& user) const
    {
        expectFileUnchanged();
        for (Query* q : lists)
            expectShowsTheFile(q);
        ASSERT_FALSE(user.messages.empty()) << "no error shown";
        EXPECT_EQ(user.last().icon, ui::Icon::Error) << user.last().text.toStdString();
        EXPECT_TRUE(user.last().text.contains(Refusal)) << user.last().text.toStdString();
    }

    // Every later way over the lists: keys in their grids, their export, and the print of the
    // first one that shows rows (a list the change pointed at a row it did not store shows
    // none). A list that a rebuilt connection closed is opened again first, as the user does
    // on coming back to it.
    static void moveOver(const std::vector<TListWindow*>& lists, ScriptedInteraction& user)
    {
        TListWindow* printed = nullptr;
        for (TListWindow* w : lists) {
            QApplication::setActiveWindow(w);
            if (!w->DBGrid1->dataSet()->Active())
                w->FormShow();
            for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home})
                QTest::keyClick(w->DBGrid1, key);
            QTest::mouseClick(w->findChild<QAbstractButton*>(QStringLiteral("SB99")), Qt::LeftButton);
            if (!printed && !w->DBGrid1->dataSet()->IsEmpty())
                printed = w;
        }
        ASSERT_NE(printed, nullptr) << "no list shows a row to print";
        user.inDialog<TFdyPreview1>([](TFdyPreview1* d) { d->close(); });
        QApplication::setActiveWindow(printed);
        QTest::mouseClick(printed->findChild<QAbstractButton*>(QStringLiteral("SB88")), Qt::LeftButton);
    }

private:
    static QStringList rows(const Query& q, const QString& prefix = {})
    {
        QStringList out;
        for (int r = 0; r < q.RecordCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < q.FieldCount(); ++c)
                cells << q.displayText(r, c);
            out << prefix + cells.join(QLatin1Char('|'));
        }
        return out;
    }
    void run(const QString& sql) const
    {
        Query q(connection_);
        q.SQL.setText(sql);
        q.ExecSQL();
    }

    Connection* connection_;
    QStringList tables_;
    std::string before_;
};

// A shop on 2026-03-15 whose list windows a test opens and drives as a user would, each
// change's failure checked by one table-driven test:
//   TEST_P(StockChanges, …) { expectNothingLeft(GetParam(), {"sp", "cgfx"}, {DM1->AQcgfx1}); }
class ChangeFixture : public ProgramFolderFixture {
public:
    // One change made to fail by one of its writes.
    template <class Fixture>
    struct Case {
        const char* name;
        const char* failing;   // the trigger's event: "before update on sp [when …]"
        std::function<void(Fixture&)> act;
        const char* shown = nullptr;   // the message the change shows itself, else the error box's
        bool reconnects = false;       // the change rebuilds the connection, which closes every list
        friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
    };

    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        Clock::set(QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
        excel::setInstalledCheck([] { return true; });
    }
    void TearDown() override
    {
        for (const QPointer<TListWindow>& w : windows_)
            delete w.data();
        // The lists' exports, handed to the desktop to open, are the test's to remove.
        for (const QUrl& file : user.shellOpened)
            QFile::remove(file.toLocalFile());
        Clock::set({});
        ProgramFolderFixture::TearDown();
    }

    template <class W>
    W* open(W*& global)
    {
        global = new W;
        global->show();
        windows_.push_back(global);
        return global;
    }
    template <class D>
    void inDialog(std::function<void(D*)> act)
    {
        user.inDialog<D>(std::move(act));
    }
    void click(QAbstractButton* b)
    {
        QApplication::setActiveWindow(b->window());
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Clicks a button that asks first (删除, 反审, 归零) and answers 确定.
    void confirm(QAbstractButton* b)
    {
        user.answers.push_back(ui::Answer::Ok);
        click(b);
    }
    // 保存 in a dialog whose save fails: the dialog stays with the typed work; then closed.
    static void save(QDialog* d, QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible()) << "the typed work is kept to try again";
        d->close();
    }

protected:
    // Runs the case's change with its write failing and checks what it leaves: the tables
    // as they were, the queries of the lists on them, the failure shown, and nothing written
    // by the moves over the open lists that follow (the first list prints).
    template <class Fixture>
    void expectNothingLeft(const Case<Fixture>& c, const QStringList& tables, const std::vector<Query*>& lists)
    {
        FailedChange failed(DM1->ADOC1, tables, QString::fromUtf8(c.failing));
        c.act(static_cast<Fixture&>(*this));
        for (Query* q : lists)
            EXPECT_TRUE(q->Active() || c.reconnects) << q->SQL.Text().toStdString() << ": an open list shows nothing";
        if (c.shown) {
            failed.expectFileUnchanged();
            for (Query* q : lists)
                FailedChange::expectShowsTheFile(q);
            ASSERT_FALSE(user.messages.empty());
            EXPECT_EQ(user.last().text, QString::fromUtf8(c.shown));
        } else {
            failed.expectNothingChanged(lists, user);
        }
        failed.allowWrites();
        std::vector<TListWindow*> shown;
        for (const QPointer<TListWindow>& w : windows_)
            shown.push_back(w);
        FailedChange::moveOver(shown, user);
        failed.expectFileUnchanged();
    }

private:
    std::vector<QPointer<TListWindow>> windows_;
};

// The test names of a table of cases.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}
