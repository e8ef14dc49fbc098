// The records' rules on the running program, as a farmer and a PC program
// meet them: a session kept open over days gives each record one gain rule
// (its daily gain is its gain over its gain days, days counted between the
// sessions' dates); sessions posted without start dates take their records'
// days and gain; two reads of a session within one second count as the
// earlier, so that a PUT without If-Match of the first changes no record
// corrected after it; the record key at the animal capacity writes nothing
// and says why; and a change of the weight unit on a full NAND happens whole
// or not at all, with a message, as does a favourite whose drugs fill the
// NAND. Every board is checked for its records
// when it goes (common/programchecks.h).

#include "session_program.h"

#include "../webapi/webapi_client.h"

#include <QDateTime>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSqlError>

#include <csignal>

namespace {

// Generous: the program shares a possibly busy machine.
constexpr int kRulesWaitMs = 60000;
// The weighing screen shown, in the program's log.
const QByteArray kRulesWeighingScreenShown = "Weighing screen activated";
// The virtual cell's weights are shown to one division at most.
constexpr double kRulesToleranceKg = 1.0;
// Gains are stored with two decimals.
constexpr double kRulesGainTolerance = 0.006;
// The device's limit of animals.
constexpr int kRulesAnimalCapacity = 100000;
// Older sessions on the full NAND, and the room left on it beside the
// settings document: the document can be saved, the sessions' change not.
constexpr int kRulesOlderSessions = 150;
constexpr qint64 kRulesRoomBeyondSettings = 40 * 1024;
// The animals of the document whose write the power cuts.
constexpr int kRulesCutAnimals = 1000;
// The drugs of a favourite as a unit saves one (its whole catalogue), and
// how many are stored before the NAND fills.
constexpr int kRulesFavouriteDrugs = 200;
constexpr int kRulesDrugsBeforeFull = 20;
// Room on the NAND for the favourite's drugs before it is filled.
constexpr qint64 kRulesRoomForAFavourite = 32 * 1024 * 1024;

QByteArray rulesDocument(const QByteArray& tag, const QByteArray& content)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/><ads:"
        + tag + ">" + content + "</ads:" + tag + "></ads:body>";
}

// A record of the animal, weighed on the day the given number of days ago
// at the time, when one is given.
QByteArray rulesRecord(const QByteArray& eid, const QByteArray& weight, int daysAgo = -1,
                       const QByteArray& time = "09:00:00")
{
    QByteArray when;
    if (daysAgo >= 0)
        when = "<ads:datestamp>" + QDate::currentDate().addDays(-daysAgo).toString(Qt::ISODate).toLatin1()
            + "</ads:datestamp><ads:timestamp>" + time + "</ads:timestamp>";
    return "<ads:animal><ads:animalId><ads:eid>" + eid + "</ads:eid></ads:animalId><ads:weight>" + weight
        + "</ads:weight>" + when + "</ads:animal>";
}

// A session; startedDaysAgo -1: a document that gives no start date.
QByteArray rulesSession(const QByteArray& name, int startedDaysAgo, const QByteArray& records)
{
    QByteArray start;
    if (startedDaysAgo >= 0)
        start = "<ads:startDate>"
            + QDateTime(QDate::currentDate().addDays(-startedDaysAgo), QTime(8, 0)).toString(Qt::ISODate).toLatin1()
            + "</ads:startDate>";
    return "<ads:session sessionType=\"standard\"><ads:name>" + name + "</ads:name>" + start + "<ads:animals>"
        + records + "</ads:animals></ads:session>";
}

// The text of the document's element, empty without one.
QByteArray rulesElement(const QByteArray& document, const QByteArray& tag)
{
    const int from = document.indexOf("<" + tag + ">");
    const int to = document.indexOf("</" + tag + ">");
    return from < 0 || to < from ? QByteArray() : document.mid(from + tag.size() + 2, to - from - tag.size() - 2);
}

// The midnight the given number of days ago, as the session table stores it.
qint64 rulesMidnight(int daysAgo)
{
    return QDateTime(QDate::currentDate().addDays(-daysAgo), QTime(0, 0)).toSecsSinceEpoch();
}

// Writes into the board's database while the program is stopped: the
// statement run once for each row of values, in one transaction.
bool rulesWriteDb(const TestBoard& board, const QString& statement, const QList<QVariantList>& rows)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rules_write"));
        db.setDatabaseName(board.path(QStringLiteral("/mnt/nand/db")));
        QSqlQuery query(db);
        ok = db.open() && query.exec(QStringLiteral("BEGIN")) && query.prepare(statement);
        for (int r = 0; ok && r < rows.size(); ++r) {
            for (const QVariant& value : rows.at(r))
                query.addBindValue(value);
            ok = query.exec();
        }
        if (!ok)
            qWarning() << "rulesWriteDb -" << statement << query.lastError().text();
        ok = ok && query.exec(QStringLiteral("COMMIT"));
        query = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("rules_write"));
    return ok;
}

// A private mount namespace holding a small tmpfs over the board's NAND,
// filled with what the NAND held: the program is started inside it
// (launcher()), the test reads its files through path(). The NAND's files
// go back to the board when it ends (takeBack()).
class RulesSmallNand
{
public:
    RulesSmallNand(const TestBoard& board, qint64 room)
        : m_board(board)
    {
        const QString nand = board.path(QStringLiteral("/mnt/nand"));
        m_stage = board.path(QStringLiteral("/tmp/nand-stage"));
        QDir().mkpath(m_stage);
        // Filled first, then made as small as what it holds and the room.
        const QString script =
            QStringLiteral("cp -a '%1/.' '%2/' && mount -t tmpfs -o size=512m tmpfs '%1' && cp -a '%2/.' '%1/' "
                           "&& used=$(df -B1 --output=used '%1' | tail -1) && mount -o remount,size=$((used + %3)) "
                           "tmpfs '%1' && echo ready && exec sleep 100000")
                .arg(nand, m_stage)
                .arg(room);
        m_holder.setProcessChannelMode(QProcess::MergedChannels);
        m_holder.start(QStringLiteral("unshare"), {QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                                                   QStringLiteral("--mount"), QStringLiteral("sh"),
                                                   QStringLiteral("-c"), script});
        m_ready = m_holder.waitForStarted(5000)
            && QTest::qWaitFor([this] { return m_holder.readAll().contains("ready") || !isRunning(); }, 10000)
            && isRunning();
        if (!m_ready)
            qWarning() << "RulesSmallNand - no small NAND:" << m_holder.readAll();
    }
    ~RulesSmallNand() { takeBack(); }

