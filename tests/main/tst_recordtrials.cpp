// The records' trials on the running program, as a farmer and a PC program
// use the unit: animals weighed by EID, typed VID and the record key while a
// PC program reads, changes and puts back the session without If-Match; a
// session read and put back unchanged; and the power cut while an old weight
// is being changed by keys in the weighing screen's session table. Every
// weight the record key acknowledged is kept, and the gains stored with each
// record always follow from the stored weights and their sessions' dates.
//
// Small sizes by default; QUORVEL_TRIAL_FULL=1 runs the full ones (30
// animals, 20 power cuts).

#include "session_program.h"

#include "programchecks.h"

#include "../webapi/webapi_client.h"

#include <QDateTime>
#include <QSqlError>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QThread>

#include <atomic>
#include <cstdio>

namespace {

// Generous: the program shares a possibly busy machine.
constexpr int kTrialsWaitMs = 60000;
// The virtual cell's weights are shown to one division at most.
constexpr double kTrialsToleranceKg = 1.0;
// Gains are stored as text with one or two decimals; the trials' weights
// and days give exact values.
constexpr double kTrialsGainTolerance = 0.011;
// Seeded, so that a failing run can be repeated.
constexpr quint32 kTrialsSeed = 20261218;
// The power cut falls this long after the keypad took the Return.
constexpr int kTrialsCutEarliestMs = 20;
constexpr int kTrialsCutLatestMs = 110;
// The record key is pressed again when no weight was stored this long after
// it (a press refused with its reason is no acknowledged weight).
constexpr int kTrialsRecordWaitMs = 15000;
constexpr int kTrialsRecordPresses = 3;
// The PC program's pause between its rounds, and the longest time it takes
// to change a document it read before it puts it back.
constexpr int kTrialsPcPauseMs = 30;
constexpr int kTrialsPcShortestEditMs = 200;
constexpr int kTrialsPcLongestEditMs = 1500;

const QString kTrialsDb = QStringLiteral("/mnt/nand/db");
const QByteArray kTrialsFocusChanged = "Focus changed from";
const QByteArray kTrialsMenuShown = "Context menu shown";
// The session table's heading of its weight column, the table itself, and
// the cell editor that the weight cell's "Change" command opens.
const QByteArray kTrialsWeightHeading = "PushButtonWithToolTip:section1Header";
const QByteArray kTrialsTable = "SlidingTableView:DataTableWidgetView";
const QByteArray kTrialsCellEditor = "CustomLineEdit:\"";
// The weight cell's menu: view, move, change, delete.
const QByteArray kTrialsChangeEntry = "Down Down Enter";
// The show/hide list's row of the session table.
constexpr int kTrialsSessionTableRow = 26;

bool trialsFull()
{
    return qEnvironmentVariableIntValue("QUORVEL_TRIAL_FULL") == 1;
}

QByteArray trialsDocument(const QByteArray& tag, const QByteArray& content)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/><ads:"
        + tag + ">" + content + "</ads:" + tag + "></ads:body>";
}

QByteArray trialsRecord(const QByteArray& eid, double kg)
{
    return "<ads:animal><ads:animalId><ads:eid>" + eid + "</ads:eid></ads:animalId><ads:weight>"
        + QByteArray::number(kg) + "</ads:weight></ads:animal>";
}

// A session started at 08:00 the given number of days ago, with the records.
QByteArray trialsSession(const QByteArray& name, int daysAgo, const QByteArray& records)
{
    const QDateTime start(QDate::currentDate().addDays(-daysAgo), QTime(8, 0));
    return trialsDocument("sessions", "<ads:session sessionType=\"standard\"><ads:name>" + name + "</ads:name>"
                                          "<ads:startDate>" + start.toString(Qt::ISODate).toLatin1()
                                          + "</ads:startDate><ads:animals>" + records
                                          + "</ads:animals></ads:session>");
}

// Keys for each character of the text, separated by spaces.
QByteArray trialsKeysOf(const QByteArray& text)
{
    QByteArray keys;
    for (const char c : text)
        keys += QByteArray(1, c) + ' ';
    return keys.trimmed();
}

// A stored value as a number; an empty text is no value.
bool trialsNumber(const QVariant& value, double* number)
{
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return false;
    bool ok = false;
    *number = value.toString().toDouble(&ok);
    return ok;
}

// One weighed record of an animal: its session's start (days ago) and its
// weight, with its stored gains by column.
struct TrialsRecord
{
    qint64 weightId = 0;
    qint64 sessionId = 0;
    int daysAgo = 0;
    double weight = 0;
    QVariantMap stored;
};

const QStringList kTrialsGainColumns{QStringLiteral("previousweight"),         QStringLiteral("weightgain"),
                                     QStringLiteral("dailyweightgain"),        QStringLiteral("gaindays"),
                                     QStringLiteral("overallweightgain"),      QStringLiteral("overalldailyweightgain"),
                                     QStringLiteral("totaldays"),              QStringLiteral("previousweightgain"),
                                     QStringLiteral("previousdailyweightgain")};

