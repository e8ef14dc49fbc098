/*
 * Builds databases in the shape that earlier schema versions had. Versions 0, 27, 37 and 50 are
 * written out as SQL; createVersion() makes the others by running upgrade steps over version 0 and
 * then storing the wanted number. The SQL here goes through one helper that uses Qt's default
 * connection, so that connection has to be open first. Each builder creates its catalogue and
 * settings tables without IF NOT EXISTS and so needs a database that lacks them. A failure ends a
 * builder at once with false, and what it had already done is not undone here.
 */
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

// Runs one statement on the default connection, with `values` filling its ? placeholders from left
// to right. The caller gets only true or false; the reason for a failure goes to stderr. Qt's
// SQLite driver refuses a string that holds several statements, so each call takes exactly one,
// and longer scripts are passed as lists.
bool oldSchemaExec(const QString& statement, const QVariantList& values = {})
{
    QSqlQuery query;
    // Preparing has to come before binding, because addBindValue() attaches values to the
    // statement already prepared. The number and order of the values must match the ? marks:
    // setStoredVersion(12) passes one value, the text 12, for its single mark.
    query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (query.exec())
        return true;
    // Shows the statement with its ? marks and not the bound values, so when a catalogue insert of
    // createVersion0() fails, the output alone does not tell which column it was for. qPrintable()
    // gives a pointer into a temporary that lives until the end of this call, so it must not be
    // kept.
    fprintf(stderr, "OldSchemaDb: %s: %s\n", qPrintable(statement), qPrintable(query.lastError().text()));
    return false;
}

// Runs the statements in list order and stops at the first that fails, so a table has to stand
// before the indexes and inserts that use it. No transaction is opened here: if the fourth of ten
// statements fails, the first three remain in effect and the last six are not tried. An empty list
// counts as success.
bool oldSchemaExecAll(const QStringList& statements)
{
    for (const QString& statement : statements) {
        if (!oldSchemaExec(statement))
            return false;
    }
    return true;
}

// The columns of version 0 that its start-up checks gave catalogue rows.
struct OldSchemaColumn
{
    // Written to the row's location column. It is only text there, so it can name a view as well
    // as a table.
    const char* table;
    // Used three times by createVersion0(): as the row's fieldname, as its labelname and as the
    // key for looking up default attributes. As fieldname is the primary key of the catalogue, a
    // name may stand only once in the list, even under different tables.
    const char* name;
};

// Columns of the version 0 tables that are missing here get no catalogue row: the ID columns and,
// in SessionTable, the two inner counts, the two layouts, sessionenv, sessionresolution and
// sessiondirty. The same SessionTable columns are named in upgradeTo(), so a change to one list
// should be weighed against the other. A column added here must also be in the CREATE statements
// of createVersion0(), since nothing compares the two.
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

// Creates the oldest schema, which is also the base that createVersion() upgrades from. The order
// is tables and indexes, then weight triggers, then catalogue rows, then settings. Unlike versions
// 27 and 37, whose catalogue rows are literal SQL, the rows here take type and lengths from the
// program's present default map, so a change to that map changes this old database as well.
bool createVersion0()
{
    // AnimalTable, SessionTable and WeightTable may exist already, and then keep whatever columns
    // they have. FieldAttributeTable, SettingTable and the indexes may not, so a second run on the
    // same database returns false at FieldAttributeTable. No statement creates
    // SessionStatisticTableView, although catalogue rows for it are written further down.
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
    // Can only run once WeightTable exists, as a trigger needs its table. The trigger text comes
    // from the Database class and is not frozen here, so every version that makes this call gets
    // the triggers of the present program and not those of its own time.
    if (!Database::createDbTriggersOnWeightTable_weightField())
        return false;

    // Maps a column name to its default attributes. The table is not part of the key, so a name
    // means the same wherever the column lives.
    const QMap<QString, FieldAttributes> defaults = InitDbColumnNameToFieldAttributeMap();
    for (const OldSchemaColumn& column : kOldSchemaVersion0Columns) {
        const QString name = QString::fromLatin1(column.name);
        // A name that the map lacks falls back to a plain numeric field. Such a column gets a row
        // with fieldtype numerictype, isID 'false' and 8 for both lengths, with its own name as
        // label.
        const FieldAttributes attributes = defaults.value(name, FieldAttributes{QStringLiteral("numerictype"), false,
                                                                                8, 8, false, false, false});
        // Seven values are bound and the eighth column, isNewFieldFlag, is the literal 'false'. It
        // has to be given because the table's default is 'true', which would mark these old
        // columns as newly added. The columns left out, such as isRepeat and isDeletedFlag, take
        // their table defaults. Flags are kept as the words true and false in TEXT columns, hence
        // the conversion of isID.
        if (!oldSchemaExec(QStringLiteral("INSERT INTO FieldAttributeTable (fieldname, labelname, fieldtype, location, "
                                          "isID, maxNumOfDisplayChars, maxinputlen, isNewFieldFlag) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, 'false')"),
                           {name, name, attributes.type, QString::fromLatin1(column.table),
                            attributes.isID ? QStringLiteral("true") : QStringLiteral("false"),
                            attributes.displayLength, attributes.inputLength}))
            return false;
    }
    // Comes last, so the version number is missing if any earlier step failed. The
    // Database_SchemaVersion row must exist from here on, because setStoredVersion() updates it
    // and does not insert it. In this version the field layouts are comma-separated settings; by
    // version 37 there is a FieldLayoutTable and these two keys are gone.
    return oldSchemaExec(QStringLiteral("INSERT INTO SettingTable (key, value) VALUES "
                                        "('Database_SchemaVersion', '0'), "
                                        "('AnimalTableModel_customColumnCounter', '0'), "
                                        "('WeightTableModel_customColumnCounter', '0'), "
                                        "('FieldLayoutSetupModel_dataEntryFormFieldLayout', 'eid,weight'), "
                                        "('FieldLayoutSetupModel_dataTableFieldLayout', 'weight')"));
}

