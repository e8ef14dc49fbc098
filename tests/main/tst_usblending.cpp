// The database lent over USB on the running program under the board's
// launcher: in mass-storage mode a PC (usbsim) takes the disk, and while it
// holds it every web write is answered 503 with the reason, naming the USB
// disk, and nothing of it is written; when the PC lets go, the return is
// settled without losing anything the unit acknowledged: a copy the PC left
// alone changes nothing, one it changed is installed, one given back after
// the unit's file changed is refused with the reason on the screen. On a
// trade unit a copy that changes the unit's weighings, or the definition of
// the table they are recorded in, is refused the same way, and the unit
// keeps its records.

#include "session_program.h"

#include "../webapi/webapi_client.h"
#include "testsql.h"
#include "testtools.h"

#include "hardware/massstoragegadget.h"
#include "platform/eeprom.h"
#include "platform/simulatedeeprom_sim.h"

namespace {

// Generous: the program fills and reads back the disk, and restarts, on a
// possibly busy machine.
constexpr int kLendingWaitMs = 90000;
const QByteArray kLendingAcknowledged = "982000000000401";
const QByteArray kLendingRefused = "982000000000402";
const QByteArray kLendingPcAnimal = "982000000000403";
const QByteArray kLendingUnitAnimal = "982000000000404";
const QByteArray kLendingWeighed = "982000000000405";
const QString kLendingBacking = QStringLiteral("/sys/bus/platform/devices/musb-hdrc.0/gadget/lun0/file");

QByteArray lendingDocument(const QByteArray& tag, const QByteArray& content)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/><ads:"
        + tag + ">" + content + "</ads:" + tag + "></ads:body>";
}

QByteArray lendingAnimal(const QByteArray& eid)
{
    return lendingDocument("animals", "<ads:animal><ads:eid>" + eid + "</ads:eid></ads:animal>");
}

QByteArray lendingSession(const QByteArray& name, const QByteArray& eid, const QByteArray& weight)
{
    return lendingDocument("sessions", "<ads:session sessionType=\"standard\"><ads:name>" + name
                                           + "</ads:name><ads:animals><ads:animal><ads:animalId><ads:eid>" + eid
                                           + "</ads:eid></ads:animalId><ads:weight>" + weight
                                           + "</ads:weight></ads:animal></ads:animals></ads:session>");
}

QByteArray lendingDay(int daysAgo)
{
    return QDate::currentDate().addDays(-daysAgo).toString(Qt::ISODate).toLatin1();
}

QByteArray lendingReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestUsbLending : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nothingIsWrittenWhileLent_data();
    void nothingIsWrittenWhileLent();
    void tradeUnitKeepsItsWeighings_data();
    void tradeUnitKeepsItsWeighings();
    void documentCutByTheLendingKeepsItsSlicesWhole();
    void deletionCutByTheLendingKeepsNoJournal();

private:
    // A set-up board in mass-storage mode with a web API port of its own,
    // the program on it under the launcher.
    bool prepareBoard();
    WebApiReply web(const QByteArray& method, const QByteArray& target, const QByteArray& body = {});
    bool usbsim(const QString& command);
    // Attaches the PC and waits until the program gave it the disk with the
    // database on it.
    bool lend();
    // Whether the database, as another program reads it, holds the animal.
    bool holdsAnimal(const QByteArray& eid) const;
    // Presses the keys and waits for the log to say it once more.
    bool pressAndLog(const QByteArray& keys, const QByteArray& logged);
    QString nand(const QString& name) const { return m_board->path(QStringLiteral("/mnt/nand/") + name); }
    QString diskDb() const { return m_board->path(QStringLiteral("/sim/usb/disk/db")); }

    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<SessionProgram> m_app;
    quint16 m_webPort = 0;
};

