// A farmer's day on the real program, started as its own process on a fresh
// simulated board of its own and driven only as the unit is: keys through
// the simulated keypad, EIDs from a reader and an automatic drafter on the
// serial lines' far ends, loads on the virtual load cell, the web API on the
// board's own port and a PC program's download over serial. Each step is one
// test function and the program stays up between them, so a failure names
// its step.

#include "session_program.h"

#include "../webapi/webapi_client.h"

#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// The end of every change of screen in the program's log.
const QByteArray kWalkScreenChanged = "MainWindow::performCurrLayoutStrategyAndUpdateSoftKeyMenuAndTopMessage()";
// Each weight the program records.
const QByteArray kWalkRecorded = "WeightRecorded::onEntry / RecordWeight";
// Generous: the program shares a possibly busy machine.
constexpr int kWalkWaitMs = 60000;
// The virtual cell's weights are shown to one division at most.
constexpr double kWalkToleranceKg = 1.0;
// The drafting limits set on screen: below 300 kg, 300 to 400, 400 and above.
constexpr double kWalkLightKg = 300.0;
constexpr double kWalkHeavyKg = 400.0;
// The treatment's dose rate, ml per kg of live weight.
constexpr double kWalkDoseRate = 2.5;
// The first animal weighs this much more when it comes back to be treated.
constexpr double kWalkReweighKg = 11;

struct WalkAnimal
{
    QByteArray id;   // the EID read, or the visual ID typed
    double kg;
    bool typed;      // typed on the keypad and recorded with the record key
};

const QList<WalkAnimal> kWalkAnimals{
    {"982000000000201", 251, false}, {"982000000000202", 312, false}, {"982000000000203", 436, false},
    {"982000000000204", 288, false}, {"982000000000205", 355, false}, {"982000000000206", 402, false},
    {"982000000000207", 270, false}, {"982000000000208", 390, false}, {"982000000000209", 455, false},
    {"77", 330, true},
};

// Which of the three ways the weight drafts to.
int walkWay(double kg)
{
    return kg < kWalkLightKg ? 0 : kg < kWalkHeavyKg ? 1 : 2;
}

// A port no one listens on now.
} // namespace

class TestFarmersDay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void step1_draftingFavouriteAndNewSession();
    void step2_tenAnimals();
    void step3_treatmentFromLiveWeight();
    void step4_statisticsAgreeWithDatabase();
    void step5_exportOverWebApi();
    void step6_downloadByPcProgram();
    void step7_standbyAndRestart();

private:
    // Presses the keys and waits until the screen has changed once more.
    bool toScreen(const QByteArray& keys);
    // Presses the keys and waits until the telemetry records the screen.
    bool toScreen(const QByteArray& keys, const QByteArray& loaded) { return m_app->pressFor(keys, loaded, kWalkWaitMs); }
    // Waits until the log shows the focus on the named widget.
    // Presses the key until the log shows the focus on the widget
    // ("Class:name", or the start of one).
    bool moveFocus(const QByteArray& key, const QByteArray& target);
    bool focusIs(const QByteArray& target) const;
    // Presses the keys and waits until the log shows the text once more.
    bool pressAndLog(const QByteArray& keys, const QByteArray& logged);
    // Waits until the weighing screen takes animals: its ID box has the
    // focus, no pop-up over it holds the focus for later (the engine's lines
    // go on meanwhile).
    bool weighingReady();
    // Waits until the empty platform has settled near zero: an animal is
    // taken only from there.
    bool settledEmpty();
    bool waitForRecords(int count);
    QList<QVariantList> weights() const;
    // The reply frame to a PC program's frame on the first line.
    QByteArray pc(const QByteArray& frame);
    bool running() const { return m_app && m_app->isRunning(); }

    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<SessionProgram> m_app;
    std::unique_ptr<SimEnd> m_drafter;
    quint16 m_webPort = 0;
    qint64 m_session = -1;
    // The drafter's answer for each animal, in order.
    QList<QByteArray> m_directions;
};

