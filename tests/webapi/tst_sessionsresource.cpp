// The sessions and merge-sessions resources over loopback with a real client
// and a real database: replies as tables (status, header lines, code,
// message, body), who may change what, and a session read and put back
// unchanged.
// QUORVEL_TEST_TIMEZONES

#include "resources_fixture.h"

#include "../ads/ads_fixture.h"

#include "ads/animalexporter.h"

#include "security/roletablemodel.h"
#include "security/usermodel.h"
#include "security/usertablemodel.h"
#include "database/weightrecordwriter.h"
#include "features/weightgainmodel.h"
#include "webapi/httpsessions.h"
#include "database/sqlslicedwork.h"
#include "ads/animalmodifier.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QScopeGuard>
#include <QTimer>

#include <functional>

namespace {

const QString kSesResSupervisorPassword = QStringLiteral("supervisor-secret");
const QString kSesResPackerPassword = QStringLiteral("packer-secret");
constexpr qint64 kSesResDayMs = 24LL * 60 * 60 * 1000;
// The access control's clock for failed checks: a day on for every row.
qint64 g_sesResNowMs = 0;

// Security switched by the test over the program's own users model.
class SesResSecurity : public ISecurityManager
{
public:
    explicit SesResSecurity(IUsersModel* model)
        : m_model(model)
    {
    }
    bool isSecurityEnabled() override { return enabled; }
    User currentUser() const override { return User(Role(-1, 0)); }
    QList<Role> availableRoles() const override { return m_model->availableRoles(); }
    QList<User> availableUsers() const override { return m_model->allUsers(); }
    IUsersModel* model() const override { return m_model; }

    bool enabled = false;

private:
    IUsersModel* m_model;
};

QByteArray sesResDocument(const QByteArray& sessions)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/>"
           "<ads:sessions>"
        + sessions + "</ads:sessions></ads:body>";
}

QByteArray sesResSession(const QByteArray& children, const QByteArray& animals = QByteArray())
{
    return "<ads:session sessionType=\"standard\">" + children
        + (animals.isNull() ? QByteArray() : "<ads:animals>" + animals + "</ads:animals>") + "</ads:session>";
}

QByteArray sesResRecord(const QByteArray& eid, const QByteArray& weight)
{
    return "<ads:animal><ads:animalId><ads:eid>" + eid + "</ads:eid></ads:animalId><ads:weight>" + weight
        + "</ads:weight></ads:animal>";
}

// Every session with its number of weight records: "1:1,2:3".
QString sesResState()
{
    return AdsTest::Unit::column(QStringLiteral("SELECT s.sessionid || ':' || (SELECT COUNT(*) FROM WeightTable w "
                                                "WHERE w.sessionid = s.sessionid) FROM SessionTable s "
                                                "ORDER BY s.sessionid"))
        .join(QLatin1Char(','));
}

// The text of the first element of the tag, or "tag@attribute" its attribute.
QString sesResProbe(const QByteArray& xml, const QString& probe)
{
    const int at = probe.indexOf(QLatin1Char('@'));
    if (at < 0)
        return resElementText(xml, probe);
    QDomDocument document;
    if (!document.setContent(xml))
        return QStringLiteral("<no document>");
    const QDomNodeList nodes = document.elementsByTagName(probe.left(at));
    return nodes.isEmpty() ? QStringLiteral("<none>") : nodes.at(0).toElement().attribute(probe.mid(at + 1));
}

// Adds count animals ("E00001" on), each weighed once in session 2 on the
// day and time of its first record.
bool sesResAddRecordedAnimals(int count)
{
    return AdsTest::Unit::exec(
               QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                              "INSERT INTO AnimalTable (eid) SELECT printf('E%05d', i) FROM n")
                   .arg(count))
        && AdsTest::Unit::exec(
               QStringLiteral("INSERT INTO WeightTable (sessionid, animalid, datestamp, timestamp, weight) "
                              "SELECT 2, a.animalid, w.datestamp, w.timestamp, 50 + a.animalid FROM AnimalTable a, "
                              "(SELECT datestamp, timestamp FROM WeightTable WHERE sessionid = 2 LIMIT 1) w "
                              "WHERE a.eid LIKE 'E%'"));
}

// The document after its header: what a second read must repeat.
QByteArray sesResAfterHeader(const QByteArray& xml)
{
    const int end = xml.indexOf("</ads:header>");
    return end < 0 ? QByteArray() : xml.mid(end);
}


// The records of session 2 as "EID or VID=weight", sorted.
QString sesResRecordsOf2()
{
    QStringList records = AdsTest::Unit::column(
        QStringLiteral("SELECT ifnull(a.eid, a.vid) || '=' || printf('%g', w.weight) FROM WeightTable w LEFT JOIN "
                       "AnimalTable a ON a.animalid = w.animalid WHERE w.sessionid = 2"));
    records.sort();
    return records.join(QLatin1Char(','));
}

// Everything a put could change: every record and every session's name.
QStringList sesResEverything()
{
    return AdsTest::Unit::column(QStringLiteral("SELECT weightid || '|' || sessionid || '|' || ifnull(animalid, '-') "
                                                "|| '|' || ifnull(weight, '-') FROM WeightTable ORDER BY weightid"))
        + AdsTest::Unit::column(QStringLiteral("SELECT sessionname FROM SessionTable ORDER BY sessionid"));
}

// A client's change of a session document it read: AB12's record left out
// (to be deleted), a second CD34 record of 99 kg added. The creation time is
// kept, dropped ("drop") or replaced by the text given.
QByteArray sesResClientEdit(const QByteArray& read, const QString& created = QString())
{
    QDomDocument document;
    if (!document.setContent(read))
        return QByteArray();
    const QDomElement body = document.documentElement();
    QDomElement time = body.firstChildElement(QStringLiteral("ads:header"))
                           .firstChildElement(QStringLiteral("ads:dateTimeCreated"));
    if (created == QLatin1String("drop"))
        time.parentNode().removeChild(time);
    else if (!created.isEmpty())
        time.firstChild().setNodeValue(created);
    QDomElement animals = body.firstChildElement(QStringLiteral("ads:sessions"))
                              .firstChildElement(QStringLiteral("ads:session"))
                              .firstChildElement(QStringLiteral("ads:animals"));
    for (QDomElement record = animals.firstChildElement(QStringLiteral("ads:animal")); !record.isNull();
         record = record.nextSiblingElement(QStringLiteral("ads:animal"))) {
        if (record.firstChildElement(QStringLiteral("ads:animalId")).text().trimmed() == QLatin1String("AB12")) {
            animals.removeChild(record);
            break;
        }
    }
    QDomDocument added;
    added.setContent("<ads:animals xmlns:ads=\"urn:quorvel:ads:1\">" + sesResRecord("CD34", "99") + "</ads:animals>");
    animals.appendChild(document.importNode(added.documentElement().firstChildElement(), true));
    return document.toByteArray();
}

// A new sessions document: sessions "Posted1" on, each of CD34's and AB12's
// records weighing 200 kg on; the children are added to the session of that
// number (1 on), the records to the last session's end.
QByteArray sesResPosted(int sessions, int recordsEach, const QHash<int, QByteArray>& children = {},
                        const QByteArray& lastRecords = QByteArray())
{
    QByteArray body;
    for (int s = 1; s <= sessions; ++s) {
        QByteArray records;
        for (int i = 0; i < recordsEach; ++i)
            records += sesResRecord(i % 2 ? "AB12" : "CD34", QByteArray::number(200 + s * 100 + i));
        if (s == sessions)
            records += lastRecords;
        body += sesResSession("<ads:name>Posted" + QByteArray::number(s) + "</ads:name>" + children.value(s),
                              records);
    }
    return sesResDocument(body);
}

// The posted sessions as written: each one's statistics, then each record's
// animal, weight and worked-out gains, in the order written.
QStringList sesResPostedState()
{
    return AdsTest::Unit::column(QStringLiteral("SELECT sessionname || '|' || ifnull(sessioncount, '-') || '|' || "
                                                "ifnull(sessionaverage, '-') || '|' || ifnull(sessiontotal, '-') || "
                                                "'|' || ifnull(sessionmin, '-') || '|' || ifnull(sessionmax, '-') || "
                                                "'|' || ifnull(sessionnonnullweightcount, '-') || '|' || "
                                                "ifnull(sessionweightidcount, '-') FROM SessionTable WHERE "
                                                "sessionname LIKE 'Posted%' ORDER BY sessionid"))
        + AdsTest::Unit::column(QStringLiteral(
            "SELECT s.sessionname || '|' || a.eid || '|' || printf('%g|%g|%g|%g|%g', w.weight, w.weightgain, "
            "w.dailyweightgain, w.previousweight, w.gaindays) FROM WeightTable w JOIN SessionTable s ON s.sessionid "
            "= w.sessionid JOIN AnimalTable a ON a.animalid = w.animalid WHERE s.sessionname LIKE 'Posted%' ORDER "
            "BY w.weightid"));
}

} // namespace

class TestSessionsResource : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void replies_data();
    void replies();
    void tooLargeUnlessPaginationDisabled();
    void failedReadIsNoAnswer_data();
    void failedReadIsNoAnswer();
    void largeReadInStepsKeepsItsBytes();
    void clientGoneDropsItsRead();
    void smallReadAnsweredWhileLargeOneIsBuilt();
    void deleteForms_data();
    void deleteForms();
    void access_data();
    void access();
    void readAndPutBackMovesNothing();
    void putMarksOnlyChangedRecords_data();
    void putMarksOnlyChangedRecords();
    void putBackWorksOutOnlyChangedGains_data();
    void putBackWorksOutOnlyChangedGains();
    void putBackKeepsEachRecordsWeight_data();
    void putBackKeepsEachRecordsWeight();
    void putKeepsRecordsWrittenAfterItsRead_data();
    void putKeepsRecordsWrittenAfterItsRead();
    void putOfAPartReadDeletesNothingUnnamed_data();
    void putOfAPartReadDeletesNothingUnnamed();
    void putIfMatch_data();
    void putIfMatch();
    void putWithoutIfMatchRefusesRecordsChangedAfterItsRead_data();
    void putWithoutIfMatchRefusesRecordsChangedAfterItsRead();
    void slicedPutAsOneTransaction_data();
    void slicedPutAsOneTransaction();
    void slicedPutKeepsItsOwnGainWrites();
    void slicedPutLeavesUnitWritesBetweenSlices_data();
    void slicedPutLeavesUnitWritesBetweenSlices();
    void putRefusedBySqliteForRoomNamesTheStorage_data();
    void putRefusedBySqliteForRoomNamesTheStorage();
    void slicedPostAsOneTransaction_data();
    void slicedPostAsOneTransaction();
    void slicedPostIsAnsweredAfterItsLastSlice_data();
    void slicedPostIsAnsweredAfterItsLastSlice();
    void tradeUnitKeepsItsRecordedWeights_data();
    void tradeUnitKeepsItsRecordedWeights();
    void gainsWorkedOutOnEveryRoute_data();
    void gainsWorkedOutOnEveryRoute();
    void exportedSessionReadBack();
    void largeWriteWaitsWhileAnimalIsWeighed_data();
    void largeWriteWaitsWhileAnimalIsWeighed();
    void largePostIsMarkedWhileItIsRead();
    void slicedWriteWorksOutEachAnimalOnce_data();
    void slicedWriteWorksOutEachAnimalOnce();
    void slicedWriteReadsStatisticsInATurnOfItsOwn_data();
    void slicedWriteReadsStatisticsInATurnOfItsOwn();

private:
    // Writes into the sessions as named between a client's read and its put:
    // "merge" another client's merge of an AB12 record into session 2,
    // "recorded" a CD34 record of session 2 as F1 writes it, "edited" a
    // stored weight of session 2 changed on the unit, "deleted" one of its
    // records deleted on the unit, "other" a merge into session 1.
    void writeBetween(const QString& what);
    // Posts six records, three of each of two animals, as a new session in
    // one slice ("put": then reads it and puts it back with every weight
    // changed), with during: called at each turn of the loop meanwhile.
    // The last write's status.
    int writeInOneSlice(const QString& route, const std::function<void()>& during);

    ResReply request(const QByteArray& method, const QByteArray& target, const QByteArray& body = QByteArray(),
                     const QList<QByteArray>& headers = {})
    {
        return resRequest(m_server->port(), method, target, body, headers);
    }

    std::unique_ptr<AdsTest::Unit> m_unit;
    std::unique_ptr<QObject> m_mainWindow;
    std::unique_ptr<UserModel> m_users;
    std::unique_ptr<SesResSecurity> m_security;
    std::unique_ptr<ResServer> m_server;
    HttpSessions* m_sessions = nullptr;
    // Animals AB12, CD34 and one with only a VID; session 1 "Other" with a
    // record of the VID-only animal, session 2 "Stored" with one record of
    // each. The animals' ids are weight ids of other records.
    qint64 m_animals[3] = {-1, -1, -1};
};