void TestUsbLending::init()
{
    QUORVEL_REQUIRE_TOOL("sqlite3", "the simulated import checks databases with it");
    m_board = std::make_unique<TestBoard>();
    QVERIFY(prepareBoard());
    m_app = std::make_unique<SessionProgram>(*m_board);
    QVERIFY2(m_app->exists(), qPrintable(m_app->program()));
    m_app->useLauncher(qEnvironmentVariable("QUORVEL_TEST_SOURCE_DIR") + QStringLiteral("/scripts/launcher.sh"));
    m_app->addLogTypes("MSD|GUI|WIN");
}

void TestUsbLending::cleanup()
{
    if (m_app)
        m_app->kill();
    m_app.reset();
    m_board.reset();
}

bool TestUsbLending::prepareBoard()
{
    m_webPort = sessionProgramSetUpBoard(*m_board);
    QByteArray settings = lendingReadFile(nand(QStringLiteral("settings_current.kvfav")));
    if (m_webPort == 0 || !settings.contains("</GeneralSettings>"))
        return false;
    settings.replace("</GeneralSettings>", "<customUsbMode>mass_storage</customUsbMode></GeneralSettings>");
    return m_board->writeFile(QStringLiteral("/mnt/nand/settings_current.kvfav"), settings);
}

WebApiReply TestUsbLending::web(const QByteArray& method, const QByteArray& target, const QByteArray& body)
{
    WebApiClient client(m_webPort);
    return client.request(method, target, {"Content-Type: application/xml"}, body);
}

