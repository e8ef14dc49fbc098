// QUORVEL_TEST_TIMEZONES
#include "statefulscp/restrequester.h"
#include "statefulscp/statefulscphandler.h"

#include "../ads/ads_fixture.h"
#include "../serialport/serial_simend.h"
#include "../webapi/resources_fixture.h"

#include "platform/httpconnection.h"
#include "platform/httphandler.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "platform/simulatedserialports_sim.h"
#include "serialport/serial.h"

#include <QtTest>

#include <functional>

namespace {

// The web API as the command set sees it: documents by request line
// ("GET /traits"), or a function for the requests a test answers itself.
// Every request line is logged.
class StfApiHandler : public Pillow::HttpHandler
{
public:
    // The parent, the server's handler chain, owns the handler, so the tests keep only a plain
    // pointer to it.
    explicit StfApiHandler(QObject* parent)
        : Pillow::HttpHandler(parent)
    {
    }

    bool handleRequest(Pillow::HttpConnection* connection) override
    {
        // The query is joined on as it came, giving for example "GET /sessions/5?count=true". Keys
        // in documents must match this text exactly, with the parameters in the same order.
        QByteArray line = connection->requestMethod() + ' ' + connection->requestPath();
        if (!connection->requestQueryString().isEmpty())
            line += '?' + connection->requestQueryString();
        // Logged before any answer is looked for, so requests that end up unanswered are counted
        // as well.
        log << line;
        // The function is asked first and can take over a request that also has a document. When
        // it declines and there is no document either, false reports the request as not handled,
        // which is how the tests produce a failed request.
        if (answer && answer(line, connection))
            return true;
        if (!documents.contains(line))
            return false;
        connection->writeResponse(200, {"Content-Type: application/xml"}, documents.value(line));
        return true;
    }

    // Matches by prefix, so "GET /sessions" would also count "GET /sessions/5?count=true". A test
    // that wants one exact request has to pass the whole line.
    int count(const QByteArray& prefix) const
    {
        int n = 0;
        for (const QByteArray& line : log)
            n += line.startsWith(prefix) ? 1 : 0;
        return n;
    }

    QMap<QByteArray, QByteArray> documents;
    std::function<bool(const QByteArray&, Pillow::HttpConnection*)> answer;
    QList<QByteArray> log;
};

QByteArray stfBody(const QByteArray& inner)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"ads\">" + inner + "</ads:body>";
}

// The texts go into the markup unescaped, so callers must pass valid XML. The column name given
// here is what the handler gets as the field's internal identifier.
QByteArray stfTrait(const QByteArray& tag, const QByteArray& attributes, const QByteArray& name,
                    const QByteArray& column, const QByteArray& extra = QByteArray())
{
    return "<" + tag + " " + attributes + "><ads:name>" + name + "</ads:name><ads:internalIdentifier>" + column
        + "</ads:internalIdentifier>" + extra + "</" + tag + ">";
}

// Built-in and custom fields, with the cases the catalogue leaves out.
QByteArray stfTraitsDocument()
{
    // Three traits are meant to stay out of the catalogue: "Gone" is deleted, "NoEnabled" lacks
    // the enabled attribute, and "Sex" has a built-in column but no mappedTo. "Fat" is disabled
    // yet still gets an id, C0. Angus is listed twice on purpose, which makes Wagyu the fourth
    // value and not the third.
    return stfBody(
        "<ads:traits>"
        + stfTrait("ads:text", "enabled=\"true\" use=\"lifeData\" isID=\"true\" mappedTo=\"ads:vid\"", "VID", "vid",
                   "<ads:maxLength>16</ads:maxLength>")
        + stfTrait("ads:text", "enabled=\"true\" use=\"lifeData\" isID=\"true\" mappedTo=\"ads:eid\"", "EID", "eid")
        + stfTrait("ads:lov", "enabled=\"true\" use=\"lifeData\" mappedTo=\"ads:breed\"", "Breed", "breed",
                   "<ads:value>Angus</ads:value><ads:value>Hereford</ads:value><ads:value>Angus</ads:value>"
                   "<ads:value>Wagyu</ads:value>")
        + stfTrait("ads:dateTrait", "enabled=\"true\" use=\"lifeData\" mappedTo=\"ads:dob\"", "DOB", "dob",
                   "<ads:dateFormat>yyyy-MM-dd</ads:dateFormat>")
        + stfTrait("ads:numeric", "enabled=\"true\" use=\"lifeData\"", "Score", "atf0001",
                   "<ads:maxLength>3</ads:maxLength>")
        + stfTrait("ads:text", "enabled=\"true\" use=\"lifeData\" deleted=\"true\"", "Gone", "atf0002")
        + stfTrait("ads:text", "use=\"lifeData\"", "NoEnabled", "atf0003")
        + stfTrait("ads:text", "enabled=\"true\" use=\"lifeData\"", "Sex", "sex")
        + stfTrait("ads:numeric", "enabled=\"false\" use=\"sessionData\"", "Fat", "wtf0001")
        + stfTrait("ads:numeric", "enabled=\"true\" use=\"sessionData\" mappedTo=\"ads:weight\"", "Weight", "weight")
        + stfTrait("ads:lov", "enabled=\"true\" use=\"sessionData\" mappedTo=\"ads:draft\"", "Draft",
                   "draftdirection", "<ads:value>Left</ads:value><ads:value>Right</ads:value>")
        + stfTrait("ads:text", "enabled=\"true\"", "Date", "datestamp")
        + stfTrait("ads:text", "enabled=\"true\"", "Time", "timestamp") + "</ads:traits>");
}

