// The schema upgrade step 52. As with the earlier steps, the statements are
// the schema's history and name tables and columns as they were.

#include "database/databaseschemaupgraders.h"

#include <QRandomGenerator>
#include <QSqlQuery>
#include <QStringList>

bool DatabaseSchemaVersion_52::upgradeSchema()
{
    // The record versions and the documents sent are kept in the file, so
    // that a restart forgets neither. A record written before has version 0.
    // The clock's origin is a random number, bound.
    const QStringList tables{
        QStringLiteral("CREATE TABLE IF NOT EXISTS RecordVersionClock (id INTEGER PRIMARY KEY, version INTEGER NOT "
                       "NULL, origin INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS RecordVersion (weightid INTEGER PRIMARY KEY, version INTEGER NOT "
                       "NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS SessionRecordVersion (sessionid INTEGER PRIMARY KEY, version "
                       "INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS SessionDocumentRead (created TEXT NOT NULL PRIMARY KEY, "
                       "lastrecordid INTEGER NOT NULL, version INTEGER NOT NULL)"),
        // The large documents being written in slices: a power cut leaves
        // the mark of the one it ended.
        QStringLiteral("CREATE TABLE IF NOT EXISTS DocumentWrite (digest TEXT NOT NULL PRIMARY KEY, request TEXT, "
                       "total INTEGER NOT NULL, written INTEGER NOT NULL, made TEXT, cut INTEGER NOT NULL DEFAULT 0)"),
    };
    for (const QString& statement : tables) {
        if (!exec(statement))
            return false;
    }
    QSqlQuery clock;
    clock.prepare(QStringLiteral("INSERT OR IGNORE INTO RecordVersionClock (id, version, origin) VALUES (0, 0, ?)"));
    clock.addBindValue(qint64(QRandomGenerator::global()->generate()));
    if (!exec(clock))
        return false;
    // A session posted without a start date counted in no record's gains:
    // it starts on its earliest dated record's day (at that record's time
    // when it names no start time). Its records' stored gains are left as
    // they are; they are worked out again when their animal's records next
    // change. A session without a dated record keeps no start.
    const QString earliest = QStringLiteral("(SELECT %1 FROM WeightTable w WHERE w.sessionid = SessionTable.sessionid "
                                            "AND ifnull(w.datestamp, '') <> '' ORDER BY CAST(w.datestamp AS int), "
                                            "w.timestamp LIMIT 1)");
    return exec(QStringLiteral("UPDATE SessionTable SET sessionstarttime = CASE WHEN ifnull(sessionstarttime, '') = "
                               "'' THEN %2 ELSE sessionstarttime END, sessionstartdate = %1 WHERE "
                               "ifnull(sessionstartdate, '') = '' AND %1 IS NOT NULL")
                    .arg(earliest.arg(QStringLiteral("CAST(w.datestamp AS int)")),
                         earliest.arg(QStringLiteral("w.timestamp"))));
}