// Creates version 27 directly, without running any upgrade step, so the result does not change
// when the steps do. Against version 0 it has dob and breed on animals, totaldays where feeddays
// was, three target weight columns, an index on session ID and date, and the placeholder
// statistics view. SessionTable still has its two layout columns.
bool createVersion27()
{
    // No statement here has IF NOT EXISTS, so none of these tables, the view or the indexes may be
    // present beforehand. The catalogue rows are one INSERT and so go in together or not at all.
    // In each row the two numbers are the display length and the input length: vid shows 16
    // characters and accepts 50. Labels may differ from field names, as with 'Total days' for
    // totaldays. SQL text inside the literals is split at arbitrary points, so spaces at the
    // breaks matter.
    const QStringList statements = {
        QStringLiteral("CREATE TABLE AnimalTable (animalid INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, vid TEXT, eid "
                       "TEXT, dob TEXT, breed TEXT)"),
        QStringLiteral("CREATE TABLE SessionTable (sessionid INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, sessionname "
                       "TEXT, sessionstartdate TEXT, sessionstarttime TEXT, sessionenddate TEXT, sessionendtime TEXT, "
                       "sessioncount INTEGER DEFAULT 0, sessionaverage REAL DEFAULT 0.0, sessiontotal REAL DEFAULT "
                       "0.0, sessionmin REAL DEFAULT 0.0, sessionmax REAL DEFAULT 0.0, sessionnonnullweightcount "
                       "INTEGER DEFAULT 0, sessionweightidcount INTEGER DEFAULT 0, sessionnote TEXT, "
                       "sessiondataentryformfieldlayout TEXT, sessiondatatablefieldlayout TEXT, sessionenv TEXT, "
                       "sessionresolution REAL, sessiondirty TEXT DEFAULT 'true')"),
        QStringLiteral("CREATE TABLE WeightTable (weightid INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, animalid "
                       "INTEGER, sessionid INTEGER, datestamp TEXT, timestamp TEXT, weight REAL, weightgain REAL, "
                       "dailyweightgain REAL, overallweightgain REAL, overalldailyweightgain REAL, gaindays REAL, "
                       "carcassweight REAL, draftdirection TEXT, groupcount REAL, previousweight REAL, "
                       "previousweightgain REAL, previousdailyweightgain REAL, totaldays REAL, animalnotes TEXT, "
                       "targetweight REAL, targetweightdifference REAL, targetweightpercentage REAL, FOREIGN "
                       "KEY(animalid) REFERENCES AnimalTable(animalid), FOREIGN KEY(sessionid) REFERENCES "
                       "SessionTable(sessionid))"),
        QStringLiteral("CREATE TABLE FieldAttributeTable (fieldname TEXT NOT NULL PRIMARY KEY, labelname TEXT, "
                       "fieldtype TEXT, location TEXT, listofvalues TEXT, isID TEXT DEFAULT 'false', "
                       "maxNumOfDisplayChars INTEGER, maxinputlen INTEGER, isRepeat TEXT DEFAULT 'false', isAutoInc "
                       "TEXT DEFAULT 'false', isMandatory TEXT DEFAULT 'false', description TEXT, isNewFieldFlag TEXT "
                       "DEFAULT 'true', isDeletedFlag TEXT DEFAULT 'false' )"),
        QStringLiteral("CREATE TABLE SettingTable (key TEXT NOT NULL PRIMARY KEY, value TEXT )"),
        QStringLiteral("CREATE VIEW SessionStatisticTableView AS SELECT NULL as group1,NULL as group2,0 as count,0 "
                       "as percent,0 as average,0 as min,0 as max"),
        QStringLiteral("CREATE INDEX sessionidDateIdx on SessionTable(sessionid, sessionstartdate)"),
        QStringLiteral("CREATE INDEX animalidIdx on WeightTable(animalid, sessionid)"),
        QStringLiteral("CREATE INDEX sessionidIdx on WeightTable(sessionid)"),
        QStringLiteral(
            "INSERT INTO FieldAttributeTable (fieldname, labelname, fieldtype, location, listofvalues, isID, "
            "maxNumOfDisplayChars, maxinputlen, description, isNewFieldFlag) VALUES "
            "('vid', 'vid', 'generaltype', 'AnimalTable', NULL, 'true', 16, 50, NULL, 'false'), "
            "('eid', 'eid', 'generaltype', 'AnimalTable', NULL, 'true', 16, 16, NULL, 'false'), "
            "('sessionname', 'sessionname', 'generaltype', 'SessionTable', NULL, 'false', 20, 32, NULL, 'false'), "
            "('sessionstartdate', 'sessionstartdate', 'datetype', 'SessionTable', NULL, 'false', 10, 10, NULL, "
            "'false'), "
            "('sessionstarttime', 'sessionstarttime', 'generaltype', 'SessionTable', NULL, 'false', 8, 8, NULL, "
            "'false'), "
            "('sessionenddate', 'sessionenddate', 'datetype', 'SessionTable', NULL, 'false', 10, 10, NULL, 'false'), "
            "('sessionendtime', 'sessionendtime', 'generaltype', 'SessionTable', NULL, 'false', 8, 8, NULL, "
            "'false'), "
            "('sessioncount', 'sessioncount', 'numerictype', 'SessionTable', NULL, 'false', 8, 5, NULL, 'false'), "
            "('sessionaverage', 'sessionaverage', 'numerictype', 'SessionTable', NULL, 'false', 8, 8, NULL, "
            "'false'), "
            "('sessiontotal', 'sessiontotal', 'numerictype', 'SessionTable', NULL, 'false', 8, 8, NULL, 'false'), "
            "('sessionmin', 'sessionmin', 'numerictype', 'SessionTable', NULL, 'false', 8, 8, NULL, 'false'), "
            "('sessionmax', 'sessionmax', 'numerictype', 'SessionTable', NULL, 'false', 8, 8, NULL, 'false'), "
            "('sessionnote', 'sessionnote', 'generaltype', 'SessionTable', NULL, 'false', 20, 128, NULL, 'false'), "
            "('datestamp', 'datestamp', 'datetype', 'WeightTable', NULL, 'false', 10, 10, NULL, 'false'), "
            "('timestamp', 'timestamp', 'timetype', 'WeightTable', NULL, 'false', 8, 8, NULL, 'false'), "
            "('weight', 'weight', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, NULL, 'false'), "
            "('weightgain', 'weightgain', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, NULL, 'false'), "
            "('dailyweightgain', 'dailyweightgain', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, NULL, "
            "'false'), "
            "('overallweightgain', 'overallweightgain', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, NULL, "
            "'false'), "
            "('overalldailyweightgain', 'overalldailyweightgain', 'numerictype', 'WeightTable', NULL, 'false', 8, "
            "8, NULL, 'false'), "
            "('gaindays', 'gaindays', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, NULL, 'false'), "
            "('carcassweight', 'carcassweight', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, NULL, 'false'), "
            "('draftdirection', 'draftdirection', 'listofvaluetype', 'WeightTable', NULL, 'false', 16, 16, NULL, "
            "'false'), "
            "('groupcount', 'groupcount', 'numerictype', 'WeightTable', NULL, 'false', 2, 2, NULL, 'false'), "
            "('previousweight', 'previousweight', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, NULL, "
            "'false'), "
            "('previousweightgain', 'previousweightgain', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, NULL, "
            "'false'), "
            "('previousdailyweightgain', 'previousdailyweightgain', 'numerictype', 'WeightTable', NULL, 'false', 8, "
            "8, NULL, 'false'), "
            "('totaldays', 'Total days', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, NULL, 'false'), "
            "('animalnotes', 'animalnotes', 'generaltype', 'WeightTable', NULL, 'false', 20, 128, NULL, 'false'), "
            "('average', 'StatsAverage', 'numerictype', 'SessionStatisticTableView', NULL, 'false', 8, 8, NULL, "
            "'false'), "
            "('min', 'StatsMinimum', 'numerictype', 'SessionStatisticTableView', NULL, 'false', 8, 8, NULL, "
            "'false'), "
            "('max', 'StatsMaximum', 'numerictype', 'SessionStatisticTableView', NULL, 'false', 8, 8, NULL, "
            "'false'), "
            "('count', 'StatsCount', 'numerictype', 'SessionStatisticTableView', NULL, 'false', 8, 8, NULL, "
            "'false'), "
            "('dob', 'dob', 'datetype', 'AnimalTable', NULL, 'false', 10, 10, NULL, 'false'), "
            "('breed', 'breed', 'listofvaluetype', 'AnimalTable', "
            "'Angus,Fresian,Brahman,Crossbreed,Jersey,Hereford,Nelore', 'false', 16, 16, NULL, 'false'), "
            "('targetweight', 'TWT', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, 'Target weight for animal "
            "today based on mature liveweight for its Breed. Requires animal have a Breed and DOB recorded.', "
            "'false'), "
            "('targetweightdifference', 'Off TWT', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, 'Difference "
            "to target weight for animal today based on mature liveweight for its Breed. Requires animal have a "
            "Breed and DOB recorded.', 'false'), "
            "('targetweightpercentage', 'Off TWT %', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, "
            "'Percentage difference to target weight for animal today based on mature liveweight for its Breed. "
            "Requires animal have a Breed and DOB recorded.', 'false')"),
        QStringLiteral("INSERT INTO SettingTable (key, value) VALUES ('Database_SchemaVersion', '27'), "
                       "('AnimalTableModel_customColumnCounter', '0'), "
                       "('WeightTableModel_customColumnCounter', '0'), "
                       "('FieldLayoutSetupModel_dataEntryFormFieldLayout', 'eid,weight'), "
                       "('FieldLayoutSetupModel_dataTableFieldLayout', 'weight')"),
    };
    // && skips the triggers when a statement failed, as WeightTable may then not exist. The
    // version row is already written by this point, so after a trigger failure the database says
    // 27 although the function returns false. Callers have to go by the return value and not by
    // the stored number.
    return oldSchemaExecAll(statements) && Database::createDbTriggersOnWeightTable_weightField();
}