QByteArray stfRecord(int animal, const QByteArray& stamp, const QByteArray& fields = QByteArray())
{
    return "<ads:animal><ads:internalIdentifier>" + QByteArray::number(animal) + "</ads:internalIdentifier><ads:datetime>"
        + stamp + "</ads:datetime>" + fields + "</ads:animal>";
}

// Records of session id 5 from "from": each with the animal's life data, and
// a count of 0 beyond the last record.
QByteArray stfSessionPage(int from, int total)
{
    // Life data and records are separate lists in the page, joined by the animal's identifier, so
    // they are collected side by side in one loop.
    QByteArray records;
    QByteArray animals;
    int written = 0;
    // Ends at the last record or after one page, whichever comes first. With a total of 3 and from
    // at 3 the loop does not run, and the page then carries a count of 0.
    for (int i = from; i < total && i < from + StatefulSCPHandler::FNState::kPageSize; ++i, ++written) {
        // Record i belongs to animal 100 + i, so record 0 is animal 100 with the vid V100.
        const int animal = 100 + i;
        // Record 1 has no weight and an animal without life data in the page.
        if (i == 1) {
            // Animal 999 gets no entry in the animals list, so the handler finds a record without
            // life data. It still counts as written, because the loop's step also runs after
            // continue.
            records += stfRecord(999, "2026-03-04T08:00:00");
            continue;
        }
        // The remainder keeps the seconds at two digits, 30 to 39. The weight is "4", the record
        // number and ".5" put together as text: 40.5 for record 0, 42.5 for record 2 and 4150.5
        // for record 150.
        records += stfRecord(animal, "2026-03-04T10:20:3" + QByteArray::number(i % 10),
                             "<ads:weight>4" + QByteArray::number(i) + ".5</ads:weight><ads:draft>Right</ads:draft>");
        // Record 0 has a breed from the trait's value list, while the others have "Shorthorn",
        // which is not in it. The birth day runs from 1 to 9, so it always fits after the leading
        // zero.
        animals += "<ads:animal><ads:internalIdentifier>" + QByteArray::number(animal)
            + "</ads:internalIdentifier><ads:vid>V" + QByteArray::number(animal) + "</ads:vid>"
            + "<ads:breed>" + (i == 0 ? "Wagyu" : "Shorthorn") + "</ads:breed><ads:dob>2025-01-0"
            + QByteArray::number(i % 9 + 1) + "</ads:dob>"
            + "<ads:customLifeTimeData><ads:name>Score</ads:name><ads:value>" + QByteArray::number(i)
            + "</ads:value></ads:customLifeTimeData></ads:animal>";
    }
    return stfBody("<ads:animals>" + animals + "</ads:animals><ads:sessions><ads:session><ads:session_id>5"
                   "</ads:session_id><ads:animals count=\"" + QByteArray::number(written) + "\">" + records
                   + "</ads:animals></ads:session></ads:sessions>");
}

// One unit: the application with its database and layouts, and a server of
// the program's kit on a free loopback port whose chain holds the documents.
struct StfUnit
{
    StfUnit()
    {
        // The handler is put into the chain before close() is called. Here close() does not stop
        // the listening: handler() below still passes on the server's port and the requests reach
        // it.
        api = new StfApiHandler(server.chain());
        server.close();
        api->documents.insert("GET /traits", stfTraitsDocument());
        // The session that "FF 4" selects, with three records. Tests that need another count
        // insert a new document under the same key, which replaces this one.
        api->documents.insert("GET /sessions/5?count=true",
                              stfBody("<ads:sessions count=\"1\"><ads:session><ads:animals count=\"3\"/>"
                                      "</ads:session></ads:sessions>"));
        // Captures this, so a unit must stay where it was built. sessionRecords is read at each
        // request, which lets a test change it after construction. A test that assigns its own
        // function loses these record pages.
        api->answer = [this](const QByteArray& line, Pillow::HttpConnection* connection) {
            const QByteArray prefix = "GET /sessions/5?fromRecords=";
            if (!line.startsWith(prefix))
                return false;
            // For "fromRecords=150&toRecords=249" the part before the ampersand is 150. The upper
            // bound is not looked at, since the page builder limits the page itself.
            const int from = line.mid(prefix.size()).split('&').value(0).toInt();
            connection->writeResponse(200, {}, stfSessionPage(from, sessionRecords));
            return true;
        };
    }

    // A handler of its own, talking to this unit's server.
    std::unique_ptr<StatefulSCPHandler> handler()
    {
        // The port has to be set before the default fields are asked for, because that is when the
        // traits are read from this unit's server. Tests declare the handler after the unit, so it
        // is gone before the server it talks to.
        auto made = std::make_unique<StatefulSCPHandler>();
        made->requester()->setPort(server.port());
        made->_defaultFIFields();
        return made;
    }

