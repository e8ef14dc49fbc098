// The schema upgrade steps 0 to 37 and the list of every step.
//
// The statements of a step are part of the schema's history: they name the
// tables and columns as they were at that version (some of which no longer
// exist), so they are written out here rather than built from today's name
// constants. Every value read from the database or computed by a step is
// bound; names read from the database become identifiers only when the
// database itself has that column. A failed statement ends its step with
// false: the framework rolls that step back alone and tries it again at the
// next start.

#include "database/databaseschemaupgraders.h"

#include "database/database.h"
#include "database/databaseschema.h"
#include "database/datetextconverter.h"
#include "database/sqlutils.h"
#include "logging/debuglogger.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

// The steps stand in ascending order of version, and the last one must be the current version, 54,
// because installOrUpgrade takes it from there. A new step goes at the end, together with a raised
// kCurrentSchemaVersion. The numbers jump from 11 to 28: a database at version 11 continues with
// step 28. Each call allocates new objects, which installOrUpgrade owns and deletes.
QList<DatabaseSchemaUpgrader*> DatabaseSchemaUpgraders()
{
    return QList<DatabaseSchemaUpgrader*>{
        new DatabaseSchemaVersion_0,  new DatabaseSchemaVersion_1,  new DatabaseSchemaVersion_2,
        new DatabaseSchemaVersion_3,  new DatabaseSchemaVersion_4,  new DatabaseSchemaVersion_5,
        new DatabaseSchemaVersion_6,  new DatabaseSchemaVersion_7,  new DatabaseSchemaVersion_8,
        new DatabaseSchemaVersion_9,  new DatabaseSchemaVersion_10, new DatabaseSchemaVersion_11,
        new DatabaseSchemaVersion_28, new DatabaseSchemaVersion_29, new DatabaseSchemaVersion_30,
        new DatabaseSchemaVersion_31, new DatabaseSchemaVersion_32, new DatabaseSchemaVersion_33,
        new DatabaseSchemaVersion_34, new DatabaseSchemaVersion_35, new DatabaseSchemaVersion_36,
        new DatabaseSchemaVersion_37, new DatabaseSchemaVersion_38, new DatabaseSchemaVersion_39,
        new DatabaseSchemaVersion_40, new DatabaseSchemaVersion_41, new DatabaseSchemaVersion_42,
        new DatabaseSchemaVersion_43, new DatabaseSchemaVersion_44, new DatabaseSchemaVersion_45,
        new DatabaseSchemaVersion_46, new DatabaseSchemaVersion_47, new DatabaseSchemaVersion_48,
        new DatabaseSchemaVersion_49, new DatabaseSchemaVersion_50, new DatabaseSchemaVersion_51,
        new DatabaseSchemaVersion_52, new DatabaseSchemaVersion_53, new DatabaseSchemaVersion_54,
    };
}

bool DatabaseSchemaVersion_0::upgradeSchema()
{
    // Nothing changes at this version. The step still has to report success, because the run stops
    // at the first step that returns false.
    return true;
}

bool DatabaseSchemaVersion_1::upgradeSchema()
{
    // An index only: a failure is logged by the call and costs speed, not data.
    Database::createDbIndexOnSessionTable();
    return true;
}

// The statements are chained with &&, as in most steps here: the first failure skips the rest, and
// the rollback of the step also takes back an ALTER TABLE that had already succeeded, since SQLite
// runs schema changes inside transactions. Existing animals hold NULL in both columns.
bool DatabaseSchemaVersion_2::upgradeSchema()
{
    return exec(QStringLiteral("ALTER TABLE AnimalTable ADD dob TEXT"))
        && exec(QStringLiteral("ALTER TABLE AnimalTable ADD breed TEXT"));
}

bool DatabaseSchemaVersion_3::upgradeSchema()
{
    return true;
}

// The view reads from no table: without a FROM clause it yields exactly one constant row, with
// NULL for both groups and 0 for the five figures. The DROP comes first because CREATE VIEW fails
// when the name is taken.
bool DatabaseSchemaVersion_4::upgradeSchema()
{
    return exec(QStringLiteral("DROP VIEW IF EXISTS SessionStatisticTableView"))
        && exec(QStringLiteral("CREATE VIEW SessionStatisticTableView AS SELECT NULL as group1,NULL as group2,0 as "
                               "count,0 as percent,0 as average,0 as min,0 as max"));
}

// Only the field's description in FieldAttributeTable changes; the breed column added by step 2
// stays TEXT. If there is no row for breed, the UPDATE matches nothing and still succeeds.
bool DatabaseSchemaVersion_5::upgradeSchema()
{
    return exec(QStringLiteral("UPDATE FieldAttributeTable SET fieldtype = 'listofvaluetype', maxinputlen = 16, "
                               "maxNumOfDisplayChars = 16 WHERE fieldname IS 'breed'"));
}