// What the gains of each record must be from the weights alone, the
// animal's records in the order of their sessions (one record a session):
// the previous weight is that of the session before, the overall gain
// counts from the first; a record without an earlier weight has none.
QStringList trialsGainMismatches(const QList<TrialsRecord>& records)
{
    QStringList mismatches;
    for (int i = 0; i < records.size(); ++i) {
        const TrialsRecord& record = records.at(i);
        QVariantMap expected;
        for (const QString& column : kTrialsGainColumns)
            expected.insert(column, QVariant());
        if (i > 0) {
            const TrialsRecord& previous = records.at(i - 1);
            const TrialsRecord& first = records.first();
            const int days = previous.daysAgo - record.daysAgo;
            const int total = first.daysAgo - record.daysAgo;
            const double gain = record.weight - previous.weight;
            const double overall = record.weight - first.weight;
            expected.insert(QStringLiteral("previousweight"), previous.weight);
            expected.insert(QStringLiteral("weightgain"), gain);
            expected.insert(QStringLiteral("dailyweightgain"), gain / days);
            expected.insert(QStringLiteral("gaindays"), days);
            expected.insert(QStringLiteral("overallweightgain"), overall);
            expected.insert(QStringLiteral("overalldailyweightgain"), overall / total);
            expected.insert(QStringLiteral("totaldays"), total);
            if (i > 1) {
                const TrialsRecord& beforePrevious = records.at(i - 2);
                const double previousGain = previous.weight - beforePrevious.weight;
                expected.insert(QStringLiteral("previousweightgain"), previousGain);
                expected.insert(QStringLiteral("previousdailyweightgain"),
                                previousGain / (beforePrevious.daysAgo - previous.daysAgo));
            }
        }
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            double stored = 0;
            const bool has = trialsNumber(record.stored.value(it.key()), &stored);
            const bool wanted = it.value().isValid();
            if (has == wanted && (!has || qAbs(stored - it.value().toDouble()) <= kTrialsGainTolerance))
                continue;
            mismatches << QStringLiteral("record %1 (%2 kg, %3 days ago) %4: stored %5, from the weights %6")
                              .arg(record.weightId)
                              .arg(record.weight)
                              .arg(record.daysAgo)
                              .arg(it.key(), record.stored.value(it.key()).toString(),
                                   wanted ? QString::number(it.value().toDouble()) : QStringLiteral("none"));
        }
    }
    return mismatches;
}

// What the PC program did in its loop.
struct TrialsPcTally
{
    int reads = 0;
    int puts = 0;
    int changedRefusals = 0; // 409: a record changed after the read
    int busyRefusals = 0;    // 503 to a read or a put: an animal is being weighed
    QStringList unexpected;
    QByteArray lastName;
    // Each put: when its document had been read, when it was sent, and its
    // status.
    struct Round
    {
        qint64 readMs;
        qint64 putMs;
        int status;
    };
    QList<Round> rounds;
};

} // namespace

class TestRecordTrials : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void correctionOnTheUnitSurvivesAPutOfAnOlderReadAcrossARestart();
    void putLoopWithoutIfMatchKeepsEveryRecordedWeight();
    void sessionPutBackUnchangedKeepsEveryGain();
    void powerCutsDuringWeightEditLeaveGainsMatchingWeights();
    void layoutWrittenByKeysAfterAnotherProgramsWriteIsWhole();

private:
    WebApiReply web(const QByteArray& method, const QByteArray& target, const QByteArray& body = {},
                    const QList<QByteArray>& headers = {});
    bool postAnimals(const QList<QByteArray>& eids);
    qint64 postSession(const QByteArray& name, int daysAgo, const QByteArray& records);
    // The animal's weighed records, in the order of their sessions' starts.
    QList<TrialsRecord> recordsOf(const QByteArray& eid) const;

    bool startProgram();
    bool focusIs(const QByteArray& target) const;
    // Presses the key one at a time until the focus is on the target.
    bool moveFocus(const QByteArray& key, const QByteArray& target);
    bool pressAndLog(const QByteArray& keys, const QByteArray& logged);
    bool weighingReady();
    // An animal weighed as on the unit: its EID read, its VID typed, the
    // load on the platform and the record key; true once its weight is
    // stored (acknowledged).
    // The clock (when given) times the last press and the weight seen stored.
    bool weighAnimal(const QByteArray& eid, const QByteArray& vid, double kg, qint64 session,
                     const QElapsedTimer* clock = nullptr, qint64* taggedMs = nullptr, qint64* pressedMs = nullptr,
                     qint64* storedMs = nullptr);
    // The session table on the weighing screen, by keys on the show/hide
    // list, unless the current session's layout shows it.
    bool sessionTableShown() const;
    bool showSessionTable();
    // The session of the session list's row made current again by keys.
    bool reopenSession(int row, const QByteArray& name);
    // Opens the first row's weight cell editor in the weighing screen's
    // session table and types the weight, all but the closing Return.
    bool typeIntoFirstWeightCell(int kg);

    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<SessionProgram> m_app;
    quint16 m_webPort = 0;
};