    // Members are destroyed in reverse order: the server stops before the application and its
    // database go away.
    AdsTest::Unit unit;
    ResServer server;
    StfApiHandler* api = nullptr;
    int sessionRecords = 3;
};

using StfCommand = std::function<ScpModel::ScpErrorCode(StatefulSCPHandler&, const QString&, QString&)>;

StfCommand stfCommand(const QString& name)
{
    // Built once and shared by all calls. A name that is not in the table yields an empty
    // function, and calling that throws, so a mistyped command in a script does not pass
    // unnoticed. FI is run with false as its last argument; the test for visible fields calls it
    // directly with true.
    static const QMap<QString, StfCommand> commands{
        {"FC", [](StatefulSCPHandler& h, const QString& p, QString& r) { return h._FCHandler(p, r); }},
        {"FD", [](StatefulSCPHandler& h, const QString& p, QString& r) { return h._FDHandler(p, r); }},
        {"FE", [](StatefulSCPHandler& h, const QString& p, QString& r) { return h._FEHandler(p, r); }},
        {"FF", [](StatefulSCPHandler& h, const QString& p, QString& r) { return h._FFHandler(p, r); }},
        {"FG", [](StatefulSCPHandler& h, const QString& p, QString& r) { return h._FGHandler(p, r); }},
        {"FH", [](StatefulSCPHandler& h, const QString& p, QString& r) { return h._FHHandler(p, r); }},
        {"FI", [](StatefulSCPHandler& h, const QString& p, QString& r) { return h._FIHandler(p, r, false); }},
        {"FL", [](StatefulSCPHandler& h, const QString& p, QString& r) { return h._FLHandler(p, r); }},
        {"FN",
         [](StatefulSCPHandler& h, const QString& p, QString& r) {
             return h._FNHandler(p, r, Singleton<QuorvelApp>::instance().regionalSettingsModel());
         }},
        {"FR", [](StatefulSCPHandler& h, const QString& p, QString& r) { return h._FRHandler(p, r); }},
    };
    return commands.value(name);
}

// Runs "FG,LD;FI,F0" style scripts; the replies of the last command.
QString stfRun(StatefulSCPHandler& handler, const QString& command, const QString& parameters,
               ScpModel::ScpErrorCode* code)
{
    // Starts as a null string, so a command that leaves its reply alone can be told from one that
    // sets an empty text.
    QString reply;
    *code = stfCommand(command)(handler, parameters, reply);
    return reply;
}

// The headers that FH gives until its empty end reply.
QStringList stfHeaders(StatefulSCPHandler& handler)
{
    // Each FH call gives one header and moves the walk on. The limit of 30 calls keeps the test
    // from looping for ever if the end reply never comes; an error ends the collection too.
    QStringList headers;
    for (int i = 0; i < 30; ++i) {
        ScpModel::ScpErrorCode code;
        const QString reply = stfRun(handler, QStringLiteral("FH"), QString(), &code);
        if (code != ScpModel::SCP_OK || reply.isEmpty())
            break;
        headers << reply;
    }
    return headers;
}

} // namespace

// The last two slots drive the shared StatefulSCPHandler::instance(), which keeps its state
// between tests; the others each use a handler of their own made by StfUnit.
class TestStatefulScpHandler : public QObject
{
    Q_OBJECT

private slots:
    void catalogueAndDefaultFieldLists();
    void commandCodes_data();
    void commandCodes();
    void ffCreatesMissingSession();
    void flSkipsEmptySessionsAndStartsAgain();
    void fnReadsSessionRecords();
    void fnPagesOfOneHundred();
    void fnFailedPageIsNoEnd_data();
    void fnFailedPageIsNoEnd();
    void fcLifeDataInBatches();
    void fcSessionData_data();
    void fcSessionData();
    void fiMakesFieldsVisible();
    void resetDuringCommandWaitsForItsEnd();
    void secondPortServedAfterWait();
};

