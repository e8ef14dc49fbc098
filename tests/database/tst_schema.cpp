#include "database/databaseschema.h"
#include "database/databaseschemaupgrader.h"
#include "database/sqlitehandle.h"
#include "database/sqlutils.h"
#include "logging/debuglogger.h"

#include "database_testdb.h"

#include <QtTest>

#include <memory>

namespace {

using Mapper = DatabaseSchemaUpgrader::Mapper;

// The versions of the steps that were started, in order, failed ones included. It is not part of
// the database, so a rollback leaves it alone; init() empties it, and a test that upgrades twice
// has to clear it in between.
QStringList g_ran;

// A step that records that it ran, runs its statements and reports the
// outcome it was given.
class TestUpgrader : public DatabaseSchemaUpgrader
{
public:
    TestUpgrader(int version, bool succeeds = true, QStringList fields = QStringList(),
                 QStringList statements = QStringList())
        : m_version(version)
        , m_succeeds(succeeds)
        , m_fields(std::move(fields))
        , m_statements(std::move(statements))
    {
    }

    int schemaVersion() const override { return m_version; }
    bool upgradeSchema() override
    {
        // A step started outside a transaction is noted with a "!", such as "34!". Every
        // comparison of g_ran with plain numbers thus also proves that the steps ran inside one.
        g_ran << QString::number(m_version)
                + (SqliteHandle::isInTransaction(QSqlDatabase::database()) ? QString() : QStringLiteral("!"));
        // The statements run even when the step is going to report failure, so that the rollback
        // has a change to undo.
        for (const QString& statement : qAsConst(m_statements))
            SqlUtils::execSqlCommand(statement);
        return m_succeeds;
    }
    QStringList newCreatedFields() const override { return m_fields; }

private:
    int m_version;
    bool m_succeeds;
    QStringList m_fields;
    QStringList m_statements;
};

// Rebuilds one table with the mappers it was given.
class MigratingUpgrader : public DatabaseSchemaUpgrader
{
public:
    MigratingUpgrader(QString table, Mapper definitions, Mapper selects, QStringList extra)
        : m_table(std::move(table))
        , m_definitions(std::move(definitions))
        , m_selects(std::move(selects))
        , m_extra(std::move(extra))
    {
    }
    int schemaVersion() const override { return 1; }
    // The first mapper gets the text of each column's definition, the second the column's name as
    // it is read from the old table. The extra definitions are columns the old table does not
    // have.
    bool upgradeSchema() override { return migrateTable(m_table, m_definitions, m_selects, m_extra); }

private:
    QString m_table;
    Mapper m_definitions;
    Mapper m_selects;
    QStringList m_extra;
};

// Version 34, for example, reports the fields f34a and f34b and inserts 34 into Steps, which must
// exist by then. The default for failing matches none of the versions used here, so all steps
// succeed. The steps are allocated with new: the tests that call UpgradeSchema() delete them
// afterwards.
QList<DatabaseSchemaUpgrader*> upgraders(const QList<int>& versions, int failing = -1)
{
    QList<DatabaseSchemaUpgrader*> list;
    for (int version : versions) {
        list << new TestUpgrader(version, version != failing,
                                 QStringList{QStringLiteral("f%1a").arg(version), QStringLiteral("f%1b").arg(version)},
                                 QStringList{QStringLiteral("INSERT INTO Steps VALUES (%1)").arg(version)});
    }
    return list;
}

// Both ends are included: range(6, 11) gives six values. The list is empty if from is above to.
QList<int> range(int from, int to)
{
    QList<int> values;
    for (int v = from; v <= to; ++v)
        values << v;
    return values;
}

// There is no step for 12 to 27, so an upgrade has to cope with a gap in the versions. The last
// one, 52, is the version the tests expect after a full upgrade.
QList<int> productionVersions()
{
    return range(0, 11) + range(28, 52);
}

QStringList versionTexts(const QList<int>& versions)
{
    QStringList texts;
    for (int v : versions)
        texts << QString::number(v);
    return texts;
}

// Must build the same names, in the same order, as upgraders() gives its steps.
QStringList fieldsOf(const QList<int>& versions)
{
    QStringList fields;
    for (int v : versions)
        fields << QStringLiteral("f%1a").arg(v) << QStringLiteral("f%1b").arg(v);
    return fields;
}

// Reads the row with plain SQL, so that the stored text is checked apart from what
// CurrentSchemaVersion() makes of it.
QString storedVersion()
{
    return TestDb::value(QStringLiteral("SELECT value FROM SettingTable WHERE key = 'Database_SchemaVersion'"))
        .toString();
}

// Leaves a column's definition or its name as it is, for migrations that only add columns.
const Mapper identity = [](const QString& text) { return text; };

} // namespace

