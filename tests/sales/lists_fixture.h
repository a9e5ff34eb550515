/*
 * A template fixture for the sales list tests. On top of ProgramFolderFixture it fixes the clock,
 * logs in the administrator and names the shop. It then offers helpers to insert rows, open a list
 * window W into its global pointer, and read the grid, status bar and row colours. Dialogs go
 * through the `user` object: inDialog and capturePreview queue steps that run when the next modal
 * dialog shows, and expectMessages checks the message boxes it recorded. TearDown deletes the
 * window first, then resets the login and the clock.
 */
#pragma once
#include "PageText.h"
#include "ProgramFolderFixture.h"
#include "common/LoggedIn.h"
#include "common/PreviewWindow.h"
#include "platform/types/Clock.h"
#include "platform/db/Sql.h"
#include "platform/report/DefaultPreview.h"
#include "platform/report/PreviewArea.h"
#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <map>

// A shop "测试商店" on 2026-03-15 with the administrator at work. Rows of any table are
// inserted from column=value maps; a list window W is opened as the main window opens it.
template <class W>
class SalesListFixture : public ProgramFolderFixture {
protected:
    using Row = std::map<QString, QString>;

    void SetUp() override
    {
        // The base runs first, because exec and DM1 come from it.
        ProgramFolderFixture::SetUp();
        // A fixed clock makes "today" filters and the dialogs' default date ranges predictable.
        Clock::set(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        LoggedIn::operatorName = Schema::Administrator;
        exec(QStringLiteral("update danwei set mcdy='测试商店'"));
        DM1->ATdanwei1->Close();   // a print opens it again
    }
    void TearDown() override
    {
        // If the window already deleted itself, the QPointer gives null and delete does nothing.
        delete list.data();
        LoggedIn::operatorName.clear();
        Clock::set({});
        ProgramFolderFixture::TearDown();
    }

    // Every value goes through Sql::quote, while column names are used as given. The map orders
    // columns by name, but each value stays paired with its column.
    void insert(const QString& table, const Row& row)
    {
        QStringList columns, values;
        for (const auto& [column, value] : row) {
            columns << column;
            values << Sql::quote(value);
        }
        exec(QStringLiteral("insert into %1 (%2) values(%3)").arg(table, columns.join(','), values.join(',')));
    }
    // A posted sales line of goods `txm` (name "商品"+txm, unit "个").
    void addLine(const QString& txm, const QString& sl, const QString& je, Row more = {})
    {
        // try_emplace keeps any value the caller passed and only fills in missing keys. txm, sl
        // and je below are always overwritten.
        more.try_emplace(QStringLiteral("rq"), QStringLiteral("2026-03-15"));
        more.try_emplace(QStringLiteral("ppgg"), QStringLiteral("商品") + txm);
        more.try_emplace(QStringLiteral("dw"), QStringLiteral("个"));
        more.try_emplace(QStringLiteral("hybm"), QStringLiteral("0"));
        more.try_emplace(QStringLiteral("hymc"), QStringLiteral("无卡顾客"));
        more.try_emplace(QStringLiteral("jsr"), QStringLiteral("张三"));
        more[QStringLiteral("txm")] = txm;
        more[QStringLiteral("sl")] = sl;
        more[QStringLiteral("je")] = je;
        insert(QStringLiteral("xsfx"), more);
    }

    W* open(W*& global)
    {
        // Setting the program's global as well lets code that reaches the window through that
        // global find this instance.
        list = global = new W;
        list->show();
        // Activating the window lets focus checks such as hasFocus succeed under QTest.
        QApplication::setActiveWindow(list);
        return list;
    }
    void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    QString panel(int i) const { return list->StatusBar1->panelText(i); }
    QStringList visibleTitles() const
    {
        QStringList titles;
        for (int c = 0; c < list->DBGrid1->columnCount(); ++c)
            if (!list->DBGrid1->isColumnHidden(c))
                titles << list->DBGrid1->Columns(c).Title;
        return titles;
    }
    // The shown rows of the grid's query, each as its fields joined by " ".
    QStringList shown(const QStringList& fields) const
    {
        QStringList out;
        // The helper reads whatever dataset the grid shows. A closed query gives an empty list
        // instead of failing.
        Query* q = list->DBGrid1->dataSet();
        if (!q->Active())
            return out;
        for (int row = 0; row < q->RecordCount(); ++row) {
            QStringList cells;
            for (const QString& f : fields)
                cells << q->displayText(row, q->fieldIndex(f));
            out << cells.join(' ');
        }
        return out;
    }
    // The colour comes from column 0 only. An invalid QColor means no colour was set for the row.
    QColor fontOfRow(int row) const { return qvariant_cast<QColor>(list->DBGrid1->model()->index(row, 0).data(Qt::ForegroundRole)); }

    // The next modal dialog, of class D, runs `act` while it is shown and active.
    template <class D>
    void inDialog(std::function<void(D*)> act)
    {
        user.inDialog<D>(std::move(act));
    }
    // The pages that the next preview (the shared preview window or the engine's own) shows.
    void capturePreview()
    {
        // The step returns 0 as the dialog's result. It collects pages 1 through PageCount of the
        // job it finds.
        user.modalSteps.push_back([this](QDialog* dialog) {
            report::PreparedJob* job = nullptr;
            if (auto* shared = dynamic_cast<TFdyPreview1*>(dialog))
                job = shared->QRPreview1->job();
            else if (auto* own = dynamic_cast<report::DefaultPreview*>(dialog))
                job = own->area()->job();
            // The test fails if the dialog is neither the shared preview nor the engine's own.
            EXPECT_NE(job, nullptr) << dialog->metaObject()->className();
            for (int n = 1; job && n <= job->PageCount(); ++n)
                pages.emplace_back(job->page(n));
            return 0;
        });
    }
    void expectMessages(const std::vector<std::pair<QString, QString>>& textAndCaption)
    {
        // The count is checked first, with all texts shown. The ASSERT leaves the helper, so the
        // loop never indexes past the recorded messages.
        ASSERT_EQ(user.messages.size(), textAndCaption.size()) << user.texts().join(" | ").toStdString();
        for (size_t i = 0; i < textAndCaption.size(); ++i) {
            const auto& m = user.messages[i];
            EXPECT_EQ(m.text, textAndCaption[i].first);
            EXPECT_EQ(m.caption, textAndCaption[i].second);
            // Any buttons other than Ok need the question icon. With Ok alone, the caption 警告
            // needs the warning icon and every other caption the information icon.
            EXPECT_EQ(m.icon, m.buttons != ui::Buttons::Ok ? ui::Icon::Question
                              : m.caption == "警告"        ? ui::Icon::Warning
                                                           : ui::Icon::Information);
        }
    }

    QPointer<W> list;
    // Pages pile up across captures, so a test that prints twice clears them.
    std::vector<PageText> pages;
};