// The four names are columns of the view created in step 4. The rows are matched by field name
// alone, whatever their location, and step 28 later deletes those located in that view.
bool DatabaseSchemaVersion_6::upgradeSchema()
{
    return exec(QStringLiteral("UPDATE FieldAttributeTable SET labelname = 'StatsAverage' WHERE fieldname IS 'average'"))
        && exec(QStringLiteral("UPDATE FieldAttributeTable SET labelname = 'StatsMinimum' WHERE fieldname IS 'min'"))
        && exec(QStringLiteral("UPDATE FieldAttributeTable SET labelname = 'StatsMaximum' WHERE fieldname IS 'max'"))
        && exec(QStringLiteral("UPDATE FieldAttributeTable SET labelname = 'StatsCount' WHERE fieldname IS 'count'"));
}

bool DatabaseSchemaVersion_7::upgradeSchema()
{
    // SQLite renames the column itself, inside this step's transaction: no
    // edit of the stored schema and no reopened connection.
    return exec(QStringLiteral("UPDATE FieldAttributeTable SET fieldname = 'totaldays', labelname = 'Total days' "
                               "WHERE fieldname IS 'feeddays'"))
        && exec(QStringLiteral("ALTER TABLE WeightTable RENAME COLUMN feeddays TO totaldays"));
}

// Supplies the choices for breed, which step 5 turned into a list-of-values field. They are stored
// as one comma-separated text, so a single choice cannot contain a comma.
bool DatabaseSchemaVersion_8::upgradeSchema()
{
    return exec(QStringLiteral("UPDATE FieldAttributeTable SET listofvalues = "
                               "'Angus,Fresian,Brahman,Crossbreed,Jersey,Hereford,Nelore' WHERE fieldname IS 'breed'"));
}

// The columns have no default, so weights recorded earlier hold NULL in them. The third one keeps
// this name only until step 11 renames it, and step 10 still addresses it by the old name.
bool DatabaseSchemaVersion_9::upgradeSchema()
{
    return exec(QStringLiteral("ALTER TABLE WeightTable ADD targetweight REAL"))
        && exec(QStringLiteral("ALTER TABLE WeightTable ADD targetweightdifference REAL"))
        && exec(QStringLiteral("ALTER TABLE WeightTable ADD targetweightdifferencepercentage REAL"));
}

// Labels and descriptions for the three columns of step 9. These are updates only, so a field
// without an attribute row gets none here.
bool DatabaseSchemaVersion_10::upgradeSchema()
{
    return exec(QStringLiteral(
               "UPDATE FieldAttributeTable SET labelname = 'TWT', description = 'Target weight for animal today based "
               "on mature liveweight for its Breed. Requires animal have a Breed and DOB recorded.' WHERE fieldname IS "
               "'targetweight'"))
        && exec(QStringLiteral(
            "UPDATE FieldAttributeTable SET labelname = 'Off TWT', description = 'Difference to target weight for "
            "animal today based on mature liveweight for its Breed. Requires animal have a Breed and DOB recorded.' "
            "WHERE fieldname IS 'targetweightdifference'"))
        && exec(QStringLiteral(
            "UPDATE FieldAttributeTable SET labelname = 'Off TWT %', description = 'Percentage difference to target "
            "weight for animal today based on mature liveweight for its Breed. Requires animal have a Breed and DOB "
            "recorded.' WHERE fieldname IS 'targetweightdifferencepercentage'"));
}

// As in step 7, the attribute row and the column are renamed together. This has to follow step 10,
// whose last statement looks for the old name.
bool DatabaseSchemaVersion_11::upgradeSchema()
{
    return exec(QStringLiteral("UPDATE FieldAttributeTable SET fieldname = 'targetweightpercentage' WHERE fieldname "
                               "IS 'targetweightdifferencepercentage'"))
        && exec(QStringLiteral(
            "ALTER TABLE WeightTable RENAME COLUMN targetweightdifferencepercentage TO targetweightpercentage"));
}