void TestRecordTrials::initTestCase()
{
    m_board = std::make_unique<TestBoard>();
    QVERIFY(m_board->isValid());
    // Its own web API port: another test's program may hold the unit's.
    m_webPort = sessionProgramSetUpBoard(*m_board);
    QVERIFY(m_webPort != 0);
    QVERIFY(startProgram());
}

void TestRecordTrials::cleanupTestCase()
{
    if (m_app)
        m_app->kill();
}

bool TestRecordTrials::startProgram()
{
    if (m_app)
        m_app->kill();
    m_app = std::make_unique<SessionProgram>(*m_board);
    if (!m_app->exists())
        return false;
    m_app->addLogTypes("GUI|WIN|KEY");
    return m_app->start() && m_app->waitForPowerUpZero() && m_app->openWeighingScreen() && m_app->load(0)
        && weighingReady();
}

WebApiReply TestRecordTrials::web(const QByteArray& method, const QByteArray& target, const QByteArray& body,
                                  const QList<QByteArray>& headers)
{
    WebApiClient client(m_webPort);
    QList<QByteArray> lines = headers;
    if (!body.isEmpty())
        lines << "Content-Type: application/xml";
    return client.request(method, target, lines, body);
}

bool TestRecordTrials::postAnimals(const QList<QByteArray>& eids)
{
    QByteArray animals;
    for (const QByteArray& eid : eids)
        animals += "<ads:animal><ads:eid>" + eid + "</ads:eid></ads:animal>";
    const WebApiReply posted = web("POST", "/animals", trialsDocument("animals", animals));
    if (posted.status != 200)
        qWarning() << "TestRecordTrials::postAnimals" << posted.status << posted.body;
    return posted.status == 200;
}

qint64 TestRecordTrials::postSession(const QByteArray& name, int daysAgo, const QByteArray& records)
{
    const WebApiReply posted = web("POST", "/sessions", trialsSession(name, daysAgo, records));
    if (posted.status != 200) {
        qWarning() << "TestRecordTrials::postSession" << posted.status << posted.body;
        return -1;
    }
    return m_app->dbValue(QStringLiteral("SELECT MAX(sessionid) FROM SessionTable WHERE sessionname = ?"),
                          {QString::fromLatin1(name)})
        .toLongLong();
}

QList<TrialsRecord> TestRecordTrials::recordsOf(const QByteArray& eid) const
{
    SessionDbReader db(m_board->path(kTrialsDb));
    const QList<QVariantList> rows = db.rows(
        QStringLiteral("SELECT w.weightid, w.sessionid, s.sessionstartdate, w.weight, w.%1 FROM WeightTable w "
                       "JOIN AnimalTable a ON a.animalid = w.animalid JOIN SessionTable s ON s.sessionid = w.sessionid "
                       "WHERE a.eid = ? AND w.weight IS NOT NULL AND w.weight <> '' "
                       "ORDER BY CAST(s.sessionstartdate AS INTEGER), w.weightid")
            .arg(kTrialsGainColumns.join(QStringLiteral(", w."))),
        {QString::fromLatin1(eid)});
    QList<TrialsRecord> records;
    const QDate today = QDate::currentDate();
    for (const QVariantList& row : rows) {
        TrialsRecord record;
        record.weightId = row.at(0).toLongLong();
        record.sessionId = row.at(1).toLongLong();
        record.daysAgo = int(QDateTime::fromSecsSinceEpoch(row.at(2).toLongLong()).date().daysTo(today));
        record.weight = row.at(3).toDouble();
        for (int c = 0; c < kTrialsGainColumns.size(); ++c)
            record.stored.insert(kTrialsGainColumns.at(c), row.at(4 + c));
        records << record;
    }
    return records;
}

bool TestRecordTrials::focusIs(const QByteArray& target) const
{
    const QByteArray text = m_app->runLog();
    const int at = text.lastIndexOf(kTrialsFocusChanged);
    if (at < 0)
        return false;
    const int to = text.indexOf(" to \"", at);
    const int end = text.indexOf('\n', at);
    return to > at && text.mid(to + 5, end - to - 5).startsWith(target);
}

bool TestRecordTrials::moveFocus(const QByteArray& key, const QByteArray& target)
{
    // One press at a time, each waited for: a second press before the
    // focus has moved would pass the target.
    for (int i = 0; i < 12 && !focusIs(target); ++i) {
        if (!pressAndLog(key, kTrialsFocusChanged))
            return false;
    }
    return focusIs(target);
}

bool TestRecordTrials::pressAndLog(const QByteArray& keys, const QByteArray& logged)
{
    const int before = m_app->countInRunLog(logged);
    return m_app->pressKeys(keys)
        && QTest::qWaitFor([&] { return m_app->countInRunLog(logged) > before; }, kTrialsWaitMs);
}

bool TestRecordTrials::weighingReady()
{
    // The weighing screen takes animals once its ID box has the focus.
    return QTest::qWaitFor([this] { return focusIs("CustomLineEditWithFormatter:vid"); }, kTrialsWaitMs);
}