// Creates version 37 directly, like version 27. It adds drugs, treatments, dam columns, slaughter
// dates and FieldLayoutTable. It also lacks things that version 27 has: the layout columns of
// SessionTable, the layout settings, the index on session ID and date, and the catalogue rows of
// the statistics view. The view itself is still created.
bool createVersion37()
{
    // Tables that others refer to stand first, so TreatmentTable follows the session, animal,
    // weight and drug tables. Its ON DELETE CASCADE clauses act only on a connection where
    // SQLite's foreign keys are switched on, which is not done here. The dam columns need entries
    // in two places: a 'relationaltype' row in the catalogue, and a _baseField and _relationship
    // pair in the settings. For damvid these are 'vid' and 'Dam'. The session start and end times
    // are 'timetype' here, but 'generaltype' in version 27.
    const QStringList statements = {
        QStringLiteral("CREATE TABLE AnimalTable (animalid INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,vid TEXT,eid "
                       "TEXT,dob TEXT,breed TEXT,earliestdomesticslaughterdate INTEGER DEFAULT "
                       "NULL,earliestexportslaughterdate INTEGER DEFAULT NULL,damvid TEXT,dameid TEXT)"),
        QStringLiteral("CREATE TABLE SessionTable (sessionid INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, sessionname "
                       "TEXT, sessionstartdate TEXT, sessionstarttime TEXT, sessionenddate TEXT, sessionendtime TEXT, "
                       "sessioncount INTEGER DEFAULT 0, sessionaverage REAL DEFAULT 0.0, sessiontotal REAL DEFAULT "
                       "0.0, sessionmin REAL DEFAULT 0.0, sessionmax REAL DEFAULT 0.0, sessionnonnullweightcount "
                       "INTEGER DEFAULT 0, sessionweightidcount INTEGER DEFAULT 0, sessionnote TEXT, sessionenv TEXT, "
                       "sessionresolution REAL, sessiondirty TEXT DEFAULT 'true')"),
        QStringLiteral("CREATE TABLE WeightTable (weightid INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,animalid "
                       "INTEGER,sessionid INTEGER,datestamp TEXT,timestamp TEXT,weight REAL,weightgain "
                       "REAL,dailyweightgain REAL,overallweightgain REAL,overalldailyweightgain REAL,gaindays "
                       "REAL,carcassweight REAL,draftdirection TEXT,groupcount REAL,previousweight "
                       "REAL,previousweightgain REAL,previousdailyweightgain REAL,totaldays REAL,animalnotes "
                       "TEXT,targetweight REAL,targetweightdifference REAL,targetweightpercentage REAL,daystoweight "
                       "INTEGER,weightondate REAL,parentalstatus TEXT DEFAULT NULL,offspringcount INTEGER DEFAULT 0, "
                       "FOREIGN KEY(animalid) REFERENCES AnimalTable(animalid), FOREIGN KEY(sessionid) REFERENCES "
                       "SessionTable(sessionid))"),
        QStringLiteral("CREATE TABLE FieldAttributeTable (fieldname TEXT NOT NULL PRIMARY KEY,labelname "
                       "TEXT,fieldtype TEXT,location TEXT,listofvalues TEXT,isID TEXT DEFAULT "
                       "'false',maxNumOfDisplayChars INTEGER,maxinputlen INTEGER,isRepeat TEXT DEFAULT "
                       "'false',isAutoInc TEXT DEFAULT 'false',isMandatory TEXT DEFAULT 'false',description "
                       "TEXT,isNewFieldFlag TEXT DEFAULT 'true',isDeletedFlag TEXT DEFAULT 'false',isAutoCalculation "
                       "TEXT DEFAULT 'false',actualMaxDataWidth INTEGER DEFAULT -1)"),
        QStringLiteral("CREATE TABLE SettingTable (key TEXT NOT NULL PRIMARY KEY, value TEXT )"),
        QStringLiteral("CREATE TABLE FieldLayoutTable (sessionid  INTEGER ,columnname TEXT    ,layoutkey  TEXT    "
                       ",isvisible  INTEGER ,fieldorder INTEGER ,FOREIGN KEY ( sessionid ) REFERENCES SessionTable ( "
                       "sessionid ) ON DELETE CASCADE )"),
        QStringLiteral("CREATE TABLE DrugAttributeTable (drugid INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, name "
                       "TEXT, type TEXT, dosage REAL, units TEXT, isprorata TEXT DEFAULT 'false', "
                       "domesticslaughterwithholdingdays INTEGER DEFAULT NULL, exportslaughterwithholdingdays INTEGER "
                       "DEFAULT NULL, isdeleted TEXT DEFAULT 'false',description TEXT)"),
        QStringLiteral("CREATE TABLE TreatmentTable (treatmentid INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                       "sessionid INTEGER, animalid INTEGER, weightid INTEGER, drugid INTEGER, drugbatch TEXT, "
                       "drugdosage REAL, domesticslaughterwithholdingdate INTEGER DEFAULT NULL, "
                       "exportslaughterwithholdingdate INTEGER DEFAULT NULL, FOREIGN KEY (sessionid) REFERENCES "
                       "SessionTable (sessionid) ON DELETE CASCADE, FOREIGN KEY (animalid) REFERENCES AnimalTable "
                       "(animalid) ON DELETE CASCADE, FOREIGN KEY (weightid) REFERENCES WeightTable (weightid) ON "
                       "DELETE CASCADE, FOREIGN KEY (drugid) REFERENCES DrugAttributeTable (drugid) ON DELETE "
                       "CASCADE)"),
        QStringLiteral("CREATE VIEW SessionStatisticTableView AS SELECT NULL as group1,NULL as group2,0 as count,0 "
                       "as percent,0 as average,0 as min,0 as max"),
        QStringLiteral("CREATE INDEX animalidIdx on WeightTable(animalid, sessionid)"),
        QStringLiteral("CREATE INDEX sessionidIdx on WeightTable(sessionid)"),
        QStringLiteral(
            "INSERT INTO FieldAttributeTable (fieldname, labelname, fieldtype, location, listofvalues, isID, "
            "maxNumOfDisplayChars, maxinputlen, description, isNewFieldFlag) VALUES "
            "('vid', 'vid', 'generaltype', 'AnimalTable', NULL, 'true', 16, 50, NULL, 'false'), "
            "('eid', 'eid', 'generaltype', 'AnimalTable', NULL, 'true', 16, 16, NULL, 'false'), "
            "('sessionname', 'sessionname', 'generaltype', 'SessionTable', NULL, 'false', 20, 32, NULL, 'false'), "
            "('sessionstartdate', 'sessionstartdate', 'datetype', 'SessionTable', NULL, 'false', 10, 10, NULL, "
            "'false'), "
            "('sessionstarttime', 'sessionstarttime', 'timetype', 'SessionTable', NULL, 'false', 8, 8, NULL, "
            "'false'), "
            "('sessionenddate', 'sessionenddate', 'datetype', 'SessionTable', NULL, 'false', 10, 10, NULL, 'false'), "
            "('sessionendtime', 'sessionendtime', 'timetype', 'SessionTable', NULL, 'false', 8, 8, NULL, 'false'), "
            "('sessioncount', 'sessioncount', 'numerictype', 'SessionTable', NULL, 'false', 8, 5, NULL, 'false'), "
            "('sessionaverage', 'sessionaverage', 'numerictype', 'SessionTable', NULL, 'false', 8, 8, NULL, "
            "'false'), "
            "('sessiontotal', 'sessiontotal', 'numerictype', 'SessionTable', NULL, 'false', 8, 8, NULL, 'false'), "
            "('sessionmin', 'sessionmin', 'numerictype', 'SessionTable', NULL, 'false', 8, 8, NULL, 'false'), "
            "('sessionmax', 'sessionmax', 'numerictype', 'SessionTable', NULL, 'false', 8, 8, NULL, 'false'), "
            "('sessionnote', 'sessionnote', 'generaltype', 'SessionTable', NULL, 'false', 20, 128, NULL, 'false'), "
            "('datestamp', 'datestamp', 'datetype', 'WeightTable', NULL, 'false', 10, 10, NULL, 'false'), "
            "('timestamp', 'timestamp', 'timetype', 'WeightTable', NULL, 'false', 8, 8, NULL, 'false'), "
            "('weight', 'weight', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, NULL, 'false'), "
            "('weightgain', 'weightgain', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, NULL, 'false'), "
            "('dailyweightgain', 'dailyweightgain', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, NULL, "
            "'false'), "
            "('overallweightgain', 'overallweightgain', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, NULL, "
            "'false'), "
            "('overalldailyweightgain', 'overalldailyweightgain', 'numerictype', 'WeightTable', NULL, 'false', 8, "
            "8, NULL, 'false'), "
            "('gaindays', 'gaindays', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, NULL, 'false'), "
            "('carcassweight', 'carcassweight', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, NULL, 'false'), "
            "('draftdirection', 'draftdirection', 'listofvaluetype', 'WeightTable', NULL, 'false', 16, 16, NULL, "
            "'false'), "
            "('groupcount', 'groupcount', 'numerictype', 'WeightTable', NULL, 'false', 2, 2, NULL, 'false'), "
            "('previousweight', 'previousweight', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, NULL, "
            "'false'), "
            "('previousweightgain', 'previousweightgain', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, NULL, "
            "'false'), "
            "('previousdailyweightgain', 'previousdailyweightgain', 'numerictype', 'WeightTable', NULL, 'false', 8, "
            "8, NULL, 'false'), "
            "('totaldays', 'Total days', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, NULL, 'false'), "
            "('animalnotes', 'animalnotes', 'generaltype', 'WeightTable', NULL, 'false', 20, 128, NULL, 'false'), "
            "('dob', 'dob', 'datetype', 'AnimalTable', NULL, 'false', 10, 10, NULL, 'false'), "
            "('breed', 'breed', 'listofvaluetype', 'AnimalTable', "
            "'Angus,Fresian,Brahman,Crossbreed,Jersey,Hereford,Nelore', 'false', 16, 16, NULL, 'false'), "
            "('targetweight', 'TWT', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, 'Target weight for animal "
            "today based on mature liveweight for its Breed. Requires animal have a Breed and DOB recorded.', "
            "'false'), "
            "('targetweightdifference', 'Off TWT', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, 'Difference "
            "to target weight for animal today based on mature liveweight for its Breed. Requires animal have a "
            "Breed and DOB recorded.', 'false'), "
            "('targetweightpercentage', 'Off TWT %', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, "
            "'Percentage difference to target weight for animal today based on mature liveweight for its Breed. "
            "Requires animal have a Breed and DOB recorded.', 'false'), "
            "('name', 'Name_', 'generaltype', 'DrugAttributeTable', NULL, 'false', 16, 16, 'Drug Name', 'false'), "
            "('type', '_Type_', 'generaltype', 'DrugAttributeTable', NULL, 'false', 16, 50, 'Drug Type', 'false'), "
            "('dosage', '_Dosage_', 'numericpositivetype', 'DrugAttributeTable', NULL, 'false', 8, 8, 'Drug "
            "Dosage', 'false'), "
            "('units', 'Units', 'generaltype', 'DrugAttributeTable', NULL, 'false', 16, 50, 'Drug Units', 'false'), "
            "('domesticslaughterwithholdingdays', 'WHP', 'numericpositivetype', 'DrugAttributeTable', NULL, 'false', "
            "8, 8, 'Drug WHP', 'false'), "
            "('exportslaughterwithholdingdays', 'ESI', 'numericpositivetype', 'DrugAttributeTable', NULL, 'false', "
            "8, 8, 'Drug ESI', 'false'), "
            "('description', '_Description_', 'generaltype', 'DrugAttributeTable', NULL, 'false', 16, 50, 'Drug "
            "Description', 'false'), "
            "('earliestdomesticslaughterdate', 'WHP Date', 'datetype', 'AnimalTable', NULL, 'false', 10, 50, "
            "'Earliest date animal can be slaughtered for domestic market', 'false'), "
            "('earliestexportslaughterdate', 'ESI Date', 'datetype', 'AnimalTable', NULL, 'false', 10, 50, "
            "'Earliest date animal can be slaughtered for export market', 'false'), "
            "('daystoweight', 'DTT', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, 'Days to weight. The "
            "predicted number of days to target weight, based on average daily weight gain', 'false'), "
            "('weightondate', 'WOD', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, 'Weight on date. Weight of "
            "animal on a specific date', 'false'), "
            "('damvid', 'Dam VID', 'relationaltype', 'AnimalTable', NULL, 'false', 16, 50, 'Dam vid. The vid of "
            "its dam if recorded.', 'false'), "
            "('dameid', 'Dam EID', 'relationaltype', 'AnimalTable', NULL, 'false', 16, 50, 'Dam eid. The eid of "
            "its dam if recorded.', 'false'), "
            "('offspringcount', 'Offspring count', 'numerictype', 'WeightTable', NULL, 'false', 8, 8, 'Number of "
            "offspring paired this session', 'false'), "
            "('parentalstatus', 'D/O', 'generaltype', 'WeightTable', NULL, 'false', 8, 8, 'Parental Status of "
            "animal during paring', 'false')"),
        QStringLiteral("INSERT INTO SettingTable (key, value) VALUES ('Database_SchemaVersion', '37'), "
                       "('AnimalTableModel_customColumnCounter', '0'), "
                       "('WeightTableModel_customColumnCounter', '0'), "
                       "('damvid_baseField', 'vid'), ('damvid_relationship', 'Dam'), "
                       "('dameid_baseField', 'eid'), ('dameid_relationship', 'Dam')"),
    };
    // The triggers need WeightTable, so they come after the list and are skipped if any part of it
    // failed.
    return oldSchemaExecAll(statements) && Database::createDbTriggersOnWeightTable_weightField();
}

