// A power cut while the USB disk's database comes back: the real program in
// mass-storage mode under the board's launcher, a PC (usbsim) that makes
// every account master, adds an account and a trigger and marks the database
// as its own, and a cut (every process of the unit killed) at the moment the
// database the launcher installs appears, or the moment the preparation of
// the returned database starts writing. After each cut the unit starts again
// through the launcher, with its own accounts and no trigger of the PC's.
// On a trade unit the PC adds a weighing, which the unit refuses: a cut when
// the returned database appears, or after the refusal, never installs it.

#include "session_program.h"

#include "platform/eeprom.h"
#include "platform/simulatedeeprom_sim.h"
#include "programchecks.h"
#include "testsql.h"
#include "testtools.h"

#include <QSqlError>

#include <poll.h>
#include <sys/inotify.h>

namespace {

constexpr int kCutRounds = 20;
constexpr int kTradeCutRounds = 6;
// Generous: the unit starts, and fills and reads back the disk, on a
// possibly busy machine.
constexpr int kCutWaitMs = 90000;
const QString kCutBacking = QStringLiteral("/sys/bus/platform/devices/musb-hdrc.0/gadget/lun0/file");

QByteArray cutReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestUsbReturnPowerCut : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cutsLeaveTheUnitsAccounts();
    void cutsLeaveATradeUnitsWeighings();

private:
    // A set-up board of its own in mass-storage mode, trade-protected or not.
    void prepareBoard(bool tradeProtected);
    // Power on: the launcher, and the program it starts, in a session of
    // their own so that a cut reaches every process of the unit.
    bool powerOn();
    void powerCut();
    bool usbsim(const QString& command);
    // Waits until the program offers the disk to the attached PC.
    bool diskOffered();
    // Waits until the file appears in the program's directory and cuts the
    // power at that moment; false when it never came.
    bool cutWhenCreated(const QByteArray& name);
    QString nand(const QString& name) const { return m_board->path(QStringLiteral("/mnt/nand/") + name); }
    QStringList users() const;
    QStringList triggers() const;
    // How often the program's log says the database was given back to it.
    int lendingEnds() const;

    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<QProcess> m_unit;
    QString m_launcher;
};

void TestUsbReturnPowerCut::initTestCase()
{
    QUORVEL_REQUIRE_TOOL("sqlite3", "the simulated import checks databases with it");
    QUORVEL_REQUIRE_TOOL("setsid", "a power cut ends every process of the unit at once");
    m_launcher = qEnvironmentVariable("QUORVEL_TEST_SOURCE_DIR") + QStringLiteral("/scripts/launcher.sh");
    QVERIFY2(QFile::exists(m_launcher), qPrintable(m_launcher));
    QVERIFY(QFileInfo(sessionProgramPath()).isExecutable());
}

void TestUsbReturnPowerCut::prepareBoard(bool tradeProtected)
{
    m_board = std::make_unique<TestBoard>();
    QVERIFY(m_board->isValid());
    QVERIFY(m_board->finishFirstTimeWizard());
    if (tradeProtected) {
        QVERIFY(SimulatedEeprom::ensureImage());
        QVERIFY(Eeprom().writeData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kWandMOffset,
                                   "m_mode=3\nCalibCount=4\nConfigCount=7\nPowerupZero=1\nZeroTrack=1\nHiResolMode=0\n",
                                   true));
    }
    // The USB port offers the unit as a disk.
    const QString settings = nand(QStringLiteral("settings_current.kvfav"));
    QByteArray document = cutReadFile(settings);
    QVERIFY(document.contains("</GeneralSettings>"));
    document.replace("</GeneralSettings>", "<customUsbMode>mass_storage</customUsbMode></GeneralSettings>");
    QVERIFY(m_board->writeFile(QStringLiteral("/mnt/nand/settings_current.kvfav"), document));
    // Its own web API port: another test's program may hold the unit's.
    const quint16 port = TestPorts::freeListenPort();
    QVERIFY(port != 0);
    QVERIFY(m_board->writeFile(QStringLiteral("/sim/web_api_port"), QByteArray::number(port)));
}

void TestUsbReturnPowerCut::cleanup()
{
    if (m_unit && m_unit->state() != QProcess::NotRunning)
        powerCut();
    m_unit.reset();
    m_board.reset();
}

