// QUORVEL_TEST_TIMEZONES
// A PC data-transfer program's walk over the far end of the RS-232 line, on
// the program's own start-up (its ports, database and web API chain, the API
// on a free loopback port): select and create a session, name it and set its
// start, choose fields and read their headers, upload records that create
// and merge animals, read every record back, change field labels, types and
// list values, and clear the page. Every change is checked in the database.

#include "../serialport/serial_simend.h"
#include "../weighingscreen/weighingscreen_fixture.h"

#include "database/ifieldattributetable.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "platform/boardpaths.h"
#include "scp/scpmodel.h"
#include "statefulscp/restrequester.h"
#include "statefulscp/statefulscphandler.h"
#include "webapi/adswebserver.h"

#include "testsql.h"

#include <QElapsedTimer>
#include <QTcpServer>

namespace {

constexpr int kWalkReplyMs = 10000;

} // namespace

class TestPcProgramWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void walk();

private:
    // Sends one frame; the reply frame, the acknowledgement or the error.
    QByteArray pc(const QByteArray& frame);
    static QVariant walkValue(const QString& statement, const QVariantList& values = {})
    {
        return TestSql::value(statement, values);
    }

    WeighingScreenFixture m_fixture;
    std::unique_ptr<ADSWebServer> m_server;
    std::unique_ptr<SimEnd> m_line;
};

void TestPcProgramWalk::initTestCase()
{
    QVERIFY(m_fixture.start(false));
    ADSWebServer::Services services;
    services.securityManager = Singleton<QuorvelApp>::instance().securityManager();
    m_server = std::make_unique<ADSWebServer>(nullptr, QHostAddress::LocalHost, 0, services);
    QVERIFY(m_server->isListening());
    StatefulSCPHandler::instance()->requester()->setPort(m_server->serverPort());
    m_line = std::make_unique<SimEnd>(BoardPaths::path(QStringLiteral("/sim/ttySP1")));
    QVERIFY(m_line->isOpen());
    ScpModel::acknowledgeEnabled = true;
    ScpModel::exceptionMessagesEnabled = true;
}

void TestPcProgramWalk::cleanupTestCase()
{
    ScpModel::acknowledgeEnabled = false;
    ScpModel::exceptionMessagesEnabled = false;
    m_line.reset();
    delete StatefulSCPHandler::instance();
    m_server.reset();
    m_fixture.stop();
}

QByteArray TestPcProgramWalk::pc(const QByteArray& frame)
{
    m_line->readFor(0);
    if (!m_line->write('{' + frame + '}'))
        return QByteArrayLiteral("<write failed>");
    QByteArray got;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kWalkReplyMs && !got.contains(']') && !got.contains(')') && !got.contains('^'))
        got += m_line->readFor(5);
    return got;
}

