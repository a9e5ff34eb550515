#pragma once
#include "common/ActivateChildForm.h"
#include <QMainWindow>
#include <QMdiArea>

class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;

// The program's frame: menus, toolbar, status bar and clock around the area where the child
// windows live. It holds the logged-in operator and the two right flags for the whole run.
class TFmain1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TFmain1(QWidget* parent = nullptr);
    ~TFmain1() override;

    // Puts the shop name into the caption. A failure shows the start-up error and answers
    // false: the program must end.
    bool FormCreate();

    // Brings an open child window of this kind forward, or creates it in the child area.
    template <class Form>
    Form* openChild(Form*& global)
    {
        if (!ActivateChildForm(global)) {
            global = new Form;
            addChild(global);
        }
        return global;
    }
    void addChild(QWidget* form);

    // Creates a modal dialog owned by this window, runs it and frees it.
    template <class Dialog>
    void runDialog(Dialog*& global)
    {
        global = new Dialog(this);
        global->showModal();
        delete global;
    }

    QMdiArea* mdiArea;

    QMenu *N1, *N2, *N3, *N4, *N7, *N8;
    QAction *N101, *N102, *N104, *N105, *N106, *N107, *N109, *N110, *N111;
    QAction *N201, *N202, *N203, *N204, *N206;
    QAction *N301, *N302, *N303, *N304, *N306;
    QAction *N401, *N402, *N403, *N404, *N406, *N407;
    QAction *N701, *N702, *N704, *N705, *N707;
    QAction *N801, *N802, *N804, *N805, *N806, *N809, *N810;
    QAction* N10;

    QToolBar* Panel1;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6;

    QStatusBar* StatusBar1;
    QString panelText(int panel) const;
    QTimer* Timer1;

    // Read by the other windows.
    QString STyhm;    // the logged-in operator
    QString STkcjg;   // "显示价格" or "不显价格"
    QString STkcsc;   // "归零" or "不归零"

public slots:
    void N101Click();
    void N102Click();
    void N104Click();
    void N105Click();
    void N106Click();
    void N107Click();
    void N109Click();
    void N110Click();
    void N111Click();
    void N201Click();
    void N202Click();
    void N203Click();
    void N204Click();
    void N206Click();
    void N301Click();
    void N302Click();
    void N303Click();
    void N304Click();
    void N306Click();
    void N401Click();
    void N402Click();
    void N403Click();
    void N404Click();
    void N406Click();
    void N407Click();
    void N701Click();
    void N702Click();
    void N704Click();
    void N705Click();
    void N707Click();
    void N801Click();
    void N802Click();
    void N804Click();
    void N805Click();
    void N806Click();
    void N809Click();
    void N810Click();
    void N10Click();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void applyRights();
    bool holdsRight(const QString& right);
    void queryBirthdays();
    void showBirthdayReminder();
    bool FormClose();
    void setPanelText(int panel, const QString& text);
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();

    QLabel* panels_[4] = {};
    bool shown_ = false;
};

extern TFmain1* Fmain1;
