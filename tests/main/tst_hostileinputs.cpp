// Inputs from outside whose cost grew with the square of their size held the
// whole program: a session name of a megabyte froze the sessions screen for
// minutes, and one start tag of 100,000 attributes, posted or stored as a
// favourite, held the web server for a minute at each read. The real
// program on a board of its own is sent them over its web API and keypad as
// an attacker would, while another client asks for the version again and
// again: each of its answers comes within a second.

#include "session_program.h"

#include "../webapi/webapi_client.h"


#include <cstdio>

#include <functional>

namespace {

// The end of every change of screen in the program's log.
const QByteArray kHostileScreenChanged = "MainWindow::performCurrLayoutStrategyAndUpdateSoftKeyMenuAndTopMessage()";
// Generous: the program shares a possibly busy machine.
constexpr int kHostileWaitMs = 60000;
// What another client may wait for an answer at PC speed.
constexpr qint64 kHostileAnswerMs = 1000;
// What it may wait while a favourite's drugs are loaded.
constexpr qint64 kHostileDrugsAnswerMs = 500;

QByteArray hostileSessionDocument(const QByteArray& name)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/>"
           "<ads:sessions><ads:session sessionType=\"standard\"><ads:name>"
        + name + "</ads:name></ads:session></ads:sessions></ads:body>";
}

QByteArray hostileAttributes(int count)
{
    QByteArray attributes;
    for (int i = 0; i < count; ++i)
        attributes += " a" + QByteArray::number(i) + "='1'";
    return attributes;
}

} // namespace

class TestHostileInputs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void longSessionNameOnTheSessionsScreen();
    void manyAttributesPosted();
    void manyAttributesInAStoredFavourite();
    void favouriteOfManyDrugsUsedByKeys_data();
    void favouriteOfManyDrugsUsedByKeys();
    void favouriteCutOffWhileItsDrugsAreWritten();
    void treatmentsDocumentsCrossing();
    void documentWaitsForAFavouriteBeingUsed();

private:
    // Runs the work while another client asks for the version one request
    // after another, until done() says the work is over: the longest wait
    // for an answer, -1 when an answer did not come.
    qint64 longestAnswerWhile(const std::function<bool()>& start, const std::function<bool()>& done);
    // Stores a favourite of that many drugs as the only one and opens the
    // favourites list by keys (Settings, Favourites), where Use takes it.
    bool chooseDrugsFavourite(const QByteArray& prefix, int drugs);
    // Name and dosage of the catalogue's drugs named "<prefix>...", as
    // another program reads the database.
    QList<QVariantList> storedDrugs(const QByteArray& prefix) const;

    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<SessionProgram> m_app;
    quint16 m_webPort = 0;
};

void TestHostileInputs::initTestCase()
{
    const QString board = sessionProgramOwnBoard(m_board, m_webPort, m_app);
    QVERIFY2(board.isEmpty(), qPrintable(board));
    m_app->addLogTypes("GUI|WIN");
    QVERIFY(m_app->start());
    QVERIFY(QTest::qWaitFor([this] { return m_app->telemetryCount("home screen loaded") > 0; }, kHostileWaitMs));
    WebApiClient client(m_webPort);
    QVERIFY(QTest::qWaitFor([&] { return client.request("GET", "/quorvel").status == 200; }, kHostileWaitMs));
}

void TestHostileInputs::cleanupTestCase()
{
    if (m_app)
        m_app->kill();
}

qint64 TestHostileInputs::longestAnswerWhile(const std::function<bool()>& start, const std::function<bool()>& done)
{
    WebApiClient other(m_webPort);
    if (!other.connectToServer() || other.request("GET", "/quorvel").status != 200 || !start())
        return -1;
    qint64 longest = 0;
    int answers = 0;
    // At least a few answers, also when the work ends at once.
    while (!done() || answers < 3) {
        QElapsedTimer clock;
        clock.start();
        if (other.request("GET", "/quorvel").status != 200)
            return -1;
        longest = qMax(longest, clock.elapsed());
        ++answers;
        if (clock.elapsed() < 20)
            QTest::qWait(20);
    }
    return longest;
}