void TestPcProgramWalk::walk()
{
    const QString sessions = Database::kSessionTableName;
    const QString weights = Database::kWeightTableName;
    // Select, then create, a session; name it and set its start.
    QCOMPARE(pc("FGDD"), QByteArray("^"));
    QVERIFY(!walkValue(QStringLiteral("SELECT sessionid FROM %1 WHERE sessionid = 5").arg(sessions)).isValid());
    QCOMPARE(pc("FF4"), QByteArray("^"));
    QCOMPARE(pc("FF"), QByteArray("[4]"));
    QVERIFY(walkValue(QStringLiteral("SELECT sessionid FROM %1 WHERE sessionid = 5").arg(sessions)).isValid());
    QCOMPARE(pc("FPNA4,Weaners"), QByteArray("^"));
    QCOMPARE(pc("FPST4,0915"), QByteArray("^"));
    QCOMPARE(pc("FPDA4,2026-02-10"), QByteArray("^"));
    QCOMPARE(walkValue(QStringLiteral("SELECT sessionname FROM %1 WHERE sessionid = 5").arg(sessions)).toString(),
             QStringLiteral("Weaners"));
    QCOMPARE(pc("FPNA4"), QByteArray("[Weaners]"));
    QCOMPARE(pc("FPST4"), QByteArray("[0915]"));
    QCOMPARE(pc("FPDA4"),
             '[' + QDate(2026, 2, 10)
                       .toString(Singleton<QuorvelApp>::instance().regionalSettingsModel()->customDateFormat())
                       .toLatin1()
                 + ']');

    // Choose fields and read their headers.
    QCOMPARE(pc("FIF0,F1,DW"), QByteArray("^"));
    QVERIFY2(pc("FH").startsWith("[F0A"), "visual ID header");
    QVERIFY2(pc("FH").startsWith("[F1A"), "electronic ID header");
    QVERIFY2(pc("FH").startsWith("[DWN"), "weight header");
    QCOMPARE(pc("FH"), QByteArray("[]"));

    // Upload: two new animals, then a second weight of the first, found by
    // its visual ID and merged.
    QCOMPARE(pc("FUW1,982000000000101,55.5"), QByteArray("^"));
    QCOMPARE(pc("FUW2,,60.0;W1,982000000000101,61.5"), QByteArray("^"));
    QCOMPARE(walkValue(QStringLiteral("SELECT COUNT(*) FROM AnimalTable WHERE vid LIKE 'W%'")).toInt(), 2);
    QCOMPARE(walkValue(QStringLiteral("SELECT eid FROM AnimalTable WHERE vid = 'W1'")).toString(),
             QStringLiteral("982000000000101"));
    QCOMPARE(walkValue(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE sessionid = 5").arg(weights)).toInt(), 3);
    QCOMPARE(walkValue(QStringLiteral("SELECT COUNT(*) FROM %1 w JOIN AnimalTable a ON a.animalid = w.animalid "
                                      "WHERE w.sessionid = 5 AND a.vid = 'W1'")
                           .arg(weights))
                 .toInt(),
             2);
    // A record with the wrong number of values stores nothing.
    QCOMPARE(pc("FUW3,1"), QByteArray("(10)"));
    QCOMPARE(walkValue(QStringLiteral("SELECT COUNT(*) FROM AnimalTable WHERE vid = 'W3'")).toInt(), 0);

    // Read every record.
    QCOMPARE(pc("FE"), QByteArray("[3]"));
    QCOMPARE(pc("FD"), QByteArray("^"));
    QList<QByteArray> records;
    for (QByteArray line = pc("FN"); line != "[]" && records.size() < 5; line = pc("FN"))
        records << line;
    QCOMPARE(records.size(), 3);
    // Each line: the rolling record digit, then the selected fields.
    QVERIFY2(records.at(0).startsWith("[0") && records.at(0).contains(",982000000000101,55.5"),
             records.at(0).constData());
    QVERIFY2(records.at(1).startsWith("[1") && records.at(1).contains(",60"), records.at(1).constData());
    QVERIFY2(records.at(2).startsWith("[2") && records.at(2).contains(",982000000000101,61.5"),
             records.at(2).constData());

    // Field definitions: a life-data label and type, a custom session field
    // made and labelled, and a list value.
    const QString attributes = Database::kFieldAttributeTableName;
    const auto label = [&attributes](const char* field) {
        return walkValue(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                             .arg(IFieldAttributeTable::kLabelNameColumnName, attributes,
                                  IFieldAttributeTable::kFieldNameColumnName),
                         {QString::fromLatin1(field)})
            .toString();
    };
    const auto fieldType = [&attributes](const char* field) {
        return walkValue(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                             .arg(IFieldAttributeTable::kFieldTypeColumnName, attributes,
                                  IFieldAttributeTable::kFieldNameColumnName),
                         {QString::fromLatin1(field)});
    };
    // On the database of the first start no custom field is defined. A
    // custom session field is made by its first change; a custom life field
    // only by its status, so a label or type change before that is refused
    // and makes nothing.
    QVERIFY(!fieldType("atf0001").isValid());
    QCOMPARE(pc("SLFT4,2"), QByteArray("(14)"));
    QCOMPARE(pc("SLFL4,Paddock"), QByteArray("(14)"));
    QVERIFY(!fieldType("atf0001").isValid());
    QVERIFY(!fieldType("wtf0002").isValid());
    QCOMPARE(pc("SFFT1,2"), QByteArray("^"));
    QCOMPARE(fieldType("wtf0002").toString(), IFieldAttributeTable::kNumericFieldType);
    QCOMPARE(pc("SFFT1"), QByteArray("[2]"));
    QCOMPARE(pc("SLFS4,1"), QByteArray("^"));
    QCOMPARE(pc("SLFL4,Paddock"), QByteArray("^"));
    QCOMPARE(label("atf0001"), QStringLiteral("Paddock"));
    QCOMPARE(pc("SLFL4"), QByteArray("[Paddock]"));
    QCOMPARE(pc("SFFS0,1"), QByteArray("^"));
    QCOMPARE(pc("SFFL0,Score"), QByteArray("^"));
    QCOMPARE(label("wtf0001"), QStringLiteral("Score"));
    QCOMPARE(pc("SFFT0,2"), QByteArray("^"));
    QCOMPARE(pc("SFFT0"), QByteArray("[2]"));
    QCOMPARE(pc("SLFT4,3"), QByteArray("^"));
    QCOMPARE(pc("SLFT4"), QByteArray("[3]"));
    const QByteArray lists = pc("SOCU");
    QVERIFY2(lists.startsWith('[') && lists != "[0]", lists.constData());
    QCOMPARE(pc("SOCU0,1,Red"), QByteArray("^"));
    QCOMPARE(pc("SOCU0,1"), QByteArray("[Red]"));
    // Refusals: not a number, too many parts, out of range, no such field.
    for (const auto& refused : {qMakePair(QByteArray("SOCUx"), QByteArray("(10)")),
                                qMakePair(QByteArray("SOCU0,1,a,b"), QByteArray("(10)")),
                                qMakePair(QByteArray("SOCU0,x"), QByteArray("(10)")),
                                qMakePair(QByteArray("SOCU99"), QByteArray("(F9)")),
                                qMakePair(QByteArray("SOCU0,30"), QByteArray("(F9)")),
                                qMakePair(QByteArray("SOCU-1,1"), QByteArray("(F9)")),
                                qMakePair(QByteArray("SOCU-1"), QByteArray("(FA)"))})
        QCOMPARE(pc(refused.first), refused.second);
    // A change whose post cannot be made is refused, and nothing changes.
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 closed = probe.serverPort();
        probe.close();
        QCOMPARE(pc("SOCU0,1"), QByteArray("[Red]"));
        StatefulSCPHandler::instance()->requester()->setPort(closed);
        const QByteArray refused = pc("SOCU0,1,Blue");
        StatefulSCPHandler::instance()->requester()->setPort(m_server->serverPort());
        QCOMPARE(refused, QByteArray("(14)"));
        QCOMPARE(pc("SOCU0,1"), QByteArray("[Red]"));
    }
    QVERIFY(walkValue(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 LIKE '%Red%'")
                          .arg(attributes, IFieldAttributeTable::kListOfValuesColumnName))
                .toInt()
            > 0);

    // Clear the page: the session's records go, its animals stay.
    QCOMPARE(pc("FGDD"), QByteArray("^"));
    QCOMPARE(pc("FF4"), QByteArray("^"));
    QCOMPARE(pc("FC"), QByteArray("^"));
    QCOMPARE(walkValue(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE sessionid = 5").arg(weights)).toInt(), 0);
    QCOMPARE(walkValue(QStringLiteral("SELECT COUNT(*) FROM AnimalTable WHERE vid LIKE 'W%'")).toInt(), 2);
    QCOMPARE(pc("FE"), QByteArray("[0]"));
}

QTEST_MAIN(TestPcProgramWalk)
#include "tst_pcprogramwalk.moc"