// Creates the tables of version 50 and its settings, but leaves FieldAttributeTable empty: no
// column gets a catalogue row, in contrast to versions 0, 27 and 37. There are no indexes and no
// custom column counters either. Code that expects catalogue rows finds none until something else
// writes them.
bool installVersion50()
{
    // The animal, session, weight and field layout tables may be there already; the others may
    // not. An existing table is left as it is, so it does not gain columns such as dofstartdate or
    // fleeceweight from this list. Each previous-weight field has five settings that share its
    // name as prefix: previousfleeceweight takes fleeceweight as its base field, 'Last' as its
    // source and '0' as its starting session, followed by two date entries.
    const QStringList statements = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS AnimalTable (animalid INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                       "vid TEXT, eid TEXT, dob TEXT, breed TEXT, earliestdomesticslaughterdate INTEGER DEFAULT NULL, "
                       "earliestexportslaughterdate INTEGER DEFAULT NULL, dameid TEXT, damvid TEXT, dofstartdate "
                       "INTEGER DEFAULT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS SessionTable (sessionid INTEGER NOT NULL PRIMARY KEY "
                       "AUTOINCREMENT, sessionname TEXT, sessionstartdate TEXT, sessionstarttime TEXT, sessionenddate "
                       "TEXT, sessionendtime TEXT, sessioncount INTEGER DEFAULT 0, sessionaverage REAL DEFAULT 0.0, "
                       "sessiontotal REAL DEFAULT 0.0, sessionmin REAL DEFAULT 0.0, sessionmax REAL DEFAULT 0.0, "
                       "sessionnonnullweightcount INTEGER DEFAULT 0, sessionweightidcount INTEGER DEFAULT 0, "
                       "sessionnote TEXT, sessionenv TEXT, sessionresolution REAL, sessiondirty TEXT DEFAULT "
                       "'true')"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS WeightTable (weightid INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                       "animalid INTEGER, sessionid INTEGER, datestamp TEXT, timestamp TEXT, weight REAL, weightgain "
                       "REAL, dailyweightgain REAL, overallweightgain REAL, overalldailyweightgain REAL, gaindays "
                       "REAL, carcassweight REAL, draftdirection TEXT, recalcdraftdirection TEXT, groupcount REAL, "
                       "previousweight REAL, previousweightgain REAL, previousdailyweightgain REAL, "
                       "previousfleeceweight REAL, previousvelvetweight REAL, totaldays REAL, animalnotes TEXT, "
                       "targetweight REAL, targetweightdifference REAL, targetweightpercentage REAL, daystoweight "
                       "INTEGER, weightondate REAL, parentalstatus TEXT DEFAULT NULL, offspringcount INTEGER DEFAULT "
                       "0, modified TEXT DEFAULT NULL, userstamp TEXT DEFAULT NULL, age INTEGER DEFAULT NULL, "
                       "fleeceweight REAL, velvetweight REAL, FOREIGN KEY(animalid) REFERENCES "
                       "AnimalTable(animalid), FOREIGN KEY(sessionid) REFERENCES SessionTable(sessionid))"),
        QStringLiteral("CREATE TABLE FieldAttributeTable (fieldname TEXT NOT NULL PRIMARY KEY, labelname TEXT, "
                       "fieldtype TEXT, location TEXT, listofvalues TEXT, isID TEXT DEFAULT 'false', "
                       "maxNumOfDisplayChars INTEGER, maxinputlen INTEGER, isRepeat TEXT DEFAULT 'false', isAutoInc "
                       "TEXT DEFAULT 'false', isMandatory TEXT DEFAULT 'false', isAutoCalculation TEXT DEFAULT "
                       "'false', description TEXT, isNewFieldFlag TEXT DEFAULT 'true', isDeletedFlag TEXT DEFAULT "
                       "'false',actualMaxDataWidth INTEGER DEFAULT -1,duplicatesallowed TEXT DEFAULT 'false' )"),
        QStringLiteral("CREATE TABLE SettingTable (key TEXT NOT NULL PRIMARY KEY, value TEXT )"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS FieldLayoutTable (sessionid INTEGER , columnname TEXT , layoutkey "
                       "TEXT , isvisible INTEGER , fieldorder INTEGER , FOREIGN KEY(sessionid) REFERENCES "
                       "SessionTable(sessionid) ON DELETE CASCADE )"),
        QStringLiteral("CREATE TABLE DrugAttributeTable (drugid INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, name "
                       "TEXT, type TEXT, dosage REAL, units TEXT, isprorata TEXT DEFAULT 'false', "
                       "domesticslaughterwithholdingdays INTEGER DEFAULT NULL, exportslaughterwithholdingdays INTEGER "
                       "DEFAULT NULL, description TEXT, isdeleted TEXT DEFAULT 'false', dosageincrement REAL)"),
        QStringLiteral("CREATE TABLE TreatmentTable (treatmentid INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                       "sessionid INTEGER, animalid INTEGER, weightid INTEGER, drugid INTEGER, drugbatch TEXT, "
                       "drugdosage REAL, drugexpiry TEXT, domesticslaughterwithholdingdate INTEGER DEFAULT NULL, "
                       "exportslaughterwithholdingdate INTEGER DEFAULT NULL, FOREIGN KEY(sessionid) REFERENCES "
                       "SessionTable(sessionid) ON DELETE CASCADE, FOREIGN KEY(animalid) REFERENCES "
                       "AnimalTable(animalid) ON DELETE CASCADE, FOREIGN KEY(weightid) REFERENCES "
                       "WeightTable(weightid) ON DELETE CASCADE, FOREIGN KEY(drugid) REFERENCES "
                       "DrugAttributeTable(drugid) ON DELETE CASCADE )"),
        QStringLiteral("CREATE TABLE RoleTable (roleid INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, roledescription "
                       "TEXT, rolepermissions INTEGER )"),
        QStringLiteral("CREATE TABLE UserTable (userid INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, roleid INTEGER, "
                       "username TEXT, password TEXT, FOREIGN KEY(roleid) REFERENCES RoleTable(roleid) ON DELETE "
                       "CASCADE )"),
        QStringLiteral("INSERT INTO SettingTable (key, value) VALUES ('Database_SchemaVersion', '50'), "
                       "('dameid_baseField', 'eid'), ('dameid_relationship', 'Dam'), "
                       "('damvid_baseField', 'vid'), ('damvid_relationship', 'Dam'), "
                       "('previousfleeceweight_baseField', 'fleeceweight'), "
                       "('previousfleeceweight_baseFieldSource', 'Last'), "
                       "('previousfleeceweight_fromSessionId', '0'), ('previousfleeceweight_fromDate', ''), "
                       "('previousfleeceweight_toDate', ''), "
                       "('previousvelvetweight_baseField', 'velvetweight'), "
                       "('previousvelvetweight_baseFieldSource', 'Last'), "
                       "('previousvelvetweight_fromSessionId', '0'), ('previousvelvetweight_fromDate', ''), "
                       "('previousvelvetweight_toDate', '')"),
    };
    // The weight triggers are not created here, while the other three builders do create them. A
    // weight written to this database therefore sets off no trigger unless one is added
    // afterwards.
    return oldSchemaExecAll(statements);
}

// Takes the current database up to the last upgrade step that is not above `version`, then
// completes the field catalogue. It expects a database that already has its tables and a stored
// version; createVersion() calls it right after createVersion0(). The return value is the only
// sign of success, and false can mean a failed step, a failed catalogue check or a failed final
// update.
bool upgradeTo(int version)
{
    QList<DatabaseSchemaUpgrader*> steps;
    // Stays at -1 if no step qualifies, and the version comparison below then fails for any
    // database that stores a real version. A `version` below the first step is thus reported as a
    // failure and not as nothing to do.
    int last = -1;
    // The step objects belong to this function: each one is deleted exactly once, either in this
    // loop when it is too new or after the upgrade when it was used.
    for (DatabaseSchemaUpgrader* step : DatabaseSchemaUpgraders()) {
        if (step->schemaVersion() <= version) {
            // Holds the version of the step kept most recently, which is the highest only if the
            // list comes in ascending order. With steps 4, 6 and 7 and `version` 6, steps 4 and 6
            // are kept, `last` ends as 6 and step 7 is deleted. With `version` 5 only step 4 is
            // kept, and the upgrade is measured against 4, not 5.
            last = step->schemaVersion();
            steps << step;
        } else {
            delete step;
        }
    }
    DatabaseSchema::UpgradeSchema(steps);
    // Has to wait until UpgradeSchema() is done with the pointers, and stands before the check so
    // that the early return does not leak them. `last` was copied out as a number, so it can still
    // be used afterwards.
    qDeleteAll(steps);
    // No result is taken from UpgradeSchema(), so success is read from the version the database
    // reports. If it stopped at step 4 when step 6 was the last one kept, 4 differs from 6 and the
    // catalogue is left alone.
    if (DatabaseSchema::CurrentSchemaVersion() != last)
        return false;
    // That program's start gave the columns the steps added their catalogue
    // rows, and took in the fields they flagged as new.
    const QStringList layoutColumns = {QStringLiteral("sessiondataentryformfieldlayout"),
                                       QStringLiteral("sessiondatatablefieldlayout")};
    // Pairs each table with columns that are passed along by name. For SessionTable these are
    // exactly the columns that have no catalogue row in version 0, including the two layout
    // columns. The drug, treatment and other later tables are not in the list, so their catalogue
    // rows are not looked at here.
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
    // There is no WHERE clause, so the flag is cleared on every row, including those the steps or
    // the checks above have just added. It must come after the checks: the column defaults to
    // 'true', and a row inserted later without an explicit flag would count as new again.
    return oldSchemaExec(QStringLiteral("UPDATE FieldAttributeTable SET isNewFieldFlag = 'false'"));
}

// Chooses how to build a database whose stored version is `stored`. For 0, 27, 37 and 50 there is
// a written-out schema and `shape` is ignored. For any other number `shape` says how far the
// tables are upgraded, and it may differ from `stored`: createVersion(30, 28) runs the steps up to
// 28 and then records 30.
bool createVersion(int stored, int shape)
{
    switch (stored) {
    case 0:
        return createVersion0();
    case 27:
        return createVersion27();
    case 37:
        return createVersion37();
    case 50:
        return installVersion50();
    default:
        // The order is fixed. upgradeTo() needs the tables and the version row of
        // createVersion0(), and it compares the stored version with its last step, so writing
        // `stored` any earlier would upset that comparison. Each && stops the chain at the first
        // failure, which leaves the database partly built and the final number unwritten.
        return createVersion0() && upgradeTo(shape) && setStoredVersion(stored);
    }
}

// Changes only the recorded number; tables, catalogue and triggers stay as they are. That allows a
// database whose number does not match its tables, which is what createVersion() relies on when
// `shape` and `stored` differ.
bool setStoredVersion(int version)
{
    // The next statement writes to SettingTable directly and not through Settings, so values
    // cached there from earlier reads are dropped.
    Settings::clearCache();
    // An UPDATE that matches no row still succeeds in SQL, so the function returns true even when
    // the version row is absent. The builders here all insert that row, so call one of them first.
    // The number is bound as text, in the form the builders use: 30 is stored as '30'.
    return oldSchemaExec(QStringLiteral("UPDATE SettingTable SET value = ? WHERE key = 'Database_SchemaVersion'"),
                         {QString::number(version)});
}

} // namespace OldSchemaDb
