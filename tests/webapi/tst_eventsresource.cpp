// The weigh-scale events resource over loopback: what the state machine's
// and the live weight's signals queue, which events a GET answers from a
// given id, the count-only form, the error replies and the purge.
// QUORVEL_TEST_TIMEZONES

#include "resources_fixture.h"

#include "../database/database_testdb.h"

#include "database/databasetable.h"
#include "webapi/httpweighscaleevents.h"
#include "teststatemachine.h"

namespace {

// The protected operations of the queue, for the purge.
class EventsResProbe : public HttpWeighScaleEvents
{
public:
    using HttpWeighScaleEvents::HttpWeighScaleEvents;
    using HttpWeighScaleEvents::_purgeOldEvents;
};

// One event of a reply, with its values kept as the text of the XML. An event has either key and
// value pairs in data or plain content in text; text is filled only when there are no pairs.
struct EventsResEvent
{
    QString id;
    QString type;
    QString text;
    QStringList data;
    QString when;
};

// Turns a reply into a list of events in document order. count must point to a string; it is
// written only when the XML parses, so after a malformed reply it keeps its earlier value and the
// list is empty.
QList<EventsResEvent> eventsResParse(const QByteArray& xml, QString* count)
{
    QList<EventsResEvent> events;
    QDomDocument document;
    if (!document.setContent(xml))
        return events;
    // If the element is absent this is a null element, whose attribute() gives the default. The
    // count then reads "-", which no test row expects, and the loop below does not run.
    const QDomElement list = document.documentElement().firstChildElement(QStringLiteral("quorvel:events"));
    *count = list.attribute(QStringLiteral("count"), QStringLiteral("-"));
    // Takes each child element whatever its tag, so an unexpected element in the list would change
    // the sizes and ids that the tests compare.
    for (QDomElement element = list.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        EventsResEvent event{element.attribute(QStringLiteral("id")), element.attribute(QStringLiteral("type")),
                             QString(), QStringList(), element.attribute(QStringLiteral("when"))};
        // Each pair becomes one string such as "vid=A1"; a pair with an empty value becomes
        // "note=".
        for (QDomElement data = element.firstChildElement(QStringLiteral("quorvel:data")); !data.isNull();
             data = data.nextSiblingElement(QStringLiteral("quorvel:data")))
            event.data << data.firstChildElement(QStringLiteral("quorvel:key")).text() + QLatin1Char('=')
                              + data.firstChildElement(QStringLiteral("quorvel:value")).text();
        // Without this condition an event with pairs would also carry the joined text of its keys
        // and values.
        if (event.data.isEmpty())
            event.text = element.text();
        events << event;
    }
    return events;
}

} // namespace

class TestEventsResource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void queuedEvents();
    void replies_data();
    void replies();
    void purgeKeepsTheIdsGoing();
    void purgeRunsOnlyWhileEventsWait();
    void popEvent_data();
    void popEvent();

private:
    // Six events, ids 0 to 5: a stable weight, an animal, its draft direction
    // and weight record, a second animal and its record without a direction.
    void feedSixEvents();
    // Goes through the loopback port and the whole handler chain, so the tests see the reply as a
    // client does and not just the state of the queue.
    ResReply get(const QByteArray& target) const { return resRequest(m_server->port(), "GET", target); }

    // Lives for the whole run, while the machine and the server are made anew for each test. Event
    // ids therefore start at 0 in every test.
    std::unique_ptr<TestDb> m_db;
    std::unique_ptr<TestStateMachine> m_machine;
    DatabaseTable* m_animals = nullptr;
    // Made on the server's chain by init() and not deleted by cleanup() itself; use it only
    // between those two calls.
    EventsResProbe* m_events = nullptr;
    std::unique_ptr<ResServer> m_server;
};

void TestEventsResource::initTestCase()
{
    // The database is opened before any init(), which builds a DatabaseTable on AnimalTable for
    // each test.
    m_db = std::make_unique<TestDb>();
    QVERIFY(m_db->isOpen());
    QVERIFY(TestSql::exec(QStringLiteral("CREATE TABLE AnimalTable (animalid INTEGER PRIMARY KEY, eid TEXT)")));
}

void TestEventsResource::cleanupTestCase()
{
    m_db.reset();
}

