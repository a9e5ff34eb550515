#include "DataModule.h"
#include "DisplaySamples.h"
#include "Schema.h"
#include "platform/db/DbError.h"
#include "platform/device/ProgramFolder.h"
#include "platform/ui/Interaction.h"
#include <QDir>
#include <QFileInfo>
#include <sqlcipher/sqlite3.h>

TDM1* DM1 = nullptr;

TDM1::TDM1(QObject* parent) : QObject(parent), ADOC1(new Connection(this)), ATdanwei1(new Table(ADOC1, this))
{
    ATdanwei1->setTableName(QStringLiteral("danwei"));
    auto make = [this](Query*& q, DataSource*& ds, const char* table) {
        q = new Query(ADOC1, this);
        q->SQL.setText(QStringLiteral("select*from ") + QLatin1String(table));
        ds = new DataSource(q, this);
        ds->DisplaySamples = [table = QString::fromLatin1(table)](const QString& field) { return DisplaySample::of(table, field); };
    };
    make(AQghs1, DSghs1, "ghs");
    make(AQsp1, DSsp1, "sp");
    make(AQyg1, DSyg1, "yg");
    make(AQkh1, DSkh1, "kh");
    make(AQlb1, DSlb1, "lb");
    make(AQcgfx1, DScgfx1, "cgfx");
    make(AQkcfx1, DSkcfx1, "sp");
    make(AQyffx1, DSyffx1, "yffx");
    make(AQszfx1, DSszfx1, "szfx");
    make(AQxsz1, DSxsz1, "xsglz");
    make(AQxsc1, DSxsc1, "xsglc");
    make(AQxsfx1, DSxsfx1, "xsfx");
    make(AQcgtj1, DScgtj1, "cgtj1");
    make(AQxstj1, DSxstj1, "xstj1");
    make(AQxstj2, DSxstj2, "xstj2");
    make(AQfkfx1, DSfkfx1, "fkfx");
    make(AQysfx1, DSysfx1, "ysfx");
    make(AQskfx1, DSskfx1, "skfx");
    make(AQszxm1, DSszxm1, "szxm");
    make(AQyhsz1, DSyhsz1, "yhsz");
    make(AQquanxian1, DSquanxian1, "quanxian");
    make(AQrklx1, DSrklx1, "rklx");
    make(AQcklx1, DScklx1, "cklx");
    make(AQdw1, DSdw1, "dw");
    make(AQzp1, DSzp1, "zp");
    make(AQduihuan1, DSduihuan1, "duihuan");
    make(AQdj1, DSdj1, "dj");
    make(AQrkfx1, DSrkfx1, "rkfx");
    make(AQckfx1, DSckfx1, "ckfx");
}

TDM1::~TDM1()
{
    if (DM1 == this)
        DM1 = nullptr;
}

QString TDM1::connectionStringFor(const QString& folder)
{
    return Connection::makeConnectionString(QDir(folder).filePath(Schema::DatabaseFileName), Schema::DatabasePassword);
}

namespace {

// Whether the file, read as it lies without writing anything, opens with the key and passes
// the engine's check of its pages.
bool readsWhole(const QString& file)
{
    try {
        sqlite3* db = Connection::openKeyed(file, Schema::DatabasePassword, 0, Connection::Access::Untouched);
        QString check;
        try {
            check = Connection::firstValue(db, QStringLiteral("PRAGMA quick_check"));
        } catch (const DbError&) {
        }
        sqlite3_close_v2(db);
        return check == QStringLiteral("ok");
    } catch (const DbError&) {
        return false;
    }
}

// What the operator is told when the data module cannot connect: a file that is there but held
// by another program, not writable, or on a disk that takes no more is not "missing": copying
// the program again would not help.
QString startupFailure(DbError::Kind kind, const QString& file)
{
    switch (kind) {
    case DbError::Kind::Busy:
        return StartupText::DatabaseBusy;
    case DbError::Kind::ReadOnly:
        return StartupText::DatabaseReadOnly;
    case DbError::Kind::DiskFull:
    case DbError::Kind::Io:
        // The engine finishes a change or leaves the file as it was: a file that reads whole
        // lost nothing, only the disk is in the way.
        if (readsWhole(file))
            return StartupText::DiskRefusesWrites(QDir::toNativeSeparators(QFileInfo(file).absolutePath()));
        return StartupText::DatabaseMissing;
    default:
        return StartupText::DatabaseMissing;
    }
}

}

bool TDM1::DataModuleCreate()
{
    try {
        ADOC1->Close();
        ADOC1->ConnectionString.clear();
        ADOC1->ConnectionString = connectionStringFor(ProgramFolder::path());
        ADOC1->Open();
        Schema::upgrade(*ADOC1);
        ATdanwei1->Open();
        if (ATdanwei1->IsEmpty())
            throw DbError(QStringLiteral("没有店铺信息。"));
        return true;
    } catch (const std::exception& e) {
        ADOC1->Close();
        const auto* db = dynamic_cast<const DbError*>(&e);
        ui::fail(startupFailure(db ? db->kind() : DbError::Kind::Other, ADOC1->fileName()), QStringLiteral("错误"));
        return false;
    }
}
