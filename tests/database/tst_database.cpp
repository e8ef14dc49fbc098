#include "database/alphanumericcollation.h"
#include "database/databaseschema.h"
#include "database/databasetable.h"
#include "database/databasetableeventpublisher.h"
#include "database/sqltransaction.h"
#include "database/sqlutils.h"
#include "namingservice/inamingservice.h"
#include "settings/settings.h"

#include "database_testdb.h"

#include <QtTest>

#include <memory>

namespace {

QStringList columnsOf(const QString& table)
{
    QStringList names;
    QSqlQuery query;
    if (query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
        // In a row of table_info, value 0 is the column's position and value 1 its name.
        while (query.next())
            names << query.value(1).toString();
    }
    return names;
}

// SQLite keeps the text of each CREATE TABLE in sqlite_master, so defaults and foreign key clauses
// can be compared literally.
QString tableStatement(const QString& table)
{
    return TestDb::value(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = '%1'").arg(table))
        .toString();
}

// Comparison functions promise the sign of their result and not its size, so results are reduced
// to -1, 0 or 1: 7 gives 1 - 0 = 1, -3 gives 0 - 1 = -1.
int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

// QtTest runs the private slots as tests, apart from init, cleanup and the _data slots that supply
// rows. initialise() is not a slot so that it is not run as a test of its own.
class TestDatabase : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row as well as every plain test, so no row sees the database of the
    // row before.
    void init();
    void cleanup();

    void freshDatabaseGetsCurrentSchema();
    void freshDatabaseGetsInitialSettings();
    void tableColumns_data();
    void tableColumns();
    void statementsAsInstalled();
    void pragmasMakeCommitsDurable();
    void foreignKeysAreEnforced();
    void publishersAndNamingService();
    void buildRevisionIsRecorded();
    void secondStartKeepsDataAndSchema();

    void collationCompare_data();
    void collationCompare();
    void collationOrdersMixedTexts_data();
    void collationOrdersMixedTexts();

    void registryFindsTablesAndColumns();
    void addColumn();

    void validityAndFileSize();
    void corruptFileFailsValidation();
    void vacuum();

private:
    void initialise();

    // Declared before m_parent on purpose: members are destroyed in reverse order, so the Database
    // would still go before its connection.
    std::unique_ptr<TestDb> m_db;
    // Owns the Database that Initialise creates. Resetting it deletes that object while the file
    // and the connection stay.
    std::unique_ptr<QObject> m_parent;
};

void TestDatabase::init()
{
    m_db = std::make_unique<TestDb>();
    QVERIFY(m_db->isOpen());
    m_parent = std::make_unique<QObject>();
}

void TestDatabase::cleanup()
{
    // The parent goes first, as the Database it owns works on the connection that m_db holds.
    m_parent.reset();
    m_db.reset();
}

// Starts the database and checks the list of created fields against the kind of start: a fresh
// file or one that already has its tables.
void TestDatabase::initialise()
{
    // Asked before Initialise, which creates the settings table; afterwards every file would look
    // like an old one.
    const bool fresh = !DatabaseSchema::SettingsTableExists();
    const QStringList created = Database::Initialise(m_parent.get());
    QVERIFY(Database::m_instance);
    if (!fresh) {
        QCOMPARE(created, QStringList());
        return;
    }
    // A fresh file: every field the start-up made a catalogue row for is new.
    const QStringList catalogue = TestDb::column(QStringLiteral("SELECT fieldname FROM FieldAttributeTable"));
    // With an empty catalogue the loop below would pass without having checked anything.
    QVERIFY(!catalogue.isEmpty());
    // Checked in one direction: created may hold further names, but no catalogue field may be
    // missing from it.
    for (const QString& field : catalogue)
        QVERIFY2(created.contains(field), qPrintable(field));
}

void TestDatabase::freshDatabaseGetsCurrentSchema()
{
    initialise();
    // Ordering by rowid gives the order of creation, so the test fixes the sequence of the tables
    // as well as their names. The LIKE pattern drops SQLite's own tables, such as the
    // sqlite_sequence that AUTOINCREMENT brings.
    QCOMPARE(TestDb::column(QStringLiteral(
                 "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid")),
             (QStringList{"AnimalTable", "SessionTable", "WeightTable", "FieldAttributeTable", "SettingTable",
                          "FieldLayoutTable", "DrugAttributeTable", "TreatmentTable", "RoleTable", "UserTable",
                          "RecordVersionClock", "RecordVersion", "SessionRecordVersion", "SessionDocumentRead",
                          "DocumentWrite", "SessionGainsWorkOut", "TreatmentTriggerPause"}));
    QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'view'")).toInt(), 0);
    // Read once through Settings and once straight from the table, because a value that Settings
    // holds in memory would not prove that the row was written.
    QCOMPARE(Settings().getSetting(QStringLiteral("Database_SchemaVersion")).toString(), QStringLiteral("54"));
    QCOMPARE(TestDb::value(QStringLiteral("SELECT value FROM SettingTable WHERE key = 'Database_SchemaVersion'"))
                 .toString(),
             QStringLiteral("54"));
}

void TestDatabase::freshDatabaseGetsInitialSettings()
{
    initialise();
    QStringList rows;
    QSqlQuery query;
    // typeof tells an empty text from NULL and a text from a number. The fromDate rows end in
    // \"=:text\", an empty string, and the counter 002 keeps its zeros because it is stored as
    // text.
    QVERIFY(query.exec(QStringLiteral("SELECT key, value, typeof(value) FROM SettingTable ORDER BY rowid")));
    // The three values go into one arg call, which replaces the markers in a single pass, so a
    // percent sign within a value cannot be taken for a marker.
    while (query.next())
        rows << QStringLiteral("%1=%2:%3").arg(query.value(0).toString(), query.value(1).toString(),
                                               query.value(2).toString());
    QCOMPARE(rows, (QStringList{
                       "Database_SchemaVersion=54:text",
                       "dameid_baseField=eid:text",
                       "dameid_relationship=Dam:text",
                       "damvid_baseField=vid:text",
                       "damvid_relationship=Dam:text",
                       "previousfleeceweight_baseField=fleeceweight:text",
                       "previousfleeceweight_baseFieldSource=Last:text",
                       "previousfleeceweight_fromSessionId=0:text",
                       "previousfleeceweight_fromDate=:text",
                       "previousfleeceweight_toDate=:text",
                       "previousvelvetweight_baseField=velvetweight:text",
                       "previousvelvetweight_baseFieldSource=Last:text",
                       "previousvelvetweight_fromSessionId=0:text",
                       "previousvelvetweight_fromDate=:text",
                       "previousvelvetweight_toDate=:text",
                       "AnimalTableModel_customColumnCounter=0:text",
                       "WeightTableModel_customColumnCounter=0:text",
                       "CurrentSessionModel_currentSession=1:text",
                       "CreateNewSession_newSessionDefaultNumberCounter=002:text",
                       "Database_QuorvelAppSvnRevision=12303:text",
                   }));
}

// The lists are in declaration order. A column added in the middle of a table fails its row here
// just as a missing one does.
void TestDatabase::tableColumns_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");