bool TestRecordTrials::weighAnimal(const QByteArray& eid, const QByteArray& vid, double kg, qint64 session,
                                   const QElapsedTimer* clock, qint64* taggedMs, qint64* pressedMs,
                                   qint64* storedMs)
{
    if (!weighingReady() || !m_app->readTag(eid))
        return false;
    if (clock && taggedMs)
        *taggedMs = clock->elapsed();
    if (!vid.isEmpty() && !m_app->pressKeys(trialsKeysOf(vid)))
        return false;
    if (!m_app->loadStable(kg))
        return false;
    const auto stored = [&] {
        const QVariant weight = m_app->weightOf(eid, session);
        return !weight.isNull() && !weight.toString().isEmpty()
            && qAbs(weight.toDouble() - kg) <= kTrialsToleranceKg;
    };
    for (int press = 0; press < kTrialsRecordPresses; ++press) {
        if (clock && pressedMs)
            *pressedMs = clock->elapsed();
        if (!m_app->pressKeys("F1"))
            return false;
        if (QTest::qWaitFor(stored, kTrialsRecordWaitMs)) {
            if (clock && storedMs)
                *storedMs = clock->elapsed();
            return m_app->stepOff();
        }
    }
    return false;
}

bool TestRecordTrials::sessionTableShown() const
{
    const QString shown = QStringLiteral("SELECT isvisible FROM FieldLayoutTable WHERE sessionid = ? AND columnname = ? "
                                         "AND layoutkey = 'DataEntryFormFieldLayout'");
    return m_app->dbValue(shown, {m_app->currentSessionId(), QStringLiteral("Session animals")}).toInt() == 1;
}

bool TestRecordTrials::showSessionTable()
{
    if (sessionTableShown())
        return true;
    // Home, Settings, "Information to display and record", the session
    // table's row, Show; back to weighing.
    if (!m_app->pressFor("F9", "home screen loaded"))
        return false;
    if (!pressAndLog("F7", "Softkey pressed: \"Settings\"")
        || !pressAndLog("F5", "Softkey pressed: \"Information to display and record\""))
        return false;
    for (int row = 0; row < kTrialsSessionTableRow; row += 10) {
        QByteArray keys = "Down";
        for (int more = row + 1; more < qMin(row + 10, kTrialsSessionTableRow); ++more)
            keys += " Down";
        if (!m_app->pressKeys(keys))
            return false;
    }
    if (!pressAndLog("F5", "Softkey pressed: \"Show\"") || !sessionTableShown())
        return false;
    return m_app->openWeighingScreen() && weighingReady();
}

bool TestRecordTrials::reopenSession(int row, const QByteArray& name)
{
    // Session, All Sessions (the newest session first); a column that is not
    // edited gives the row's menu as view, re-open, delete.
    if (!pressAndLog("F6", "Softkey pressed: \"Session\"") || !pressAndLog("F7", "Softkey pressed: \"All Sessions\"")
        || !QTest::qWaitFor([this] { return focusIs("SlidingTableView:SessionListTable"); }, kTrialsWaitMs))
        return false;
    QByteArray keys = "Right";
    for (int i = 0; i < row; ++i)
        keys += " Down";
    if (!m_app->pressKeys(keys) || !pressAndLog("Enter", kTrialsMenuShown)
        || !pressAndLog("Down Enter", "Reopened sessionname: "))
        return false;
    const QByteArray log = m_app->runLog();
    const int at = log.lastIndexOf("Reopened sessionname: ");
    if (!log.mid(at).startsWith("Reopened sessionname: \"" + name + "\"")) {
        qWarning() << "TestRecordTrials::reopenSession -" << log.mid(at, log.indexOf('\n', at) - at);
        return false;
    }
    return weighingReady();
}

bool TestRecordTrials::typeIntoFirstWeightCell(int kg)
{
    // From the weight column's heading into its first row; Return opens the
    // cell's menu, its "Change" entry the cell editor.
    const char* step = "the heading";
    bool ok = moveFocus("Down", kTrialsWeightHeading);
    if (ok) {
        step = "the table";
        ok = moveFocus("Down", kTrialsTable);
    }
    if (ok) {
        step = "the menu";
        ok = pressAndLog("Enter", kTrialsMenuShown);
    }
    if (ok) {
        step = "the editor";
        ok = m_app->pressKeys(kTrialsChangeEntry)
            && QTest::qWaitFor([this] { return focusIs(kTrialsCellEditor); }, kTrialsWaitMs);
    }
    if (ok) {
        step = "the typing";
        ok = m_app->pressKeys("Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace")
            && m_app->pressKeys(trialsKeysOf(QByteArray::number(kg)));
    }
    if (!ok) {
        const QByteArray log = m_app->runLog();
        qWarning() << "TestRecordTrials::typeIntoFirstWeightCell - no way to" << step << "; last focus:"
                   << log.mid(log.lastIndexOf(kTrialsFocusChanged), 200);
    }
    return ok;
}