// The order inside this step matters. The new layout table is filled from the session's text
// columns first, then the session table is rebuilt without those columns, and after that the drug
// and treatment tables are added. Rebuilding the session table earlier would lose the layouts
// before they were read.
bool DatabaseSchemaVersion_28::upgradeSchema()
{
    if (!exec(QStringLiteral("CREATE TABLE FieldLayoutTable (sessionid INTEGER NOT NULL, columnname TEXT NOT NULL, "
                             "layoutkey TEXT NOT NULL, isvisible INTEGER NOT NULL, fieldorder INTEGER NOT NULL, "
                             "fieldwidth INTEGER NOT NULL, FOREIGN KEY(sessionid) REFERENCES SessionTable(sessionid) "
                             "ON DELETE CASCADE )"))
        || !exec(QStringLiteral("DELETE FROM SettingTable WHERE key = 'FieldLayoutSetupModel_dataEntryFormFieldLayout'"))
        || !exec(QStringLiteral("DELETE FROM SettingTable WHERE key = 'FieldLayoutSetupModel_dataTableFieldLayout'")))
        return false;

    // The layouts move from two text columns of the session ("weight,-animalnotes":
    // a leading "-" hides the field) into rows of their own.
    bool ok = false;
    // Reads both layout texts of each session into memory, so the inserts below do not run against
    // an open query.
    const QList<QList<QVariant> > sessions = rows(
        QStringLiteral("SELECT sessionid, sessiondataentryformfieldlayout, sessiondatatablefieldlayout FROM SessionTable"),
        &ok);
    if (!ok)
        return false;
    // The names are listed in a different order from the CREATE statement, so the bound values
    // must follow this list: session, layout key, column, visibility, position. The width is
    // written as -1 for each moved field.
    const QString insert = QStringLiteral("INSERT into FieldLayoutTable (sessionid, layoutkey, columnname, isvisible, "
                                          "fieldorder, fieldwidth) VALUES (?, ?, ?, ?, ?, -1)");
    // The number is the position of the layout text in the SELECT above, where 0 is the session
    // id; the text is the key its rows are stored under.
    const QList<QPair<int, QString> > layouts = {{1, QStringLiteral("DataEntryFormFieldLayout")},
                                                 {2, QStringLiteral("DataTableFieldLayout")}};
    for (const QList<QVariant>& session : sessions) {
        const quint64 id = session.value(0).toULongLong();
        for (const auto& layout : layouts) {
            // A NULL or empty layout text splits into no parts and so produces no rows. Empty
            // parts are dropped before counting: "weight,,eid" gives weight position 0 and eid
            // position 1.
            const QStringList parts = session.value(layout.first).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
            for (int i = 0; i < parts.size(); ++i) {
                // "weight,-animalnotes" becomes two rows: weight with isvisible 1 at position 0,
                // and animalnotes, without its dash, with isvisible 0 at position 1.
                const bool visible = !parts.at(i).startsWith(QLatin1Char('-'));
                const QString name = visible ? parts.at(i) : parts.at(i).mid(1);
                // A lone "-" names no field; its row could not be stored.
                if (name.isEmpty())
                    continue;
                // i is the position in the text, so a skipped lone "-" leaves a gap:
                // "weight,-,eid" stores positions 0 and 2. The relative order of the fields is
                // kept.
                if (!exec(SqlUtils::parameterizedQuery(insert, id, layout.second, name, visible ? 1 : 0, i)))
                    return false;
            }
        }
    }

    // The session table as a new database has it, without the layout columns.
    QString sessionTable = DatabaseSchema::InstalledTableStatement(Database::kSessionTableName);
    // With IF NOT EXISTS, a SessionTable still in place would let the statement succeed without
    // creating anything. The plain form fails instead and ends the step.
    sessionTable.replace(QLatin1String("CREATE TABLE IF NOT EXISTS "), QLatin1String("CREATE TABLE "));
    // Rename, create, copy and drop must run in this order. The copy names no target columns, so
    // the installed session table must have exactly the 17 selected columns in the same order.
    // Adding a column to InstalledTableStatement's session table therefore also means changing
    // this copy, or the upgrade of a database below version 28 fails here. The added
    // isAutoCalculation column gives existing attribute rows the value 'false'.
    const QStringList statements = {
        QStringLiteral("ALTER TABLE SessionTable RENAME TO SessionTableOrig"),
        sessionTable,
        QStringLiteral("INSERT INTO SessionTable SELECT sessionid, sessionname, sessionstartdate, sessionstarttime, "
                       "sessionenddate, sessionendtime, sessioncount, sessionaverage, sessiontotal, sessionmin, "
                       "sessionmax, sessionnonnullweightcount, sessionweightidcount, sessionnote, sessionenv, "
                       "sessionresolution, sessiondirty FROM SessionTableOrig"),
        QStringLiteral("DROP TABLE SessionTableOrig"),
        QStringLiteral("CREATE TABLE DrugAttributeTable (drugid INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, name "
                       "TEXT, type TEXT, dosage REAL, units TEXT, isprorata TEXT DEFAULT 'false', "
                       "domesticslaughterwithholdingdays INTEGER DEFAULT NULL, exportslaughterwithholdingdays INTEGER "
                       "DEFAULT NULL, isdeleted TEXT DEFAULT 'false',description TEXT)"),
        QStringLiteral("ALTER TABLE FieldAttributeTable ADD isAutoCalculation TEXT DEFAULT 'false'"),
        QStringLiteral("DELETE FROM FieldAttributeTable WHERE fieldname IN ('animalid', 'weightid', 'sessionid')"),
        QStringLiteral("DELETE FROM FieldAttributeTable WHERE location IS 'SessionStatisticTableView'"),
        QStringLiteral("UPDATE FieldAttributeTable SET fieldtype = 'timetype', maxNumOfDisplayChars=8 WHERE fieldname "
                       "IN ('sessionstarttime', 'sessionendtime', 'timestamp')"),
    };
    for (const QString& statement : statements) {
        if (!exec(statement))
            return false;
    }

    // One row for each column of DrugAttributeTable that is described as a field; drugid,
    // isprorata and isdeleted get none. Step 32 later changes the labels of dosage, type and
    // description.
    const AttributeRow drugFields[] = {
        {"name", "Name_", "generaltype", "DrugAttributeTable", 16, 16, "Drug Name"},
        {"type", "Type_", "generaltype", "DrugAttributeTable", 16, 50, "Drug Type"},
        {"dosage", "Dosage", "numericpositivetype", "DrugAttributeTable", 8, 8, "Drug Dosage"},
        {"units", "Units", "generaltype", "DrugAttributeTable", 16, 50, "Drug Units"},
        {"domesticslaughterwithholdingdays", "WHP", "numericpositivetype", "DrugAttributeTable", 8, 8, "Drug WHP"},
        {"exportslaughterwithholdingdays", "ESI", "numericpositivetype", "DrugAttributeTable", 8, 8, "Drug ESI"},
        {"description", "Description", "generaltype", "DrugAttributeTable", 16, 50, "Drug Description"},
    };
    for (const AttributeRow& row : drugFields) {
        // With replace set to false, a row that breaks a uniqueness rule of the table fails the
        // step instead of overwriting what is there.
        if (!insertAttributeRow(row, false))
            return false;
    }

    // A treatment hangs on four parents, its session, animal, weight record and drug. Where
    // foreign keys are enforced, deleting one of them deletes the treatment as well. The two
    // withholding dates are INTEGER and stay NULL until set, as do the matching columns added to
    // AnimalTable, whose attribute rows are of type datetype.
    return exec(QStringLiteral(
               "CREATE TABLE TreatmentTable (treatmentid INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, sessionid "
               "INTEGER, animalid INTEGER, weightid INTEGER, drugid INTEGER, drugbatch TEXT, drugdosage REAL, "
               "domesticslaughterwithholdingdate INTEGER DEFAULT NULL, exportslaughterwithholdingdate INTEGER DEFAULT "
               "NULL, FOREIGN KEY (sessionid) REFERENCES SessionTable (sessionid) ON DELETE CASCADE, FOREIGN KEY "
               "(animalid) REFERENCES AnimalTable (animalid) ON DELETE CASCADE, FOREIGN KEY (weightid) REFERENCES "
               "WeightTable (weightid) ON DELETE CASCADE, FOREIGN KEY (drugid) REFERENCES DrugAttributeTable (drugid) "
               "ON DELETE CASCADE)"))
        && exec(QStringLiteral("ALTER TABLE AnimalTable ADD earliestdomesticslaughterdate INTEGER DEFAULT NULL"))
        && exec(QStringLiteral("ALTER TABLE AnimalTable ADD earliestexportslaughterdate INTEGER DEFAULT NULL"))
        && insertAttributeRow({"earliestdomesticslaughterdate", "WHP Date", "datetype", "AnimalTable", 10, 50,
                               "Earliest date animal can be slaughtered for domestic market"},
                              false)
        && insertAttributeRow({"earliestexportslaughterdate", "ESI Date", "datetype", "AnimalTable", 10, 50,
                               "Earliest date animal can be slaughtered for export market"},
                              false);
}

