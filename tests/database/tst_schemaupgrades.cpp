// The schema upgrade steps on databases as older versions left them: each
// reaches the current schema with its data, and the steps' own edge cases.
// QUORVEL_TEST_TIMEZONES

#include "database/database.h"
#include "database/databaseschema.h"
#include "database/databaseschemaupgrader.h"
#include "database/databaseschemaupgraders.h"
#include "database/recorddate.h"
#include "database/sqlitehandle.h"
#include "logging/debuglogger.h"

#include "database_testdb.h"
#include "oldschemadb.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <memory>

namespace {

using Snapshot = QMap<QString, QMap<qint64, QVariantMap> >;

// These are the tables snapshot() reads. A table the database does not have yet, such as
// DrugAttributeTable before version 28, is skipped there, so the same list serves each starting
// version.
const QStringList kRecordTables = {QStringLiteral("AnimalTable"), QStringLiteral("SessionTable"),
                                   QStringLiteral("WeightTable"), QStringLiteral("DrugAttributeTable"),
                                   QStringLiteral("TreatmentTable")};
// Columns whose values a step converts, and the renamed ones.
const QStringList kDateColumns = {QStringLiteral("datestamp"), QStringLiteral("dob"),
                                  QStringLiteral("sessionstartdate"), QStringLiteral("sessionenddate")};
// Maps an old column name to the new one. checkRecords() looks up each old name here and falls
// back to the name itself, so a step that renames a column needs an entry, or the old name is
// reported as lost.
const QMap<QString, QString> kRenamedColumns = {
    {QStringLiteral("feeddays"), QStringLiteral("totaldays")},
    {QStringLiteral("targetweightdifferencepercentage"), QStringLiteral("targetweightpercentage")}};

// The result is text because the tests compare database values as strings. It depends on the time
// zone of the machine, so expected dates are computed through this function and not written as
// fixed numbers. Days before 1970 give a negative number.
QString midnight(int year, int month, int day)
{
    return QString::number(recorddate::localMidnight(QDate(year, month, day)));
}

// A date as the program of that version stored it.
QVariant storedDate(int shape, int year, int month, int day)
{
    // Step 33 turns date texts into Unix times, so the shape decides the form. For 1 March 2015,
    // shape 11 gives "2015-03-01" and shape 33 or later gives the number of that local midnight,
    // as text.
    return shape < 33 ? QVariant(QDate(year, month, day).toString(Qt::ISODate)) : QVariant(midnight(year, month, day));
}

// Callers wrap this in QVERIFY, which reports only the C++ expression. The warning adds the SQL
// text that failed; the bound values are not printed.
bool exec(const QString& statement, const QList<QVariant>& values = {})
{
    if (TestDb::exec(statement, values))
        return true;
    qWarning() << "failed:" << statement;
    return false;
}

// Each row comes back as one string, so tests join several columns with || inside the SQL. In
// SQLite one NULL operand makes the whole joined text NULL, which is why queries on nullable
// columns wrap them in ifnull().
QStringList rowsText(const QString& statement, const QList<QVariant>& values = {})
{
    return TestDb::column(statement, values);
}

// An empty list stands for a table that does not exist. snapshot() and the rollback test rely on
// this to ask whether a table is there.
QStringList tableColumns(const QString& table)
{
    return DatabaseSchemaUpgrader::tableColumns(table);
}

// The stored version as the next start reads it.
QString upgradedVersion()
{
    return TestDb::value(QStringLiteral("SELECT value FROM SettingTable WHERE key = 'Database_SchemaVersion'")).toString();
}

// Every row of the record tables, by row id, column by column.
Snapshot snapshot()
{
    Snapshot result;
    for (const QString& table : kRecordTables) {
        // A table that is absent, or present without rows, gets no entry in the result. A
        // comparison that walks an earlier snapshot therefore makes no demand on tables that a
        // later step creates.
        if (tableColumns(table).isEmpty())
            continue;
        QSqlQuery query;
        // The row id is selected first and under its own name. It becomes the key of the row, and
        // the alias keeps it apart from an integer primary key, which in SQLite is the same value
        // under the table's column name.
        query.exec(QStringLiteral("SELECT rowid AS snapshotrowid, * FROM %1").arg(table));
        while (query.next()) {
            QVariantMap row;
            const QSqlRecord record = query.record();
            // Starts at 1 to leave out the row id in column 0, which is the key and not part of
            // the data.
            for (int i = 1; i < record.count(); ++i)
                row.insert(record.fieldName(i), record.value(i));
            result[table].insert(query.value(0).toLongLong(), row);
        }
    }
    return result;
}

// Tables, columns (name, type, default, key) and foreign keys; custom
// columns aside.
QStringList schemaShape()
{
    // Matches names such as atf0012 and wtf0001, a prefix with exactly four digits. The test
    // records add such columns, but a new database has none, so they would make every comparison
    // of shapes differ.
    static const QRegularExpression custom(QStringLiteral("^(atf|wtf)\\d{4}$"));
    QStringList shape;
    const QStringList tables = rowsText(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"));
    for (const QString& table : tables) {
        QSqlQuery query;
        query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        QStringList columns;
        while (query.next()) {
            // "DEFAULT NULL" is no default at all.
            const QString defaultValue = query.value(4).toString();
            if (!custom.match(query.value(1).toString()).hasMatch())
                columns << QStringLiteral("%1.%2 %3 %4 %5")
                               .arg(table, query.value(1).toString(), query.value(2).toString(),
                                    defaultValue == QLatin1String("NULL") ? QString() : defaultValue,
                                    query.value(5).toString());
        }
        // Here index 3 is the referring column, 2 the table referred to, 4 the column there and 6
        // the ON DELETE action. A rebuilt table that lost its foreign key or changed the action
        // shows up as a different line.
        query.exec(QStringLiteral("PRAGMA foreign_key_list(%1)").arg(table));
        while (query.next())
            columns << QStringLiteral("%1 FK %2 -> %3.%4 %5")
                           .arg(table, query.value(3).toString(), query.value(2).toString(), query.value(4).toString(),
                                query.value(6).toString());
        // ALTER TABLE appends new columns at the end, while a newly created table may have them
        // elsewhere. Sorting the lines within each table makes the order of columns irrelevant.
        columns.sort();
        shape << columns;
    }
    return shape;
}

// Builds the list installOrUpgrade() is expected to return when it starts from this version: the
// fields named by each later step, in the order of the steps. A step of the version itself counts
// as already done, hence the strict comparison.
QStringList stepsFrom(int version)
{
    QStringList fields;
    for (DatabaseSchemaUpgrader* step : DatabaseSchemaUpgraders()) {
        if (step->schemaVersion() > version)
            fields << step->newCreatedFields();
        // DatabaseSchemaUpgraders() hands over newly made steps that the caller must delete, also
        // those that were not asked for their fields.
        delete step;
    }
    return fields;
}

// Runs the one step of that version on the database as it is.
QStringList runStep(int version)
{
    // Keeps the step of the wanted version and deletes the others at once. The database should
    // stand at the version before it, as prepare() leaves it, because nothing here runs the steps
    // in between.
    QList<DatabaseSchemaUpgrader*> steps;
    for (DatabaseSchemaUpgrader* step : DatabaseSchemaUpgraders()) {
        if (step->schemaVersion() == version)
            steps << step;
        else
            delete step;
    }
    // UpgradeSchema() leaves the steps to the caller, so they are deleted here after the run. The
    // returned list holds the fields the step reports as new, for example "drugexpiry" for step
    // 44.
    const QStringList created = DatabaseSchema::UpgradeSchema(steps);
    qDeleteAll(steps);
    return created;
}

// Writes a layout as name:visible:order, for example "eid:1:0,animalnotes:0:2" for a shown first
// column and a hidden third. Columns with the same order are sorted by name, so that a batch field
// and its expiry twin in one place give a stable text. No rows give an empty string.
QString layoutOf(qint64 session, const QString& key)
{
    return rowsText(QStringLiteral("SELECT columnname || ':' || isvisible || ':' || fieldorder FROM FieldLayoutTable "
                                   "WHERE sessionid IS ? AND layoutkey = ? ORDER BY fieldorder, columnname"),
                    {session, key})
        .join(QLatin1Char(','));
}

// A missing catalogue row and a NULL label both read as an empty string, so a test that must tell
// them apart has to query the table itself.
QString label(const QString& field)
{
    return TestDb::value(QStringLiteral("SELECT labelname FROM FieldAttributeTable WHERE fieldname = ?"), {field})
        .toString();
}

} // namespace

// Upgrades temporary databases and compares the result with a newly installed one. Qt Test calls
// initTestCase() once, which records the shape of a new database, and then init() and cleanup()
// around each test function and each of its data rows, so no test sees the records of another. The
// broad test goes writeRecords(), snapshot(), installOrUpgrade(), checkRecords(); the others bring
// a database to the version before a step with prepare(), insert that step's edge cases and run it
// alone.
class TestSchemaUpgrades : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void oldDatabaseReachesCurrentSchema_data();
    void oldDatabaseReachesCurrentSchema();
    void failingStepRollsBackAlone();

