// A session of an older document that holds weighed records but no start,
// weighed into on the running program: the first record key gives it its
// start (or a PC merges one into it), the recorded row and its animal's
// gains are right at once, and the gains of the session's other animals are
// worked out after it in slices
// that each commit, the loop turning between them (the board's loop check
// holds), and that a killed program goes on with at its next start. Every
// board is checked for its records when it goes (common/programchecks.h).

#include "session_program.h"

#include "../webapi/webapi_client.h"

#include <QDateTime>
#include <QSqlError>

namespace {

// Generous: the program shares a possibly busy machine.
constexpr int kStartGainsWaitMs = 120000;
constexpr double kStartGainsToleranceKg = 1.0;
// The session's other animals: many slices' worth.
constexpr int kStartGainsAnimals = 20000;
const QByteArray kStartGainsOwnEid = "982000109999999";
// How often the test looks at the marks while the slices run.
constexpr int kStartGainsPollMs = 5;

// Writes into the board's database while the program is stopped: each
// statement with its values, in one transaction.
bool startGainsWriteDb(const TestBoard& board, const QList<QPair<QString, QVariantList>>& statements)
{
    const QString name = QStringLiteral("startgains_write");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(board.path(QStringLiteral("/mnt/nand/db")));
        QSqlQuery query(db);
        ok = db.open() && query.exec(QStringLiteral("BEGIN"));
        for (int i = 0; ok && i < statements.size(); ++i) {
            ok = query.prepare(statements.at(i).first);
            for (const QVariant& value : statements.at(i).second)
                query.addBindValue(value);
            ok = ok && query.exec();
            if (!ok)
                qWarning() << "startGainsWriteDb -" << statements.at(i).first << query.lastError().text();
        }
        ok = ok && query.exec(QStringLiteral("COMMIT"));
        query = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace

class TestSessionStartGains : public QObject
{
    Q_OBJECT

private slots:
    void newStartIsWorkedOutInSlices_data();
    void newStartIsWorkedOutInSlices();
    void killedWorkOutGoesOnAtStart();

private:
    // The unit's session, made without a start by a first run, filled as an
    // older document left it: many animals weighed 200 kg ten days ago and
    // 210 kg in it, their gains there not worked out; one more animal,
    // weighed only ten days ago, is the one the test weighs. The program is
    // running again on the weighing screen. The session's id, 0 on failure.
    qint64 fill(const TestBoard& board, SessionProgram& app);
    // The own animal weighed 230 kg with the record key; true once its row
    // is stored, when its gains, read with it, are those of the session's
    // new start.
    bool recordOwn(SessionProgram& app, qint64 session);
    // The mark's progress (the last record worked out, 0 for none yet), -1
    // without a mark.
    qint64 progress(const SessionProgram& app, qint64 session) const;
    // The session's records whose gains count the weighing ten days ago,
    // that many days before the session's start.
    int recordsWorkedOut(const SessionProgram& app, qint64 session, int days = 10) const;
    // Waits until the session's mark is gone; false when it stayed, or when
    // fewer than two slices' progress was seen (the work was not sliced).
    bool waitForSlices(const SessionProgram& app, qint64 session) const;

    QByteArray m_failure;
    quint16 m_webPort = 0;
};

qint64 TestSessionStartGains::fill(const TestBoard& board, SessionProgram& app)
{
    m_webPort = sessionProgramSetUpBoard(board);
    if (m_webPort == 0 || !app.start() || !app.waitForPowerUpZero())
        return 0;
    const qint64 session = app.currentSessionId();
    app.stop();
    const qint64 tenDaysAgo = QDateTime(QDate::currentDate().addDays(-10), QTime(0, 0)).toSecsSinceEpoch();
    const bool filled = startGainsWriteDb(
        board,
        {{QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) INSERT "
                         "INTO AnimalTable (eid) SELECT printf('98200010%07d', i) FROM n"),
          {kStartGainsAnimals}},
         {QStringLiteral("INSERT INTO AnimalTable (eid) VALUES (?)"), {QString::fromLatin1(kStartGainsOwnEid)}},
         {QStringLiteral("INSERT INTO SessionTable (sessionname, sessionstartdate) VALUES ('Ten days ago', ?)"),
          {tenDaysAgo}},
         {QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, weight, timestamp) SELECT animalid, "
                         "last_insert_rowid(), 200, '09:00:00' FROM AnimalTable WHERE eid LIKE '98200010%'"),
          {}},
         {QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, weight, timestamp) SELECT animalid, ?, 210, "
                         "'09:30:00' FROM AnimalTable WHERE eid LIKE '98200010%' AND eid <> ?"),
          {session, QString::fromLatin1(kStartGainsOwnEid)}}});
    const QVariant start =
        app.dbValue(QStringLiteral("SELECT sessionstartdate FROM SessionTable WHERE sessionid = ?"), {session});
    if (!filled || !start.isNull())
        return 0;
    app.addLogTypes("GUI|WIN|STATE");
    const QString failed = sessionProgramOnWeighingScreen(app, kStartGainsWaitMs);
    if (!failed.isEmpty()) {
        qWarning() << "TestSessionStartGains::fill -" << failed;
        return 0;
    }
    return session;
}