    // Makes the NAND as small as what it holds now and the room.
    bool leaveRoom(qint64 room)
    {
        QProcess shrink;
        shrink.start(QStringLiteral("nsenter"),
                     {QStringLiteral("-t"), QString::number(m_holder.processId()), QStringLiteral("-U"),
                      QStringLiteral("-m"), QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                      QStringLiteral("used=$(df -B1 --output=used '%1' | tail -1) && mount -o remount,size=$((used + "
                                     "%2)) tmpfs '%1'")
                          .arg(m_board.path(QStringLiteral("/mnt/nand")))
                          .arg(room)});
        return shrink.waitForFinished(10000) && shrink.exitStatus() == QProcess::NormalExit && shrink.exitCode() == 0;
    }

    bool isReady() const { return m_ready; }
    bool isRunning() const { return m_holder.state() == QProcess::Running; }
    // The root through which the program's view is seen, and a board path
    // as the program in the namespace sees it.
    QString root() const { return QStringLiteral("/proc/%1/root").arg(m_holder.processId()); }
    QString path(const QString& boardPath) const { return root() + m_board.path(boardPath); }
    // A copy of the program's database as it stands, taken inside the
    // namespace: SQLite would resolve path()'s root link to "/" and open the
    // board's file outside the mount.
    QString dbSnapshot() const
    {
        const QString copy = m_board.path(QStringLiteral("/tmp/nand-db-snapshot"));
        QFile::remove(copy);
        QProcess backup;
        backup.setProcessChannelMode(QProcess::MergedChannels);
        backup.start(QStringLiteral("nsenter"),
                     {QStringLiteral("-t"), QString::number(m_holder.processId()), QStringLiteral("-U"),
                      QStringLiteral("-m"), QStringLiteral("--"), QStringLiteral("sqlite3"), QStringLiteral("-readonly"),
                      QStringLiteral("-cmd"), QStringLiteral(".timeout 5000"),
                      m_board.path(QStringLiteral("/mnt/nand/db")), QStringLiteral(".backup '%1'").arg(copy)});
        if (!backup.waitForFinished(30000) || backup.exitStatus() != QProcess::NormalExit || backup.exitCode() != 0)
            qWarning() << "RulesSmallNand::dbSnapshot - no copy:" << backup.readAll();
        return copy;
    }
    // The launcher script that starts the program inside the namespace.
    QString launcher() const
    {
        const QString script = m_board.path(QStringLiteral("/tmp/small-nand-launcher.sh"));
        QFile file(script);
        if (file.open(QIODevice::WriteOnly))
            // The working directory is entered again inside: the one the
            // launcher was given is the NAND's directory under the tmpfs.
            file.write(QStringLiteral("exec nsenter -t %1 -U -m -- sh -c 'cd \"$0\" && exec \"$1\" --board-root "
                                      "\"$2\"' \"$PWD\" \"$1\" \"$2\"\n")
                           .arg(m_holder.processId())
                           .toUtf8());
        return script;
    }
    // The NAND's files as the program left them, back on the board.
    void takeBack()
    {
        if (!isRunning())
            return;
        const QString nand = path(QStringLiteral("/mnt/nand"));
        QProcess copy;
        copy.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("rm -rf '%1' && mkdir '%1' && cp -a "
                                                                              "'%2/.' '%1/'")
                                                                   .arg(m_stage, nand)});
        copy.waitForFinished(30000);
        ::kill(static_cast<pid_t>(m_holder.processId()), SIGKILL);
        m_holder.waitForFinished(5000);
        copy.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("cp -a '%1/.' '%2/'")
                                                                   .arg(m_stage, m_board.path(QStringLiteral("/mnt/nand")))});
        copy.waitForFinished(30000);
    }

private:
    const TestBoard& m_board;
    QString m_stage;
    QProcess m_holder;
    bool m_ready = false;
};

} // namespace

class TestRecordRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sessionKeptOpenOverDaysGivesEachRecordOneRule();
    void sessionsPostedWithoutStartDatesGain();
    void readsWithinOneSecondCountAsTheEarlier();
    void weightOutsideTheScalesRangeIsRefused_data();
    void weightOutsideTheScalesRangeIsRefused();
    void recordKeyAtTheAnimalCapacityWritesNothing();
    void slicedWriteCutByAPowerLossIsToldAndNotWrittenTwice_data();
    void slicedWriteCutByAPowerLossIsToldAndNotWrittenTwice();
    void unitChangeOnAFullNandIsWholeOrNothing();
    void animalIndexRemadeOnAFullNandStays();
    void favouriteWhoseDrugsFillTheNand();
    void favouriteUsedOnAFullNandLeavesTheStoredSettings_data();
    void favouriteUsedOnAFullNandLeavesTheStoredSettings();

private:
    bool startProgram(SessionProgram& app);
    // A new program on the board, started through the small NAND's launcher.
    bool startOnSmallNand(TestBoard& board, RulesSmallNand& nand, std::unique_ptr<SessionProgram>* app,
                          const QByteArray& logTypes = {});
    WebApiReply web(const QByteArray& method, const QByteArray& target, const QByteArray& body = {},
                    const QList<QByteArray>& headers = {}, quint16 port = 0);
    // The animal's tag read, the load on the platform and the record key;
    // true once the weight is stored.
    bool record(SessionProgram& app, const QByteArray& eid, double kg);
    qint64 sessionNamed(const QByteArray& name) const;
    // kg -> lb on General Setup, by keys: home, Settings, the menu's second
    // page, General; down to the pounds box, Enter.
    bool choosePounds(SessionProgram& app);
    // The stored values of the animal's record in the session, by column.
    // weight -1: the animal's last record of the session.
    QVariantMap storedOf(const QByteArray& eid, qint64 session, double weight = -1) const;
    void compareStored(const QVariantMap& stored, const QVariantMap& expected, const char* what);

    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<SessionProgram> m_app;
    quint16 m_webPort = 0;
    QByteArray m_recordFailure;
};

