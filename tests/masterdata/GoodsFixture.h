#pragma once
#include "ProgramFolderFixture.h"
#include "masterdata/GoodsDialog.h"
#include "masterdata/GoodsList.h"
#include "platform/db/Sql.h"
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <functional>

// A fresh shop with goods rows at hand and the goods list ready to open.
class GoodsFixture : public ProgramFolderFixture {
protected:
    void TearDown() override
    {
        delete list.data();
        ProgramFolderFixture::TearDown();
    }

    struct Goods {
        QString name, code = QStringLiteral("无"), unit = QStringLiteral("个"), category = QStringLiteral("食品");
        QString mark = QStringLiteral("打折"), stock = QStringLiteral("0"), picture = {};
    };
    void addGoods(const Goods& g)
    {
        exec(QStringLiteral("insert into sp(ppgg,txm,dw,lb,ztbj,kcsl,xj,bz) values(%1,%2,%3,%4,%5,%6,1,%7)")
                 .arg(Sql::quote(g.name), Sql::quote(g.code), Sql::quote(g.unit), Sql::quote(g.category),
                      Sql::quote(g.mark), g.stock, Sql::quote(g.picture)));
    }
    void addCategory(const QString& name) { exec(QStringLiteral("insert into lb(lb) values(%1)").arg(Sql::quote(name))); }
    void addUnit(const QString& name) { exec(QStringLiteral("insert into dw(dw) values(%1)").arg(Sql::quote(name))); }

    TFsp1* openList()
    {
        list = Fsp1 = new TFsp1;
        list->show();
        QApplication::setActiveWindow(list);
        return list;
    }
    // The names of the rows the list shows, in its order.
    QStringList shownNames()
    {
        QStringList out;
        Query* q = DM1->AQsp1;
        for (int i = 0; i < q->RecordCount(); ++i)
            out << q->displayText(i, q->fieldIndex(QStringLiteral("ppgg")));
        return out;
    }
    QString shownCount() const { return list->StatusBar1->panelText(1); }

    // A modal step that acts in the next dialog of class D.
    template <class D>
    void inDialog(std::function<void(D*)> act)
    {
        user.inDialog<D>(std::move(act));
    }
    void expectOnly(const QString& text, const QString& caption, ui::Icon icon)
    {
        ASSERT_EQ(user.messages.size(), 1u) << user.texts().join(u'|').toStdString();
        EXPECT_EQ(user.last().text, text);
        EXPECT_EQ(user.last().caption, caption);
        EXPECT_EQ(user.last().icon, icon);
    }

    QPointer<TFsp1> list;
};

// An add goods dialog standing open, the caller of the category and unit windows.
class GoodsDialogCallerFixture : public GoodsFixture {
protected:
    void SetUp() override
    {
        GoodsFixture::SetUp();
        Ftjsp1 = dialog = new TFtjsp1(nullptr);
        dialog->openAdd(TFtjsp1::Kind);
    }
    void TearDown() override
    {
        delete dialog;
        GoodsFixture::TearDown();
    }

    TFtjsp1* dialog = nullptr;
};