// Builds a fresh queue for each test. The machine comes first because the events handler is given
// a pointer to it, and the handlers are put on the chain before close() is called. The server must
// still be listening after that call.
void TestEventsResource::init()
{
    m_machine = std::make_unique<TestStateMachine>();
    m_server = std::make_unique<ResServer>();
    m_animals = new DatabaseTable(QStringLiteral("AnimalTable"), nullptr, m_server->chain());
    m_events = new EventsResProbe(m_animals, m_machine.get(), m_server->chain());
    m_server->close();
    QVERIFY(m_server->isListening());
    // The program's connections (the web server makes them).
    SM::StateMachineSignaller* signaller = m_machine->getSignaller();
    // Sender and receiver live in this thread, so the slots run inside the emit: when
    // feedSixEvents() returns, its events are already queued. Stable weights have no connection
    // here; the tests call eh_weightStable() directly.
    connect(signaller, &SM::StateMachineSignaller::animalIDStateChanged, m_events,
            &HttpWeighScaleEvents::eh_animalIDStateChanged);
    connect(signaller, &SM::StateMachineSignaller::weightRecorded, m_events, &HttpWeighScaleEvents::eh_weightRecorded);
    connect(signaller, &SM::StateMachineSignaller::endOfAnimal, m_events, &HttpWeighScaleEvents::eh_eoa);
}

void TestEventsResource::cleanup()
{
    // The server goes first, because the events handler on its chain was given a pointer to the
    // machine.
    m_server.reset();
    m_machine.reset();
}

// The other tests rely on the exact order and number of these events. A step added here shifts the
// ids in the reply rows, the queue sizes and the id 6 that two tests expect for the next event.
void TestEventsResource::feedSixEvents()
{
    SM::StateMachineSignaller* signaller = m_machine->getSignaller();
    // The call with false queues nothing, so the 52.5 of the next call gets id 0.
    m_events->eh_weightStable(50.0, false);
    m_events->eh_weightStable(52.5, true);
    // Not identified yet: nothing.
    emit signaller->animalIDStateChanged();
    // The fake machine reports the states listed here. UnknownID counts as identified, and so does
    // AnimalRecordOpen further down; with neither set, the signal above left no event.
    m_machine->activeStates = QStringList{QStringLiteral("UnknownID")};
    // The next signal turns this data into the AnimalID event with id 1.
    m_machine->data = AVMap{{"eid", "982000000000001"}, {"vid", "A1"}};
    emit signaller->animalIDStateChanged();
    // Once per animal, with the data of its first identification.
    m_machine->data.insert(QStringLiteral("vid"), QStringLiteral("changed"));
    // Still the same animal, so no event follows and the changed vid appears in no reply.
    emit signaller->animalIDStateChanged();
    // One signal, two events: the draft direction "-2" gets id 2 and the record with all its pairs
    // id 3.
    emit signaller->weightRecorded(AVMap{{"weight", 52.5}, {"draftdirection", "-2"}, {"eid", "982000000000001"}});
    // Ends the animal. Without this the identification of B2 would count as a repeat for the first
    // animal and id 4 would be missing.
    emit signaller->endOfAnimal(1);
    m_machine->activeStates = QStringList{QStringLiteral("AnimalRecordOpen")};
    m_machine->data = AVMap{{"vid", "B2"}};
    emit signaller->animalIDStateChanged();
    // An empty draft direction makes no DraftDirection event, so this record follows directly as
    // id 5. The null note stays in it as a pair with an empty value.
    emit signaller->weightRecorded(AVMap{{"weight", 61.25}, {"draftdirection", ""}, {"note", QVariant()}});
}

// Each signal queues what it stands for, stamped and numbered from 0.
void TestEventsResource::queuedEvents()
{
    // The stamp is read back without fractions of a second. An event queued at 10:00:00.7 reads as
    // 10:00:00, which would lie before a start taken at 10:00:00.5; the second taken off allows
    // for that.
    const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
    feedSixEvents();
    QString count;
    const QList<EventsResEvent> events = eventsResParse(get("/events").body, &count);
    QCOMPARE(count, QStringLiteral("6"));
    QCOMPARE(events.size(), 6);
    QStringList summary;
    // Folds each event into "id type content". Text and pairs can be joined without a separator
    // because eventsResParse() fills only one of them.
    for (const EventsResEvent& event : events)
        summary << event.id + QLatin1Char(' ') + event.type + QLatin1Char(' ') + event.text + event.data.join(QLatin1Char(','));
    // The pairs come in the order of their keys, not in the order feedSixEvents() writes them:
    // weight is given first there and stands last here.
    QCOMPARE(summary, (QStringList{"0 WeightStable 52.5", "1 AnimalID eid=982000000000001,vid=A1",
                                   "2 DraftDirection -2", "3 WeightRecorded draftdirection=-2,eid=982000000000001,weight=52.5",
                                   "4 AnimalID vid=B2", "5 WeightRecorded draftdirection=,note=,weight=61.25"}));
    // Local time in Qt's text form.
    const QDateTime when = QDateTime::fromString(events.first().when, Qt::TextDate);
    QVERIFY2(when.isValid(), qPrintable(events.first().when));
    // Both ends of the range have a second of slack, so the comparison does not depend on where in
    // a second the test runs.
    QVERIFY(when >= start && when <= QDateTime::currentDateTime().addSecs(1));
}