void TestRecordRules::initTestCase()
{
    const QString board = sessionProgramOwnBoard(m_board, m_webPort, m_app);
    QVERIFY2(board.isEmpty(), qPrintable(board));
    QVERIFY(startProgram(*m_app));
    QByteArray animals;
    for (const QByteArray eid : {"982000000002101", "982000000002102", "982000000002103"})
        animals += "<ads:animal><ads:eid>" + eid + "</ads:eid></ads:animal>";
    QCOMPARE(web("POST", "/animals", rulesDocument("animals", animals)).status, 200);
}

void TestRecordRules::cleanupTestCase()
{
    if (m_app)
        m_app->kill();
}

bool TestRecordRules::startOnSmallNand(TestBoard& board, RulesSmallNand& nand, std::unique_ptr<SessionProgram>* app,
                                       const QByteArray& logTypes)
{
    if (!nand.isReady())
        return false;
    *app = std::make_unique<SessionProgram>(board);
    if (!logTypes.isEmpty())
        (*app)->addLogTypes(logTypes);
    (*app)->useLauncher(nand.launcher());
    (*app)->readNandThrough(nand.root(), [&nand] { return nand.dbSnapshot(); });
    return startProgram(**app);
}

bool TestRecordRules::startProgram(SessionProgram& app)
{
    app.addLogTypes("GUI|WIN|STATE");
    const char* step = "start";
    bool ok = app.start();
    if (ok) {
        step = "power-up zero";
        ok = app.waitForPowerUpZero();
    }
    if (ok) {
        step = "weighing screen";
        ok = app.openWeighingScreen() && app.load(0) && app.waitForIdBoxFocus(kRulesWaitMs);
    }
    if (!ok)
        qWarning() << "TestRecordRules::startProgram - no" << step << "; running" << app.isRunning() << "exit" << app.waitForExit(0)
                   << "; the launcher said" << app.launcherOutput();
    if (!ok) {
        for (const QByteArray& line : app.runLog().split('\n'))
            if (line.contains("[ERROR]") || line.contains("[WARNING]") || line.contains("weigh") || line.contains("F11"))
                qWarning() << "DEBUGLOG" << line.left(300);
    }
    return ok;
}

WebApiReply TestRecordRules::web(const QByteArray& method, const QByteArray& target, const QByteArray& body,
                                 const QList<QByteArray>& headers, quint16 port)
{
    WebApiClient client(port ? port : m_webPort);
    QList<QByteArray> lines = headers;
    if (!body.isEmpty())
        lines << "Content-Type: application/xml";
    return client.request(method, target, lines, body);
}

bool TestRecordRules::record(SessionProgram& app, const QByteArray& eid, double kg)
{
    m_recordFailure.clear();
    if (!app.readTag(eid, SessionProgram::TagTaken::Held) || !app.loadStable(kg)) {
        m_recordFailure = "the tag or the load was not taken";
        return false;
    }
    const bool recorded = app.pressKeys("F1") && QTest::qWaitFor(
                                                   [&] {
                                                       const QVariant weight = app.weightOf(eid);
                                                       return !weight.isNull()
                                                           && qAbs(weight.toDouble() - kg) <= kRulesToleranceKg;
                                                   },
                                                   kRulesWaitMs);
    if (!recorded)
        m_recordFailure = "no weight stored; the record holds " + app.weightOf(eid).toString().toLatin1();
    return recorded && app.stepOff();
}

qint64 TestRecordRules::sessionNamed(const QByteArray& name) const
{
    return m_app->dbValue(QStringLiteral("SELECT MAX(sessionid) FROM SessionTable WHERE sessionname = ?"),
                          {QString::fromLatin1(name)})
        .toLongLong();
}

QVariantMap TestRecordRules::storedOf(const QByteArray& eid, qint64 session, double weight) const
{
    const QStringList columns{QStringLiteral("weight"),          QStringLiteral("previousweight"),
                              QStringLiteral("weightgain"),      QStringLiteral("dailyweightgain"),
                              QStringLiteral("gaindays"),        QStringLiteral("totaldays"),
                              QStringLiteral("overallweightgain"), QStringLiteral("overalldailyweightgain")};
    SessionDbReader db(m_board->path(QStringLiteral("/mnt/nand/db")));
    const QList<QVariantList> rows = db.rows(
        QStringLiteral("SELECT w.%1 FROM WeightTable w JOIN AnimalTable a ON a.animalid = w.animalid WHERE a.eid = ? "
                       "AND w.sessionid = ? AND (? < 0 OR w.weight = ?) ORDER BY w.weightid DESC LIMIT 1")
            .arg(columns.join(QStringLiteral(", w."))),
        {QString::fromLatin1(eid), session, weight, weight});
    QVariantMap stored;
    if (rows.isEmpty())
        qWarning() << "TestRecordRules::storedOf - no record of" << eid << "in session" << session;
    for (int c = 0; c < columns.size() && !rows.isEmpty(); ++c)
        stored.insert(columns.at(c), rows.first().at(c));
    return stored;
}

void TestRecordRules::compareStored(const QVariantMap& stored, const QVariantMap& expected, const char* what)
{
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant value = stored.value(it.key());
        const bool same = it.value().isNull()
            ? value.isNull() || value.toString().isEmpty()
            : !value.isNull() && qAbs(value.toDouble() - it.value().toDouble()) <= kRulesGainTolerance;
        QVERIFY2(same, qPrintable(QStringLiteral("%1: %2 is %3, not %4")
                                      .arg(QLatin1String(what), it.key(), value.toString(), it.value().toString())));
    }
}

