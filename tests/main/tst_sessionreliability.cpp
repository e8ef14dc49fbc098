#include "session_program.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <cstdio>

namespace {

// Seeded, so that a failing run can be repeated.
constexpr quint32 kReliabilitySeed = 20261214;
constexpr int kReliabilityKills = 36;
// The budget of the whole run; kills stop early rather than overrun it.
constexpr qint64 kReliabilityBudgetMs = 120000;
// A loaded machine starts the program slowly: the run then goes on past its
// budget until it has this many kills, up to a ceiling that stays well inside
// the test's time-out.
constexpr int kReliabilityLeastKills = kReliabilityKills / 4;
constexpr qint64 kReliabilityCeilingMs = 200000;
// An animal stays long enough to be recorded, mostly; a kill falls anywhere
// in the first few animals' stays.
constexpr int kReliabilityShortestStayMs = 600;
constexpr int kReliabilityLongestStayMs = 3000;
const QString kReliabilityMode = QStringLiteral("weight_recording_auto_with_id");
const QString kReliabilityTemplate = QStringLiteral("&lt;${eid};${weight}&gt;");
const QByteArray kReliabilityCorruptDb = "the database is corrupt";
const QByteArray kReliabilityFreshSettings = "Factory defaults saved to new settings_current.kvfav file";
const QByteArray kReliabilityInvalidSettings = "is invalid doc type";

// The settings document after a first start, with automatic recording and a
// template on /dev/ttySP0.
bool reliabilityPrepareBoard(const TestBoard& board)
{
    {
        SessionProgram first(board);
        if (!first.start() || first.stop() != 0)
            return false;
    }
    QFile file(board.path(QStringLiteral("/mnt/nand/settings_current.kvfav")));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const QRegularExpression recording(QStringLiteral("(<weightRecording\\b[^>]*>)[^<]*(</weightRecording>)"));
    const QRegularExpression output(QStringLiteral("<OnWeightRecorded\\b[^>]*port=\"/dev/ttySP0\"[^>]*/>"));
    if (!recording.match(text).hasMatch() || !output.match(text).hasMatch())
        return false;
    text.replace(recording, QStringLiteral("\\1") + kReliabilityMode + QStringLiteral("\\2"));
    text.replace(output, QStringLiteral("<OnWeightRecorded format=\"%1\" port=\"/dev/ttySP0\"/>").arg(kReliabilityTemplate));
    return board.writeFile(QStringLiteral("/mnt/nand/settings_current.kvfav"), text.toUtf8());
}


// After a restart: the database is sound and holds every weight that went
// out before the kill, with its stamps. An animal can own more than one weight:
// when the next animal's load comes before its ID, the scale reweighs the one
// still on record, and both weights go out under its ID.
void reliabilityCheckDatabase(const TestBoard& board, const QMultiMap<QString, double>& sent)
{
    SessionDbReader db(board.path(QStringLiteral("/mnt/nand/db")));
    QCOMPARE(db.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    for (const QString& eid : sent.uniqueKeys()) {
        const QList<QVariantList> rows =
            db.rows(QStringLiteral("SELECT w.weight, w.datestamp, w.timestamp FROM WeightTable w JOIN AnimalTable a "
                                   "ON a.animalid = w.animalid WHERE a.eid = ? AND w.weight IS NOT NULL"),
                    {eid});
        QList<double> stored;
        for (const QVariantList& row : rows) {
            QVERIFY(!row.at(1).isNull());
            QVERIFY(!row.at(2).isNull());
            stored.append(row.at(0).toDouble());
        }
        for (double kg : sent.values(eid)) {
            if (stored.removeOne(kg))
                continue;
            // Where that weight went, to tell a lost row from a lost link.
            QStringList found;
            const QList<QVariantList> same = db.rows(
                QStringLiteral("SELECT w.weightid, w.animalid, a.eid, a.vid FROM WeightTable w LEFT JOIN AnimalTable a "
                               "ON a.animalid = w.animalid WHERE abs(w.weight - ?) < 0.05"),
                {kg});
            for (const QVariantList& row : same) {
                QStringList columns;
                for (const QVariant& column : row)
                    columns << column.toString();
                found << columns.join(QLatin1Char('/'));
            }
            QFAIL(qPrintable(QStringLiteral("%1 sent as %2, stored %3 weight rows; rows of that weight: %4")
                                 .arg(eid)
                                 .arg(kg)
                                 .arg(rows.size())
                                 .arg(found.join(QStringLiteral(", ")))));
        }
    }
}

// The simulated board's bus daemon and stand-in BlueZ of this board: both
// carry the board root in their arguments. (Stand-ins of daemons that outlive
// the program on the unit, such as the DHCP server, end with their pid file.)
QStringList reliabilityBusProcessesOfBoard(const TestBoard& board)
{
    QStringList found;
    const QByteArray root = board.root().toLocal8Bit();
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        bool number = false;
        pid.toInt(&number);
        if (!number)
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        QByteArray line = cmdline.readAll();
        if (line.contains(root) && (line.contains("dbus-daemon") || line.contains("quorvel-sim-bluez"))) {
            line.replace('\0', ' ');
            found << pid + QLatin1Char(' ') + QString::fromLocal8Bit(line);
        }
    }
    return found;
}

} // namespace