void TestEventsResource::replies_data()
{
    // An empty query asks for plain "/events". For the rows with 501, count and ids are not looked
    // at; for those with 200, message is not.
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("message");
    const QStringList all = {"0", "1", "2", "3", "4", "5"};
    QTest::newRow("no parameters") << QByteArray() << 200 << "6" << all << QString();
    QTest::newRow("from a queued id") << QByteArray("?fromEvent=3") << 200 << "3" << QStringList{"3", "4", "5"}
                                      << QString();
    // fromEvent is inclusive, so a client that has seen id 5 asks for 6. An id that does not exist
    // yet gives an empty list and not an error.
    QTest::newRow("from the last seen plus one") << QByteArray("?fromEvent=6") << 200 << "0" << QStringList()
                                                 << QString();
    QTest::newRow("newer than the newest") << QByteArray("?fromEvent=99") << 200 << "0" << QStringList() << QString();
    // An id below the oldest one starts at the oldest, so -7 gives the same six events as no
    // parameter.
    QTest::newRow("negative") << QByteArray("?fromEvent=-7") << 200 << "6" << all << QString();
    QTest::newRow("empty value as absent") << QByteArray("?fromEvent=") << 200 << "6" << all << QString();
    QTest::newRow("count only") << QByteArray("?count=true") << 200 << "6" << QStringList() << QString();
    // The count covers what fromEvent selects, not the whole queue: from 4 on these are ids 4 and
    // 5, so 2, with no event listed.
    QTest::newRow("count only, yes, from 4") << QByteArray("?count=yes&fromEvent=4") << 200 << "2" << QStringList()
                                             << QString();
    QTest::newRow("count 1") << QByteArray("?count=1") << 200 << "6" << QStringList() << QString();
    // A false count gives the ordinary reply with its events, and the spelling in capitals is
    // accepted.
    QTest::newRow("count false") << QByteArray("?count=FALSE&fromEvent=5") << 200 << "1" << QStringList{"5"}
                                 << QString();
    QTest::newRow("letters for fromEvent") << QByteArray("?fromEvent=abc") << 501 << "" << QStringList()
                                           << QStringLiteral("Unable to parse fromEvent");
    QTest::newRow("no boolean for count") << QByteArray("?count=maybe") << 501 << "" << QStringList()
                                          << QStringLiteral("Unable to parse count");
    // fromEvent is reported although count stands first in the query, so the order of the checks
    // is fixed and not taken from the request.
    QTest::newRow("both wrong: fromEvent first") << QByteArray("?count=maybe&fromEvent=x") << 501 << "" << QStringList()
                                                 << QStringLiteral("Unable to parse fromEvent");
}

