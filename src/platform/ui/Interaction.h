#pragma once
#include <QString>
#include <QUrl>
#include <functional>

class QDialog;
class QMessageBox;
class QWidget;

// The one place where the program meets the user outside its own windows: message boxes,
// questions, modal runs, file dialogs and the desktop's shell. Tests install a script.
namespace ui {

enum class Icon { None, Information, Warning, Error, Question };
enum class Buttons { Ok, OkCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };

class Interaction {
public:
    virtual ~Interaction() = default;
    virtual Answer message(QWidget* parent, const QString& text, const QString& caption, Icon icon, Buttons buttons) = 0;
    // Runs a dialog modally; answers its result code.
    virtual int runModal(QDialog* dialog) = 0;
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& file, const QString& filter) = 0;
    // Opens a file, folder or address with the desktop's program for it.
    virtual bool shellOpen(const QUrl& target) = 0;
};

// The buttons of a message box on the desktop. Every OK/Cancel question confirms a change
// that deletes, reverses, restores, resets or ends something, so Enter (the default button)
// answers 取消 and keeps the data; Yes/No questions default to 是.
void addButtons(QMessageBox& box, Buttons buttons);

Interaction& interaction();
// Installs another implementation (tests); nullptr restores the real one.
void setInteraction(Interaction* replacement);

// Shorthands used by the windows.
void inform(const QString& text, const QString& caption = QStringLiteral("提示"));   // information icon
void warn(const QString& text, const QString& caption = QStringLiteral("警告"));     // warning icon
void fail(const QString& text, const QString& caption = QStringLiteral("错误"));     // error icon
bool askOkCancel(const QString& text, const QString& caption = QStringLiteral("提示"));
bool askYesNo(const QString& text, const QString& caption = QStringLiteral("提示"));
int runModal(QDialog* dialog);

// A field refused: the message (caption "提示", or "警告" for a warning), then the focus on the
// field to mend, its text whole selected (`focusWhole`). Answers true, so that a check may read
// `return ui::refuse(…);`.
enum class Refusal { Hint, Warning };
bool refuse(QWidget* field, const QString& text, Refusal kind = Refusal::Hint);

}
