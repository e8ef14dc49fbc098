// QUORVEL_TEST_TIMEZONES
#include "statefulscp/restrequester.h"
#include "statefulscp/statefulscphandler.h"

#include "../serialport/serial_simend.h"

#include "database/animaltablemodel.h"
#include "database/database.h"
#include "startup/initialise.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "platform/simulatedboard.h"
#include "powermanagement/powersavings.h"
#include "startup/quorvelapp.h"
#include "programobjects.h"
#include "testboard.h"
#include "webapi/adswebserver.h"

#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {

QVariant walkValue(const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query;
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec() || !query.next())
        return QVariant();
    return query.value(0);
}

bool walkExec(const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query;
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}

} // namespace

// The program's own objects on a simulated board, its web API resources on
// a loopback port, and a PC program on the far end of the line "ttySP1".
class TestStatefulScpWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pcProgramWalk();

private:
    QByteArray ask(const QByteArray& request) { return m_line->exchange(request, 1); }

    TestBoard m_board;
    QObject* m_parent = nullptr;
    std::unique_ptr<SimEnd> m_line;
};

void TestStatefulScpWalk::initTestCase()
{
    QVERIFY(m_board.isValid());
    QString reason;
    m_parent = TestSupport::startProgramObjects(false, &reason);
    QVERIFY2(m_parent, qPrintable(reason));
    // The fixed port may be held by another program on this machine.
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    ADSWebServer::Services services;
    services.securityManager = app.securityManager();
    services.wifiManager = app.wifiManager();
    services.powerSavings = app.powerSavings();
    auto* server = new ADSWebServer(m_parent, QHostAddress::LocalHost, 0, services);
    QVERIFY(server->isListening());
    StatefulSCPHandler::instance()->requester()->setPort(server->serverPort());
    m_line = std::make_unique<SimEnd>(BoardPaths::path(QStringLiteral("/sim/ttySP1")));
    QVERIFY(m_line->isOpen());
    // Every request answered (acknowledgement or error), so that no wait runs out.
    ask("{ZE1}");
    ask("{ZA1}");
}

void TestStatefulScpWalk::cleanupTestCase()
{
    m_line.reset();
    delete m_parent;
}

void TestStatefulScpWalk::pcProgramWalk()
{
    QVERIFY(walkExec(QStringLiteral("INSERT OR IGNORE INTO SessionTable (sessionid, sessionname) VALUES (2, 'Walk')")));
    for (int a = 1; a <= 3; ++a) {
        QVERIFY(walkExec(QStringLiteral("INSERT INTO AnimalTable (animalid, vid) VALUES (?, ?)"),
                         {1000 + a, QStringLiteral("W%1").arg(a)}));
        QVERIFY(walkExec(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, datestamp, timestamp, weight) "
                                        "VALUES (?, 2, 1700000000, '12:00:0%1', ?)")
                             .arg(a),
                         {1000 + a, 100.5 + a}));
    }
    QVERIFY(walkExec(QStringLiteral("UPDATE SessionTable SET sessioncount = (SELECT COUNT(*) FROM WeightTable WHERE "
                                    "WeightTable.sessionid = SessionTable.sessionid)")));

    // Select session id 2 and count its records.
    QCOMPARE(ask("{FGDD}"), QByteArray("^"));
    QCOMPARE(ask("{FF1}"), QByteArray("^"));
    QCOMPARE(ask("{FF}"), QByteArray("[1]"));
    QCOMPARE(ask("{FE}"), QByteArray("[3]"));

    // Choose two fields, read their headers and every record.
    QCOMPARE(ask("{FIRT,DW}"), QByteArray("^"));
    QVERIFY2(ask("{FH}").startsWith("[RT"), "record time header");
    QVERIFY2(ask("{FH}").startsWith("[DWN"), "weight header");
    QCOMPARE(ask("{FH}"), QByteArray("[]"));
    QCOMPARE(ask("{FD}"), QByteArray("^"));
    QByteArrayList lines;
    for (int i = 0; i < 4; ++i)
        lines << ask("{FN}");
    QCOMPARE(lines.value(3), QByteArray("[]"));
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        const QList<QByteArray> parts = lines.value(i).mid(1, lines.value(i).size() - 2).split(',');
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts.at(0), QByteArray::number(i));
        seen << QString::fromLatin1(parts.at(1) + '=' + QByteArray::number(parts.at(2).toDouble()));
    }
    seen.sort();
    QCOMPARE(seen, QStringList({"12:00:01=101.5", "12:00:02=102.5", "12:00:03=103.5"}));

    // A session that does not exist is made.
    QCOMPARE(ask("{FF9}"), QByteArray("^"));
    QVERIFY(walkValue(QStringLiteral("SELECT sessionname FROM SessionTable WHERE sessionid = 10"))
                .toString()
                .endsWith(QLatin1String("010")));

    // Clearing the session-data page deletes the session's records.
    QCOMPARE(ask("{FF1}"), QByteArray("^"));
    QCOMPARE(ask("{FC}"), QByteArray("^"));
    QCOMPARE(walkValue(QStringLiteral("SELECT COUNT(*) FROM WeightTable WHERE sessionid = 2")).toInt(), 0);
    QCOMPARE(ask("{FE}"), QByteArray("[0]"));

    // Clearing the life-data page deletes every animal, and the deleted
    // animals reset the command set once the command has ended.
    QCOMPARE(ask("{FGLD}"), QByteArray("^"));
    QCOMPARE(ask("{FC}"), QByteArray("^"));
    QCOMPARE(walkValue(QStringLiteral("SELECT COUNT(*) FROM AnimalTable")).toInt(), 0);
    QCOMPARE(ask("{FG}"), QByteArray("[DD]"));

    // An animal deleted on the indicator resets the command set.
    QCOMPARE(ask("{FGLD}"), QByteArray("^"));
    QCOMPARE(ask("{FG}"), QByteArray("[LD]"));
    const qint64 animal = AnimalTableModel::m_instance->addAnimalRecord();
    QVERIFY(animal > 0);
    QVERIFY(AnimalTableModel::m_instance->deleteAnimalRecord(animal));
    QCOMPARE(ask("{FG}"), QByteArray("[DD]"));
}

QTEST_MAIN(TestStatefulScpWalk)
#include "tst_statefulscpwalk.moc"