    QTest::newRow("AnimalTable") << "AnimalTable"
                                 << QStringList{"animalid", "vid", "eid", "dob", "breed",
                                                "earliestdomesticslaughterdate", "earliestexportslaughterdate",
                                                "dameid", "damvid", "dofstartdate"};
    QTest::newRow("SessionTable") << "SessionTable"
                                  << QStringList{"sessionid", "sessionname", "sessionstartdate", "sessionstarttime",
                                                 "sessionenddate", "sessionendtime", "sessioncount", "sessionaverage",
                                                 "sessiontotal", "sessionmin", "sessionmax",
                                                 "sessionnonnullweightcount", "sessionweightidcount", "sessionnote",
                                                 "sessionenv", "sessionresolution", "sessiondirty"};
    QTest::newRow("WeightTable") << "WeightTable"
                                 << QStringList{"weightid", "animalid", "sessionid", "datestamp", "timestamp", "weight",
                                                "weightgain", "dailyweightgain", "overallweightgain",
                                                "overalldailyweightgain", "gaindays", "carcassweight",
                                                "draftdirection", "recalcdraftdirection", "groupcount",
                                                "previousweight", "previousweightgain", "previousdailyweightgain",
                                                "previousfleeceweight", "previousvelvetweight", "totaldays",
                                                "animalnotes", "targetweight", "targetweightdifference",
                                                "targetweightpercentage", "daystoweight", "weightondate",
                                                "parentalstatus", "offspringcount", "modified", "userstamp", "age",
                                                "fleeceweight", "velvetweight", "daysonforage"};
    QTest::newRow("FieldAttributeTable")
        << "FieldAttributeTable"
        << QStringList{"fieldname",   "labelname",        "fieldtype",          "location",          "listofvalues",
                       "isID",        "maxNumOfDisplayChars", "maxinputlen",    "isRepeat",          "isAutoInc",
                       "isMandatory", "isAutoCalculation", "description",       "isNewFieldFlag",    "isDeletedFlag",
                       "actualMaxDataWidth", "duplicatesallowed"};
    QTest::newRow("SettingTable") << "SettingTable" << QStringList{"key", "value"};
    QTest::newRow("FieldLayoutTable") << "FieldLayoutTable"
                                      << QStringList{"sessionid", "columnname", "layoutkey", "isvisible", "fieldorder"};
    QTest::newRow("DrugAttributeTable")
        << "DrugAttributeTable"
        << QStringList{"drugid", "name", "type", "dosage", "units", "isprorata", "domesticslaughterwithholdingdays",
                       "exportslaughterwithholdingdays", "description", "isdeleted", "dosageincrement"};
    QTest::newRow("TreatmentTable") << "TreatmentTable"
                                    << QStringList{"treatmentid", "sessionid", "animalid", "weightid", "drugid",
                                                   "drugbatch", "drugdosage", "drugexpiry",
                                                   "domesticslaughterwithholdingdate",
                                                   "exportslaughterwithholdingdate"};
    QTest::newRow("RoleTable") << "RoleTable" << QStringList{"roleid", "roledescription", "rolepermissions"};
    QTest::newRow("UserTable") << "UserTable" << QStringList{"userid", "roleid", "username", "password"};
}

