#pragma once
#include "Handler.h"
#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;

class QMdiArea;

// Form base classes. A window derives from ChildForm (a child window in the main window's
// MDI area) or Dialog (a modal dialog run through ui::runModal), declares its components as
// members and overrides the Form* handlers it needs:
//
//   class TFghs1 : public ui::ChildForm {
//       TFghs1() { KeyPreview = true; bindGlobal(Fghs1); }
//       void FormShow() override;                          // when shown (a child window: first shown)
//       void FormActivate() override;                      // each time it becomes the active one
//       void FormClose() override;                         // when it is being closed
//       void FormKeyDown(int& key, Qt::KeyboardModifiers) override;   // key = 0 swallows
//   };
//
// With KeyPreview on, the form sees every key pressed in any of its controls before the
// control does: FormKeyDown with the key code (Qt::Key_…), then FormKeyPress with the
// character for keys that type one (Enter is '\r', Esc is '\x1b', Backspace is '\b').
// Setting the argument to 0 swallows the key.
namespace ui {

// A window kept in a global instance pointer (`Fghs1`, `Fdysp1`): the pointer is set to nullptr
// when the window is destroyed, if it still points there. Windows clear it as their own
// destructor starts; other holders (the print forms) when this part of them is destroyed.
class GlobalPointer {
protected:
    GlobalPointer() = default;
    ~GlobalPointer() { clearGlobal(); }
    template <class T> void bindGlobal(T*& global)
    {
        clearGlobal_ = [&global, self = static_cast<void*>(static_cast<T*>(this))] {
            if (static_cast<void*>(global) == self)
                global = nullptr;
        };
    }
    void clearGlobal() { if (clearGlobal_) clearGlobal_(); }

private:
    std::function<void()> clearGlobal_;
};

class FormEvents : public GlobalPointer {
public:
    virtual ~FormEvents() = default;
    virtual void FormShow() {}
    virtual void FormActivate() {}
    virtual void FormClose() {}
    virtual void FormKeyDown(int& key, Qt::KeyboardModifiers shift) {}
    virtual void FormKeyPress(QChar& key) {}
    bool KeyPreview = false;

protected:
    FormEvents();
};

// A child window of the main window: frees itself, and its frame in the area, when closed.
class ChildForm : public QWidget, public FormEvents {
    Q_OBJECT
public:
    explicit ChildForm(QWidget* parent = nullptr);
    ~ChildForm() override;

    // The main window's MDI area; without one (tests) a child form is a top-level window.
    static void setArea(QMdiArea* area);
    static QMdiArea* area();
    // Puts the window into the MDI area (once) and shows it.
    void showChild();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool shown_ = false;
};

// A modal dialog: Enter and Esc do nothing by themselves (the dialog's handlers decide).
class Dialog : public QDialog, public FormEvents {
    Q_OBJECT
public:
    explicit Dialog(QWidget* parent = nullptr);
    ~Dialog() override;
    // Centres the dialog as drawn (frame and title bar included) on its owner's window as drawn
    // (else the main window), within the screen's working area, and runs it through the
    // interaction seam.
    int showModal();

protected:
    // Makes the dialog a window of its own with a maximise box beside its close box, no
    // minimise: desktops never maximise a modal dialog.
    void withMaximiseBox();
    void showEvent(QShowEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void placeOver(const QWidget& owner, const QMargins& frame);
    QPointer<QWidget> placedOver_;   // the owner, until the manager has framed the dialog
};

// Maximises a top-level window, first sized to its screen's working area so that it covers
// the screen also where no window manager maximises it.
void maximize(QWidget& window);

// A dialog whose caption has no border icons (no minimise, maximise or close box), under any
// window manager: the manager is asked for a window it neither frames nor lets anyone but the
// program close, minimise or maximise, and the dialog draws its frame and caption itself, the
// caption in a bar across its top that follows the window title. Answers the widget that holds
// the dialog's own components (their layout goes on it).
QWidget* captionWithoutBorderIcons(QDialog& dialog);

// Makes an edit at least wide enough to show `sample` whole in its font.
void fitWidth(QLineEdit& edit, const QString& sample);
// … each of `samples`.
void fitWidth(QLineEdit& edit, const QStringList& samples);

// The caption of a field, right-aligned against it.
QLabel* fieldLabel(QWidget* owner, const QString& text);

}