void TestSessionsResource::init()
{
    m_unit = std::make_unique<AdsTest::Unit>();
    QVERIFY(m_unit->isOpen());
    // Deleting the current session makes a new one, under the main window.
    m_mainWindow = std::make_unique<QObject>();
    INamingService::instance()->bind(m_mainWindow.get(), QStringLiteral("MainWindow"));
    QuorvelApp* app = m_unit->app();
    RoleTableModel::Initialise(nullptr, app->fieldManager(), Database::m_instance->m_roleTablePublisher);
    UserTableModel::Initialise(nullptr, app->fieldManager(), Database::m_instance->m_userTablePublisher);
    m_users = std::make_unique<UserModel>(UserTableModel::_instance, RoleTableModel::_instance);
    for (const auto& [name, password] :
         {std::pair{QStringLiteral("Supervisor"), kSesResSupervisorPassword},
          std::pair{QStringLiteral("Packer1"), kSesResPackerPassword}}) {
        User account = m_users->getUser(name);
        account.setPassword(password);
        QVERIFY(m_users->saveUser(account));
    }
    m_security = std::make_unique<SesResSecurity>(m_users.get());
    m_server = std::make_unique<ResServer>(m_security.get());
    m_server->access().setThrottleClock([] { return g_sesResNowMs; });
    g_sesResNowMs += kSesResDayMs;
    m_sessions = new HttpSessions(m_server->chain());
    new HttpMergeSessions(m_server->chain());
    m_server->close();
    QVERIFY(m_server->isListening());

    m_animals[0] = m_unit->addAnimal({{"eid", "AB12"}});
    m_animals[1] = m_unit->addAnimal({{"eid", "CD34"}});
    m_animals[2] = m_unit->addAnimal({{"vid", "V3"}});
    const qint64 other = m_unit->addSession(QStringLiteral("Other"), QDate(2024, 3, 1), QStringLiteral("08:00:00"));
    const qint64 stored = m_unit->addSession(QStringLiteral("Stored"), QDate(2024, 3, 2), QStringLiteral("09:30:00"));
    QCOMPARE(other, qint64(1));
    QCOMPARE(stored, qint64(2));
    QCOMPARE(m_unit->addRecord(m_animals[2], other, QDate(2024, 3, 1), "08:05:00", {{"weight", 300.5}}), qint64(1));
    for (int i = 0; i < 3; ++i)
        QVERIFY(m_unit->addRecord(m_animals[i], stored, QDate(2024, 3, 2), QStringLiteral("09:4%1:00").arg(i),
                                  {{"weight", 100.0 + i}})
                > 0);
    QCOMPARE(sesResState(), QStringLiteral("1:1,2:3"));
}

void TestSessionsResource::cleanup()
{
    m_server.reset();
    m_security.reset();
    m_users.reset();
    delete UserTableModel::_instance;
    delete RoleTableModel::_instance;
    INamingService::instance()->unbind(QStringLiteral("MainWindow"));
    m_mainWindow.reset();
    m_unit.reset();
}

void TestSessionsResource::replies_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("xmlType"); // the content-type line after the CORS line
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("probe"); // "tag=text" or "tag@attribute=value"; empty: none
    QTest::addColumn<QString>("state"); // sessions and their records afterwards

    const QString kept = QStringLiteral("1:1,2:3");
    const QByteArray newSession = sesResDocument(sesResSession("<ads:name>New</ads:name>",
                                                               sesResRecord("AB12", "50") + sesResRecord("cd34", "60")));
    const QByteArray unknownAnimal =
        sesResDocument(sesResSession("<ads:name>New</ads:name>", sesResRecord("AB12", "50") + sesResRecord("ZZ", "1")));

    // Reading.
    QTest::newRow("GET list") << QByteArray("GET") << QByteArray("/sessions") << QByteArray() << 200 << true
                              << "" << "" << "ads:sessions@count=2" << kept;
    QTest::newRow("GET list has no records") << QByteArray("GET") << QByteArray("/sessions") << QByteArray() << 200
                                             << true << "" << "" << "ads:eid=" << kept;
    QTest::newRow("GET one session with records")
        << QByteArray("GET") << QByteArray("/sessions/2") << QByteArray() << 200 << true << "" << ""
        << "ads:eid=AB12" << kept;
    QTest::newRow("GET -1 is the list") << QByteArray("GET") << QByteArray("/sessions/-1") << QByteArray() << 200
                                        << true << "" << "" << "ads:sessions@count=2" << kept;
    QTest::newRow("GET count only") << QByteArray("GET") << QByteArray("/sessions?count=true") << QByteArray() << 200
                                    << true << "" << "" << "ads:session@sessionType=<none>" << kept;
    QTest::newRow("GET id range") << QByteArray("GET") << QByteArray("/sessions?fromId=2&toId=2") << QByteArray()
                                  << 200 << true << "" << "" << "ads:session_id=2" << kept;
    QTest::newRow("GET type Standard") << QByteArray("GET") << QByteArray("/sessions?type=Standard") << QByteArray()
                                       << 200 << true << "" << "" << "ads:sessions@count=2" << kept;
    QTest::newRow("GET type template") << QByteArray("GET") << QByteArray("/sessions?type=template") << QByteArray()
                                       << 501 << true << "1001" << "Only the \"standard\" type is implemented" << ""
                                       << kept;
    QTest::newRow("GET fromDate month 13")
        << QByteArray("GET") << QByteArray("/sessions?fromDate=2015-13-01") << QByteArray() << 400 << true << "1001"
        << "fromDate is invalid" << "" << kept;
    QTest::newRow("GET count maybe") << QByteArray("GET") << QByteArray("/sessions?count=maybe") << QByteArray()
                                     << 400 << true << "1001" << "count is invalid" << "" << kept;
    QTest::newRow("GET first bad parameter named")
        << QByteArray("GET") << QByteArray("/sessions?disablePagination=2&toRecords=x") << QByteArray() << 400
        << true << "1001" << "toRecords is invalid" << "" << kept;
    QTest::newRow("GET id not a number") << QByteArray("GET") << QByteArray("/sessions/abc") << QByteArray() << 404
                                         << true << "1004" << "ID in path is not valid" << "" << kept;
    QTest::newRow("GET three parts declined")
        << QByteArray("GET") << QByteArray("/sessions/2/animals") << QByteArray() << 404 << false << "" << "" << ""
        << kept;

    // Creating.
    QTest::newRow("POST new session") << QByteArray("POST") << QByteArray("/sessions") << newSession << 200 << true
                                      << "" << "" << "ads:success=true" << "1:1,2:3,3:2";
    QTest::newRow("POST not XML") << QByteArray("POST") << QByteArray("/sessions") << QByteArray("weights") << 400
                                  << true << "2002" << "Invalid Session Field" << "ads:success=false" << kept;
    QTest::newRow("POST stored session")
        << QByteArray("POST") << QByteArray("/sessions")
        << sesResDocument(sesResSession("<ads:session_id>2</ads:session_id>")) << 400 << true << "2001"
        << "Session(2) already exists" << "" << kept;
    // What the unit cannot take is named, and nothing is written.
    const auto withInRecord = [](const QByteArray& element) {
        return sesResDocument(sesResSession("<ads:name>New</ads:name>",
                                            "<ads:animal><ads:animalId><ads:eid>AB12</ads:eid></ads:animalId>"
                                            "<ads:weight>50</ads:weight>"
                                                + element + "</ads:animal>"));
    };
    QTest::newRow("POST record field the unit does not have")
        << QByteArray("POST") << QByteArray("/sessions")
        << withInRecord("<ads:customSessionData><ads:name>Paddock</ads:name><ads:value>North</ads:value>"
                        "</ads:customSessionData>")
        << 400 << true << "2002" << "Invalid Session Field: Paddock" << "" << kept;
    QTest::newRow("POST record element the unit cannot take")
        << QByteArray("POST") << QByteArray("/sessions") << withInRecord("<ads:horns>2</ads:horns>") << 400 << true
        << "2002" << "Invalid Session Field: ads:horns" << "" << kept;
    QTest::newRow("PUT session element the unit cannot take")
        << QByteArray("PUT") << QByteArray("/sessions/2")
        << sesResDocument(sesResSession("<ads:name>Stored</ads:name><ads:colour>red</ads:colour>",
                                        sesResRecord("AB12", "50")))
        << 400 << true << "2002" << "Invalid Session Field: ads:colour" << "" << kept;
    // What the unit writes and works out itself is not read back.
    QTest::newRow("POST record with what the unit works out")
        << QByteArray("POST") << QByteArray("/sessions")
        << withInRecord("<ads:draft>Left</ads:draft><ads:customSessionData><ads:name>ADG</ads:name><ads:value>1.5"
                        "</ads:value></ads:customSessionData><ads:datetime>2024-03-02T09:40:00</ads:datetime>")
        << 200 << true << "" << "" << "ads:success=true" << "1:1,2:3,3:1";
    QTest::newRow("POST unknown animal") << QByteArray("POST") << QByteArray("/sessions") << unknownAnimal << 400
                                         << true << "2004" << "Some of the animals not exist" << "" << kept;
    // A real number must read as a finite decimal number, a time as a time.
    const auto withWeight = [](const QByteArray& weight) {
        return sesResDocument(sesResSession("<ads:name>New</ads:name>", sesResRecord("AB12", weight)));
    };
    const auto withTime = [](const QByteArray& time) {
        return sesResDocument(sesResSession(
            "<ads:name>New</ads:name>", "<ads:animal><ads:animalId><ads:eid>AB12</ads:eid></ads:animalId>"
                                        "<ads:weight>50</ads:weight><ads:timestamp>"
                + time + "</ads:timestamp></ads:animal>"));
    };
    for (const char* weight : {"NaN", "nan", "inf", "-Infinity", "1e39"}) {
        QTest::addRow("POST weight %s", weight)
            << QByteArray("POST") << QByteArray("/sessions/2") << withWeight(weight) << 400 << true << "2002"
            << "Invalid Session Field" << "" << kept;
    }
    QTest::newRow("POST time 25:99:00") << QByteArray("POST") << QByteArray("/sessions") << withTime("25:99:00")
                                        << 400 << true << "2002" << "Invalid Session Field" << "" << kept;
    QTest::newRow("POST time not a time") << QByteArray("POST") << QByteArray("/sessions") << withTime("noon") << 400
                                          << true << "2002" << "Invalid Session Field" << "" << kept;
    QTest::newRow("POST time 10:20:30") << QByteArray("POST") << QByteArray("/sessions") << withTime("10:20:30")
                                        << 200 << true << "" << "" << "ads:success=true" << "1:1,2:3,3:1";
    QTest::newRow("POST no time") << QByteArray("POST") << QByteArray("/sessions") << withTime("") << 200 << true
                                  << "" << "" << "ads:success=true" << "1:1,2:3,3:1";

    // Replacing and merging.
    const QByteArray putTwo =
        sesResDocument(sesResSession("<ads:session_id>1</ads:session_id><ads:name>One</ads:name>")
                       + sesResSession("<ads:session_id>2</ads:session_id><ads:name>Two</ads:name>",
                                       sesResRecord("AB12", "70")));
    QTest::newRow("PUT two sessions") << QByteArray("PUT") << QByteArray("/sessions") << putTwo << 200 << true << ""
                                      << "" << "ads:numberSucceeded=2" << "1:0,2:1";
    QTest::newRow("PUT weight NaN") << QByteArray("PUT") << QByteArray("/sessions/2") << withWeight("NaN") << 400
                                    << true << "2002" << "Invalid Session Field" << "" << kept;
    QTest::newRow("PUT time 25:99:00") << QByteArray("PUT") << QByteArray("/sessions/2") << withTime("25:99:00")
                                       << 400 << true << "2002" << "Invalid Session Field" << "" << kept;
    QTest::newRow("PUT not XML") << QByteArray("PUT") << QByteArray("/sessions/2") << QByteArray("<ads:body>") << 400
                                 << true << "2002" << "Invalid Session Field" << "" << kept;
    QTest::newRow("PUT session not stored")
        << QByteArray("PUT") << QByteArray("/sessions/9") << sesResDocument(sesResSession("<ads:name>X</ads:name>"))
        << 400 << true << "2001" << "Animals and/or Sessions are not in DB." << "" << kept;
    QTest::newRow("PUT unknown animal")
        << QByteArray("PUT") << QByteArray("/sessions/2")
        << sesResDocument(sesResSession("<ads:name>X</ads:name>", sesResRecord("ZZ", "1"))) << 400 << true << "2003"
        << "Some of the animals not exist" << "" << kept;
    QTest::newRow("merge adds a record")
        << QByteArray("POST") << QByteArray("/merge/sessions/2")
        << sesResDocument(sesResSession("<ads:name>Merged</ads:name>", sesResRecord("CD34", "80"))) << 200 << true
        << "" << "" << "ads:numberSucceeded=1" << "1:1,2:4";
    QTest::newRow("merge empty body") << QByteArray("POST") << QByteArray("/merge/sessions") << QByteArray() << 400
                                      << true << "2002" << "Invalid Session Field" << "" << kept;
    QTest::newRow("merge unknown animal")
        << QByteArray("POST") << QByteArray("/merge/sessions/2")
        << sesResDocument(sesResSession("<ads:name>X</ads:name>", sesResRecord("ZZ", "1"))) << 400 << true << "2001"
        << "Animals and/or Sessions are not in DB." << "" << kept;
    QTest::newRow("merge PUT not implemented")
        << QByteArray("PUT") << QByteArray("/merge/sessions") << QByteArray("x") << 501 << false << "1004"
        << "PUT Request for /merge/sessions not implemented" << "" << kept;
    QTest::newRow("merge GET not implemented")
        << QByteArray("GET") << QByteArray("/merge/sessions") << QByteArray() << 501 << false << "1004"
        << "GET Request for /merge/sessions not implemented" << "" << kept;

    // Deleting.
    QTest::newRow("DELETE not stored") << QByteArray("DELETE") << QByteArray("/sessions/9") << QByteArray() << 400
                                       << true << "2003" << "Requested session doesn't exist" << "" << kept;
}

