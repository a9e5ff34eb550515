#include "Restore.h"
#include "DatabaseFile.h"
#include "platform/device/FileOps.h"
#include "platform/ui/Interaction.h"
#include <QLineEdit>

TFhuifu1* Fhuifu1 = nullptr;

namespace {

// Only a database of this program replaces the current one, and the copy lands beside it
// and is renamed into place, so a failure keeps the current database whole.
bool restoreFrom(const QString& backup)
{
    return DatabaseFile::isShopDatabase(backup) && FileOps::copyFile(backup, DatabaseFile::path());
}

}

TFhuifu1::TFhuifu1(QWidget* parent)
    : BackupFileDialog(parent, QStringLiteral("数据恢复（请先关闭其他窗口）"), QStringLiteral("打开数据备份文件"), QStringLiteral("恢复"))
{
    bindGlobal(Fhuifu1);
}

void TFhuifu1::FormShow()
{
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
        restored = restoreFrom(Edit1->text().trimmed());
        ui::inform(restored ? QStringLiteral("数据库恢复成功！") : QStringLiteral("数据库恢复失败！"));
    }
    if (restored)
        accept();
}