    void version28MovesLayoutsIntoRows();
    void versions30And31CleanLayouts();
    void version33ConvertsDateTexts();
    void version35AddsDamFields();
    void version37RemovesBrokenRelationalFields_data();
    void version37RemovesBrokenRelationalFields();
    void version4RunTwiceLeavesOneView();
    void builtInUsersAndRoles();
    void version44AddsExpiryFields();
    void version44WithoutDrugs();
    void version45DosageIncrements();
    void versions46And47RelabelDuplicates();
    void version54ReplacesTheTreatmentTriggers();

private:
    // A database of the version, built from version 0 by the steps.
    void prepare(int version);
    // The records a unit of that schema version held.
    void writeRecords(int shape);
    // The shape tells which steps still had to run and so which changes to expect. freshInstall
    // marks the database that was installed at its version and not upgraded to it, and before is
    // the snapshot taken after writeRecords() and ahead of the upgrade.
    void checkRecords(int shape, bool freshInstall, const Snapshot& before);

    // The query functions of TestDb are static and take no object, so they work on whichever
    // database is open. That is why one is released before the next is made.
    std::unique_ptr<TestDb> m_db;
    // Set once by initTestCase() and only read afterwards. checkRecords() compares each upgraded
    // database with it.
    QStringList m_currentShape;
};

void TestSchemaUpgrades::initTestCase()
{
    // The tables a new database receives.
    TestDb fresh;
    // This database is local to the function and gone when it returns, before init() opens the
    // first one for a test.
    QVERIFY(fresh.isOpen());
    QVERIFY(!DatabaseSchema::installOrUpgrade().isEmpty());
    // The number of the newest step. It is written out in several tests, so adding a step means
    // raising it in each of them.
    QCOMPARE(upgradedVersion(), QStringLiteral("54"));
    // A new database holds the same built-in roles and users as an upgraded one.
    QCOMPARE(TestDb::value(QStringLiteral("SELECT group_concat(roleid) FROM RoleTable")).toString(),
             QStringLiteral("0,50,100"));
    QCOMPARE(TestDb::value(QStringLiteral("SELECT group_concat(username) FROM UserTable")).toString(),
             QStringLiteral("Master,Supervisor,Packer1,Packer2,Packer3"));
    m_currentShape = schemaShape();
    // Makes sure that the recorded shape really holds columns. If schemaShape() returned nothing,
    // two empty lists would compare equal in checkRecords() and prove nothing.
    QCOMPARE(m_currentShape.filter(QStringLiteral("daysonforage")).size(), 1);
}

void TestSchemaUpgrades::init()
{
    m_db = std::make_unique<TestDb>();
    QVERIFY(m_db->isOpen());
    // The log of this test is written under its own board, and only there:
    // the upgrade logs every statement. A test board needs no power-cut
    // safety.
    Singleton<DebugLogger>::instance().openLogFile();
    Singleton<DebugLogger>::instance().setOutputTo(Log::LogFile);
    QVERIFY(exec(QStringLiteral("PRAGMA synchronous = OFF")));
}

void TestSchemaUpgrades::cleanup()
{
    m_db.reset();
}

// A failing QVERIFY returns only from the function it stands in. In a helper such as this one the
// test is marked as failed, but the calling test function continues with its next line.
void TestSchemaUpgrades::prepare(int version)
{
    QVERIFY(OldSchemaDb::createVersion0());
    QVERIFY(OldSchemaDb::upgradeTo(version));
}

