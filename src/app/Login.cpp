/*
 * Runs the login at start-up. FormShow fills ComboBox1 with every operator name from yhsz through
 * DM1->AQyhsz1. SpeedButton1Click checks that the chosen name still has a row and that Edit1
 * equals its yhmm. On success AQyhsz1 is left on that row, and the main window reads it in its
 * FormShow. A failed listing, Escape and 取消 each call App::Terminate and reject, and the close box
 * is ignored.
 */
#include "Login.h"
#include "Termination.h"
#include "common/SharedQuery.h"
#include "data/DataModule.h"
#include "data/Schema.h"
#include "admin/OperatorRow.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Handler.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/KeyFilters.h"
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>

TFdl1* Fdl1 = nullptr;

TFdl1::TFdl1(QWidget* parent) : ui::Dialog(parent)
{
    bindGlobal(Fdl1);
    // KeyPreview lets FormKeyDown see Escape and Alt chords whatever control has the focus.
    KeyPreview = true;
    setWindowTitle(QStringLiteral("登录系统"));
    QWidget* body = ui::captionWithoutBorderIcons(*this);
    ui::paintCream(this);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setEchoMode(QLineEdit::Password);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("确定"));
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("取消"));
    // The hint shows the administrator's default password taken from
    // Schema::AdministratorPassword.
    Label3 = new QLabel(QStringLiteral("系统管理员的默认密码") + Schema::AdministratorPassword, this);
    Label3->setObjectName(QStringLiteral("Label3"));

    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(30, 24, 30, 18);
    grid->setVerticalSpacing(12);
    grid->addWidget(new QLabel(QStringLiteral("用户名称"), this), 0, 0);
    grid->addWidget(ComboBox1, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("用户密码"), this), 1, 0);
    grid->addWidget(Edit1, 1, 1, 1, 2);
    grid->addWidget(SpeedButton1, 2, 1);
    grid->addWidget(SpeedButton2, 2, 2);
    grid->addWidget(Label3, 3, 0, 1, 3);
    for (QToolButton* b : {SpeedButton1, SpeedButton2}) {
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumWidth(70);
    }
    ComboBox1->setMinimumWidth(180);

    ui::connectHandler(SpeedButton1, &QToolButton::clicked, this, &TFdl1::SpeedButton1Click);
    ui::connectHandler(SpeedButton2, &QToolButton::clicked, this, &TFdl1::SpeedButton2Click);
    ui::enterMovesNext({ComboBox1, Edit1}, SpeedButton1);

    // The main window is not shown yet: the login stands in the middle of the screen.
    adjustSize();
    // If there is no primary screen, the dialog keeps its default position.
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void TFdl1::FormShow()
{
    // The password is cleared on every show, so one typed before is never kept.
    Edit1->clear();
    ComboBox1->setFocus();
    // ui::guard returns false when the lambda threw, after the error has been shown.
    const bool listed = ui::guard([this] {
        Query* q = DM1->AQyhsz1;
        reopen(q, {QStringLiteral("select yhmc from yhsz")});
        ComboBox1->clear();
        for (q->First(); !q->Eof(); q->Next())
            ComboBox1->addItem(q->FieldByName(QStringLiteral("yhmc")).AsString());
        // No name is preselected, so the operator must choose; an empty choice is refused in
        // SpeedButton1Click.
        ComboBox1->setCurrentIndex(-1);
    });
    // Without the operators nobody can log in: the error has said why; the program ends.
    if (!listed) {
        App::Terminate();
        reject();
    }
}

void TFdl1::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_Escape) {
        key = 0;
        SpeedButton2Click();
    } else if (shift & Qt::AltModifier) {
        // Every Alt combination is swallowed by zeroing the key, so no Alt shortcut acts during
        // login.
        key = 0;
    }
}

void TFdl1::closeEvent(QCloseEvent* e) { e->ignore(); }

void TFdl1::SpeedButton1Click()
{
    const QString name = ComboBox1->currentText();
    if (name.trimmed().isEmpty()) {
        ui::refuse(ComboBox1, QStringLiteral("请选择用户名称！"));
        return;
    }
    // The row is read again by name, so a name removed since the list was filled gets this message
    // instead of a login.
    if (!openOperatorRow(name)) {
        ui::inform(QStringLiteral("该用户不存在！"));
        return;
    }
    // An exact comparison against the stored yhmm: case and blanks count.
    if (DM1->AQyhsz1->FieldByName(QStringLiteral("yhmm")).AsString() != Edit1->text()) {
        ui::refuse(Edit1, QStringLiteral("用户密码不正确！"));
        return;
    }
    accept();
}

void TFdl1::SpeedButton2Click()
{
    App::Terminate();
    reject();
}