void TestSessionsResource::replies()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(bool, xmlType);
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(QString, probe);
    QFETCH(QString, state);
    const ResReply reply = request(method, target, body);
    QCOMPARE(reply.status, status);
    QList<QByteArray> headers{ADSHandler::kCorsHeader};
    if (xmlType)
        headers << ADSHandler::kXmlContentHeader;
    // A read of one session carries the tag of its records.
    const bool oneSession = method == "GET" && status == 200
        && QRegularExpression(QStringLiteral("^/sessions/\\d+$")).match(QString::fromLatin1(target)).hasMatch();
    QCOMPARE(reply.header("ETag").isEmpty(), !oneSession);
    if (oneSession)
        headers << "ETag: " + reply.header("ETag");
    QCOMPARE(reply.ownHeaders(), headers);
    if (status == 404 && !xmlType) {
        QCOMPARE(reply.body, "The requested resource '" + target + "' does not exist on this server");
    } else {
        QCOMPARE(resElementText(reply.body, QStringLiteral("ads:returnCode")), code.isEmpty() ? QString() : code);
        QCOMPARE(resElementText(reply.body, QStringLiteral("ads:returnMessage")),
                 message.isEmpty() ? QString() : message);
    }
    // Change failures come inside the sessions response element.
    if (status == 400 && method != "GET")
        QVERIFY(!resElementText(reply.body, QStringLiteral("ads:sessionsResponse")).isNull());
    if (!probe.isEmpty()) {
        const int equals = probe.indexOf(QLatin1Char('='));
        QCOMPARE(sesResProbe(reply.body, probe.left(equals)), probe.mid(equals + 1));
    }
    QCOMPARE(sesResState(), state);
}

// A list past the cap is never sent in part; with pagination off it is.
void TestSessionsResource::tooLargeUnlessPaginationDisabled()
{
    QVERIFY(m_unit->addBareSessions(1000));
    ResReply reply = request("GET", "/sessions");
    QCOMPARE(reply.status, 500);
    QCOMPARE(reply.ownHeaders(), (QList<QByteArray>{ADSHandler::kCorsHeader, ADSHandler::kXmlContentHeader}));
    QCOMPARE(resElementText(reply.body, QStringLiteral("ads:returnCode")), QStringLiteral("1001"));
    QCOMPARE(resElementText(reply.body, QStringLiteral("ads:returnMessage")), QStringLiteral("Response too large"));
    QVERIFY(!reply.body.contains("ads:session "));
    reply = request("GET", "/sessions?disablePagination=true");
    QCOMPARE(reply.status, 200);
    QCOMPARE(sesResProbe(reply.body, QStringLiteral("ads:sessions@count")), QStringLiteral("1002"));
    // One session fewer passes the cap.
    QVERIFY(AdsTest::Unit::exec(QStringLiteral("DELETE FROM SessionTable WHERE sessionid = 3")));
    QCOMPARE(request("GET", "/sessions").status, 200);
}

void TestSessionsResource::failedReadIsNoAnswer_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QString>("away"); // the table a statement of the read cannot find
    QTest::newRow("a session's records") << QByteArray("/sessions/%1") << "WeightTable";
    QTest::newRow("the list's sessions") << QByteArray("/sessions") << "SessionTable";
}

// A read whose statement fails answers an error, not a document with a part
// of it missing.
void TestSessionsResource::failedReadIsNoAnswer()
{
    QFETCH(QByteArray, target);
    QFETCH(QString, away);
    const qint64 session = AdsTest::Unit::value(QStringLiteral("SELECT min(sessionid) FROM SessionTable")).toLongLong();
    QVERIFY(session > 0);
    QVERIFY(AdsTest::Unit::exec(QStringLiteral("ALTER TABLE %1 RENAME TO %1Away").arg(away)));
    const ResReply reply = request("GET", QString::fromLatin1(target).arg(session).toLatin1());
    QVERIFY(AdsTest::Unit::exec(QStringLiteral("ALTER TABLE %1Away RENAME TO %1").arg(away)));
    QCOMPARE(reply.status, 500);
    QCOMPARE(resElementText(reply.body, QStringLiteral("ads:returnMessage")),
             QStringLiteral("Unable to read the sessions"));
    QVERIFY(!reply.body.contains("ads:session "));
}

// A session of many records, each of its own animal, answers with the bytes
// of the document built in one piece (but for its creation time), and the event loop turns between the
// steps that build it: a zero timer fires at least once per step of records
// and once per step of animals.
void TestSessionsResource::largeReadInStepsKeepsItsBytes()
{
    constexpr int kAnimals = 3 * HttpSessions::kExportRowsPerStep;
    QVERIFY(sesResAddRecordedAnimals(kAnimals));

    AnimalExporter whole(-1);
    whole.setSessionId(2);
    whole.setOutputAnimalInformation(true);
    whole.setPaginationSection(AnimalExporter::SessionsSection);
    const QByteArray expected = whole.asXML().toUtf8();
    QCOMPARE(sesResProbe(expected, QStringLiteral("ads:animals@count")),
             QString::number(kAnimals + 3));

    int turnsWhileBuilding = 0;
    QTimer turn;
    turn.setInterval(0);
    connect(&turn, &QTimer::timeout, this, [&] {
        if (m_sessions->exportsInProgress() > 0)
            ++turnsWhileBuilding;
    });
    turn.start();
    const ResReply reply = request("GET", "/sessions/2");
    turn.stop();
    QCOMPARE(reply.status, 200);
    // The header's creation time is the clock's; everything else is the same.
    QCOMPARE(reply.body.size(), expected.size());
    QVERIFY(!sesResAfterHeader(expected).isEmpty());
    QCOMPARE(sesResAfterHeader(reply.body), sesResAfterHeader(expected));
    QCOMPARE(m_sessions->exportsInProgress(), 0);
    QVERIFY2(turnsWhileBuilding >= 2 * kAnimals / HttpSessions::kExportRowsPerStep,
             qPrintable(QString::number(turnsWhileBuilding)));
}

// A client that closes its connection while its session is being read
// ends the read: nothing more is built for it, and the next read is answered.
void TestSessionsResource::clientGoneDropsItsRead()
{
    constexpr int kAnimals = 10 * HttpSessions::kExportRowsPerStep;
    QVERIFY(sesResAddRecordedAnimals(kAnimals));

    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_server->port());
    QVERIFY(QTest::qWaitFor([&socket] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000));
    socket.write("GET /sessions/2 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    // One pass of the loop at a time: the read is queued and has taken at
    // most a step or two when the client goes.
    QElapsedTimer waited;
    waited.start();
    while (m_sessions->exportsInProgress() == 0 && waited.elapsed() < 10000)
        QCoreApplication::processEvents();
    QCOMPARE(m_sessions->exportsInProgress(), 1);
    socket.abort();
    QTRY_COMPARE(m_sessions->exportsInProgress(), 0);
    QCOMPARE(m_sessions->exportsDropped(), 1);

    const ResReply reply = request("GET", "/sessions/1");
    QCOMPARE(reply.status, 200);
    QCOMPARE(m_sessions->exportsDropped(), 1);
}

// A client's large read does not hold the others: a small read asked for
// while it is being built is answered before it, and it is then answered whole.
void TestSessionsResource::smallReadAnsweredWhileLargeOneIsBuilt()
{
    constexpr int kAnimals = 20 * HttpSessions::kExportRowsPerStep;
    QVERIFY(sesResAddRecordedAnimals(kAnimals));

    QTcpSocket large;
    large.connectToHost(QHostAddress::LocalHost, m_server->port());
    QVERIFY(QTest::qWaitFor([&large] { return large.state() == QAbstractSocket::ConnectedState; }, 5000));
    large.write("GET /sessions/2 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QElapsedTimer waited;
    waited.start();
    while (m_sessions->exportsInProgress() == 0 && waited.elapsed() < 10000)
        QCoreApplication::processEvents();
    QCOMPARE(m_sessions->exportsInProgress(), 1);

    const ResReply small = request("GET", "/sessions/1");
    QCOMPARE(small.status, 200);
    QCOMPARE(sesResProbe(small.body, QStringLiteral("ads:animals@count")), QStringLiteral("1"));
    QCOMPARE(m_sessions->exportsInProgress(), 1);

    QByteArray reply;
    QVERIFY(QTest::qWaitFor([&] {
        reply += large.readAll();
        return large.state() == QAbstractSocket::UnconnectedState;
    }, 30000));
    reply += large.readAll();
    QVERIFY(reply.startsWith("HTTP/1.1 200"));
    const QByteArray body = reply.mid(reply.indexOf("\r\n\r\n") + 4);
    QCOMPARE(sesResProbe(body, QStringLiteral("ads:animals@count")), QString::number(kAnimals + 3));
}

void TestSessionsResource::deleteForms_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("state"); // session 1 is current: deleted, a new one (3) replaces it

    QTest::newRow("session by path") << QByteArray("/sessions/2") << QByteArray() << "1:1";
    QTest::newRow("records by path, session kept") << QByteArray("/sessions/2/animals") << QByteArray() << "1:1,2:0";
    QTest::newRow("sessions by document")
        << QByteArray("/sessions")
        << sesResDocument(sesResSession("<ads:session_id>1</ads:session_id>")
                          + sesResSession("<ads:session_id>2</ads:session_id>"))
        << "3:0";
    QTest::newRow("unreadable body: the path") << QByteArray("/sessions/1") << QByteArray("<ads:body") << "2:3,3:0";
}

void TestSessionsResource::deleteForms()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, body);
    QFETCH(QString, state);
    const ResReply reply = request("DELETE", target, body);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.ownHeaders(), (QList<QByteArray>{ADSHandler::kCorsHeader, ADSHandler::kXmlContentHeader}));
    QCOMPARE(resElementText(reply.body, QStringLiteral("ads:success")), QStringLiteral("true"));
    QCOMPARE(sesResState(), state);
}

