#pragma once
#include "data/DataModule.h"
#include "data/Schema.h"
#include "platform/device/ProgramFolder.h"
#include "ScriptedInteraction.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A fresh program folder with the initial database, and the data module connected to it.
class ProgramFolderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ProgramFolder::setPath(folder.path());
        Schema::createDatabaseFile(ProgramFolder::file(Schema::DatabaseFileName));
        dm = std::make_unique<TDM1>();
        DM1 = dm.get();
        ASSERT_TRUE(DM1->DataModuleCreate());
    }
    void TearDown() override
    {
        dm.reset();
        DM1 = nullptr;
    }

    // Runs a statement on the connection.
    void exec(const QString& sql)
    {
        Query q(DM1->ADOC1);
        q.SQL.setText(sql);
        q.ExecSQL();
    }
    // The first column of the first row of a select, as text ("" without a row).
    QString scalar(const QString& sql)
    {
        auto q = DM1->ADOC1->Execute(sql);
        return q->Eof() ? QString() : q->Fields(0).AsString();
    }
    // Every column of the rows a select finds, joined by " / ", one text per row.
    QStringList rows(const QString& sql)
    {
        QStringList out;
        for (auto q = DM1->ADOC1->Execute(sql); !q->Eof(); q->Next()) {
            QStringList cells;
            for (int i = 0; i < q->FieldCount(); ++i)
                cells << q->Fields(i).AsString();
            out << cells.join(QStringLiteral(" / "));
        }
        return out;
    }
    int count(const QString& table, const QString& where = {})
    {
        return scalar(QStringLiteral("select count(*) from ") + table + (where.isEmpty() ? QString() : QStringLiteral(" where ") + where)).toInt();
    }

    QTemporaryDir folder;
    ScriptedInteraction user;
    std::unique_ptr<TDM1> dm;
};