bool TestUsbLending::usbsim(const QString& command)
{
    QProcess tool;
    tool.start(QStringLiteral("sh"), {m_board->path(QStringLiteral("/sim/bin/usbsim")), command});
    return tool.waitForFinished(30000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

bool TestUsbLending::lend()
{
    return usbsim(QStringLiteral("pc-attach"))
        && QTest::qWaitFor(
               [this] {
                   return QFile::exists(diskDb())
                       && lendingReadFile(m_board->path(kLendingBacking)).contains("disk.img");
               },
               kLendingWaitMs);
}

bool TestUsbLending::holdsAnimal(const QByteArray& eid) const
{
    return m_app->dbValue(QStringLiteral("SELECT count(*) FROM AnimalTable WHERE eid = ?"), {QString::fromLatin1(eid)})
               .toInt()
        == 1;
}

bool TestUsbLending::pressAndLog(const QByteArray& keys, const QByteArray& logged)
{
    const int before = m_app->countInRunLog(logged);
    return m_app->pressKeys(keys)
        && QTest::qWaitFor([&] { return m_app->countInRunLog(logged) > before; }, kLendingWaitMs);
}

void TestUsbLending::nothingIsWrittenWhileLent_data()
{
    // What the PC does to the disk's database, and whether another process
    // wrote the unit's database meanwhile.
    QTest::addColumn<QStringList>("pc");
    QTest::addColumn<bool>("unitWritten");
    QTest::addColumn<bool>("installed");
    // A serial command that leaves the USB-connected screen meanwhile.
    QTest::addColumn<QByteArray>("command");
    const QString pcAnimal =
        QStringLiteral("INSERT INTO AnimalTable (eid) VALUES ('%1')").arg(QString::fromLatin1(kLendingPcAnimal));
    QTest::newRow("the PC leaves it alone") << QStringList() << false << false << QByteArray();
    QTest::newRow("the PC adds an animal") << QStringList{pcAnimal} << false << true << QByteArray();
    QTest::newRow("the unit's file changed meanwhile") << QStringList{pcAnimal} << true << false << QByteArray();
    QTest::newRow("the PC adds an animal, a serial client asks for the weighing screen")
        << QStringList{pcAnimal} << false << true << QByteArray("{KGMS}");
}

void TestUsbLending::nothingIsWrittenWhileLent()
{
    QFETCH(QStringList, pc);
    QFETCH(bool, unitWritten);
    QFETCH(bool, installed);
    QFETCH(QByteArray, command);
    QVERIFY(m_app->start());
    QCOMPARE(web("POST", "/animals", lendingAnimal(kLendingAcknowledged)).status, 200);
    const qint64 session = m_app->currentSessionId();
    QVERIFY(session > 0);
    const int records = m_app->dbValue(QStringLiteral("SELECT count(*) FROM WeightTable")).toInt();
    const int sessions = m_app->dbValue(QStringLiteral("SELECT count(*) FROM SessionTable")).toInt();

    QVERIFY(lend());
    // Every write route of the web API, refused before any of it is
    // written; reads are answered.
    const QList<QPair<QByteArray, QByteArray>> writes{
        {"/animals", lendingAnimal(kLendingRefused)},
        {"/merge/sessions/" + QByteArray::number(session), lendingSession("Merged", kLendingAcknowledged, "321.5")},
        {"/sessions", lendingSession("Posted while lent", kLendingAcknowledged, "321.5")}};
    for (const auto& write : writes) {
        const WebApiReply reply = web("POST", write.first, write.second);
        QVERIFY2(reply.status == 503, qPrintable(write.first + ' ' + QByteArray::number(reply.status) + reply.body));
        QVERIFY(!reply.header("Retry-After").isEmpty());
        QVERIFY2(reply.body.contains("USB disk"), reply.body.constData());
    }
    QCOMPARE(web("GET", "/quorvel").status, 200);
    // A session's read too, though the unit cannot note the document it
    // sends while it writes nothing.
    const WebApiReply read = web("GET", "/sessions/" + QByteArray::number(session));
    QVERIFY2(read.status == 200 && read.body.contains("<ads:session"),
             qPrintable(QByteArray::number(read.status) + read.body.left(400)));
    QVERIFY(!holdsAnimal(kLendingRefused));
    QCOMPARE(m_app->dbValue(QStringLiteral("SELECT count(*) FROM WeightTable")).toInt(), records);
    QCOMPARE(m_app->dbValue(QStringLiteral("SELECT count(*) FROM SessionTable")).toInt(), sessions);

    QCOMPARE(TestSql::onFile(diskDb(), pc), QStringList());
    // A write that reached the unit's file past the program.
    if (unitWritten) {
        QCOMPARE(TestSql::onFile(nand(QStringLiteral("db")), {QStringLiteral("INSERT INTO AnimalTable (eid) VALUES ('%1')")
                                                                 .arg(QString::fromLatin1(kLendingUnitAnimal))}),
                 QStringList());
    }
    if (!command.isEmpty()) {
        // The USB-connected screen comes back over the one the command
        // showed, and the disk the PC holds is not filled again.
        const QByteArray screenChanged = "performCurrLayoutStrategyAndUpdateSoftKeyMenuAndTopMessage";
        const int screensBefore = m_app->countInRunLog(screenChanged);
        QVERIFY(m_app->line()->write(command + "\r\n"));
        QVERIFY(QTest::qWaitFor([&] { return m_app->countInRunLog(screenChanged) >= screensBefore + 2; },
                                kLendingWaitMs));
        QTest::qWait(2 * MassStorageGadget::kTickMs);
        QCOMPARE(TestSql::onFile(diskDb(), {QStringLiteral("SELECT count(*) FROM AnimalTable WHERE eid = '%1'")
                                                .arg(QString::fromLatin1(kLendingPcAnimal))}),
                 QStringList{QStringLiteral("1")});
    }
    const int logBefore = m_app->runLog().size();
    QVERIFY(usbsim(QStringLiteral("pc-detach")));
    if (installed) {
        QVERIFY(QTest::qWaitFor([this] { return m_app->launcherOutput().contains("run: new database installed"); },
                                kLendingWaitMs));
    } else {
        QVERIFY(m_app->waitForLog(QStringLiteral("DatabaseLending::end"), kLendingWaitMs));
        QVERIFY(!QFile::exists(nand(QStringLiteral("newdb"))));
    }
    if (unitWritten) {
        QVERIFY(QTest::qWaitFor(
            [&] {
                return m_app->runLog().mid(logBefore).contains(
                    "ErrorPopup::ErrorPopup - shown: \"The database from the USB disk was not taken: the unit's "
                    "database changed while the PC held the disk\"");
            },
            kLendingWaitMs));
    }
    // The return is settled: writes are taken again, by the program that
    // runs on the database it settled on.
    QVERIFY(QTest::qWaitFor([this] { return web("POST", "/animals", lendingAnimal(kLendingRefused)).status == 200; },
                            kLendingWaitMs));
    QVERIFY(holdsAnimal(kLendingAcknowledged));
    QCOMPARE(holdsAnimal(kLendingPcAnimal), installed);
    QCOMPARE(holdsAnimal(kLendingUnitAnimal), unitWritten);
    QCOMPARE(m_app->dbValue(QStringLiteral("SELECT count(*) FROM WeightTable WHERE weight = 321.5")).toInt(), 0);
    QCOMPARE(m_app->dbValue(QStringLiteral("SELECT count(*) FROM SessionTable")).toInt(), sessions);
}

void TestUsbLending::tradeUnitKeepsItsWeighings_data()
{
    // What the PC does to the disk's database (%1: the current session).
    QTest::addColumn<QStringList>("pc");
    QTest::newRow("weighings changed and added")
        << QStringList{QStringLiteral("UPDATE WeightTable SET weight = 80 WHERE weight = 60"),
                       QStringLiteral("INSERT INTO WeightTable (sessionid, weight) VALUES (%1, 300)")};
    // The records the unit opens later would hold a weight nobody weighed.
    QTest::newRow("the record table given a default weight")
        << QStringList{QStringLiteral("PRAGMA writable_schema = ON"),
                       QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, ' weight REAL,', ' weight REAL "
                                      "DEFAULT 300,') WHERE name = 'WeightTable'")};
    // The session's summary would show weights nobody weighed.
    QTest::newRow("the session's statistics")
        << QStringList{QStringLiteral("UPDATE SessionTable SET sessionmax = 300, sessiontotal = 360, sessionaverage = "
                                      "180, sessionnonnullweightcount = 2 WHERE sessionid = %1")};
}

void TestUsbLending::tradeUnitKeepsItsWeighings()
{
    QFETCH(QStringList, pc);
    QVERIFY(SimulatedEeprom::ensureImage());
    QVERIFY(Eeprom().writeData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kWandMOffset,
                               "m_mode=3\nCalibCount=4\nConfigCount=7\nPowerupZero=1\nZeroTrack=1\nHiResolMode=0\n",
                               true));
    m_app->useOwnCell();
    // The session machine's lines: when the tag's animal is held.
    m_app->addLogTypes("STATE");
    QVERIFY(m_app->start());
    QVERIFY(m_app->waitForPowerUpZero());
    QVERIFY(m_app->openWeighingScreen());
    QVERIFY(m_app->waitForIdBoxFocus());
    // A weighing of the unit's own cell.
    QVERIFY(m_app->readTag(kLendingWeighed, SessionProgram::TagTaken::Held));
    QVERIFY(m_app->loadStable(60));
    QVERIFY(m_app->pressKeys("F1"));
    QVERIFY(QTest::qWaitFor([this] { return m_app->weightOf(kLendingWeighed).toDouble() == 60.0; }, kLendingWaitMs));
    const QString weighings = QStringLiteral("SELECT group_concat(weightid || ':' || weight, ' ') FROM WeightTable "
                                             "WHERE weight <> 0 ORDER BY weightid");
    const QString own = m_app->dbValue(weighings).toString();
    QVERIFY(QTest::qWaitFor([this] { return m_app->load(0); }, kLendingWaitMs));

    QVERIFY(lend());
    for (QString& statement : pc)
        statement.replace(QLatin1String("%1"), QString::number(m_app->currentSessionId()));
    QCOMPARE(TestSql::onFile(diskDb(), pc), QStringList());
    const int logBefore = m_app->runLog().size();
    QVERIFY(usbsim(QStringLiteral("pc-detach")));
    QVERIFY(m_app->waitForLog(QStringLiteral("checkReturnedDatabase - the returned database is"), kLendingWaitMs));
    QVERIFY(!QFile::exists(nand(QStringLiteral("newdb"))));
    QCOMPARE(m_app->dbValue(weighings).toString(), own);
    QVERIFY(QTest::qWaitFor(
        [&] {
            return m_app->runLog().mid(logBefore).contains(
                "ErrorPopup::ErrorPopup - shown: \"The database from the USB disk was not taken: it adds, changes "
                "or removes weight records of this trade-approved scale\"");
        },
        kLendingWaitMs));
    QVERIFY(m_app->waitForLog(QStringLiteral("DatabaseLending::end"), kLendingWaitMs));
    QVERIFY(!m_app->launcherOutput().contains("run: new database installed"));
    QVERIFY(m_app->isRunning());
    QCOMPARE(m_app->dbValue(weighings).toString(), own);
}