// Fills a database of the given shape with records chosen to meet the edge cases of the steps:
// apostrophes, NULLs, dates before 1970, shared labels, doubled layout columns. Each block tests
// the shape because columns and tables appeared, or changed their names, at different versions.
void TestSchemaUpgrades::writeRecords(int shape)
{
    // Custom fields: an ID field whose label has an apostrophe, a field
    // labelled as the later built-in fleece weight, two sharing a label.
    for (const char* column : {"atf0012", "atf0003", "atf0020"})
        QVERIFY(exec(QStringLiteral("ALTER TABLE AnimalTable ADD %1 TEXT").arg(QLatin1String(column))));
    QVERIFY(exec(QStringLiteral("ALTER TABLE WeightTable ADD wtf0001 TEXT")));
    QVERIFY(exec(QStringLiteral(
        "INSERT INTO FieldAttributeTable (fieldname, labelname, fieldtype, location, isID, isNewFieldFlag) VALUES "
        "('atf0012', 'Owner''s tag', 'generaltype', 'AnimalTable', 'true', 'false'), "
        "('atf0003', 'Fleece Weight', 'numerictype', 'AnimalTable', 'false', 'false'), "
        "('atf0020', 'Weight 2', 'numerictype', 'AnimalTable', 'false', 'false'), "
        "('wtf0001', 'Weight 2', 'numerictype', 'WeightTable', 'false', 'false')")));
    // The counter holds the highest custom number in use, here 20 for atf0020. Step 35 takes the
    // next one for the dam twin of atf0012, which is why checkRecords() looks for atf0021.
    QVERIFY(exec(QStringLiteral("INSERT OR REPLACE INTO SettingTable (key, value) VALUES "
                                "('AnimalTableModel_customColumnCounter', '20'), "
                                "('WeightTableModel_customColumnCounter', '1'), "
                                "('CurrentSessionModel_currentSession', '2')")));

    // Before version 28 a session kept its two layouts as comma-separated text in columns of its
    // own. From 28 on they are rows of FieldLayoutTable and the session table has no such columns,
    // so the statement is built with or without them.
    const bool layoutsInSessions = shape < 28;
    const QString sessionInsert =
        QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessionstartdate, sessionstarttime, "
                       "sessionenddate, sessionendtime, sessionnote, sessionresolution, sessiondirty%1) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'false'%2)")
            .arg(layoutsInSessions ? QStringLiteral(", sessiondataentryformfieldlayout, sessiondatatablefieldlayout")
                                   : QString(),
                 layoutsInSessions ? QStringLiteral(", ?, ?") : QString());
    // In a layout text the position is the order and a leading minus hides the column:
    // "eid,weight,-animalnotes" becomes eid:1:0, weight:1:1, animalnotes:0:2. Session 1 has
    // exactly the four default table columns, which step 30 treats as no layout of its own.
    // Session 2 names "Draft arrow" at places 1 and 5, of which step 31 keeps the first as
    // draftdirection.
    const QList<QList<QVariant> > sessions = {
        {1, "Autumn's draft", storedDate(shape, 2015, 3, 1), "08:00:00", storedDate(shape, 2015, 3, 2), "17:30:00",
         "first", 0.5, "eid,weight,-animalnotes", "datestamp,timestamp,weight,animalnotes"},
        {2, "Spring", storedDate(shape, 2016, 9, 25), "07:00:00", storedDate(shape, 2016, 9, 25), "09:00:00",
         QVariant(), 1.0, "vid,eid,weight,atf0012,-draftdirection",
         "weight,Draft arrow,datestamp,timestamp,animalnotes,Draft arrow"},
        {3, "Empty layouts", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), "", QVariant()},
    };
    // The last two of the ten values are the layout texts. From shape 28 on the statement has
    // eight placeholders, so they are cut off.
    for (const QList<QVariant>& session : sessions)
        QVERIFY(exec(sessionInsert, layoutsInSessions ? session : session.mid(0, 8)));

    // The dob and breed columns are written from shape 2 on; a version 0 database gets its animals
    // without them.
    const bool hasDob = shape >= 2;
    QVERIFY(exec(QStringLiteral("INSERT INTO AnimalTable (animalid, vid, eid, atf0012, atf0003, atf0020) VALUES "
                                "(1, 'V1', '982 000000000001', 'T-1', '3.2', '41'), (2, 'V2', NULL, NULL, NULL, NULL), "
                                "(3, 'O''Brien', '982 000000000003', NULL, NULL, NULL)")));
    if (hasDob) {
        QVERIFY(exec(QStringLiteral("UPDATE AnimalTable SET dob = ?, breed = 'Angus' WHERE animalid = 1"),
                     {storedDate(shape, 2014, 8, 15)}));
        // Before 1970 in local time: a negative number once converted.
        QVERIFY(exec(QStringLiteral("UPDATE AnimalTable SET dob = ? WHERE animalid = 2"), {storedDate(shape, 1969, 12, 31)}));
    }
    if (shape >= 49)
        QVERIFY(exec(QStringLiteral("UPDATE AnimalTable SET dofstartdate = ? WHERE animalid = 1"), {midnight(2016, 9, 1)}));

    // Step 7 renames feeddays to totaldays, so the insert has to use the name of its time.
    // kRenamedColumns then leads checkRecords() from the old name to the new.
    const QString days = shape < 7 ? QStringLiteral("feeddays") : QStringLiteral("totaldays");
    // Three cases: below 9 there is no such column, 9 and 10 have it under the longer name, and
    // from 11 on it has its present name. The text begins with a comma so that it can be placed
    // straight after the days column.
    const QString target = shape < 9 ? QString()
                                     : (shape < 11 ? QStringLiteral(", targetweightdifferencepercentage")
                                                   : QStringLiteral(", targetweightpercentage"));
    // The statement has ten fixed columns, the days column, and the target column if the shape has
    // one. Shape 0 therefore takes 11 values with feeddays, and shape 11 takes 12 with totaldays
    // and targetweightpercentage.
    const QString weightInsert =
        QStringLiteral("INSERT INTO WeightTable (weightid, animalid, sessionid, datestamp, timestamp, weight, "
                       "draftdirection, groupcount, animalnotes, wtf0001, %1%2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?%3)")
            .arg(days, target, target.isEmpty() ? QString() : QStringLiteral(", ?"));
    // Every row carries all 12 values and the loop below drops the last one for shapes without the
    // target column. Row 2 is mostly NULL, to show that steps do not fill in values, and row 4 has
    // a negative target.
    const QList<QList<QVariant> > weights = {
        {1, 1, 1, storedDate(shape, 2015, 3, 1), "08:10:00", 250.5, "L", 1, "it's fine", "w-1", 12, 5.5},
        {2, 2, 1, storedDate(shape, 2015, 3, 1), "08:11:00", QVariant(), QVariant(), 1, QVariant(), QVariant(),
         QVariant(), QVariant()},
        {3, 1, 2, storedDate(shape, 2016, 9, 25), "07:10:00", 270.0, "R", 1, QVariant(), QVariant(), 20, QVariant()},
        {4, 3, 2, storedDate(shape, 2016, 9, 25), "07:20:00", 300.0, "L", 2, QVariant(), QVariant(), 21, -1.5},
        {5, 3, 2, storedDate(shape, 2016, 9, 25), "07:30:00", 301.0, "L", 1, QVariant(), QVariant(), 21, QVariant()},
    };
    for (const QList<QVariant>& weight : weights)
        QVERIFY(exec(weightInsert, target.isEmpty() ? weight.mid(0, 11) : weight));
    // The last record's id is not handed out again.
    QVERIFY(exec(QStringLiteral("DELETE FROM WeightTable WHERE weightid = 5")));
    // From here on, columns that came with later versions are filled only where the shape has
    // them, so that snapshot() holds values in them and their survival is checked too.
    if (shape >= 38)
        QVERIFY(exec(QStringLiteral("UPDATE WeightTable SET userstamp = 'Packer1' WHERE weightid = 3")));
    if (shape >= 41)
        QVERIFY(exec(QStringLiteral("UPDATE WeightTable SET fleeceweight = 4.5 WHERE weightid = 3")));

    // The drug and treatment tables and the layout rows begin with version 28. Older shapes are
    // complete here, as their layouts were written with the sessions.
    if (shape < 28)
        return;
    // Drugs with treatments of weight records, the batch fields, layouts as rows.
    QVERIFY(exec(QStringLiteral("INSERT INTO DrugAttributeTable (drugid, name, type, dosage, units) VALUES "
                                "(12, 'Drench', 'oral', 0.5, 'ml'), (13, 'Pour-on', 'topical', 12, 'ml')")));
    // Shapes from 45 on already have the increment, and step 45 will not run on them. For the
    // older ones checkRecords() expects the step to work it out from the dosage: 0.5 gives 0.1 and
    // 12 gives 1.
    if (shape >= 45)
        QVERIFY(exec(QStringLiteral("UPDATE DrugAttributeTable SET dosageincrement = 0.1")));
    // Both treatments refer to weight records, 3 and 4, as well as to drugs and a session. They
    // would be lost or left dangling if a step rebuilt a table they point to without keeping its
    // rows and ids.
    QVERIFY(exec(QStringLiteral("INSERT INTO TreatmentTable (treatmentid, sessionid, animalid, weightid, drugid, "
                                "drugbatch, drugdosage) VALUES (1, 2, 1, 3, 12, 'B-7', 2.5), "
                                "(2, 2, 3, 4, 13, 'X''1', 10)")));
    // The digits in ttf0012 are the drug's id, 12. Step 44 uses them to find the drug when it
    // makes the matching ttf0012_drugexpiry field.
    QVERIFY(exec(QStringLiteral("INSERT INTO FieldAttributeTable (fieldname, labelname, fieldtype, location, "
                                "description, isNewFieldFlag) VALUES "
                                "('ttf0012_drugbatch', 'Drench Batch', 'generaltype', 'TreatmentTable', "
                                "'Batch of Drench', 'false')")));
    // Only shape 28 is given a fieldwidth, with the same -1 that step 28 writes when it moves the
    // layouts. The later shapes are written without it.
    const QString layoutInsert =
        QStringLiteral("INSERT INTO FieldLayoutTable (sessionid, layoutkey, columnname, isvisible, fieldorder%1) "
                       "VALUES (?, ?, ?, ?, ?%2)")
            .arg(shape == 28 ? QStringLiteral(", fieldwidth") : QString(),
                 shape == 28 ? QStringLiteral(", -1") : QString());
    // The same layouts as the comma-separated texts above, in the form they have after the steps,
    // with the draft column once and under its field name. This lets checkRecords() expect almost
    // the same result from either source. The batch field in session 2 is extra, as step 44 has to
    // place its twin beside it.
    const QList<QList<QVariant> > layoutRows = {
        {1, "DataEntryFormFieldLayout", "eid", 1, 0},
        {1, "DataEntryFormFieldLayout", "weight", 1, 1},
        {1, "DataEntryFormFieldLayout", "animalnotes", 0, 2},
        {1, "DataTableFieldLayout", "datestamp", 1, 0},
        {1, "DataTableFieldLayout", "timestamp", 1, 1},
        {1, "DataTableFieldLayout", "weight", 1, 2},
        {1, "DataTableFieldLayout", "animalnotes", 1, 3},
        {2, "DataEntryFormFieldLayout", "vid", 1, 0},
        {2, "DataEntryFormFieldLayout", "eid", 1, 1},
        {2, "DataEntryFormFieldLayout", "weight", 1, 2},
        {2, "DataEntryFormFieldLayout", "atf0012", 1, 3},
        {2, "DataEntryFormFieldLayout", "draftdirection", 0, 4},
        {2, "DataEntryFormFieldLayout", "ttf0012_drugbatch", 1, 5},
        {2, "DataTableFieldLayout", "weight", 1, 0},
        {2, "DataTableFieldLayout", "draftdirection", 1, 1},
        {2, "DataTableFieldLayout", "datestamp", 1, 2},
        {2, "DataTableFieldLayout", "timestamp", 1, 3},
        {2, "DataTableFieldLayout", "animalnotes", 1, 4},
    };
    for (const QList<QVariant>& row : layoutRows)
        QVERIFY(exec(layoutInsert, row));
}

