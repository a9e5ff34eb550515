/*
 * Asks first, closes the program's own connection, compacts the file beside the windows and
 * reports how it went; the dialog closes whatever the answer or the outcome.
 */
#include "Compaction.h"
#include "CompactDatabase.h"
#include "DatabaseFile.h"
#include "platform/device/Pause.h"
#include "platform/ui/Interaction.h"
#include <QLabel>
#include <QVBoxLayout>

TFyasuo1* Fyasuo1 = nullptr;

TFyasuo1::TFyasuo1(QWidget* parent)
    : AdminDialog(parent, QStringLiteral("压缩数据（请先关闭其他窗口）"), QStringLiteral("压缩"), QStringLiteral("取消"))
{
    bindGlobal(Fyasuo1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("1、压缩数据能有效减少数据文件大小，提高软件运行速度"), this));
    layout->addWidget(new QLabel(QStringLiteral("2、软件使用一段时间后，数据会越来越多，文件越来越大"), this));
    layout->addLayout(buttonRow());
}

void TFyasuo1::BitBtn1Click()
{
    if (ui::askOkCancel(QStringLiteral("确定要压缩当前数据库吗？"))) {
        // The connection stays closed until the end of this block, after the report, and reopens
        // when `closed` goes out of scope.
        ConnectionPause closed;
        DatabaseFile::runMaintenance(
            [file = DatabaseFile::path()] {
                Pause::sleep(500);
                CompactDatabase(file);
            },
            QStringLiteral("数据库压缩成功！"), QStringLiteral("数据库压缩失败！"), QStringLiteral("压缩"));
    }
    // Reached on Cancel, on success and on failure alike.
    accept();
}