// The name is stored as given; the sessions screen shows it shortened, and
// opens, twice, while another client is answered.
void TestHostileInputs::longSessionNameOnTheSessionsScreen()
{
    const QByteArray name = QByteArray("Long session name ").repeated((1 << 20) / 18 + 1).left(1 << 20);
    WebApiClient poster(m_webPort);
    const WebApiReply posted = poster.request("POST", "/sessions", {}, hostileSessionDocument(name));
    QCOMPARE(posted.status, 200);
    {
        SessionDbReader db(m_board->path(QStringLiteral("/mnt/nand/db")));
        QCOMPARE(db.value(QStringLiteral("SELECT max(length(sessionname)) FROM SessionTable")).toInt(), 1 << 20);
    }
    for (int visit = 0; visit < 2; ++visit) {
        int before = 0;
        const qint64 longest = longestAnswerWhile(
            [&] {
                before = m_app->countInRunLog(kHostileScreenChanged);
                return m_app->pressKeys("F6");
            },
            [&] { return m_app->countInRunLog(kHostileScreenChanged) > before; });
        fprintf(stderr, "F6, visit %d: longest answer to another client %lld ms\n", visit + 1, longest);
        QVERIFY2(longest >= 0 && longest < kHostileAnswerMs, qPrintable(QString::number(longest)));
        QVERIFY(m_app->pressFor("F9", "home screen loaded", kHostileWaitMs));
    }
}

// 100,000 attributes in one tag (1.1 MB): refused at once (400), and
// another client is answered meanwhile.
void TestHostileInputs::manyAttributesPosted()
{
    const QByteArray document = "<x" + hostileAttributes(100000) + "/>";
    QVERIFY(document.size() > 1000000);
    WebApiClient poster(m_webPort);
    QVERIFY(poster.connectToServer());
    WebApiReply reply;
    const qint64 longest = longestAnswerWhile(
        [&] {
            poster.send(WebApiClient::requestBytes("POST", "/sessions", {}, document));
            return true;
        },
        [&] {
            if (reply.status == 0)
                reply = poster.readReply(false, 1);
            return reply.status != 0;
        });
    fprintf(stderr, "100,000 attributes posted: longest answer to another client %lld ms\n", longest);
    QVERIFY2(longest >= 0 && longest < kHostileAnswerMs, qPrintable(QString::number(longest)));
    QCOMPARE(reply.status, 400);
}

// A favourite of 30,000 attributes stored on the unit (from a stick, or by
// an older program) is listed ten times, each while another client is
// answered, and an upload of it is refused.
void TestHostileInputs::manyAttributesInAStoredFavourite()
{
    const QByteArray favourite = "<Korvath-Quorvel-Settings><Header><Name>Many</Name><Description>many</Description>"
                                 "</Header><Settings><GeneralSettings"
        + hostileAttributes(30000) + "/></Settings></Korvath-Quorvel-Settings>";
    QVERIFY(m_board->writeFile(QStringLiteral("/mnt/nand/favourites/Many.kvfav"), favourite));
    WebApiClient lister(m_webPort);
    QVERIFY(lister.connectToServer());
    int listings = 0;
    WebApiReply reply;
    const qint64 longest = longestAnswerWhile(
        [&] {
            lister.send(WebApiClient::requestBytes("GET", "/favourites"));
            return true;
        },
        [&] {
            reply = lister.readReply(false, 1);
            if (reply.status == 0)
                return false;
            if (reply.status != 200 || !reply.body.contains("<filename>Many.kvfav</filename>"))
                return true; // the comparison below says what came
            if (++listings == 10)
                return true;
            lister.send(WebApiClient::requestBytes("GET", "/favourites"));
            return false;
        });
    fprintf(stderr, "ten listings: longest answer to another client %lld ms\n", longest);
    QVERIFY2(longest >= 0 && longest < kHostileAnswerMs, qPrintable(QString::number(longest)));
    QCOMPARE(reply.status, 200);
    QCOMPARE(listings, 10);
    WebApiClient poster(m_webPort);
    QCOMPARE(poster.request("POST", "/favourites/Posted.kvfav", {}, favourite).status, 400);
}

void TestHostileInputs::favouriteOfManyDrugsUsedByKeys_data()
{
    QTest::addColumn<int>("drugs");
    QTest::newRow("40 drugs") << 40;
    QTest::newRow("200 drugs") << 200;
}

// A unit writes its whole drug catalogue into every favourite it saves: one
// of a few hundred drugs, used by keys (Settings, Favourites, Use), is
// stored whole while another client is answered; drug by drug it held the
// unit for minutes.
void TestHostileInputs::favouriteOfManyDrugsUsedByKeys()
{
    QFETCH(int, drugs);
    const QByteArray prefix = 'D' + QByteArray::number(drugs) + '-';
    QVERIFY(chooseDrugsFavourite(prefix, drugs));
    // Use, pressed twice: the second press comes while the drugs are
    // written, and is dropped as a key pressed during a change of screen is,
    // not taken as a second use of the favourite half way through the first.
    const int usesBefore = m_app->countInRunLog("Favourites::load ");
    int loadsBefore = 0;
    const qint64 longest = longestAnswerWhile(
        [&] {
            loadsBefore = m_app->weighScreenLoads();
            return m_app->pressKeys("F4 F4");
        },
        [&] { return m_app->weighScreenLoads() > loadsBefore; });
    fprintf(stderr, "favourite of %d drugs used: longest answer to another client %lld ms\n", drugs, longest);
    QVERIFY2(longest >= 0 && longest < kHostileDrugsAnswerMs, qPrintable(QString::number(longest)));
    QCOMPARE(m_app->countInRunLog("Favourites::load "), usesBefore + 1);
    const QList<QVariantList> stored = storedDrugs(prefix);
    QCOMPARE(stored.size(), drugs);
    for (int i = 0; i < drugs; ++i) {
        QCOMPARE(stored.at(i).at(0).toString(), QString::fromLatin1(prefix) + QString::number(i));
        QCOMPARE(stored.at(i).at(1).toDouble(), double(i + 1));
    }
}

