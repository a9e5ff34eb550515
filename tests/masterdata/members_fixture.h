#pragma once
#include "PageText.h"
#include "ProgramFolderFixture.h"
#include "common/LoggedIn.h"
#include "common/PreviewWindow.h"
#include "platform/types/Clock.h"
#include "masterdata/MemberList.h"
#include "masterdata/MemberQuery.h"
#include "platform/db/Sql.h"
#include "platform/report/PreviewArea.h"
#include "reports/MemberPrintForm.h"
#include <QApplication>
#include <QPointer>
#include <QTest>

// A shop on a fixed day with the administrator at work; members are added as rows.
class MembersFixture : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        setDay(QDate(2026, 3, 15));
        LoggedIn::operatorName = Schema::Administrator;
        Fdykh1 = new TFdykh1;
    }
    void TearDown() override
    {
        delete list.data();
        delete Fdykh1;
        LoggedIn::operatorName.clear();
        Clock::set({});
        ProgramFolderFixture::TearDown();
    }
    static void setDay(const QDate& day) { Clock::set(QDateTime(day, QTime(10, 0))); }

    // A member row; `more` adds columns as "col=value" pairs.
    void addMember(const QString& card, const QString& name, const std::vector<std::pair<QString, QString>>& more = {})
    {
        QStringList columns{"bm", "mc"}, values{Sql::quote(card), Sql::quote(name)};
        for (const auto& [column, value] : more) {
            columns << column;
            values << Sql::quote(value);
        }
        exec(QStringLiteral("insert into kh (%1) values(%2)").arg(columns.join(','), values.join(',')));
    }
    TFkh1* openMembers()
    {
        list = Fkh1 = new TFkh1;
        list->show();
        return list;
    }
    // A modal step that acts in the dialog, which is active as a shown modal dialog is.
    template <class D>
    void inDialog(std::function<void(D*)> act)
    {
        user.inDialog<D>([act](D* d) {
            act(d);
            if (QWidget* owner = d->parentWidget())   // as the end of a modal run does
                QApplication::setActiveWindow(owner->window());
        });
    }
    // Runs the list's 查询 with the conditions that `set` enters.
    void query(std::function<void(TFcxkh1*)> set)
    {
        inDialog<TFcxkh1>([set](TFcxkh1* d) {
            set(d);
            QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
            EXPECT_FALSE(d->isVisible());
        });
        QTest::mouseClick(list->SB77, Qt::LeftButton);
    }
    // A query that finds no member: a new shop always holds the walk-in customer, so an empty
    // list is one that a search has emptied.
    void queryNobody()
    {
        query([](TFcxkh1* d) { d->Edit1->setText(QStringLiteral("没有这张卡")); });
    }
    // The pages that the preview window shows for the next print.
    std::vector<PageText>* capturePreview()
    {
        user.modalSteps.push_back([this](QDialog* dialog) {
            auto* job = static_cast<TFdyPreview1*>(dialog)->QRPreview1->job();
            for (int n = 1; n <= job->PageCount(); ++n)
                pages.emplace_back(job->page(n));
            return 0;
        });
        return &pages;
    }
    // The names of the rows of the member query, in its order.
    static QStringList shownNames()
    {
        QStringList names;
        Query* q = DM1->AQkh1;
        if (!q->Active())
            return names;
        for (int row = 0; row < q->RecordCount(); ++row)
            names << q->displayText(row, q->fieldIndex(QStringLiteral("mc")));
        return names;
    }
    void expectMessages(const std::vector<std::pair<QString, QString>>& textAndCaption)
    {
        ASSERT_EQ(user.messages.size(), textAndCaption.size()) << user.texts().join(" | ").toStdString();
        for (size_t i = 0; i < textAndCaption.size(); ++i) {
            EXPECT_EQ(user.messages[i].text, textAndCaption[i].first);
            EXPECT_EQ(user.messages[i].caption, textAndCaption[i].second);
            const auto& m = user.messages[i];
            EXPECT_EQ(m.icon, m.buttons != ui::Buttons::Ok ? ui::Icon::Question
                              : m.caption == "警告"        ? ui::Icon::Warning
                                                           : ui::Icon::Information);
        }
    }

    QPointer<TFkh1> list;
    std::vector<PageText> pages;
};