// Run first, on the board's first session: its only record is the first
// row of the weighing screen's session table.
void TestRecordTrials::correctionOnTheUnitSurvivesAPutOfAnOlderReadAcrossARestart()
{
    const QByteArray eid = "982000000001101";
    QVERIFY(postAnimals({eid}));
    const qint64 session = m_app->currentSessionId();
    QVERIFY(weighAnimal(eid, {}, 200, session));
    // A PC program reads the session; the unit is switched off and on.
    const QByteArray target = "/sessions/" + QByteArray::number(session);
    const WebApiReply read = web("GET", target);
    QCOMPARE(read.status, 200);
    QVERIFY(startProgram());
    // On the unit the weight is corrected to 207 in the session table.
    QVERIFY(showSessionTable());
    QVERIFY(typeIntoFirstWeightCell(207));
    QVERIFY(m_app->pressKeys("Enter"));
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(m_app->weightOf(eid, session).toDouble() - 207) <= kTrialsToleranceKg,
                             kTrialsWaitMs);
    // The document read before, put back without If-Match: refused, naming
    // the record, and the correction stays.
    const WebApiReply put = web("PUT", target, read.body);
    QCOMPARE(put.status, 409);
    QVERIFY2(put.body.contains(eid) && put.body.contains("changed on the unit after the document was read"),
             put.body.constData());
    QVERIFY(qAbs(m_app->weightOf(eid, session).toDouble() - 207) <= kTrialsToleranceKg);
    // The next trial weighs from the weighing screen's ID box, not the table.
    QVERIFY(startProgram());
}

void TestRecordTrials::putLoopWithoutIfMatchKeepsEveryRecordedWeight()
{
    const int animals = trialsFull() ? 30 : 5;
    const qint64 session = m_app->currentSessionId();
    QVERIFY(session > 0);

    // The PC program: read the session, rename it, put it back without
    // If-Match; a refusal is answered by reading again.
    std::atomic<bool> stop{false};
    QMutex lock;
    TrialsPcTally tally;
    const quint16 port = m_webPort;
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QThread> pc(QThread::create([&stop, &lock, &tally, &clock, port, session] {
        const QByteArray target = "/sessions/" + QByteArray::number(session);
        const QRegularExpression named(QStringLiteral("<ads:name>[^<]*</ads:name>"));
        for (int round = 1; !stop.load(); ++round) {
            WebApiClient client(port);
            const WebApiReply read = client.request("GET", target);
            const qint64 readMs = clock.elapsed();
            if (read.status != 200) {
                QMutexLocker locked(&lock);
                if (read.status == 503)
                    ++tally.busyRefusals;
                else
                    tally.unexpected << QStringLiteral("GET %1: %2").arg(read.status).arg(QString::fromUtf8(read.body));
                QThread::msleep(kTrialsPcPauseMs);
                continue;
            }
            QThread::msleep(QRandomGenerator::global()->bounded(kTrialsPcShortestEditMs, kTrialsPcLongestEditMs));
            const QByteArray name = "PC round " + QByteArray::number(round);
            QString document = QString::fromUtf8(read.body);
            document.replace(named, QStringLiteral("<ads:name>%1</ads:name>").arg(QString::fromLatin1(name)));
            WebApiClient writer(port);
            const qint64 putMs = clock.elapsed();
            const WebApiReply put =
                writer.request("PUT", target, {"Content-Type: application/xml"}, document.toUtf8());
            QMutexLocker locked(&lock);
            ++tally.reads;
            tally.rounds.append({readMs, putMs, put.status});
            if (put.status == 200) {
                ++tally.puts;
                tally.lastName = name;
            } else if (put.status == 409) {
                ++tally.changedRefusals;
            } else if (put.status == 503) {
                ++tally.busyRefusals;
            } else {
                tally.unexpected << QStringLiteral("PUT %1: %2").arg(put.status).arg(QString::fromUtf8(put.body));
            }
            locked.unlock();
            QThread::msleep(kTrialsPcPauseMs);
        }
    }));
    pc->start();

    QList<QPair<QByteArray, double>> weighed;
    QHash<QByteArray, QByteArray> vids;
    QStringList notAcknowledged;
    // When each animal's tag was read (its record opens), its record key
    // pressed and its weight seen stored.
    struct Recorded
    {
        qint64 taggedMs;
        qint64 pressedMs;
        qint64 storedMs;
    };
    QList<Recorded> recorded;
    for (int i = 0; i < animals; ++i) {
        const QByteArray eid = "9820000000011" + QByteArray::number(10 + i);
        const QByteArray vid = QByteArray::number(500 + i);
        const double kg = 240 + 7 * i;
        Recorded times{0, 0, 0};
        if (weighAnimal(eid, vid, kg, session, &clock, &times.taggedMs, &times.pressedMs, &times.storedMs)) {
            weighed << qMakePair(eid, kg);
            vids.insert(eid, vid);
            recorded << times;
        } else {
            notAcknowledged << QString::fromLatin1(eid);
        }
        if (!m_app->isRunning())
            break;
    }
    stop = true;
    pc->wait();

    QStringList lost;
    for (const auto& animal : qAsConst(weighed)) {
        const QVariant weight = m_app->weightOf(animal.first, session);
        if (weight.isNull() || weight.toString().isEmpty() || qAbs(weight.toDouble() - animal.second) > kTrialsToleranceKg)
            lost << QStringLiteral("%1: %2 kg acknowledged, %3 stored")
                        .arg(QString::fromLatin1(animal.first))
                        .arg(animal.second)
                        .arg(weight.isNull() ? QStringLiteral("NULL") : weight.toString());
        // The record's animal carries both IDs it was weighed with.
        const QVariant vid = m_app->dbValue(QStringLiteral("SELECT vid FROM AnimalTable WHERE eid = ?"),
                                            {QString::fromLatin1(animal.first)});
        if (vid.toByteArray() != vids.value(animal.first))
            lost << QStringLiteral("%1: VID %2 typed, %3 stored")
                        .arg(QString::fromLatin1(animal.first), QString::fromLatin1(vids.value(animal.first)),
                             vid.toString());
    }
    // The puts whose document was read before a record key and sent after
    // its weight was stored: each met a record weighed after its read; those
    // read after the tag met a record that was open at the read.
    int straddling = 0;
    int straddlingTaken = 0;
    int openAtRead = 0;
    int openAtReadTaken = 0;
    for (const TrialsPcTally::Round& round : qAsConst(tally.rounds)) {
        for (const Recorded& animal : qAsConst(recorded)) {
            if (round.readMs < animal.pressedMs && round.putMs > animal.storedMs) {
                ++straddling;
                straddlingTaken += round.status == 200 ? 1 : 0;
                if (round.readMs > animal.taggedMs) {
                    ++openAtRead;
                    openAtReadTaken += round.status == 200 ? 1 : 0;
                }
                break;
            }
        }
    }
    std::fprintf(stderr,
                 "trial 1: %d of %d weights acknowledged, %d of them kept; the PC program read %d times, put %d, "
                 "refused %d changed after the read, %d busy; %d puts read before a record key and sent after its "
                 "weight was stored (%d of them taken), %d of them read while that record was open (%d taken)\n",
                 int(weighed.size()), animals, int(weighed.size() - lost.size()), tally.reads, tally.puts,
                 tally.changedRefusals, tally.busyRefusals, straddling, straddlingTaken, openAtRead, openAtReadTaken);
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));
    QVERIFY2(notAcknowledged.isEmpty(), qPrintable(QStringLiteral("not recorded: ") + notAcknowledged.join(' ')));
    QVERIFY2(tally.unexpected.isEmpty(), qPrintable(tally.unexpected.join(QLatin1Char('\n'))));
    // The PC program's own change went in between the animals.
    QVERIFY(tally.puts > 0);
    QCOMPARE(m_app->dbValue(QStringLiteral("SELECT sessionname FROM SessionTable WHERE sessionid = ?"), {session})
                 .toByteArray(),
             tally.lastName);
}

