#include "oldschemadb.h"

#include "database/database.h"
#include "database/databaseschema.h"
#include "database/databaseschemaupgrader.h"
#include "database/databaseschemaupgraders.h"
#include "database/fieldattributes.h"
#include "settings/settings.h"

#include <QPair>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cstdio>

namespace {

bool oldSchemaExec(const QString& statement, const QVariantList& values = {})
{
    QSqlQuery query;
    query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (query.exec())
        return true;
    fprintf(stderr, "OldSchemaDb: %s: %s\n", qPrintable(statement), qPrintable(query.lastError().text()));
    return false;
}

// The columns of version 0 that its start-up checks gave catalogue rows.
struct OldSchemaColumn
{
    const char* table;
    const char* name;
};

const OldSchemaColumn kOldSchemaVersion0Columns[] = {
    {"AnimalTable", "vid"},
    {"AnimalTable", "eid"},
    {"SessionTable", "sessionname"},
    {"SessionTable", "sessionstartdate"},
    {"SessionTable", "sessionstarttime"},
    {"SessionTable", "sessionenddate"},
    {"SessionTable", "sessionendtime"},
    {"SessionTable", "sessioncount"},
    {"SessionTable", "sessionaverage"},
    {"SessionTable", "sessiontotal"},
    {"SessionTable", "sessionmin"},
    {"SessionTable", "sessionmax"},
    {"SessionTable", "sessionnote"},
    {"WeightTable", "datestamp"},
    {"WeightTable", "timestamp"},
    {"WeightTable", "weight"},
    {"WeightTable", "weightgain"},
    {"WeightTable", "dailyweightgain"},
    {"WeightTable", "overallweightgain"},
    {"WeightTable", "overalldailyweightgain"},
    {"WeightTable", "gaindays"},
    {"WeightTable", "carcassweight"},
    {"WeightTable", "draftdirection"},
    {"WeightTable", "groupcount"},
    {"WeightTable", "previousweight"},
    {"WeightTable", "previousweightgain"},
    {"WeightTable", "previousdailyweightgain"},
    {"WeightTable", "feeddays"},
    {"WeightTable", "animalnotes"},
    // The statistics of the placeholder view, which version 28 removes.
    {"SessionStatisticTableView", "average"},
    {"SessionStatisticTableView", "min"},
    {"SessionStatisticTableView", "max"},
    {"SessionStatisticTableView", "count"},
};

} // namespace

