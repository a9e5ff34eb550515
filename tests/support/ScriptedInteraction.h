#pragma once
#include "platform/ui/Interaction.h"
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <gtest/gtest.h>
#include <QString>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

// Stands in for the user in tests: records every message, answers questions from a queue
// and acts inside modal dialogs through scripted steps. Nothing ever blocks.
class ScriptedInteraction : public ui::Interaction {
public:
    struct Message {
        QString text, caption;
        ui::Icon icon;
        ui::Buttons buttons;
    };
    std::vector<Message> messages;
    std::deque<ui::Answer> answers;                       // for questions; Ok/Yes when empty
    std::deque<std::function<int(QDialog*)>> modalSteps;  // each acts in one modal dialog
    std::vector<QString> modalClasses;                    // class names of the dialogs run
    std::deque<QString> fileNames;                        // answers of the file dialogs
    std::vector<QUrl> shellOpened;
    bool shellSucceeds = true;

    ScriptedInteraction() : previous_(&ui::interaction()) { ui::setInteraction(this); }
    ~ScriptedInteraction() override { ui::setInteraction(previous_); }

    ui::Answer message(QWidget*, const QString& text, const QString& caption, ui::Icon icon, ui::Buttons buttons) override
    {
        messages.push_back({text, caption, icon, buttons});
        if (buttons == ui::Buttons::Ok)
            return ui::Answer::Ok;
        ui::Answer a = buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
        if (!answers.empty()) {
            a = answers.front();
            answers.pop_front();
        }
        return a;
    }
    int runModal(QDialog* dialog) override
    {
        modalClasses.push_back(QString::fromLatin1(dialog->metaObject()->className()));
        if (modalSteps.empty())
            return QDialog::Rejected;
        auto step = modalSteps.front();
        modalSteps.pop_front();
        const QPointer<QWidget> under = QApplication::activeWindow();
        dialog->show();
        const int r = step(dialog);
        dialog->hide();
        // As the window manager does, the window under the dialog is active again, so that
        // the keyboard goes back to the field that had it there.
        if (under && under->isVisible())
            QApplication::setActiveWindow(under);
        return r;
    }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return nextFile(); }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return nextFile(); }
    bool shellOpen(const QUrl& target) override
    {
        shellOpened.push_back(target);
        return shellSucceeds;
    }

    // A step for a modal dialog, which must be of class D: `act` runs while it is shown and
    // active, and the run ends with the result the dialog was left with.
    template <class D>
    static std::function<int(QDialog*)> step(std::function<void(D*)> act)
    {
        return [act](QDialog* d) {
            QApplication::setActiveWindow(d);
            d->activateWindow();
            auto* dialog = dynamic_cast<D*>(d);
            if (!dialog)
                ADD_FAILURE() << "a modal " << (d ? d->metaObject()->className() : "dialog that is none");
            else
                act(dialog);
            return d->result();
        };
    }
    // The step for the next modal dialog, after those already scripted.
    template <class D>
    void inDialog(std::function<void(D*)> act)
    {
        modalSteps.push_back(step<D>(std::move(act)));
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
    QString nextFile()
    {
        if (fileNames.empty())
            return {};
        QString f = fileNames.front();
        fileNames.pop_front();
        return f;
    }
};

// The operator answers a question while another program works on the same file: `meanwhile`
// runs once, as the first question is asked, before it is answered.
class AnsweredWhileAnotherProgramWorks : public ScriptedInteraction {
public:
    std::function<void()> meanwhile;
    ui::Answer message(QWidget* parent, const QString& text, const QString& caption, ui::Icon icon, ui::Buttons buttons) override
    {
        if (meanwhile && buttons != ui::Buttons::Ok)
            std::exchange(meanwhile, {})();
        return ScriptedInteraction::message(parent, text, caption, icon, buttons);
    }
};