// Rebuilds the layout table without fieldwidth and without the NOT NULL rules; the widths are
// discarded. The copy is positional, so the five selected columns must stand in the order of the
// new table. actualMaxDataWidth has no default yet and is NULL in existing rows, which step 30
// changes.
bool DatabaseSchemaVersion_29::upgradeSchema()
{
    return exec(QStringLiteral("ALTER TABLE FieldAttributeTable ADD COLUMN actualMaxDataWidth INTEGER"))
        && exec(QStringLiteral("ALTER TABLE FieldLayoutTable RENAME TO FieldLayoutTableOrig"))
        && exec(QStringLiteral("CREATE TABLE FieldLayoutTable (sessionid  INTEGER ,columnname TEXT    ,layoutkey  "
                               "TEXT    ,isvisible  INTEGER ,fieldorder INTEGER ,FOREIGN KEY ( sessionid ) REFERENCES "
                               "SessionTable ( sessionid ) ON DELETE CASCADE );"))
        && exec(QStringLiteral("INSERT INTO FieldLayoutTable SELECT sessionid, columnname, layoutkey, isvisible, "
                               "fieldorder  FROM FieldLayoutTableOrig"))
        && exec(QStringLiteral("DROP TABLE FieldLayoutTableOrig"));
}

// A session qualifies when its data table layout has exactly four rows, one each for datestamp,
// timestamp, weight and animalnotes. A fifth column makes fieldcount 5 and keeps the layouts.
// isvisible is not looked at, so a hidden column counts like a shown one. The outer DELETE has no
// layoutkey condition, which is why the session's data entry form rows go too.
bool DatabaseSchemaVersion_30::upgradeSchema()
{
    // A session whose data table still shows exactly the four default
    // columns takes its layouts from the current rules instead: all its
    // layout rows go.
    const QString defaultTableSessions = QStringLiteral(
        "DELETE  FROM FieldLayoutTable WHERE sessionid IN ("
        "SELECT sessionid FROM (SELECT sessionid, count(*) AS fieldcount, "
        "sum(CASE WHEN columnname = 'datestamp' THEN 1 ELSE 0 END) AS datecount, "
        "sum(CASE WHEN columnname = 'timestamp' THEN 1 ELSE 0 END) AS timecount, "
        "sum(CASE WHEN columnname = 'weight' THEN 1 ELSE 0 END) AS weightcount, "
        "sum(CASE WHEN columnname = 'animalnotes' THEN 1 ELSE 0 END) AS notecount "
        "FROM FieldLayoutTable WHERE layoutkey LIKE 'DataTableFieldLayout' GROUP BY sessionid) "
        "WHERE fieldcount = 4 AND datecount = 1 AND timecount = 1 AND weightcount = 1 AND notecount = 1);");
    const QString maxDataWidth = QStringLiteral("actualMaxDataWidth");
    // 'Draft arrow' rows are deleted from the two overview layouts and renamed to draftdirection
    // in the animal history and data table layouts. A layout that already held draftdirection then
    // has it twice; step 31 removes such a duplicate. LIKE without wildcards compares as = does,
    // but ignores the case of ASCII letters.
    return exec(defaultTableSessions)
        && exec(QStringLiteral("DELETE FROM FieldLayoutTable WHERE (layoutkey = 'AllAnimalHistory' AND columnname "
                               "LIKE 'Draft arrow') OR (layoutkey = 'AllSessions' AND columnname LIKE 'Draft arrow')"))
        && exec(QStringLiteral("UPDATE FieldLayoutTable SET columnname = 'draftdirection' WHERE (layoutkey = "
                               "'AnimalHistory' OR layoutkey LIKE 'DataTableFieldLayout') AND columnname LIKE 'Draft "
                               "arrow'"))
        && migrateTable(
            Database::kFieldAttributeTableName,
            [&maxDataWidth](const QString& definition) {
                // SQLite cannot change the default of an existing column with ALTER TABLE, hence
                // the rebuild. "actualMaxDataWidth INTEGER" becomes "actualMaxDataWidth INTEGER
                // DEFAULT -1"; the other definitions pass through unchanged.
                return definition.startsWith(maxDataWidth) ? definition + QStringLiteral(" DEFAULT -1") : definition;
            },
            [&maxDataWidth](const QString& name) {
                // The new default works only for later inserts that leave the column out, so the
                // copy itself has to turn NULL into -1. A stored width of 12 stays 12.
                return name.startsWith(maxDataWidth)
                    ? QStringLiteral(" CASE WHEN actualMaxDataWidth IS NULL THEN -1 ELSE actualMaxDataWidth END ")
                    : name;
            },
            QStringList());
}