void TestRecordTrials::sessionPutBackUnchangedKeepsEveryGain()
{
    // Weighed ten days ago (a session a PC program posted) and now by keys.
    const QList<QPair<QByteArray, QPair<double, double>>> animals{
        {"982000000001201", {200, 212}}, {"982000000001202", {251, 263}}, {"982000000001203", {300, 291}}};
    QByteArray earlierRecords;
    QList<QByteArray> eids;
    for (const auto& animal : animals) {
        earlierRecords += trialsRecord(animal.first, animal.second.first);
        eids << animal.first;
    }
    QVERIFY(postAnimals(eids));
    const qint64 earlier = postSession("Ten days ago", 10, earlierRecords);
    QVERIFY(earlier > 0);
    const qint64 current = m_app->currentSessionId();
    for (const auto& animal : animals)
        QVERIFY2(weighAnimal(animal.first, {}, animal.second.second, current), animal.first.constData());

    const auto gainsNow = [&] {
        QList<QList<TrialsRecord>> all;
        for (const auto& animal : animals)
            all << recordsOf(animal.first);
        return all;
    };
    const QList<QList<TrialsRecord>> before = gainsNow();
    for (const QList<TrialsRecord>& records : before) {
        QCOMPARE(records.size(), 2);
        const QStringList mismatches = trialsGainMismatches(records);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QLatin1Char('\n'))));
    }

    // Each session read and put back unchanged, without and with If-Match.
    for (const qint64 session : {current, earlier}) {
        for (const bool ifMatch : {false, true}) {
            const QByteArray target = "/sessions/" + QByteArray::number(session);
            const WebApiReply read = web("GET", target);
            QCOMPARE(read.status, 200);
            QList<QByteArray> headers;
            if (ifMatch)
                headers << "If-Match: " + read.header("ETag");
            const WebApiReply put = web("PUT", target, read.body, headers);
            QVERIFY2(put.status == 200, put.body.constData());
            const QList<QList<TrialsRecord>> after = gainsNow();
            for (int a = 0; a < after.size(); ++a) {
                QCOMPARE(after.at(a).size(), before.at(a).size());
                for (int r = 0; r < after.at(a).size(); ++r) {
                    QCOMPARE(after.at(a).at(r).weight, before.at(a).at(r).weight);
                    for (const QString& column : kTrialsGainColumns)
                        QVERIFY2(after.at(a).at(r).stored.value(column).toString()
                                     == before.at(a).at(r).stored.value(column).toString(),
                                 qPrintable(QStringLiteral("session %1 put back%2: %3 of record %4 was %5, now %6")
                                                .arg(session)
                                                .arg(ifMatch ? " with If-Match" : "")
                                                .arg(column)
                                                .arg(after.at(a).at(r).weightId)
                                                .arg(before.at(a).at(r).stored.value(column).toString(),
                                                     after.at(a).at(r).stored.value(column).toString())));
                }
            }
        }
    }
}