class TestSchema : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void upgradeRunsNewerSteps_data();
    void upgradeRunsNewerSteps();
    void failingStepIsRolledBack();
    void unreadableVersionRunsNothing();
    void upgradeLeavesUsableVersion_data();
    void upgradeLeavesUsableVersion();
    void installUsesLastStepVersion();
    void installCreatesEveryField_data();
    void installCreatesEveryField();
    void installIsAllOrNothing();
    void migrateTableKeepsColumnsAndKeys();
    void migrateTableDropsAndFillsColumns();
    void migrateTableLeavesReferencesAlone();
    void migrateMissingTableFails();

private:
    void prepareStoredVersion(const QString& version);

    std::unique_ptr<TestDb> m_db;
};

void TestSchema::init()
{
    g_ran.clear();
    m_db = std::make_unique<TestDb>();
    QVERIFY(m_db->isOpen());
}

void TestSchema::cleanup()
{
    m_db.reset();
}

// Makes the least an upgrade needs: the stored version and the table the steps write to. The
// version is a text, so that one that is not a number can be stored too.
void TestSchema::prepareStoredVersion(const QString& version)
{
    QVERIFY(TestDb::exec(QStringLiteral("CREATE TABLE SettingTable (key TEXT NOT NULL PRIMARY KEY, value TEXT )")));
    QVERIFY(TestDb::exec(QStringLiteral("CREATE TABLE Steps (version INTEGER)")));
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO SettingTable VALUES ('Database_SchemaVersion', ?)"));
    query.addBindValue(version);
    QVERIFY(query.exec());
}

void TestSchema::upgradeRunsNewerSteps_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QList<int> >("expectedRun");
    QTest::addColumn<QString>("finalVersion");

    QTest::newRow("current version") << "52" << QList<int>() << "52";
    QTest::newRow("later program's version") << "60" << QList<int>() << "60";
    // Only steps above the stored version run: 6 to 11, then on from 28 across the gap.
    QTest::newRow("from 5") << "5" << range(6, 11) + range(28, 52) << "52";
    QTest::newRow("from 11") << "11" << range(28, 52) << "52";
    // No step has version 20; the next higher one, 28, is the first to run.
    QTest::newRow("from 20, a gap") << "20" << range(28, 52) << "52";
    QTest::newRow("from 49") << "49" << QList<int>{50, 51, 52} << "52";
    // A negative number is still a readable version. It lies below 0, so step 0 runs as well,
    // which no other row covers.
    QTest::newRow("below the first step") << "-2" << productionVersions() << "52";
}

void TestSchema::upgradeRunsNewerSteps()
{
    QFETCH(QString, stored);
    QFETCH(QList<int>, expectedRun);
    QFETCH(QString, finalVersion);
    prepareStoredVersion(stored);
    const QStringList created = DatabaseSchema::installOrUpgrade(upgraders(productionVersions()));
    QCOMPARE(g_ran, versionTexts(expectedRun));
    QCOMPARE(created, fieldsOf(expectedRun));
    QCOMPARE(storedVersion(), finalVersion);
    // The rows in Steps show that the steps' own changes were committed, not only the version
    // number.
    QCOMPARE(TestDb::column(QStringLiteral("SELECT version FROM Steps")), versionTexts(expectedRun));
    QVERIFY(!SqliteHandle::isInTransaction(QSqlDatabase::database()));
}