void TestDatabase::tableColumns()
{
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    initialise();
    QCOMPARE(columnsOf(table), columns);
}

void TestDatabase::statementsAsInstalled()
{
    initialise();
    // SQLite stores the statement as it was written, so the blanks before commas and brackets are
    // part of the expected text.
    QCOMPARE(tableStatement(QStringLiteral("SettingTable")),
             QStringLiteral("CREATE TABLE SettingTable (key TEXT NOT NULL PRIMARY KEY, value TEXT )"));
    QCOMPARE(tableStatement(QStringLiteral("FieldLayoutTable")),
             QStringLiteral("CREATE TABLE FieldLayoutTable (sessionid INTEGER , columnname TEXT , layoutkey TEXT , "
                            "isvisible INTEGER , fieldorder INTEGER , FOREIGN KEY(sessionid) REFERENCES "
                            "SessionTable(sessionid) ON DELETE CASCADE )"));
    QCOMPARE(tableStatement(QStringLiteral("UserTable")),
             QStringLiteral("CREATE TABLE UserTable (userid INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, roleid "
                            "INTEGER, username TEXT, password TEXT, FOREIGN KEY(roleid) REFERENCES RoleTable(roleid) "
                            "ON DELETE CASCADE )"));
    // For the two long statements the end is enough to fix the defaults and keys; their column
    // names are covered by tableColumns().
    QVERIFY(tableStatement(QStringLiteral("FieldAttributeTable"))
                .endsWith(QLatin1String("isDeletedFlag TEXT DEFAULT 'false',actualMaxDataWidth INTEGER DEFAULT -1,"
                                        "duplicatesallowed TEXT DEFAULT 'false' )")));
    // Neither foreign key here has ON DELETE CASCADE, unlike those of the layout and user tables.
    // A session or animal with weight records therefore cannot be deleted, which
    // foreignKeysAreEnforced() checks for the session.
    QVERIFY(tableStatement(QStringLiteral("WeightTable"))
                .endsWith(QLatin1String("daysonforage INTEGER DEFAULT NULL, FOREIGN KEY(animalid) REFERENCES "
                                        "AnimalTable(animalid), FOREIGN KEY(sessionid) REFERENCES "
                                        "SessionTable(sessionid))")));
}