void TestSchemaUpgrades::checkRecords(int shape, bool freshInstall, const Snapshot& before)
{
    // Every row and value is still there; dates are Unix times of local
    // midnight, renamed columns hold the old values.
    const Snapshot after = snapshot();
    // Walks the old snapshot and not the new one, so tables and columns added by steps are
    // allowed, while a missing or additional row in an old table is a failure. Rows are matched by
    // row id, which a rebuild must therefore keep.
    for (auto table = before.cbegin(); table != before.cend(); ++table) {
        QCOMPARE(after.value(table.key()).size(), table.value().size());
        for (auto row = table.value().cbegin(); row != table.value().cend(); ++row) {
            const QVariantMap now = after.value(table.key()).value(row.key());
            for (auto value = row.value().cbegin(); value != row.value().cend(); ++value) {
                const QString column = kRenamedColumns.value(value.key(), value.key());
                // These are meant to change: step 28 removes the two layout columns, and steps
                // such as 33 and 44 set sessiondirty to true. The layouts are checked on their own
                // further down.
                if (column.startsWith(QLatin1String("sessiondatat")) || column.startsWith(QLatin1String("sessiondataentry"))
                    || column == QLatin1String("sessiondirty"))
                    continue;
                // Values are compared as text, so a number that comes back as text, or the
                // reverse, still counts as equal.
                QString expected = value.value().toString();
                const QDate isoDate = QDate::fromString(expected, Qt::ISODate);
                // Only a date column whose old value reads as an ISO date is converted:
                // "2015-03-01" becomes the number of that midnight. NULLs and the numbers stored
                // from version 33 on do not parse and are expected back unchanged.
                if (kDateColumns.contains(column) && isoDate.isValid())
                    expected = QString::number(recorddate::localMidnight(isoDate));
                // Comes before the comparison because a missing column reads as an empty value,
                // which would match an old NULL. It also names the table and column in the
                // message.
                QVERIFY2(now.contains(column), qPrintable(table.key() + QLatin1Char('.') + column));
                QCOMPARE(now.value(column).toString(), expected);
            }
        }
    }
    // Only the first two animals have a birth date, so the third row is cut off.
    if (shape >= 2) {
        QCOMPARE(rowsText(QStringLiteral("SELECT dob FROM AnimalTable ORDER BY animalid")).mid(0, 2),
                 (QStringList{midnight(2014, 8, 15), midnight(1969, 12, 31)}));
        // Confirms that the test data covers a negative time. In UTC the value is -86400, and even
        // twelve hours behind UTC it is -43200.
        QVERIFY(midnight(1969, 12, 31).startsWith(QLatin1Char('-')));
    }

    // The layouts: the first session's were only the defaults (version 30
    // removes them); the doubled draft column appears once (version 31).
    const QString entry = QStringLiteral("DataEntryFormFieldLayout");
    const QString table = QStringLiteral("DataTableFieldLayout");
    // Step 30 removes all layouts of a session whose data table has only the defaults, the entry
    // form with them. A database that already stood at 30 or later keeps what was written.
    QCOMPARE(layoutOf(1, entry), shape < 30 ? QString() : QStringLiteral("eid:1:0,weight:1:1,animalnotes:0:2"));
    QString secondEntry = QStringLiteral("vid:1:0,eid:1:1,weight:1:2,atf0012:1:3,draftdirection:0:4");
    // The batch row exists only from shape 28 on. Below 44 the upgrade adds the expiry twin with
    // the same visibility and the same place, 5, and the two are then sorted by name. From 44 on
    // the step no longer runs and the batch field stays alone.
    if (shape >= 28)
        secondEntry += shape < 44 ? QStringLiteral(",ttf0012_drugbatch:1:5,ttf0012_drugexpiry:1:5")
                                  : QStringLiteral(",ttf0012_drugbatch:1:5");
    QCOMPARE(layoutOf(2, entry), secondEntry);
    QCOMPARE(layoutOf(2, table),
             QStringLiteral("weight:1:0,draftdirection:1:1,datestamp:1:2,timestamp:1:3,animalnotes:1:4"));
    QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM FieldLayoutTable WHERE sessionid = 3")).toInt(), 0);

    // Labels made unique, the fields the steps add.
    QCOMPARE(label(QStringLiteral("atf0003")),
             shape < 46 ? QStringLiteral("Fleece Weight_old_atf0003") : QStringLiteral("Fleece Weight"));
    // Step 46 adds this label. A database installed at version 50 does not run that step and
    // starts without the row, so there the label reads as empty.
    QCOMPARE(label(QStringLiteral("fleeceweight")), freshInstall ? QString() : QStringLiteral("Fleece Weight"));
    QCOMPARE(label(QStringLiteral("atf0020")), QStringLiteral("Weight 2"));
    // When two fields share a label, the first keeps it and the other gets "_dup_" and its field
    // name. atf0020 stays "Weight 2" and wtf0001 becomes "Weight 2_dup_wtf0001", but only where
    // step 47 still had to run.
    QCOMPARE(label(QStringLiteral("wtf0001")),
             shape < 47 ? QStringLiteral("Weight 2_dup_wtf0001") : QStringLiteral("Weight 2"));
    // Step 35 gives the ID field atf0012 a dam twin. It takes number 21, one above the stored
    // counter, and its label keeps the apostrophe of the original.
    if (shape < 35) {
        QVERIFY(tableColumns(QStringLiteral("AnimalTable")).contains(QStringLiteral("atf0021")));
        QCOMPARE(label(QStringLiteral("atf0021")), QStringLiteral("Dam Owner's tag"));
        QCOMPARE(TestDb::value(QStringLiteral("SELECT value FROM SettingTable WHERE key = 'atf0021_baseField'"))
                     .toString(),
                 QStringLiteral("atf0012"));
    }
    if (shape >= 28 && shape < 44) {
        QCOMPARE(rowsText(QStringLiteral("SELECT labelname || '|' || fieldtype || '|' || isRepeat || '|' || "
                                         "description FROM FieldAttributeTable WHERE fieldname = "
                                         "'ttf0012_drugexpiry'")),
                 QStringList{QStringLiteral("Drench Batch Expiry Date|datetype|true|Batch of Drench")});
    }
    if (shape >= 28 && shape < 45) {
        QCOMPARE(rowsText(QStringLiteral("SELECT dosageincrement FROM DrugAttributeTable ORDER BY drugid")),
                 (QStringList{"0.1", "1"}));
    }
    QCOMPARE(rowsText(QStringLiteral("SELECT roleid || ':' || roledescription || ':' || rolepermissions FROM RoleTable "
                                     "ORDER BY roleid")),
             (QStringList{"0:Master:65535", "50:Supervisor:124", "100:User:48"}));

    // The schema of a new database, a sound file, ids not handed out twice.
    QCOMPARE(schemaShape(), m_currentShape);
    QCOMPARE(TestDb::value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    QCOMPARE(rowsText(QStringLiteral("PRAGMA foreign_key_check")), QStringList());
    QVERIFY(exec(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid) VALUES (1, 1)")));
    // Weights 1 to 4 are left and 5 was deleted, so the next id must be 6. A rebuild that lost the
    // table's counter would go by the highest id present and hand out 5 again.
    QCOMPARE(TestDb::value(QStringLiteral("SELECT max(weightid) FROM WeightTable")).toInt(), 6);
}

void TestSchemaUpgrades::oldDatabaseReachesCurrentSchema_data()
{
    // stored is the version number written in the database, shape the version whose tables it
    // really has. They differ where versions passed without a step, so that writeRecords() can
    // still choose the right columns.
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shape");

    // Versions 0, 27, 37 and 50 are written by hand; the others are made by
    // the steps from version 0.
    QTest::newRow("version 0, every step") << 0 << 0;
    // No step lies between 11 and 28, so a database may say 27 and have the tables of 11. The
    // upgrade must then begin with step 28.
    QTest::newRow("version 27, shaped as 11") << 27 << 11;
    QTest::newRow("version 28") << 28 << 28;
    QTest::newRow("version 32") << 32 << 32;
    QTest::newRow("version 35, treatments of weight records") << 35 << 35;
    QTest::newRow("version 37") << 37 << 37;
    QTest::newRow("version 50, installed new") << 50 << 50;
}

void TestSchemaUpgrades::oldDatabaseReachesCurrentSchema()
{
    QFETCH(int, stored);
    QFETCH(int, shape);
    const bool freshInstall = stored == 50;
    QVERIFY(OldSchemaDb::createVersion(stored, shape));
    QCOMPARE(upgradedVersion(), QString::number(stored));
    writeRecords(shape);
    // Taken after the records are written and before any step runs; it is the reference for the
    // whole comparison in checkRecords().
    const Snapshot before = snapshot();
    // Whatever the connection enforces, the rebuilt tables keep the rows that
    // refer to them.
    QVERIFY(exec(QStringLiteral("PRAGMA foreign_keys = ON")));

    // Called on an old database, this returns the fields created by all the steps it ran, which
    // must be those of every step above the stored version.
    QCOMPARE(DatabaseSchema::installOrUpgrade(), stepsFrom(stored));
    QCOMPARE(upgradedVersion(), QStringLiteral("54"));
    QCOMPARE(TestDb::value(QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
    QVERIFY(!SqliteHandle::isInTransaction(QSqlDatabase::database()));
    checkRecords(shape, freshInstall, before);

    // The next start runs no step.
    QCOMPARE(DatabaseSchema::installOrUpgrade(), QStringList());
    QCOMPARE(upgradedVersion(), QStringLiteral("54"));
}

// Shows that each step has its own transaction. Starting from version 0, the steps up to 11
// succeed and stay, step 28 fails and leaves no trace, and a second start resumes from 11.
void TestSchemaUpgrades::failingStepRollsBackAlone()
{
    QVERIFY(OldSchemaDb::createVersion0());
    writeRecords(0);
    // A table in the way of version 28, which has rebuilt the session table
    // and moved its layouts by the time it trips over it.
    QVERIFY(exec(QStringLiteral("CREATE TABLE DrugAttributeTable (drugid INTEGER)")));
    // The CREATE statement as stored by SQLite. Comparing it afterwards shows whether the table is
    // the original one, including details that a list of columns would not give.
    const QString sessionsBefore = rowsText(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = "
                                                           "'SessionTable'")).join(QString());

    QCOMPARE(DatabaseSchema::installOrUpgrade(), QStringList());
    QCOMPARE(upgradedVersion(), QStringLiteral("11"));
    QCOMPARE(DatabaseSchema::CurrentSchemaVersion(), 11);
    // The rename made by step 7 is still there, so the failure of step 28 did not undo the steps
    // before it.
    QVERIFY(tableColumns(QStringLiteral("WeightTable")).contains(QStringLiteral("totaldays")));
    QCOMPARE(rowsText(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'SessionTable'")).join(QString()),
             sessionsBefore);
    // The layouts had already been moved into rows when the step failed. They must be back in
    // their columns, in the old notation, or the second start would have nothing to convert.
    QCOMPARE(rowsText(QStringLiteral("SELECT sessiondataentryformfieldlayout FROM SessionTable ORDER BY sessionid")),
             (QStringList{"eid,weight,-animalnotes", "vid,eid,weight,atf0012,-draftdirection", ""}));
    // The layout table made by the failed step must be gone as well, and no SessionTableOrig may
    // remain, since either could stand in the way of the next attempt.
    QVERIFY(tableColumns(QStringLiteral("FieldLayoutTable")).isEmpty());
    QVERIFY(tableColumns(QStringLiteral("SessionTableOrig")).isEmpty());
    QVERIFY(!SqliteHandle::isInTransaction(QSqlDatabase::database()));
    const QString log = TestSupport::logText();
    // The log has to name the step that failed, because the return value alone does not tell which
    // one it was.
    QVERIFY2(log.contains(QStringLiteral("DatabaseSchemaVersion_28::upgradeSchema")), qPrintable(log));
    QVERIFY(log.contains(QStringLiteral("Unable to upgrade the schema (from v")));

    // With the obstacle gone the next start goes on from there.
    QVERIFY(exec(QStringLiteral("DROP TABLE DrugAttributeTable")));
    QCOMPARE(DatabaseSchema::installOrUpgrade(), stepsFrom(11));
    QCOMPARE(upgradedVersion(), QStringLiteral("54"));
    QCOMPARE(layoutOf(2, QStringLiteral("DataEntryFormFieldLayout")),
             QStringLiteral("vid:1:0,eid:1:1,weight:1:2,atf0012:1:3,draftdirection:0:4"));
}

void TestSchemaUpgrades::version28MovesLayoutsIntoRows()
{
    prepare(11);
    // Session 8 has stray commas and a lone minus. Such entries are skipped and do not count for
    // the order, so eid gets place 0 although it is the second entry of the text.
    QVERIFY(exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessiondataentryformfieldlayout, "
                                "sessiondatatablefieldlayout) VALUES (7, 'weight,-animalnotes', ''), "
                                "(8, ',eid,,-,', NULL)")));
    QCOMPARE(runStep(28), QStringList());
    QCOMPARE(upgradedVersion(), QStringLiteral("28"));
    QCOMPARE(layoutOf(7, QStringLiteral("DataEntryFormFieldLayout")), QStringLiteral("weight:1:0,animalnotes:0:1"));
    QCOMPARE(layoutOf(7, QStringLiteral("DataTableFieldLayout")), QString());
    QCOMPARE(layoutOf(8, QStringLiteral("DataEntryFormFieldLayout")), QStringLiteral("eid:1:0"));
    QCOMPARE(rowsText(QStringLiteral("SELECT DISTINCT fieldwidth FROM FieldLayoutTable")), QStringList{"-1"});
    // The session table as new databases have it; the old layout settings and
    // the statistics view's fields are gone.
    QCOMPARE(tableColumns(QStringLiteral("SessionTable")).size(), 17);
    QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM SettingTable WHERE key LIKE 'FieldLayoutSetupModel%'"))
                 .toInt(),
             0);
    QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM FieldAttributeTable WHERE location = "
                                          "'SessionStatisticTableView'"))
                 .toInt(),
             0);
    QCOMPARE(label(QStringLiteral("dosage")), QStringLiteral("Dosage"));
    QCOMPARE(rowsText(QStringLiteral("SELECT fieldtype FROM FieldAttributeTable WHERE fieldname = 'timestamp'")),
             QStringList{"timetype"});
}

