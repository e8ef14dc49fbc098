// The real program started on an old "db": it upgrades the file, keeps the
// data, puts the new fields into the layouts, and the next start runs no step.
// QUORVEL_TEST_TIMEZONES

#include "database/databaseschema.h"
#include "database/recorddate.h"
#include "logging/debuglogger.h"

#include "oldschemadb.h"
#include "session_program.h"
#include "testboard.h"
#include "testsql.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>

namespace {

QString upgradeStartMidnight(int year, int month, int day)
{
    return QString::number(recorddate::localMidnight(QDate(year, month, day)));
}

// The program's log, oldest part first.
QStringList logFiles(const TestBoard& board)
{
    QStringList paths;
    for (const char* name : {"QuorvelQtApp.oldest.log", "QuorvelQtApp.old.log", "QuorvelQtApp.log"})
        paths << board.path(QStringLiteral("/tmp/logfiles/") + QLatin1String(name));
    return paths;
}

QByteArray upgradeStartReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything the open file holds: its schema and every row of every table,
// each value quoted as SQLite writes it.
QStringList upgradeStartContents()
{
    QStringList contents = TestSql::column(
        QStringLiteral("SELECT type || ' ' || name || ': ' || ifnull(sql, '') FROM sqlite_master ORDER BY type, name"));
    const QStringList tables = TestSql::column(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    for (const QString& table : tables) {
        const QStringList columns =
            TestSql::column(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {table});
        QStringList quoted;
        for (const QString& column : columns)
            quoted << QStringLiteral("quote(\"%1\")").arg(column);
        for (const QString& row : TestSql::column(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid")
                                                      .arg(quoted.join(QStringLiteral(" || '|' || ")), table)))
            contents << table + QStringLiteral(": ") + row;
    }
    return contents;
}

} // namespace

class TestUpgradeStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oldDatabaseStartsAtCurrentVersion_data();
    void oldDatabaseStartsAtCurrentVersion();
    void failedStepStopsStartUnwritten();
    void drugExpiryTwinKeepsItsPlace_data();
    void drugExpiryTwinKeepsItsPlace();

private:
    // Runs the program on the board until its log shows the text, then stops
    // it with SIGTERM, which it acts on once its start-up is over; false when
    // it did not end with exit code 0.
    bool runOnce(const TestBoard& board, const QByteArray& startedWhen) const;
    // Every log line of the board so far, rotated files included.
    static QByteArray allLogs(const TestBoard& board);
    // Runs the program on the board until it ends by itself; its exit code,
    // -1 when it did not end or crashed.
    int runToEnd(const TestBoard& board) const;

    QString m_program;
};

void TestUpgradeStart::initTestCase()
{
    m_program = sessionProgramPath();
    QVERIFY2(QFile::exists(m_program), qPrintable(m_program));
    // The log file of a board is the program's: this process logs to its
    // standard error only.
    TestSupport::ensureLogger();
    Singleton<DebugLogger>::instance().setOutputTo(Log::StdErr);
}

QByteArray TestUpgradeStart::allLogs(const TestBoard& board)
{
    QByteArray text;
    for (const QString& path : logFiles(board))
        text += upgradeStartReadFile(path);
    return text;
}

bool TestUpgradeStart::runOnce(const TestBoard& board, const QByteArray& startedWhen) const
{
    QProcess app;
    // Each run's log on its own: the logger rotates its files.
    for (const QString& path : logFiles(board))
        QFile::remove(path);
    sessionProgramStart(app, board, m_program);
    if (!app.waitForStarted(5000))
        return false;
    // A termination request during start-up is kept until start-up is over.
    QElapsedTimer waited;
    waited.start();
    while (!allLogs(board).contains(startedWhen) && waited.elapsed() < 60000 && app.state() == QProcess::Running)
        QTest::qWait(50);
    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    const bool finished = app.waitForFinished(60000);
    if (finished && app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0)
        return true;
    qWarning() << "the program ended with" << app.exitStatus() << app.exitCode() << app.state();
    return false;
}

