// The record key on the running program acts for the animal and the weight
// the weighing screen showed when it was pressed, however late the press is
// acted on. A PC program's post of a session waits on the database, which
// another program holds locked, and so holds the program's loop as any long
// job would; meanwhile the record key is pressed, the animal steps off and
// the next animal's tag is read and its weight put on. Once the loop runs
// again, everything waiting is handled: the keypad hands its key on through
// the loop, so the tag read from the line is queued in the session state
// machine ahead of the press, and the press, whose animal ended before its
// turn, is refused with its reason on the top bar. Neither animal is
// recorded for it. (The weight shown at the press is taken when the same
// animal's weight moves: the session chart's test shows that in one
// process, where the order in which the held inputs are handled is the
// test's to choose.)

#include "session_program.h"

#include "../webapi/webapi_client.h"

#include <QTest>

namespace {

// Generous: the program shares a possibly busy machine.
constexpr int kPressWaitMs = 60000;
// Records of the session whose post holds the loop (a write of many would be
// refused while an animal is being weighed), of so many animals.
constexpr int kPressHoldRecords = 1;
constexpr int kPressHoldAnimals = 1;
const QByteArray kPressShownEid = "982000000000401";
const QByteArray kPressNextEid = "982000000000402";
constexpr double kPressShownKg = 297;
constexpr double kPressNextKg = 304;

const QByteArray kPressRefusalLine = "RecordKeyRefusal::tell - the record key records nothing:";
// The web API's line as it takes a request: the post's handler runs on from
// there into the write that waits for the lock.
const QByteArray kPressPostTaken = "\"[POST,/sessions]\"";
// The keypad's scanner thread as it sees a key come, with the loop held or not.
const QByteArray kPressKeySeen = "Got keypad IRQ!";
// A cell command the program acknowledges and that changes nothing: its
// answer comes once the loop has handled everything that came before it.
const QByteArray kPressRoundTrip = "{KVCE02}";

QByteArray pressHoldEid(int animal)
{
    return "9820000001" + QByteArray::number(10000 + animal % kPressHoldAnimals);
}

QByteArray pressDocument(const QByteArray& tag, const QByteArray& content)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/><ads:"
        + tag + ">" + content + "</ads:" + tag + "></ads:body>";
}

// The cell command that puts the load on the platform, for writing while the
// program cannot answer it.
QByteArray pressLoadFrame(double kg)
{
    const int counts = kSessionProgramZeroCounts + int(std::lround(kg * kSessionProgramCountsPerKg));
    return "{KVVA" + QByteArray::number(counts, 16).toUpper() + "}";
}

// Another program's write lock on the database file, held from its making
// until release(): the program's next write waits for it (up to its busy
// timeout of 5 s), holding the loop.
class PressDatabaseLock
{
public:
    explicit PressDatabaseLock(const QString& file)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        m_locked = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
    ~PressDatabaseLock() { release(); }
    PressDatabaseLock(const PressDatabaseLock&) = delete;
    PressDatabaseLock& operator=(const PressDatabaseLock&) = delete;

    bool isLocked() const { return m_locked; }
    void release()
    {
        if (m_released)
            return;
        m_released = true;
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            if (m_locked)
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }

private:
    const QString m_name = QStringLiteral("presslock");
    bool m_locked = false;
    bool m_released = false;
};

} // namespace

class TestPressTimeRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void lateRecordKeyNeverRecordsTheNextAnimal();

private:
    // The post of a session, which holds the loop while the database is locked.
    static QByteArray holdSessionPost();

    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<SessionProgram> m_app;
    quint16 m_webPort = 0;
};

void TestPressTimeRecord::initTestCase()
{
    const QString board = sessionProgramOwnBoard(m_board, m_webPort, m_app);
    QVERIFY2(board.isEmpty(), qPrintable(board));
    m_app->addLogTypes("GUI|WIN");
    const QString weighing = sessionProgramOnWeighingScreen(*m_app, kPressWaitMs);
    QVERIFY2(weighing.isEmpty(), qPrintable(weighing));
    // The animals of the sessions that hold the loop.
    QByteArray animals;
    for (int i = 0; i < kPressHoldAnimals; ++i)
        animals += "<ads:animal><ads:eid>" + pressHoldEid(i) + "</ads:eid></ads:animal>";
    WebApiClient client(m_webPort);
    QCOMPARE(client.request("POST", "/animals", {"Content-Type: application/xml"}, pressDocument("animals", animals))
                 .status,
             200);
}