bool TestRecordRules::choosePounds(SessionProgram& app)
{
    if (!app.pressFor("F9", "home screen loaded") || !app.pressKeys("F7") || !app.pressKeys("F8")
        || !app.pressFor("F7", "general setup screen loaded"))
        return false;
    const auto focusOnPounds = [&] {
        const QByteArray log = app.runLog();
        const QByteArray last = log.mid(log.lastIndexOf("Focus changed from"));
        return last.left(last.indexOf('\n')).contains("to \"CustomCheckBox:generalSetupImperial\"");
    };
    for (int i = 0; i < 20 && !focusOnPounds(); ++i) {
        const int moves = app.countInRunLog("Focus changed from");
        if (!app.pressKeys("Down")
            || !QTest::qWaitFor([&] { return app.countInRunLog("Focus changed from") > moves; }, kRulesWaitMs))
            return false;
    }
    return focusOnPounds() && app.pressKeys("Enter");
}

void TestRecordRules::sessionKeptOpenOverDaysGivesEachRecordOneRule()
{
    const QByteArray eid = "982000000002101";
    // Weighed 200 kg in a session started 13 days ago; the unit's session,
    // kept open, started 3 days ago.
    QCOMPARE(web("POST", "/sessions", rulesDocument("sessions", rulesSession("Thirteen days ago", 13,
                                                                              rulesRecord(eid, "200", 13))))
                 .status,
             200);
    const qint64 earlier = sessionNamed("Thirteen days ago");
    QVERIFY(earlier > 0);
    const qint64 open = m_app->currentSessionId();
    m_app->stop();
    QVERIFY(rulesWriteDb(*m_board,
                         QStringLiteral("UPDATE SessionTable SET sessionstartdate = ?, sessionstarttime = '08:00:00' "
                                        "WHERE sessionid = ?"),
                         {{rulesMidnight(3) + 8 * 3600, open}}));
    QVERIFY(startProgram(*m_app));

    // Weighed again today, 212 kg: 12 kg over the 10 days between the
    // sessions' dates, whatever the record's own day.
    QVERIFY2(record(*m_app, eid, 212), m_recordFailure.constData());
    const QVariantMap tenDays{{"previousweight", 200.0}, {"weightgain", 12.0},   {"gaindays", 10.0},
                              {"dailyweightgain", 1.2},   {"totaldays", 10.0},   {"overallweightgain", 12.0},
                              {"overalldailyweightgain", 1.2}};
    compareStored(storedOf(eid, open), tenDays, "the record key's record");

    // The earlier weight corrected to 201 by a PUT with If-Match: the same
    // rule, 11 kg over the same 10 days.
    const QByteArray target = "/sessions/" + QByteArray::number(earlier);
    const WebApiReply read = web("GET", target);
    QCOMPARE(read.status, 200);
    QByteArray corrected = read.body;
    QCOMPARE(corrected.count("<ads:weight>200</ads:weight>"), 1);
    corrected.replace("<ads:weight>200</ads:weight>", "<ads:weight>201</ads:weight>");
    const WebApiReply put = web("PUT", target, corrected, {"If-Match: " + read.header("ETag")});
    QVERIFY2(put.status == 200, put.body.constData());
    compareStored(storedOf(eid, open),
                  {{"previousweight", 201.0}, {"weightgain", 11.0}, {"gaindays", 10.0}, {"dailyweightgain", 1.1}},
                  "after the correction");
}

void TestRecordRules::sessionsPostedWithoutStartDatesGain()
{
    const QByteArray eid = "982000000002102";
    // Two sessions a PC program posts without start dates: 200 kg 20 days
    // ago, 212 kg 10 days ago.
    const QByteArray sessions = rulesSession("Undated first", -1, rulesRecord(eid, "200", 20))
        + rulesSession("Undated second", -1, rulesRecord(eid, "212", 10));
    const WebApiReply posted = web("POST", "/sessions", rulesDocument("sessions", sessions));
    QVERIFY2(posted.status == 200, posted.body.constData());
    const qint64 first = sessionNamed("Undated first");
    const qint64 second = sessionNamed("Undated second");
    QVERIFY(first > 0 && second > 0);
    // Each starts on its record's day.
    QCOMPARE(m_app->dbValue(QStringLiteral("SELECT sessionstartdate FROM SessionTable WHERE sessionid = ?"), {first})
                 .toLongLong(),
             rulesMidnight(20));
    compareStored(storedOf(eid, second),
                  {{"previousweight", 200.0}, {"weightgain", 12.0}, {"gaindays", 10.0}, {"dailyweightgain", 1.2}},
                  "the second session's record");

    // A merge into the second session, later that day.
    const WebApiReply merged =
        web("POST", "/merge/sessions/" + QByteArray::number(second),
            rulesDocument("sessions", rulesSession("Undated second", -1, rulesRecord(eid, "214", 10, "10:00:00"))));
    QVERIFY2(merged.status == 200, merged.body.constData());
    compareStored(storedOf(eid, second, 214),
                  {{"previousweight", 200.0}, {"weightgain", 14.0}, {"dailyweightgain", 1.4}}, "the merged record");

    // Weighed on the unit, 240 kg: from the merged weight, and from the
    // first, over the days to the unit's session's date.
    QVERIFY2(record(*m_app, eid, 240), m_recordFailure.constData());
    const qint64 open = m_app->currentSessionId();
    const int opened = int(QDateTime::fromSecsSinceEpoch(
                               m_app->dbValue(QStringLiteral("SELECT sessionstartdate FROM SessionTable WHERE "
                                                             "sessionid = ?"),
                                              {open})
                                   .toLongLong())
                               .date()
                               .daysTo(QDate::currentDate()));
    compareStored(storedOf(eid, open),
                  {{"previousweight", 214.0},
                   {"weightgain", 26.0},
                   {"gaindays", double(10 - opened)},
                   {"dailyweightgain", 26.0 / (10 - opened)},
                   {"totaldays", double(20 - opened)},
                   {"overallweightgain", 40.0},
                   {"overalldailyweightgain", 40.0 / (20 - opened)}},
                  "the record key's record");
}

