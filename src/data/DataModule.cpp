#include "DataModule.h"
#include "Schema.h"
#include "platform/db/DbError.h"
#include "platform/device/ProgramFolder.h"
#include "platform/ui/Interaction.h"
#include <QDir>

TDM1* DM1 = nullptr;

TDM1::TDM1(QObject* parent) : QObject(parent), ADOC1(new Connection(this)), ATdanwei1(new Table(ADOC1, this))
{
    ATdanwei1->setTableName(QStringLiteral("danwei"));
    auto make = [this](Query*& q, DataSource*& ds, const char* table) {
        q = new Query(ADOC1, this);
        q->SQL.setText(QStringLiteral("select*from ") + QLatin1String(table));
        ds = new DataSource(q, this);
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
        // A file that is there but held by another program or not writable is not "missing":
        // copying the program again would not help.
        const auto* db = dynamic_cast<const DbError*>(&e);
        const DbError::Kind kind = db ? db->kind() : DbError::Kind::Other;
        ui::fail(kind == DbError::Kind::Busy       ? StartupText::DatabaseBusy
                 : kind == DbError::Kind::ReadOnly ? StartupText::DatabaseReadOnly
                                                   : StartupText::DatabaseMissing,
                 QStringLiteral("错误"));
        return false;
    }
}