int TestUpgradeStart::runToEnd(const TestBoard& board) const
{
    QProcess app;
    sessionProgramStart(app, board, m_program);
    if (!app.waitForStarted(5000))
        return -1;
    if (!app.waitForFinished(60000)) {
        app.kill();
        app.waitForFinished(5000);
        return -1;
    }
    return app.exitStatus() == QProcess::NormalExit ? app.exitCode() : -1;
}

void TestUpgradeStart::oldDatabaseStartsAtCurrentVersion_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shape");

    QTest::newRow("version 0") << 0 << 0;
    QTest::newRow("version 27, shaped as 11") << 27 << 11;
    QTest::newRow("version 35") << 35 << 35;
    QTest::newRow("version 50, installed new") << 50 << 50;
}

void TestUpgradeStart::oldDatabaseStartsAtCurrentVersion()
{
    QFETCH(int, stored);
    QFETCH(int, shape);

    // The old "db", in the working directory of a fresh board.
    TestBoard board;
    const QString dbPath = board.workDir() + QStringLiteral("/db");
    QVERIFY(TestSql::openConnection(dbPath));
    QVERIFY(OldSchemaDb::createVersion(stored, shape));
    const bool textDates = shape < 33;
    const auto date = [textDates](int year, int month, int day) {
        return textDates ? QVariant(QDate(year, month, day).toString(Qt::ISODate))
                         : QVariant(upgradeStartMidnight(year, month, day));
    };
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessionstartdate, "
                                         "sessiondirty) VALUES (1, 'Autumn''s draft', ?, 'false'), "
                                         "(2, 'Spring', ?, 'false')"),
                          {date(2015, 3, 1), date(2016, 9, 25)}));
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (animalid, vid, eid) VALUES (1, 'V1', '982 1'), "
                                         "(2, 'O''Brien', NULL)")));
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO WeightTable (weightid, animalid, sessionid, datestamp, "
                                         "timestamp, weight, animalnotes) VALUES (1, 1, 1, ?, '08:10:00', 250.5, "
                                         "'it''s fine'), (2, 2, 2, ?, '09:00:00', NULL, NULL)"),
                          {date(2015, 3, 1), date(2016, 9, 25)}));
    QVERIFY(TestSql::exec(QStringLiteral("INSERT OR REPLACE INTO SettingTable (key, value) VALUES "
                                         "('CurrentSessionModel_currentSession', '2')")));
    // The current session's layouts show the offspring count, a field that
    // version 36 creates.
    if (shape < 28) {
        QVERIFY(TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessiondataentryformfieldlayout = "
                                             "'vid,eid,weight,offspringcount', sessiondatatablefieldlayout = "
                                             "'weight,offspringcount,animalnotes,datestamp,timestamp' "
                                             "WHERE sessionid = 2")));
    } else {
        for (const QString& key : {QStringLiteral("DataEntryFormFieldLayout"), QStringLiteral("DataTableFieldLayout")})
            QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO FieldLayoutTable (sessionid, layoutkey, columnname, "
                                                 "isvisible, fieldorder) VALUES (2, ?, 'weight', 1, 0), "
                                                 "(2, ?, 'offspringcount', 1, 1)"),
                                  {key, key}));
    }
    TestSql::closeConnection();

    // The fields the upgrade flags as new, from an upgrade of a copy.
    const QString copyPath = board.workDir() + QStringLiteral("/db-copy");
    QVERIFY(QFile::copy(dbPath, copyPath));
    QVERIFY(TestSql::openConnection(copyPath));
    QVERIFY(!DatabaseSchema::installOrUpgrade().isEmpty());
    const QStringList flagged = TestSql::column(
        QStringLiteral("SELECT fieldname FROM FieldAttributeTable WHERE isNewFieldFlag = 'true' ORDER BY fieldname"));
    TestSql::closeConnection();
    QVERIFY(QFile::remove(copyPath));
    // Versions 51 to 54 write no catalogue row: a database of version 50
    // brings no flagged field.
    QCOMPARE(flagged.contains(QStringLiteral("age")), stored < 40);
    QCOMPARE(flagged.contains(QStringLiteral("offspringcount")), stored < 36);
    QCOMPARE(flagged.isEmpty(), stored == 50);

    // The first start upgrades and puts the new fields into the layouts.
    QVERIFY(runOnce(board, "UpgradeSchema"));
    QByteArray log = allLogs(board);
    QVERIFY2(log.contains(QStringLiteral("Updated version from %1 to 54").arg(stored).toUtf8()), log.constData());
    QVERIFY2(log.contains("Loaded data field settings from"), log.constData());
    QVERIFY2(log.count("Updated version from") == 1, log.constData());

    QVERIFY(TestSql::openConnection(dbPath));
    QCOMPARE(TestSql::value(QStringLiteral("SELECT value FROM SettingTable WHERE key = 'Database_SchemaVersion'"))
                 .toString(),
             QStringLiteral("54"));
    QCOMPARE(TestSql::column(QStringLiteral("SELECT sessionname || '|' || sessionstartdate FROM SessionTable WHERE "
                                            "sessionid IN (1, 2) ORDER BY sessionid")),
             (QStringList{QStringLiteral("Autumn's draft|") + upgradeStartMidnight(2015, 3, 1),
                          QStringLiteral("Spring|") + upgradeStartMidnight(2016, 9, 25)}));
    QCOMPARE(TestSql::column(QStringLiteral("SELECT weightid || '|' || animalid || '|' || sessionid || '|' || "
                                            "datestamp || '|' || ifnull(weight, '-') || '|' || ifnull(animalnotes, "
                                            "'-') FROM WeightTable ORDER BY weightid")),
             (QStringList{QStringLiteral("1|1|1|%1|250.5|it's fine").arg(upgradeStartMidnight(2015, 3, 1)),
                          QStringLiteral("2|2|2|%1|-|-").arg(upgradeStartMidnight(2016, 9, 25))}));
    QCOMPARE(TestSql::column(QStringLiteral("SELECT vid FROM AnimalTable ORDER BY animalid")),
             (QStringList{"V1", "O'Brien"}));
    QCOMPARE(TestSql::column(QStringLiteral("SELECT name FROM pragma_table_info('WeightTable') WHERE name = "
                                            "'daysonforage'")),
             QStringList{"daysonforage"});
    QCOMPARE(TestSql::value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    QCOMPARE(TestSql::column(QStringLiteral("PRAGMA foreign_key_check")), QStringList());

    // Every flagged field was taken in: its flag is cleared, and the current
    // session's layouts hold the fields hidden at their end, which the table
    // (keeping the shown fields only) no longer lists, even the one the old
    // layout showed.
    const QStringList stillFlagged =
        TestSql::column(QStringLiteral("SELECT fieldname FROM FieldAttributeTable WHERE isNewFieldFlag = 'true'"));
    for (const QString& name : flagged)
        QVERIFY2(!stillFlagged.contains(name), qPrintable(name));
    QCOMPARE(TestSql::value(QStringLiteral("SELECT value FROM SettingTable WHERE key = "
                                           "'CurrentSessionModel_currentSession'"))
                 .toString(),
             QStringLiteral("2"));
    for (const QString& key : {QStringLiteral("DataEntryFormFieldLayout"), QStringLiteral("DataTableFieldLayout")}) {
        const QStringList shown = TestSql::column(
            QStringLiteral("SELECT columnname FROM FieldLayoutTable WHERE sessionid = 2 AND layoutkey = ? ORDER BY "
                           "fieldorder"),
            {key});
        for (const QString& name : flagged)
            QVERIFY2(!shown.contains(name), qPrintable(name + QStringLiteral(" in ") + shown.join(QLatin1Char(','))));
    }
    TestSql::closeConnection();

    // The next start runs no step and adds nothing.
    QVERIFY(runOnce(board, "QuorvelQtApp,branch="));
    log = allLogs(board);
    QVERIFY2(!log.contains("UpgradeSchema"), log.constData());
    QVERIFY(TestSql::openConnection(dbPath));
    QCOMPARE(TestSql::value(QStringLiteral("SELECT count(*) FROM WeightTable")).toInt(), 2);
    QCOMPARE(TestSql::value(QStringLiteral("SELECT count(*) FROM FieldAttributeTable WHERE isNewFieldFlag = 'true'"))
                 .toInt(),
             0);
    TestSql::closeConnection();
}