void TestSessionsResource::access_data()
{
    QTest::addColumn<bool>("security");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("status");

    // Packer1's role may add and edit data but not weights of stored
    // sessions, nor delete; the supervisor's may all of it.
    struct Change
    {
        const char* name;
        QByteArray method;
        QByteArray target;
        int packerStatus;
    };
    const Change changes[] = {
        {"read", "GET", "/sessions/2", 200},
        {"create", "POST", "/sessions", 200},
        {"replace", "PUT", "/sessions/2", 403},
        {"merge", "POST", "/merge/sessions/2", 403},
        {"delete", "DELETE", "/sessions/2", 403},
    };
    for (const Change& change : changes) {
        QTest::addRow("security off, %s, no credentials", change.name)
            << false << change.method << change.target << QString() << QString() << 200;
        QTest::addRow("security on, %s, no credentials", change.name)
            << true << change.method << change.target << QString() << QString() << 401;
        QTest::addRow("security on, %s, wrong password", change.name)
            << true << change.method << change.target << QStringLiteral("Supervisor") << QStringLiteral("guess")
            << 401;
        QTest::addRow("security on, %s, unprivileged", change.name)
            << true << change.method << change.target << QStringLiteral("Packer1") << kSesResPackerPassword
            << change.packerStatus;
        QTest::addRow("security on, %s, privileged", change.name)
            << true << change.method << change.target << QStringLiteral("supervisor") << kSesResSupervisorPassword
            << 200;
    }
}

void TestSessionsResource::access()
{
    QFETCH(bool, security);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, status);
    m_security->enabled = security;
    QList<QByteArray> headers;
    if (!user.isEmpty())
        headers << resBasic(user, password);
    QByteArray body;
    if (method == "POST" && target == "/sessions")
        body = sesResDocument(sesResSession("<ads:name>New</ads:name>", sesResRecord("AB12", "50")));
    else if (method != "GET" && method != "DELETE")
        body = sesResDocument(sesResSession("<ads:name>Changed</ads:name>", sesResRecord("AB12", "51")));
    const QString before = sesResState();
    const ResReply reply = request(method, target, body, headers);
    QCOMPARE(reply.status, status);
    if (status == 401)
        QVERIFY(reply.header("WWW-Authenticate").startsWith("Basic"));
    // A refused change changes nothing.
    if (status != 200 || method == "GET")
        QCOMPARE(sesResState(), before);
    else
        QVERIFY(sesResState() != before);
}

// A client reads a session and puts the same document back: the same
// records under their own ids for the same animals, with their treatments,
// no other session touched. Each record's internal identifier is its
// animal's id, which is here also the id of weight records of both sessions.
void TestSessionsResource::readAndPutBackMovesNothing()
{
    const Drug drug = m_unit->addDrug(QStringLiteral("Drench A"), QStringLiteral("ml"), false, 10);
    const qint64 treated = m_unit->value(QStringLiteral("SELECT weightid FROM WeightTable WHERE sessionid = 2 AND "
                                                        "animalid = ?"),
                                         {m_animals[1]})
                               .toLongLong();
    QVERIFY(m_unit->addTreatment(treated, drug.drugId(), QStringLiteral("B1"), 5.0) > 0);
    const QString treatmentsQuery = QStringLiteral("SELECT weightid || '|' || animalid || '|' || drugbatch FROM "
                                                   "TreatmentTable");
    const QStringList treatmentsBefore = AdsTest::Unit::column(treatmentsQuery);
    const QString recordsQuery =
        QStringLiteral("SELECT weightid || '|' || sessionid || '|' || ifnull(animalid, '-') || '|' || weight || '|' "
                       "|| datestamp || '|' || timestamp FROM WeightTable ORDER BY weightid");
    const QStringList recordsBefore = AdsTest::Unit::column(recordsQuery);
    const QStringList otherBefore = AdsTest::Unit::column(QStringLiteral("SELECT * FROM WeightTable WHERE sessionid = 1"));
    const QString animalsQuery =
        QStringLiteral("SELECT animalid || '|' || ifnull(eid, '') || '|' || ifnull(vid, '') FROM AnimalTable");
    const QStringList animalsBefore = AdsTest::Unit::column(animalsQuery);
    const ResReply read = request("GET", "/sessions/2");
    QCOMPARE(read.status, 200);
    QCOMPARE(sesResProbe(read.body, QStringLiteral("ads:animals@count")), QStringLiteral("3"));

    const ResReply put = request("PUT", "/sessions/2", read.body);
    QCOMPARE(put.status, 200);
    QCOMPARE(resElementText(put.body, QStringLiteral("ads:numberSucceeded")), QStringLiteral("1"));
    QCOMPARE(AdsTest::Unit::column(recordsQuery), recordsBefore);
    QCOMPARE(AdsTest::Unit::column(treatmentsQuery), treatmentsBefore);
    QCOMPARE(AdsTest::Unit::column(QStringLiteral("SELECT * FROM WeightTable WHERE sessionid = 1")), otherBefore);
    QCOMPARE(AdsTest::Unit::column(animalsQuery), animalsBefore);
    // Read again: the same document after its header.
    const ResReply again = request("GET", "/sessions/2");
    QCOMPARE(sesResAfterHeader(again.body), sesResAfterHeader(read.body));
}

void TestSessionsResource::putMarksOnlyChangedRecords_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("from"); // replaced in the document read
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("marks"); // "modified" of session 2's records, in weight id order

    // The records' marks before: NULL (never finished), '' (finished) and '*'.
    QTest::newRow("put back unchanged") << QByteArray("PUT") << QByteArray("/sessions/2") << QByteArray()
                                        << QByteArray() << "-||*";
    QTest::newRow("one weight changed") << QByteArray("PUT") << QByteArray("/sessions/2")
                                        << QByteArray("<ads:weight>101</ads:weight>")
                                        << QByteArray("<ads:weight>111</ads:weight>") << "-|*|*";
    QTest::newRow("one time changed") << QByteArray("PUT") << QByteArray("/sessions/2")
                                      << QByteArray("<ads:timestamp>09:40:00</ads:timestamp>")
                                      << QByteArray("<ads:timestamp>09:40:01</ads:timestamp>") << "*||*";
    QTest::newRow("session name changed only")
        << QByteArray("PUT") << QByteArray("/sessions/2") << QByteArray("<ads:name>Stored</ads:name>")
        << QByteArray("<ads:name>Renamed</ads:name>") << "-||*";
}

// The database marks a weight record modified on any update of its row: a
// document put back as it was read must mark none, a change only the record
// it changes.
void TestSessionsResource::putMarksOnlyChangedRecords()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, marks);
    const QString ids = QStringLiteral("SELECT weightid FROM WeightTable WHERE sessionid = 2 ORDER BY weightid");
    const QStringList records = AdsTest::Unit::column(ids);
    QCOMPARE(records.size(), 3);
    // Writing the marks is an update too: the trigger marks first, the
    // second statement sets what each record starts with.
    for (int i = 0; i < 3; ++i) {
        const QString mark = i == 0 ? QStringLiteral("NULL") : i == 1 ? QStringLiteral("''") : QStringLiteral("'*'");
        QVERIFY(AdsTest::Unit::exec(QStringLiteral("UPDATE WeightTable SET modified = '*' WHERE weightid = %1")
                                        .arg(records.at(i))));
        QVERIFY(AdsTest::Unit::exec(
            QStringLiteral("UPDATE WeightTable SET modified = %1 WHERE weightid = %2").arg(mark, records.at(i))));
    }
    const QString marksQuery = QStringLiteral("SELECT ifnull(modified, '-') FROM WeightTable WHERE sessionid = 2 "
                                              "ORDER BY weightid");
    QCOMPARE(AdsTest::Unit::column(marksQuery).join(QLatin1Char('|')), QStringLiteral("-||*"));

    const ResReply read = request("GET", "/sessions/2");
    QCOMPARE(read.status, 200);
    QByteArray document = read.body;
    if (!from.isEmpty()) {
        QCOMPARE(document.count(from), 1);
        document.replace(from, to);
    }
    const ResReply put = request(method, target, document);
    QCOMPARE(put.status, 200);
    QCOMPARE(AdsTest::Unit::column(ids), records);
    QCOMPARE(AdsTest::Unit::column(marksQuery).join(QLatin1Char('|')), marks);
}

void TestSessionsResource::putBackWorksOutOnlyChangedGains_data()
{
    QTest::addColumn<QByteArray>("from"); // replaced in the document read
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<int>("kept"); // records of session 2 whose gains were not worked out again

    QTest::newRow("put back unchanged") << QByteArray() << QByteArray() << 3;
    QTest::newRow("one weight changed") << QByteArray("<ads:weight>101</ads:weight>")
                                        << QByteArray("<ads:weight>111</ads:weight>") << 2;
}

// Rows written by other means may hold any moment of the record's day as its
// date, where a document names the day only: a session put back as read
// must not work out again (nor rewrite) the gains of every record, only of
// one whose weight, animal, day or time changed. The stored gains are made
// stale first, so a record worked out again shows.
void TestSessionsResource::putBackWorksOutOnlyChangedGains()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(int, kept);
    QObject features;
    QVERIFY(WeightGainModel::instance(&features));
    QVERIFY(AdsTest::Unit::exec(QStringLiteral("UPDATE WeightTable SET datestamp = CAST(datestamp AS int) + 43200, "
                                               "previousweight = 999 WHERE sessionid = 2")));
    const ResReply read = request("GET", "/sessions/2");
    QCOMPARE(read.status, 200);
    QByteArray document = read.body;
    if (!from.isEmpty()) {
        QCOMPARE(document.count(from), 1);
        document.replace(from, to);
    }
    const ResReply put = request("PUT", "/sessions/2", document);
    QCOMPARE(put.status, 200);
    QCOMPARE(m_unit->value(QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid = 2 AND "
                                          "previousweight = 999"))
                 .toInt(),
             kept);
}

void TestSessionsResource::putBackKeepsEachRecordsWeight_data()
{
    QTest::addColumn<QStringList>("edits"); // "from>to" weights changed in the document read
    QTest::addColumn<QString>("records"); // AB12's records of session 2: id order, weight@time
    QTest::addColumn<int>("kept"); // records of session 2 whose gains were not worked out again

    QTest::newRow("put back unchanged") << QStringList() << "100@09:40:00,90@09:45:00" << 4;
    // The earlier record of the same session counts no weight of it.
    QTest::newRow("later record's weight changed") << QStringList{"90>95"} << "100@09:40:00,95@09:45:00" << 3;
    QTest::newRow("earlier record's weight changed") << QStringList{"100>104"} << "104@09:40:00,90@09:45:00" << 2;
    // Neither equals a stored record: each takes the one weighed at its time.
    QTest::newRow("both weights changed") << QStringList{"90>91", "100>104"} << "104@09:40:00,91@09:45:00" << 2;
}

// The document lists a session's records by weight, not by id: an animal
// weighed twice in a session whose later record is the lighter is listed
// in the other order than its ids. Put back, each stored record keeps its
// own weight (and the treatments given with it); only a changed record
// changes, and a record put back as read works out no gains.
void TestSessionsResource::putBackKeepsEachRecordsWeight()
{
    QFETCH(QStringList, edits);
    QFETCH(QString, records);
    QFETCH(int, kept);
    QObject features;
    QVERIFY(WeightGainModel::instance(&features));
    QVERIFY(m_unit->addRecord(m_animals[0], 2, QDate(2024, 3, 2), QStringLiteral("09:45:00"), {{"weight", 90.0}})
            > 0);
    QVERIFY(AdsTest::Unit::exec(QStringLiteral("UPDATE WeightTable SET previousweight = 999 WHERE sessionid = 2")));
    const QString recordsQuery = QStringLiteral("SELECT * FROM WeightTable ORDER BY weightid");
    const QStringList before = AdsTest::Unit::column(recordsQuery);
    const ResReply read = request("GET", "/sessions/2");
    QCOMPARE(read.status, 200);
    QByteArray document = read.body;
    // Listed by weight: the later record (90) before the earlier one (100).
    const int lighter = document.indexOf("<ads:weight>90</ads:weight>");
    QVERIFY(lighter >= 0 && lighter < document.indexOf("<ads:weight>100</ads:weight>"));
    for (const QString& edit : edits) {
        const QByteArray from = "<ads:weight>" + edit.section(QLatin1Char('>'), 0, 0).toLatin1() + "</ads:weight>";
        QCOMPARE(document.count(from), 1);
        document.replace(from, "<ads:weight>" + edit.section(QLatin1Char('>'), 1).toLatin1() + "</ads:weight>");
    }
    const ResReply put = request("PUT", "/sessions/2", document);
    QCOMPARE(put.status, 200);
    QCOMPARE(AdsTest::Unit::column(QStringLiteral("SELECT printf('%g', weight) || '@' || timestamp FROM WeightTable "
                                                  "WHERE sessionid = 2 AND animalid = ? ORDER BY weightid"),
                                   {m_animals[0]})
                 .join(QLatin1Char(',')),
             records);
    QCOMPARE(m_unit->value(QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid = 2 AND "
                                          "previousweight = 999"))
                 .toInt(),
             kept);
    if (edits.isEmpty())
        QCOMPARE(AdsTest::Unit::column(recordsQuery), before);
}