// Step 30 removes the layouts of sessions that show only the default columns and step 31 replaces
// "Draft arrow" by the field name. They run on one set of rows, as the second works on what the
// first leaves.
void TestSchemaUpgrades::versions30And31CleanLayouts()
{
    prepare(29);
    QVERIFY(exec(QStringLiteral("INSERT INTO SessionTable (sessionid) VALUES (1), (2), (3)")));
    const QList<QList<QVariant> > rows = {
        // Session 1: only the default data table; all its layouts go.
        {1, "DataTableFieldLayout", "datestamp", 0}, {1, "DataTableFieldLayout", "timestamp", 1},
        {1, "DataTableFieldLayout", "weight", 2}, {1, "DataTableFieldLayout", "animalnotes", 3},
        {1, "DataEntryFormFieldLayout", "eid", 0},
        // Session 2: a fifth column keeps them; the draft arrow twice.
        {2, "DataTableFieldLayout", "datestamp", 0}, {2, "DataTableFieldLayout", "timestamp", 1},
        {2, "DataTableFieldLayout", "weight", 2}, {2, "DataTableFieldLayout", "animalnotes", 3},
        {2, "DataTableFieldLayout", "Draft arrow", 4}, {2, "DataTableFieldLayout", "Draft arrow", 6},
        {2, "DataEntryFormFieldLayout", "Draft arrow", 0},
        {2, "AnimalHistory", "draftdirection", 2}, {2, "AnimalHistory", "Draft arrow", 1},
        {3, "AllAnimalHistory", "Draft arrow", 0}, {3, "AllSessions", "Draft arrow", 0},
        {3, "AllSessions", "weight", 1},
    };
    for (const QList<QVariant>& row : rows)
        QVERIFY(exec(QStringLiteral("INSERT INTO FieldLayoutTable (sessionid, layoutkey, columnname, isvisible, "
                                    "fieldorder) VALUES (?, ?, ?, 1, ?)"),
                     row));
    QVERIFY(exec(QStringLiteral("UPDATE FieldAttributeTable SET actualMaxDataWidth = 7 WHERE fieldname = 'eid'")));

    runStep(30);
    runStep(31);
    QCOMPARE(upgradedVersion(), QStringLiteral("31"));
    QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM FieldLayoutTable WHERE sessionid = 1")).toInt(), 0);
    // The two arrows at 4 and 6 become one draftdirection at 4, the lower place.
    QCOMPARE(layoutOf(2, QStringLiteral("DataTableFieldLayout")),
             QStringLiteral("datestamp:1:0,timestamp:1:1,weight:1:2,animalnotes:1:3,draftdirection:1:4"));
    // The entry form is left as it was; the renaming applies to the table layouts.
    QCOMPARE(layoutOf(2, QStringLiteral("DataEntryFormFieldLayout")), QStringLiteral("Draft arrow:1:0"));
    // The field was here under both names, at 2 and at 1. One row remains, with the field name and
    // the lower place.
    QCOMPARE(layoutOf(2, QStringLiteral("AnimalHistory")), QStringLiteral("draftdirection:1:1"));
    // In this layout, and in AllAnimalHistory, the arrow is removed and not renamed. The places
    // are not renumbered: weight stays at 1 with nothing at 0.
    QCOMPARE(layoutOf(3, QStringLiteral("AllSessions")), QStringLiteral("weight:1:1"));
    QCOMPARE(layoutOf(3, QStringLiteral("AllAnimalHistory")), QString());
    // Unknown widths become -1, known ones stay; new rows default to -1.
    QCOMPARE(TestDb::value(QStringLiteral("SELECT actualMaxDataWidth FROM FieldAttributeTable WHERE fieldname = "
                                          "'eid'"))
                 .toInt(),
             7);
    QCOMPARE(TestDb::value(QStringLiteral("SELECT actualMaxDataWidth FROM FieldAttributeTable WHERE fieldname = "
                                          "'vid'"))
                 .toInt(),
             -1);
    QVERIFY(exec(QStringLiteral("INSERT INTO FieldAttributeTable (fieldname) VALUES ('new')")));
    QCOMPARE(TestDb::value(QStringLiteral("SELECT actualMaxDataWidth FROM FieldAttributeTable WHERE fieldname = "
                                          "'new'"))
                 .toInt(),
             -1);
}

