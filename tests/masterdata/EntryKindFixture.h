#pragma once
#include "ProgramFolderFixture.h"
#include "platform/db/Sql.h"
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>

// A fresh shop and a caller's field for the pickers of stock types and income/expense items.
class EntryKindFixture : public ProgramFolderFixture {
protected:
    // The next modal dialog, of class D, runs `act` while it is shown and active.
    template <class D>
    void nextDialog(std::function<void(D*)> act)
    {
        user.inDialog<D>(std::move(act));
    }
    // Types the text into the field and presses Enter.
    static void enter(QLineEdit* field, const QString& text)
    {
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    QString column(const QString& sql) { return scalar(sql); }

    QLineEdit callerField;
};