void TestRecordRules::readsWithinOneSecondCountAsTheEarlier()
{
    const QByteArray eid = "982000000002103";
    QCOMPARE(web("POST", "/sessions", rulesDocument("sessions", rulesSession("Read twice", 5,
                                                                              rulesRecord(eid, "300", 5))))
                 .status,
             200);
    const QByteArray target = "/sessions/" + QByteArray::number(sessionNamed("Read twice"));
    // Two reads with a merge between, within one second: the same creation
    // time. (A second that ends between them is tried again.)
    WebApiReply first;
    WebApiReply second;
    for (int attempt = 0; attempt < 10; ++attempt) {
        first = web("GET", target);
        const WebApiReply merged =
            web("POST", "/merge" + target, rulesDocument("sessions", rulesSession("Read twice", 5,
                                                                                 rulesRecord(eid, "90"))));
        QCOMPARE(merged.status, 200);
        second = web("GET", target);
        QCOMPARE(first.status, 200);
        QCOMPARE(second.status, 200);
        if (rulesElement(first.body, "ads:dateTimeCreated") == rulesElement(second.body, "ads:dateTimeCreated"))
            break;
    }
    QVERIFY(!rulesElement(first.body, "ads:dateTimeCreated").isEmpty());
    QCOMPARE(rulesElement(first.body, "ads:dateTimeCreated"), rulesElement(second.body, "ads:dateTimeCreated"));

    // A second client corrects 300 to 307 with If-Match on its read.
    QByteArray corrected = second.body;
    QCOMPARE(corrected.count("<ads:weight>300</ads:weight>"), 1);
    corrected.replace("<ads:weight>300</ads:weight>", "<ads:weight>307</ads:weight>");
    const WebApiReply put = web("PUT", target, corrected, {"If-Match: " + second.header("ETag")});
    QVERIFY2(put.status == 200, put.body.constData());
    // The first document, put back without If-Match: it counts as read
    // first, so the correction is newer than it.
    const WebApiReply stale = web("PUT", target, first.body);
    QCOMPARE(stale.status, 409);
    QVERIFY2(stale.body.contains(eid) && stale.body.contains("changed on the unit after the document was read"),
             stale.body.constData());
    QCOMPARE(m_app->dbValue(QStringLiteral("SELECT count(*) FROM WeightTable w JOIN AnimalTable a ON a.animalid = "
                                           "w.animalid WHERE a.eid = ? AND w.weight = 307"),
                            {QString::fromLatin1(eid)})
                 .toInt(),
             1);
}

void TestRecordRules::weightOutsideTheScalesRangeIsRefused_data()
{
    QTest::addColumn<QByteArray>("route"); // "post" a new session, "merge" into one
    QTest::addColumn<QByteArray>("weight");
    QTest::addColumn<int>("status");

    QTest::newRow("post, beyond any scale") << QByteArray("post") << QByteArray("1e30") << 400;
    QTest::newRow("post, beyond the scale's capacity") << QByteArray("post") << QByteArray("5556") << 400;
    QTest::newRow("post, below nothing") << QByteArray("post") << QByteArray("-50") << 400;
    QTest::newRow("merge, beyond the scale's capacity") << QByteArray("merge") << QByteArray("5556") << 400;
    QTest::newRow("merge, within it") << QByteArray("merge") << QByteArray("555") << 200;
}

// As the unit's own edit refuses a weight the scale cannot weigh, so does a
// document; the refusal names the field, and nothing of it is stored.
void TestRecordRules::weightOutsideTheScalesRangeIsRefused()
{
    QFETCH(QByteArray, route);
    QFETCH(QByteArray, weight);
    QFETCH(int, status);
    const QString count = QStringLiteral("SELECT count(*) FROM WeightTable");
    const int before = m_app->dbValue(count).toInt();
    const QByteArray document =
        rulesDocument("sessions", rulesSession("Out of range", 2, rulesRecord("982000000002103", weight)));
    const WebApiReply reply = route == "post"
        ? web("POST", "/sessions", document)
        : web("POST", "/merge/sessions/" + QByteArray::number(m_app->currentSessionId()), document);
    QCOMPARE(reply.status, status);
    if (status == 200) {
        QCOMPARE(m_app->dbValue(count).toInt(), before + 1);
        return;
    }
    QVERIFY2(reply.body.contains("Invalid Session Field: weight") && reply.body.contains("outside the scale's range"),
             reply.body.constData());
    QCOMPARE(m_app->dbValue(count).toInt(), before);
}

void TestRecordRules::recordKeyAtTheAnimalCapacityWritesNothing()
{
    // A unit holding the device's limit of animals.
    TestBoard board;
    const quint16 port = sessionProgramSetUpBoard(board);
    QVERIFY(port != 0);
    SessionProgram app(board);
    QVERIFY(startProgram(app));
    app.stop();
    QList<QVariantList> vids;
    for (int i = 0; i < kRulesAnimalCapacity; ++i)
        vids << QVariantList{QStringLiteral("V%1").arg(i)};
    QVERIFY(rulesWriteDb(board, QStringLiteral("INSERT INTO AnimalTable (vid) VALUES (?)"), vids));
    QVERIFY(startProgram(app));

    // A new animal's tag, 300 kg, the record key twice: refused with the
    // reason, nothing written.
    const QByteArray eid = "982000000002199";
    QVERIFY(app.readTag(eid));
    QVERIFY(app.loadStable(300));
    // The warning that shows "Not recorded: " and the reason.
    const QByteArray refused = "WeightNotRecordedWarning::eh_weightNotRecorded - \"the animal list is full\"";
    for (int press = 0; press < 2; ++press) {
        const int told = app.countInRunLog(refused);
        QVERIFY(app.pressKeys("F1"));
        QVERIFY2(QTest::qWaitFor([&] { return app.countInRunLog(refused) > told; }, kRulesWaitMs),
                 "the record key was not refused for the full animal list");
        QCOMPARE(app.dbValue(QStringLiteral("SELECT count(*) FROM WeightTable WHERE abs(weight) > 0")).toInt(), 0);
        // The refusal is acknowledged.
        QVERIFY(app.pressKeys("Enter"));
    }
    QVERIFY(app.stepOff());
    QCOMPARE(app.dbValue(QStringLiteral("SELECT count(*) FROM AnimalTable")).toInt(), kRulesAnimalCapacity);
    QCOMPARE(app.dbValue(QStringLiteral("SELECT count(*) FROM WeightTable WHERE abs(weight) > 0")).toInt(), 0);
    app.kill();
}