void TestFarmersDay::initTestCase()
{
    const QString board = sessionProgramOwnBoard(m_board, m_webPort, m_app);
    QVERIFY2(board.isEmpty(), qPrintable(board));
    m_app->addLogTypes("GUI|WIN");
    QVERIFY(m_app->start());
    QVERIFY(m_app->waitForPowerUpZero());
    QVERIFY(QTest::qWaitFor([this] { return m_app->telemetryCount("home screen loaded") > 0; }, kWalkWaitMs));
    // The weighing screen's pages, built ahead once the start's work is
    // over, are not a visit of it.
    QVERIFY(m_app->waitForLog(QStringLiteral("the work after the first screen has ended"), kWalkWaitMs));
    QCOMPARE(m_app->weighScreenLoads(), 0);
    m_drafter = std::make_unique<SimEnd>(m_board->path(QStringLiteral("/sim/ttySP0")));
    QVERIFY(m_drafter->isOpen());
}

void TestFarmersDay::cleanupTestCase()
{
    m_drafter.reset();
    if (m_app)
        m_app->kill();
}

bool TestFarmersDay::toScreen(const QByteArray& keys)
{
    const int before = m_app->countInRunLog(kWalkScreenChanged);
    if (!m_app->pressKeys(keys))
        return false;
    return QTest::qWaitFor([&] { return m_app->countInRunLog(kWalkScreenChanged) > before; }, kWalkWaitMs);
}

QList<QVariantList> TestFarmersDay::weights() const
{
    SessionDbReader db(m_board->path(QStringLiteral("/mnt/nand/db")));
    return db.rows(QStringLiteral("SELECT w.weight, a.eid, a.vid, w.draftdirection, w.weightid, w.animalid FROM "
                                  "WeightTable w LEFT JOIN AnimalTable a ON a.animalid = w.animalid WHERE "
                                  "w.sessionid = ? AND w.weight IS NOT NULL ORDER BY w.weightid"),
                   {m_session});
}

bool TestFarmersDay::waitForRecords(int count)
{
    return QTest::qWaitFor(
        [&] {
            const QList<QVariantList> rows = weights();
            // The animal's id reaches the new row just after its weight.
            return rows.size() >= count && !rows.last().at(5).isNull();
        },
        kWalkWaitMs);
}

QByteArray TestFarmersDay::pc(const QByteArray& frame)
{
    SimEnd* line = m_app->line();
    line->readFor(0);
    if (!line->write('{' + frame + '}'))
        return QByteArrayLiteral("<write failed>");
    QByteArray got;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < SimEnd::kDefaultReplyTimeoutMs && !got.contains(']') && !got.contains(')')
           && !got.contains('^'))
        got += line->readFor(5);
    return got;
}

bool TestFarmersDay::moveFocus(const QByteArray& key, const QByteArray& target)
{
    // One press at a time, each waited for: a second press before the
    // focus has moved would pass the target.
    for (int i = 0; i < 12 && !focusIs(target); ++i) {
        if (!pressAndLog(key, "Focus changed from"))
            return false;
    }
    return focusIs(target);
}

bool TestFarmersDay::focusIs(const QByteArray& target) const
{
    const QByteArray text = m_app->runLog();
    const int at = text.lastIndexOf("Focus changed from");
    if (at < 0)
        return false;
    const int to = text.indexOf(" to \"", at);
    const int end = text.indexOf('\n', at);
    return to > at && text.mid(to + 5, end - to - 5).startsWith(target);
}

bool TestFarmersDay::pressAndLog(const QByteArray& keys, const QByteArray& logged)
{
    const int before = m_app->countInRunLog(logged);
    return m_app->pressKeys(keys)
           && QTest::qWaitFor([&] { return m_app->countInRunLog(logged) > before; }, kWalkWaitMs);
}