void TestSessionsResource::writeBetween(const QString& what)
{
    WeightTableModel* weights = WeightTableModel::_instance;
    const qint64 stored = m_unit->value(QStringLiteral("SELECT weightid FROM WeightTable WHERE sessionid = 2 AND "
                                                       "animalid = ?"),
                                        {m_animals[2]})
                              .toLongLong();
    if (what == QLatin1String("merge")) {
        const ResReply merged = request("POST", "/merge/sessions/2",
                                        sesResDocument(sesResSession(QByteArray(), sesResRecord("AB12", "77"))));
        QCOMPARE(merged.status, 200);
    } else if (what == QLatin1String("recorded")) {
        const qint64 id = weights->addWeightRecordWithoutWeight(m_animals[1], 2);
        QVERIFY(id > 0);
        QVERIFY(weights->updateWeightRowAndDateTimestamps(id, WeightTableModel::kWeightColumnName, 77.0));
    } else if (what == QLatin1String("edited")) {
        QVERIFY(weights->updateWeightRow(stored, WeightTableModel::kWeightColumnName, 55.0));
    } else if (what == QLatin1String("deleted")) {
        QVERIFY(weights->deleteWeightRecordUsingWeightId(stored));
    } else if (what == QLatin1String("other")) {
        const ResReply merged = request("POST", "/merge/sessions/1",
                                        sesResDocument(sesResSession(QByteArray(), sesResRecord("AB12", "66"))));
        QCOMPARE(merged.status, 200);
    } else {
        QCOMPARE(what, QStringLiteral("none"));
    }
}

void TestSessionsResource::putKeepsRecordsWrittenAfterItsRead_data()
{
    QTest::addColumn<QString>("between");
    QTest::addColumn<QString>("created"); // the document's creation time as put
    QTest::addColumn<QString>("records"); // session 2 afterwards

    // The client drops AB12=100 and adds CD34=99 to what it read.
    QTest::newRow("nothing written between") << "none" << "" << "CD34=101,CD34=99,V3=102";
    QTest::newRow("another client's merge kept") << "merge" << "" << "AB12=77,CD34=101,CD34=99,V3=102";
    QTest::newRow("F1 record kept, not taken for the put's record")
        << "recorded" << "" << "CD34=101,CD34=77,CD34=99,V3=102";
    QTest::newRow("document not read here: unnamed kept")
        << "none" << "2020-01-01T00:00:00Z" << "AB12=100,CD34=101,CD34=99,V3=102";
    QTest::newRow("no creation time: replaced whole") << "none" << "drop" << "CD34=101,CD34=99,V3=102";
}

// A PC program reads a session, changes it and puts it back, while the unit
// records and other clients merge: a record written after the read was never
// seen by the program and stays; what the program left out of what it read
// goes.
void TestSessionsResource::putKeepsRecordsWrittenAfterItsRead()
{
    QFETCH(QString, between);
    QFETCH(QString, created);
    QFETCH(QString, records);
    QCOMPARE(sesResRecordsOf2(), QStringLiteral("AB12=100,CD34=101,V3=102"));
    const ResReply read = request("GET", "/sessions/2");
    QCOMPARE(read.status, 200);
    const QByteArray document = sesResClientEdit(read.body, created);
    QVERIFY(!document.isEmpty());
    writeBetween(between);
    const ResReply put = request("PUT", "/sessions/2", document);
    QCOMPARE(put.status, 200);
    QCOMPARE(sesResRecordsOf2(), records);
}

void TestSessionsResource::putOfAPartReadDeletesNothingUnnamed_data()
{
    QTest::addColumn<QByteArray>("alongside"); // a whole read in the same second, or none
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QByteArray>("put");
    QTest::newRow("a page of the records") << QByteArray() << QByteArray("/sessions/2?fromRecords=0&toRecords=0")
                                           << QByteArray("/sessions/2");
    QTest::newRow("the counts only") << QByteArray() << QByteArray("/sessions/2?count=true")
                                     << QByteArray("/sessions/2");
    QTest::newRow("the session list, read with the session")
        << QByteArray("/sessions/2") << QByteArray("/sessions") << QByteArray("/sessions");
    QTest::newRow("a page, read with the whole session")
        << QByteArray("/sessions/2") << QByteArray("/sessions/2?fromRecords=1&toRecords=1")
        << QByteArray("/sessions/2");
}

// A document that holds only a part of a session's records (a page, the
// counts, the list of sessions) never names the others: put back as read,
// it deletes none of them, even when a whole read was made in the same
// second (the documents' creation time has whole seconds).
void TestSessionsResource::putOfAPartReadDeletesNothingUnnamed()
{
    QFETCH(QByteArray, alongside);
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, put);
    const QStringList before = sesResEverything();
    ResReply part;
    ResReply whole;
    bool together = alongside.isEmpty();
    for (int attempt = 0; attempt < 5 && !together; ++attempt) {
        whole = request("GET", alongside);
        part = request("GET", read);
        together = resElementText(whole.body, QStringLiteral("ads:dateTimeCreated"))
            == resElementText(part.body, QStringLiteral("ads:dateTimeCreated"));
    }
    QVERIFY2(together, "the two reads never fell within one second");
    if (alongside.isEmpty())
        part = request("GET", read);
    QCOMPARE(part.status, 200);
    // Its tag would vouch for all the records.
    QVERIFY(part.header("ETag").isEmpty());
    const ResReply replaced = request("PUT", put, part.body);
    QCOMPARE(replaced.status, 200);
    QCOMPARE(sesResEverything(), before);
    if (alongside.isEmpty())
        return;
    // The whole read, changed and put with its own tag, still takes out
    // what its client took out.
    const ResReply changed =
        request("PUT", alongside, sesResClientEdit(whole.body), {"If-Match: " + whole.header("ETag")});
    QCOMPARE(changed.status, 200);
    QCOMPARE(sesResRecordsOf2(), QStringLiteral("CD34=101,CD34=99,V3=102"));
}

void TestSessionsResource::putIfMatch_data()
{
    QTest::addColumn<QString>("between");
    QTest::addColumn<QByteArray>("ifMatch"); // "<tag>" stands for the tag read
    QTest::addColumn<int>("status");

    QTest::newRow("tag as read") << "none" << QByteArray("<tag>") << 200;
    QTest::newRow("tag as read, one of two") << "none" << QByteArray("\"1-2-3\", <tag>") << 200;
    QTest::newRow("tag as read, other session written") << "other" << QByteArray("<tag>") << 200;
    QTest::newRow("merge between") << "merge" << QByteArray("<tag>") << 412;
    QTest::newRow("F1 record between") << "recorded" << QByteArray("<tag>") << 412;
    QTest::newRow("weight edited between") << "edited" << QByteArray("<tag>") << 412;
    QTest::newRow("record deleted between") << "deleted" << QByteArray("<tag>") << 412;
    QTest::newRow("tag not given out") << "none" << QByteArray("\"1-2-3\"") << 412;
    QTest::newRow("weak form of the tag") << "none" << QByteArray("W/<tag>") << 412;
    // Any tag: still nothing written after the read goes.
    QTest::newRow("any tag, merge between") << "merge" << QByteArray("*") << 200;
}

// The read of one session carries the tag of its records; a put that names
// the tag it read replaces the session only when no record of it was written
// since, else it is refused with 412 and nothing changes.
void TestSessionsResource::putIfMatch()
{
    QFETCH(QString, between);
    QFETCH(QByteArray, ifMatch);
    QFETCH(int, status);
    const ResReply read = request("GET", "/sessions/2");
    QCOMPARE(read.status, 200);
    const QByteArray tag = read.header("ETag");
    QVERIFY2(tag.startsWith('"') && tag.endsWith('"') && tag.size() > 2, tag.constData());
    // A second read with nothing written between gives the same tag.
    QCOMPARE(request("GET", "/sessions/2").header("ETag"), tag);
    writeBetween(between);
    const QStringList before = sesResEverything();
    const QString recordsBefore = sesResRecordsOf2();
    const ResReply put = request("PUT", "/sessions/2", sesResClientEdit(read.body),
                                 {"If-Match: " + QByteArray(ifMatch).replace("<tag>", tag)});
    QCOMPARE(put.status, status);
    if (status == 412) {
        QCOMPARE(resElementText(put.body, QStringLiteral("ads:returnCode")), QStringLiteral("2011"));
        QCOMPARE(sesResEverything(), before);
    } else {
        QVERIFY(!sesResRecordsOf2().contains(QStringLiteral("AB12=100")));
        QVERIFY(sesResRecordsOf2().contains(QStringLiteral("CD34=99")));
        QCOMPARE(sesResRecordsOf2().contains(QStringLiteral("AB12=77")), recordsBefore.contains("AB12=77"));
        QVERIFY(request("GET", "/sessions/2").header("ETag") != tag);
    }
}

void TestSessionsResource::putWithoutIfMatchRefusesRecordsChangedAfterItsRead_data()
{
    QTest::addColumn<QString>("between");
    QTest::addColumn<bool>("clientEdit"); // the client's edit, else the document put back as read
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("records"); // session 2 afterwards

    QTest::newRow("nothing written between") << "none" << true << 200 << "CD34=101,CD34=99,V3=102";
    QTest::newRow("other session written") << "other" << true << 200 << "CD34=101,CD34=99,V3=102";
    // Opened before the read, weighed after it: the read's record has no weight.
    QTest::newRow("weighed after the read, put back as read")
        << "weighed" << false << 409 << "AB12=100,CD34=101,CD34=263,V3=102";
    QTest::newRow("weighed after the read, client's edit")
        << "weighed" << true << 409 << "AB12=100,CD34=101,CD34=263,V3=102";
    QTest::newRow("weight edited after the read") << "edited" << true << 409 << "AB12=100,CD34=101,V3=55";
    QTest::newRow("weight edited after the read, put back as read")
        << "edited" << false << 409 << "AB12=100,CD34=101,V3=55";
}

// A PC program reads a session and puts it back without If-Match while the
// unit weighs: a record the unit changed after the read is not overwritten
// with what the program read. The put is refused whole, naming the record.
void TestSessionsResource::putWithoutIfMatchRefusesRecordsChangedAfterItsRead()
{
    QFETCH(QString, between);
    QFETCH(bool, clientEdit);
    QFETCH(int, status);
    QFETCH(QString, records);
    WeightTableModel* weights = WeightTableModel::_instance;
    qint64 opened = -1;
    if (between == QLatin1String("weighed")) {
        // The record of the animal on the form, opened without a weight.
        opened = weights->addWeightRecordWithoutWeight(m_animals[1], 2);
        QVERIFY(opened > 0);
    }
    const ResReply read = request("GET", "/sessions/2");
    QCOMPARE(read.status, 200);
    const QByteArray document = clientEdit ? sesResClientEdit(read.body) : read.body;
    QVERIFY(!document.isEmpty());
    if (between == QLatin1String("weighed"))
        QVERIFY(weights->updateWeightRowAndDateTimestamps(opened, WeightTableModel::kWeightColumnName, 263.0));
    else
        writeBetween(between);
    const QStringList before = sesResEverything();
    const ResReply put = request("PUT", "/sessions/2", document);
    QCOMPARE(put.status, status);
    QCOMPARE(sesResRecordsOf2(), records);
    if (status == 409) {
        QCOMPARE(resElementText(put.body, QStringLiteral("ads:returnCode")), QStringLiteral("2012"));
        const QString message = resElementText(put.body, QStringLiteral("ads:returnMessage"));
        QVERIFY2(message.contains(QStringLiteral("Record ")) && message.contains(QStringLiteral("read")),
                 qPrintable(message));
        QCOMPARE(sesResEverything(), before);
    }
}