// A session with draftdirection at positions 3 and 9 has a count of 2, so fo is 9 and the row at
// position 9 is deleted. With a single occurrence fo is NULL and the outer condition leaves the
// session alone.
bool DatabaseSchemaVersion_31::upgradeSchema()
{
    // In every session whose layout holds "draftdirection" more than once,
    // the occurrence placed last goes (one per session and run): with a
    // single max() SQLite takes the bare row id from the row holding it.
    const QString statement = QStringLiteral(
        "DELETE  FROM FieldLayoutTable WHERE _ROWID_ IN ("
        "SELECT s.rowkey FROM (SELECT _ROWID_ AS rowkey, sessionid, "
        "CASE WHEN count( fieldorder ) == 1 THEN NULL ELSE max( fieldorder ) END AS fo "
        "FROM FieldLayoutTable WHERE ( layoutkey LIKE ? ) AND columnname LIKE 'draftdirection' "
        "GROUP BY sessionid) s WHERE s.fo IS NOT NULL)");
    // The two layouts need separate runs because the grouping is by session only. In one run, a
    // session with the field once in each layout would count 2 and lose a valid row.
    return exec(SqlUtils::parameterizedQuery(statement, "AnimalHistory"))
        && exec(SqlUtils::parameterizedQuery(statement, "DataTableFieldLayout"));
}

