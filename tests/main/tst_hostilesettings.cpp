// Starts the real program on a fresh board whose settings document is hostile
// or damaged, stops it with SIGTERM and checks what it left: the database, the
// debug log and the files.

#include "session_program.h"
#include "testboard.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <csignal>

namespace {
constexpr int kHostileStartMs = 60000;
const QString kInspection = QStringLiteral("hostile-settings-inspection");

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray settingsDocument(const QByteArray& fieldLayoutSetup)
{
    return "<Korvath-Quorvel-Settings>\n <Header>\n  <Name></Name>\n  <Description></Description>\n"
           "  <Key></Key>\n  <Version>1</Version>\n </Header>\n <Settings>\n"
        + fieldLayoutSetup + "\n </Settings>\n</Korvath-Quorvel-Settings>\n";
}

// The first column of every row of a statement on the board's database.
QStringList column(const QString& statement)
{
    QStringList values;
    QSqlQuery query(QSqlDatabase::database(kInspection));
    if (!query.exec(statement))
        return {QStringLiteral("failed: ") + statement};
    while (query.next())
        values << query.value(0).toString();
    return values;
}
} // namespace

class TestHostileSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hostileDocumentOnFreshBoard();
    void damagedDocumentIsKept();

private:
    // Starts the program, waits for the log text, stops it with SIGTERM and
    // returns the whole log; fails the test when it does not end with 0.
    QString runUntilLogged(const TestBoard& board, const QByteArray& awaited);

    QString m_program;
};

void TestHostileSettings::initTestCase()
{
    m_program = sessionProgramPath();
    QVERIFY2(QFile::exists(m_program), qPrintable(m_program));
}

QString TestHostileSettings::runUntilLogged(const TestBoard& board, const QByteArray& awaited)
{
    QProcess app;
    sessionProgramStart(app, board, m_program);
    if (!app.waitForStarted(5000))
        return QString();
    const QString logPath = board.path(QStringLiteral("/tmp/logfiles/QuorvelQtApp.log"));
    QElapsedTimer waited;
    waited.start();
    while (!readFile(logPath).contains(awaited) && app.state() == QProcess::Running
           && waited.elapsed() < kHostileStartMs)
        QTest::qWait(100);
    // A request during start-up is kept until the start is complete.
    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    const bool finished = app.waitForFinished(kHostileStartMs);
    if (!finished)
        app.kill();
    const QString log = QString::fromUtf8(readFile(logPath));
    if (!finished || app.exitStatus() != QProcess::NormalExit || app.exitCode() != 0)
        return QStringLiteral("program did not end with 0\n") + log;
    return log;
}

void TestHostileSettings::hostileDocumentOnFreshBoard()
{
    TestBoard board;
    const QByteArray megabyte(1 << 20, 'x');
    const QByteArray longList(100000, 'r');
    const QByteArray fieldLayoutSetup =
        "<FieldLayoutSetup version=\"2\"><DataFields>"
        // A built-in field given another type, ID flag and table.
        "<DataField version=\"1\" name=\"eid\" label=\"EID\" fieldType=\"datetype\" isID=\"false\" "
        "location=\"WeightTable\"/>"
        // No name and an empty label: on a fresh unit every row is unlabelled.
        "<DataField version=\"1\" label=\"\" fieldType=\"numerictype\" isID=\"true\" location=\"AnimalTable\"/>"
        "<DataField version=\"1\" name=\"vid\" label=\"" + megabyte + "\" fieldType=\"generaltype\" isID=\"true\" "
        "location=\"AnimalTable\"/>"
        "<DataField version=\"1\" label=\"Paddock\" fieldType=\"listofvaluetype\" location=\"AnimalTable\">"
        "<list_of_values>[" + longList + "]</list_of_values></DataField>"
        "</DataFields><FieldOrders><FieldOrder key=\"DataTableFieldLayout\"/></FieldOrders></FieldLayoutSetup>";
    const QByteArray document = settingsDocument(fieldLayoutSetup);
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/settings_current.kvfav"), document));

    const QString log = runUntilLogged(board, "empty layout");
    QVERIFY2(!log.startsWith(QStringLiteral("program did not end")), qPrintable(log.left(20000)));

    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kInspection);
        db.setDatabaseName(board.path(QStringLiteral("/mnt/nand/db")));
        QVERIFY(db.open());
        QCOMPARE(column(QStringLiteral("SELECT fieldtype || ':' || location || ':' || isID FROM FieldAttributeTable "
                                       "WHERE fieldname = 'eid'")),
                 QStringList{QStringLiteral("generaltype:AnimalTable:true")});
        QCOMPARE(column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name = 'eidIdx'")),
                 QStringList{QStringLiteral("eidIdx")});
        // The empty label took over no field.
        QCOMPARE(column(QStringLiteral("SELECT fieldname FROM FieldAttributeTable WHERE isID = 'true' "
                                       "ORDER BY fieldname")),
                 (QStringList{QStringLiteral("eid"), QStringLiteral("vid")}));
        QCOMPARE(column(QStringLiteral("SELECT coalesce(max(length(labelname)), 0) < 100 "
                                       "AND coalesce(max(length(listofvalues)), 0) < 1000 FROM FieldAttributeTable")),
                 QStringList{QStringLiteral("1")});
        QCOMPARE(column(QStringLiteral("SELECT count(*) FROM FieldAttributeTable WHERE labelname = 'Paddock'")),
                 QStringList{QStringLiteral("0")});
        // The document's empty layout did not strip the data table to the
        // columns the layout rules insist on.
        const QStringList stored = column(QStringLiteral("SELECT count(*) FROM FieldLayoutTable WHERE layoutkey = "
                                                         "'DataTableFieldLayout' AND sessionid IS NOT NULL"));
        QVERIFY2(stored.size() == 1 && (stored.first().toInt() == 0 || stored.first().toInt() > 4),
                 qPrintable(stored.join(QLatin1Char(','))));
        db.close();
    }
    QSqlDatabase::removeDatabase(kInspection);

    // Every refusal has its line, without the megabyte.
    const char* const refusals[] = {
        "may not change the type of field eid",            "may not change the ID flag of field eid",
        "may not change the table of field eid",           "without name or label",
        "refused: \"label of 1048576 characters\"",        "refused: \"list value of 100000 characters\"",
        "empty layout \"DataTableFieldLayout\" ignored",
    };
    for (const char* line : refusals)
        QVERIFY2(log.contains(QLatin1String(line)), line);
    QVERIFY2(log.size() < 1000000, "the megabyte reached the log");
}

void TestHostileSettings::damagedDocumentIsKept()
{
    TestBoard board;
    const QByteArray damaged = "<Korvath-Quorvel-Settings>\n <Header>\n  <Name>Cut off";
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/settings_current.kvfav"), damaged));

    const QString log = runUntilLogged(board, "kept as");
    QVERIFY2(!log.startsWith(QStringLiteral("program did not end")), qPrintable(log));
    const QStringList copies = QDir(board.workDir()).entryList({QStringLiteral("settings_current.kvfav.damaged-*")});
    QCOMPARE(copies.size(), 1);
    QCOMPARE(readFile(board.workDir() + QLatin1Char('/') + copies.first()), damaged);
    QVERIFY2(log.contains(copies.first()), qPrintable(log));
    // The fallback took the document's place.
    QVERIFY(readFile(board.path(QStringLiteral("/mnt/nand/settings_current.kvfav"))).contains("<Settings>"));
}

QTEST_GUILESS_MAIN(TestHostileSettings)
#include "tst_hostilesettings.moc"