// A PC takes the disk while a large session document is written in slices:
// the slices written before the lending stay whole, each with its animals'
// gains (the records check at the board's end works them out again), and
// none is written while the PC holds the disk.
void TestUsbLending::documentCutByTheLendingKeepsItsSlicesWhole()
{
    constexpr int kAnimals = 600;
    constexpr int kRepeats = 20;
    QVERIFY(m_app->start());
    QByteArray animals;
    QByteArray earlier;
    QByteArray records;
    for (int i = 0; i < kAnimals; ++i) {
        const QByteArray eid = "9820003" + QByteArray::number(i).rightJustified(8, '0');
        animals += "<ads:animal><ads:eid>" + eid + "</ads:eid></ads:animal>";
        const auto record = [&eid](int kg, int daysAgo) {
            return "<ads:animal><ads:animalId><ads:eid>" + eid + "</ads:eid></ads:animalId><ads:weight>"
                + QByteArray::number(kg) + "</ads:weight><ads:datestamp>" + lendingDay(daysAgo)
                + "</ads:datestamp><ads:timestamp>09:00:00</ads:timestamp></ads:animal>";
        };
        earlier += record(250 + i % 70, 10);
        records += record(300 + i % 90, 3);
    }
    // Sessions of days before: the later one's records gain on the earlier.
    const auto session = [](const QByteArray& name, int daysAgo, const QByteArray& content) {
        return lendingDocument("sessions", "<ads:session sessionType=\"standard\"><ads:name>" + name
                                               + "</ads:name><ads:startDate>" + lendingDay(daysAgo)
                                               + "T08:00:00</ads:startDate><ads:animals>" + content
                                               + "</ads:animals></ads:session>");
    };
    QCOMPARE(web("POST", "/animals", lendingDocument("animals", animals)).status, 200);
    QCOMPARE(web("POST", "/sessions", session("Before", 10, earlier)).status, 200);
    const QString stored = QStringLiteral("SELECT count(*) FROM WeightTable w JOIN SessionTable s ON s.sessionid = "
                                          "w.sessionid WHERE s.sessionname = 'Lent'");
    WebApiClient writer(m_webPort);
    QVERIFY(writer.connectToServer());
    writer.send(WebApiClient::requestBytes("POST", "/sessions", {"Content-Type: application/xml"},
                                           session("Lent", 3, records.repeated(kRepeats))));
    QVERIFY(QTest::qWaitFor([&] { return m_app->dbValue(stored).toInt() > 0; }, kLendingWaitMs));
    QVERIFY(lend());
    const WebApiReply reply = writer.readReply(false, kLendingWaitMs);
    QVERIFY2(reply.status != 200, qPrintable(QByteArray::number(reply.status) + reply.body.left(400)));
    const int written = m_app->dbValue(stored).toInt();
    QVERIFY2(written > 0 && written < kRepeats * kAnimals, qPrintable(QString::number(written)));
    QCOMPARE(TestSql::onFile(diskDb(), {stored}), QStringList{QString::number(written)});
    QVERIFY(usbsim(QStringLiteral("pc-detach")));
    QVERIFY(m_app->waitForLog(QStringLiteral("DatabaseLending::end"), kLendingWaitMs));
    QCOMPARE(m_app->dbValue(stored).toInt(), written);
}