void TestSchema::failingStepIsRolledBack()
{
    prepareStoredVersion(QStringLiteral("33"));
    // From version 33 the steps 34 and 35 succeed and 36 fails. Steps 37 to 52 are in the list
    // too, but must not be started after the failure.
    const QList<DatabaseSchemaUpgrader*> steps = upgraders(productionVersions(), 36);
    const QStringList created = DatabaseSchema::UpgradeSchema(steps);
    qDeleteAll(steps);
    QCOMPARE(g_ran, (QStringList{"34", "35", "36"}));
    // Only the committed steps' fields exist; the failed step's come with
    // its next, successful run.
    QCOMPARE(created, fieldsOf({34, 35}));
    QCOMPARE(storedVersion(), QStringLiteral("35"));
    QCOMPARE(DatabaseSchema::CurrentSchemaVersion(), 35);
    // Step 36 did insert its row before it failed; that the row is missing here shows the
    // rollback. Rows 34 and 35 stay, so each step is committed by itself.
    QCOMPARE(TestDb::column(QStringLiteral("SELECT version FROM Steps")), (QStringList{"34", "35"}));
    QVERIFY(!SqliteHandle::isInTransaction(QSqlDatabase::database()));

    // The next start tries the failed step again.
    g_ran.clear();
    // Steps 34 and 35 are offered again but skipped, as the stored version is 35 by now.
    QCOMPARE(DatabaseSchema::installOrUpgrade(upgraders({34, 35, 36, 37})), fieldsOf({36, 37}));
    QCOMPARE(g_ran, (QStringList{"36", "37"}));
    QCOMPARE(storedVersion(), QStringLiteral("37"));
}

void TestSchema::unreadableVersionRunsNothing()
{
    prepareStoredVersion(QStringLiteral("fifty"));
    // The -1 means that there is no usable version. Taken for an ordinary version it would lie
    // below step 0 and start every step, so the upgrade has to stop before comparing.
    QCOMPARE(DatabaseSchema::CurrentSchemaVersion(), -1);
    QCOMPARE(DatabaseSchema::installOrUpgrade(upgraders(productionVersions())), QStringList());
    QVERIFY(g_ran.isEmpty());
    QCOMPARE(storedVersion(), QStringLiteral("fifty"));
}

void TestSchema::upgradeLeavesUsableVersion_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: no row
    QTest::addColumn<int>("failing");
    QTest::addColumn<QString>("reason"); // empty: usable
    QTest::addColumn<QString>("logged"); // the SYSTEM record, written once

    // The placeholder takes the version the database was left with, which is that of the last
    // committed step and not that of the failed one.
    const QString below = QStringLiteral("the database has schema version %1, this program expects version 52; an "
                                         "upgrade step failed");
    QTest::newRow("current version") << QVariant("52") << -1 << QString() << QString();
    QTest::newRow("upgraded") << QVariant("33") << -1 << QString() << QString();
    QTest::newRow("first step fails") << QVariant("11") << 28 << below.arg(11) << below.arg(11);
    // Steps 34 and 35 are committed before 36 fails, so the message names 35.
    QTest::newRow("step fails after two committed") << QVariant("33") << 36 << below.arg(35) << below.arg(35);
    QTest::newRow("last step fails") << QVariant("51") << 52 << below.arg(51) << below.arg(51);
    // The one row that logs a record although the database is usable: the reason stays empty and
    // the caller may go on.
    QTest::newRow("later program's version, used as it is")
        << QVariant("60") << -1 << QString()
        << QStringLiteral("the database has schema version 60, newer than this program's version 52; it is used as "
                          "it is");
    QTest::newRow("version not a number")
        << QVariant("abc") << -1 << QStringLiteral("the stored schema version \"abc\" is not a version number")
        << QStringLiteral("Cannot proceed with the schema upgrade: the stored schema version \"abc\" is not a "
                          "version number");
    // SettingTable is there but has no version row. That is an error and not a new database, which
    // is recognised by having no SettingTable.
    QTest::newRow("no stored version") << QVariant() << -1
                                       << QStringLiteral("the database stores no schema version")
                                       << QStringLiteral("Cannot proceed with the schema upgrade: the database "
                                                         "stores no schema version");
}