void TestSchemaUpgrades::version33ConvertsDateTexts()
{
    prepare(32);
    // Only a text beginning with a full, valid ISO date is converted. Numbers, positive or
    // negative, stay, as do a two-digit year, month 13 and the form with slashes. "2021-06-30
    // 14:05:00" loses its time of day and becomes the midnight of that day.
    const QStringList stored = {"2015-03-01", "1425168000", midnight(1960, 5, 1), "15-03-01", "2015-13-45",
                                "2021-06-30 14:05:00", "01/03/2015", ""};
    const QStringList expected = {midnight(2015, 3, 1), "1425168000", midnight(1960, 5, 1), "15-03-01",
                                  "2015-13-45", midnight(2021, 6, 30), "01/03/2015", ""};
    // The ids run from 1 in the order of the list, so the later query, ordered by animalid, lines
    // up with the expected values.
    for (int i = 0; i < stored.size(); ++i)
        QVERIFY(exec(QStringLiteral("INSERT INTO AnimalTable (animalid, dob) VALUES (?, ?)"), {i + 1, stored.at(i)}));
    QVERIFY(exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionstartdate, sessiondirty) VALUES "
                                "(1, '2016-09-25', 'false')")));
    // Catalogue rows naming no known table or column are passed over.
    QCOMPARE(rowsText(QStringLiteral("SELECT fieldtype FROM FieldAttributeTable WHERE fieldname = 'dob'")),
             QStringList{"datetype"});
    // A column that AnimalTable lacks, a table that holds no records, and a name that is no plain
    // identifier. If the step built statements from them, these would fail and the version would
    // not reach 33.
    QVERIFY(exec(QStringLiteral("INSERT INTO FieldAttributeTable (fieldname, location, fieldtype) VALUES "
                                "('ghost', 'AnimalTable', 'datetype'), "
                                "('olddate', 'sqlite_master', 'datetype'), "
                                "('x\" = 1; --', 'AnimalTable', 'datetype')")));

    QCOMPARE(runStep(33), QStringList());
    QCOMPARE(upgradedVersion(), QStringLiteral("33"));
    // NULL is written out as a word, so a value that the step could not read and replaced by NULL
    // would be seen as a difference.
    QCOMPARE(rowsText(QStringLiteral("SELECT ifnull(dob, 'NULL') FROM AnimalTable ORDER BY animalid")), expected);
    // Converting a date marks the session as changed, hence "true" where "false" was stored.
    QCOMPARE(rowsText(QStringLiteral("SELECT sessionstartdate || ':' || sessiondirty FROM SessionTable")),
             QStringList{midnight(2016, 9, 25) + QStringLiteral(":true")});
    QVERIFY(tableColumns(QStringLiteral("WeightTable")).contains(QStringLiteral("daystoweight")));
    QCOMPARE(label(QStringLiteral("weightondate")), QStringLiteral("WOD"));
}

void TestSchemaUpgrades::version35AddsDamFields()
{
    prepare(34);
    QVERIFY(exec(QStringLiteral("ALTER TABLE AnimalTable ADD atf0012 TEXT")));
    // The first field is an ID field with an apostrophe in its label and gets a dam twin. The
    // second is marked as deleted below and must get none, although it is an ID field too.
    QVERIFY(exec(QStringLiteral("INSERT INTO FieldAttributeTable (fieldname, labelname, location, isID) VALUES "
                                "('atf0012', 'O''Neil tag', 'AnimalTable', 'true'), "
                                "('atf0009', 'Deleted tag', 'AnimalTable', 'true')")));
    QVERIFY(exec(QStringLiteral("UPDATE FieldAttributeTable SET isDeletedFlag = 'true' WHERE fieldname = 'atf0009'")));
    QVERIFY(exec(QStringLiteral("UPDATE SettingTable SET value = '12' WHERE key = "
                                "'AnimalTableModel_customColumnCounter'")));

    QCOMPARE(runStep(35), QStringList());
    QCOMPARE(upgradedVersion(), QStringLiteral("35"));
    const QStringList columns = tableColumns(QStringLiteral("AnimalTable"));
    // The new columns are appended: first the two for the built-in vid and eid, then the one for
    // atf0012, numbered 13 because the counter stood at 12.
    QCOMPARE(columns.mid(columns.size() - 3), (QStringList{"damvid", "dameid", "atf0013"}));
    QCOMPARE(rowsText(QStringLiteral("SELECT fieldname || '|' || labelname || '|' || fieldtype || '|' || isID || '|' "
                                     "|| description FROM FieldAttributeTable WHERE fieldtype = 'relationaltype' "
                                     "ORDER BY fieldname")),
             (QStringList{"atf0013|Dam O'Neil tag|relationaltype|false|Dam O'Neil tag. The O'Neil tag of its dam if "
                          "recorded.",
                          "dameid|Dam eid|relationaltype|false|Dam eid. The eid of its dam if recorded.",
                          "damvid|Dam vid|relationaltype|false|Dam vid. The vid of its dam if recorded."}));
    // Each dam field has two settings: the field it reads from the dam, and the relationship. A
    // relational field cannot be resolved without them, which is what step 37 examines.
    QCOMPARE(rowsText(QStringLiteral("SELECT key || '=' || value FROM SettingTable WHERE key LIKE '%_baseField' OR key "
                                     "LIKE '%_relationship' ORDER BY key")),
             (QStringList{"atf0013_baseField=atf0012", "atf0013_relationship=Dam", "dameid_baseField=eid",
                          "dameid_relationship=Dam", "damvid_baseField=vid", "damvid_relationship=Dam"}));
    QCOMPARE(TestDb::value(QStringLiteral("SELECT value FROM SettingTable WHERE key = "
                                          "'AnimalTableModel_customColumnCounter'"))
                 .toString(),
             QStringLiteral("13"));
}