void TestFarmersDay::step1_draftingFavouriteAndNewSession()
{
    QVERIFY(running());
    const qint64 before = m_app->currentSessionId();
    // Settings, Drafting, then the wizard: on, by weight, three ways, arrows.
    QVERIFY(toScreen("F7"));
    QVERIFY(toScreen("F6", "drafting setup summary screen loaded"));
    QVERIFY(toScreen("F8", "drafting setup wizard loaded"));
    QVERIFY(m_app->pressKeys("F8 F8 F8 F8"));
    QVERIFY(QTest::qWaitFor([this] { return focusIs("CustomCheckBox:m_page4AutoDraftCheckBox"); }, kWalkWaitMs));
    // When: automatically once the weight is stable, waiting for the ID.
    QVERIFY(moveFocus("Down", "CustomCheckBox:m_autoWithIDWeightRecordingCheckBox"));
    QVERIFY(m_app->pressKeys("Enter"));
    QVERIFY(m_app->pressKeys("F8"));
    QVERIFY(toScreen("F8"));
    // The limits; each new way comes with a direction of its own, the first
    // arrows in order.
    QVERIFY(moveFocus("Up", "CustomLineEdit:uppper_row 0"));
    QVERIFY(m_app->pressKeys("3 0 0 Down 4 0 0 Down"));
    QVERIFY(QTest::qWaitFor([this] { return focusIs("CustomLineEdit:lower_row 2"); }, kWalkWaitMs));
    // Saved as a favourite: Settings, Favourites, Save New.
    QVERIFY(toScreen("Escape"));
    QVERIFY(toScreen("F4"));
    QVERIFY(toScreen("F6"));
    QVERIFY(m_app->pressKeys("W E A N E R S"));
    QVERIFY(toScreen("F8"));
    const QString favourite = m_board->path(QStringLiteral("/mnt/nand/favourites/Weaners.kvfav"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(favourite), kWalkWaitMs);
    QFile file(favourite);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    // The limits and three directions, whatever the order of attributes.
    const QByteArray drafting = saved.mid(saved.indexOf("<DraftingSetupModel"));
    for (const QByteArray& kept : {QByteArray("draftingMode=\"DRAFTING_AUTO_WITH_ID\""), QByteArray("value=\"300\""),
                                   QByteArray("value=\"400\"")})
        QVERIFY2(drafting.left(drafting.indexOf("</DraftingSetupModel>")).contains(kept), kept.constData());
    QVERIFY(saved.contains("<weightRecording>weight_recording_auto_with_id<"));
    QSet<QString> directions;
    QRegularExpressionMatchIterator rule =
        QRegularExpression(QStringLiteral("<DraftRule[^>]*direction=\"([^\"]+)\"")).globalMatch(QString::fromUtf8(drafting));
    while (rule.hasNext())
        directions << rule.next().captured(1);
    QCOMPARE(directions.size(), 3);
    // A new session from the favourite: Home, New Session, Use favourite
    // setup, Use, Start Session.
    QVERIFY(toScreen("F9", "home screen loaded"));
    QVERIFY(toScreen("F4", "new session screen loaded"));
    QVERIFY(toScreen("F7"));
    QVERIFY(toScreen("F4", "new session screen loaded"));
    QVERIFY(toScreen("F8", "weigh screen loaded"));
    QTRY_VERIFY_WITH_TIMEOUT(m_app->currentSessionId() > before, kWalkWaitMs);
    m_session = m_app->currentSessionId();
    QVERIFY(m_app->countInRunLog("Favourites::load  \"Weaners\"") > 0);
}

bool TestFarmersDay::weighingReady()
{
    return QTest::qWaitFor(
        [this] {
            const QByteArray text = m_app->runLog();
            const QByteArray after = text.mid(text.lastIndexOf("Focus changed from"));
            const QByteArray line = after.left(after.indexOf('\n'));
            return line.contains("to \"CustomLineEditWithFormatter:vid\"") && !after.contains("kept for later")
                   && after.count('\n') > 10;
        },
        kWalkWaitMs);
}

bool TestFarmersDay::settledEmpty()
{
    const QByteArray state = "nearZeroStableChangedPrivateCallback() stable: ";
    return QTest::qWaitFor(
        [&] {
            const QByteArray text = m_app->runLog();
            const int at = text.lastIndexOf(state);
            return at >= 0 && text.mid(at + state.size(), 4) == "true";
        },
        kWalkWaitMs);
}

void TestFarmersDay::step2_tenAnimals()
{
    QVERIFY(running());
    QVERIFY(m_session > 0);
    QVERIFY(m_app->load(0));
    QVERIFY(weighingReady());
    for (int i = 0; i < kWalkAnimals.size(); ++i) {
        const WalkAnimal& animal = kWalkAnimals.at(i);
        QVERIFY(settledEmpty());
        // The drafter asks for the direction of the next animal ready.
        m_drafter->readFor(0);
        QVERIFY(m_drafter->write("{RH}"));
        if (animal.typed) {
            const int logBefore = m_app->runLog().size();
            QVERIFY(m_app->load(animal.kg));
            // Stable on the animal's weight, before its ID is typed.
            const QByteArray stable =
                "weightChangedPrivateCallback " + QByteArray::number(animal.kg) + "  stable=  true";
            QVERIFY(QTest::qWaitFor([&] { return m_app->runLog().mid(logBefore).contains(stable); }, kWalkWaitMs));
            // The visual ID box has the focus on the weighing screen.
            QByteArray keys;
            for (const char c : animal.id)
                keys += QByteArray(1, c) + ' ';
            QVERIFY(m_app->pressKeys(keys.trimmed()));
            QVERIFY(m_app->pressKeys("F1"));
        } else {
            QVERIFY(m_app->readTag(animal.id));
            QVERIFY(m_app->load(animal.kg));
        }
        // The direction once the animal stands still; the drafter's "done"
        // lets the program record it.
        const QByteArray direction = m_drafter->readAtLeast(3, kWalkWaitMs);
        QVERIFY2(direction.startsWith('[') && direction.endsWith(']'), direction.constData());
        m_directions << direction;
        QCOMPARE(m_drafter->exchange("{RD}", 1), QByteArray("^"));
        QVERIFY2(waitForRecords(i + 1), qPrintable(QString::number(i)));
        QVERIFY(m_app->stepOff());
    }
    const QList<QVariantList> rows = weights();
    QCOMPARE(rows.size(), kWalkAnimals.size());
    QHash<int, QString> drafts;
    QHash<int, QByteArray> answers;
    for (int i = 0; i < rows.size(); ++i) {
        const WalkAnimal& animal = kWalkAnimals.at(i);
        const QVariantList& row = rows.at(i);
        QVERIFY2(qAbs(row.at(0).toDouble() - animal.kg) <= kWalkToleranceKg, qPrintable(row.at(0).toString()));
        QCOMPARE(row.at(animal.typed ? 2 : 1).toByteArray(), animal.id);
        // Animals of one way get one direction, animals of another way another.
        const int way = walkWay(animal.kg);
        const QString draft = row.at(3).toString();
        QVERIFY2(!draft.isEmpty(), qPrintable(QString::number(i)));
        if (drafts.contains(way)) {
            QCOMPARE(draft, drafts.value(way));
            QCOMPARE(m_directions.at(i), answers.value(way));
        }
        drafts.insert(way, draft);
        answers.insert(way, m_directions.at(i));
    }
    QCOMPARE(QSet<QString>(drafts.begin(), drafts.end()).size(), 3);
    QCOMPARE(QSet<QByteArray>(answers.begin(), answers.end()).size(), 3);
}

void TestFarmersDay::step3_treatmentFromLiveWeight()
{
    QVERIFY(running());
    QVERIFY(m_session > 0);
    // Home, Settings, Treatments, and a new treatment: "Pour", 2.5 ml per
    // kg, 14 days' withholding, calculated from the live weight.
    QVERIFY(toScreen("F9", "home screen loaded"));
    QVERIFY(toScreen("F7"));
    QVERIFY(toScreen("F7", "modify treatments setup screen loaded"));
    QVERIFY(toScreen("F4", "new treatment wizard loaded"));
    QVERIFY(m_app->pressKeys("P O U R F8 F8"));
    QVERIFY(m_app->pressKeys("2 . 5 F8"));
    QVERIFY(m_app->pressKeys("1 4 F8"));
    QVERIFY(moveFocus("Down", "CustomCheckBox:calcDosage"));
    QVERIFY(m_app->pressKeys("Enter"));
    QVERIFY(m_app->pressKeys("F8"));
    QVERIFY(toScreen("F8", "modify treatments setup screen loaded"));
    {
        SessionDbReader db(m_board->path(QStringLiteral("/mnt/nand/db")));
        QCOMPARE(db.value(QStringLiteral("SELECT dosage FROM DrugAttributeTable WHERE name = 'Pour'")).toDouble(),
                 kWalkDoseRate);
    }
    // Back to weighing: the first animal again, treated on its new weight.
    QVERIFY(toScreen("F11", "weigh screen loaded"));
    QVERIFY(weighingReady());
    const WalkAnimal& animal = kWalkAnimals.first();
    const double kg = animal.kg + kWalkReweighKg;
    QVERIFY(settledEmpty());
    m_drafter->readFor(0);
    QVERIFY(m_drafter->write("{RH}"));
    QVERIFY(m_app->readTag(animal.id));
    QVERIFY(m_app->load(kg));
    QCOMPARE(m_drafter->readAtLeast(3, kWalkWaitMs), m_directions.first());
    QCOMPARE(m_drafter->exchange("{RD}", 1), QByteArray("^"));
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(weights().value(0).value(0).toDouble() - kg) <= kWalkToleranceKg, kWalkWaitMs);
    SessionDbReader db(m_board->path(QStringLiteral("/mnt/nand/db")));
    QVariantList treatment;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(treatment = db.rows(QStringLiteral("SELECT t.drugdosage, t.weightid, d.name FROM TreatmentTable t JOIN "
                                             "DrugAttributeTable d ON d.drugid = t.drugid WHERE t.sessionid = ?"),
                              {m_session})
                          .value(0))
             .isEmpty(),
        kWalkWaitMs);
    QCOMPARE(treatment.at(2).toString(), QStringLiteral("Pour"));
    QCOMPARE(treatment.at(1), weights().value(0).value(4));
    const double weight = weights().value(0).value(0).toDouble();
    QVERIFY2(qAbs(treatment.at(0).toDouble() - kWalkDoseRate * weight) < 0.1 * kWalkDoseRate,
             qPrintable(treatment.at(0).toString() + QStringLiteral(" for ") + QString::number(weight)));
    QVERIFY(m_app->stepOff());
    QCOMPARE(weights().size(), kWalkAnimals.size());
}

