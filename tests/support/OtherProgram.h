#pragma once
#include "data/DataModule.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

// Another program on the same shop file, with a connection of its own: what it stores, the
// program under test finds only in the file.
class OtherProgram {
public:
    OtherProgram()
    {
        db.ConnectionString = DM1->ADOC1->ConnectionString;
        db.Open();
    }
    void exec(const QString& sql) { db.Execute(sql); }

    Connection db;
};
