// The field order resource over loopback: the current or a given session's
// document, the id and "type" checks with their replies, the paths left to
// the chain, and who may read it with security off and on.

#include "setupres_fixture.h"

#include "mvp/currentsession/currentsessionmodel.h"
#include "webapi/httpfieldorder.h"

// Runs one server bench, set up once, against the field order resource in two data-driven tests.
// Qt Test calls initTestCase() first, then the slots in declaration order, each test once per row
// of its _data() slot, so get() and access() share the sessions and ids stored in the members.
// get() sets no security and names no user, so it relies on running before access(), whose last
// rows leave security on.
class TestFieldOrderResource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void get_data();
    void get();
    void access_data();
    void access();

private:
    std::unique_ptr<SetupResBench> m_bench;
    // Both ids stay at -1 until the sessions are added; initTestCase() requires them to be
    // non-negative before any row runs.
    qint64 m_current = -1;
    qint64 m_other = -1;
    // The name the added field reports, put in place of "$health" in the expected lists.
    QString m_health;
};

void TestFieldOrderResource::initTestCase()
{
    // The lambda hands the chain to the resource and keeps no pointer to it.
    m_bench = std::make_unique<SetupResBench>([](QObject* chain) { new HttpFieldOrder(chain); });
    QVERIFY(m_bench->isReady());
    AdsTest::Unit* unit = m_bench->unit();
    const FieldPtr health = unit->addField(FieldLocation::AnimalTable, QStringLiteral("Health"));
    QVERIFY(health);
    m_health = health->name();
    m_other = unit->addSession(QStringLiteral("Spring"));
    m_current = unit->addSession(QStringLiteral("Autumn"));
    QVERIFY(m_other >= 0 && m_current >= 0);
    CurrentSessionModel::_instance->setCurrentSessionId(m_current);
    // The two sessions get different field lists, so a reply for the wrong session fails on its
    // fields as well as on its id.
    unit->showInDataTable(m_current, {m_health, QStringLiteral("weight")});
    unit->showInDataTable(m_other, {QStringLiteral("weight"), QStringLiteral("eid")});
}

void TestFieldOrderResource::cleanupTestCase()
{
    // Also runs when initTestCase() fails; resetting an empty pointer does nothing.
    m_bench.reset();
}

void TestFieldOrderResource::get_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    // 200: which session ("current" or "other") and the fields in order.
    QTest::addColumn<QString>("session");
    QTest::addColumn<QStringList>("fields");
    // Otherwise "code|message" of the error document.
    QTest::addColumn<QString>("error");

    // The layout model keeps its mandatory columns after those given.
    const QStringList current = {"$health", "weight", "animalnotes", "datestamp", "timestamp"};
    // Only the first two names come from showInDataTable(); the other three are the mandatory
    // columns.
    const QStringList other = {"weight", "eid", "animalnotes", "datestamp", "timestamp"};
    const QString invalidId = QStringLiteral("1004|ID in path is not valid");
    const QString onlyStandard = QStringLiteral("1001|Only the \"standard\" type is implemented");
    // An empty error column makes get() check the session document, so rows with status 200 must
    // leave it empty.
    QTest::newRow("the current session") << QByteArray("/fieldorder") << 200 << "current" << current << QString();
    QTest::newRow("trailing slash") << QByteArray("/fieldorder/") << 200 << "current" << current << QString();
    QTest::newRow("letters after the stem: one segment") << QByteArray("/fieldorderX") << 200 << "current" << current
                                                         << QString();
    // get() puts the real id in place of "$other": with m_other at 1 the target becomes
    // "/fieldorder/1".
    QTest::newRow("a session by id") << QByteArray("/fieldorder/$other") << 200 << "other" << other << QString();
    QTest::newRow("empty type as none") << QByteArray("/fieldorder/$other?type=") << 200 << "other" << other
                                        << QString();
    QTest::newRow("the standard type") << QByteArray("/fieldorder?type=standard") << 200 << "current" << current
                                       << QString();
    QTest::newRow("the standard type in capitals") << QByteArray("/fieldorder?type=STANDARD") << 200 << "current"
                                                   << current << QString();
    QTest::newRow("another type") << QByteArray("/fieldorder?type=template") << 501 << QString() << QStringList()
                                  << onlyStandard;
    QTest::newRow("the layout's name is no type") << QByteArray("/fieldorder?type=DataTableFieldLayout") << 501
                                                  << QString() << QStringList() << onlyStandard;
    QTest::newRow("id of letters") << QByteArray("/fieldorder/abc") << 404 << QString() << QStringList() << invalidId;
    QTest::newRow("negative id") << QByteArray("/fieldorder/-1") << 404 << QString() << QStringList() << invalidId;
    // Holds only while the bench has no session with the id 999.
    QTest::newRow("id of no session") << QByteArray("/fieldorder/999") << 404 << QString() << QStringList()
                                      << invalidId;
    // Both parts are wrong here, and the 404 for the id must win over the 501 for the type.
    QTest::newRow("the id before the type") << QByteArray("/fieldorder/abc?type=template") << 404 << QString()
                                            << QStringList() << invalidId;
}