void TestSessionsResource::slicedPutAsOneTransaction_data()
{
    QTest::addColumn<QString>("between"); // written between the read and the put (writeBetween)
    QTest::addColumn<QString>("edit"); // "client": sesResClientEdit, "from>to": a weight changed, else none
    QTest::addColumn<bool>("trade");
    QTest::addColumn<bool>("ifMatch");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("records"); // session 2 afterwards

    QTest::newRow("put back unchanged") << "none" << "" << false << false << 200 << "AB12=100,CD34=101,V3=102";
    QTest::newRow("client's edit") << "none" << "client" << false << false << 200 << "CD34=101,CD34=99,V3=102";
    QTest::newRow("weight changed") << "none" << "101>111" << false << true << 200 << "AB12=100,CD34=111,V3=102";
    QTest::newRow("edited on the unit after the read") << "edited" << "client" << false << false << 409
                                                       << "AB12=100,CD34=101,V3=55";
    QTest::newRow("trade weight changed") << "none" << "101>121" << true << false << 403
                                          << "AB12=100,CD34=101,V3=102";
    QTest::newRow("If-Match after an F1 record") << "recorded" << "client" << false << true << 412
                                                 << "AB12=100,CD34=101,CD34=77,V3=102";
}

// A document of many records is written in slices, each slice a record:
// it writes what the document in one transaction would, and what refuses
// the document refuses it before anything is written.
void TestSessionsResource::slicedPutAsOneTransaction()
{
    QFETCH(QString, between);
    QFETCH(QString, edit);
    QFETCH(bool, trade);
    QFETCH(bool, ifMatch);
    QFETCH(int, status);
    QFETCH(QString, records);
    const int inOne = HttpSessions::setRecordsInOneTransaction(0);
    const int sliceMs = SqlSlicedWork::setDefaultSliceMs(0);
    const ResReply read = request("GET", "/sessions/2");
    QCOMPARE(read.status, 200);
    QByteArray document = read.body;
    if (edit == QLatin1String("client")) {
        document = sesResClientEdit(read.body);
    } else if (!edit.isEmpty()) {
        const QByteArray from = "<ads:weight>" + edit.section(QLatin1Char('>'), 0, 0).toLatin1() + "</ads:weight>";
        QCOMPARE(document.count(from), 1);
        document.replace(from, "<ads:weight>" + edit.section(QLatin1Char('>'), 1).toLatin1() + "</ads:weight>");
    }
    writeBetween(between);
    const QStringList before = sesResEverything();
    WeightRecordWriter::setTradeProtectedForTests(trade ? 1 : 0);
    const ResReply put = request("PUT", "/sessions/2", document,
                                 ifMatch ? QList<QByteArray>{"If-Match: " + read.header("ETag")} : QList<QByteArray>());
    WeightRecordWriter::setTradeProtectedForTests(-1);
    SqlSlicedWork::setDefaultSliceMs(sliceMs);
    HttpSessions::setRecordsInOneTransaction(inOne);
    QCOMPARE(put.status, status);
    QCOMPARE(sesResRecordsOf2(), records);
    if (status != 200)
        QCOMPARE(sesResEverything(), before);
}

// Both sessions put back in one document, a record a slice, V3's earlier
// weight changed: the slice that writes it works out V3's later record's
// gains, which is the document's own write, not the unit's, so the later
// slice still writes that record and the put is answered 200.
void TestSessionsResource::slicedPutKeepsItsOwnGainWrites()
{
    const int inOne = HttpSessions::setRecordsInOneTransaction(0);
    const int sliceMs = SqlSlicedWork::setDefaultSliceMs(0);
    const auto restore = qScopeGuard([&] {
        SqlSlicedWork::setDefaultSliceMs(sliceMs);
        HttpSessions::setRecordsInOneTransaction(inOne);
    });
    const ResReply first = request("GET", "/sessions/1");
    const ResReply second = request("GET", "/sessions/2");
    QCOMPARE(first.status, 200);
    QCOMPARE(second.status, 200);
    // One document of both sessions, as read.
    const int from = second.body.indexOf("<ads:session ");
    const int to = second.body.indexOf("</ads:sessions>");
    QVERIFY(from > 0 && to > from);
    QByteArray document = first.body;
    document.replace("</ads:sessions>", second.body.mid(from, to - from) + "</ads:sessions>");
    QCOMPARE(document.count("<ads:weight>300.5</ads:weight>"), 1);
    document.replace("<ads:weight>300.5</ads:weight>", "<ads:weight>290.5</ads:weight>");
    const ResReply put = request("PUT", "/sessions", document,
                                 {"If-Match: " + first.header("ETag") + ", " + second.header("ETag")});
    QVERIFY2(put.status == 200, put.body.constData());
    QCOMPARE(m_unit->value(QStringLiteral("SELECT weight FROM WeightTable WHERE weightid = 1")).toDouble(), 290.5);
    QCOMPARE(sesResRecordsOf2(), QStringLiteral("AB12=100,CD34=101,V3=102"));
}

void TestSessionsResource::slicedPutLeavesUnitWritesBetweenSlices_data()
{
    QTest::addColumn<QString>("between"); // what happens once the first slice is written
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("records"); // session 2 afterwards, without the added ones

    // The client's edit: AB12=100 dropped, CD34=99 and 30 more of CD34 added.
    QTest::newRow("nothing") << "none" << 200 << "" << "CD34=101,CD34=99,V3=102";
    // Kept as the unit wrote it, named in the reply; the rest written.
    QTest::newRow("weight edited on the unit") << "edited" << 409 << "2015" << "CD34=101,CD34=99,V3=55";
    QTest::newRow("record deleted on the unit") << "deleted" << 409 << "2015" << "CD34=101,CD34=99";
    // The slices before stay written, the reply says how many.
    QTest::newRow("a later slice fails") << "failure" << 500 << "2016" << "CD34=101,V3=102";
    // The NAND fills: the reply names the storage.
    QTest::newRow("the storage fills") << "full" << 507 << "2016" << "CD34=101,V3=102";
}