void TestStatefulScpHandler::catalogueAndDefaultFieldLists()
{
    StfUnit stf;
    auto handler = stf.handler();
    // Creating the handler and its default fields has read the traits exactly once.
    QCOMPARE(stf.api->count("GET /traits"), 1);
    const auto& catalogue = handler->fieldCatalogue();
    // Deleted, unnamed-by-id and incomplete traits stay out; a numeric field is 8 long.
    QCOMPARE(QStringList(catalogue.keys()), QStringList({"C0", "DR", "DW", "F0", "F1", "F2", "F3", "F4", "RD", "RT"}));
    QCOMPARE(catalogue.value("F4").type, StatefulSCPHandler::FHState::FieldState::Numeric);
    // The length is 8 although the trait document states a maxLength of 3 for this field.
    QCOMPARE(catalogue.value("F4").length, 8);
    QCOMPARE(catalogue.value("F3").length, 10);
    QCOMPARE(catalogue.value("F0").recordTag, QStringLiteral("ads:vid"));
    // A custom field has no mappedTo, so its name serves to find the value in a record; the
    // built-in F0 uses its mapped tag instead.
    QCOMPARE(catalogue.value("F4").recordTag, QStringLiteral("Score"));
    QVERIFY(catalogue.value("F0").idField);
    QVERIFY(!catalogue.value("F0").sessionData);
    QVERIFY(catalogue.value("RD").sessionData);
    QVERIFY(catalogue.value("DR").readOnly);
    // F8 was never given out as an id, and the "sex" column belongs to a trait that was left out;
    // both directions answer with an empty string.
    QVERIFY(handler->_mapSCPFieldIdToInternalFieldName("F8").isEmpty());
    QVERIFY(handler->_mapInternalFieldNameToSCPFieldId("sex").isEmpty());

    // The session-data page: enabled or life-data fields, never read-only ones.
    QCOMPARE(stfHeaders(*handler), QStringList({"DWNWeight", "F0AVID", "F1AEID", "F2OBreed", "F3DDOB", "F4NScore",
                                                "RDADate", "RTATime"}));
    // After the empty end reply the walk starts again.
    QCOMPARE(stfHeaders(*handler).value(0), QStringLiteral("DWNWeight"));

    ScpModel::ScpErrorCode code;
    stfRun(*handler, "FG", "FD", &code);
    // On the session-list page the eight fields are still selected; changing to life data below
    // cuts them down to the five life-data fields.
    QCOMPARE(handler->selectedFields().size(), 8);
    stfRun(*handler, "FG", "LD", &code);
    QCOMPARE(code, ScpModel::SCP_OK);
    QCOMPARE(handler->selectedFields(), QStringList({"F0", "F1", "F2", "F3", "F4"}));
    QCOMPARE(stfRun(*handler, "FG", "", &code), QStringLiteral("LD"));
}

void TestStatefulScpHandler::commandCodes_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reply");

    // Null on purpose, while "" in a row becomes an empty string that is not null. The rows
    // thereby state whether the command left its reply untouched or set it to an empty text.
    const QString noText;
    // "COMMAND parameters" lines; the codes and reply of the last one.
    QTest::newRow("FG reports") << "FG" << 0 << "DD";
    QTest::newRow("FG sets, no reply") << "FG LD" << 0 << noText;
    QTest::newRow("FG lower case") << "FG dd" << 249 << noText;
    QTest::newRow("FF not a number") << "FF x" << 249 << noText;
    QTest::newRow("FF negative") << "FF -1" << 249 << noText;
    QTest::newRow("FF selects") << "FF 4" << 0 << noText;
    QTest::newRow("FF reports selected") << "FF 4\nFF" << 0 << "4";
    // Index 6 means session 7, which commandCodes() reports as having a count of 0. The request to
    // create it finds no answer, so the command fails with 20.
    QTest::newRow("FF request fails") << "FF 6" << 20 << noText;
    QTest::newRow("FL parameter") << "FL 1" << 19 << "";
    QTest::newRow("FE parameter") << "FE 1" << 19 << "";
    // The 3 comes from the count document that StfUnit holds for session 5.
    QTest::newRow("FE counts session") << "FF 4\nFE" << 0 << "3";
    QTest::newRow("FE no session") << "FE" << 250 << "";
    // This row and the next must leave the earlier selection as it was, whereas the unknown F9
    // further down empties it; commandCodes() checks both.
    QTest::newRow("FI empty part") << "FI F0,,DW" << 249 << noText;
    QTest::newRow("FI long part") << "FI F0,DWX" << 17 << noText;
    QTest::newRow("FI unknown id") << "FI F9" << 249 << noText;
    QTest::newRow("FI empty") << "FI" << 0 << noText;
    QTest::newRow("FH parameter") << "FH 1" << 19 << "";
    QTest::newRow("FD parameter") << "FD 1" << 19 << noText;
    QTest::newRow("FR missing") << "FR" << 18 << noText;
    QTest::newRow("FR not a number") << "FR x" << 16 << noText;
    QTest::newRow("FR negative") << "FR -3" << 249 << noText;
    // The session list cannot be cleared, so FC fails here, while FN on the same page succeeds
    // with an empty reply.
    QTest::newRow("FC session list") << "FG FD\nFC" << 20 << noText;
    QTest::newRow("FC no session") << "FC" << 20 << noText;
    QTest::newRow("FN session list") << "FG FD\nFN" << 0 << "";
}

void TestStatefulScpHandler::commandCodes()
{
    QFETCH(QString, script);
    QFETCH(int, code);
    QFETCH(QString, reply);

    StfUnit stf;
    auto handler = stf.handler();
    // "FF 6" finds session 7 missing and cannot create it.
    stf.api->documents.insert("GET /sessions/7?count=true", stfBody("<ads:sessions count=\"0\"/>"));
    const QStringList selectedBefore = handler->selectedFields();
    ScpModel::ScpErrorCode result = ScpModel::SCP_OK;
    QString last;
    for (const QString& line : script.split(QLatin1Char('\n'))) {
        // Only the first space separates: "FI F0,,DW" becomes FI with "F0,,DW". A line without a
        // space runs with a null parameter.
        const int space = line.indexOf(QLatin1Char(' '));
        last = stfRun(*handler, line.left(space < 0 ? line.size() : space), space < 0 ? QString() : line.mid(space + 1),
                      &result);
    }
    QCOMPARE(int(result), code);
    // QCOMPARE treats a null and an empty QString as equal, so this difference needs a check of
    // its own.
    QCOMPARE(last.isNull(), reply.isNull());
    QCOMPARE(last, reply);
    if (script.startsWith(QLatin1String("FI F0,")))
        QCOMPARE(handler->selectedFields(), selectedBefore);
    if (script == QLatin1String("FI F9"))
        QVERIFY(handler->selectedFields().isEmpty());
}