void TestDatabase::pragmasMakeCommitsDurable()
{
    initialise();
    QCOMPARE(TestDb::value(QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
    QCOMPARE(TestDb::value(QStringLiteral("PRAGMA secure_delete")).toInt(), 0);
    QCOMPARE(TestDb::value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
    // 2 is FULL: with the rollback journal checked above, SQLite syncs to disk before a commit
    // returns.
    QCOMPARE(TestDb::value(QStringLiteral("PRAGMA synchronous")).toInt(), 2);
}

void TestDatabase::foreignKeysAreEnforced()
{
    // The start-up has to come first, as it creates session 1 to which the rows below refer.
    initialise();
    // Session 1 is the one the start-up made current.
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO WeightTable (weightid, sessionid) VALUES (1, 1)")));
    // Gives the cascade at least one layout row to remove.
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO FieldLayoutTable (sessionid, columnname) VALUES (1, 'eid')")));
    // There is no session 99. The animalid left out is not the cause of the refusal, since a NULL
    // foreign key is not checked; the first insert above passes without one too.
    QVERIFY(!TestDb::exec(QStringLiteral("INSERT INTO WeightTable (sessionid) VALUES (99)")));
    // Weight records must go first; then the session takes its layouts with it.
    QVERIFY(!TestDb::exec(QStringLiteral("DELETE FROM SessionTable WHERE sessionid = 1")));
    QVERIFY(TestDb::exec(QStringLiteral("DELETE FROM WeightTable")));
    QVERIFY(TestDb::exec(QStringLiteral("DELETE FROM SessionTable WHERE sessionid = 1")));
    // Counts the whole table, so a layout row outliving session 1 would show, whether it came from
    // this test or from the start-up.
    QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM FieldLayoutTable")).toInt(), 0);

    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO RoleTable (roleid) VALUES (1)")));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO UserTable (roleid, username) VALUES (1, 'ann')")));
    // The user goes with its role by the cascade; without ON DELETE CASCADE this statement would
    // be refused.
    QVERIFY(TestDb::exec(QStringLiteral("DELETE FROM RoleTable")));
    QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM UserTable")).toInt(), 0);
}

void TestDatabase::publishersAndNamingService()
{
    initialise();
    Database* db = Database::m_instance;
    QCOMPARE(db->parent(), m_parent.get());
    QCOMPARE(INamingService::instance()->resolve(QStringLiteral("Database")), db);
    const QList<QPair<DatabaseTableEventPublisher*, QString> > publishers = {
        {db->m_weightTablePublisher, "WeightTable"},     {db->m_sessionTablePublisher, "SessionTable"},
        {db->m_animalTablePublisher, "AnimalTable"},     {db->m_fieldLayoutTablePublisher, "FieldLayoutTable"},
        {db->m_treatmentTablePublisher, "TreatmentTable"}, {db->m_drugAttributeTablePublisher, "DrugAttributeTable"},
        {db->m_roleTablePublisher, "RoleTable"},         {db->m_userTablePublisher, "UserTable"}};
    for (const auto& publisher : publishers) {
        QVERIFY(publisher.first);
        // Being children of the Database, the publishers are deleted with it and need no clean-up
        // of their own.
        QCOMPARE(publisher.first->parent(), db);
        QCOMPARE(publisher.first->tableName(), publisher.second);
    }
    // Deletes the Database and its publishers, so db and the pointers in the list must not be
    // followed from here on. The checks ask m_instance and the naming service instead, both of
    // which have to forget the object before another start.
    m_parent.reset();
    QVERIFY(!Database::m_instance);
    QVERIFY(!INamingService::instance()->resolve(QStringLiteral("Database")));
}

