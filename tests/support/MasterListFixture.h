#pragma once
#include "PageText.h"
#include "ProgramFolderFixture.h"
#include "common/PreviewWindow.h"
#include "platform/report/PreviewArea.h"
#include "platform/db/Sql.h"
#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>

// A shop named "测试商店" with a master list window W open on it (its global set, as the main
// window sets it); dialogs are driven through scripted modal steps.
template <class W>
class MasterListFixture : public ProgramFolderFixture {
protected:
    void TearDown() override
    {
        delete list.data();
        ProgramFolderFixture::TearDown();
    }
    W* open(W*& global)
    {
        exec(QStringLiteral("update danwei set mcdy='测试商店'"));
        DM1->ATdanwei1->Close();   // a print opens it again
        list = global = new W;
        list->show();
        QApplication::setActiveWindow(list);
        return list;
    }
    // The next modal dialog, of class D, runs `act` while it is shown and active.
    template <class D>
    void nextDialog(std::function<void(D*)> act)
    {
        user.inDialog<D>(std::move(act));
    }
    void expectMessages(const std::vector<std::tuple<QString, QString, ui::Icon>>& expected)
    {
        ASSERT_EQ(user.messages.size(), expected.size()) << user.texts().join(QLatin1Char(' ')).toStdString();
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(user.messages[i].text, std::get<0>(expected[i]));
            EXPECT_EQ(user.messages[i].caption, std::get<1>(expected[i]));
            EXPECT_EQ(user.messages[i].icon, std::get<2>(expected[i]));
        }
    }
    // The columns of the row where `key` = value, joined by "|", NULL as "".
    QString rowOf(const QString& table, const QStringList& columns, const QString& key, const QString& value)
    {
        QStringList cols;
        for (const QString& c : columns)
            cols << QStringLiteral("ifnull(%1,'')").arg(c);
        return scalar(QStringLiteral("select %1 from %2 where %3=%4")
                          .arg(cols.join(QStringLiteral("||'|'||")), table, key, Sql::quote(value)));
    }
    QStringList gridTitles() const
    {
        QStringList titles;
        for (int c = 0; c < list->DBGrid1->columnCount(); ++c)
            titles << list->DBGrid1->Columns(c).Title;
        return titles;
    }
    QString panel(int i) const { return list->StatusBar1->panelText(i); }
    void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Clicks the list's print button and answers the pages the preview window showed.
    std::vector<PageText> printPages(QAbstractButton* printButton)
    {
        std::vector<PageText> pages;
        nextDialog<TFdyPreview1>([&](TFdyPreview1* d) {
            auto* job = d->QRPreview1->job();
            for (int n = 1; n <= job->PageCount(); ++n)
                pages.emplace_back(job->page(n));
        });
        click(printButton);
        return pages;
    }

    QPointer<W> list;
};

inline const QString NotOpen = QStringLiteral("数据表未打开，请先查询！");
inline const QString Hint = QStringLiteral("提示");
inline const QString Warning = QStringLiteral("警告");