void TestSchemaUpgrades::version37RemovesBrokenRelationalFields_data()
{
    QTest::addColumn<QString>("damVidBase");
    QTest::addColumn<bool>("sireBaseNull");
    // Lists the custom relational fields that must be gone afterwards. damvid and dameid never
    // appear here, since the step puts them right and does not remove them.
    QTest::addColumn<QStringList>("removed");

    QTest::newRow("dam settings sound, one base field NULL")
        << "vid" << true << QStringList{"atf0030"};
    QTest::newRow("dam settings sound") << "vid" << false << QStringList();
    QTest::newRow("dam base field empty: every other relational field")
        << "" << false << QStringList{"atf0013", "atf0030"};
}

void TestSchemaUpgrades::version37RemovesBrokenRelationalFields()
{
    QFETCH(QString, damVidBase);
    QFETCH(bool, sireBaseNull);
    QFETCH(QStringList, removed);

    // Stops at 34 so that atf0012 exists when step 35 runs, which makes its dam twin atf0013. The
    // second custom field, atf0030, is then added by hand at version 36.
    prepare(34);
    QVERIFY(exec(QStringLiteral("ALTER TABLE AnimalTable ADD atf0012 TEXT")));
    QVERIFY(exec(QStringLiteral("INSERT INTO FieldAttributeTable (fieldname, labelname, location, isID) VALUES "
                                "('atf0012', 'Tag', 'AnimalTable', 'true')")));
    QVERIFY(OldSchemaDb::upgradeTo(36));
    // A relational field of its own whose settings may be broken.
    QVERIFY(exec(QStringLiteral("ALTER TABLE AnimalTable ADD atf0030 TEXT")));
    QVERIFY(exec(QStringLiteral("INSERT INTO FieldAttributeTable (fieldname, labelname, fieldtype, location) VALUES "
                                "('atf0030', 'Sire tag', 'relationaltype', 'AnimalTable')")));
    // A QVariant of a type but without a value is bound as SQL NULL, so the setting exists and has
    // no value. Otherwise it names atf0012, a field that exists.
    QVERIFY(exec(QStringLiteral("INSERT INTO SettingTable (key, value) VALUES ('atf0030_baseField', ?), "
                                "('atf0030_relationship', 'Sire')"),
                 {sireBaseNull ? QVariant(QVariant::String) : QVariant(QStringLiteral("atf0012"))}));
    QVERIFY(exec(QStringLiteral("INSERT INTO SessionTable (sessionid) VALUES (1)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO FieldLayoutTable (sessionid, layoutkey, columnname, isvisible, "
                                "fieldorder) VALUES (1, 'DataEntryFormFieldLayout', 'atf0030', 1, 0), "
                                "(1, 'DataEntryFormFieldLayout', 'atf0013', 1, 1)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO AnimalTable (animalid, vid, atf0012, atf0013, atf0030) VALUES "
                                "(1, 'V1', 'T1', 'T0', 'S1')")));
    QVERIFY(exec(QStringLiteral("UPDATE SettingTable SET value = ? WHERE key = 'damvid_baseField'"), {damVidBase}));
    // Spoils the label too, to show below that the step restores the built-in dam field as a
    // whole: label "Dam VID" and base field vid.
    QVERIFY(exec(QStringLiteral("UPDATE FieldAttributeTable SET labelname = 'x' WHERE fieldname = 'damvid'")));

    QCOMPARE(runStep(37), (QStringList{"damvid", "dameid"}));
    QCOMPARE(upgradedVersion(), QStringLiteral("37"));
    QCOMPARE(label(QStringLiteral("damvid")), QStringLiteral("Dam VID"));
    QCOMPARE(TestDb::value(QStringLiteral("SELECT value FROM SettingTable WHERE key = 'damvid_baseField'")).toString(),
             QStringLiteral("vid"));
    const QStringList columns = tableColumns(QStringLiteral("AnimalTable"));
    // A removed field has to vanish from four places together: the column, its catalogue row, its
    // two settings and its layout row. A field that stays keeps all of them, hence the counts 1, 2
    // and 1.
    for (const QString& field : {QStringLiteral("atf0013"), QStringLiteral("atf0030")}) {
        const bool gone = removed.contains(field);
        QCOMPARE(columns.contains(field), !gone);
        QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM FieldAttributeTable WHERE fieldname = ?"), {field})
                     .toInt(),
                 gone ? 0 : 1);
        QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM SettingTable WHERE key LIKE ?"),
                               {field + QStringLiteral("_%")})
                     .toInt(),
                 gone ? 0 : 2);
        QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM FieldLayoutTable WHERE columnname = ?"), {field})
                     .toInt(),
                 gone ? 0 : 1);
    }
    // Removing a column must not cost the row its other values.
    QCOMPARE(rowsText(QStringLiteral("SELECT vid || atf0012 FROM AnimalTable")), QStringList{"V1T1"});
}

void TestSchemaUpgrades::version4RunTwiceLeavesOneView()
{
    prepare(4);
    // Sets the number back while the view of step 4 is already there, as if the step had never
    // been recorded. Running it again must neither fail nor leave a second view.
    QVERIFY(OldSchemaDb::setStoredVersion(3));
    runStep(4);
    QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'view'")).toInt(), 1);
    // Without any weights the view still gives one row; its three zeros joined together read
    // "000".
    QCOMPARE(rowsText(QStringLiteral("SELECT count || percent || average FROM SessionStatisticTableView")),
             QStringList{"000"});
}

void TestSchemaUpgrades::builtInUsersAndRoles()
{
    prepare(37);
    QCOMPARE(runStep(38), QStringList{"modified"});
    const QStringList firstDigests = rowsText(QStringLiteral("SELECT password FROM UserTable ORDER BY userid"));
    QCOMPARE(rowsText(QStringLiteral("SELECT userid || ':' || roleid || ':' || username FROM UserTable ORDER BY "
                                     "userid")),
             (QStringList{"1:0:Master", "2:50:Supervisor", "3:100:Packer1", "4:100:Packer2", "5:100:Packer3"}));
    static const QRegularExpression digestForm(QStringLiteral("^[0-9a-f]{32}$"));
    for (const QString& digest : firstDigests)
        QVERIFY2(digestForm.match(digest).hasMatch(), qPrintable(digest));
    // The rows are ordered by user id, so 0 is Master, 1 Supervisor and 2 to 4 the packers. The
    // packers share one digest, while Master's differs from both others.
    QCOMPARE(firstDigests.at(3), firstDigests.at(2));
    QCOMPARE(firstDigests.at(4), firstDigests.at(2));
    QVERIFY(firstDigests.at(0) != firstDigests.at(1) && firstDigests.at(0) != firstDigests.at(2));
    // The digests stay out of the log, which takes every record while the
    // upgrade runs.
    const QString log = TestSupport::logText();
    // Checked first, because without the statement in the log the absence of the digests below
    // would mean nothing.
    QVERIFY(log.contains(QStringLiteral("INSERT INTO UserTable")));
    for (const QString& digest : firstDigests)
        QVERIFY(!log.contains(digest));

    QVERIFY(OldSchemaDb::upgradeTo(43));
    QCOMPARE(rowsText(QStringLiteral("SELECT roleid || ':' || roledescription || ':' || rolepermissions FROM RoleTable "
                                     "ORDER BY roleid")),
             (QStringList{"0:Master:65535", "50:Supervisor:124", "100:User:48"}));

    // Another unit gets digests of its own.
    m_db.reset();
    m_db = std::make_unique<TestDb>();
    QVERIFY(OldSchemaDb::createVersion0());
    QVERIFY(OldSchemaDb::upgradeTo(38));
    const QStringList otherDigests = rowsText(QStringLiteral("SELECT password FROM UserTable ORDER BY userid"));
    // The number of rows is checked before at(), which requires a valid index.
    QCOMPARE(otherDigests.size(), 5);
    QVERIFY(otherDigests.at(0) != firstDigests.at(0));
    QVERIFY(otherDigests.at(2) != firstDigests.at(2));
}