void TestDatabase::buildRevisionIsRecorded()
{
    initialise();
    QCOMPARE(Settings().getSetting(QStringLiteral("Database_QuorvelAppSvnRevision")).toString(),
             QStringLiteral("12303"));
    // A database last opened by another build gets this build's revision.
    m_parent.reset();
    // Written by plain SQL between two runs, while no Database object exists, to stand for a file
    // left by another build.
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE SettingTable SET value = '11000' WHERE key = "
                                        "'Database_QuorvelAppSvnRevision'")));
    // The update went past Settings, so a 12303 still held in memory could hide the 11000 from the
    // next start.
    Settings::clearCache();
    m_parent = std::make_unique<QObject>();
    // The settings table exists now, so this call takes the branch that expects no created fields.
    initialise();
    QCOMPARE(TestDb::value(QStringLiteral("SELECT value FROM SettingTable WHERE key = "
                                          "'Database_QuorvelAppSvnRevision'"))
                 .toString(),
             QStringLiteral("12303"));
}

void TestDatabase::secondStartKeepsDataAndSchema()
{
    initialise();
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO AnimalTable (eid) VALUES ('982 000123456789')")));
    m_parent.reset();
    Settings::clearCache();
    m_parent = std::make_unique<QObject>();
    initialise();
    QCOMPARE(TestDb::value(QStringLiteral("SELECT eid FROM AnimalTable")).toString(),
             QStringLiteral("982 000123456789"));
    // The same 20 rows that freshDatabaseGetsInitialSettings() lists: the second start neither
    // adds nor loses a setting. A new initial setting has to be entered in both places.
    QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM SettingTable")).toInt(), 20);
}

// The rows fit a comparison in two steps: the heads first, ignoring case, then the numbers after
// them by value. B2 and b10 share the head b, so 2 against 10 gives -1. 12 has an empty head,
// which comes before the a of A1, so its number does not matter.
void TestDatabase::collationCompare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");

    // An empty text has no head and counts as the number 0.
    QTest::newRow("empty equals 0") << "" << "0" << 0;
    QTest::newRow("lone minus is zero") << "-" << "0" << 0;
    // After a letter the minus is part of the head: both heads are \"a-\", and 5 equals 05. At the
    // start of a text it is a sign instead, as the row with -5 and 3 shows.
    QTest::newRow("minus inside belongs to the head") << "a-5" << "a-05" << 0;
    QTest::newRow("a-5 has the longer head than a5") << "a-5" << "a5" << 1;
    QTest::newRow("x1.2.3 is x and 0.123") << "x1.2.3" << "x0.123" << 0;
    QTest::newRow("B2 after b1") << "B2" << "b1" << 1;
    QTest::newRow("B2 before b10") << "B2" << "b10" << -1;
    QTest::newRow("9 before A") << "9" << "A" << -1;
    QTest::newRow("A after 9") << "A" << "9" << 1;
    QTest::newRow("Ab before abc1") << "Ab" << "abc1" << -1;
    QTest::newRow("abc equals ABC") << "abc" << "ABC" << 0;
    QTest::newRow("trailing point") << "abc" << "abc." << 0;
    QTest::newRow("12 before A1") << "12" << "A1" << -1;
    QTest::newRow("-5 before 3") << "-5" << "3" << -1;
    QTest::newRow("1.25 before 1.5") << "1.25" << "1.5" << -1;
    QTest::newRow("Pen2 before pen10") << "Pen2" << "pen10" << -1;
    QTest::newRow("numbers by value") << "100" << "20" << 1;
}

void TestDatabase::collationCompare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    // Kept in named variables because the comparison gets bare pointers into them, along with
    // their lengths in bytes.
    const QByteArray bytesA = a.toUtf8();
    const QByteArray bytesB = b.toUtf8();
    // The arguments follow SQLite's collation callback: a user pointer, null here, then length and
    // bytes of each text.
    QCOMPARE(sign(AlphaNumericCollation::alpha_numeric_mixed_case_insensitive_compare(
                 nullptr, bytesA.size(), bytesA.constData(), bytesB.size(), bytesB.constData())),
             expected);
    // With the texts swapped the sign must turn round, and equal must stay equal. SQLite's sorting
    // and indexes rely on this.
    QCOMPARE(sign(AlphaNumericCollation::alpha_numeric_mixed_case_insensitive_compare(
                 nullptr, bytesB.size(), bytesB.constData(), bytesA.size(), bytesA.constData())),
             -expected);
}