void TestRecordTrials::powerCutsDuringWeightEditLeaveGainsMatchingWeights()
{
    const int cuts = trialsFull() ? 20 : 3;
    // Three sessions ten days apart that PC programs posted; the oldest is
    // reopened, and its weights are changed on the weighing screen.
    const QList<QByteArray> eids{"982000000001301", "982000000001302", "982000000001303"};
    const QList<QList<double>> weights{{200, 215, 236}, {240, 252, 270}, {280, 300, 318}};
    const QList<int> daysAgo{30, 20, 10};
    const QList<QByteArray> names{"Spring", "Summer", "Autumn"};
    QVERIFY(postAnimals(eids));
    QList<qint64> sessions;
    for (int s = 0; s < names.size(); ++s) {
        QByteArray records;
        for (int a = 0; a < eids.size(); ++a)
            records += trialsRecord(eids.at(a), weights.at(a).at(s));
        sessions << postSession(names.at(s), daysAgo.at(s), records);
        QVERIFY(sessions.last() > 0);
    }
    const auto weightsOfOldest = [&] {
        QMap<qint64, double> stored;
        SessionDbReader db(m_board->path(kTrialsDb));
        for (const QVariantList& row :
             db.rows(QStringLiteral("SELECT weightid, weight FROM WeightTable WHERE sessionid = ?"), {sessions.first()}))
            stored.insert(row.at(0).toLongLong(), row.at(1).toDouble());
        return stored;
    };
    const auto checkGains = [&](const QString& when) {
        for (const QByteArray& eid : eids) {
            const QList<TrialsRecord> records = recordsOf(eid);
            QVERIFY2(records.size() == 3, qPrintable(when + QStringLiteral(": ") + QString::number(records.size())));
            const QStringList mismatches = trialsGainMismatches(records);
            QVERIFY2(mismatches.isEmpty(),
                     qPrintable(when + QStringLiteral(", ") + QString::fromLatin1(eid) + QStringLiteral(":\n")
                                + mismatches.join(QLatin1Char('\n'))));
        }
    };
    checkGains(QStringLiteral("as posted"));
    if (QTest::currentTestFailed())
        return;
    // The list shows the newest session first.
    QVERIFY(reopenSession(names.size() - 1, names.first()));
    QCOMPARE(m_app->currentSessionId(), sessions.first());
    QVERIFY(showSessionTable());
    QRandomGenerator random(kTrialsSeed);
    int oldKept = 0;
    int newKept = 0;
    QStringList delays;
    for (int cut = 0; cut < cuts; ++cut) {
        const QMap<qint64, double> before = weightsOfOldest();
        // An even weight keeps the overall daily gain exact.
        int kg = 0;
        do
            kg = 150 + 2 * int(random.bounded(60));
        while (std::find(before.cbegin(), before.cend(), double(kg)) != before.cend());
        QVERIFY2(typeIntoFirstWeightCell(kg), qPrintable(QStringLiteral("cut %1").arg(cut)));
        // The Return that ends the edit, and the cut once the keypad took it.
        QVERIFY(m_board->writeFile(QStringLiteral("/sim/keys"), "Enter\n"));
        QElapsedTimer taken;
        taken.start();
        while (QFileInfo(m_board->path(QStringLiteral("/sim/keys"))).size() != 0 && taken.elapsed() < kTrialsWaitMs)
            QThread::usleep(200);
        const int delay = int(random.bounded(kTrialsCutEarliestMs, kTrialsCutLatestMs + 1));
        QThread::msleep(delay);
        m_app->kill();
        delays << QString::number(delay);

        QVERIFY2(startProgram(), qPrintable(QStringLiteral("restart after cut %1").arg(cut)));
        // The session was posted by a PC program: the start's repair of its
        // layouts keeps the session table on the weighing screen.
        QVERIFY2(sessionTableShown(), qPrintable(QStringLiteral("restart after cut %1").arg(cut)));
        QCOMPARE(m_app->dbValue(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(m_app->currentSessionId(), sessions.first());
        const QMap<qint64, double> after = weightsOfOldest();
        QCOMPARE(after.keys(), before.keys());
        QList<qint64> changed;
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (it.value() != before.value(it.key()))
                changed << it.key();
        }
        QVERIFY2(changed.size() <= 1, qPrintable(QStringLiteral("cut %1: %2 weights changed").arg(cut).arg(changed.size())));
        if (changed.isEmpty()) {
            ++oldKept;
        } else {
            QCOMPARE(after.value(changed.first()), double(kg));
            ++newKept;
        }
        checkGains(QStringLiteral("after cut %1 (%2 ms, %3)").arg(cut).arg(delay).arg(changed.isEmpty() ? "old" : "new"));
        // Every record of the board, not only the trial's animals'.
        const QStringList faults = ProgramChecks::recordsCheck(*m_board);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("after cut %1: ").arg(cut) + faults.join(QLatin1Char('\n'))));
        if (QTest::currentTestFailed())
            return;
    }
    std::fprintf(stderr,
                 "trial 3: %d cuts, %d left the old weight, %d the new one; cut delays %s ms\n", cuts, oldKept,
                 newKept, qPrintable(delays.join(QLatin1Char(' '))));

    // The same edit without a cut changes the weight and the later gains.
    const QMap<qint64, double> before = weightsOfOldest();
    int kg = 196;
    while (std::find(before.cbegin(), before.cend(), double(kg)) != before.cend())
        kg += 2;
    QVERIFY(typeIntoFirstWeightCell(kg));
    QVERIFY(m_app->pressKeys("Enter"));
    QTRY_VERIFY_WITH_TIMEOUT(weightsOfOldest().values().contains(double(kg)), kTrialsWaitMs);
    checkGains(QStringLiteral("after an edit without a cut"));
}