// Between the slices of a large put the loop turns: the unit's own writes
// are kept, another client's write waits (503), a read is answered, and a
// failure of a later slice is reported with what was written.
void TestSessionsResource::slicedPutLeavesUnitWritesBetweenSlices()
{
    QFETCH(QString, between);
    QFETCH(int, status);
    QFETCH(QString, code);
    QFETCH(QString, records);
    const int inOne = HttpSessions::setRecordsInOneTransaction(10);
    const int sliceMs = SqlSlicedWork::setDefaultSliceMs(0);
    const ResReply read = request("GET", "/sessions/2");
    QCOMPARE(read.status, 200);
    QByteArray document = sesResClientEdit(read.body);
    QByteArray added;
    for (int i = 0; i < 30; ++i)
        added += sesResRecord("CD34", QByteArray::number(200 + i));
    document.replace("</ads:animals>", added + "</ads:animals>");
    const qint64 v3 = m_unit->value(QStringLiteral("SELECT weightid FROM WeightTable WHERE sessionid = 2 AND "
                                                   "animalid = ?"),
                                    {m_animals[2]})
                          .toLongLong();
    // Another client, connected before; its write is sent between slices.
    QTcpSocket other;
    other.connectToHost(QHostAddress::LocalHost, m_server->port());
    QVERIFY(other.waitForConnected(5000));
    // A later slice refused, by the store or for want of room.
    const bool refused = between == QLatin1String("failure") || between == QLatin1String("full");
    std::unique_ptr<ResFullNand> full;
    bool done = false;
    QTimer between_;
    between_.setInterval(0);
    connect(&between_, &QTimer::timeout, this, [&] {
        // Once the first slice (AB12's record deleted) is written.
        if (done || !AnimalModifier::isSlicedWriteRunning()
            || m_unit->value(QStringLiteral("SELECT count(*) FROM WeightTable WHERE animalid = ? AND sessionid = 2"),
                             {m_animals[0]})
                       .toInt()
                != 0)
            return;
        done = true;
        if (between == QLatin1String("edited"))
            QVERIFY(WeightTableModel::_instance->updateWeightRow(v3, WeightTableModel::kWeightColumnName, 55.0));
        else if (between == QLatin1String("deleted"))
            QVERIFY(AdsTest::Unit::exec(QStringLiteral("DELETE FROM WeightTable WHERE weightid = ?"), {v3}));
        else if (refused)
            QVERIFY(AdsTest::Unit::exec(QStringLiteral("CREATE TEMP TRIGGER sesres_refuse BEFORE INSERT ON "
                                                       "main.WeightTable BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        if (between == QLatin1String("full")) {
            full = std::make_unique<ResFullNand>();
            QVERIFY(full->isFull());
        }
        const QByteArray merge = sesResDocument(sesResSession(QByteArray(), sesResRecord("AB12", "66")));
        other.write("POST /merge/sessions/1 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: "
                    + QByteArray::number(merge.size()) + "\r\n\r\n" + merge);
    });
    between_.start();
    const QString otherBefore = AdsTest::Unit::column(QStringLiteral("SELECT count(*) FROM WeightTable WHERE "
                                                                     "sessionid = 1"))
                                    .join(QString());
    const ResReply put = request("PUT", "/sessions/2", document);
    between_.stop();
    full.reset();
    (void)AdsTest::Unit::exec(QStringLiteral("DROP TRIGGER IF EXISTS temp.sesres_refuse"));
    SqlSlicedWork::setDefaultSliceMs(sliceMs);
    HttpSessions::setRecordsInOneTransaction(inOne);
    QVERIFY(done);
    QCOMPARE(put.status, status);
    if (!code.isEmpty()) {
        QCOMPARE(resElementText(put.body, QStringLiteral("ads:returnCode")), code);
        const QString message = resElementText(put.body, QStringLiteral("ads:returnMessage"));
        if (between == QLatin1String("edited") || between == QLatin1String("deleted"))
            QVERIFY2(message.contains(QString::number(v3)), qPrintable(message));
        else
            QVERIFY2(message.contains(QStringLiteral(" of 34 records were written")), qPrintable(message));
        if (refused)
            QVERIFY2(message.contains(QStringLiteral(" records were written before Sessions failed to update")),
                     qPrintable(message));
        if (between == QLatin1String("full"))
            QVERIFY2(message.endsWith(QStringLiteral(": the storage is full")), qPrintable(message));
    }
    QStringList stored = sesResRecordsOf2().split(QLatin1Char(','));
    stored.erase(std::remove_if(stored.begin(), stored.end(),
                                [](const QString& record) { return record.startsWith(QLatin1String("CD34=2")); }),
                 stored.end());
    QCOMPARE(stored.join(QLatin1Char(',')), records);
    QCOMPARE(m_unit->value(QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid = 2 AND weight >= 200"))
                 .toInt(),
             refused ? 0 : 30);
    // The other client's write was not taken between the slices.
    QVERIFY(QTest::qWaitFor([&] { return other.state() == QAbstractSocket::UnconnectedState; }, 5000));
    const QByteArray otherReply = other.readAll();
    QVERIFY2(otherReply.startsWith("HTTP/1.1 503") && otherReply.contains("Retry-After:"), otherReply.constData());
    QCOMPARE(AdsTest::Unit::column(QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid = 1")).join(QString()),
             otherBefore);
}

void TestSessionsResource::putRefusedBySqliteForRoomNamesTheStorage_data()
{
    QTest::addColumn<int>("inOne"); // the records one transaction takes
    QTest::addColumn<int>("added"); // records added by the put
    QTest::addColumn<int>("nameLength"); // of the session's new name; 0: kept
    QTest::addColumn<bool>("afterFirstSlice"); // the database fills once a slice has written added records
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message"); // a piece of it

    // Each needs many new pages: a name of several pages' overflow, or the
    // added records' rows and their indexes.
    QTest::newRow("the session's row grows") << 1000 << 0 << 40000 << false << "2004"
                                             << "Sessions failed to update: the storage is full";
    QTest::newRow("records added in slices") << 10 << 400 << 0 << true << "2016"
                                             << " records were written before Sessions failed to update: "
                                                "the storage is full";
}

// A put that SQLite refuses for want of room, while the NAND's reading
// shows room, is answered 507 naming the storage, as one the full NAND
// refused.
void TestSessionsResource::putRefusedBySqliteForRoomNamesTheStorage()
{
    QFETCH(int, inOne);
    QFETCH(int, added);
    QFETCH(int, nameLength);
    QFETCH(bool, afterFirstSlice);
    QFETCH(QString, code);
    QFETCH(QString, message);
    const ResReply read = request("GET", "/sessions/2");
    QCOMPARE(read.status, 200);
    QByteArray records;
    for (int i = 0; i < added; ++i)
        records += sesResRecord("CD34", QByteArray::number(200 + i));
    QByteArray document = sesResClientEdit(read.body);
    document.replace("</ads:animals>", records + "</ads:animals>");
    if (nameLength > 0) {
        QVERIFY(document.contains("<ads:name>Stored</ads:name>"));
        document.replace("<ads:name>Stored</ads:name>", "<ads:name>" + QByteArray(nameLength, 'N') + "</ads:name>");
    }
    const QString addedStored = QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid = 2 AND weight >= 200");
    const QStringList before = sesResEverything();
    std::unique_ptr<ResDatabaseFull> full;
    if (!afterFirstSlice) {
        full = std::make_unique<ResDatabaseFull>();
        QVERIFY(full->isFull());
    }
    QTimer unit;
    unit.setInterval(0);
    connect(&unit, &QTimer::timeout, this, [&] {
        if (full || !AnimalModifier::isSlicedWriteRunning() || m_unit->value(addedStored).toInt() == 0)
            return;
        full = std::make_unique<ResDatabaseFull>();
        QVERIFY(full->isFull());
    });
    unit.start();
    const int previous = HttpSessions::setRecordsInOneTransaction(inOne);
    const int sliceMs = SqlSlicedWork::setDefaultSliceMs(0);
    const ResReply put = request("PUT", "/sessions/2", document);
    SqlSlicedWork::setDefaultSliceMs(sliceMs);
    HttpSessions::setRecordsInOneTransaction(previous);
    unit.stop();
    QVERIFY(full);
    full.reset();
    QCOMPARE(put.status, 507);
    QCOMPARE(resElementText(put.body, QStringLiteral("ads:returnCode")), code);
    const QString said = resElementText(put.body, QStringLiteral("ads:returnMessage"));
    QVERIFY2(said.contains(message), qPrintable(said));
    if (afterFirstSlice) {
        const int written = m_unit->value(addedStored).toInt();
        QVERIFY2(written > 0 && written < added, qPrintable(QString::number(written)));
    } else {
        QCOMPARE(sesResEverything(), before);
    }
}

void TestSessionsResource::slicedPostAsOneTransaction_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message"); // the reply's message starts with it

    QTest::newRow("written whole") << sesResPosted(2, 15) << 200 << "" << "";
    QTest::newRow("id taken") << sesResPosted(2, 15, {{2, "<ads:session_id>1</ads:session_id>"}}) << 400 << "2001"
                              << "Session(1) already exists";
    QTest::newRow("id given twice")
        << sesResPosted(2, 15, {{1, "<ads:session_id>9</ads:session_id>"}, {2, "<ads:session_id>9</ads:session_id>"}})
        << 400 << "2001" << "Session(9) already exists";
    QTest::newRow("last record's animal unknown")
        << sesResPosted(2, 15, {}, sesResRecord("NO99", "250")) << 400 << "2004" << "Some of the animals not exist";
}

// A document of many new records is written in slices, each slice a record:
// it writes what the document in one transaction writes (the statistics
// and gains too), and what refuses the document, even in its last record,
// refuses it before anything is written.
void TestSessionsResource::slicedPostAsOneTransaction()
{
    QFETCH(QByteArray, document);
    QFETCH(int, status);
    QFETCH(QString, code);
    QFETCH(QString, message);
    // The gains are worked out.
    QObject features;
    QVERIFY(WeightGainModel::instance(&features));
    const QStringList before = sesResEverything();
    const auto post = [&](bool sliced) {
        const int inOne = HttpSessions::setRecordsInOneTransaction(sliced ? 0 : 1000000);
        const int sliceMs = SqlSlicedWork::setDefaultSliceMs(0);
        const ResReply reply = request("POST", "/sessions", document);
        SqlSlicedWork::setDefaultSliceMs(sliceMs);
        HttpSessions::setRecordsInOneTransaction(inOne);
        return reply;
    };
    const ResReply posted = post(true);
    QCOMPARE(posted.status, status);
    if (status != 200) {
        QCOMPARE(resElementText(posted.body, QStringLiteral("ads:returnCode")), code);
        const QString said = resElementText(posted.body, QStringLiteral("ads:returnMessage"));
        QVERIFY2(said.startsWith(message), qPrintable(said));
        QCOMPARE(sesResEverything(), before);
        return;
    }
    QCOMPARE(posted.body.count("<ads:numberSucceeded>15</ads:numberSucceeded>"), 2);
    const QStringList sliced = sesResPostedState();
    QCOMPARE(sliced.size(), 2 + 30);
    // The same document in one transaction, on the same records.
    cleanup();
    init();
    QCOMPARE(post(false).status, 200);
    QCOMPARE(sliced, sesResPostedState());
}

void TestSessionsResource::slicedPostIsAnsweredAfterItsLastSlice_data()
{
    QTest::addColumn<bool>("laterSliceFails");
    QTest::addColumn<int>("status");

    QTest::newRow("written") << false << 200;
    // The slices before stay written, the reply says how many.
    QTest::newRow("a later slice fails") << true << 500;
}

// Between the slices of a large post the loop turns: a read is answered,
// another client's write waits (503), and a failure of a later slice is
// reported with the number of records written, never as success.
void TestSessionsResource::slicedPostIsAnsweredAfterItsLastSlice()
{
    QFETCH(bool, laterSliceFails);
    QFETCH(int, status);
    const int inOne = HttpSessions::setRecordsInOneTransaction(10);
    const int sliceMs = SqlSlicedWork::setDefaultSliceMs(0);
    const auto restore = qScopeGuard([&] {
        (void)AdsTest::Unit::exec(QStringLiteral("DROP TRIGGER IF EXISTS temp.sesres_refuse"));
        SqlSlicedWork::setDefaultSliceMs(sliceMs);
        HttpSessions::setRecordsInOneTransaction(inOne);
    });
    constexpr int kRecords = 31;
    const QString written = QStringLiteral("SELECT count(*) FROM WeightTable w JOIN SessionTable s ON s.sessionid = "
                                           "w.sessionid WHERE s.sessionname = 'Posted1'");
    // Other clients, connected before; theirs are sent between slices.
    QTcpSocket writer;
    QTcpSocket reader;
    for (QTcpSocket* other : {&writer, &reader}) {
        other->connectToHost(QHostAddress::LocalHost, m_server->port());
        QVERIFY(other->waitForConnected(5000));
    }
    bool sent = false;
    bool readWhileWritten = false;
    QTimer between;
    between.setInterval(0);
    connect(&between, &QTimer::timeout, this, [&] {
        if (!AnimalModifier::isSlicedWriteRunning())
            return;
        if (sent) {
            // Once the read is answered, a later slice fails.
            if (!readWhileWritten && reader.bytesAvailable() > 0) {
                readWhileWritten = true;
                if (laterSliceFails)
                    QVERIFY(AdsTest::Unit::exec(QStringLiteral("CREATE TEMP TRIGGER sesres_refuse BEFORE INSERT ON "
                                                               "main.WeightTable BEGIN SELECT RAISE(ABORT, "
                                                               "'refused'); END")));
            }
            return;
        }
        // Once the first slice is written.
        if (m_unit->value(written).toInt() == 0)
            return;
        sent = true;
        const QByteArray merge = sesResDocument(sesResSession(QByteArray(), sesResRecord("AB12", "66")));
        writer.write("POST /merge/sessions/1 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: "
                     + QByteArray::number(merge.size()) + "\r\n\r\n" + merge);
        reader.write("GET /sessions/1 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    });
    between.start();
    const QStringList otherBefore = AdsTest::Unit::column(QStringLiteral("SELECT weightid FROM WeightTable WHERE "
                                                                         "sessionid = 1"));
    const ResReply posted = request("POST", "/sessions", sesResPosted(1, kRecords));
    between.stop();
    QVERIFY(sent);
    QCOMPARE(posted.status, status);
    const int stored = m_unit->value(written).toInt();
    if (laterSliceFails) {
        QVERIFY2(stored > 0 && stored < kRecords, qPrintable(QString::number(stored)));
        QCOMPARE(resElementText(posted.body, QStringLiteral("ads:returnCode")), QStringLiteral("2016"));
        const QString message = resElementText(posted.body, QStringLiteral("ads:returnMessage"));
        QVERIFY2(message.contains(QStringLiteral(": %1 of %2 records were written").arg(stored).arg(kRecords)),
                 qPrintable(message));
    } else {
        QCOMPARE(stored, kRecords);
        QCOMPARE(posted.body.count("<ads:numberSucceeded>31</ads:numberSucceeded>"), 1);
    }
    QVERIFY2(readWhileWritten, "no read was answered between the slices");
    QVERIFY(QTest::qWaitFor([&] { return writer.state() == QAbstractSocket::UnconnectedState; }, 5000));
    const QByteArray writerReply = writer.readAll();
    QVERIFY2(writerReply.startsWith("HTTP/1.1 503")
                 && writerReply.contains("\r\nRetry-After: " + QByteArray::number(ADSHandler::kRetryAfterBusySeconds)
                                         + "\r\n"),
             writerReply.constData());
    QCOMPARE(AdsTest::Unit::column(QStringLiteral("SELECT weightid FROM WeightTable WHERE sessionid = 1")),
             otherBefore);
}

void TestSessionsResource::tradeUnitKeepsItsRecordedWeights_data()
{
    QTest::addColumn<bool>("trade");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("from"); // replaced in the document read
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<int>("status");

    const QByteArray weight = "<ads:weight>101</ads:weight>";
    QTest::newRow("put changes a weight") << true << QByteArray("PUT") << QByteArray("/sessions/2") << weight
                                          << QByteArray("<ads:weight>121</ads:weight>") << 403;
    QTest::newRow("put clears a weight") << true << QByteArray("PUT") << QByteArray("/sessions/2") << weight
                                         << QByteArray("<ads:weight></ads:weight>") << 403;
    QTest::newRow("put changes another field") << true << QByteArray("PUT") << QByteArray("/sessions/2")
                                               << QByteArray("<ads:timestamp>09:40:00</ads:timestamp>")
                                               << QByteArray("<ads:timestamp>09:40:01</ads:timestamp>") << 200;
    QTest::newRow("put back unchanged") << true << QByteArray("PUT") << QByteArray("/sessions/2") << QByteArray()
                                        << QByteArray() << 200;
    QTest::newRow("no trade: put changes a weight") << false << QByteArray("PUT") << QByteArray("/sessions/2")
                                                    << weight << QByteArray("<ads:weight>121</ads:weight>") << 200;
}

// On a trade-protected unit a document never changes or clears a weight the
// unit recorded: the whole document is refused, naming the record; the
// other fields stay writable.
void TestSessionsResource::tradeUnitKeepsItsRecordedWeights()
{
    QFETCH(bool, trade);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(int, status);
    const ResReply read = request("GET", "/sessions/2");
    QCOMPARE(read.status, 200);
    QByteArray document = read.body;
    if (!from.isEmpty()) {
        QCOMPARE(document.count(from), 1);
        document.replace(from, to);
    }
    WeightRecordWriter::setTradeProtectedForTests(trade ? 1 : 0);
    const QStringList before = sesResEverything();
    const ResReply put = request(method, target, document);
    WeightRecordWriter::setTradeProtectedForTests(-1);
    QCOMPARE(put.status, status);
    if (status == 403) {
        QCOMPARE(sesResEverything(), before);
        QCOMPARE(resElementText(put.body, QStringLiteral("ads:returnCode")), QStringLiteral("2013"));
        const qint64 record = m_unit->value(QStringLiteral("SELECT weightid FROM WeightTable WHERE weight = 101"))
                                  .toLongLong();
        const QString message = resElementText(put.body, QStringLiteral("ads:returnMessage"));
        QVERIFY2(message.contains(QStringLiteral("Record %1 ").arg(record)), qPrintable(message));
    } else if (!trade) {
        QVERIFY(sesResRecordsOf2().contains(QStringLiteral("CD34=121")));
    }
}

void TestSessionsResource::gainsWorkedOutOnEveryRoute_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("gains"); // the later record: weight|gain|daily gain|previous weight|gain days

    // 200 kg in session 1, 212 kg a day later in session 2.
    QTest::newRow("as recorded") << "none" << "212|12|12|200|1";
    QTest::newRow("earlier weight put with If-Match") << "put earlier" << "212|7|7|205|1";
    QTest::newRow("later session read and put back") << "put later back" << "212|12|12|200|1";
    QTest::newRow("later record merged") << "merge later" << "230|30|30|200|1";
    QTest::newRow("earlier session's records deleted") << "delete earlier" << "212|-|-|-|-";
}

// The gains of stored records are worked out by the unit from the weights,
// whatever route changed them, and never taken from nor wiped by a document.
void TestSessionsResource::gainsWorkedOutOnEveryRoute()
{
    QFETCH(QString, route);
    QFETCH(QString, gains);
    QObject features;
    WeightGainModel* model = WeightGainModel::instance(&features);
    QVERIFY(model);
    const qint64 animal = m_unit->addAnimal({{"eid", "GAIN1"}});
    QVERIFY(m_unit->addRecord(animal, 1, QDate(2024, 3, 1), "08:10:00", {{"weight", 200.0}}) > 0);
    if (route != QLatin1String("merge later")) {
        const qint64 later = m_unit->addRecord(animal, 2, QDate(2024, 3, 2), "09:50:00", {});
        QVERIFY(later > 0);
        // As the unit records a weight: the record and its gains at once.
        QVERIFY(WeightTableModel::_instance->updateWeightRow(later, WeightTableModel::kWeightColumnName, 212.0));
    }
    QStringList shown;
    for (const char* column : {"weight", "weightgain", "dailyweightgain", "previousweight", "gaindays"})
        shown << QStringLiteral("CASE WHEN %1 IS NULL THEN '-' ELSE printf('%g', %1) END").arg(QLatin1String(column));
    const QString laterGains = QStringLiteral("SELECT %1 FROM WeightTable WHERE animalid = ? AND sessionid = 2")
                                   .arg(shown.join(QStringLiteral(" || '|' || ")));
    if (route == QLatin1String("put earlier")) {
        const ResReply read = request("GET", "/sessions/1");
        QCOMPARE(read.status, 200);
        QByteArray document = read.body;
        QCOMPARE(document.count("<ads:weight>200</ads:weight>"), 1);
        document.replace("<ads:weight>200</ads:weight>", "<ads:weight>205</ads:weight>");
        QCOMPARE(request("PUT", "/sessions/1", document, {"If-Match: " + read.header("ETag")}).status, 200);
    } else if (route == QLatin1String("put later back")) {
        const ResReply read = request("GET", "/sessions/2");
        QCOMPARE(read.status, 200);
        QCOMPARE(request("PUT", "/sessions/2", read.body).status, 200);
    } else if (route == QLatin1String("merge later")) {
        QCOMPARE(request("POST", "/merge/sessions/2",
                         sesResDocument(sesResSession(QByteArray(), sesResRecord("GAIN1", "230"))))
                     .status,
                 200);
    } else if (route == QLatin1String("delete earlier")) {
        QCOMPARE(request("DELETE", "/sessions/1/animals").status, 200);
    }
    QCOMPARE(m_unit->value(laterGains, {animal}).toString(), gains);
}

// A session document as the unit gives it, posted as a new session (as to
// another unit): the start and end keep their times, the records their
// values.
void TestSessionsResource::exportedSessionReadBack()
{
    QVERIFY(AdsTest::Unit::exec(QStringLiteral("UPDATE SessionTable SET sessionenddate = ?, sessionendtime = "
                                               "'17:45:10' WHERE sessionid = 2"),
                                {recorddate::localMidnight(QDate(2024, 3, 3))}));
    const ResReply read = request("GET", "/sessions/2");
    QCOMPARE(read.status, 200);
    QCOMPARE(resElementText(read.body, QStringLiteral("ads:startDate")), QStringLiteral("2024-03-02T09:30:00"));
    QCOMPARE(resElementText(read.body, QStringLiteral("ads:endDate")), QStringLiteral("2024-03-03T17:45:10"));
    QByteArray document = read.body;
    document.replace("<ads:internalIdentifier>2</ads:internalIdentifier>\n   <ads:session_id>2</ads:session_id>",
                     "<ads:internalIdentifier>7</ads:internalIdentifier>\n   <ads:session_id>7</ads:session_id>");
    QVERIFY(document.contains("<ads:session_id>7</ads:session_id>"));
    const ResReply posted = request("POST", "/sessions", document);
    QCOMPARE(posted.status, 200);
    const QString session = QStringLiteral("SELECT sessionstartdate || '|' || sessionstarttime || '|' || "
                                           "sessionenddate || '|' || sessionendtime FROM SessionTable WHERE "
                                           "sessionid = ?");
    QCOMPARE(m_unit->value(session, {7}).toString(), m_unit->value(session, {2}).toString());
    const QString records = QStringLiteral("SELECT group_concat(animalid || '=' || weight || '@' || datestamp || 'T' "
                                           "|| timestamp) FROM (SELECT * FROM WeightTable WHERE sessionid = ? ORDER "
                                           "BY weightid)");
    QCOMPARE(m_unit->value(records, {7}).toString(), m_unit->value(records, {2}).toString());
    // Read again from the new session: the same times.
    const ResReply again = request("GET", "/sessions/7");
    QCOMPARE(resElementText(again.body, QStringLiteral("ads:startDate")), QStringLiteral("2024-03-02T09:30:00"));
    QCOMPARE(resElementText(again.body, QStringLiteral("ads:endDate")), QStringLiteral("2024-03-03T17:45:10"));
}

void TestSessionsResource::largeWriteWaitsWhileAnimalIsWeighed_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("records");
    QTest::addColumn<double>("kg"); // on the platform
    QTest::addColumn<int>("status");

    const int large = HttpSessions::kRecordsInOneTransaction + 1;
    QTest::newRow("POST, animal on the platform") << QByteArray("POST") << QByteArray("/sessions") << large << 297.0
                                                  << 503;
    QTest::newRow("PUT, animal on the platform") << QByteArray("PUT") << QByteArray("/sessions/2") << large << 297.0
                                                 << 503;
    QTest::newRow("merge, animal on the platform")
        << QByteArray("POST") << QByteArray("/merge/sessions/2") << large << 297.0 << 503;
    QTest::newRow("POST, small, animal on the platform")
        << QByteArray("POST") << QByteArray("/sessions") << HttpSessions::kRecordsInOneTransaction << 297.0 << 200;
    QTest::newRow("POST, platform empty") << QByteArray("POST") << QByteArray("/sessions") << large << 0.0 << 200;
}

// A write of many records is not taken while an animal stands on the
// platform: it is answered 503 with a time to come back, and writes nothing.
void TestSessionsResource::largeWriteWaitsWhileAnimalIsWeighed()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(int, records);
    QFETCH(double, kg);
    QFETCH(int, status);
    QByteArray animals;
    for (int i = 0; i < records; ++i)
        animals += sesResRecord("CD34", QByteArray::number(200 + i));
    const QByteArray document = sesResDocument(sesResSession("<ads:name>Posted</ads:name>", animals));
    const QStringList before = sesResEverything();
    const QString added = QStringLiteral("SELECT count(*) FROM WeightTable WHERE weight >= 200");
    const int addedBefore = m_unit->value(added).toInt();
    const ResPlatform platform(kg);
    const ResReply reply = request(method, target, document);
    QCOMPARE(reply.status, status);
    if (status != 503) {
        QCOMPARE(m_unit->value(added).toInt() - addedBefore, records);
        return;
    }
    // The same time to come back as any other write refused for now.
    QCOMPARE(reply.header("Retry-After"), QByteArray::number(ADSHandler::kRetryAfterBusySeconds));
    QCOMPARE(resElementText(reply.body, QStringLiteral("ads:returnCode")), QStringLiteral("2014"));
    const QString message = resElementText(reply.body, QStringLiteral("ads:returnMessage"));
    QVERIFY2(message.startsWith(QStringLiteral("An animal is being weighed")), qPrintable(message));
    QCOMPARE(sesResEverything(), before);
}

// A large post is a sliced write from its first byte read: its markup is
// checked with the loop turning, and no other write is taken meanwhile.
void TestSessionsResource::largePostIsMarkedWhileItIsRead()
{
    constexpr int kRecords = 1500; // well over the body read in one step
    QByteArray animals;
    for (int i = 0; i < kRecords; ++i)
        animals += sesResRecord("CD34", QByteArray::number(200 + i % 100));
    const QByteArray document = sesResDocument(sesResSession("<ads:name>Posted</ads:name>", animals));
    bool markedWhileSent = false;
    QTimer watch;
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, this, [&] {
        markedWhileSent = markedWhileSent || AnimalModifier::isSlicedWriteRunning();
    });
    watch.start();
    const QString added = QStringLiteral("SELECT count(*) FROM WeightTable WHERE weight >= 200");
    const int addedBefore = m_unit->value(added).toInt();
    const ResReply posted = request("POST", "/sessions", document);
    watch.stop();
    QCOMPARE(posted.status, 200);
    QVERIFY2(markedWhileSent, "the loop never turned while the post was marked as a sliced write");
    QVERIFY(!AnimalModifier::isSlicedWriteRunning());
    QCOMPARE(m_unit->value(added).toInt() - addedBefore, kRecords);
}

int TestSessionsResource::writeInOneSlice(const QString& route, const std::function<void()>& during)
{
    const int inOne = HttpSessions::setRecordsInOneTransaction(0);
    const int sliceMs = SqlSlicedWork::setDefaultSliceMs(60000);
    const auto restore = qScopeGuard([&] {
        SqlSlicedWork::setDefaultSliceMs(sliceMs);
        HttpSessions::setRecordsInOneTransaction(inOne);
    });
    const auto write = [&](const QByteArray& method, const QByteArray& target, const QByteArray& body,
                           const QList<QByteArray>& headers) {
        QTimer turns;
        turns.setInterval(0);
        connect(&turns, &QTimer::timeout, this, during);
        turns.start();
        return request(method, target, body, headers).status;
    };
    if (route == QLatin1String("post"))
        return write("POST", "/sessions", sesResPosted(1, 6), {});
    if (request("POST", "/sessions", sesResPosted(1, 6)).status != 200)
        return -1;
    const QByteArray target =
        "/sessions/"
        + m_unit->value(QStringLiteral("SELECT sessionid FROM SessionTable WHERE sessionname = 'Posted1'"))
              .toByteArray();
    const ResReply read = request("GET", target);
    QByteArray document = read.body;
    if (document.count("<ads:weight>30") != 6)
        return -1;
    document.replace("<ads:weight>30", "<ads:weight>31");
    return write("PUT", target, document, {"If-Match: " + read.header("ETag")});
}

void TestSessionsResource::slicedWriteWorksOutEachAnimalOnce_data()
{
    QTest::addColumn<QString>("route");

    QTest::newRow("posted") << "post";
    QTest::newRow("put back with other weights") << "put";
}

// The gains of an animal that a slice wrote several records of are worked
// out once for the slice, not once for each record.
void TestSessionsResource::slicedWriteWorksOutEachAnimalOnce()
{
    QFETCH(QString, route);
    QObject features;
    QVERIFY(WeightGainModel::instance(&features));
    int before = -1;
    QCOMPARE(writeInOneSlice(route,
                             [&] {
                                 if (before < 0)
                                     before = WeightRecordWriter::animalsWorkedOut();
                             }),
             200);
    QVERIFY(before >= 0);
    QCOMPARE(WeightRecordWriter::animalsWorkedOut() - before, 2);
    // Worked out as in one transaction.
    QCOMPARE(m_unit->column(QStringLiteral("SELECT printf('%g', previousweight) FROM WeightTable w JOIN SessionTable "
                                           "s ON s.sessionid = w.sessionid WHERE s.sessionname = 'Posted1' AND "
                                           "previousweight IS NOT NULL ORDER BY weightid"))
                 .size(),
             6);
}

void TestSessionsResource::slicedWriteReadsStatisticsInATurnOfItsOwn_data()
{
    slicedWriteWorksOutEachAnimalOnce_data();
}

// The sessions' statistics, read whole at the end of a write in slices,
// are read in a slice of their own: the loop turns once the records are
// committed (their mark says all are written) and before the write is
// whole (the mark is gone).
void TestSessionsResource::slicedWriteReadsStatisticsInATurnOfItsOwn()
{
    QFETCH(QString, route);
    bool allWrittenNotWhole = false;
    QCOMPARE(writeInOneSlice(route,
                             [&] {
                                 allWrittenNotWhole = allWrittenNotWhole
                                     || m_unit->value(QStringLiteral("SELECT COUNT(*) FROM DocumentWrite WHERE "
                                                                     "written = total AND total = 6"))
                                             .toInt()
                                         == 1;
                             }),
             200);
    QVERIFY(allWrittenNotWhole);
    QCOMPARE(m_unit->value(QStringLiteral("SELECT COUNT(*) FROM DocumentWrite")).toInt(), 0);
}

QTEST_GUILESS_MAIN(TestSessionsResource)
#include "tst_sessionsresource.moc"