bool TestUsbReturnPowerCut::powerOn()
{
    m_unit = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_unit->setProcessEnvironment(environment);
    m_unit->setWorkingDirectory(m_board->workDir());
    // What the unit prints stays on the board, where no pipe can fill.
    m_unit->setStandardOutputFile(m_board->path(QStringLiteral("/tmp/unit-output.log")), QIODevice::Append);
    m_unit->setStandardErrorFile(m_board->path(QStringLiteral("/tmp/unit-output.log")), QIODevice::Append);
    m_unit->start(QStringLiteral("setsid"),
                  {QStringLiteral("bash"), m_launcher, sessionProgramPath(), m_board->root()});
    return m_unit->waitForStarted(5000);
}

void TestUsbReturnPowerCut::powerCut()
{
    // setsid ran the launcher in place: its process is the session's leader.
    ::kill(-static_cast<pid_t>(m_unit->processId()), SIGKILL);
    m_unit->waitForFinished(5000);
    sessionProgramEndStrayForks(*m_board);
}

bool TestUsbReturnPowerCut::usbsim(const QString& command)
{
    // The program installs the board's tools as it starts.
    const QString path = m_board->path(QStringLiteral("/sim/bin/usbsim"));
    if (!QTest::qWaitFor([&path] { return QFile::exists(path); }, kCutWaitMs))
        return false;
    QProcess tool;
    tool.start(QStringLiteral("sh"), {path, command});
    return tool.waitForFinished(30000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

bool TestUsbReturnPowerCut::diskOffered()
{
    return QTest::qWaitFor([this] { return cutReadFile(m_board->path(kCutBacking)).contains("disk.img"); },
                           kCutWaitMs);
}

bool TestUsbReturnPowerCut::cutWhenCreated(const QByteArray& name)
{
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (watch < 0)
        return false;
    const bool watching
        = ::inotify_add_watch(watch, QFile::encodeName(m_board->workDir()).constData(), IN_CREATE | IN_MOVED_TO) >= 0;
    bool seen = false;
    if (watching && usbsim(QStringLiteral("pc-detach"))) {
        QElapsedTimer clock;
        clock.start();
        alignas(inotify_event) char buffer[8192];
        while (!seen && clock.elapsed() < kCutWaitMs) {
            pollfd ready{watch, POLLIN, 0};
            if (::poll(&ready, 1, 100) <= 0)
                continue;
            const ssize_t length = ::read(watch, buffer, sizeof(buffer));
            for (ssize_t at = 0; length > 0 && at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && name == QByteArray(event->name))
                    seen = true;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }
    // At the moment, or when it never came: the unit goes down either way.
    powerCut();
    ::close(watch);
    return seen;
}

QStringList TestUsbReturnPowerCut::users() const
{
    return TestSql::onFile(nand(QStringLiteral("db")),
                  {QStringLiteral("SELECT userid || '|' || roleid || '|' || username FROM UserTable ORDER BY userid")});
}

QStringList TestUsbReturnPowerCut::triggers() const
{
    return TestSql::onFile(nand(QStringLiteral("db")),
                  {QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' ORDER BY name")});
}

int TestUsbReturnPowerCut::lendingEnds() const
{
    int ends = 0;
    for (const char* name : {"QuorvelQtApp.old.log", "QuorvelQtApp.log"})
        ends += cutReadFile(m_board->path(QStringLiteral("/tmp/logfiles/") + QLatin1String(name)))
                    .count("DatabaseLending::end");
    return ends;
}

// Half the cuts come when "newdb" appears: the launcher installs it at the
// next start, so it holds the unit's accounts already. The others come when
// the preparation's journal appears: the returned database is then still
// the PC's, and the launcher removes it rather than install it.
void TestUsbReturnPowerCut::cutsLeaveTheUnitsAccounts()
{
    prepareBoard(false);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(powerOn());
    QVERIFY(usbsim(QStringLiteral("pc-attach")));
    QVERIFY2(diskOffered(), "no disk offered after the first start");
    const QStringList ownUsers = users();
    const QStringList ownTriggers = triggers();
    QVERIFY2(ownUsers.size() > 1 && !ownUsers.first().startsWith(QLatin1String("failed")), qPrintable(ownUsers.join(' ')));
    QVERIFY(ownTriggers.isEmpty() || !ownTriggers.first().startsWith(QLatin1String("failed")));

    const QString disk = m_board->path(QStringLiteral("/sim/usb/disk/db"));
    int unfinished = 0;
    for (int round = 0; round < kCutRounds; ++round) {
        const QString where = QStringLiteral("round %1").arg(round);
        const bool atInstall = round % 2 == 0;
        // The PC's work on the disk it holds.
        const QStringList pc = TestSql::onFile(
            disk, {QStringLiteral("UPDATE UserTable SET roleid = 0"),
                   QStringLiteral("INSERT INTO UserTable (roleid, username, password) VALUES (0, 'Intruder%1', 'x')")
                       .arg(round),
                   QStringLiteral("CREATE TRIGGER pcSneak%1 AFTER INSERT ON SessionTable BEGIN UPDATE UserTable SET "
                                  "roleid = 0; END")
                       .arg(round),
                   QStringLiteral("CREATE TABLE IF NOT EXISTS PcMark (round INTEGER)"),
                   QStringLiteral("INSERT INTO PcMark VALUES (%1)").arg(round)});
        QVERIFY2(pc.isEmpty(), qPrintable(where + QLatin1Char(' ') + pc.join(' ')));

        QVERIFY2(cutWhenCreated(atInstall ? "newdb" : "returneddb-journal"), qPrintable(where));
        QVERIFY(powerOn());
        // The disk is filled from the database the unit started on, and the
        // PC keeps it for the next round.
        QVERIFY(usbsim(QStringLiteral("pc-attach")));
        QVERIFY2(diskOffered(), qPrintable(where));
        QCOMPARE(users(), ownUsers);
        QCOMPARE(triggers(), ownTriggers);
        const QStringList faults = ProgramChecks::recordsCheck(*m_board);
        QVERIFY2(faults.isEmpty(), qPrintable(where + QLatin1Char(' ') + faults.join(QLatin1Char('\n'))));
        // The PC's work came with the database at a cut after the
        // preparation, and not at one during it (a machine busy enough may
        // let the preparation end before the cut: then it came too).
        const QStringList marks = TestSql::onFile(nand(QStringLiteral("db")),
                                         {QStringLiteral("SELECT round FROM PcMark WHERE round = %1").arg(round)});
        if (atInstall)
            QCOMPARE(marks.size(), 1);
        else if (marks.isEmpty())
            ++unfinished;
        for (const char* leftover : {"newdb", "returneddb", "returneddb-journal"})
            QVERIFY2(!QFile::exists(nand(QString::fromLatin1(leftover))), leftover);
    }
    QVERIFY2(unfinished > 0, "no cut came during a preparation");
    powerCut();
}

// Half the cuts come when the returned database appears, before the unit
// has looked at it: the launcher removes it. The others come once the unit
// has refused it and writes again. Neither ever installs the PC's weighing.
void TestUsbReturnPowerCut::cutsLeaveATradeUnitsWeighings()
{
    prepareBoard(true);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(powerOn());
    QVERIFY(usbsim(QStringLiteral("pc-attach")));
    QVERIFY2(diskOffered(), "no disk offered after the first start");
    const QString weighings = QStringLiteral("SELECT count(*) FROM WeightTable WHERE weight <> 0");
    QCOMPARE(TestSql::onFile(nand(QStringLiteral("db")), {weighings}), QStringList{QStringLiteral("0")});

    const QString disk = m_board->path(QStringLiteral("/sim/usb/disk/db"));
    for (int round = 0; round < kTradeCutRounds; ++round) {
        const QString where = QStringLiteral("round %1").arg(round);
        const QStringList pc = TestSql::onFile(
            disk, {QStringLiteral("INSERT INTO WeightTable (sessionid, weight) VALUES (1, %1)").arg(300 + round)});
        QVERIFY2(pc.isEmpty(), qPrintable(where + QLatin1Char(' ') + pc.join(' ')));
        if (round % 2 == 0) {
            QVERIFY2(cutWhenCreated("returneddb"), qPrintable(where));
        } else {
            const int ends = lendingEnds();
            QVERIFY(usbsim(QStringLiteral("pc-detach")));
            QVERIFY2(QTest::qWaitFor([&] { return lendingEnds() > ends; }, kCutWaitMs), qPrintable(where));
            powerCut();
        }
        QVERIFY(powerOn());
        QVERIFY(usbsim(QStringLiteral("pc-attach")));
        QVERIFY2(diskOffered(), qPrintable(where));
        QCOMPARE(TestSql::onFile(nand(QStringLiteral("db")), {weighings}), QStringList{QStringLiteral("0")});
        for (const char* leftover : {"newdb", "returneddb", "returneddb-journal"})
            QVERIFY2(!QFile::exists(nand(QString::fromLatin1(leftover))), leftover);
    }
    powerCut();
}

QTEST_GUILESS_MAIN(TestUsbReturnPowerCut)
#include "tst_usbreturnpowercut.moc"