void TestUpgradeStart::failedStepStopsStartUnwritten()
{
    // A version-0 file whose session table lacks the data-table layout: the
    // upgrade stops at version 28 and leaves the file at version 11, without
    // the layout, drug, treatment, role and user tables. It has custom
    // columns, which a start-up on that schema would have recounted.
    TestBoard board;
    const QString dbPath = board.workDir() + QStringLiteral("/db");
    QVERIFY(TestSql::openConnection(dbPath));
    QVERIFY(OldSchemaDb::createVersion0());
    QVERIFY(TestSql::exec(QStringLiteral("ALTER TABLE SessionTable DROP COLUMN sessiondatatablefieldlayout")));
    QVERIFY(TestSql::exec(QStringLiteral("ALTER TABLE AnimalTable ADD atf0003 TEXT")));
    QVERIFY(TestSql::exec(QStringLiteral("ALTER TABLE WeightTable ADD wtf0002 TEXT")));
    QVERIFY(TestSql::exec(QStringLiteral(
        "INSERT INTO FieldAttributeTable (fieldname, labelname, fieldtype, location, isNewFieldFlag) VALUES "
        "('atf0003', 'Tag', 'generaltype', 'AnimalTable', 'false'), "
        "('wtf0002', 'Score', 'generaltype', 'WeightTable', 'false')")));
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE SettingTable SET value = '3' WHERE key = "
                                         "'AnimalTableModel_customColumnCounter'")));
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE SettingTable SET value = '2' WHERE key = "
                                         "'WeightTableModel_customColumnCounter'")));
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessionstartdate) "
                                         "VALUES (1, 'Autumn', '2015-03-01')")));
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (animalid, vid, atf0003) VALUES (1, 'V1', 'T')")));
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO WeightTable (weightid, animalid, sessionid, weight, wtf0002) "
                                         "VALUES (1, 1, 1, 250.5, '4')")));
    TestSql::closeConnection();

    // What the upgrade alone makes of it, on a copy.
    const QString copyPath = board.workDir() + QStringLiteral("/db-copy");
    QVERIFY(QFile::copy(dbPath, copyPath));
    QVERIFY(TestSql::openConnection(copyPath));
    bool usable = true;
    DatabaseSchema::installOrUpgrade(&usable);
    QVERIFY(!usable);
    QCOMPARE(DatabaseSchema::CurrentSchemaVersion(), 11);
    const QStringList upgraded = upgradeStartContents();
    TestSql::closeConnection();
    QVERIFY(QFile::remove(copyPath));

    // The program stops as for a failed installation, and writes nothing
    // after the failed step; the next start does the same.
    for (int start = 1; start <= 2; ++start) {
        QCOMPARE(runToEnd(board), 4);
        const QByteArray log = allLogs(board);
        QVERIFY2(log.contains("[SYSTEM] main - the database cannot be used, stopping: \"the database has schema "
                              "version 11, this program expects version 54; an upgrade step failed\""),
                 log.constData());
        QVERIFY(TestSql::openConnection(dbPath));
        QCOMPARE(upgradeStartContents(), upgraded);
        QCOMPARE(TestSql::value(QStringLiteral("SELECT group_concat(value) FROM (SELECT value FROM SettingTable "
                                               "WHERE key LIKE '%customColumnCounter' ORDER BY key)"))
                     .toString(),
                 QStringLiteral("3,2"));
        TestSql::closeConnection();
    }
}

