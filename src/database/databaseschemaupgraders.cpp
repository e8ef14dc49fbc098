#include "database/databaseschemaupgraders.h"

#include "database/databaseschemaupgrader.h"

QList<DatabaseSchemaUpgrader*> DatabaseSchemaUpgraders()
{
    // The steps from the older schema versions are appended here in version
    // order; the last one's version must equal DatabaseSchema::kCurrentSchemaVersion.
    return QList<DatabaseSchemaUpgrader*>();
}