bool DatabaseSchemaVersion_32::upgradeSchema()
{
    // Layout rows that named a drug column meant the data field carrying the
    // same label.
    const QList<QPair<const char*, const char*> > relinks = {
        {"Dosage", "dosage"},
        {"WHP", "domesticslaughterwithholdingdays"},
        {"Type", "type"},
        {"Description", "description"},
    };
    for (const auto& relink : relinks) {
        bool ok = false;
        // Rows of the drug table are left out of the search, since step 28 gave them these same
        // labels and the lookup could otherwise return the drug column itself.
        const QList<QList<QVariant> > found = rows(
            SqlUtils::parameterizedQuery(QStringLiteral("SELECT fieldname from FieldAttributeTable WHERE labelname = ? "
                                                        "and not location = 'DrugAttributeTable'"),
                                         relink.first),
            &ok);
        if (!ok)
            return false;
        // If several fields share the label, the first row returned is used. If none does, the
        // layout rows keep their name. For example, with a field atf0003 labelled "Dosage", layout
        // rows naming dosage are changed to atf0003.
        const QString field = found.isEmpty() ? QString() : found.first().value(0).toString();
        if (!field.isEmpty()
            && !exec(SqlUtils::parameterizedQuery(
                QStringLiteral("UPDATE FieldLayoutTable SET columnname = ? WHERE columnname = ?"), field,
                relink.second)))
            return false;
    }
    // Relabelling comes after the loop and sets these drug labels apart from data fields labelled
    // "Dosage", "Type" or "Description". The location condition keeps a field of the same name in
    // another table untouched.
    return exec(QStringLiteral("UPDATE FieldAttributeTable SET labelname = '_Dosage_' WHERE fieldname='dosage' and "
                               "location = 'DrugAttributeTable'"))
        && exec(QStringLiteral("UPDATE FieldAttributeTable SET labelname = '_Type_' WHERE fieldname='type' and "
                               "location = 'DrugAttributeTable'"))
        && exec(QStringLiteral("UPDATE FieldAttributeTable SET labelname = '_Description_' WHERE "
                               "fieldname='description' and location = 'DrugAttributeTable'"));
}

// The two columns and their attribute rows are written so that a database already having them
// passes: an existing column is accepted and an existing attribute row can be replaced. The last
// statement marks each session dirty, using the text 'true' rather than a number.
bool DatabaseSchemaVersion_33::upgradeSchema()
{
    // Date fields still holding "yyyy-MM-dd" texts become Unix times of local
    // midnight, as the start-up repair converts them.
    return DateTextConverter::convertAllDateFields(false, "DatabaseSchemaVersion_33::upgradeSchema")
        && addColumnIfMissing(Database::kWeightTableName, QStringLiteral("daystoweight INTEGER"))
        && addColumnIfMissing(Database::kWeightTableName, QStringLiteral("weightondate REAL"))
        && insertAttributeRow({"daystoweight", "DTT", "numerictype", "WeightTable", 8, 8,
                               "Days to weight. The predicted number of days to target weight, based on average daily "
                               "weight gain"},
                              true)
        && insertAttributeRow({"weightondate", "WOD", "numerictype", "WeightTable", 8, 8,
                               "Weight on date. Weight of animal on a specific date"},
                              true)
        && exec(QStringLiteral("update SessionTable set sessiondirty = 'true'"));
}

// No change to the schema; the step exists for the field names it reports through
// newCreatedFields().
bool DatabaseSchemaVersion_34::upgradeSchema()
{
    return true;
}

// These columns come from earlier steps: the target weight fields from step 9, the third under its
// name from step 11, the slaughter dates from step 28, and the last two from step 33. They are
// reported once this step commits, so a database that starts at version 33 reports them too.
QStringList DatabaseSchemaVersion_34::newCreatedFields() const
{
    return {QStringLiteral("targetweight"),
            QStringLiteral("targetweightdifference"),
            QStringLiteral("targetweightpercentage"),
            QStringLiteral("earliestdomesticslaughterdate"),
            QStringLiteral("earliestexportslaughterdate"),
            QStringLiteral("daystoweight"),
            QStringLiteral("weightondate")};
}

