// QUORVEL_TEST_TIMEZONES
// The session property commands (FPNA, FPDA, FPST, FPNR), the date format
// command (SSDF) and the primary field (SPRP) of the stateful command set,
// on the program's web API on a free loopback port and a real database.

#include "../weighingscreen/weighingscreen_fixture.h"

#include "database/sessiontablemodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "settings/extendedattributes.h"
#include "scp/scpmodel.h"
#include "statefulscp/restrequester.h"
#include "statefulscp/statefulscphandler.h"
#include "webapi/adswebserver.h"

#include "testsql.h"

#include <QDomDocument>
#include <QtTest>

#include <memory>

namespace {

using PropsHandler = ScpModel::ScpErrorCode (*)(const QString&, QString&);

// The result of one handler call. The code starts at -1, which no test here expects, and the reply
// starts as a null string, so a handler that leaves it untouched can be told from one that assigns
// text.
struct PropsOutcome
{
    int code = -1;
    QString reply;
};

// Calls the static handler directly, with no command line or braces to parse, so the parameters
// are just the text that would follow the command name. The handler fills the reply through its
// reference argument.
PropsOutcome propsRun(PropsHandler handler, const QString& parameters)
{
    PropsOutcome outcome;
    outcome.code = handler(parameters, outcome.reply);
    return outcome;
}

// Turns the command column of a data row into a function pointer. SPRP is the fallthrough, so a
// name without a branch of its own also runs the SPRP handler; a new command needs its branch
// before that last return.
PropsHandler propsHandlerOf(const QString& name)
{
    if (name == QLatin1String("FPNA"))
        return &StatefulSCPHandler::FPNAHandler;
    if (name == QLatin1String("FPDA"))
        return &StatefulSCPHandler::FPDAHandler;
    if (name == QLatin1String("FPST"))
        return &StatefulSCPHandler::FPSTHandler;
    if (name == QLatin1String("FPNR"))
        return &StatefulSCPHandler::FPNRHandler;
    if (name == QLatin1String("SSDF"))
        return &StatefulSCPHandler::SSDFHandler;
    if (name == QLatin1String("SLFL"))
        return &StatefulSCPHandler::SLFLHandler;
    if (name == QLatin1String("SLFT"))
        return &StatefulSCPHandler::SLFTHandler;
    if (name == QLatin1String("SLFI"))
        return &StatefulSCPHandler::SLFIHandler;
    if (name == QLatin1String("SFFL"))
        return &StatefulSCPHandler::SFFLHandler;
    if (name == QLatin1String("SOCU"))
        return &StatefulSCPHandler::SOCUHandler;
    if (name == QLatin1String("FU"))
        return &StatefulSCPHandler::FUHandler;
    return &StatefulSCPHandler::SPRPHandler;
}

} // namespace

// Qt Test runs the private slots in the order declared, and they share one database, one web
// server and one handler singleton. What a test writes to a session stays for the tests after it,
// so keep this in mind when reordering or adding one.
class TestStatefulSessionProps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void refusals_data();
    void refusals();
    void nameWriteAndRead();
    void missingSessionIsCreated();
    void startDateAndTime();
    void numberOfRecords();
    void dateFormatCode_data();
    void dateFormatCode();
    void primaryField_data();
    void primaryField();

private:
    // Table and column names cannot be bound as SQL values, so they are pasted in with arg(), and
    // only the id is bound. The id is the database id, which is one more than the identifier the
    // commands take: command "3" is row 4.
    static QVariant sessionColumn(const QString& column, qint64 id)
    {
        return TestSql::value(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                .arg(column, Database::kSessionTableName, SessionTableModel::kSessionIdColumnName),
            {id});
    }

    static RegionalSettingsModel* regional() { return Singleton<QuorvelApp>::instance().regionalSettingsModel(); }

    WeighingScreenFixture m_fixture;
    // The server is created without a parent, so this pointer is its only owner.
    std::unique_ptr<ADSWebServer> m_server;
};

