/*
 * Lets the operator pick a backup file and, after asking, puts its content in place of the
 * database file's while the connection is closed.
 */
#include "Restore.h"
#include "DatabaseFile.h"
#include "platform/ui/Interaction.h"
#include <QLineEdit>

TFhuifu1* Fhuifu1 = nullptr;

TFhuifu1::TFhuifu1(QWidget* parent)
    : BackupFileDialog(parent, QStringLiteral("数据恢复（请先关闭其他窗口）"), QStringLiteral("打开数据备份文件"), QStringLiteral("恢复"))
{
    bindGlobal(Fhuifu1);
}

void TFhuifu1::FormShow()
{
    // Each showing starts with an empty file name.
    Edit1->clear();
    Edit1->setFocus();
}

void TFhuifu1::SpeedButton1Click()
{
    const QString chosen = ui::interaction().openFileName(this, windowTitle(), DatabaseFile::backupFolder(), fileFilter());
    if (!chosen.isEmpty())
        Edit1->setText(chosen);
}

void TFhuifu1::BitBtn1Click()
{
    if (!haveFileName() || !ui::askOkCancel(QStringLiteral("真的要恢复数据库吗？")))
        return;
    bool restored;
    {
        ConnectionPause closed;
        const QString backup = Edit1->text().trimmed(), database = DatabaseFile::path();
        restored = DatabaseFile::runMaintenance([&] { DatabaseFile::replaceContent(database, backup); }, QStringLiteral("数据库恢复成功！"),
                                                QStringLiteral("数据库恢复失败！"), QStringLiteral("恢复"));
    }
    // On failure the dialog stays open with the file name still entered, for another try.
    if (restored)
        accept();
}