void TestUpgradeStart::drugExpiryTwinKeepsItsPlace_data()
{
    QTest::addColumn<QStringList>("form");
    QTest::addColumn<QStringList>("table");

    QTest::newRow("the drug's fields in both layouts")
        << QStringList{"eid", "ttf0012_drugdosage", "ttf0012_drugbatch"}
        << QStringList{"weight", "eid", "animalnotes", "ttf0012_drugdosage", "ttf0012_drugbatch", "datestamp",
                       "timestamp"};
    QTest::newRow("only the batch field, in the table") << QStringList() << QStringList{"ttf0012_drugbatch"};
}

void TestUpgradeStart::drugExpiryTwinKeepsItsPlace()
{
    QFETCH(QStringList, form);
    QFETCH(QStringList, table);

    // A version-37 file with the drug Drench (12), its fields as that version
    // made them (no expiry date yet), and the current session's layouts.
    TestBoard board;
    const QString dbPath = board.workDir() + QStringLiteral("/db");
    QVERIFY(TestSql::openConnection(dbPath));
    QVERIFY(OldSchemaDb::createVersion37());
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO DrugAttributeTable (drugid, name, type, dosage, units) VALUES "
                                         "(12, 'Drench', 'oral', 0.5, 'ml')")));
    QVERIFY(TestSql::exec(QStringLiteral("ALTER TABLE TreatmentTable ADD ttf0012_drugbatch TEXT")));
    QVERIFY(TestSql::exec(QStringLiteral(
        "INSERT INTO FieldAttributeTable (fieldname, labelname, fieldtype, location, maxNumOfDisplayChars, "
        "maxinputlen, isRepeat, description, isNewFieldFlag) VALUES "
        "('ttf0012_drugdosage', 'Drench Dosage', 'numericpositivetype', 'TreatmentTable', 8, 8, 'false', 'Drench', "
        "'false'), "
        "('ttf0012_drugbatch', 'Drench Batch', 'generaltype', 'TreatmentTable', 16, 50, 'true', 'Drench', 'false'), "
        "('ttf0012_domesticslaughterwithholdingdate', 'Drench WHP Date', 'datetype', 'TreatmentTable', 10, 10, "
        "'false', 'Drench', 'false'), "
        "('ttf0012_exportslaughterwithholdingdate', 'Drench ESI Date', 'datetype', 'TreatmentTable', 10, 10, "
        "'false', 'Drench', 'false')")));
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessiondirty) VALUES "
                                         "(1, 'Drenching', 'false')")));
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO SettingTable (key, value) VALUES "
                                         "('CurrentSessionModel_currentSession', '1')")));
    const QString formKey = QStringLiteral("DataEntryFormFieldLayout");
    const QString tableKey = QStringLiteral("DataTableFieldLayout");
    for (const auto& layout : {qMakePair(formKey, form), qMakePair(tableKey, table)}) {
        for (int i = 0; i < layout.second.size(); ++i)
            QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO FieldLayoutTable (sessionid, layoutkey, columnname, "
                                                 "isvisible, fieldorder) VALUES (1, ?, ?, 1, ?)"),
                                  {layout.first, layout.second.at(i), i}));
    }
    TestSql::closeConnection();

    QVERIFY(runOnce(board, "UpgradeSchema"));

    // Wherever the batch field stood, its expiry twin stands right after it;
    // the drug's fields stay together and ahead of the date and time.
    QVERIFY(TestSql::openConnection(dbPath));
    for (const auto& layout : {qMakePair(formKey, form), qMakePair(tableKey, table)}) {
        const QStringList shown = TestSql::column(
            QStringLiteral("SELECT columnname FROM FieldLayoutTable WHERE sessionid = 1 AND layoutkey = ? AND "
                           "isvisible ORDER BY fieldorder"),
            {layout.first});
        const QString context = layout.first + QStringLiteral(": ") + shown.join(QLatin1Char(','));
        if (!layout.second.contains(QStringLiteral("ttf0012_drugbatch"))) {
            QVERIFY2(shown.filter(QStringLiteral("ttf0012_")).isEmpty(), qPrintable(context));
            continue;
        }
        const int batch = shown.indexOf(QStringLiteral("ttf0012_drugbatch"));
        QVERIFY2(batch >= 0, qPrintable(context));
        QCOMPARE(shown.value(batch + 1), QStringLiteral("ttf0012_drugexpiry"));
        QVERIFY2(shown.contains(QStringLiteral("ttf0012_drugdosage")), qPrintable(context));
        for (const QString& dateOrTime : {QStringLiteral("datestamp"), QStringLiteral("timestamp")}) {
            const int at = shown.indexOf(dateOrTime);
            if (at < 0)
                continue;
            for (const QString& drugField : shown.filter(QStringLiteral("ttf0012_")))
                QVERIFY2(shown.indexOf(drugField) < at, qPrintable(context));
        }
    }
    TestSql::closeConnection();
}

QTEST_GUILESS_MAIN(TestUpgradeStart)
#include "tst_upgradestart.moc"