void TestStatefulScpHandler::ffCreatesMissingSession()
{
    StfUnit stf;
    auto handler = stf.handler();
    // A count of 0 tells the handler that session 10 does not exist yet, which makes it send the
    // POST caught below.
    stf.api->documents.insert("GET /sessions/10?count=true", stfBody("<ads:sessions count=\"0\"/>"));
    QByteArray posted;
    stf.api->answer = [&posted](const QByteArray& line, Pillow::HttpConnection* connection) {
        if (line != "POST /sessions/10?count=true")
            return false;
        // Kept for the checks after the command, since the connection's content is only at hand
        // while the request is handled.
        posted = connection->requestContent();
        connection->writeResponse(200, {}, stfBody("<ads:sessions count=\"1\"/>"));
        return true;
    };
    ScpModel::ScpErrorCode code;
    stfRun(*handler, "FF", "9", &code);
    QCOMPARE(code, ScpModel::SCP_OK);
    QCOMPARE(handler->currentSessionId(), qint64(10));
    QCOMPARE(resElementText(posted, "ads:internalIdentifier"), QStringLiteral("10"));
    // No record: an empty one would name an animal that does not exist.
    QVERIFY(!posted.contains("<ads:animal"));
    // The name ends in the session id padded to three digits, "010" for 10.
    QCOMPARE(resElementText(posted, "ads:name"), CurrentSessionModel::kDefaultNewSessionNameStartStr() + "010");
    // FF reports the index it was given, 9, and not the session id 10.
    QCOMPARE(stfRun(*handler, "FF", "", &code), QStringLiteral("9"));
}

void TestStatefulScpHandler::flSkipsEmptySessionsAndStartsAgain()
{
    StfUnit stf;
    auto handler = stf.handler();
    // Session 2 has a count of 0 and session 3 has no count at all; both are passed over. Sessions
    // 1 and 4 are reported by index, as 0 and 3.
    stf.api->documents.insert(
        "GET /sessions",
        stfBody("<ads:sessions>"
                "<ads:session><ads:session_id>1</ads:session_id><ads:animals count=\"3\"/></ads:session>"
                "<ads:session><ads:session_id>2</ads:session_id><ads:animals count=\"0\"/></ads:session>"
                "<ads:session><ads:session_id>3</ads:session_id><ads:animals/></ads:session>"
                "<ads:session><ads:session_id>4</ads:session_id><ads:animals count=\"2\"/></ads:session>"
                "</ads:sessions>"));
    QStringList replies;
    ScpModel::ScpErrorCode code;
    for (int i = 0; i < 4; ++i) {
        replies << stfRun(*handler, "FL", "", &code);
        QCOMPARE(code, ScpModel::SCP_OK);
    }
    QCOMPARE(replies, QStringList({"0", "3", "", "0"}));
    // One request served the whole first walk, and the second came with the call after the empty
    // reply.
    QCOMPARE(stf.api->count("GET /sessions"), 2);

    // A list that cannot be read is no empty list.
    stf.api->documents.remove("GET /sessions");
    // The second walk is still under way with the list it holds: these calls give "3" and then the
    // end. Only the third needs a new list, and that request now fails.
    stfRun(*handler, "FL", "", &code);
    stfRun(*handler, "FL", "", &code);
    stfRun(*handler, "FL", "", &code);
    QCOMPARE(code, ScpModel::SCP_NOT_POSSIBLE);
}

void TestStatefulScpHandler::fnReadsSessionRecords()
{
    StfUnit stf;
    auto handler = stf.handler();
    ScpModel::ScpErrorCode code;
    stfRun(*handler, "FF", "4", &code);
    // The order of the ids sets the order of the columns in each FN line, after the leading line
    // number.
    stfRun(*handler, "FI", "DW,F0,F2,DR,F4,F3,RD,RT", &code);
    QCOMPARE(code, ScpModel::SCP_OK);
    IRegionalSettingsModel* regional = Singleton<QuorvelApp>::instance().regionalSettingsModel();
    // Dates follow the regional settings, so the expected text is made with the same model instead
    // of being written out.
    const QString day = QDate(2026, 3, 4).toString(regional->customDateFormat());
    const QString dob = regional->isoToCustomDate(QStringLiteral("2025-01-01"));

    QStringList lines;
    // Three records, the empty end reply, and the first record once more.
    for (int i = 0; i < 5; ++i) {
        lines << stfRun(*handler, "FN", "", &code);
        QCOMPARE(code, ScpModel::SCP_OK);
    }
    // Wagyu appears as 4, its place in the value list counted from 1 with the repeated Angus
    // included. The draft direction, also a list field, is given as its text.
    QCOMPARE(lines.value(0), "0,40.5,V100,4,Right,0," + dob + "," + day + ",10:20:30");
    // No weight; an animal missing from the page's life data has empty life fields.
    QCOMPARE(lines.value(1), "1,0.0,,0,,," + QString() + "," + day + ",08:00:00");
    QCOMPARE(lines.value(2).section(',', 0, 2), QStringLiteral("2,42.5,V102"));
    // After the last record once the empty text, and the cursor starts again.
    QCOMPARE(lines.value(3), QString(""));
    QCOMPARE(lines.value(4).left(2), QStringLiteral("0,"));
    // After record 2 the handler asks for the page from 3 on, and the empty page it gets is what
    // tells it that the session has ended.
    QCOMPARE(stf.api->count("GET /sessions/5?fromRecords=3&toRecords=102"), 1);
}