void TestSchema::upgradeLeavesUsableVersion()
{
    QFETCH(QVariant, stored);
    QFETCH(int, failing);
    QFETCH(QString, reason);
    QFETCH(QString, logged);

    // The log as a unit configures it: types filtered, which a record
    // without a type never passes while the upgrade lets every type through.
    DebugLogger& logger = Singleton<DebugLogger>::instance();
    const quint32 logOn = logger.logOn();
    // The logger is one object for the whole program. The guard puts its filter back even when a
    // failing check leaves the function early.
    const auto restore = qScopeGuard([&logger, logOn] { logger.setLogOn(logOn); });
    logger.openLogFile();
    logger.setOutputTo(Log::LogFile);
    logger.setLogOn(Log::Error | Log::Warning | Log::Db | Log::Sys);
    if (stored.isValid()) {
        prepareStoredVersion(stored.toString());
    } else {
        QVERIFY(TestDb::exec(QStringLiteral("CREATE TABLE SettingTable (key TEXT NOT NULL PRIMARY KEY, value TEXT )")));
        QVERIFY(TestDb::exec(QStringLiteral("CREATE TABLE Steps (version INTEGER)")));
    }

    // Both start with values that would fail the checks, so the test notices if installOrUpgrade()
    // leaves one of them unset.
    bool ok = !reason.isEmpty();
    QString why = QStringLiteral("not set");
    DatabaseSchema::installOrUpgrade(upgraders(productionVersions(), failing), &ok, &why);
    QCOMPARE(ok, reason.isEmpty());
    QCOMPARE(why, reason);
    const QString log = TestSupport::logText();
    if (!logged.isEmpty()) {
        QVERIFY2(log.count(QStringLiteral("[SYSTEM] ") + QStringLiteral("DatabaseSchema::")) >= 1, qPrintable(log));
        QCOMPARE(log.count(logged), 1);
        // The pattern cannot cross a line break, so the message has to stand on the same line as
        // its [SYSTEM] mark. It is escaped because it is to be matched literally, full stops and
        // all.
        QVERIFY2(log.contains(QRegularExpression(QStringLiteral("\\[SYSTEM\\] [^\\n]*")
                                                 + QRegularExpression::escape(logged))),
                 qPrintable(log));
    }
    // No row but the one with version 60 may log that the database is newer.
    QVERIFY2(!log.contains(QStringLiteral("newer than")) || stored == QVariant("60"), qPrintable(log));
    QVERIFY(!SqliteHandle::isInTransaction(QSqlDatabase::database()));
}

void TestSchema::installUsesLastStepVersion()
{
    QVERIFY(!DatabaseSchema::SettingsTableExists());
    // Without a SettingTable the schema is created in its present form and no step runs. The steps
    // only lend their version, 42 being the last, and so the next start has nothing to upgrade.
    QVERIFY(!DatabaseSchema::installOrUpgrade(upgraders({40, 41, 42})).isEmpty());
    QVERIFY(g_ran.isEmpty());
    QVERIFY(DatabaseSchema::SettingsTableExists());
    QCOMPARE(storedVersion(), QStringLiteral("42"));
    QCOMPARE(DatabaseSchema::CurrentSchemaVersion(), 42);
}