// A power cut while a favourite's drugs are written, between its slices:
// the drugs written are whole, the unit starts again, and the favourite used
// again stores every drug once.
void TestHostileInputs::favouriteCutOffWhileItsDrugsAreWritten()
{
    constexpr int kDrugs = 400;
    const QByteArray prefix = "Cut-";
    QVERIFY(chooseDrugsFavourite(prefix, kDrugs));
    QVERIFY(m_app->pressKeys("F4"));
    int written = 0;
    QVERIFY(QTest::qWaitFor([&] { return (written = storedDrugs(prefix).size()) > 0; }, kHostileWaitMs));
    m_app->kill();
    QList<QVariantList> stored = storedDrugs(prefix);
    fprintf(stderr, "cut with %d of %d drugs seen written, %d stored\n", written, kDrugs, int(stored.size()));
    QVERIFY(stored.size() < kDrugs);
    for (int i = 0; i < stored.size(); ++i) {
        QCOMPARE(stored.at(i).at(0).toString(), QString::fromLatin1(prefix) + QString::number(i));
        QCOMPARE(stored.at(i).at(1).toDouble(), double(i + 1));
    }

    QVERIFY(m_app->start());
    QVERIFY(chooseDrugsFavourite(prefix, kDrugs));
    const int loadsBefore = m_app->weighScreenLoads();
    QVERIFY(m_app->pressKeys("F4"));
    QVERIFY(QTest::qWaitFor([&] { return m_app->weighScreenLoads() > loadsBefore; }, kHostileWaitMs));
    stored = storedDrugs(prefix);
    QCOMPARE(stored.size(), kDrugs);
    for (int i = 0; i < kDrugs; ++i) {
        QCOMPARE(stored.at(i).at(0).toString(), QString::fromLatin1(prefix) + QString::number(i));
        QCOMPARE(stored.at(i).at(1).toDouble(), double(i + 1));
    }
}

// Two treatments documents posted at once from two clients, each written in
// slices with the loop turning between them, and each naming one drug the
// other names too (the first as its last, the second as its first): the
// catalogue never holds a name twice, a document answered 200 has every drug
// stored, and one refused says so (one that waits for the other writes
// nothing).
void TestHostileInputs::treatmentsDocumentsCrossing()
{
    constexpr int kDrugs = 300;
    const auto document = [](const QByteArray& prefix, bool sharedFirst) {
        QByteArray list;
        const QByteArray shared = "<ads:treatment><ads:product>XShared</ads:product></ads:treatment>";
        if (sharedFirst)
            list += shared;
        for (int i = 0; i < kDrugs; ++i)
            list += "<ads:treatment><ads:type>Drench</ads:type><ads:product>" + prefix + QByteArray::number(i)
                + "</ads:product><ads:dosage>2</ads:dosage></ads:treatment>";
        if (!sharedFirst)
            list += shared;
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/>"
               "<ads:treatments>"
            + list + "</ads:treatments></ads:body>";
    };
    WebApiClient first(m_webPort);
    WebApiClient second(m_webPort);
    QVERIFY(first.connectToServer() && second.connectToServer());
    const QList<QByteArray> xml{"Content-Type: application/xml"};
    first.send(WebApiClient::requestBytes("POST", "/treatments", xml, document("XA", false)));
    second.send(WebApiClient::requestBytes("POST", "/treatments", xml, document("XB", true)));
    const WebApiReply a = first.readReply(false, kHostileWaitMs);
    const WebApiReply b = second.readReply(false, kHostileWaitMs);
    QVERIFY2(a.status != 0 && b.status != 0, qPrintable(QStringLiteral("answered %1 %2").arg(a.status).arg(b.status)));
    const SessionDbReader db(m_board->path(QStringLiteral("/mnt/nand/db")));
    const QList<QVariantList> twice = db.rows(QStringLiteral(
        "SELECT name FROM DrugAttributeTable WHERE name LIKE 'X%' GROUP BY name HAVING count(*) > 1"));
    QVERIFY2(twice.isEmpty(), qPrintable(twice.value(0).value(0).toString()));
    for (const auto& [reply, prefix] : {std::pair<const WebApiReply&, QString>{a, QStringLiteral("XA")},
                                        std::pair<const WebApiReply&, QString>{b, QStringLiteral("XB")}}) {
        const int stored = db.rows(QStringLiteral("SELECT name FROM DrugAttributeTable WHERE name LIKE ?"),
                                   {prefix + QLatin1Char('%')})
                               .size();
        if (reply.status == 200)
            QCOMPARE(stored, kDrugs);
        else
            QVERIFY2((reply.status == 503 && stored == 0) || reply.body.contains("exists"),
                     qPrintable(QString::number(reply.status) + QLatin1Char(' ') + QString::number(stored)));
    }
    QCOMPARE(db.rows(QStringLiteral("SELECT name FROM DrugAttributeTable WHERE name = 'XShared'")).size(), 1);
}