bool DatabaseSchemaVersion_35::upgradeSchema()
{
    // Every animal ID field gets a relational field holding the same ID of
    // the animal's dam.
    bool ok = false;
    // Fields marked as deleted are left out. The list is complete before the loop adds anything,
    // and the new fields are stored with isID 'false', so a dam field does not get a dam field of
    // its own.
    const QList<QList<QVariant> > idFields =
        rows(QStringLiteral("SELECT fieldname, labelname FROM fieldattributetable WHERE location = 'AnimalTable' AND "
                            "isID = 'true' AND isDeletedFlag = 'false';"),
             &ok);
    if (!ok)
        return false;
    const QList<QList<QVariant> > storedRows = rows(
        QStringLiteral("SELECT value FROM SettingTable WHERE key = 'AnimalTableModel_customColumnCounter';"), &ok);
    if (!ok)
        return false;
    // A missing counter counts as 0.
    const int stored = storedRows.isEmpty() ? 0 : std::max(0, storedRows.first().value(0).toInt());
    // Each underscore in the pattern stands for one character, so it matches atf plus four more.
    // With numbers padded to four digits, descending text order puts the highest number first.
    const QList<QList<QVariant> > highestRows = rows(
        QStringLiteral("SELECT fieldname FROM FieldAttributeTable WHERE (fieldname LIKE 'atf____') ORDER BY fieldname "
                       "DESC LIMIT 1"),
        &ok);
    if (!ok)
        return false;
    // "atf0012" without its first three characters is "0012", which gives 12. A rest that is not a
    // number gives 0.
    const int highest = highestRows.isEmpty() ? 0 : highestRows.first().value(0).toString().mid(3).toInt();
    // Names already in use take precedence over the stored counter, which serves only when no
    // numbered field was found. With atf0012 present and a stored 9, the next field is atf0013,
    // not atf0010, a name that may be taken.
    int counter = highest > 0 ? highest : stored;

    const QStringList animalColumns = tableColumns(Database::kAnimalTableName);
    // A column name cannot be bound as a value. The ID field's name becomes part of the new
    // column's name in an ALTER TABLE statement, so only letters, digits and underscores are
    // accepted, with no digit at the start.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    for (const QList<QVariant>& idField : idFields) {
        const QString name = idField.value(0).toString();
        const QString idLabel = idField.value(1).toString();
        // An attribute row without its column has no values to mirror.
        if (!animalColumns.contains(name) || !plainName.match(name).hasMatch()) {
            QLOG(Log::Warning | Log::Db) << qPrintable(stepName()) << "- no animal column for ID field" << name;
            continue;
        }
        // Numbered custom fields get the next free number, built-in ones a prefix: vid becomes
        // damvid, while atf0004 becomes atf0013 if the counter stood at 12.
        const bool custom = name.startsWith(QLatin1String("atf"));
        const QString column =
            custom ? QStringLiteral("atf%1").arg(++counter, 4, 10, QLatin1Char('0')) : QStringLiteral("dam") + name;
        // The label is translated now and stored as plain text, so it stays in the language active
        // during the upgrade. The description is not translated; arg() fills both of its %1 marks,
        // as in "Dam VID. The VID of its dam if recorded."
        const QString label = QCoreApplication::translate("Settings_Field", "Dam %1").arg(idLabel);
        const QString description = QStringLiteral("Dam %1. The %1 of its dam if recorded.").arg(idLabel);
        // A fixed name such as damvid may already have an attribute row, which is replaced. A
        // custom name has just been numbered, so a plain INSERT is used for it.
        const QString insert =
            QStringLiteral("INSERT %1INTO FieldAttributeTable (fieldname, labelname, fieldtype, location, isID, "
                           "maxNumOfDisplayChars,maxinputlen,description) VALUES (?, ?, 'relationaltype', "
                           "'AnimalTable', 'false', 16, 50, ?)")
                .arg(custom ? QString() : QStringLiteral("OR REPLACE "));
        // Column, attribute row and settings belong together, and a failure in one ends the whole
        // step. The two settings link the new field to its source: for vid they are
        // damvid_baseField = 'vid' and damvid_relationship = 'Dam'. Step 37 checks and repairs
        // these keys.
        if (!exec(QStringLiteral("ALTER TABLE AnimalTable ADD %1 TEXT").arg(column))
            || !exec(SqlUtils::parameterizedQuery(insert, column, label, description))
            || !exec(SqlUtils::parameterizedQuery(
                QStringLiteral("INSERT OR REPLACE INTO SettingTable (key, value) VALUES (?, ?), (?, 'Dam')"),
                column + QStringLiteral("_baseField"), name, column + QStringLiteral("_relationship"))))
            return false;
    }
    // Stores the last number handed out, once after the loop: starting from 12, two custom ID
    // fields leave 14. Being an UPDATE, it changes an existing setting only.
    return exec(SqlUtils::parameterizedQuery(
        QStringLiteral("UPDATE SettingTable SET value = ? WHERE key = 'AnimalTableModel_customColumnCounter';"),
        counter));
}

bool DatabaseSchemaVersion_36::upgradeSchema()
{
    // Used for both mappers, so each existing column keeps its definition and its values. The two
    // extra columns are placed before the foreign keys, and existing weights get NULL for
    // parentalstatus and 0 for offspringcount.
    const auto identity = [](const QString& text) { return text; };
    return migrateTable(Database::kWeightTableName, identity, identity,
                        {QStringLiteral("parentalstatus TEXT DEFAULT NULL"),
                         QStringLiteral("offspringcount INTEGER DEFAULT 0")})
        && insertAttributeRow({"offspringcount", "Offspring count", "numerictype", "WeightTable", 8, 8,
                               "Number of offspring paired this session"},
                              true)
        && insertAttributeRow({"parentalstatus", "D/O", "generaltype", "WeightTable", 8, 8,
                               "Parental Status of animal during paring"},
                              true);
}

