// The schema upgrade step 54. As with the earlier steps, the statements are
// the schema's history and name the tables as they were.

#include "database/databaseschemaupgraders.h"

#include <QStringList>

bool DatabaseSchemaVersion_54::upgradeSchema()
{
    // The treatment triggers read a pause mark, which a job that deletes
    // animals writes inside its slices instead of dropping the triggers and
    // making them again in each. The triggers of the older form go; the start
    // that follows makes them as they are now.
    const QStringList statements{
        QStringLiteral("CREATE TABLE IF NOT EXISTS TreatmentTriggerPause (paused INTEGER PRIMARY KEY)"),
        QStringLiteral("DROP TRIGGER IF EXISTS weightUpdateTreatmentTrigger"),
        QStringLiteral("DROP TRIGGER IF EXISTS animaltable_slaughterdates_DELETE"),
    };
    for (const QString& statement : statements) {
        if (!exec(statement))
            return false;
    }
    return true;
}