// A treatments document posted while a favourite used by keys is writing
// its drugs in slices is told to wait and writes nothing: it is never written
// into the catalogue between the favourite's slices, beside settings half
// restored.
void TestHostileInputs::documentWaitsForAFavouriteBeingUsed()
{
    constexpr int kDrugs = 600;
    const QByteArray prefix = "Used-";
    QVERIFY(chooseDrugsFavourite(prefix, kDrugs));
    const int loadsBefore = m_app->weighScreenLoads();
    QVERIFY(m_app->pressKeys("F4"));
    int written = 0;
    QVERIFY(QTest::qWaitFor([&] { return (written = storedDrugs(prefix).size()) > 0; }, kHostileWaitMs));
    QVERIFY2(written < kDrugs, "the favourite was written before the document could be sent");
    WebApiClient client(m_webPort);
    QVERIFY(client.connectToServer());
    client.send(WebApiClient::requestBytes(
        "POST", "/treatments", {"Content-Type: application/xml"},
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/>"
        "<ads:treatments><ads:treatment><ads:type>Drench</ads:type><ads:product>Between</ads:product>"
        "<ads:dosage>2</ads:dosage></ads:treatment></ads:treatments></ads:body>"));
    const WebApiReply reply = client.readReply(false, kHostileWaitMs);
    const bool loadedBeforeTheAnswer = m_app->weighScreenLoads() > loadsBefore;
    QVERIFY(QTest::qWaitFor([&] { return m_app->weighScreenLoads() > loadsBefore; }, kHostileWaitMs));
    if (loadedBeforeTheAnswer && reply.status == 200)
        QSKIP("the favourite was used before the document was read");
    QCOMPARE(reply.status, 503);
    QVERIFY2(reply.body.contains("Another document is being written"), reply.body.constData());
    QCOMPARE(storedDrugs(prefix).size(), kDrugs);
    const SessionDbReader db(m_board->path(QStringLiteral("/mnt/nand/db")));
    QVERIFY(db.rows(QStringLiteral("SELECT name FROM DrugAttributeTable WHERE name = 'Between'")).isEmpty());
}

bool TestHostileInputs::chooseDrugsFavourite(const QByteArray& prefix, int drugs)
{
    // The start-up's own work after the first screen is not the favourite's.
    if (!m_app->waitForLog(QStringLiteral("the work after the first screen has ended"), kHostileWaitMs))
        return false;
    // The favourite is the only one listed, so it is the one chosen.
    const QDir favourites(m_board->path(QStringLiteral("/mnt/nand/favourites")));
    for (const QString& file : favourites.entryList({QStringLiteral("*.kvfav")}, QDir::Files)) {
        if (file != QLatin1String("Settings Backup.kvfav") && !QFile::remove(favourites.filePath(file)))
            return false;
    }
    WebApiClient poster(m_webPort);
    if (poster.request("POST", "/favourites/adrugs" + QByteArray::number(drugs) + ".kvfav", {},
                       sessionProgramDrugsFavourite(prefix, drugs))
            .status
        != 200)
        return false;
    return m_app->openFavourites(kHostileWaitMs);
}

QList<QVariantList> TestHostileInputs::storedDrugs(const QByteArray& prefix) const
{
    return SessionDbReader(m_board->path(QStringLiteral("/mnt/nand/db")))
        .rows(QStringLiteral("SELECT name, dosage FROM DrugAttributeTable WHERE name LIKE ? AND isdeleted = 'false' "
                             "ORDER BY drugid"),
              {QString::fromLatin1(prefix) + QLatin1Char('%')});
}

QTEST_GUILESS_MAIN(TestHostileInputs)
#include "tst_hostileinputs.moc"