void TestSchema::installCreatesEveryField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("created");

    QTest::newRow("animal's VID") << "vid" << true;
    QTest::newRow("animal's EID") << "eid" << true;
    QTest::newRow("weight") << "weight" << true;
    QTest::newRow("daily weight gain") << "dailyweightgain" << true;
    QTest::newRow("session name") << "sessionname" << true;
    QTest::newRow("drug dosage") << "dosage" << true;
    QTest::newRow("user name") << "username" << true;
    QTest::newRow("a setting's key is no field") << "key" << false;
    QTest::newRow("the catalogue's label is no field") << "labelname" << false;
    QTest::newRow("a layout's key is no field") << "layoutkey" << false;
}

void TestSchema::installCreatesEveryField()
{
    QFETCH(QString, field);
    QFETCH(bool, created);
    const QStringList fields = DatabaseSchema::installOrUpgrade(upgraders(productionVersions()));
    QCOMPARE(fields.contains(field), created);
    QCOMPARE(fields.count(field), created ? 1 : 0);
    // The next start finds the fields there.
    QCOMPARE(DatabaseSchema::installOrUpgrade(upgraders(productionVersions())), QStringList());
}

void TestSchema::installIsAllOrNothing()
{
    // A table of the schema without SettingTable: the installation trips over it.
    QVERIFY(TestDb::exec(QStringLiteral("CREATE TABLE RoleTable (roleid INTEGER)")));
    bool ok = true;
    QCOMPARE(DatabaseSchema::installOrUpgrade(QList<DatabaseSchemaUpgrader*>(), &ok), QStringList());
    QVERIFY(!ok);
    // SQLite's own tables are left out of the list, as it makes them itself, for instance for
    // AUTOINCREMENT. That RoleTable alone remains shows that whatever the installation created
    // before it failed was undone.
    QCOMPARE(TestDb::column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                           "'sqlite_%'")),
             QStringList{QStringLiteral("RoleTable")});
    QCOMPARE(DatabaseSchema::CurrentSchemaVersion(), -1);
    QVERIFY(!SqliteHandle::isInTransaction(QSqlDatabase::database()));
}

void TestSchema::migrateTableKeepsColumnsAndKeys()
{
    QVERIFY(TestDb::exec(QStringLiteral("CREATE TABLE P (id INTEGER PRIMARY KEY)")));
    QVERIFY(TestDb::exec(QStringLiteral("CREATE TABLE W (weightid INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                                        "pid INTEGER, weight REAL, FOREIGN KEY(pid) REFERENCES P(id))")));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO P VALUES (1)")));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO W (pid, weight) VALUES (1, 10.5), (NULL, NULL)")));

    // The two new columns must go behind the existing ones but before the FOREIGN KEY clause,
    // since SQLite takes no column after a table constraint.
    MigratingUpgrader step(QStringLiteral("W"), identity, identity,
                           {QStringLiteral("parentalstatus TEXT DEFAULT NULL"),
                            QStringLiteral("offspringcount INTEGER DEFAULT 0")});
    QVERIFY(step.upgradeSchema());
    // The whole text is compared, so the lost blanks after the commas matter too: the columns are
    // joined by a bare comma, the table constraint by a comma and a blank.
    QCOMPARE(TestDb::value(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'W'")).toString(),
             QStringLiteral("CREATE TABLE W (weightid INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,pid INTEGER,"
                            "weight REAL,parentalstatus TEXT DEFAULT NULL,offspringcount INTEGER DEFAULT 0, "
                            "FOREIGN KEY(pid) REFERENCES P(id))"));
    // Joining a NULL with || makes the whole result NULL, hence ifnull(). The record without
    // values keeps its key 2 and its NULLs, and both records get the new columns' defaults, NULL
    // and 0.
    QCOMPARE(TestDb::column(QStringLiteral("SELECT weightid || ':' || ifnull(pid, '-') || ':' || ifnull(weight, '-') "
                                           "|| ':' || ifnull(parentalstatus, '-') || ':' || offspringcount FROM W")),
             (QStringList{"1:1:10.5:-:0", "2:-:-:-:0"}));
    // The rebuild must not leave a table WOrig behind.
    QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'WOrig'")).toInt(), 0);
}