// Port 0 lets the system pick a free port, so the number is known only once the server listens. It
// must reach the requester before the first handler runs.
void TestStatefulSessionProps::initTestCase()
{
    QVERIFY(m_fixture.start(false));
    // Security off: no security manager.
    m_server = std::make_unique<ADSWebServer>(nullptr, QHostAddress::LocalHost, 0, ADSWebServer::Services());
    QVERIFY(m_server->isListening());
    StatefulSCPHandler::instance()->requester()->setPort(m_server->serverPort());
    // The start-up made session 1; sessions 2 to 4 follow, with records in 4.
    for (int name = 2; name <= 4; ++name) {
        // No id is given, so the database numbers the rows itself. The tests count on "Run 2" to
        // "Run 4" getting the ids 2 to 4.
        QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)")
                                         .arg(Database::kSessionTableName, SessionTableModel::kSessionNameColumnName),
                                     {QStringLiteral("Run %1").arg(name)}));
    }
    for (const char* vid : {"P1", "P2"}) {
        QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid) VALUES (?)"),
                                     {QString::fromLatin1(vid)}));
        // The animal's id is looked up by its vid, as the insert above does not return it. One
        // record for each of the two animals gives session 4 the count of 2 that numberOfRecords
        // expects.
        QVERIFY(TestSql::exec(
            QStringLiteral("INSERT INTO WeightTable (sessionid, animalid, weight) "
                           "VALUES (4, (SELECT animalid FROM AnimalTable WHERE vid = ?), 100.5)"),
            {QString::fromLatin1(vid)}));
    }
}

// Takes things down in the reverse order of their use: the handler that sends requests, then the
// server that answers them, then the fixture beneath both.
void TestStatefulSessionProps::cleanupTestCase()
{
    delete StatefulSCPHandler::instance();
    m_server.reset();
    m_fixture.stop();
}

// Runs before every test and every data row. Some tests change the date format, and
// startDateAndTime needs day first at its start.
void TestStatefulSessionProps::init()
{
    regional()->setDateFormat(QStringLiteral("dd/MM/yyyy"));
}

// Expected codes, as the rows show them: 18 for a parameter that is missing, 19 for one that is
// not wanted, 249 for a number out of range. A wrong count of parts gives 20 for the session
// commands but 16 for SLFL.
void TestStatefulSessionProps::refusals_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<int>("code");
    QTest::newRow("FPNA missing") << "FPNA" << "" << 18;
    QTest::newRow("FPNR missing") << "FPNR" << "" << 18;
    QTest::newRow("FPNA three parts") << "FPNA" << "3,a,b" << 20;
    QTest::newRow("FPDA three parts") << "FPDA" << "3,1,2" << 20;
    QTest::newRow("FPNA not a number") << "FPNA" << "x" << 16;
    // The time is valid here, so the code must come from the identifier.
    QTest::newRow("FPST not a number") << "FPST" << "three,1430" << 16;
    QTest::newRow("FPST hour out of range") << "FPST" << "3,2560" << 20;
    // The time is four digits without a separator, as in 1430.
    QTest::newRow("FPST malformed") << "FPST" << "3,14:30" << 20;
    QTest::newRow("FPDA unreadable") << "FPDA" << "3,someday" << 20;
    QTest::newRow("SSDF extra") << "SSDF" << "1" << 19;
    QTest::newRow("SPRP out of range") << "SPRP" << "9" << 249;
    QTest::newRow("SPRP negative") << "SPRP" << "-1" << 249;
    // Field definitions: the parameter is checked before anything is read.
    QTest::newRow("SLFL missing") << "SLFL" << "" << 18;
    QTest::newRow("SLFL three parts") << "SLFL" << "1,a,b" << 16;
    QTest::newRow("SLFL not a number") << "SLFL" << "x" << 16;
    QTest::newRow("SLFL field 8") << "SLFL" << "8" << 249;
    QTest::newRow("SLFL field -1") << "SLFL" << "-1" << 249;
    QTest::newRow("SLFT type not a number") << "SLFT" << "4,x" << 16;
    QTest::newRow("SLFT type 6") << "SLFT" << "4,6" << 249;
    QTest::newRow("SLFT type 0") << "SLFT" << "4,0" << 249;
    // A bad flag gives 16, unlike a bad field or type number, which gives 249.
    QTest::newRow("SLFI flag 2") << "SLFI" << "1,2" << 16;
}

