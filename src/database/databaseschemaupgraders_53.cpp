// The schema upgrade step 53. As with the earlier steps, the statement is
// the schema's history and names the table as it was.

#include "database/databaseschemaupgraders.h"

bool DatabaseSchemaVersion_53::upgradeSchema()
{
    // The sessions whose animals' gains are still to be worked out after a
    // change of their start: a power cut leaves the mark, and the next start
    // goes on with them. An older database holds none.
    return exec(QStringLiteral("CREATE TABLE IF NOT EXISTS SessionGainsWorkOut (sessionid INTEGER PRIMARY KEY, "
                               "doneupto INTEGER NOT NULL DEFAULT 0)"));
}