void TestRecordRules::slicedWriteCutByAPowerLossIsToldAndNotWrittenTwice_data()
{
    // A new session's document, one put over a stored session, or one
    // merged into it.
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("route");
    QTest::newRow("posted") << QByteArray("POST") << QByteArray("/sessions");
    QTest::newRow("put") << QByteArray("PUT") << QByteArray("/sessions");
    QTest::newRow("merged") << QByteArray("POST") << QByteArray("/merge/sessions");
}

void TestRecordRules::slicedWriteCutByAPowerLossIsToldAndNotWrittenTwice()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, route);
    TestBoard board;
    const quint16 port = sessionProgramSetUpBoard(board);
    QVERIFY(port != 0);
    auto app = std::make_unique<SessionProgram>(board);
    QVERIFY(startProgram(*app));
    // A thousand animals, and a session of four records of each.
    QByteArray animals;
    QByteArray records;
    QByteArray earlier;
    for (int i = 0; i < kRulesCutAnimals; ++i) {
        const QByteArray eid = "9820002" + QByteArray::number(i).rightJustified(8, '0');
        animals += "<ads:animal><ads:eid>" + eid + "</ads:eid></ads:animal>";
        records += rulesRecord(eid, QByteArray::number(300 + i % 90), 3);
        earlier += rulesRecord(eid, QByteArray::number(250 + i % 70), 10);
    }
    QCOMPARE(web("POST", "/animals", rulesDocument("animals", animals), {}, port).status, 200);
    // Each animal weighed in an earlier session: the cut slices' gains are
    // worked out from it, and the records check at the end works them out
    // again.
    QCOMPARE(web("POST", "/sessions", rulesDocument("sessions", rulesSession("Before", 10, earlier)), {}, port).status,
             200);
    const QByteArray document = rulesDocument("sessions", rulesSession("Cut", 3, records.repeated(4)));
    // The document's records stored: the stored session's own record put
    // over is of a weight no record of the document has.
    const QString stored = QStringLiteral("SELECT count(*) FROM WeightTable w JOIN SessionTable s ON s.sessionid = "
                                          "w.sessionid WHERE s.sessionname = 'Cut' AND w.weight <> 999");
    QByteArray target = "/sessions";
    if (method == "PUT" || route != target) {
        const QByteArray first = "9820002" + QByteArray::number(0).rightJustified(8, '0');
        QCOMPARE(web("POST", target, rulesDocument("sessions", rulesSession("Cut", 3, rulesRecord(first, "999", 3))), {},
                     port)
                     .status,
                 200);
        target = route + "/"
            + app->dbValue(QStringLiteral("SELECT sessionid FROM SessionTable WHERE sessionname = 'Cut'")).toByteArray();
    }
    // The power goes once some of its slices are written.
    WebApiClient writer(port);
    QVERIFY(writer.connectToServer());
    writer.send(WebApiClient::requestBytes(method, target, {"Content-Type: application/xml"}, document));
    int written = 0;
    QVERIFY(QTest::qWaitFor(
        [&] {
            written = app->dbValue(stored).toInt();
            return written > 0;
        },
        kRulesWaitMs));
    app->kill();
    written = SessionDbReader(board.path(QStringLiteral("/mnt/nand/db"))).value(stored).toInt();
    QVERIFY2(written > 0 && written < 4 * kRulesCutAnimals, qPrintable(QString::number(written)));

    // The next start tells of it; the same document sent again is answered
    // with what is stored, and nothing more is written.
    app = std::make_unique<SessionProgram>(board);
    QVERIFY(startProgram(*app));
    QVERIFY(app->runLog().contains("a sliced write was cut"));
    QVERIFY2(app->runLog().contains(QByteArray::number(written) + " of " + QByteArray::number(4 * kRulesCutAnimals)),
             "the start does not say how much was stored");
    const WebApiReply again = web(method, target, document, {}, port);
    QCOMPARE(again.status, 409);
    QVERIFY2(again.body.contains("written in part") && again.body.contains(QByteArray::number(written) + " of "),
             again.body.constData());
    QCOMPARE(app->dbValue(stored).toInt(), written);
    QCOMPARE(app->dbValue(QStringLiteral("SELECT count(*) FROM SessionTable WHERE sessionname = 'Cut'")).toInt(), 1);
    app->kill();
}