// Reading consumes nothing; every reply carries the CORS and XML lines.
void TestEventsResource::replies()
{
    QFETCH(QByteArray, query);
    QFETCH(int, status);
    QFETCH(QString, count);
    QFETCH(QStringList, ids);
    QFETCH(QString, message);
    feedSixEvents();
    const ResReply reply = get("/events" + query);
    QCOMPARE(reply.status, status);
    QCOMPARE(reply.ownHeaders(), (QList<QByteArray>{"Access-Control-Allow-Origin: *", "Content-Type: application/xml"}));
    QVERIFY(reply.body.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?><quorvel:body"));
    QCOMPARE(resElementText(reply.body, QStringLiteral("quorvel:createdBy")), QStringLiteral("Quorvel"));
    // Both errors share the status and the return code 1001; only the message tells them apart.
    // There is no event list to compare, so the row ends here.
    if (status != 200) {
        QCOMPARE(resElementText(reply.body, QStringLiteral("quorvel:success")), QStringLiteral("false"));
        QCOMPARE(resElementText(reply.body, QStringLiteral("quorvel:returnCode")), QStringLiteral("1001"));
        QCOMPARE(resElementText(reply.body, QStringLiteral("quorvel:returnMessage")), message);
        return;
    }
    QString counted;
    QStringList got;
    for (const EventsResEvent& event : eventsResParse(reply.body, &counted))
        got << event.id;
    QCOMPARE(counted, count);
    QCOMPARE(got, ids);
    // The GET must leave all six in the queue, or a second client asking for the same ids would
    // miss events.
    QCOMPARE(m_events->events().size(), 6);
    // DELETE is declined here and refused by the end of the chain.
    QCOMPARE(resRequest(m_server->port(), "DELETE", "/events").status, 501);
    QCOMPARE(m_events->events().size(), 6);
}

// Calls the purge with chosen cutoff times instead of waiting for events to age. The cutoff is the
// time before which an event is old.
void TestEventsResource::purgeKeepsTheIdsGoing()
{
    feedSixEvents();
    // Nothing is a minute old yet.
    m_events->_purgeOldEvents(QDateTime::currentDateTime().addSecs(-HttpWeighScaleEvents::kEventLifetimeSeconds));
    QCOMPARE(m_events->events().size(), 6);
    // A cutoff one second ahead is later than every stamp, so the whole queue goes at once.
    m_events->_purgeOldEvents(QDateTime::currentDateTime().addSecs(1));
    QString count;
    QCOMPARE(eventsResParse(get("/events").body, &count).size(), 0);
    QCOMPARE(count, QStringLiteral("0"));
    m_events->eh_weightStable(70, true);
    // Id 2 is gone, but the request is still valid: it gives what is left from there on. That is
    // one event with id 6, since ids 0 to 5 were used and are not given out again.
    const QList<EventsResEvent> events = eventsResParse(get("/events?fromEvent=2").body, &count);
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().id, QStringLiteral("6"));
}

// An empty queue wakes nobody: the one-second purge runs from the first
// event queued until the last one is gone, however it went.
void TestEventsResource::purgeRunsOnlyWhileEventsWait()
{
    // A handler that has received nothing yet must not have its purge running.
    QVERIFY(!m_events->isPurging());
    feedSixEvents();
    QVERIFY(m_events->isPurging());
    // This purge removes nothing, so it must leave the timer on; the one after it empties the
    // queue and must stop it.
    m_events->_purgeOldEvents(QDateTime::currentDateTime().addSecs(-HttpWeighScaleEvents::kEventLifetimeSeconds));
    QVERIFY(m_events->isPurging());
    m_events->_purgeOldEvents(QDateTime::currentDateTime().addSecs(1));
    QVERIFY(!m_events->isPurging());
    m_events->eh_weightStable(70, true);
    QVERIFY(m_events->isPurging());
    // The event just queued has id 6 and is the only one. Taking it out empties the queue by the
    // other way, which has to stop the purge as well.
    QVERIFY(m_events->_popEvent(6, 1));
    QVERIFY(!m_events->isPurging());
}

// An event is taken out only when id names the front of the queue and count lies between 1 and the
// queue's size. The rows try each limit with ids 0 to 5 queued.
void TestEventsResource::popEvent_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("popped");
    QTest::addColumn<int>("left");
    QTest::newRow("front, two") << qint64(0) << 2 << true << 4;
    QTest::newRow("front, all") << qint64(0) << 6 << true << 0;
    // Asking for 7 of 6 takes nothing, not the six that are there.
    QTest::newRow("more than queued") << qint64(0) << 7 << false << 6;
    QTest::newRow("not the front") << qint64(1) << 1 << false << 6;
    QTest::newRow("count 0") << qint64(0) << 0 << false << 6;
}

void TestEventsResource::popEvent()
{
    QFETCH(qint64, id);
    QFETCH(int, count);
    QFETCH(bool, popped);
    QFETCH(int, left);
    feedSixEvents();
    // The result and the size are both checked, so a refusal that still removed something would
    // fail.
    QCOMPARE(m_events->_popEvent(id, count), popped);
    QCOMPARE(m_events->events().size(), left);
}

// This test opens no windows, so it runs with a core application only.
QTEST_GUILESS_MAIN(TestEventsResource)
#include "tst_eventsresource.moc"
