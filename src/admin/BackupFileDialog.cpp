/*
 * Lays out the shared backup and restore dialog on a grid: the prompt across the top, the file
 * name with the … browse button under it, and AdminDialog's button row across the bottom.
 * fileFilter limits browsing to .bak files, and haveFileName holds back the action until a name is
 * given.
 */
#include "BackupFileDialog.h"
#include "platform/ui/Interaction.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

BackupFileDialog::BackupFileDialog(QWidget* parent, const QString& caption, const QString& prompt, const QString& action)
    : AdminDialog(parent, caption, action, QStringLiteral("取消"))
{
    Label1 = new QLabel(prompt, this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMinimumWidth(360);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("…"));
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    ui::connectHandler(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });

    auto* layout = new QGridLayout(this);
    // The prompt and the button row span both columns, so the name field and the browse button
    // share the middle row.
    layout->addWidget(Label1, 0, 0, 1, 2);
    layout->addWidget(Edit1, 1, 0);
    layout->addWidget(SpeedButton1, 1, 1);
    layout->addLayout(buttonRow(), 2, 0, 1, 2);
}

QString BackupFileDialog::fileFilter() { return QStringLiteral("数据备份文件（*.bak） (*.bak)"); }

void BackupFileDialog::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    // Enter is consumed only in Edit1; otherwise the key, Esc included, goes on to AdminDialog,
    // whose Esc clicks 取消.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && focusWidget() == Edit1) {
        key = 0;
        if (Edit1->text().trimmed().isEmpty())
            SpeedButton1->click();
        else
            BitBtn1->click();
    }
    AdminDialog::FormKeyDown(key, shift);
}

bool BackupFileDialog::haveFileName()
{
    // A name of spaces alone counts as empty.
    if (!Edit1->text().trimmed().isEmpty())
        return true;
    ui::inform(QStringLiteral("数据库备份文件不可为空！"));
    // After the message the browse opens at once, but the action still returns false and must be
    // started again.
    SpeedButton1Click();
    return false;
}