void TestRecordRules::unitChangeOnAFullNandIsWholeOrNothing()
{
    // A unit weighing in kg, with older sessions of a PC program's and a
    // weight in its current session.
    TestBoard board;
    const quint16 port = sessionProgramSetUpBoard(board);
    QVERIFY(port != 0);
    auto app = std::make_unique<SessionProgram>(board);
    QVERIFY(startProgram(*app));
    const QByteArray animals = "<ads:animal><ads:eid>982000000002201</ads:eid></ads:animal>";
    QCOMPARE(web("POST", "/animals", rulesDocument("animals", animals), {}, port).status, 200);
    QVERIFY2(record(*app, "982000000002201", 302), m_recordFailure.constData());
    const qint64 current = app->currentSessionId();
    const auto sessions = [](const QString& db) {
        SessionDbReader reader(db);
        return reader.value(QStringLiteral("SELECT count(*) || '|' || sum(ifnull(sessionenv, '') LIKE "
                                           "'%<weightUnits>%') FROM SessionTable"))
            .toString();
    };
    app->stop();
    // Older sessions, each with the drafting setup it was weighed with, as
    // the unit's own sessions keep it, and no unit named yet.
    QList<QVariantList> older;
    for (int s = 0; s < kRulesOlderSessions; ++s)
        older << QVariantList{QStringLiteral("Older %1").arg(s), rulesMidnight(400 - s),
                              QStringLiteral("<weightUnits>kg</weightUnits>"), current};
    QVERIFY(rulesWriteDb(board,
                         QStringLiteral("INSERT INTO SessionTable (sessionname, sessionstartdate, sessionenv, "
                                        "sessiondirty) SELECT ?, ?, replace(sessionenv, ?, ''), 'false' FROM "
                                        "SessionTable WHERE sessionid = ?"),
                         older));
    const QString before = sessions(board.path(QStringLiteral("/mnt/nand/db")));
    QVERIFY2(before.startsWith(QString::number(kRulesOlderSessions + 1) + QLatin1Char('|')), qPrintable(before));

    // The NAND full but for a little more than the settings document takes.
    const qint64 settingsBytes = QFileInfo(board.path(QStringLiteral("/mnt/nand/settings_current.kvfav"))).size();
    QVERIFY(settingsBytes > 0);
    RulesSmallNand nand(board, settingsBytes + kRulesRoomBeyondSettings);
    QVERIFY(startOnSmallNand(board, nand, &app));

    QVERIFY(choosePounds(*app));
    QVERIFY2(app->waitForLog(QStringLiteral("Weight units not changed: "), kRulesWaitMs),
             "the unit change was not refused");
    // Nothing of it is written: the settings keep kg, the sessions their
    // units, the current session its records.
    QFile settings(nand.path(QStringLiteral("/mnt/nand/settings_current.kvfav")));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY2(!settings.readAll().contains(">lb<"), "the settings document says lb");
    QCOMPARE(sessions(nand.dbSnapshot()), before);
    SessionDbReader small(nand.dbSnapshot());
    QCOMPARE(small.value(QStringLiteral("SELECT value FROM SettingTable WHERE key = "
                                        "'CurrentSessionModel_currentSession'"))
                 .toLongLong(),
             current);
    app->stop();
    nand.takeBack();

    // With room again the unit is still kg and the session records on; the
    // change is then made whole: every older session keeps kg, the records
    // go on in a new session in lb.
    app = std::make_unique<SessionProgram>(board);
    QVERIFY(startProgram(*app));
    QVERIFY2(record(*app, "982000000002201", 305), m_recordFailure.constData());
    QCOMPARE(app->currentSessionId(), current);
    QVERIFY(choosePounds(*app));
    QVERIFY(app->waitForLog(QStringLiteral("recording goes on in session"), kRulesWaitMs));
    QVERIFY(app->currentSessionId() != current);
    QCOMPARE(sessions(board.path(QStringLiteral("/mnt/nand/db"))),
             QStringLiteral("%1|%1").arg(kRulesOlderSessions + 2));
    QCOMPARE(app->dbValue(QStringLiteral("SELECT count(*) FROM SessionTable WHERE sessionenv LIKE "
                                         "'%<weightUnits>lb</weightUnits>%'"))
                 .toInt(),
             1);
    app->kill();
}

void TestRecordRules::animalIndexRemadeOnAFullNandStays()
{
    // A file of an older version, its animal index holding every record; the
    // start that makes it again finds no room for the journal of its pages:
    // the unit starts with the index it had, and the next start with room
    // makes it again.
    constexpr int kRecords = 30000;
    TestBoard board;
    board.waiveCheck("records", "records without an animal, as a PC program leaves them, fill the file");
    const quint16 port = sessionProgramSetUpBoard(board);
    QVERIFY(port != 0);
    auto app = std::make_unique<SessionProgram>(board);
    QVERIFY(startProgram(*app));
    const qint64 session = app->currentSessionId();
    QCOMPARE(web("POST", "/animals", rulesDocument("animals", "<ads:animal><ads:eid>982000000002301</ads:eid>"
                                                               "</ads:animal>"),
                 {}, port)
                 .status,
             200);
    const qint64 animal = app->dbValue(QStringLiteral("SELECT animalid FROM AnimalTable")).toLongLong();
    app->stop();
    QList<QVariantList> records;
    for (int r = 0; r < kRecords; ++r)
        records << QVariantList{r % 2 ? QVariant(animal) : QVariant(), session, 300 + r % 50};
    QVERIFY(rulesWriteDb(board, QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, weight) VALUES (?, ?, ?)"),
                         records));
    QVERIFY(rulesWriteDb(board, QStringLiteral("DROP INDEX animalidIdx"), {QVariantList()}));
    QVERIFY(rulesWriteDb(board, QStringLiteral("CREATE INDEX animalidIdx on WeightTable(animalid, sessionid)"),
                         {QVariantList()}));
    const QString index = QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = 'animalidIdx'");

    const qint64 settingsBytes = QFileInfo(board.path(QStringLiteral("/mnt/nand/settings_current.kvfav"))).size();
    RulesSmallNand nand(board, settingsBytes + kRulesRoomBeyondSettings);
    QVERIFY(startOnSmallNand(board, nand, &app));
    QCOMPARE(SessionDbReader(nand.dbSnapshot()).value(index).toString(),
             QStringLiteral("CREATE INDEX animalidIdx on WeightTable(animalid, sessionid)"));
    app->stop();
    nand.takeBack();

    app = std::make_unique<SessionProgram>(board);
    QVERIFY(startProgram(*app));
    QVERIFY(app->dbValue(index).toString().endsWith(QLatin1String("WHERE animalid IS NOT NULL")));
    app->stop();
}