void TestStatefulSessionProps::refusals()
{
    QFETCH(QString, command);
    QFETCH(QString, parameters);
    QFETCH(int, code);
    // Identifier 3 in the rows means session 4, so that is the row to watch. Comparing with values
    // read just before keeps the test independent of what was stored earlier.
    const QString nameBefore = sessionColumn(SessionTableModel::kSessionNameColumnName, 4).toString();
    const QVariant timeBefore = sessionColumn(SessionTableModel::kSessionStartTimeColumnName, 4);
    QCOMPARE(propsRun(propsHandlerOf(command), parameters).code, code);
    QCOMPARE(sessionColumn(SessionTableModel::kSessionNameColumnName, 4).toString(), nameBefore);
    QCOMPARE(sessionColumn(SessionTableModel::kSessionStartTimeColumnName, 4), timeBefore);
}

void TestStatefulSessionProps::nameWriteAndRead()
{
    const qint64 current = StatefulSCPHandler::instance()->currentSessionId();
    const PropsOutcome write = propsRun(&StatefulSCPHandler::FPNAHandler, QStringLiteral("3,Heifers"));
    QCOMPARE(write.code, 0);
    // Null, not merely empty: a write must leave the reply unassigned.
    QVERIFY(write.reply.isNull());
    QCOMPARE(sessionColumn(SessionTableModel::kSessionNameColumnName, 4).toString(), QStringLiteral("Heifers"));
    const PropsOutcome read = propsRun(&StatefulSCPHandler::FPNAHandler, QStringLiteral("3"));
    QCOMPARE(read.code, 0);
    QCOMPARE(read.reply, QStringLiteral("Heifers"));
    // The command's own session selection does not stay.
    QCOMPARE(StatefulSCPHandler::instance()->currentSessionId(), current);
}

void TestStatefulSessionProps::missingSessionIsCreated()
{
    // The test proves nothing if session 10 already exists, so no earlier test may use identifier
    // 9.
    QVERIFY(!sessionColumn(SessionTableModel::kSessionIdColumnName, 10).isValid());
    const PropsOutcome read = propsRun(&StatefulSCPHandler::FPNAHandler, QStringLiteral("9"));
    QCOMPARE(read.code, 0);
    QVERIFY(sessionColumn(SessionTableModel::kSessionIdColumnName, 10).isValid());
    // The made-up name ends with the new id padded to three digits: identifier 9 gives id 10,
    // hence "010".
    QVERIFY2(read.reply.endsWith(QLatin1String("010")), qPrintable(read.reply));
    QCOMPARE(read.reply, sessionColumn(SessionTableModel::kSessionNameColumnName, 10).toString());
}

void TestStatefulSessionProps::startDateAndTime()
{
    // The time is written before the date on purpose: reading 1430 back afterwards shows that a
    // date write keeps the time of day.
    QCOMPARE(propsRun(&StatefulSCPHandler::FPSTHandler, QStringLiteral("2,1430")).code, 0);
    QCOMPARE(propsRun(&StatefulSCPHandler::FPDAHandler, QStringLiteral("2,2026-03-05")).code, 0);
    // The 5th of March reads differently with day and month swapped, so this also catches a wrong
    // order.
    QCOMPARE(propsRun(&StatefulSCPHandler::FPDAHandler, QStringLiteral("2")).reply, QStringLiteral("05/03/2026"));
    QCOMPARE(propsRun(&StatefulSCPHandler::FPSTHandler, QStringLiteral("2")).reply, QStringLiteral("1430"));
    // Read in the regional format, written in any readable one.
    regional()->setDateFormat(QStringLiteral("yyyy-MM-dd"));
    QCOMPARE(propsRun(&StatefulSCPHandler::FPDAHandler, QStringLiteral("2")).reply, QStringLiteral("2026-03-05"));
    QCOMPARE(propsRun(&StatefulSCPHandler::FPDAHandler, QStringLiteral("2,2025-12-31")).code, 0);
    QCOMPARE(propsRun(&StatefulSCPHandler::FPDAHandler, QStringLiteral("2")).reply, QStringLiteral("2025-12-31"));
    QCOMPARE(propsRun(&StatefulSCPHandler::FPSTHandler, QStringLiteral("2")).reply, QStringLiteral("1430"));
}