void TestFieldOrderResource::get()
{
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    QFETCH(QString, session);
    QFETCH(QStringList, fields);
    QFETCH(QString, error);
    target.replace("$other", QByteArray::number(m_other));
    const ResReply reply = m_bench->request("GET", target);
    QCOMPARE(reply.status, status);
    // Checked before the branch, so error replies must carry the same headers as the documents.
    QCOMPARE(reply.ownHeaders(), setupResXmlHeaders());
    const AdsTest::Node root = AdsTest::parse(QString::fromUtf8(reply.body));
    // Error rows return early, which is why their session and field columns can be empty.
    if (!error.isEmpty()) {
        QCOMPARE(root.children.value(1).name, QStringLiteral("ads:response"));
        QCOMPARE(setupResError(reply.body), error);
        return;
    }
    // Any text other than "current" selects m_other, so a misspelt session in a row is not
    // reported as such.
    const qint64 id = session == QLatin1String("current") ? m_current : m_other;
    QCOMPARE(root.at(QStringLiteral("ads:session/ads:session_id")).text, QString::number(id));
    QStringList listed;
    for (const AdsTest::Node& trait : root.child(QStringLiteral("ads:traits")).children)
        listed << trait.child(QStringLiteral("ads:internalIdentifier")).text;
    fields.replaceInStrings(QStringLiteral("$health"), m_health);
    // The joined strings compare order and count too: "weight,eid" would not match "eid,weight",
    // and an extra trait fails.
    QCOMPARE(listed.join(QLatin1Char(',')), fields.join(QLatin1Char(',')));
}

void TestFieldOrderResource::access_data()
{
    QTest::addColumn<bool>("security");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    QTest::newRow("off: read") << false << QString() << QByteArray("GET") << QByteArray("/fieldorder") << 200;
    QTest::newRow("off: a path left to the chain")
        << false << QString() << QByteArray("GET") << QByteArray("/fieldorder/1/more") << 404;
    QTest::newRow("off: no changes served") << false << QString() << QByteArray("POST") << QByteArray("/fieldorder")
                                            << 501;
    QTest::newRow("on, none: read") << true << QString() << QByteArray("GET") << QByteArray("/fieldorder") << 401;
    QTest::newRow("on, any user: read") << true << "Viewer" << QByteArray("GET") << QByteArray("/fieldorder") << 200;
    // The same PUT gives 403 here and 501 for Setter, so the right is checked before the reply
    // that the method is not implemented.
    QTest::newRow("on, without ChangeSetup: change") << true << "Viewer" << QByteArray("PUT")
                                                     << QByteArray("/fieldorder") << 403;
    QTest::newRow("on, ChangeSetup: change") << true << "Setter" << QByteArray("PUT") << QByteArray("/fieldorder")
                                             << 501;
}

void TestFieldOrderResource::access()
{
    QFETCH(bool, security);
    QFETCH(QString, user);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    // Set for every row because the bench keeps its state from one row to the next.
    m_bench->setSecurity(security);
    const ResReply reply = m_bench->request(method, target, QByteArray(), user);
    QCOMPARE(reply.status, status);
    // This 404 is plain text naming the target, unlike the error document that get() expects for a
    // bad id. Rows with 200, 401 or 403 are checked by status alone.
    if (status == 404)
        QCOMPARE(reply.body, "The requested resource '" + target + "' does not exist on this server");
    // The path in the message is fixed, so a new 501 row must target /fieldorder; for PUT the text
    // is "1004|PUT Request for /fieldorder not implemented".
    if (status == 501)
        QCOMPARE(setupResError(reply.body),
                 "1004|" + QString::fromLatin1(method) + " Request for /fieldorder not implemented");
}

QTEST_GUILESS_MAIN(TestFieldOrderResource)
#include "tst_fieldorderresource.moc"