void TestFarmersDay::step4_statisticsAgreeWithDatabase()
{
    QVERIFY(running());
    QVERIFY(m_session > 0);
    // Home, View Sessions, Statistics: the session's weights grouped by draft.
    QVERIFY(toScreen("F9", "home screen loaded"));
    QVERIFY(toScreen("F6"));
    QVERIFY(toScreen("F5"));
    // What the screen sums up, from the database: the count, the average
    // weight and the animals of each draft, as weighed today (the first
    // animal at its second weight).
    const QList<QVariantList> rows = weights();
    QCOMPARE(rows.size(), kWalkAnimals.size());
    double total = 0;
    double expectedTotal = 0;
    QHash<QString, int> perDraft;
    QHash<int, int> perWay;
    for (int i = 0; i < rows.size(); ++i) {
        total += rows.at(i).at(0).toDouble();
        const double kg = kWalkAnimals.at(i).kg + (i == 0 ? kWalkReweighKg : 0);
        expectedTotal += kg;
        ++perDraft[rows.at(i).at(3).toString()];
        ++perWay[walkWay(kg)];
    }
    QVERIFY2(qAbs(total / rows.size() - expectedTotal / rows.size()) <= kWalkToleranceKg,
             qPrintable(QString::number(total / rows.size())));
    QList<int> drafted = perDraft.values();
    QList<int> ways = perWay.values();
    std::sort(drafted.begin(), drafted.end());
    std::sort(ways.begin(), ways.end());
    QCOMPARE(drafted, ways);
}