namespace OldSchemaDb {

bool createVersion0()
{
    const QStringList tables = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS AnimalTable (animalid INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                       "vid TEXT, eid TEXT)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS SessionTable (sessionid INTEGER NOT NULL PRIMARY KEY "
                       "AUTOINCREMENT, sessionname TEXT, sessionstartdate TEXT, sessionstarttime TEXT, sessionenddate "
                       "TEXT, sessionendtime TEXT, sessioncount INTEGER DEFAULT 0, sessionaverage REAL DEFAULT 0.0, "
                       "sessiontotal REAL DEFAULT 0.0, sessionmin REAL DEFAULT 0.0, sessionmax REAL DEFAULT 0.0, "
                       "sessionnonnullweightcount INTEGER DEFAULT 0, sessionweightidcount INTEGER DEFAULT 0, "
                       "sessionnote TEXT, sessiondataentryformfieldlayout TEXT, sessiondatatablefieldlayout TEXT, "
                       "sessionenv TEXT, sessionresolution REAL, sessiondirty TEXT DEFAULT 'true')"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS WeightTable (weightid INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                       "animalid INTEGER, sessionid INTEGER, datestamp TEXT, timestamp TEXT, weight REAL, weightgain "
                       "REAL, dailyweightgain REAL, overallweightgain REAL, overalldailyweightgain REAL, gaindays "
                       "REAL, carcassweight REAL, draftdirection TEXT, groupcount REAL, previousweight REAL, "
                       "previousweightgain REAL, previousdailyweightgain REAL, feeddays REAL, animalnotes TEXT, "
                       "FOREIGN KEY(animalid) REFERENCES AnimalTable(animalid), FOREIGN KEY(sessionid) REFERENCES "
                       "SessionTable(sessionid))"),
        QStringLiteral("CREATE TABLE FieldAttributeTable (fieldname TEXT NOT NULL PRIMARY KEY, labelname TEXT, "
                       "fieldtype TEXT, location TEXT, listofvalues TEXT, isID TEXT DEFAULT 'false', "
                       "maxNumOfDisplayChars INTEGER, maxinputlen INTEGER, isRepeat TEXT DEFAULT 'false', isAutoInc "
                       "TEXT DEFAULT 'false', isMandatory TEXT DEFAULT 'false', description TEXT, isNewFieldFlag TEXT "
                       "DEFAULT 'true', isDeletedFlag TEXT DEFAULT 'false' )"),
        QStringLiteral("CREATE TABLE SettingTable (key TEXT NOT NULL PRIMARY KEY, value TEXT )"),
        // What that program's start-up kept on the weight table.
        QStringLiteral("CREATE INDEX animalidIdx on WeightTable(animalid, sessionid)"),
        QStringLiteral("CREATE INDEX sessionidIdx on WeightTable(sessionid)"),
    };
    for (const QString& statement : tables) {
        if (!oldSchemaExec(statement))
            return false;
    }
    if (!Database::createDbTriggersOnWeightTable_weightField())
        return false;

    const QMap<QString, FieldAttributes> defaults = InitDbColumnNameToFieldAttributeMap();
    for (const OldSchemaColumn& column : kOldSchemaVersion0Columns) {
        const QString name = QString::fromLatin1(column.name);
        const FieldAttributes attributes = defaults.value(name, FieldAttributes{QStringLiteral("numerictype"), false,
                                                                                8, 8, false, false, false});
        if (!oldSchemaExec(QStringLiteral("INSERT INTO FieldAttributeTable (fieldname, labelname, fieldtype, location, "
                                          "isID, maxNumOfDisplayChars, maxinputlen, isNewFieldFlag) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, 'false')"),
                           {name, name, attributes.type, QString::fromLatin1(column.table),
                            attributes.isID ? QStringLiteral("true") : QStringLiteral("false"),
                            attributes.displayLength, attributes.inputLength}))
            return false;
    }
    return oldSchemaExec(QStringLiteral("INSERT INTO SettingTable (key, value) VALUES "
                                        "('Database_SchemaVersion', '0'), "
                                        "('AnimalTableModel_customColumnCounter', '0'), "
                                        "('WeightTableModel_customColumnCounter', '0'), "
                                        "('FieldLayoutSetupModel_dataEntryFormFieldLayout', 'eid,weight'), "
                                        "('FieldLayoutSetupModel_dataTableFieldLayout', 'weight')"));
}

bool upgradeTo(int version)
{
    QList<DatabaseSchemaUpgrader*> steps;
    int last = -1;
    for (DatabaseSchemaUpgrader* step : DatabaseSchemaUpgraders()) {
        if (step->schemaVersion() <= version) {
            last = step->schemaVersion();
            steps << step;
        } else {
            delete step;
        }
    }
    DatabaseSchema::UpgradeSchema(steps);
    qDeleteAll(steps);
    if (DatabaseSchema::CurrentSchemaVersion() != last)
        return false;
    // That program's start gave the columns the steps added their catalogue
    // rows, and took in the fields they flagged as new.
    const QStringList layoutColumns = {QStringLiteral("sessiondataentryformfieldlayout"),
                                       QStringLiteral("sessiondatatablefieldlayout")};
    const QList<QPair<QString, QStringList> > tables = {
        {Database::kAnimalTableName, {QStringLiteral("animalid")}},
        {Database::kWeightTableName, {QStringLiteral("weightid")}},
        {Database::kSessionTableName,
         QStringList{QStringLiteral("sessionid"), QStringLiteral("sessionnonnullweightcount"),
                     QStringLiteral("sessionweightidcount"), QStringLiteral("sessionenv"),
                     QStringLiteral("sessionresolution"), QStringLiteral("sessiondirty")}
             + layoutColumns},
    };
    for (const auto& table : tables) {
        if (!Database::checkFieldAttributesExist(table.first, table.second))
            return false;
    }
    return oldSchemaExec(QStringLiteral("UPDATE FieldAttributeTable SET isNewFieldFlag = 'false'"));
}

bool installVersion50()
{
    QList<DatabaseSchemaUpgrader*> steps;
    for (DatabaseSchemaUpgrader* step : DatabaseSchemaUpgraders()) {
        if (step->schemaVersion() <= 50)
            steps << step;
        else
            delete step;
    }
    DatabaseSchema::installOrUpgrade(steps);
    return DatabaseSchema::CurrentSchemaVersion() == 50
        && oldSchemaExec(QStringLiteral("ALTER TABLE WeightTable DROP COLUMN daysonforage"));
}

bool setStoredVersion(int version)
{
    Settings::clearCache();
    return oldSchemaExec(QStringLiteral("UPDATE SettingTable SET value = ? WHERE key = 'Database_SchemaVersion'"),
                         {QString::number(version)});
}

} // namespace OldSchemaDb