// The same rules as in collationCompare(), but reached through ORDER BY, which also shows that the
// collation is known to the connection.
void TestDatabase::collationOrdersMixedTexts_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("ordered");

    // -5, 3 and 12 have empty heads and go by value; then come the heads a, abc, b, pen and zebra,
    // with 2 before 10 within pen.
    QTest::newRow("numbers before letters")
        << QStringList{"Zebra", "pen10", "A1", "12", "Pen2", "-5", "abc", "3", "b1"}
        << QStringList{"-5", "3", "12", "A1", "abc", "b1", "Pen2", "pen10", "Zebra"};
    QTest::newRow("numeric runs by value") << QStringList{"Tag100", "Tag9", "Tag10", "tag1"}
                                           << QStringList{"tag1", "Tag9", "Tag10", "Tag100"};
    QTest::newRow("decimals") << QStringList{"1.5", "1.25", "10", "0.5"}
                              << QStringList{"0.5", "1.25", "1.5", "10"};
}

void TestDatabase::collationOrdersMixedTexts()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, ordered);
    initialise();
    for (const QString& text : texts) {
        QVERIFY(SqlUtils::execSqlCommand(
            SqlUtils::parameterizedQuery(QStringLiteral("INSERT INTO AnimalTable (vid) VALUES (?)"), text)));
    }
    // animalid settles ties: texts that collate as equal would otherwise come back in no defined
    // order.
    QCOMPARE(TestDb::column(QStringLiteral("SELECT vid FROM AnimalTable ORDER BY vid %1, animalid")
                                .arg(Database::collationClause())),
             ordered);
}

void TestDatabase::registryFindsTablesAndColumns()
{
    initialise();
    Database* db = Database::m_instance;
    // The registry hands back the very addresses registered here, so it works on these objects and
    // they must stay alive while it is used.
    DatabaseTable animals(Database::kAnimalTableName, nullptr, nullptr);
    DatabaseTable sessions(Database::kSessionTableName, nullptr, nullptr);
    db->registerTable(&animals);
    db->registerTable(&sessions);
    // Registering a table a second time must not add an entry, hence the size of 2 below.
    db->registerTable(&animals);

    QCOMPARE(db->getTables().size(), size_t(2));
    QCOMPARE(db->findTable(QStringLiteral("AnimalTable")), &animals);
    // Names are matched by exact case in the registry, for tables and for columns, although SQLite
    // itself ignores case in them.
    QVERIFY(!db->findTable(QStringLiteral("animaltable")));
    QVERIFY(db->isValidTable(QStringLiteral("SessionTable")));
    // WeightTable exists in the file but was not registered. The registry answers for registered
    // tables alone, which is also why the column weight is not found below.
    QVERIFY(!db->isValidTable(QStringLiteral("WeightTable")));
    QCOMPARE(db->findTableForColumn(QStringLiteral("sessionname")), &sessions);
    QCOMPARE(db->findTableForColumn(QStringLiteral("eid")), &animals);
    QVERIFY(!db->isValidColumnInAnyTable(QStringLiteral("EID")));
    QVERIFY(db->columnExists(QStringLiteral("sessiondirty")));
    QVERIFY(!db->columnExists(QStringLiteral("weight")));
}