// A favourite of many drugs used by keys while the NAND fills: the drugs
// stored are whole and in order, the farmer is told that the favourite was
// not used and the settings are put back, the unit weighs on, and no turn of
// the loop holds the unit (the board's loop check).
void TestRecordRules::favouriteWhoseDrugsFillTheNand()
{
    TestBoard board;
    const quint16 port = sessionProgramSetUpBoard(board);
    QVERIFY(port != 0);
    auto app = std::make_unique<SessionProgram>(board);
    QVERIFY(startProgram(*app));
    QCOMPARE(web("POST", "/favourites/fulldrugs.kvfav", sessionProgramDrugsFavourite("F-", kRulesFavouriteDrugs), {},
                 port)
                 .status,
             200);
    app->stop();
    RulesSmallNand nand(board, kRulesRoomForAFavourite);
    QVERIFY(startOnSmallNand(board, nand, &app, "FAVS|DB"));
    QVERIFY(app->waitForLog(QStringLiteral("the work after the first screen has ended"), kRulesWaitMs));
    QVERIFY(app->openFavourites(kRulesWaitMs));
    const auto stored = [&] {
        return SessionDbReader(nand.dbSnapshot())
            .rows(QStringLiteral("SELECT name, dosage FROM DrugAttributeTable WHERE name LIKE 'F-%' AND isdeleted = "
                                 "'false' ORDER BY drugid"));
    };
    QVERIFY(app->pressKeys("F4"));
    // Once the first drugs are in, the NAND is filled to the last byte, the
    // program held while it is.
    int seen = 0;
    QVERIFY(QTest::qWaitFor([&] { return (seen = stored().size()) >= kRulesDrugsBeforeFull; }, kRulesWaitMs));
    const auto pid = static_cast<pid_t>(app->processId());
    ::kill(pid, SIGSTOP);
    const bool filled = nand.leaveRoom(0);
    ::kill(pid, SIGCONT);
    QVERIFY(filled);
    QVERIFY2(seen < kRulesFavouriteDrugs, "the favourite was used whole before the NAND filled");
    QVERIFY2(app->waitForLog(QStringLiteral("Favourites::load failed for favourite= \"fulldrugs\""), kRulesWaitMs),
             "the farmer was not told");
    // The settings are put back: the stored ones do not show the
    // favourite's drugs on the form, and the unit weighs on.
    QFile settings(nand.path(QStringLiteral("/mnt/nand/settings_current.kvfav")));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY2(!settings.readAll().contains("F-0 Dosage"), "the favourite's form is stored");
    // The weigh key, pressed again while the message takes the keys: the
    // telemetry that would say the screen loaded has no room either.
    const int screens = app->countInRunLog(kRulesWeighingScreenShown);
    bool weighing = false;
    for (int press = 0; press < 10 && !weighing; ++press) {
        QVERIFY(app->pressKeys("F11"));
        weighing =
            QTest::qWaitFor([&] { return app->countInRunLog(kRulesWeighingScreenShown) > screens; }, kRulesWaitMs / 10);
    }
    QVERIFY2(weighing, "the unit does not weigh on");
    const QList<QVariantList> drugs = stored();
    QVERIFY2(drugs.size() >= seen && drugs.size() < kRulesFavouriteDrugs, qPrintable(QString::number(drugs.size())));
    for (int i = 0; i < drugs.size(); ++i) {
        QCOMPARE(drugs.at(i).at(0).toString(), QStringLiteral("F-%1").arg(i));
        QCOMPARE(drugs.at(i).at(1).toDouble(), double(i + 1));
    }
    app->kill();
}

// A favourite used by keys on a NAND without a byte of room: the farmer is
// told, and the unit shows the settings it has stored, now and after a
// restart. The automatic backup is itself listed as a favourite, older than
// what the unit holds.
void TestRecordRules::favouriteUsedOnAFullNandLeavesTheStoredSettings_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("downs");
    QTest::newRow("a favourite") << QByteArray("plain") << QByteArray();
    QTest::newRow("the automatic backup") << QByteArray("Settings Backup") << QByteArray("Down");
}

void TestRecordRules::favouriteUsedOnAFullNandLeavesTheStoredSettings()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, downs);
    const QByteArray kOff = "<backLight>off</backLight>";
    TestBoard board;
    const quint16 port = sessionProgramSetUpBoard(board);
    QVERIFY(port != 0);
    auto app = std::make_unique<SessionProgram>(board);
    app->addLogTypes("FAVS");
    QVERIFY(startProgram(*app));
    QCOMPARE(web("POST", "/favourites/plain.kvfav",
                 "<Korvath-Quorvel-Settings><Header><Name>plain</Name><Description>none</Description></Header>"
                 "<Settings><GeneralSettings version=\"1\"><backLight>on</backLight></GeneralSettings></Settings>"
                 "</Korvath-Quorvel-Settings>",
                 {}, port)
                 .status,
             200);
    const auto useFavourite = [&](const QByteArray& moves) {
        return app->openFavourites(kRulesWaitMs) && (moves.isEmpty() || app->pressKeys(moves)) && app->pressKeys("F4");
    };
    // Used once with room: the automatic backup holds the unit's settings
    // before it; then the unit's own change after it.
    QVERIFY(useFavourite({}));
    QVERIFY(app->waitForLog(QStringLiteral("Favourites::load  \"plain\""), kRulesWaitMs));
    QCOMPARE(web("POST", "/settings?backLight=BACK_LIGHT_OFF", {}, {}, port).status, 200);
    const auto shown = [&] { return web("GET", "/settings", {}, {}, port).body; };
    QVERIFY2(shown().contains(kOff), shown().constData());
    app->stop();
    RulesSmallNand nand(board, kRulesRoomBeyondSettings);
    QVERIFY(startOnSmallNand(board, nand, &app, "FAVS"));
    QVERIFY(app->waitForLog(QStringLiteral("the work after the first screen has ended"), kRulesWaitMs));
    QVERIFY(nand.leaveRoom(0));
    QVERIFY(useFavourite(downs));
    QVERIFY2(app->waitForLog(QStringLiteral("Favourites::load failed for favourite= \"%1\"").arg(QString(name)),
                             kRulesWaitMs),
             "the farmer was not told");
    QFile settings(nand.path(QStringLiteral("/mnt/nand/settings_current.kvfav")));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY2(settings.readAll().contains(kOff), "the stored settings changed");
    QVERIFY2(shown().contains(kOff), shown().constData());
    app->stop();
    QVERIFY(nand.leaveRoom(kRulesRoomBeyondSettings));
    QVERIFY(startOnSmallNand(board, nand, &app));
    QVERIFY2(shown().contains(kOff), shown().constData());
    app->stop();
}

QTEST_GUILESS_MAIN(TestRecordRules)
#include "tst_recordrules.moc"