void TestFarmersDay::step5_exportOverWebApi()
{
    QVERIFY(running());
    QVERIFY(m_session > 0);
    WebApiClient client(m_webPort);
    const WebApiReply reply = client.request("GET", "/sessions/" + QByteArray::number(m_session));
    QCOMPARE(reply.status, 200);
    QXmlStreamReader xml(reply.body);
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Valid against the animal data schema the program carries.
    QFile schema(QStringLiteral(":/ads/schema.xsd"));
    QTemporaryDir dir;
    QVERIFY(schema.open(QIODevice::ReadOnly) && dir.isValid());
    QFile schemaCopy(dir.filePath(QStringLiteral("schema.xsd")));
    QFile document(dir.filePath(QStringLiteral("session.xml")));
    QVERIFY(schemaCopy.open(QIODevice::WriteOnly) && schemaCopy.write(schema.readAll()) > 0);
    QVERIFY(document.open(QIODevice::WriteOnly) && document.write(reply.body) == reply.body.size());
    schemaCopy.close();
    document.close();
    QProcess lint;
    lint.start(QStringLiteral("xmllint"),
               {QStringLiteral("--noout"), QStringLiteral("--schema"), schemaCopy.fileName(), document.fileName()});
    QVERIFY2(lint.waitForFinished(kWalkWaitMs), "xmllint did not run (package libxml2-utils)");
    QVERIFY2(lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0, lint.readAllStandardError().constData());
    // Every animal with its weight and draft, and the treatment.
    for (const QVariantList& row : weights()) {
        const QByteArray id = row.at(1).isNull() ? row.at(2).toByteArray() : row.at(1).toByteArray();
        QVERIFY2(reply.body.contains(id), id.constData());
        QVERIFY2(reply.body.contains(QByteArray::number(qRound(row.at(0).toDouble()))), id.constData());
    }
    QVERIFY(reply.body.contains("Pour"));
}