void TestStatefulScpHandler::fnPagesOfOneHundred()
{
    StfUnit stf;
    // Takes effect although the unit is already built, as its answer function reads the value at
    // each request.
    stf.sessionRecords = 260;
    auto handler = stf.handler();
    ScpModel::ScpErrorCode code;
    stfRun(*handler, "FF", "4", &code);
    stfRun(*handler, "FI", "DW", &code);
    stfRun(*handler, "FR", "150", &code);
    // FR moves the cursor to record 150, but the line numbers start from 0 there.
    QCOMPARE(stfRun(*handler, "FN", "", &code), QStringLiteral("0,4150.5"));
    QCOMPARE(stf.api->log.last(), QByteArray("GET /sessions/5?fromRecords=150&toRecords=249"));
    int lines = 1;
    QString line;
    // An empty line ends the loop and is not counted; the bound of 200 stops it should the end
    // never come. Records 150 to 259 make 110 lines, including the one read before the loop.
    do {
        line = stfRun(*handler, "FN", "", &code);
        QCOMPARE(code, ScpModel::SCP_OK);
        lines += line.isEmpty() ? 0 : 1;
    } while (!line.isEmpty() && lines < 200);
    QCOMPARE(lines, 110);
    // 150-249, 250-349 (10 records), 260-359 (none left).
    QCOMPARE(stf.api->count("GET /sessions/5?fromRecords="), 3);
    stfRun(*handler, "FD", "", &code);
    // FD has put the cursor back to the first record.
    QCOMPARE(stfRun(*handler, "FN", "", &code), QStringLiteral("0,40.5"));
}

void TestStatefulScpHandler::fnFailedPageIsNoEnd_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QByteArray>("document");
    QTest::newRow("session page without session") << "DD" << stfBody("<ads:sessions/>");
    QTest::newRow("session page without records") << "DD"
                                                    << stfBody("<ads:sessions><ads:session><ads:animals count=\"2\"/>"
                                                               "</ads:session></ads:sessions>");
    // An empty document means that none is inserted, so the page request stays unanswered and
    // fails.
    QTest::newRow("session page not found") << "DD" << QByteArray();
    QTest::newRow("life-data page not found") << "LD" << QByteArray();
}

void TestStatefulScpHandler::fnFailedPageIsNoEnd()
{
    QFETCH(QString, page);
    QFETCH(QByteArray, document);
    StfUnit stf;
    // The unit's own function would answer every page of session 5 with good records, so it is
    // switched off to let the documents decide.
    stf.api->answer = nullptr;
    if (!document.isEmpty())
        stf.api->documents.insert("GET /sessions/5?fromRecords=0&toRecords=99", document);
    auto handler = stf.handler();
    ScpModel::ScpErrorCode code;
    stfRun(*handler, "FG", page, &code);
    stfRun(*handler, "FF", "4", &code);
    // The text is the same as at the real end of the data; only the code tells the two apart,
    // SCP_INCOMPLETE here and SCP_OK at the end.
    QCOMPARE(stfRun(*handler, "FN", "", &code), QString(""));
    QCOMPARE(code, ScpModel::SCP_INCOMPLETE);
}