// These must match the extra definitions and the attribute rows written in upgradeSchema().
QStringList DatabaseSchemaVersion_36::newCreatedFields() const
{
    return {QStringLiteral("parentalstatus"), QStringLiteral("offspringcount")};
}

bool DatabaseSchemaVersion_37::upgradeSchema()
{
    // The dam fields' settings are put right; relational fields left without
    // a base field go, column and all.
    bool ok = false;
    // Counted before the repairs, since they fill in exactly these values and the count would be 0
    // afterwards.
    const QList<QList<QVariant> > brokenRows =
        rows(QStringLiteral("SELECT count(*) FROM SettingTable WHERE (key = 'damvid_baseField' OR key = "
                            "'dameid_baseField')  AND (value IS NULL OR value IS '')"),
             &ok);
    if (!ok)
        return false;
    const int broken = brokenRows.value(0).value(0).toInt();
    // Updates only: a database without damvid or dameid gets no new settings or attribute rows
    // from these statements.
    const QStringList repairs = {
        QStringLiteral("UPDATE SettingTable SET value = 'vid' WHERE key IS 'damvid_baseField'"),
        QStringLiteral("UPDATE SettingTable SET value = 'Dam' WHERE key IS 'damvid_relationship'"),
        QStringLiteral("UPDATE SettingTable SET value = 'eid' WHERE key IS 'dameid_baseField'"),
        QStringLiteral("UPDATE SettingTable SET value = 'Dam' WHERE key IS 'dameid_relationship'"),
        QStringLiteral("UPDATE FieldAttributeTable SET labelname = 'Dam VID' WHERE fieldname IS 'damvid'"),
        QStringLiteral("UPDATE FieldAttributeTable SET labelname = 'Dam EID' WHERE fieldname IS 'dameid'"),
    };
    for (const QString& statement : repairs) {
        if (!exec(statement))
            return false;
    }

    // Names starting with dam are left out, so the two fields repaired above cannot be chosen for
    // deletion. The numbered atf fields that step 35 creates are among those examined.
    const QList<QList<QVariant> > relational =
        rows(QStringLiteral("SELECT fieldname FROM FieldAttributeTable WHERE FieldAttributeTable.fieldtype IS "
                            "'relationaltype'  AND FieldAttributeTable.fieldname  NOT LIKE 'dam%' "),
             &ok);
    if (!ok)
        return false;
    QStringList relationalFieldsToDelete;
    for (const QList<QVariant>& row : relational) {
        const QString name = row.value(0).toString();
        const QList<QList<QVariant> > unset = rows(
            SqlUtils::parameterizedQuery(QStringLiteral("SELECT count(*) FROM SettingTable WHERE SettingTable.key = ? "
                                                        "AND SettingTable.value IS NULL"),
                                         name + QStringLiteral("_baseField")),
            &ok);
        if (!ok)
            return false;
        // One broken dam setting condemns each relational field found here, whatever its own
        // setting holds. Otherwise a field goes only if its _baseField row exists with a NULL
        // value, which makes the count 1.
        if (broken > 0 || unset.value(0).value(0).toInt() == 1)
            relationalFieldsToDelete << name;
    }
    // The list is shared with the mapper below; qAsConst keeps the loop from detaching it into a
    // copy. The names are bound as values here, and the columns themselves go last, in the
    // rebuild.
    for (const QString& name : qAsConst(relationalFieldsToDelete)) {
        const QList<QPair<QString, QString> > deletions = {
            {QStringLiteral("DELETE FROM SettingTable WHERE SettingTable.key = ?"), name + QStringLiteral("_baseField")},
            {QStringLiteral("DELETE FROM SettingTable WHERE SettingTable.key = ?"),
             name + QStringLiteral("_relationship")},
            {QStringLiteral("DELETE FROM FieldAttributeTable WHERE fieldname = ?"), name},
            {QStringLiteral("DELETE FROM FieldLayoutTable WHERE columnname = ?"), name},
        };
        for (const auto& deletion : deletions) {
            if (!exec(SqlUtils::parameterizedQuery(deletion.first, deletion.second)))
                return false;
        }
    }
    // Dropping the columns is done by a rebuild: the mapper compares a definition's first word,
    // the column name, with the list and returns an empty text for a match, which leaves out the
    // column and its data. The rebuild also runs when the list is empty and then keeps each
    // column. The captured reference is valid because the mappers are used only during this call.
    return migrateTable(
        Database::kAnimalTableName,
        [&relationalFieldsToDelete](const QString& definition) {
            return relationalFieldsToDelete.contains(definition.section(QLatin1Char(' '), 0, 0)) ? QString()
                                                                                                  : definition;
        },
        [](const QString& name) { return name; }, QStringList());
}

// A fixed list, independent of what the step found. The columns themselves come from step 35,
// which builds these names from the ID fields vid and eid.
QStringList DatabaseSchemaVersion_37::newCreatedFields() const
{
    return {QStringLiteral("damvid"), QStringLiteral("dameid")};
}