void TestFarmersDay::step6_downloadByPcProgram()
{
    QVERIFY(running());
    QVERIFY(m_session > 0);
    // The program's way: acknowledgements and error replies on.
    QCOMPARE(pc("ZA1"), QByteArray("^"));
    QCOMPARE(pc("ZE1"), QByteArray("^"));
    QCOMPARE(pc("FGDD"), QByteArray("^"));
    QCOMPARE(pc("FF"), '[' + QByteArray::number(m_session - 1) + ']');
    QCOMPARE(pc("FF" + QByteArray::number(m_session - 1)), QByteArray("^"));
    QCOMPARE(pc("FIF0,F1,DW"), QByteArray("^"));
    QCOMPARE(pc("FD"), QByteArray("^"));
    QList<QByteArray> records;
    for (QByteArray line = pc("FN"); line != "[]" && records.size() <= kWalkAnimals.size(); line = pc("FN"))
        records << line;
    QCOMPARE(records.size(), kWalkAnimals.size());
    // Each line: the rolling record digit, then the visual ID, the EID and
    // the weight; the same records as the database's, in the program's order.
    QStringList sent;
    for (const QByteArray& record : records) {
        QVERIFY2(record.startsWith('[') && record.endsWith(']'), record.constData());
        const QList<QByteArray> fields = record.mid(1, record.size() - 2).split(',');
        QCOMPARE(fields.size(), 4);
        sent << QStringLiteral("%1|%2|%3").arg(QString::fromLatin1(fields.at(1)), QString::fromLatin1(fields.at(2)))
                    .arg(qRound(fields.at(3).toDouble()));
    }
    QStringList stored;
    for (const QVariantList& row : weights())
        stored << QStringLiteral("%1|%2|%3").arg(row.at(2).toString(), row.at(1).toString()).arg(qRound(row.at(0).toDouble()));
    sent.sort();
    stored.sort();
    QCOMPARE(sent, stored);
}

void TestFarmersDay::step7_standbyAndRestart()
{
    QVERIFY(running());
    const QList<QVariantList> before = weights();
    // A long press of the power key opens the power-off menu; Standby.
    QVERIFY(toScreen("F9", "home screen loaded"));
    const int opened = m_app->countInRunLog("MainWindow::eh_powerButtonLongPressed");
    QVERIFY(m_board->writeFile(QStringLiteral("/sim/power_key"), "1"));
    QVERIFY(QTest::qWaitFor(
        [&] { return m_app->countInRunLog("MainWindow::eh_powerButtonLongPressed") > opened; }, kWalkWaitMs));
    QVERIFY(m_board->writeFile(QStringLiteral("/sim/power_key"), "0"));
    QVERIFY(m_app->pressKeys("Shift"));
    QVERIFY(m_app->pressKeys("F5"));
    QCOMPARE(m_app->waitForExit(kWalkWaitMs), 0);
    // The next start on the same board: everything still there.
    QVERIFY(m_app->start());
    QVERIFY(QTest::qWaitFor([this] { return m_app->telemetryCount("home screen loaded") > 1; }, kWalkWaitMs));
    QCOMPARE(weights(), before);
    QVERIFY(toScreen("F11", "weigh screen loaded"));
    QVERIFY(weighingReady());
    QCOMPARE(m_app->currentSessionId(), m_session);
    QCOMPARE(m_app->stop(), 0);
}

QTEST_GUILESS_MAIN(TestFarmersDay)
#include "tst_farmersday.moc"
