/*
 * Proposes DatabaseFile's default backup name and lets the user browse for another file, starting
 * in the backup folder. On 备份 it snapshots the database file, opened with the schema password,
 * into the named file. Success or a DbError is reported, and in both cases the dialog then closes.
 */
#include "Backup.h"
#include "DatabaseFile.h"
#include "data/Schema.h"
#include "platform/db/FileMaintenance.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Working.h"
#include <QDir>
#include <QLineEdit>

TFbeifen1* Fbeifen1 = nullptr;

TFbeifen1::TFbeifen1(QWidget* parent)
    : BackupFileDialog(parent, QStringLiteral("数据备份（请先关闭其他窗口）"), QStringLiteral("保存数据备份文件"), QStringLiteral("备份"))
{
    bindGlobal(Fbeifen1);
    Edit1->setText(DatabaseFile::defaultBackupName());
}

void TFbeifen1::FormShow() { Edit1->setFocus(); }

void TFbeifen1::SpeedButton1Click()
{
    const QString start = QDir(DatabaseFile::backupFolder()).filePath(DatabaseFile::defaultBackupBaseName());
    const QString chosen = ui::interaction().saveFileName(this, windowTitle(), start, fileFilter());
    if (chosen.isEmpty())
        return;
    // A name without .bak gets the extension; a name containing .bak anywhere is kept exactly as
    // chosen.
    Edit1->setText(chosen.contains(QStringLiteral(".bak")) ? chosen : chosen + QStringLiteral(".bak"));
}

void TFbeifen1::BitBtn1Click()
{
    if (!haveFileName())
        return;
    // The backup folder is created if missing, even when the target lies elsewhere.
    QDir().mkpath(DatabaseFile::backupFolder());
    const QString target = Edit1->text().trimmed();
    try {
        // A snapshot through a connection of its own: whole even while another program goes on
        // selling, and this program's windows keep their connection, lists and unstored lines.
        ui::whileWorking([&] { FileMaintenance::snapshot(DatabaseFile::path(), Schema::DatabasePassword, target); });
        ui::inform(QStringLiteral("数据库备份成功！"));
    } catch (const DbError&) {
        ui::inform(QStringLiteral("数据库备份失败！"));
    }
    // Reached after either message; only DbError is caught, so any other exception passes over
    // accept.
    accept();
}