bool TestSessionStartGains::recordOwn(SessionProgram& app, qint64 session)
{
    m_failure.clear();
    if (!app.readTag(kStartGainsOwnEid, SessionProgram::TagTaken::Held) || !app.loadStable(230)) {
        m_failure = "the tag or the load was not taken";
        return false;
    }
    // The weight and the gains in one read: they came in one commit.
    const QString row = QStringLiteral("SELECT printf('%g|%g|%g|%g', w.weight, w.weightgain, w.gaindays, "
                                       "w.previousweight) FROM WeightTable w JOIN AnimalTable a ON a.animalid = "
                                       "w.animalid WHERE a.eid = ? AND w.sessionid = ? AND abs(w.weight) > 0");
    const QVariantList values{QString::fromLatin1(kStartGainsOwnEid), session};
    QString stored;
    const bool recorded = app.pressKeys("F1") && QTest::qWaitFor(
                                                     [&] {
                                                         stored = app.dbValue(row, values).toString();
                                                         return !stored.isEmpty();
                                                     },
                                                     kStartGainsWaitMs);
    if (!recorded || stored != QLatin1String("230|30|10|200")) {
        m_failure = "the row holds " + stored.toLatin1();
        return false;
    }
    return app.stepOff();
}

qint64 TestSessionStartGains::progress(const SessionProgram& app, qint64 session) const
{
    const QVariant done =
        app.dbValue(QStringLiteral("SELECT doneupto FROM SessionGainsWorkOut WHERE sessionid = ?"), {session});
    return done.isNull() ? -1 : done.toLongLong();
}

int TestSessionStartGains::recordsWorkedOut(const SessionProgram& app, qint64 session, int days) const
{
    return app
        .dbValue(QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid = ? AND weight = 210 AND "
                                "weightgain = 10 AND gaindays = ? AND previousweight = 200"),
                 {session, days})
        .toInt();
}

bool TestSessionStartGains::waitForSlices(const SessionProgram& app, qint64 session) const
{
    // Each slice commits how far it came.
    QSet<qint64> seen;
    const bool done = QTest::qWaitFor(
        [&] {
            const qint64 done = progress(app, session);
            if (done > 0)
                seen.insert(done);
            return done == -1;
        },
        kStartGainsWaitMs);
    if (!done || seen.size() < 2)
        qWarning() << "TestSessionStartGains::waitForSlices - done" << done << "; progress seen" << seen.size();
    return done && seen.size() >= 2;
}

void TestSessionStartGains::newStartIsWorkedOutInSlices_data()
{
    QTest::addColumn<bool>("byKey");
    // The days from the weighing ten days ago to the session's new start.
    QTest::addColumn<int>("days");
    // The first record weighed into it gives it today.
    QTest::newRow("the record key") << true << 10;
    // A PC merges a start into it, yesterday.
    QTest::newRow("a start merged over the web API") << false << 9;
}

void TestSessionStartGains::newStartIsWorkedOutInSlices()
{
    QFETCH(bool, byKey);
    QFETCH(int, days);
    TestBoard board;
    SessionProgram app(board);
    const qint64 session = fill(board, app);
    QVERIFY(session > 0);
    if (byKey) {
        QVERIFY2(recordOwn(app, session), m_failure.constData());
    } else {
        const QByteArray start =
            QDateTime(QDate::currentDate().addDays(-1), QTime(8, 0)).toString(Qt::ISODate).toLatin1();
        const WebApiReply merged = WebApiClient(m_webPort).xmlRequest(
            "POST", "/merge/sessions/" + QByteArray::number(session),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/>"
            "<ads:sessions><ads:session><ads:startDate>"
                + start + "</ads:startDate></ads:session></ads:sessions></ads:body>");
        QVERIFY2(merged.status == 200, merged.body.constData());
    }
    QVERIFY(waitForSlices(app, session));
    QCOMPARE(recordsWorkedOut(app, session, days), kStartGainsAnimals);
    app.stop();
}

void TestSessionStartGains::killedWorkOutGoesOnAtStart()
{
    TestBoard board;
    SessionProgram app(board);
    const qint64 session = fill(board, app);
    QVERIFY(session > 0);
    QVERIFY2(recordOwn(app, session), m_failure.constData());
    // A power cut once some slices have committed.
    QVERIFY(QTest::qWaitFor([&] { return progress(app, session) > 0; }, kStartGainsWaitMs));
    app.kill();
    const int before = recordsWorkedOut(app, session);
    QVERIFY(progress(app, session) > 0);
    QVERIFY2(before < kStartGainsAnimals, qPrintable(QString::number(before)));

    QVERIFY(app.start());
    QVERIFY(app.waitForPowerUpZero());
    QVERIFY(app.waitForLog(QStringLiteral("SessionGainsWorkOut::resume - sessions whose gains are still to be "
                                          "worked out: 1"),
                           kStartGainsWaitMs));
    QVERIFY(QTest::qWaitFor([&] { return progress(app, session) == -1; }, kStartGainsWaitMs));
    QCOMPARE(recordsWorkedOut(app, session), kStartGainsAnimals);
    app.stop();
}

QTEST_GUILESS_MAIN(TestSessionStartGains)
#include "tst_sessionstartgains.moc"