// The program under automatic recording killed at random moments: each
// restart is clean, and every weight whose template line went out before a
// kill is in the weight table with its weight and stamps.
class TestSessionReliability : public QObject
{
    Q_OBJECT

private slots:
    void killedAtRandomMomentsKeepsEverySentWeight();
    void killedProgramLeavesNoHelperProcess();
};

void TestSessionReliability::killedAtRandomMomentsKeepsEverySentWeight()
{
    TestBoard board;
    QVERIFY(SessionProgram(board).exists());
    QVERIFY(board.finishFirstTimeWizard());
    QVERIFY(reliabilityPrepareBoard(board));
    QRandomGenerator random(kReliabilitySeed);
    const QRegularExpression sentLine(QStringLiteral("<(\\d+);([0-9.]+)>"));
    QMultiMap<QString, double> sent;
    QElapsedTimer budget;
    budget.start();
    int kills = 0;
    int animal = 0;
    const auto reliabilityMoreKills = [&kills, &budget] {
        if (kills >= kReliabilityKills)
            return false;
        if (budget.elapsed() < kReliabilityBudgetMs)
            return true;
        return kills < kReliabilityLeastKills && budget.elapsed() < kReliabilityCeilingMs;
    };
    while (reliabilityMoreKills()) {
        SessionProgram app(board);
        QVERIFY2(app.start(), app.runLog().right(3000).constData());
        QVERIFY(app.waitForPowerUpZero());
        QVERIFY(app.openWeighingScreen());
        const QByteArray log = app.runLog();
        QVERIFY2(!log.contains(kReliabilityCorruptDb), log.right(2000).constData());
        QVERIFY2(!log.contains(kReliabilityFreshSettings), "the settings document was made afresh");
        QVERIFY2(!log.contains(kReliabilityInvalidSettings), "the settings document was refused");
        reliabilityCheckDatabase(board, sent);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(app.load(0));

        // Animals until the kill.
        const int killAfterMs = int(random.bounded(2 * kReliabilityLongestStayMs));
        QElapsedTimer clock;
        clock.start();
        QByteArray output;
        while (clock.elapsed() < killAfterMs) {
            const QByteArray eid = "9820000001" + QByteArray::number(10000 + ++animal);
            const double kg = 40 + random.bounded(60);
            app.eid(eid);
            app.load(kg);
            const int stay = int(random.bounded(kReliabilityShortestStayMs, kReliabilityLongestStayMs));
            QElapsedTimer onPlatform;
            onPlatform.start();
            while (clock.elapsed() < killAfterMs && onPlatform.elapsed() < stay
                   && !output.contains("<" + eid + ";")) {
                QTest::qWait(20);
                output += app.output();
            }
            if (clock.elapsed() >= killAfterMs)
                break;
            app.load(0);
            QTest::qWait(200);
        }
        output += app.output();
        app.kill();
        ++kills;
        QRegularExpressionMatchIterator lines = sentLine.globalMatch(QString::fromLatin1(output));
        while (lines.hasNext()) {
            const QRegularExpressionMatch line = lines.next();
            sent.insert(line.captured(1), line.captured(2).toDouble());
        }

    }
    std::fprintf(stderr, "reliability: %d kills, %d weights sent before a kill, %lld ms\n", kills, int(sent.size()),
                 static_cast<long long>(budget.elapsed()));
    QVERIFY2(kills >= kReliabilityLeastKills, qPrintable(QString::number(kills)));
    QVERIFY2(!sent.isEmpty(), "no weight was recorded between the kills");
    // The last start after the last kill is clean as well.
    SessionProgram app(board);
    QVERIFY(app.start());
    QVERIFY(app.openWeighingScreen());
    QVERIFY(!app.runLog().contains(kReliabilityCorruptDb));
    reliabilityCheckDatabase(board, sent);
    QCOMPARE(app.stop(), 0);
}

// A killed program runs no destructor: its bus daemon and stand-in BlueZ
// must still end with it, not outlive the board. The kill comes as soon as
// the daemon runs, before the stand-in BlueZ could watch over it.
void TestSessionReliability::killedProgramLeavesNoHelperProcess()
{
    TestBoard board;
    QVERIFY(SessionProgram(board).exists());
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(board.workDir());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR") + QStringLiteral("/src/QuorvelQtApp"),
                  {QStringLiteral("--board-root"), board.root()});
    QVERIFY(program.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(!reliabilityBusProcessesOfBoard(board).isEmpty(), 30000);
    ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
    QVERIFY(program.waitForFinished(5000));
    sessionProgramEndStrayForks(board);
    QTRY_VERIFY2_WITH_TIMEOUT(reliabilityBusProcessesOfBoard(board).isEmpty(),
                              qPrintable(reliabilityBusProcessesOfBoard(board).join(QLatin1Char('\n'))), 5000);
}

QTEST_GUILESS_MAIN(TestSessionReliability)
#include "tst_sessionreliability.moc"