void TestPressTimeRecord::cleanupTestCase()
{
    if (m_app)
        m_app->kill();
}

QByteArray TestPressTimeRecord::holdSessionPost()
{
    QByteArray records;
    for (int i = 0; i < kPressHoldRecords; ++i)
        records += "<ads:animal><ads:animalId><ads:eid>" + pressHoldEid(i) + "</ads:eid></ads:animalId><ads:weight>"
            + QByteArray::number(200 + i % 100) + "</ads:weight></ads:animal>";
    const QByteArray document =
        pressDocument("sessions", "<ads:session sessionType=\"standard\"><ads:name>Hold</ads:name><ads:animals>"
                                      + records + "</ads:animals></ads:session>");
    return WebApiClient::requestBytes("POST", "/sessions", {"Content-Type: application/xml"}, document);
}

void TestPressTimeRecord::lateRecordKeyNeverRecordsTheNextAnimal()
{
    QVERIFY(m_app->readTag(kPressShownEid));
    QVERIFY(m_app->loadStable(kPressShownKg));
    QVERIFY(m_app->keysTaken());
    const int keysBefore = m_app->countInRunLog(kSessionProgramKeyHandled);
    const int logBefore = m_app->runLog().size();
    const auto logSince = [&] { return m_app->runLog().mid(logBefore); };

    // Another program takes the database's write lock: the post waits for it
    // on the loop. Once the post is taken, the key is pressed; once the
    // keypad has it, the animal steps off and the next one's tag is read and
    // its weight put on. The keypad's own thread stamps the press.
    PressDatabaseLock lock(m_board->path(QStringLiteral("/mnt/nand/db")));
    QVERIFY(lock.isLocked());
    const QByteArray post = holdSessionPost();
    WebApiClient poster(m_webPort);
    QVERIFY(poster.connectToServer());
    poster.send(post);
    QTRY_VERIFY_WITH_TIMEOUT(logSince().contains(kPressPostTaken), kPressWaitMs);
    const int seenBefore = logSince().count(kPressKeySeen);
    QVERIFY(m_app->press("F1"));
    QTRY_VERIFY_WITH_TIMEOUT(logSince().count(kPressKeySeen) > seenBefore, kPressWaitMs);
    QVERIFY(m_app->line()->write(pressLoadFrame(0)));
    QVERIFY(m_app->eid(kPressNextEid));
    QVERIFY(m_app->line()->write(pressLoadFrame(kPressNextKg)));
    // Nothing was handled while the lock was held: the inputs all met a held loop.
    QCOMPARE(m_app->countInRunLog(kSessionProgramKeyHandled), keysBefore);
    QVERIFY(!logSince().contains("LA<09>" + kPressNextEid));
    QCOMPARE(poster.readReply(false, 0).status, 0);
    lock.release();
    QCOMPARE(poster.readReply(false, kPressWaitMs).status, 200);

    // Everything waiting is handled: the key, the load, the tag; the press
    // is refused, and the next animal's weight settles with no press for it.
    QTRY_VERIFY_WITH_TIMEOUT(logSince().contains(kPressRefusalLine), kPressWaitMs);
    QVERIFY(m_app->waitForStable(kPressNextKg, logBefore));
    QVERIFY(m_app->command(kPressRoundTrip));
    const QByteArray text = logSince();
    QVERIFY2(text.contains(kPressRefusalLine + " \"the animal changed after the key was pressed\""),
             text.mid(text.indexOf(kPressRefusalLine), 200).constData());
    QCOMPARE(text.count(kPressRefusalLine), 1);
    // On the top bar.
    QVERIFY(text.contains("RecordRefusedMsg::eh_recordKeyRefused - \"the animal changed after the key was "
                          "pressed\""));
    const QVariant nextWeight = m_app->weightOf(kPressNextEid);
    QVERIFY2(nextWeight.isNull(),
             qPrintable(QStringLiteral("the next animal was recorded with %1 kg for the earlier press")
                            .arg(nextWeight.toString())));
    const QVariant shownWeight = m_app->weightOf(kPressShownEid);
    QVERIFY2(shownWeight.isNull(), qPrintable(QStringLiteral("the animal shown was recorded with %1 kg after it ended")
                                                  .arg(shownWeight.toString())));
    QVERIFY(m_app->stepOff());
}

QTEST_GUILESS_MAIN(TestPressTimeRecord)
#include "tst_presstimerecord.moc"
