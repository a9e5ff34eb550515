#pragma once
#include "platform/ui/Interaction.h"
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <gtest/gtest.h>
#include <QString>
#include <deque>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

// Stands in for the user in tests: records every message, answers questions from a queue
// and acts inside modal dialogs through scripted steps. Nothing ever blocks.
//
// It is strict, as a real user would notice: a question, modal dialog or file dialog that
// nobody scripted fails the test (and is answered No, Cancel, closed or cancelled), and so
// does an answer, step or file name still unused when the stand-in goes.
class ScriptedInteraction : public ui::Interaction {
public:
    struct Message {
        QString text, caption;
        ui::Icon icon;
        ui::Buttons buttons;
    };
    // What the user does in one modal dialog; `dialog` names the class it is meant for
    // (empty: whichever comes).
    struct ModalStep {
        template <class F, class = std::enable_if_t<std::is_invocable_r_v<int, F&, QDialog*>>>
        ModalStep(F f) : act(std::move(f)) {}
        ModalStep(QString d, std::function<int(QDialog*)> f) : dialog(std::move(d)), act(std::move(f)) {}
        QString dialog;
        std::function<int(QDialog*)> act;
    };
    std::vector<Message> messages;
    std::deque<ui::Answer> answers;      // for questions (OK/Cancel, Yes/No), in order
    std::deque<ModalStep> modalSteps;    // each acts in one modal dialog
    std::vector<QString> modalClasses;   // class names of the dialogs run
    std::deque<QString> fileNames;       // answers of the file dialogs ("" cancels one)
    std::vector<QUrl> shellOpened;
    bool shellSucceeds = true;

    ScriptedInteraction() : previous_(&ui::interaction()) { ui::setInteraction(this); }
    ~ScriptedInteraction() override
    {
        ui::setInteraction(previous_);
        expectAllUsed();
    }

    ui::Answer message(QWidget*, const QString& text, const QString& caption, ui::Icon icon, ui::Buttons buttons) override
    {
        messages.push_back({text, caption, icon, buttons});
        if (buttons == ui::Buttons::Ok)
            return ui::Answer::Ok;
        if (answers.empty()) {
            ADD_FAILURE() << "a question nobody scripted: " << caption.toStdString() << ": " << text.toStdString();
            return buttons == ui::Buttons::YesNo ? ui::Answer::No : ui::Answer::Cancel;
        }
        const ui::Answer a = answers.front();
        answers.pop_front();
        const bool yesNo = buttons == ui::Buttons::YesNo;
        if (yesNo != (a == ui::Answer::Yes || a == ui::Answer::No))
            ADD_FAILURE() << "the scripted answer " << name(a) << " is no button of the question: " << text.toStdString();
        return a;
    }
    int runModal(QDialog* dialog) override
    {
        const QString shown = QString::fromLatin1(dialog->metaObject()->className());
        modalClasses.push_back(shown);
        if (modalSteps.empty()) {
            ADD_FAILURE() << "a modal dialog nobody scripted: " << shown.toStdString() << " \""
                          << dialog->windowTitle().toStdString() << "\"";
            return QDialog::Rejected;
        }
        const ModalStep step = modalSteps.front();
        modalSteps.pop_front();
        const QPointer<QWidget> under = QApplication::activeWindow();
        dialog->show();
        const int r = step.act(dialog);
        dialog->hide();
        // As the window manager does, the window under the dialog is active again, so that
        // the keyboard goes back to the field that had it there.
        if (under && under->isVisible())
            QApplication::setActiveWindow(under);
        return r;
    }
    QString openFileName(QWidget*, const QString& caption, const QString&, const QString&) override { return nextFile(caption); }
    QString saveFileName(QWidget*, const QString& caption, const QString&, const QString&) override { return nextFile(caption); }
    bool shellOpen(const QUrl& target) override
    {
        shellOpened.push_back(target);
        return shellSucceeds;
    }

    // A step for a modal dialog, which must be of class D: `act` runs while it is shown and
    // active, and the run ends with the result the dialog was left with.
    template <class D>
    static ModalStep step(std::function<void(D*)> act)
    {
        return {QString::fromLatin1(D::staticMetaObject.className()), [act](QDialog* d) {
                    QApplication::setActiveWindow(d);
                    d->activateWindow();
                    auto* dialog = dynamic_cast<D*>(d);
                    if (!dialog)
                        ADD_FAILURE() << "a modal " << (d ? d->metaObject()->className() : "dialog that is none") << " came where a "
                                      << D::staticMetaObject.className() << " was scripted";
                    else
                        act(dialog);
                    return d->result();
                }};
    }
    // The step for the next modal dialog, after those already scripted.
    template <class D>
    void inDialog(std::function<void(D*)> act)
    {
        modalSteps.push_back(step<D>(std::move(act)));
    }
    // The next modal dialog, of class `dialog`, is closed unchanged (取消, Esc or its ×).
    void closes(const QString& dialog)
    {
        modalSteps.push_back({dialog, [dialog](QDialog* d) {
                                  EXPECT_EQ(QString::fromLatin1(d->metaObject()->className()), dialog);
                                  return int(QDialog::Rejected);
                              }});
    }

    const Message& last() const { return messages.back(); }
    QStringList texts() const
    {
        QStringList out;
        for (const auto& m : messages)
            out << m.text;
        return out;
    }

private:
    ui::Interaction* previous_;
    static const char* name(ui::Answer a)
    {
        static const char* const names[] = {"Ok", "Cancel", "Yes", "No"};
        return names[int(a)];
    }
    QString nextFile(const QString& caption)
    {
        if (fileNames.empty()) {
            ADD_FAILURE() << "a file dialog nobody scripted: " << caption.toStdString();
            return {};
        }
        QString f = fileNames.front();
        fileNames.pop_front();
        return f;
    }
    // A test stopped part-way by a fatal failure leaves its later steps unused: that failure
    // is the one to read.
    void expectAllUsed() const
    {
        if (::testing::Test::HasFatalFailure())
            return;
        for (ui::Answer a : answers)
            ADD_FAILURE() << "a scripted answer " << name(a) << " left unused: the question never came";
        for (const ModalStep& s : modalSteps)
            ADD_FAILURE() << "a scripted step left unused: no modal dialog "
                          << (s.dialog.isEmpty() ? std::string("(of any class)") : s.dialog.toStdString()) << " came";
        for (const QString& f : fileNames)
            ADD_FAILURE() << "a scripted file name left unused: no file dialog came for " << f.toStdString();
    }
};

// The operator answers a question while another program works on the same file: `meanwhile`
// runs once, as the first question is asked, before it is answered.
class AnsweredWhileAnotherProgramWorks : public ScriptedInteraction {
public:
    std::function<void()> meanwhile;
    ~AnsweredWhileAnotherProgramWorks() override
    {
        if (meanwhile && !::testing::Test::HasFatalFailure())
            ADD_FAILURE() << "the other program's work never ran: no question was asked";
    }
    ui::Answer message(QWidget* parent, const QString& text, const QString& caption, ui::Icon icon, ui::Buttons buttons) override
    {
        if (meanwhile && buttons != ui::Buttons::Ok)
            std::exchange(meanwhile, {})();
        return ScriptedInteraction::message(parent, text, caption, icon, buttons);
    }
};