void TestDatabase::addColumn()
{
    initialise();
    Database* db = Database::m_instance;
    DatabaseTable animals(Database::kAnimalTableName, nullptr, nullptr);
    DatabaseTable sessions(Database::kSessionTableName, nullptr, nullptr);
    db->registerTable(&animals);
    db->registerTable(&sessions);

    // The table is in the file, but addColumn refuses tables that are not registered.
    QVERIFY(!db->addColumn(QStringLiteral("WeightTable"), QStringLiteral("wtf0001")));
    QVERIFY(!db->addColumn(QStringLiteral("AnimalTable"), QStringLiteral("sessionname")));
    // A column name cannot be bound as a parameter and ends up in the statement's text, so a name
    // carrying further SQL has to be refused. The look at WeightTable below confirms that the
    // table is still there.
    QVERIFY(!db->addColumn(QStringLiteral("AnimalTable"), QStringLiteral("atf0001 TEXT; DROP TABLE WeightTable")));
    // Only the generated custom-field forms become columns.
    QVERIFY(!db->addColumn(QStringLiteral("AnimalTable"), QStringLiteral("notes")));
    // The prefix without its digits is not a custom-field name either.
    QVERIFY(!db->addColumn(QStringLiteral("AnimalTable"), QStringLiteral("atf")));
    // A refusal has to leave the file as it was, not merely return false.
    QVERIFY(!columnsOf(QStringLiteral("AnimalTable")).contains(QStringLiteral("notes")));
    QVERIFY(columnsOf(QStringLiteral("WeightTable")).contains(QStringLiteral("weight")));

    QVERIFY(db->addColumn(QStringLiteral("AnimalTable"), QStringLiteral("atf0001")));
    // SQLite appends an added column, so it must be the last one.
    QCOMPARE(columnsOf(QStringLiteral("AnimalTable")).constLast(), QStringLiteral("atf0001"));
    // The registered object has learnt the new column too, without being registered again.
    QVERIFY(animals.isValidColumnName(QStringLiteral("atf0001")));
    QCOMPARE(db->findTableForColumn(QStringLiteral("atf0001")), &animals);
    // findTableForColumn gives one table for a name, so the same column in a second table would
    // make its answer ambiguous.
    QVERIFY(!db->addColumn(QStringLiteral("SessionTable"), QStringLiteral("atf0001")));
}

void TestDatabase::validityAndFileSize()
{
    // A static flag that outlives the fixture, so the test starts from a known value and puts it
    // back at the end.
    Database::m_freshDb = false;
    Database::LogDatabaseFileSize();
    // The test connection opened "db" but has not written it yet.
    QVERIFY(Database::isValidDb());
    initialise();
    QVERIFY(Database::getDatabaseFileSize() > 0);
    Database::m_freshDb = false;
    Database::LogDatabaseFileSize();
    // A file with content leaves the flag alone; the missing file below sets it.
    QVERIFY(!Database::m_freshDb);

    // The size is looked up by file name, so moving the file away makes it missing for that check
    // although the connection is still open.
    QFile::rename(QStringLiteral("db"), QStringLiteral("db.moved"));
    QCOMPARE(Database::getDatabaseFileSize(), -1);
    Database::LogDatabaseFileSize();
    QVERIFY(Database::m_freshDb);
    // Moved back before cleanup(), so that the fixture finds its file under the usual name.
    QFile::rename(QStringLiteral("db.moved"), QStringLiteral("db"));
    Database::m_freshDb = false;
}

void TestDatabase::corruptFileFailsValidation()
{
    // Takes down what init() set up, in the order of cleanup(), because this test opens the
    // default connection itself on a file of its own. cleanup() then finds both pointers empty,
    // which reset() accepts.
    m_parent.reset();
    m_db.reset();
    TestBoard board;
    // 35 characters 200 times make 7000 bytes, far more than SQLite's 100-byte header, so the file
    // is judged by its content and not by being too short.
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/db"), QByteArray("This is not an SQLite file at all. ").repeated(200)));
    {
        // The handle lives in this inner block because removeDatabase() below wants no
        // QSqlDatabase of that connection left in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(QStringLiteral("db"));
        // Opening succeeds even on this file, as SQLite does not read the header until the first
        // access. An open connection is therefore no proof of a usable file.
        QVERIFY(db.open());
        QVERIFY(!Database::isValidDb());
        // Only SQLite's own verdict makes a file corrupt, the one case in
        // which the launcher removes it.
        QString reason;
        QCOMPARE(Database::examineFile(&reason), Database::FileState::Corrupt);
        // 26 is SQLITE_NOTADB, SQLite's result for a file that is not a database.
        QVERIFY2(reason.startsWith(QStringLiteral("SQLite result 26")), qPrintable(reason));
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

void TestDatabase::vacuum()
{
    initialise();
    QVERIFY(Database::vacuumDb());
    // SQLite refuses VACUUM inside a transaction, and vacuumDb() has to report that as false. The
    // object is on the heap so that the transaction can be ended at a chosen point, before
    // cleanup() closes the connection.
    SqlTransaction* open = new SqlTransaction;
    QVERIFY(!Database::vacuumDb());
    delete open;
}

// Creates a QCoreApplication without a GUI, so the test runs without a display.
QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