void TestStatefulSessionProps::numberOfRecords()
{
    QCOMPARE(propsRun(&StatefulSCPHandler::FPNRHandler, QStringLiteral("3")).reply, QStringLiteral("2"));
    // Identifier 0 is session 1, which has no records.
    QCOMPARE(propsRun(&StatefulSCPHandler::FPNRHandler, QStringLiteral("0")).reply, QStringLiteral("0"));
    // A write carries only the identifier: confirmed, nothing changes.
    QCOMPARE(propsRun(&StatefulSCPHandler::FPNRHandler, QStringLiteral("3,5")).code, 0);
    QCOMPARE(propsRun(&StatefulSCPHandler::FPNRHandler, QStringLiteral("3")).reply, QStringLiteral("2"));
}

void TestStatefulSessionProps::dateFormatCode_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("code");
    QTest::newRow("day first") << "dd/MM/yyyy" << "1";
    QTest::newRow("month first") << "MM/dd/yyyy" << "2";
    QTest::newRow("ISO") << "yyyy-MM-dd" << "3";
    QTest::newRow("day first dashes") << "dd-MM-yyyy" << "4";
    // A format without a code is no error: the command still returns 0, with an empty reply.
    QTest::newRow("another format") << "dd.MM.yyyy" << "";
}

void TestStatefulSessionProps::dateFormatCode()
{
    QFETCH(QString, format);
    QFETCH(QString, code);
    // A settings document may offer any safe format: offer this one, so that
    // every row reaches the command.
    QStringList offered = regional()->supportedDateFormats();
    // Builds a small settings document whose list is the present one plus the row's format, and
    // loads it into the model. The longer list stays for later rows.
    if (!offered.contains(format)) {
        offered << format;
        QDomDocument document;
        QDomElement settings = document.createElement(QStringLiteral("RegionalSettings"));
        settings.setAttribute(QStringLiteral("version"), 1);
        document.appendChild(settings);
        QDomElement formats = document.createElement(QStringLiteral("SupportedDateFormats"));
        settings.appendChild(formats);
        QVERIFY(ExtendedAttributes<QStringList>(offered).save(formats, document, false));
        QVERIFY(regional()->load(nullptr, settings, false));
    }
    regional()->setDateFormat(format);
    // Confirms that the model took the format; otherwise a wrong code below could come from the
    // setting and not from the command.
    QCOMPARE(regional()->customDateFormat(), format);
    const PropsOutcome outcome = propsRun(&StatefulSCPHandler::SSDFHandler, QString());
    QCOMPARE(outcome.code, 0);
    QCOMPARE(outcome.reply, code);
}

void TestStatefulSessionProps::primaryField_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("query");
    QTest::newRow("visual ID") << "1" << "vid" << "1";
    QTest::newRow("electronic ID") << "2" << "eid" << "2";
    QTest::newRow("fourth custom field") << "8" << "atf0004" << "8";
    QTest::newRow("none") << "0" << "" << "0";
    // Text that is no number is accepted and clears the field, which is why it is not among the
    // refusals.
    QTest::newRow("not a number counts as none") << "x" << "" << "0";
}

void TestStatefulSessionProps::primaryField()
{
    QFETCH(QString, set);
    QFETCH(QString, column);
    QFETCH(QString, query);
    // Starts each row from a field that no row sets. Without it, the two rows that expect none
    // could pass even if their write did nothing.
    QCOMPARE(propsRun(&StatefulSCPHandler::SPRPHandler, QStringLiteral("5")).code, 0);
    const PropsOutcome written = propsRun(&StatefulSCPHandler::SPRPHandler, set);
    QCOMPARE(written.code, 0);
    QVERIFY(written.reply.isNull());
    QCOMPARE(StatefulSCPHandler::instance()->primaryField(), column);
    // With an empty parameter the same command reads the field back as its number, so "x" comes
    // back as "0".
    QCOMPARE(propsRun(&StatefulSCPHandler::SPRPHandler, QString()).reply, query);
}

QTEST_MAIN(TestStatefulSessionProps)
#include "tst_statefulsessionprops.moc"
