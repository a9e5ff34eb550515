#pragma once
#include "platform/db/Connection.h"
#include "platform/db/DataSource.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include <QObject>

// The data module: the one connection, the shop-information table and one shared query
// (with its data source) per table. Windows close a query, give it new SQL and reopen it.
class TDM1 : public QObject {
    Q_OBJECT
public:
    explicit TDM1(QObject* parent = nullptr);
    ~TDM1() override;

    // Connects to the database beside the program and opens the shop row. On failure it
    // shows the start-up error and answers false: the program must end.
    bool DataModuleCreate();

    Connection* ADOC1;
    Table* ATdanwei1;
    Query *AQghs1, *AQsp1, *AQyg1, *AQkh1, *AQlb1, *AQcgfx1, *AQkcfx1, *AQyffx1, *AQszfx1, *AQxsz1,
        *AQxsc1, *AQxsfx1, *AQcgtj1, *AQxstj1, *AQxstj2, *AQfkfx1, *AQysfx1, *AQskfx1, *AQszxm1,
        *AQyhsz1, *AQquanxian1, *AQrklx1, *AQcklx1, *AQdw1, *AQzp1, *AQduihuan1, *AQdj1, *AQrkfx1,
        *AQckfx1;
    DataSource *DSghs1, *DSsp1, *DSyg1, *DSkh1, *DSlb1, *DScgfx1, *DSkcfx1, *DSyffx1, *DSszfx1, *DSxsz1,
        *DSxsc1, *DSxsfx1, *DScgtj1, *DSxstj1, *DSxstj2, *DSfkfx1, *DSysfx1, *DSskfx1, *DSszxm1,
        *DSyhsz1, *DSquanxian1, *DSrklx1, *DScklx1, *DSdw1, *DSzp1, *DSduihuan1, *DSdj1, *DSrkfx1,
        *DSckfx1;

    // The connection string of the database beside the program.
    static QString connectionStringFor(const QString& folder);
};

extern TDM1* DM1;

namespace StartupText {
inline const QString DatabaseMissing = QStringLiteral("数据库文件丢失，软件无法运行，请重新复制本软件！");
inline const QString DatabaseBusy = DbError::fileInUse(QStringLiteral("软件暂时无法运行，请稍后再启动本软件！"));
inline const QString DatabaseReadOnly =
    QStringLiteral("数据库文件不能写入（文件只读或没有写入权限），软件无法运行，请检查数据库文件及其所在文件夹的权限！");
// The disk of the data file's folder is full or refuses writes, while the file itself is whole.
inline QString DiskRefusesWrites(const QString& folder)
{
    return QStringLiteral("数据库文件所在的磁盘已满或拒绝写入，软件无法运行。数据库文件完好，数据没有丢失。"
                          "请清理文件夹“%1”所在磁盘的空间（或检查该磁盘）后再启动本软件！")
        .arg(folder);
}
}
