#pragma once
#include "ProgramFolderFixture.h"
#include "common/Picker.h"
#include "platform/db/Sql.h"
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

// A stand-in for the dialogs that call the pickers: a window holding line edits named as the
// callers name their receiving fields, and a scan flag. A picker is opened on it with the
// fields it receives into, and the scripted user acts inside the picker.
class PickerFixture : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        caller = std::make_unique<QWidget>();
        for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"})
            field(QLatin1String(name));
        scan = new QLabel(caller.get());
        caller->show();
    }
    void TearDown() override
    {
        caller.reset();
        ProgramFolderFixture::TearDown();
    }

    QLineEdit* field(const QString& name)
    {
        if (auto* edit = caller->findChild<QLineEdit*>(name))
            return edit;
        auto* edit = new QLineEdit(caller.get());
        edit->setObjectName(name);
        return edit;
    }
    // The texts of every caller field that is not empty, "name=text", in name order.
    QStringList filled() const
    {
        QMap<QString, QString> texts;
        for (auto* edit : caller->findChildren<QLineEdit*>())
            if (!edit->text().isEmpty())
                texts.insert(edit->objectName(), edit->text());
        QStringList out;
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            out << it.key() + QLatin1Char('=') + it.value();
        return out;
    }
    void clearFields()
    {
        for (auto* edit : caller->findChildren<QLineEdit*>())
            edit->clear();
    }

    // Opens picker P on the caller, which hands it `fields` to receive the chosen row (and its
    // scan flag, if given), the user doing `act` inside it.
    template <class P>
    void pick(P*& global, TPicker::Receivers fields, std::function<void(P*)> act, QLabel* scanFlag = nullptr)
    {
        // First in the queue: dialogs scripted with thenDialog open from inside the picker.
        user.modalSteps.push_front(ScriptedInteraction::step<P>(std::move(act)));
        showDialog(global, caller.get(), [&](P* p) {
            p->receiveInto(std::move(fields));
            p->scanFlag = scanFlag;
        });
    }
    // Opens picker P on the caller, which hands it the one field that receives its choice.
    template <class P>
    void pick(P*& global, QLineEdit* receiving, std::function<void(P*)> act)
    {
        user.modalSteps.push_front(ScriptedInteraction::step<P>(std::move(act)));
        showDialog(global, caller.get(), [receiving](P* p) { p->receiveInto(receiving); });
    }
    // Opens picker P as the callers that fill a code do: their scan flag set to "xuan" first.
    template <class P>
    void pickCode(P*& global, TPicker::Receivers fields, std::function<void(P*)> act)
    {
        scan->setText(QStringLiteral("xuan"));
        pick(global, std::move(fields), std::move(act), scan);
    }
    // The next modal dialog (opened from inside a picker), of class D.
    template <class D>
    void thenDialog(std::function<void(D*)> act)
    {
        user.inDialog<D>(std::move(act));
    }
    // The one message shown: a warning with this text.
    void expectOnlyWarning(const QString& text)
    {
        ASSERT_EQ(user.messages.size(), 1u) << user.texts().join(u'|').toStdString();
        EXPECT_EQ(user.last().text, text);
        EXPECT_EQ(user.last().caption, QStringLiteral("警告"));
        EXPECT_EQ(user.last().icon, ui::Icon::Warning);
    }
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // The values of a column over the rows of a query, in its order.
    static QStringList column(Query* q, const QString& name)
    {
        QStringList out;
        for (int i = 0; i < q->RecordCount(); ++i)
            out << q->displayText(i, q->fieldIndex(name));
        return out;
    }

    std::unique_ptr<QWidget> caller;
    QLabel* scan = nullptr;   // the caller's scan flag
};
