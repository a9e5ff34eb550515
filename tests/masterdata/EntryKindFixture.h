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
        user.modalSteps.push_back([act](QDialog* d) {
            QApplication::setActiveWindow(d);
            d->activateWindow();
            auto* dialog = dynamic_cast<D*>(d);
            EXPECT_NE(dialog, nullptr) << d->metaObject()->className();
            if (dialog)
                act(dialog);
            return 0;
        });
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