void TestStatefulScpHandler::fcLifeDataInBatches()
{
    StfUnit stf;
    QList<qint64> animals;
    for (qint64 id = 1; id <= 2500; ++id)
        animals << id;
    QList<int> deletedBatches;
    stf.api->answer = [&](const QByteArray& line, Pillow::HttpConnection* connection) {
        // The same first page is asked for each time, because every deletion moves the remaining
        // animals to the front. Asking from 1000 after the first batch would pass over a thousand
        // of them.
        if (line == "GET /animals?fromRecords=0&toRecords=999") {
            QByteArray inner;
            for (int i = 0; i < animals.size() && i < 1000; ++i)
                inner += "<ads:animal><ads:internalIdentifier>" + QByteArray::number(animals.at(i))
                    + "</ads:internalIdentifier></ads:animal>";
            connection->writeResponse(200, {}, stfBody("<ads:animals>" + inner + "</ads:animals>"));
            return true;
        }
        if (line == "DELETE /animals") {
            QDomDocument body;
            // Parsed without namespace processing, so the tag names keep their "ads:" prefix and
            // can be looked up with it.
            body.setContent(connection->requestContent());
            const QDomNodeList ids = body.elementsByTagName(QStringLiteral("ads:internalIdentifier"));
            for (int i = 0; i < ids.size(); ++i)
                animals.removeOne(ids.at(i).toElement().text().toLongLong());
            deletedBatches << ids.size();
            connection->writeResponse(200, {}, stfBody("<ads:animalsResponse/>"));
            return true;
        }
        return false;
    };
    auto handler = stf.handler();
    ScpModel::ScpErrorCode code;
    stfRun(*handler, "FG", "LD", &code);
    stfRun(*handler, "FC", "", &code);
    QCOMPARE(code, ScpModel::SCP_OK);
    // 2500 animals go in two full batches of 1000 and a last one of 500.
    QCOMPARE(deletedBatches, QList<int>({1000, 1000, 500}));
    QVERIFY(animals.isEmpty());

    // Nothing left: one look, no deletion.
    stfRun(*handler, "FC", "", &code);
    QCOMPARE(code, ScpModel::SCP_OK);
    // Still the three batches of the first run.
    QCOMPARE(deletedBatches.size(), 3);
}

void TestStatefulScpHandler::fcSessionData_data()
{
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<QByteArray>("succeeded");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("deletes");
    QTest::newRow("deleted") << QByteArray("3") << QByteArray("1") << 0 << 1;
    // The request itself succeeds, but its summary reports that nothing was deleted, and that
    // counts as a failure of the command.
    QTest::newRow("refused") << QByteArray("3") << QByteArray("0") << 20 << 1;
    // With no records to delete the command succeeds without sending a DELETE.
    QTest::newRow("empty session") << QByteArray("0") << QByteArray("1") << 0 << 0;
}

void TestStatefulScpHandler::fcSessionData()
{
    QFETCH(QByteArray, count);
    QFETCH(QByteArray, succeeded);
    QFETCH(int, code);
    QFETCH(int, deletes);
    StfUnit stf;
    stf.api->documents.insert("GET /sessions/5?count=true",
                              stfBody("<ads:sessions count=\"1\"><ads:session><ads:animals count=\"" + count
                                      + "\"/></ads:session></ads:sessions>"));
    stf.api->documents.insert("DELETE /sessions/5/animals",
                              stfBody("<ads:sessionsResponse><ads:responseSummary><ads:numberSucceeded>" + succeeded
                                      + "</ads:numberSucceeded></ads:responseSummary></ads:sessionsResponse>"));
    auto handler = stf.handler();
    ScpModel::ScpErrorCode result;
    stfRun(*handler, "FF", "4", &result);
    stfRun(*handler, "FC", "", &result);
    QCOMPARE(int(result), code);
    QCOMPARE(stf.api->count("DELETE /sessions/5/animals"), deletes);
}

void TestStatefulScpHandler::fiMakesFieldsVisible()
{
    StfUnit stf;
    // This session is a real row in the unit's database, so its id is not known beforehand and the
    // documents below are keyed with the id that was returned.
    const qint64 session = stf.unit.addSession(QStringLiteral("S"));
    QVERIFY(session > 0);
    // The leading minus hides a field: breed starts out hidden and eid shown, as the two checks on
    // the list before the command confirm.
    stf.unit.showInDataTable(session, {QStringLiteral("eid"), QStringLiteral("-breed")});
    stf.api->documents.insert(QByteArray("GET /sessions/") + QByteArray::number(session) + "?count=true",
                              stfBody("<ads:sessions count=\"1\"/>"));
    stf.api->documents.insert(QByteArray("GET /traits?sessionId=") + QByteArray::number(session),
                              stfTraitsDocument());
    auto handler = stf.handler();
    ScpModel::ScpErrorCode code;
    // FF takes the index, one less than the id.
    stfRun(*handler, "FF", QString::number(session - 1), &code);
    // Reads the layout afresh on every call, so the same function serves before and after the
    // command.
    const auto shownNames = [&stf, session] {
        QStringList names;
        const FieldList shown = stf.unit.fields()->layouts()->fieldLayout(
            FieldLayoutSetupModel::kDataTableFieldLayout, session).onlyVisible();
        for (const auto& field : shown)
            names << field->name();
        return names;
    };
    const QStringList before = shownNames();
    QVERIFY(before.contains(QStringLiteral("eid")));
    QVERIFY(!before.contains(QStringLiteral("breed")));
    QString reply;
    // The last argument, true, makes FI change the layout as well as the selection. F2 is breed
    // and F1 is eid: eid was already shown and does not move, and breed comes last although its id
    // was named first.
    QCOMPARE(handler->_FIHandler(QStringLiteral("F2,F1"), reply, true), ScpModel::SCP_OK);
    // Shown fields keep their places; newly shown ones follow in the ids' order.
    QCOMPARE(shownNames(), before + QStringList{QStringLiteral("breed")});
    QCOMPARE(handler->selectedFields(), QStringList({"F2", "F1"}));
}