void TestRecordTrials::layoutWrittenByKeysAfterAnotherProgramsWriteIsWhole()
{
    const qint64 session = m_app->currentSessionId();
    const auto shown = [&] {
        QStringList columns;
        SessionDbReader db(m_app->dbPath());
        for (const QVariantList& row :
             db.rows(QStringLiteral("SELECT columnname FROM FieldLayoutTable WHERE sessionid = ? AND layoutkey = "
                                    "'DataEntryFormFieldLayout' AND isvisible = 1 ORDER BY fieldorder"),
                     {session}))
            columns << row.value(0).toString();
        return columns;
    };
    const auto toggleSessionTable = [&] {
        return pressAndLog("F5", sessionTableShown() ? "Softkey pressed: \"Hide\"" : "Softkey pressed: \"Show\"");
    };
    // Home, Settings, "Information to display and record", the session
    // table's row shown or hidden and back, so that the layout is stored;
    // then once more, so that the program has just written it.
    QVERIFY(m_app->pressFor("F9", "home screen loaded"));
    QVERIFY(pressAndLog("F7", "Softkey pressed: \"Settings\""));
    QVERIFY(pressAndLog("F5", "Softkey pressed: \"Information to display and record\""));
    for (int row = 0; row < kTrialsSessionTableRow; ++row)
        QVERIFY(m_app->pressKeys("Down"));
    const bool tableShown = sessionTableShown();
    QVERIFY(toggleSessionTable());
    QTRY_VERIFY_WITH_TIMEOUT(sessionTableShown() != tableShown, kTrialsWaitMs);
    QVERIFY(toggleSessionTable());
    QTRY_VERIFY_WITH_TIMEOUT(sessionTableShown() == tableShown, kTrialsWaitMs);
    const QStringList before = shown();
    QVERIFY(before.size() > 1);
    QVERIFY(toggleSessionTable());
    QTRY_VERIFY_WITH_TIMEOUT(shown() != before, kTrialsWaitMs);
    // Another program removes a row of the layout.
    const QString connection = QStringLiteral("another program");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(m_app->dbPath());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        QVERIFY(db.open());
        QSqlQuery removal(db);
        QVERIFY(removal.prepare(QStringLiteral("DELETE FROM FieldLayoutTable WHERE sessionid = ? AND layoutkey = "
                                               "'DataEntryFormFieldLayout' AND columnname = ?")));
        removal.addBindValue(session);
        removal.addBindValue(before.first());
        QVERIFY2(removal.exec() && removal.numRowsAffected() == 1, qPrintable(removal.lastError().text()));
    }
    QSqlDatabase::removeDatabase(connection);
    // Toggled back by keys: the layout is stored as the screen has it, the
    // removed row too.
    QVERIFY(toggleSessionTable());
    QTRY_COMPARE_WITH_TIMEOUT(shown(), before, kTrialsWaitMs);
    // The file holds nothing of the writer's own: another program without
    // the program's functions writes the table (above) between runs too.
    QCOMPARE(m_app->dbValue(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name GLOB 'quorvel_*'")).toInt(),
             0);
    QVERIFY(m_app->openWeighingScreen() && weighingReady());
}

QTEST_GUILESS_MAIN(TestRecordTrials)
#include "tst_recordtrials.moc"