void TestUsbLending::deletionCutByTheLendingKeepsNoJournal()
{
    // A session whose deletion takes many slices, the PC taking the disk
    // while it goes: the deletion stops, refused, and once the PC lets go
    // the unit's commits leave no journal beside the database, which a
    // database given back later would find.
    constexpr int kAnimals = 15000;
    m_app->addLogTypes("KEY|DATA|DB|SQL");
    QVERIFY(m_app->start());
    QByteArray animals;
    QByteArray records;
    for (int i = 0; i < kAnimals; ++i) {
        const QByteArray eid = "9820004" + QByteArray::number(i).rightJustified(8, '0');
        animals += "<ads:animal><ads:eid>" + eid + "</ads:eid></ads:animal>";
        records += "<ads:animal><ads:animalId><ads:eid>" + eid + "</ads:eid></ads:animalId><ads:weight>"
            + QByteArray::number(300 + i % 90) + "</ads:weight></ads:animal>";
    }
    QCOMPARE(web("POST", "/animals", lendingDocument("animals", animals)).status, 200);
    QCOMPARE(web("POST", "/sessions",
                 lendingDocument("sessions", "<ads:session sessionType=\"standard\"><ads:name>Doomed</ads:name>"
                                             "<ads:animals>" + records + "</ads:animals></ads:session>"))
                 .status,
             200);
    const QString animalsLeft = QStringLiteral("SELECT count(*) FROM AnimalTable");
    QCOMPARE(m_app->dbValue(animalsLeft).toInt(), kAnimals);
    // The weighing screen's Session, All Sessions (the newest first), the
    // session's row menu, Delete session, then with its animals, OK.
    QVERIFY(m_app->waitForPowerUpZero() && m_app->openWeighingScreen());
    QVERIFY(pressAndLog("F6", "Softkey pressed: \"Session\""));
    QVERIFY(pressAndLog("F7", "Softkey pressed: \"All Sessions\""));
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QByteArray log = m_app->runLog();
            const int at = log.lastIndexOf("Focus changed from");
            return at >= 0 && log.mid(at, log.indexOf('\n', at) - at).contains("to \"SlidingTableView:SessionListTable");
        },
        kLendingWaitMs));
    QVERIFY(m_app->pressKeys("Right"));
    QVERIFY(pressAndLog("Enter", "Context menu shown"));
    QVERIFY(m_app->pressKeys("Down Down Down Enter"));
    QVERIFY(pressAndLog("F8", "Softkey pressed: \"Yes - Delete both session \"Doomed\""));
    QVERIFY(m_app->pressKeys("F8"));
    QVERIFY(QTest::qWaitFor([&] { return m_app->dbValue(animalsLeft).toInt() < kAnimals; }, kLendingWaitMs));
    QVERIFY(lend());
    QVERIFY(m_app->waitForLog(QStringLiteral("DeleteSessionAndAnimalsUtils::run - failed"), kLendingWaitMs));
    const int left = m_app->dbValue(animalsLeft).toInt();
    QVERIFY2(left > 0 && left < kAnimals, qPrintable(QString::number(left)));
    // The PC's copy is whole, with the session and what was left of it.
    QCOMPARE(TestSql::onFile(diskDb(), {QStringLiteral("SELECT (SELECT * FROM pragma_integrity_check) || '|' || "
                                                       "(SELECT count(*) FROM AnimalTable) || '|' || (SELECT count(*) "
                                                       "FROM SessionTable WHERE sessionname = 'Doomed')")}),
             QStringList{QStringLiteral("ok|%1|1").arg(left)});
    QVERIFY(usbsim(QStringLiteral("pc-detach")));
    QVERIFY(m_app->waitForLog(QStringLiteral("DatabaseLending::end"), kLendingWaitMs));
    QCOMPARE(web("POST", "/animals", lendingAnimal(kLendingUnitAnimal)).status, 200);
    QVERIFY(holdsAnimal(kLendingUnitAnimal));
    QVERIFY2(!QFile::exists(nand(QStringLiteral("db-journal"))), "a journal kept beside the database");
}

QTEST_GUILESS_MAIN(TestUsbLending)
#include "tst_usblending.moc"