void TestSchemaUpgrades::version44AddsExpiryFields()
{
    prepare(43);
    // Only drug 12 exists. The batch field of drug 77 below belongs to no drug, and the label of
    // its twin shows where the name comes from: " Batch Expiry Date" with nothing in front, not
    // the "Gone" of the batch label.
    QVERIFY(exec(QStringLiteral("INSERT INTO DrugAttributeTable (drugid, name) VALUES (12, 'Drench')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessiondirty) VALUES (4, 'false')")));
    QVERIFY(exec(QStringLiteral(
        "INSERT INTO FieldAttributeTable (fieldname, labelname, location, description, isRepeat) VALUES "
        "('ttf0012_drugbatch', 'Drench Batch', 'TreatmentTable', 'Batch of Drench', 'false'), "
        "('ttf0077_drugbatch', 'Gone Batch', 'TreatmentTable', NULL, 'false')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO FieldLayoutTable (sessionid, layoutkey, columnname, isvisible, "
                                "fieldorder) VALUES (4, 'DataTableFieldLayout', 'ttf0012_drugbatch', 0, 7)")));

    QCOMPARE(runStep(44), QStringList{"drugexpiry"});
    QCOMPARE(upgradedVersion(), QStringLiteral("44"));
    QVERIFY(tableColumns(QStringLiteral("TreatmentTable")).contains(QStringLiteral("drugexpiry")));
    // The twins are not new fields: the step gives them their places.
    QCOMPARE(rowsText(QStringLiteral(
                 "SELECT fieldname || '|' || labelname || '|' || fieldtype || '|' || location || '|' || "
                 "maxNumOfDisplayChars || '|' || maxinputlen || '|' || isRepeat || '|' || ifnull(description, '-') "
                 "|| '|' || isNewFieldFlag FROM FieldAttributeTable WHERE fieldname LIKE '%drugexpiry' ORDER BY "
                 "fieldname")),
             (QStringList{"ttf0012_drugexpiry|Drench Batch Expiry Date|datetype|TreatmentTable|10|50|true|Batch of "
                          "Drench|false",
                          "ttf0077_drugexpiry| Batch Expiry Date|datetype|TreatmentTable|10|50|true|-|false"}));
    // The twin copies the place and the visibility of the batch field, so a hidden field at 7 gets
    // a hidden twin at 7.
    QCOMPARE(layoutOf(4, QStringLiteral("DataTableFieldLayout")),
             QStringLiteral("ttf0012_drugbatch:0:7,ttf0012_drugexpiry:0:7"));
    QCOMPARE(rowsText(QStringLiteral("SELECT DISTINCT sessiondirty FROM SessionTable")), QStringList{"true"});
}

void TestSchemaUpgrades::version44WithoutDrugs()
{
    prepare(43);
    QVERIFY(exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessiondirty) VALUES (1, 'false')")));
    const int attributes = TestDb::value(QStringLiteral("SELECT count(*) FROM FieldAttributeTable")).toInt();
    QCOMPARE(runStep(44), QStringList{"drugexpiry"});
    QCOMPARE(runStep(45), QStringList{"dosageincrement"});
    QCOMPARE(upgradedVersion(), QStringLiteral("45"));
    // Without batch fields step 44 adds no catalogue rows. The one additional row is the
    // dosageincrement field of step 45.
    QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM FieldAttributeTable")).toInt(), attributes + 1);
    QCOMPARE(label(QStringLiteral("dosageincrement")), QStringLiteral("dosageincrement"));
    QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM FieldLayoutTable")).toInt(), 0);
    // The session is marked as changed even though there was no layout to extend.
    QCOMPARE(rowsText(QStringLiteral("SELECT sessiondirty FROM SessionTable")), QStringList{"true"});
}

void TestSchemaUpgrades::version45DosageIncrements()
{
    prepare(44);
    // The limit is a dosage of 1: from there the increment is 1, below it 0.1. So 0.99 gives 0.1
    // and 1.0 gives 1, while NULL and a text that is no number fall back to 0.1.
    QVERIFY(exec(QStringLiteral("INSERT INTO DrugAttributeTable (drugid, dosage) VALUES (1, 0.05), (2, 0.5), "
                                "(3, 1.0), (4, 12), (5, NULL), (6, 'lots'), (7, 0.99)")));
    runStep(45);
    QCOMPARE(rowsText(QStringLiteral("SELECT dosageincrement FROM DrugAttributeTable ORDER BY drugid")),
             (QStringList{"0.1", "0.1", "1", "1", "0.1", "0.1", "0.1"}));
}

void TestSchemaUpgrades::versions46And47RelabelDuplicates()
{
    prepare(45);
    QVERIFY(exec(QStringLiteral("INSERT INTO FieldAttributeTable (fieldname, labelname) VALUES "
                                "('atf0003', 'Fleece Weight'), ('A', 'Weight 2'), ('B', 'Weight 2'), "
                                "('C', 'Weight 2'), ('D', 'It''s'), ('E', 'It''s'), ('F', NULL), ('G', NULL)")));
    // Step 46 comes first. It brings the built-in "Fleece Weight" and renames the custom field
    // that had the label, so step 47 does not meet that pair as duplicates.
    runStep(46);
    runStep(47);
    QCOMPARE(upgradedVersion(), QStringLiteral("47"));
    QCOMPARE(label(QStringLiteral("atf0003")), QStringLiteral("Fleece Weight_old_atf0003"));
    QCOMPARE(label(QStringLiteral("fleeceweight")), QStringLiteral("Fleece Weight"));
    // Of three equal labels the first field keeps its own and each other one gets its field name
    // attached, so B and C cannot collide again. The rule is the same for a label with an
    // apostrophe.
    QCOMPARE(rowsText(QStringLiteral("SELECT labelname FROM FieldAttributeTable WHERE fieldname IN ('A', 'B', 'C', "
                                     "'D', 'E') ORDER BY fieldname")),
             (QStringList{"Weight 2", "Weight 2_dup_B", "Weight 2_dup_C", "It's", "It's_dup_E"}));
    // Missing labels do not count as equal to each other and must stay NULL.
    QCOMPARE(rowsText(QStringLiteral("SELECT count(*) FROM FieldAttributeTable WHERE fieldname IN ('F', 'G') AND "
                                     "labelname IS NULL")),
             QStringList{"2"});
    // The recalculated draft keeps a type the field model does not read.
    QCOMPARE(rowsText(QStringLiteral("SELECT fieldtype FROM FieldAttributeTable WHERE fieldname = "
                                     "'recalcdraftdirection'")),
             QStringList{"listtype"});
}

void TestSchemaUpgrades::version54ReplacesTheTreatmentTriggers()
{
    // The start makes missing triggers only: those an older program made stay
    // unless the step drops them.
    prepare(53);
    QVERIFY(exec(QStringLiteral("CREATE TRIGGER weightUpdateTreatmentTrigger AFTER UPDATE ON WeightTable BEGIN "
                                "SELECT 1; END")));
    QVERIFY(exec(QStringLiteral("CREATE TRIGGER animaltable_slaughterdates_DELETE AFTER DELETE ON TreatmentTable "
                                "BEGIN SELECT 1; END")));
    DatabaseSchema::installOrUpgrade();
    QCOMPARE(upgradedVersion(), QStringLiteral("54"));
    // Creates only what is missing. If step 54 had not dropped the old triggers, they would
    // survive this call under the same names.
    Database::createDbTriggersOnWeightTable();
    // The new triggers mention TreatmentTriggerPause and the old bodies do not, so finding both
    // names here proves that both were dropped and made again.
    QCOMPARE(rowsText(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' AND sql LIKE "
                                     "'%TreatmentTriggerPause%' ORDER BY name")),
             (QStringList{"animaltable_slaughterdates_DELETE", "weightUpdateTreatmentTrigger"}));
    // The table must be empty after the upgrade; a row left in it would be a leftover of the step.
    QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM TreatmentTriggerPause")).toInt(), 0);
}

// Makes a main() with a QCoreApplication, so the tests run without a display. The class is defined
// in this source file, which is why the moc output has to be included after it.
QTEST_GUILESS_MAIN(TestSchemaUpgrades)
#include "tst_schemaupgrades.moc"