void TestStatefulScpHandler::resetDuringCommandWaitsForItsEnd()
{
    StfUnit stf;
    QList<qint64> animals;
    for (qint64 id = 1; id <= 1500; ++id)
        animals << id;
    int deletes = 0;
    StatefulSCPHandler::FGState::DataPage pageDuringDelete = StatefulSCPHandler::FGState::LifeData;
    stf.api->answer = [&](const QByteArray& line, Pillow::HttpConnection* connection) {
        if (line == "GET /animals?fromRecords=0&toRecords=999") {
            QByteArray inner;
            for (int i = 0; i < animals.size() && i < 1000; ++i)
                inner += "<ads:animal><ads:internalIdentifier>" + QByteArray::number(animals.at(i))
                    + "</ads:internalIdentifier></ads:animal>";
            connection->writeResponse(200, {}, stfBody("<ads:animals>" + inner + "</ads:animals>"));
            return true;
        }
        if (line == "DELETE /animals") {
            // Drops the first thousand or whatever is left: 1500 become 500 and then none, which
            // makes two deletions.
            animals = animals.mid(qMin(1000, animals.size()));
            ++deletes;
            // The animal table announces the deletion, as the real resource does.
            StatefulSCPHandler::reset();
            // Noted while FC is still waiting for this reply. Had the reset been carried out at
            // once, the page would have changed under the running command before its second batch.
            pageDuringDelete = StatefulSCPHandler::instance()->dataPage();
            connection->writeResponse(200, {}, stfBody("<ads:animalsResponse/>"));
            return true;
        }
        return false;
    };
    // The shared instance is used because the static reset() acts on it; it may still point at
    // another test's server, so its port is set first.
    StatefulSCPHandler::instance()->requester()->setPort(stf.server.port());
    QString reply;
    QCOMPARE(StatefulSCPHandler::FGHandler(QStringLiteral("LD"), reply), ScpModel::SCP_OK);
    QCOMPARE(StatefulSCPHandler::FCHandler(QString(), reply), ScpModel::SCP_OK);
    QCOMPARE(deletes, 2);
    QVERIFY(animals.isEmpty());
    QCOMPARE(pageDuringDelete, StatefulSCPHandler::FGState::LifeData);
    // Carried out once the command ended.
    QCOMPARE(StatefulSCPHandler::instance()->dataPage(), StatefulSCPHandler::FGState::SessionData);
    // The reset leaves no selection; the FG call that follows, although it only asks for the page,
    // brings the eight default fields back.
    QVERIFY(StatefulSCPHandler::instance()->selectedFields().isEmpty());
    QCOMPARE(StatefulSCPHandler::FGHandler(QString(), reply), ScpModel::SCP_OK);
    QCOMPARE(reply, QStringLiteral("DD"));
    QCOMPARE(StatefulSCPHandler::instance()->selectedFields().size(), 8);
}

void TestStatefulScpHandler::secondPortServedAfterWait()
{
    StfUnit stf;
    SimulatedSerialPorts lines;
    QVERIFY(lines.addDevice(QStringLiteral("ttySP1")));
    QVERIFY(lines.addDevice(QStringLiteral("ttySP0")));
    Serial first(nullptr, QStringLiteral("/dev/ttySP1"));
    Serial second(nullptr, QStringLiteral("/dev/ttySP0"));
    SimEnd firstEnd(SimulatedSerialPorts::simPath(QStringLiteral("ttySP1")));
    SimEnd secondEnd(SimulatedSerialPorts::simPath(QStringLiteral("ttySP0")));
    QVERIFY(firstEnd.isOpen() && secondEnd.isOpen());
    // Commands that arrive on either serial port are carried out by the shared instance, so that
    // is the one to point at this unit's server.
    StatefulSCPHandler::instance()->requester()->setPort(stf.server.port());

    // While the first port's FE waits for its count, a frame arrives on the
    // second port; it is left waiting and then answered.
    QByteArray secondDuringWait;
    // Runs inside the wait of the first port's FE. The frame is written here and the second line
    // listened to for 200 ms, so an answer sent too early would be caught in secondDuringWait.
    stf.api->answer = [&](const QByteArray& line, Pillow::HttpConnection* connection) {
        if (line != "GET /sessions?count=true")
            return false;
        secondEnd.write("{ZN}");
        secondDuringWait = secondEnd.readFor(200);
        connection->writeResponse(200, {}, stfBody("<ads:sessions count=\"7\"/>"));
        return true;
    };
    // FG with a parameter sends no reply. It chooses the session list, so the FE after it counts
    // sessions instead of the records of one session.
    QCOMPARE(firstEnd.exchange("{FGFD}", 0), QByteArray());
    QCOMPARE(firstEnd.exchange("{FE}", 3), QByteArray("[7]"));
    QCOMPARE(secondDuringWait, QByteArray());
    // The frame was not lost: its reply arrives once the first command is over.
    QCOMPARE(secondEnd.readAtLeast(6), QByteArray("[3000]"));
}

QTEST_GUILESS_MAIN(TestStatefulScpHandler)
#include "tst_statefulscphandler.moc"
