/*
 * Routes every message box, modal run, file dialog and shell open through one current Interaction,
 * which starts as the desktop implementation defined here and can be swapped with setInteraction.
 * The desktop implementation maps Icon to a QMessageBox icon by index, adds the buttons through
 * addButtons, and turns the clicked button's role back into an Answer. The free shorthands all
 * call through current, so a replacement sees each of their calls. refuse shows its message first
 * and only then selects the field's whole text.
 */
#include "Interaction.h"
#include "KeyFilters.h"
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

namespace ui {

namespace {

class DesktopInteraction : public Interaction {
public:
    Answer message(QWidget* parent, const QString& text, const QString& caption, Icon icon, Buttons buttons) override
    {
        // Indexed by int(icon), so the order must follow the Icon enum: Icon::Error is 3 and picks
        // Critical.
        static const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                                  QMessageBox::Warning, QMessageBox::Critical, QMessageBox::Question};
        // With no parent the box centres on the active window.
        QMessageBox box(icons[int(icon)], caption, text, QMessageBox::NoButton, parent ? parent : QApplication::activeWindow());
        addButtons(box, buttons);
        box.exec();
        // Escape counts as a click on the escape button, so its role is read like any other.
        const auto role = box.buttonRole(box.clickedButton());
        // Any role but YesRole answers No, so Escape on 否 gives No.
        if (buttons == Buttons::YesNo)
            return role == QMessageBox::YesRole ? Answer::Yes : Answer::No;
        // Only AcceptRole gives Ok; Escape on 取消 gives Cancel.
        if (buttons == Buttons::OkCancel)
            return role == QMessageBox::AcceptRole ? Answer::Ok : Answer::Cancel;
        // An Ok-only box answers Ok however it was closed.
        return Answer::Ok;
    }
    int runModal(QDialog* dialog) override { return dialog->exec(); }
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, dir, filter);
    }
    QString saveFileName(QWidget* parent, const QString& caption, const QString& file, const QString& filter) override
    {
        return QFileDialog::getSaveFileName(parent, caption, file, filter);
    }
    bool shellOpen(const QUrl& target) override
    {
        // The relative URL "calc.exe" is caught here, before QDesktopServices sees it.
        if (target == QUrl(QStringLiteral("calc.exe")))
            return startCalculator();
        return QDesktopServices::openUrl(target);
    }

private:
    // "calc.exe" names the calculator; here it is the first the desktop has.
    static bool startCalculator()
    {
        // The names are tried in order; the first one found on the path is started detached, so it
        // runs on by itself.
        for (const char* name : {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"})
            if (const QString path = QStandardPaths::findExecutable(QLatin1String(name)); !path.isEmpty())
                return QProcess::startDetached(path, {});
        return false;
    }
};

// The fallback implementation, which setInteraction returns to on nullptr.
DesktopInteraction desktop;
// A raw pointer: a replacement stays owned by its installer and must outlive its installation.
Interaction* current = &desktop;

}

void addButtons(QMessageBox& box, Buttons buttons)
{
    // A Buttons value outside these cases adds no button at all.
    switch (buttons) {
    case Buttons::Ok: box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole); break;
    case Buttons::OkCancel: {
        box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
        QPushButton* keep = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
        // Cancel is both default and escape button, so Enter and Esc both keep the data.
        box.setDefaultButton(keep);
        box.setEscapeButton(keep);
        break;
    }
    case Buttons::YesNo:
        // 是 is the default and 否 the escape button, so Enter answers Yes and Esc answers No.
        box.setDefaultButton(box.addButton(QStringLiteral("是"), QMessageBox::YesRole));
        box.setEscapeButton(box.addButton(QStringLiteral("否"), QMessageBox::NoRole));
        break;
    }
}

Interaction& interaction() { return *current; }
void setInteraction(Interaction* replacement) { current = replacement ? replacement : &desktop; }

void inform(const QString& text, const QString& caption) { current->message(nullptr, text, caption, Icon::Information, Buttons::Ok); }
void warn(const QString& text, const QString& caption) { current->message(nullptr, text, caption, Icon::Warning, Buttons::Ok); }
void fail(const QString& text, const QString& caption) { current->message(nullptr, text, caption, Icon::Error, Buttons::Ok); }
// Anything but Ok, Cancel included, answers false.
bool askOkCancel(const QString& text, const QString& caption)
{
    return current->message(nullptr, text, caption, Icon::Question, Buttons::OkCancel) == Answer::Ok;
}
bool askYesNo(const QString& text, const QString& caption)
{
    return current->message(nullptr, text, caption, Icon::Question, Buttons::YesNo) == Answer::Yes;
}
int runModal(QDialog* dialog) { return current->runModal(dialog); }

bool refuse(QWidget* field, const QString& text, Refusal kind)
{
    // The selection follows the message: a field may rewrite its text as the box takes the keyboard.
    kind == Refusal::Warning ? warn(text) : inform(text);
    // Runs after the box has closed, so the field's selection is not disturbed by the message.
    focusWhole(field);
    return true;
}

}
