// A start whose database repair asks for a restart: a batch of the database
// fixes is due and treatment fields still need their repeat flag. Start-up
// stops before the weighing engine runs and the program ends with the
// restart code; the launcher starts it again, and that start skips the fixes
// and runs.

#include "database/database.h"
#include "database/databaseschema.h"
#include "startup/initialise.h"
#include "namingservice/inamingservice.h"
#include "platform/simulatedboard.h"
#include "startup/quorvelapp.h"
#include "session_program.h"
#include "testboard.h"
#include "testsql.h"
#include "weighscale/engineclock.h"
#include "weighscale/weighscalefacade.h"

#include <QSqlDatabase>
#include <QtTest>

namespace {
// A database at today's schema with a drug whose batch field does not
// repeat yet, and one session's worth of fixes due.
bool refusedRepairTrap(const TestBoard& board)
{
    bool ok = TestSql::openConnection(board.path(QStringLiteral("/mnt/nand/db")));
    if (ok)
        DatabaseSchema::installOrUpgrade(&ok);
    ok = ok && TestSql::exec(QStringLiteral("INSERT INTO DrugAttributeTable (drugid, name) VALUES (2, 'Drench')"));
    ok = ok
        && TestSql::exec(QStringLiteral("INSERT INTO FieldAttributeTable (fieldname, location, isRepeat) VALUES "
                                        "('ttf0002_drugbatch', 'TreatmentTable', 'false')"));
    TestSql::closeConnection();
    return ok && board.writeFile(QStringLiteral("/mnt/nand/db_fix"), "1");
}
} // namespace

class TestRefusedRepair : public QObject
{
    Q_OBJECT

private slots:
    void restartCodeThenTheNextStartRuns();
    void engineNeverStarts();
};

void TestRefusedRepair::restartCodeThenTheNextStartRuns()
{
    const QString launcher = qEnvironmentVariable("QUORVEL_TEST_SOURCE_DIR") + QStringLiteral("/scripts/launcher.sh");
    QVERIFY2(QFile::exists(launcher), qPrintable(launcher));
    TestBoard board;
    QVERIFY(board.finishFirstTimeWizard());
    QVERIFY(refusedRepairTrap(board));
    SessionProgram app(board);
    QVERIFY(app.exists());
    app.useLauncher(launcher);
    // Started twice by the launcher: the second start weighs.
    QVERIFY2(app.start(), app.launcherOutput().constData());

    QVERIFY2(app.launcherOutput().contains("run: QuorvelQtApp exited with code 2\nrun: restart\n"),
             app.launcherOutput().constData());
    const QByteArray log = app.runLog();
    const int refused = log.indexOf("Application restart needed!");
    const int stopped = log.indexOf("main - start-up failed, restarting");
    const int skipped = log.indexOf("Restart marker detected, skipping DB fixes");
    QVERIFY2(refused >= 0 && refused < stopped && stopped < skipped, log.constData());
    // The refused start reported no weight: its engine never ran.
    QVERIFY(!log.left(stopped).contains("nearZeroStableChangedPrivateCallback"));
    QVERIFY(!QFile::exists(board.path(QStringLiteral("/mnt/nand/restart"))));
    QVERIFY(!QFile::exists(board.path(QStringLiteral("/mnt/nand/db_fix"))));
    QCOMPARE(app.stop(), 0);
}

void TestRefusedRepair::engineNeverStarts()
{
    TestBoard board;
    QVERIFY(refusedRepairTrap(board));
    QVERIFY(SimulatedBoard::prepare());
    if (!INamingService::isActive())
        createT<INamingService>(QCoreApplication::instance());
    QString reason;
    QVERIFY2(Database::openConnection(&reason), qPrintable(reason));
    QCOMPARE(Database::examineFile(&reason), Database::FileState::Usable);

    auto parent = std::make_unique<QObject>();
    QVERIFY(!Initialise::everything(parent.get(), false));
    // Not a database failure: the program restarts (2), it does not stop (4).
    QCOMPARE(Database::startupFailure(), QString());
    QVERIFY(QFile::exists(board.path(QStringLiteral("/mnt/nand/restart"))));
    // The engine was made but its clock never started; no web API was made.
    WeighScaleFacade* facade = Singleton<QuorvelApp>::instance().weighScaleFacade();
    QVERIFY(facade);
    QCOMPARE(facade->findChildren<EngineClock*>().size(), 0);
    QVERIFY(!INamingService::instance()->resolve(QStringLiteral("ADSWebServer")));

    // As the program entry releases them.
    QSqlDatabase::database().close();
    Initialise::releaseEverything(parent.release());
}

QTEST_MAIN(TestRefusedRepair)
#include "tst_refusedrepair.moc"