void TestSchema::migrateTableDropsAndFillsColumns()
{
    QVERIFY(TestDb::exec(QStringLiteral("CREATE TABLE D (drugid INTEGER PRIMARY KEY, name TEXT, obsolete TEXT, "
                                        "dosage TEXT)")));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO D VALUES (1, 'abc', 'gone', '2.5')")));
    MigratingUpgrader step(
        QStringLiteral("D"),
        [](const QString& definition) {
            // An empty definition drops the column. The blank after the name keeps a longer name
            // with the same beginning from matching.
            if (definition.startsWith(QLatin1String("obsolete ")))
                return QString();
            if (definition.startsWith(QLatin1String("dosage ")))
                return QStringLiteral("dosage REAL");
            return definition;
        },
        [](const QString& name) {
            // The result is used as an expression in the SELECT that reads the old table, so
            // values can be changed while they are copied: 'abc' arrives as 'ABC'.
            return name == QLatin1String("name") ? QStringLiteral("upper(name)") : name;
        },
        QStringList());
    QVERIFY(step.upgradeSchema());
    QCOMPARE(TestDb::value(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'D'")).toString(),
             QStringLiteral("CREATE TABLE D (drugid INTEGER PRIMARY KEY,name TEXT,dosage REAL)"));
    // The text '2.5' becomes a number on insertion, through the REAL affinity of the new column.
    QCOMPARE(TestDb::value(QStringLiteral("SELECT name || ':' || typeof(dosage) FROM D")).toString(),
             QStringLiteral("ABC:real"));
}

void TestSchema::migrateTableLeavesReferencesAlone()
{
    QVERIFY(TestDb::exec(QStringLiteral("CREATE TABLE SettingTable (key TEXT NOT NULL PRIMARY KEY, value TEXT )")));
    // The stored 0 lies below the step's version 1, so the step runs.
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO SettingTable VALUES ('Database_SchemaVersion', '0')")));
    QVERIFY(TestDb::exec(QStringLiteral("CREATE TABLE W (weightid INTEGER PRIMARY KEY, weight REAL)")));
    QVERIFY(TestDb::exec(QStringLiteral("CREATE TABLE T (treatmentid INTEGER PRIMARY KEY, weightid INTEGER, "
                                        "FOREIGN KEY(weightid) REFERENCES W(weightid) ON DELETE CASCADE)")));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO W VALUES (1, 10)")));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO T VALUES (1, 1)")));

    // A connection that enforces foreign keys would carry the rename into T
    // and empty it when the old table is dropped.
    QVERIFY(TestDb::exec(QStringLiteral("PRAGMA foreign_keys = ON")));
    QList<DatabaseSchemaUpgrader*> steps{
        new MigratingUpgrader(QStringLiteral("W"), identity, identity, {QStringLiteral("age INTEGER DEFAULT NULL")})};
    DatabaseSchema::UpgradeSchema(steps);
    qDeleteAll(steps);
    QCOMPARE(storedVersion(), QStringLiteral("1"));
    QVERIFY(TestDb::value(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'T'"))
                .toString()
                .contains(QLatin1String("REFERENCES W(weightid)")));
    // The row in T hangs on its W record by ON DELETE CASCADE, so it would be gone if the rebuild
    // had deleted that record with enforcement on.
    QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM T")).toInt(), 1);
    // Both settings belong to the connection, not to the file, and later statements depend on
    // them. After the upgrade they must be as before: legacy_alter_table off, foreign_keys on.
    QCOMPARE(TestDb::value(QStringLiteral("PRAGMA legacy_alter_table")).toInt(), 0);
    QCOMPARE(TestDb::value(QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
}

void TestSchema::migrateMissingTableFails()
{
    // With no table to rebuild the step has to report failure, which makes an upgrade stop and
    // roll back instead of storing the step's version.
    MigratingUpgrader step(QStringLiteral("Missing"), identity, identity, QStringList());
    QVERIFY(!step.upgradeSchema());
}

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
