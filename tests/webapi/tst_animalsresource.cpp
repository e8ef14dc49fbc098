// QUORVEL_TEST_TIMEZONES
// The animals and merge-animals resources over loopback, on a real database:
// the URL check with its three outcomes, the query parameters, reading,
// creating, overwriting, merging and deleting animals (deletions announced
// on the animal table's publisher), the record cap and a
// failed export, and who may do which while security is off and on.

#include "resources_fixture.h"

#include "../ads/ads_fixture.h"

#include "ads/animalmodifier.h"
#include "database/animaltablemodel.h"
#include "database/databasetableeventpublisher.h"
#include "database/sqlitehandle.h"
#include "database/sqlslicedwork.h"
#include "logging/debuglogger.h"
#include "security/passwordhash.h"
#include "security/roletablemodel.h"
#include "security/usermodel.h"
#include "security/usertablemodel.h"
#include "webapi/httpanimals.h"
#include "webapi/httpmergeanimals.h"

#include <QSet>
#include <QTimer>

#include <sqlite3.h>

namespace {

// This is 86,400,000 ms, the step by which the fake clock moves on. init() adds one before each
// row and access() one after each request, so the failed credential checks of two requests lie a
// whole day apart.
constexpr qint64 kAnimResDayMs = 24LL * 60 * 60 * 1000;
// init() saves these three roles with one permission set each: none, add, edit. The ids differ
// from one another and from the 50 that init() gives to "Chief", so saving them does not touch
// that built-in role.
constexpr qint64 kAnimResViewerRole = 61;
constexpr qint64 kAnimResAdderRole = 62;
constexpr qint64 kAnimResEditorRole = 63;
// All four accounts that init() creates have this password, so a row of access_data() picks its
// rights by the user name alone. The row with a wrong password sends "guess" instead.
const QString kAnimResPassword = QStringLiteral("Animals-pass-1");
// The access control's clock for failed checks, moved on by the tests.
qint64 g_animResNowMs = 0;

// Compared with ownHeaders() as a whole list: an extra line, a missing one or another order fails
// the row.
const QList<QByteArray> kAnimResXmlHeaders{"Access-Control-Allow-Origin: *", "Content-Type: application/xml"};
// The shorter list belongs to the replies that the two resources leave to the rest of the chain,
// such as PUT on a path of three parts or GET on the merge resource. The rows with it show who
// answered, not just the status.
const QList<QByteArray> kAnimResCorsOnly{"Access-Control-Allow-Origin: *"};

// Security switched by the test over the unit's users.
class AnimResSecurity : public ISecurityManager
{
public:
    // The model is borrowed. It has to outlive this object, which is why tearDown() resets the
    // security before the user model.
    explicit AnimResSecurity(IUsersModel* model)
        : m_model(model)
    {
    }
    // The flag is read at each call, so access() can switch security on after init() has already
    // built the server around this object.
    bool isSecurityEnabled() override { return enabled; }
    // A user of role -1 without a permission bit: code that asked for the unit's current user
    // instead of the request's credentials would get no rights from it, and the admitted rows of
    // access() would not pass by accident.
    User currentUser() const override { return User(Role(-1, 0)); }
    IUsersModel* model() const override { return m_model; }

    // Off by default, so the tests that send no credentials are admitted. Only access() changes
    // it, and init() makes a new object before each of its rows.
    bool enabled = false;

private:
    IUsersModel* m_model;
};

// Puts the given markup into a complete document as it stands, without escaping. Callers join as
// many animal elements as they like and pass them in one piece; an empty argument gives a document
// that lists no animal.
QByteArray animResDoc(const QByteArray& animals)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/>"
           "<ads:animals>"
        + animals + "</ads:animals></ads:body>";
}

// One posted animal of EID (empty: none), VID (empty: none) and breed.
QByteArray animResAnimal(const QByteArray& eid, const QByteArray& vid = QByteArray(),
                         const QByteArray& breed = QByteArray())
{
    // Values go in unescaped, so they may not hold "&" or "<". An empty value leaves its element
    // out instead of writing an empty one: ("AB 12", "", "Wagyu") gives an animal with ads:eid and
    // ads:breed and no ads:tag. The overwrite and merge rows depend on this, as an absent element
    // sets the column to NULL in the one and keeps it in the other.
    QByteArray xml = "<ads:animal>";
    if (!eid.isEmpty())
        xml += "<ads:eid>" + eid + "</ads:eid>";
    // The VID travels as ads:tag; there is no element named after the column. The "create two" row
    // shows the way back: a tag of W2 is stored as "N2|W2|NULL".
    if (!vid.isEmpty())
        xml += "<ads:tag>" + vid + "</ads:tag>";
    if (!breed.isEmpty())
        xml += "<ads:breed>" + breed + "</ads:breed>";
    return xml + "</ads:animal>";
}

// The text of the first "ads:eid" within the element.
QString animResEid(const AdsTest::Node& node)
{
    // Goes depth first, so the element may sit at any level below the animal. An ads:eid without
    // text does not end the search; the next one in document order is tried.
    for (const AdsTest::Node& child : node.children) {
        const QString eid = child.name == QLatin1String("ads:eid") ? child.text : animResEid(child);
        if (!eid.isEmpty())
            return eid;
    }
    // An animal without an EID gives an empty string and still takes its place in the joined list,
    // hence the trailing comma in "AB 12,CD34,EF56,".
    return QString();
}

// What a reply says, in one line: the status, then either the listed
// animals ("animals N: eid,eid"), the summary of a change ("succeeded N")
// or the error's code and message.
QString animResSummary(const ResReply& reply)
{
    // The status comes first in every form, so one string comparison covers both the status and
    // the body. A reply without any usable element, such as the 404 of a declined path, is summed
    // up by its status alone.
    const QString status = QString::number(reply.status);
    const AdsTest::Node body = AdsTest::parse(QString::fromUtf8(reply.body));
    const AdsTest::Node animals = body.child(QStringLiteral("ads:animals"));
    // Listed animals are looked for before anything else. The number printed is the document's own
    // count attribute, not the number of elements found, so a count-only reply reads "200 animals
    // 4: " with nothing after the colon.
    if (!animals.isNull()) {
        QStringList eids;
        for (const AdsTest::Node& animal : animals.all(QStringLiteral("ads:animal")))
            eids << animResEid(animal);
        return QStringLiteral("%1 animals %2: %3")
            .arg(status, animals.attributes.value(QStringLiteral("count")), eids.join(QLatin1Char(',')));
    }
    // The first child that is not the header decides: the loop leaves with a result for it, and
    // later children are not looked at.
    for (const AdsTest::Node& response : body.children) {
        if (response.name == QLatin1String("ads:header"))
            continue;
        // A change that went through carries the number of animals it succeeded on. When that
        // element is missing the reply is taken as an error, so this has to be tried before the
        // code and message below.
        const AdsTest::Node succeeded = response.at(QStringLiteral("ads:responseSummary/ads:numberSucceeded"));
        if (!succeeded.isNull())
            return QStringLiteral("%1 succeeded %2").arg(status, succeeded.text);
        // The element's name is part of the line because the resources answer with two kinds:
        // ads:response for a refused URL or parameter, ads:animalsResponse for a refused document.
        return QStringLiteral("%1 %2 %3 %4")
            .arg(status, response.name, response.child(QStringLiteral("ads:returnCode")).text,
                 response.child(QStringLiteral("ads:returnMessage")).text);
    }
    return status;
}

// The stored animals as "eid|vid|breed" in the order of their ids.
QStringList animResStored()
{
    // In SQL, joining NULL to a text gives NULL, so without ifnull one empty column would wipe out
    // the whole line. The order by id puts newly created animals at the end, which the creation
    // rows rely on when they append to kAnimResAll.
    return AdsTest::Unit::column(QStringLiteral("SELECT ifnull(eid, 'NULL') || '|' || ifnull(vid, 'NULL') || '|' || "
                                                "ifnull(breed, 'NULL') FROM AnimalTable ORDER BY animalid"));
}

// Has to match the four animals that init() adds, value by value and in the same order: positions
// in this list also index m_animals. The last VID holds the six characters "100%25" literally,
// which a URL has to spell "100%2525".
const QStringList kAnimResAll{"AB 12|V1|Angus", "CD34|V2|NULL", "EF56|V3|NULL", "NULL|100%25|NULL"};

// The animals of a large document: more than the test lets one transaction
// take, each written in a slice of its own.
constexpr int kAnimResLarge = 60;
// Being smaller than kAnimResLarge is what matters: 60 animals against a limit of 10 make the
// resource write in slices, while the small documents of the other tests stay within one
// transaction.
constexpr int kAnimResInOneTransaction = 10;

// kAnimResLarge animals of EIDs prefix00, prefix01 ..., each of the breed
// when one is given.
QByteArray animResMany(const QByteArray& prefix, const QByteArray& breed = QByteArray())
{
    // Numbers are padded to two digits, giving prefix00 to prefix59. The refusal rows name the
    // last animal by writing kAnimResLarge - 1 without padding, which matches only while that
    // number has at least two digits.
    QByteArray animals;
    for (int i = 0; i < kAnimResLarge; ++i)
        animals += animResAnimal(prefix + QByteArray::number(i).rightJustified(2, '0'), QByteArray(), breed);
    return animals;
}

// Adds the kAnimResLarge stored animals S00, S01 ...
bool animResAddStored(AdsTest::Unit& unit)
{
    // Width 2, base 10 and "0" as the fill give the same names as animResMany("S"), so a posted
    // document names exactly these animals. The first failed insertion ends the loop, as the rest
    // of the test would mean nothing without all 60.
    for (int i = 0; i < kAnimResLarge; ++i) {
        if (unit.addAnimal({{"eid", QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0'))}}) < 0)
            return false;
    }
    return true;
}

// The timers of the slicing tests call this while a request is being handled, to see how far the
// write has come, so the statement should stay a short read.
int animResCount(const QString& statement)
{
    return AdsTest::Unit::value(statement).toInt();
}

// The statements run on the default connection while it lives, each with
// the number of times it ran.
class AnimResStatements
{
public:
    // Takes the raw SQLite handle behind Qt's default connection. The connection has to be open by
    // now and stay open until tracing is stopped.
    AnimResStatements()
        : m_handle(SqliteHandle::of(QSqlDatabase::database()))
    {
        // A connection has one trace callback, and registering one replaces the one before. This
        // class and AnimResLookupSeen therefore cannot watch the same connection at the same time.
        // SQLite keeps the plain address of this object, so the object may not move or go away
        // while the trace is on.
        sqlite3_trace_v2(
            m_handle, SQLITE_TRACE_STMT,
            [](unsigned, void* self, void*, void* sql) {
                // For this event SQLite hands over the statement's text with its placeholders, not
                // the bound values. Three updates of three different animals by one prepared
                // statement therefore count as 3 under a single key, which is what the test needs
                // to tell work done per animal from work done once.
                ++static_cast<AnimResStatements*>(self)->runs[QByteArray(static_cast<const char*>(sql))];
                return 0;
            },
            this);
    }
    // Without this SQLite would go on calling back with the address of a destroyed object at the
    // next statement.
    ~AnimResStatements() { stop(); }
    // A copy would share the handle but not be the object registered with SQLite, and its
    // destructor would switch off the trace of the original.
    AnimResStatements(const AnimResStatements&) = delete;
    AnimResStatements& operator=(const AnimResStatements&) = delete;
    // An event mask of 0 with no callback switches tracing off, and doing it twice does no harm.
    // It has to be called before scans() runs inside a loop over the counted statements: the plan
    // queries would otherwise be counted too and insert into the hash while it is being iterated.
    void stop() { sqlite3_trace_v2(m_handle, 0, nullptr, nullptr); }
    // The query plan's steps that read a whole table of the records, as
    // "statement: step"; its parameters are unbound.
    QStringList scans(const QByteArray& statement) const
    {
        // Asks SQLite how it would run the statement instead of running it, so checking an UPDATE
        // or DELETE changes nothing.
        QStringList found;
        sqlite3_stmt* plan = nullptr;
        // The length -1 makes SQLite read up to the terminating zero. A text that cannot be
        // prepared behind the prefix contributes no step.
        if (sqlite3_prepare_v2(m_handle, ("EXPLAIN QUERY PLAN " + statement).constData(), -1, &plan, nullptr)
            != SQLITE_OK)
            return found;
        while (sqlite3_step(plan) == SQLITE_ROW) {
            // The columns of a query plan row are id, parent, an unused one and the readable
            // detail, so the text wanted is in column 3.
            const QString detail = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
            for (const char* table : {"AnimalTable", "WeightTable", "TreatmentTable", "SessionTable"}) {
                // The detail starts with SCAN when the step walks through a table or a whole
                // index, and with SEARCH when it goes to the rows by a key. Steps on other tables
                // are ignored; the four listed are the ones whose size grows with the records.
                if (detail.startsWith(QStringLiteral("SCAN ") + QLatin1String(table)))
                    found << QString::fromUtf8(statement) + QStringLiteral(": ") + detail;
            }
        }
        // The prepared plan belongs to this function, and an unfinished statement would also keep
        // the connection from closing cleanly when the unit goes away.
        sqlite3_finalize(plan);
        return found;
    }

    // Keyed by the statement's text with its placeholders. Statements that differ in a literal
    // value count apart.
    QHash<QByteArray, int> runs;

private:
    // Borrowed from the Qt connection, which closes it.
    sqlite3* m_handle;
};

// While it lives, notes when a statement on the default connection looks an
// animal up by the EID given (the value as bound).
class AnimResLookupSeen
{
public:
    // The value is kept with its quotes, as SQLite prints a bound text: S59 is looked for as
    // 'S59'. The quotes keep it from matching inside a longer value. An EID that holds a quote
    // itself would be printed with it doubled and not be found.
    explicit AnimResLookupSeen(const QString& eid)
        : m_handle(SqliteHandle::of(QSqlDatabase::database()))
        , m_value("'" + eid.toUtf8() + "'")
    {
        // Replaces any trace already set on this connection. Unlike the counter above, the
        // callback uses the statement pointer, because only that leads to the bound values.
        sqlite3_trace_v2(
            m_handle, SQLITE_TRACE_STMT,
            [](unsigned, void* self, void* statement, void*) {
                auto* seen = static_cast<AnimResLookupSeen*>(self);
                // The expanded text has the parameters filled in. SQLite allocates it for the
                // caller, so it is copied into the byte array first and then given back with
                // sqlite3_free; both steps also cope with a null result.
                char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
                const QByteArray text(sql);
                sqlite3_free(sql);
                // All three conditions are needed: the value also appears in the UPDATE or INSERT
                // of the same animal, and a SELECT without a condition is no lookup of one animal.
                if (text.startsWith("SELECT") && text.contains(" FROM AnimalTable WHERE ")
                    && text.contains(seen->m_value))
                    seen->seen = true;
                return 0;
            },
            this);
    }
    // Takes the callback off before the object's memory goes, as the connection lives on for the
    // rest of the test.
    ~AnimResLookupSeen() { sqlite3_trace_v2(m_handle, 0, nullptr, nullptr); }
    AnimResLookupSeen(const AnimResLookupSeen&) = delete;
    AnimResLookupSeen& operator=(const AnimResLookupSeen&) = delete;

    // Set once and not set back, so a timer that looks at it later still learns that the lookup
    // has happened.
    bool seen = false;

private:
    sqlite3* m_handle;
    QByteArray m_value;
};

} // namespace

// QtTest calls init() before each row and runs each test slot once per row of the slot with the
// same name ending in _data. There is no clean-up after a row: the unit stays until the next
// init() replaces it or cleanupTestCase() ends the run. The members hold one complete device with
// its database, accounts and server, built from the unit upwards.
class TestAnimalsResource : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void urlCheck_data();
    void urlCheck();
    void reads_data();
    void reads();
    void recordCapAndFailedExport();
    void changes_data();
    void changes();
    void access_data();
    void access();
    void fieldsOfAnyLanguage_data();
    void fieldsOfAnyLanguage();
    void largeDocumentInSlices_data();
    void largeDocumentInSlices();
    void largeDocumentRefusedWhole_data();
    void largeDocumentRefusedWhole();
    void storageRefusedBySqliteIsNamed_data();
    void storageRefusedBySqliteIsNamed();
    void eachAnimalFoundByIndex_data();
    void eachAnimalFoundByIndex();

private:
    // Kept out of the private slots section, as QtTest would otherwise run it as a test of its
    // own.
    void tearDown();
    // The target is taken by value because the placeholders are replaced in it; the row's own data
    // stay as they are.
    ResReply send(const QByteArray& method, QByteArray target, const QByteArray& body = QByteArray(),
                  const QList<QByteArray>& headers = {});
    // Gives the new user's id, or -1 when saving failed.
    qint64 addUser(const QString& name, qint64 roleId);

    // Holds the database that everything below works on, so it is created first and released last.
    std::unique_ptr<AdsTest::Unit> m_unit;
    // Both table models are created without a parent, so this class owns them and tearDown() has
    // to delete them.
    RoleTableModel* m_roles = nullptr;
    UserTableModel* m_users = nullptr;
    std::unique_ptr<UserModel> m_userModel;
    std::unique_ptr<AnimResSecurity> m_security;
    // The server refers to m_security, and through it to the user model, so it has to go before
    // either.
    std::unique_ptr<ResServer> m_server;
    // The test function whose rows share the unit (they change nothing).
    QString m_sharedBy;
    // The ids start at -1, the value that stands for "not stored".
    qint64 m_first = -1;  // AB 12
    QList<qint64> m_animals; // the four, in the order of kAnimResAll
    qint64 m_second = -1; // CD34
    qint64 m_session1 = -1; // a record of AB 12
    qint64 m_session2 = -1; // a record of CD34
};

void TestAnimalsResource::tearDown()
{
    // The order is that of use: the server asks the security, the security hands out the user
    // model, the user model works on the two tables, and the tables on the unit's database.
    // Releasing any of them earlier would leave the one above it with a dangling pointer.
    m_server.reset();
    m_security.reset();
    m_userModel.reset();
    delete m_users;
    delete m_roles;
    // Cleared because tearDown() also runs when nothing has been set up, before the very first
    // row, and again at the end. Deleting a null pointer does nothing, whereas a stale one would
    // be deleted twice.
    m_users = nullptr;
    m_roles = nullptr;
    m_unit.reset();
    m_sharedBy.clear();
}

void TestAnimalsResource::cleanupTestCase()
{
    // After the last row one unit is still held, since init() is what normally clears away the
    // previous one. The two table models in particular would not be freed by the members' own
    // destructors.
    tearDown();
}

qint64 TestAnimalsResource::addUser(const QString& name, qint64 roleId)
{
    // The role has to be saved before this is called, as it is read back from the model by its id.
    // init() therefore saves the roles first and the users after them.
    User user = m_userModel->newUser();
    user.setUserAccount(name, kAnimResPassword);
    user.setRole(m_userModel->getRole(roleId));
    return m_userModel->saveUser(user) ? user.userId() : -1;
}

// A fresh unit for every row of a function that changes the database; the
// rows of the reading functions share one. Four animals, the last with a
// "%" in its VID; two sessions with one record each.
void TestAnimalsResource::init()
{
    // QtTest gives the name of the test function without the row, so all rows of one function
    // compare equal here.
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    // Comes before the early return, so that rows sharing a unit are kept a day apart as well.
    g_animResNowMs += kAnimResDayMs;
    // A shared unit is kept only within the function that marked it. The first row of the next
    // function finds another name and starts afresh.
    if (m_unit && m_sharedBy == function)
        return;
    tearDown();
    // A function may be added here only if its rows leave the database as they found it.
    // urlCheck() checks that after each request; the rows of reads() only send GET.
    if (function == QLatin1String("urlCheck") || function == QLatin1String("reads"))
        m_sharedBy = function;

    // Set before addUser() stores the first password, since the accounts of every fresh unit are
    // hashed again and the cost applies to each of them.
    PasswordHash::setCost({8, 1, 1});
    m_unit = std::make_unique<AdsTest::Unit>();
    // A failed check here ends init(), and QtTest then skips the row's test function, so no test
    // runs on a half-built unit.
    QVERIFY(m_unit->isOpen());
    m_first = m_unit->addAnimal({{"eid", "AB 12"}, {"vid", "V1"}, {"breed", "Angus"}});
    m_second = m_unit->addAnimal({{"eid", "CD34"}, {"vid", "V2"}});
    // Listed in the order of kAnimResAll, so a position in a row's data leads to the row id the
    // database gave that animal.
    m_animals = {m_first, m_second, m_unit->addAnimal({{"eid", "EF56"}, {"vid", "V3"}}),
                 m_unit->addAnimal({{"vid", "100%25"}})};
    QVERIFY(!m_animals.contains(-1));
    // Each session has one animal: a request for the second lists CD34 alone. The days differ, and
    // the history rows expect "Second" ahead of "First".
    m_session1 = m_unit->addSession(QStringLiteral("First"), QDate(2024, 5, 1), QStringLiteral("08:00:00"));
    m_session2 = m_unit->addSession(QStringLiteral("Second"), QDate(2024, 5, 2), QStringLiteral("08:00:00"));
    QVERIFY(m_unit->addRecord(m_first, m_session1, QDate(2024, 5, 1), QStringLiteral("08:10:00"), {{"weight", 310}}) > 0);
    QVERIFY(m_unit->addRecord(m_second, m_session2, QDate(2024, 5, 2), QStringLiteral("08:10:00"), {{"weight", 320}})
            > 0);
    // Makes sure that the starting point is what the rows compare with. A change in the fixture
    // shows here and not as a puzzling failure of every row.
    QCOMPARE(animResStored(), kAnimResAll);

    QuorvelApp* app = m_unit->app();
    // The two models are built on the unit's field manager and the database's own publishers, so
    // the unit has to be open first.
    m_roles = RoleTableModel::Initialise(nullptr, app->fieldManager(), Database::m_instance->m_roleTablePublisher);
    m_users = UserTableModel::Initialise(nullptr, app->fieldManager(), Database::m_instance->m_userTablePublisher);
    m_userModel = std::make_unique<UserModel>(m_users, m_roles);
    const QList<QPair<qint64, quint32>> roles{
        {kAnimResViewerRole, Role::NoPermission}, {kAnimResAdderRole, Role::AddData}, {kAnimResEditorRole, Role::EditData}};
    // Roles before users: addUser() looks its role up by id.
    for (const auto& role : roles)
        QVERIFY(m_userModel->saveRole(Role(role.first, role.second)));
    QVERIFY(addUser(QStringLiteral("Viewer"), kAnimResViewerRole) > 0);
    QVERIFY(addUser(QStringLiteral("Adder"), kAnimResAdderRole) > 0);
    QVERIFY(addUser(QStringLiteral("Editor"), kAnimResEditorRole) > 0);
    // The built-in supervisor holds every data permission.
    QVERIFY(addUser(QStringLiteral("Chief"), 50) > 0);

    // From here each object is built on the one before it; tearDown() takes them down in the
    // opposite order.
    m_security = std::make_unique<AnimResSecurity>(m_userModel.get());
    m_server = std::make_unique<ResServer>(m_security.get());
    // The delays for failed checks follow the test's variable instead of real time, so a day can
    // pass between two requests without waiting.
    m_server->access().setThrottleClock([] { return g_animResNowMs; });
    // Each resource is created on the server's chain. Requests it declines travel on along the
    // chain, which is how the documentation root comes to answer some of the rows in
    // urlCheck_data().
    new HttpAnimals(m_server->chain());
    new HttpMergeAnimals(m_server->chain());
    // In spite of its name this call leaves the server accepting connections, as the check after
    // it requires.
    m_server->close();
    QVERIFY(m_server->isListening());
}

// "%S1", "%S2" and "%A1" in the target stand for the sessions and the first
// animal's id.
ResReply TestAnimalsResource::send(const QByteArray& method, QByteArray target, const QByteArray& body,
                                   const QList<QByteArray>& headers)
{
    // Row data are built without knowing the ids, so they carry these marks instead. "%A1" would
    // also be a valid percent escape, so a target may not use it for an encoded byte.
    target.replace("%S1", QByteArray::number(m_session1))
        .replace("%S2", QByteArray::number(m_session2))
        .replace("%A1", QByteArray::number(m_first));
    // The server lives in this same process, and the event loop turns while the reply is awaited.
    // That lets the timers of the slicing tests act in the middle of a request.
    return resRequest(m_server->port(), method, target, body, headers);
}

void TestAnimalsResource::urlCheck_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QList<QByteArray>>("headers");

    // A valid change of a stored animal. If a request that should be refused got through, AB 12
    // would turn from Angus to Wagyu and the comparison of the stored animals at the end of
    // urlCheck() would show it.
    const QByteArray doc = animResDoc(animResAnimal("AB 12", QByteArray(), "Wagyu"));
    const QString notEnough = QStringLiteral("400 ads:response 3000 Not enough parts to URL");
    for (const QByteArray method : {"GET", "PUT", "POST", "DELETE"})
        QTest::addRow("%s one part", method.constData())
            << method << QByteArray("/animals/eid") << doc << notEnough << kAnimResXmlHeaders;
    QTest::newRow("merge, one part") << QByteArray("POST") << QByteArray("/merge/animals/eid") << doc << notEnough
                                     << kAnimResXmlHeaders;
    // Declined rather than refused: the resource wants no more than an ID type and a value, so the
    // request moves on and ends as not found. No header lines are given since urlCheck() does not
    // compare them for a 404.
    QTest::newRow("three parts: declined, not found")
        << QByteArray("GET") << QByteArray("/animals/eid/1/2") << QByteArray() << QStringLiteral("404")
        << QList<QByteArray>();
    QTest::newRow("three parts, PUT: the documentation root's reply")
        << QByteArray("PUT") << QByteArray("/animals/eid/1/2") << doc
        << QStringLiteral("501 ads:response 1004 PUT Request for / not implemented") << kAnimResCorsOnly;
    const QString typeNotBuilt = QStringLiteral("501 ads:response 1001 requested type is not yet implemented");
    QTest::newRow("alternate") << QByteArray("GET") << QByteArray("/animals/alternate/5") << QByteArray()
                               << typeNotBuilt << kAnimResXmlHeaders;
    // An ID type that is known but not built is told apart from an unknown one, whatever its
    // letter case: 501 here against 400 "id is unknown" for "breed" further down.
    QTest::newRow("regional, any case") << QByteArray("DELETE") << QByteArray("/animals/Regional/5") << QByteArray()
                                        << typeNotBuilt << kAnimResXmlHeaders;
    QTest::newRow("merge, regional") << QByteArray("POST") << QByteArray("/merge/animals/regional/5") << doc
                                     << typeNotBuilt << kAnimResXmlHeaders;
    QTest::newRow("POST on an animal")
        << QByteArray("POST") << QByteArray("/animals/eid/5") << doc
        << QStringLiteral("501 ads:response 1003 POST Request for /animals/eid/5 is not supported")
        << kAnimResXmlHeaders;

    const auto invalid = [](const char* name) {
        return QStringLiteral("400 ads:response 1001 %1 is invalid").arg(QLatin1String(name));
    };
    QTest::newRow("count=maybe") << QByteArray("GET") << QByteArray("/animals?count=maybe") << QByteArray()
                                 << invalid("count") << kAnimResXmlHeaders;
    // The order of the checks is the resource's own: history=2 is named although
    // disablePagination=x stands before it in the URL.
    QTest::newRow("first invalid one answered")
        << QByteArray("GET") << QByteArray("/animals?disablePagination=x&history=2&limit=no") << QByteArray()
        << invalid("history") << kAnimResXmlHeaders;
    QTest::newRow("fromRecords not whole") << QByteArray("GET") << QByteArray("/animals?fromRecords=1.5")
                                           << QByteArray() << invalid("fromRecords") << kAnimResXmlHeaders;
    QTest::newRow("toRecords") << QByteArray("GET") << QByteArray("/animals?toRecords=x") << QByteArray()
                               << invalid("toRecords") << kAnimResXmlHeaders;
    QTest::newRow("sessionId") << QByteArray("GET") << QByteArray("/animals?sessionId=one") << QByteArray()
                               << invalid("sessionId") << kAnimResXmlHeaders;
    // The paging parameters have no effect on a single animal, yet an unreadable value is still
    // refused, before the animal is looked up.
    QTest::newRow("invalid even for one animal")
        << QByteArray("GET") << QByteArray("/animals/eid/CD34?disablePagination=maybe") << QByteArray()
        << invalid("disablePagination") << kAnimResXmlHeaders;
    // The parameter is understood but not offered, hence 501 and not 400. reads_data() shows that
    // limit=false is accepted.
    QTest::newRow("limit=true") << QByteArray("GET") << QByteArray("/animals?limit=true") << QByteArray()
                                << QStringLiteral("501 ads:response 1001 limit not implemented") << kAnimResXmlHeaders;
    const QString unknownId = QStringLiteral("400 ads:response 1001 id is unknown");
    // A value that is no number and an ID type that does not exist both end in the same answer as
    // an animal that is not stored.
    QTest::newRow("animalid not a number") << QByteArray("GET") << QByteArray("/animals/animalid/abc") << QByteArray()
                                           << unknownId << kAnimResXmlHeaders;
    QTest::newRow("no such EID") << QByteArray("GET") << QByteArray("/animals/eid/NOPE") << QByteArray() << unknownId
                                 << kAnimResXmlHeaders;
    // Only the leading stem is taken off: a value holding the stem's text is
    // still a value, here one that no animal has.
    QTest::newRow("value holding the stem") << QByteArray("GET") << QByteArray("/animals/eid/ANIMALS7")
                                            << QByteArray() << unknownId << kAnimResXmlHeaders;
    QTest::newRow("not an ID type") << QByteArray("GET") << QByteArray("/animals/breed/Angus") << QByteArray()
                                    << unknownId << kAnimResXmlHeaders;

    // The two refusals of a document: 3003 when it or the path names an animal that is not stored,
    // 3002 when the document itself cannot be used.
    const QString missing = QStringLiteral("400 ads:animalsResponse 3003 Requested Animal doesn't exist");
    const QString invalidField = QStringLiteral("400 ads:animalsResponse 3002 Invalid Animal Field");
    QTest::newRow("PUT, empty body") << QByteArray("PUT") << QByteArray("/animals") << QByteArray() << invalidField
                                     << kAnimResXmlHeaders;
    QTest::newRow("POST, not XML") << QByteArray("POST") << QByteArray("/animals") << QByteArray("<ads:body>")
                                   << invalidField << kAnimResXmlHeaders;
    // Without an animal in the path the document has to say what to delete. An empty one is
    // refused and does not stand for all animals.
    QTest::newRow("DELETE all, empty body") << QByteArray("DELETE") << QByteArray("/animals") << QByteArray()
                                            << invalidField << kAnimResXmlHeaders;
    // The document names a stored animal, but the path is looked up first and its unknown animal
    // refuses the request.
    QTest::newRow("PUT, no such animal in the path")
        << QByteArray("PUT") << QByteArray("/animals/eid/NOPE") << doc << missing << kAnimResXmlHeaders;
    QTest::newRow("DELETE, no such animal in the path")
        << QByteArray("DELETE") << QByteArray("/animals/vid/V9") << QByteArray() << missing << kAnimResXmlHeaders;
    QTest::newRow("merge, no such animal in the path")
        << QByteArray("POST") << QByteArray("/merge/animals/eid/NOPE") << doc << missing << kAnimResXmlHeaders;
    QTest::newRow("merge, not XML") << QByteArray("POST") << QByteArray("/merge/animals") << QByteArray("eid=AB 12")
                                    << invalidField << kAnimResXmlHeaders;
    QTest::newRow("merge, unknown animal")
        << QByteArray("POST") << QByteArray("/merge/animals") << animResDoc(animResAnimal("ZZ9", "", "Wagyu"))
        << missing << kAnimResXmlHeaders;
    // The EID belongs to the first animal and the VID to the second. Neither is given preference;
    // the document is refused because its IDs do not agree on one animal.
    QTest::newRow("merge, EID and VID of two animals")
        << QByteArray("POST") << QByteArray("/merge/animals") << animResDoc(animResAnimal("AB 12", "V2", "Wagyu"))
        << invalidField << kAnimResXmlHeaders;
    // A breed alone does not tell which animal is meant, so the overwrite has nothing to write to.
    QTest::newRow("PUT without an ID field")
        << QByteArray("PUT") << QByteArray("/animals") << animResDoc(animResAnimal("", "", "Wagyu"))
        << QStringLiteral("400 ads:animalsResponse 3002 Must contain an ID field") << kAnimResXmlHeaders;
    // The merge resource takes only POST. Other methods fall through to the documentation root,
    // whose reply has no content type line.
    for (const QByteArray method : {"GET", "PUT", "DELETE"})
        QTest::addRow("merge, %s not offered", method.constData())
            << method << QByteArray("/merge/animals") << QByteArray()
            << QStringLiteral("501 ads:response 1004 %1 Request for /merge/animals not implemented")
                   .arg(QString::fromLatin1(method))
            << kAnimResCorsOnly;
}

// Requests that the URL check, a parameter or the modifier refuses: the
// reply, its header lines, and no animal changed.
void TestAnimalsResource::urlCheck()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, body);
    QFETCH(QString, summary);
    QFETCH(QList<QByteArray>, headers);
    const ResReply reply = send(method, target, body);
    QCOMPARE(animResSummary(reply), summary);
    // The expected list of a 404 row is empty and says nothing about that reply, so only its
    // status is checked.
    if (reply.status != 404)
        QCOMPARE(reply.ownHeaders(), headers);
    // Also protects the rows that follow, as they share this unit and would inherit a change.
    QCOMPARE(animResStored(), kAnimResAll);
}

void TestAnimalsResource::reads_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("sessions");

    // Four animals but three EIDs: the last one has a VID only and leaves an empty place after the
    // final comma.
    const QString all = QStringLiteral("200 animals 4: AB 12,CD34,EF56,");
    QTest::newRow("all") << QByteArray("/animals") << all << QStringList();
    QTest::newRow("all, trailing slash") << QByteArray("/animals/") << all << QStringList();
    // A parameter with an empty value is no error. count= behaves as if it were off, and the
    // animals themselves are listed.
    QTest::newRow("limit=false, empty count") << QByteArray("/animals?limit=false&count=") << all << QStringList();
    QTest::newRow("percent-decoded value") << QByteArray("/animals/eid/AB%2012")
                                           << QStringLiteral("200 animals 1: AB 12") << QStringList();
    QTest::newRow("ID type in capitals") << QByteArray("/animals/EID/AB%2012")
                                         << QStringLiteral("200 animals 1: AB 12") << QStringList();
    // Decoded once, by the server: "%25" is a "%" of the value itself.
    QTest::newRow("value holding a percent sign")
        << QByteArray("/animals/vid/100%2525") << QStringLiteral("200 animals 1: ") << QStringList();
    QTest::newRow("by row id") << QByteArray("/animals/animalid/%A1") << QStringLiteral("200 animals 1: AB 12")
                               << QStringList();
    // In a list each of these would matter: the session holds another animal, position 3 is past
    // AB 12, and count would leave out the elements. The reply still holds AB 12 in full.
    QTest::newRow("paging and session ignored for one animal")
        << QByteArray("/animals/eid/AB%2012?sessionId=%S2&fromRecords=3&count=1")
        << QStringLiteral("200 animals 1: AB 12") << QStringList();
    QTest::newRow("one animal with history") << QByteArray("/animals/eid/CD34?history=YES")
                                             << QStringLiteral("200 animals 1: CD34") << QStringList{"Second"};
    QTest::newRow("a session's animals") << QByteArray("/animals?sessionId=%S2")
                                         << QStringLiteral("200 animals 1: CD34") << QStringList();
    // Positions start at 0 and both ends are included: 1 to 2 skips AB 12 and gives two animals.
    // The count is that of the page, not of the table.
    QTest::newRow("a page") << QByteArray("/animals?fromRecords=1&toRecords=2")
                            << QStringLiteral("200 animals 2: CD34,EF56") << QStringList();
    // The count attribute says 4 while no animal element follows. animResSummary() therefore
    // prints nothing after the colon.
    QTest::newRow("count only") << QByteArray("/animals?count=YES") << QStringLiteral("200 animals 4: ")
                                << QStringList();
    // The page holds AB 12 alone, yet both sessions are listed, so the history of a list is not
    // cut down to the animals on the page. For a single animal, as in the CD34 row, it holds that
    // animal's session only.
    QTest::newRow("history=1") << QByteArray("/animals?history=1&fromRecords=0&toRecords=0")
                               << QStringLiteral("200 animals 1: AB 12") << QStringList{"Second", "First"};
}

void TestAnimalsResource::reads()
{
    QFETCH(QByteArray, target);
    QFETCH(QString, summary);
    QFETCH(QStringList, sessions);
    const ResReply reply = send("GET", target);
    QCOMPARE(animResSummary(reply), summary);
    QCOMPARE(reply.ownHeaders(), kAnimResXmlHeaders);
    QVERIFY(reply.body.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    QStringList names;
    const AdsTest::Node body = AdsTest::parse(QString::fromUtf8(reply.body));
    // The names are compared in document order. A reply without ads:sessions gives an empty list,
    // which is what rows without history expect.
    for (const AdsTest::Node& session : body.at(QStringLiteral("ads:sessions")).all(QStringLiteral("ads:session")))
        names << session.child(QStringLiteral("ads:name")).text;
    QCOMPARE(names, sessions);
}

// Past the cap the list is refused unless paging is off; an export whose
// statement fails is no answer either.
void TestAnimalsResource::recordCapAndFailedExport()
{
    // 4 + 997 = 1001, one animal past the limit.
    QCOMPARE(m_unit->addBareAnimals(997).size(), 997);
    // A count is not subject to the cap, since it lists nothing, and it lets a client find out how
    // many pages to ask for.
    QCOMPARE(animResSummary(send("GET", "/animals?count=true")), QStringLiteral("200 animals 1001: "));
    const ResReply tooLarge = send("GET", "/animals");
    QCOMPARE(animResSummary(tooLarge), QStringLiteral("500 ads:response 1001 Response too large"));
    QCOMPARE(tooLarge.ownHeaders(), kAnimResXmlHeaders);
    // Turning paging off lifts the cap. Only the opening tag is looked for, as the rest of the
    // body is large.
    QVERIFY(send("GET", "/animals?disablePagination=true").body.contains("<ads:animals count=\"1001\">"));
    // Positions 0 to 999 are exactly 1000 animals, the largest page still answered. The first 21
    // characters take in the status, the count and the start of the first EID, which has "AB "
    // before its number.
    QCOMPARE(animResSummary(send("GET", "/animals?fromRecords=0&toRecords=999")).left(21),
             QStringLiteral("200 animals 1000: AB "));

    // With the table renamed, reading a session's animals fails inside SQLite and not in a check
    // before it. It is not renamed back, because this unit is used for nothing after this
    // function.
    QVERIFY(AdsTest::Unit::exec(QStringLiteral("ALTER TABLE WeightTable RENAME TO WeightTableAway")));
    const ResReply failed = send("GET", "/animals?sessionId=%S1");
    QCOMPARE(animResSummary(failed), QStringLiteral("500 ads:response 1001 Unable to read the animals"));
    QCOMPARE(failed.ownHeaders(), kAnimResXmlHeaders);
}

void TestAnimalsResource::changes_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("stored");
    // The animals (positions in kAnimResAll) whose deletion the animal
    // table's publisher announces.
    QTest::addColumn<QList<int>>("announced");

    const QStringList all = kAnimResAll;
    // Gives all stored animals with one line exchanged, so each row states its effect and at the
    // same time that the other three animals stay as they were.
    const auto replaced = [&all](int index, const QString& row) {
        QStringList rows = all;
        rows[index] = row;
        return rows;
    };
    // The counterpart for deletions: the lines that remain, still in the order of their ids.
    // without({1, 2}) leaves AB 12 and the animal without an EID.
    const auto without = [&all](const QList<int>& indexes) {
        QStringList rows;
        for (int i = 0; i < all.size(); ++i) {
            if (!indexes.contains(i))
                rows << all.at(i);
        }
        return rows;
    };

    // A creation answers with the animals as stored and not with a number, so a client gets the
    // new records back at once.
    QTest::newRow("create two")
        << QByteArray("POST") << QByteArray("/animals")
        << animResDoc(animResAnimal("N1", "", "Hereford") + animResAnimal("N2", "W2"))
        << QStringLiteral("200 animals 2: N1,N2") << (all + QStringList{"N1|NULL|Hereford", "N2|W2|NULL"}) << QList<int>{};
    // EIDs are compared without regard to letter case. The message repeats the posted spelling,
    // not the stored "AB 12".
    QTest::newRow("create a stored EID")
        << QByteArray("POST") << QByteArray("/animals") << animResDoc(animResAnimal("ab 12"))
        << QStringLiteral("400 ads:animalsResponse 3001 Animal(EID=ab 12) already exists") << all << QList<int>{};
    // The clash lies within the document, so the database alone could not show it beforehand. N1
    // is not stored either: the document is taken whole or not at all.
    QTest::newRow("create the same EID twice")
        << QByteArray("POST") << QByteArray("/animals") << animResDoc(animResAnimal("N1") + animResAnimal("n1"))
        << QStringLiteral("400 ads:animalsResponse 3001 Animal(EID=n1) has a non-unique id field") << all << QList<int>{};

    // An overwrite replaces the record: the VID was not posted and becomes NULL. The same document
    // sent as a merge keeps V1.
    QTest::newRow("overwrite resets the other columns")
        << QByteArray("PUT") << QByteArray("/animals") << animResDoc(animResAnimal("AB 12", "", "Wagyu"))
        << QStringLiteral("200 succeeded 1") << replaced(0, "AB 12|NULL|Wagyu") << QList<int>{};
    // On an animal path the document's other animals are passed over and not refused. Nothing is
    // left to write, which counts as a success on 0 animals.
    QTest::newRow("overwrite on an animal path, other animals posted")
        << QByteArray("PUT") << QByteArray("/animals/eid/AB%2012")
        << animResDoc(animResAnimal("CD34", "", "Wagyu") + animResAnimal("EF56", "", "Wagyu"))
        << QStringLiteral("200 succeeded 0") << all << QList<int>{};
    QTest::newRow("overwrite an unknown animal")
        << QByteArray("PUT") << QByteArray("/animals") << animResDoc(animResAnimal("ZZ9", "", "Wagyu"))
        << QStringLiteral("400 ads:animalsResponse 3003 Requested Animal doesn't exist") << all << QList<int>{};

    QTest::newRow("merge two by EID keeps other columns")
        << QByteArray("POST") << QByteArray("/merge/animals")
        << animResDoc(animResAnimal("AB 12", "", "Wagyu") + animResAnimal("CD34", "", "Jersey"))
        << QStringLiteral("200 succeeded 2")
        << QStringList{"AB 12|V1|Wagyu", "CD34|V2|Jersey", all.at(2), all.at(3)} << QList<int>{};
    // The path picks AB 12, in another letter case, and only the record in the document that names
    // this animal is merged. CD34 keeps its empty breed.
    QTest::newRow("merge on an animal path: only its records")
        << QByteArray("POST") << QByteArray("/merge/animals/eid/ab%2012")
        << animResDoc(animResAnimal("AB 12", "", "Wagyu") + animResAnimal("CD34", "", "Jersey"))
        << QStringLiteral("200 succeeded 1") << replaced(0, "AB 12|V1|Wagyu") << QList<int>{};
    QTest::newRow("merge on an animal path without its records")
        << QByteArray("POST") << QByteArray("/merge/animals/vid/V1") << animResDoc(animResAnimal("CD34", "", "Jersey"))
        << QStringLiteral("200 succeeded 0") << all << QList<int>{};
    // The records of the document are matched by the ID type of the path. They carry no row id, so
    // none of them passes, even though the path leads to AB 12.
    QTest::newRow("merge on a row id path: nothing passes")
        << QByteArray("POST") << QByteArray("/merge/animals/animalid/%A1")
        << animResDoc(animResAnimal("AB 12", "", "Wagyu")) << QStringLiteral("200 succeeded 0") << all << QList<int>{};

    QTest::newRow("delete the path's animal")
        << QByteArray("DELETE") << QByteArray("/animals/eid/AB%2012") << QByteArray()
        << QStringLiteral("200 succeeded 1") << without({0}) << QList<int>{0};
    // An unreadable body counts as no document when the path names an animal, so that animal is
    // deleted. Without a path the same body would be refused.
    QTest::newRow("delete the path's animal, body not XML")
        << QByteArray("DELETE") << QByteArray("/animals/vid/100%2525") << QByteArray("<nothing")
        << QStringLiteral("200 succeeded 1") << without({3}) << QList<int>{3};
    // For a deletion a readable document outweighs the path: AB 12 from the path stays, and the
    // two animals in the document go.
    QTest::newRow("delete on an animal path: the document's animals")
        << QByteArray("DELETE") << QByteArray("/animals/eid/AB%2012")
        << animResDoc(animResAnimal("CD34") + animResAnimal("", "V3")) << QStringLiteral("200 succeeded 2")
        << without({1, 2}) << QList<int>{1, 2};
    QTest::newRow("delete by document") << QByteArray("DELETE") << QByteArray("/animals")
                                        << animResDoc(animResAnimal("CD34")) << QStringLiteral("200 succeeded 1")
                                        << without({1}) << QList<int>{1};
    // CD34 comes first and is stored, but it is not deleted, because ZZ9 refuses the document
    // before anything is written. No deletion may be announced either.
    QTest::newRow("delete by document, one unknown: none")
        << QByteArray("DELETE") << QByteArray("/animals") << animResDoc(animResAnimal("CD34") + animResAnimal("ZZ9"))
        << QStringLiteral("400 ads:animalsResponse 3003 Requested Animal doesn't exist") << all << QList<int>{};
}

void TestAnimalsResource::changes()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, body);
    QFETCH(QString, summary);
    QFETCH(QStringList, stored);
    QFETCH(QList<int>, announced);
    // The spy has to be in place before the request, as signals sent earlier are not kept for it.
    QSignalSpy deleted(Database::m_instance->m_animalTablePublisher, &DatabaseTableEventPublisher::rowDeleted);
    const ResReply reply = send(method, target, body);
    QCOMPARE(animResSummary(reply), summary);
    QCOMPARE(reply.ownHeaders(), kAnimResXmlHeaders);
    QCOMPARE(animResStored(), stored);
    // Positions become row ids here, since the ids are known only once init() has run. The
    // comparison at the end covers the number and the order of the announcements as well.
    QList<qint64> expected;
    for (int index : announced)
        expected << m_animals.at(index);
    QList<qint64> seen;
    for (const QList<QVariant>& signal : qAsConst(deleted))
        seen << signal.at(0).toLongLong();
    QCOMPARE(seen, expected);
}

void TestAnimalsResource::access_data()
{
    QTest::addColumn<bool>("security");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    // A read, a creation, an overwrite, a merge and a deletion; the changes
    // carry no document, so that an admitted one answers 400 and changes
    // nothing.
    QTest::addColumn<QList<int>>("statuses");

    // The answers to somebody who may do everything. The 400s are as good as an admission: the
    // request passed the check of its rights and failed on the missing document only afterwards.
    const QList<int> admitted{200, 400, 400, 400, 400};
    // Each kind of user runs under both states. With security off the expected answers are the
    // same for all, even with a wrong password, so credentials are not looked at in that state.
    for (const bool security : {false, true}) {
        const QByteArray state = security ? "on, " : "off, ";
        const QList<int> refused{401, 401, 401, 401, 401};
        QTest::newRow(state + "no credentials") << security << QString() << QString() << (security ? refused : admitted);
        QTest::newRow(state + "wrong password")
            << security << QStringLiteral("Chief") << QStringLiteral("guess") << (security ? refused : admitted);
        // Reading needs a valid account but no permission. The changes answer 403 and not 401, as
        // the user is known and just may not do this.
        QTest::newRow(state + "no permission") << security << QStringLiteral("Viewer") << kAnimResPassword
                                               << (security ? QList<int>{200, 403, 403, 403, 403} : admitted);
        QTest::newRow(state + "may add only") << security << QStringLiteral("Adder") << kAnimResPassword
                                              << (security ? QList<int>{200, 400, 403, 403, 403} : admitted);
        // The account was saved as "Editor" and signs in as "editor", so the name is matched
        // without regard to letter case. The edit permission covers overwriting and merging, but
        // neither creating nor deleting.
        QTest::newRow(state + "may edit only") << security << QStringLiteral("editor") << kAnimResPassword
                                               << (security ? QList<int>{200, 403, 400, 400, 403} : admitted);
        QTest::newRow(state + "may add, edit and delete")
            << security << QStringLiteral("Chief") << kAnimResPassword << admitted;
    }
}

void TestAnimalsResource::access()
{
    QFETCH(bool, security);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QList<int>, statuses);
    // Switched on only now, after init() has set up the accounts and the server.
    m_security->enabled = security;
    // A row without a user sends no Authorization line at all, which is a different case from
    // sending wrong credentials.
    const QList<QByteArray> headers =
        user.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{resBasic(user, password)};
    // In the order of the statuses in access_data(). Both lists have to be changed together.
    const QList<QPair<QByteArray, QByteArray>> requests{{"GET", "/animals/eid/CD34"},
                                                        {"POST", "/animals"},
                                                        {"PUT", "/animals"},
                                                        {"POST", "/merge/animals"},
                                                        {"DELETE", "/animals"}};
    QList<int> got;
    for (const auto& request : requests) {
        const ResReply reply = send(request.first, request.second, QByteArray(), headers);
        got << reply.status;
        // A 401 has to carry the challenge, or a client would not know that it should ask for a
        // name and password.
        if (reply.status == 401)
            QCOMPARE(reply.header("WWW-Authenticate"), QByteArray("Basic realm=\"Quorvel\""));
        // Failures of one row may not add up to a delay.
        g_animResNowMs += kAnimResDayMs;
    }
    QCOMPARE(got, statuses);
    QCOMPARE(animResStored(), kAnimResAll);
}

void TestAnimalsResource::fieldsOfAnyLanguage_data()
{
    QTest::addColumn<QString>("unitLabel"); // of the built-in "dofstartdate"
    QTest::addColumn<QByteArray>("posted"); // into the new animal N9
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored"); // N9's DOF start day; "-" no N9

    // Builds the element for a field that has no element of its own: it is found by the label in
    // ads:name, and only that label differs between the rows.
    const auto pair = [](const QByteArray& name) {
        return "<ads:customLifeTimeData><ads:name>" + name + "</ads:name><ads:value>2024-06-01</ads:value>"
                                                             "</ads:customLifeTimeData>";
    };
    // The unit shows the field under its German label while the document uses the English one. The
    // value has to arrive in the same column all the same.
    QTest::newRow("English label, German unit") << "Weidebeginn" << pair("DOF Start") << 200 << "" << "2024-06-01";
    QTest::newRow("German label, English unit") << "DOF Start" << pair("Weidebeginn") << 200 << "" << "2024-06-01";
    QTest::newRow("French label, German unit") << "Weidebeginn" << pair("Début pâture") << 200 << "" << "2024-06-01";
    QTest::newRow("the unit's own label") << "Weidebeginn" << pair("Weidebeginn") << 200 << "" << "2024-06-01";
    // No language gives this label to a built-in field, so it cannot be matched. The animal is
    // refused as a whole and N9 is not created without the value.
    QTest::newRow("a field the unit does not have")
        << "DOF Start" << pair("Paddock") << 400 << "Invalid Animal Field: Paddock" << "-";
    QTest::newRow("an element the unit cannot take")
        << "DOF Start" << QByteArray("<ads:horns>2</ads:horns>") << 400 << "Invalid Animal Field: ads:horns" << "-";
}

// An animal document of a unit in another language names the built-in
// fields with that language's labels: each is taken as the field the factory
// documents give that label; what the unit cannot take is named in the
// refusal, and nothing is written.
void TestAnimalsResource::fieldsOfAnyLanguage()
{
    QFETCH(QString, unitLabel);
    QFETCH(QByteArray, posted);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    // The field is fetched by its column name, which does not change with the language, and then
    // given the label of the row. Each row has a unit of its own, so the label does not carry
    // over.
    const FieldPtr field = m_unit->fields()->getField(AnimalTableModel::kDOFStartDateColumnName, false);
    QVERIFY(field);
    field->setLabel(unitLabel);
    const ResReply reply =
        send("POST", "/animals", animResDoc("<ads:animal><ads:eid>N9</ads:eid>" + posted + "</ads:animal>"));
    QCOMPARE(reply.status, status);
    QCOMPARE(resElementText(reply.body, QStringLiteral("ads:returnMessage")),
             message.isEmpty() ? QString() : message);
    // The column holds seconds since 1970. They are turned into a day in local time, since the
    // posted date means a day on the unit; read as UTC it could come out one day off.
    const QStringList day = AdsTest::Unit::column(
        QStringLiteral("SELECT ifnull(date(dofstartdate, 'unixepoch', 'localtime'), 'NULL') FROM AnimalTable "
                       "WHERE eid = 'N9'"));
    // Keeps two results apart: "-" means that N9 was not created, "NULL" that it was created but
    // the date was lost.
    QCOMPARE(day.isEmpty() ? QStringLiteral("-") : day.first(), stored);
}

void TestAnimalsResource::largeDocumentInSlices_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("stored"); // S00 ... stored first
    // A query that starts at 0 and reaches kAnimResLarge when the document is done. The timer uses
    // it to recognise the first slice, and the end of the test to check completeness.
    QTest::addColumn<QString>("progress"); // the animals written so far
    QTest::addColumn<QString>("summary");

    // The client that writes in between posts an animal called OTHER, which does not match 'N%'
    // and so could not distort the count.
    QTest::newRow("create") << QByteArray("POST") << QByteArray("/animals") << animResDoc(animResMany("N"))
                            << false << "SELECT count(*) FROM AnimalTable WHERE eid LIKE 'N%'"
                            << QStringLiteral("200 animals %1: ").arg(kAnimResLarge);
    const QByteArray hereford = animResDoc(animResMany("S", "Hereford"));
    // None of the animals stored beforehand is a Hereford, so the count starts at 0 although the S
    // animals are there already.
    const QString rebred = QStringLiteral("SELECT count(*) FROM AnimalTable WHERE breed = 'Hereford'");
    const QString succeeded = QStringLiteral("200 succeeded %1").arg(kAnimResLarge);
    QTest::newRow("overwrite") << QByteArray("PUT") << QByteArray("/animals") << hereford << true << rebred
                               << succeeded;
    QTest::newRow("merge") << QByteArray("POST") << QByteArray("/merge/animals") << hereford << true << rebred
                           << succeeded;
    // Counts backwards: 60 minus the S animals still stored gives the number deleted so far.
    QTest::newRow("delete") << QByteArray("DELETE") << QByteArray("/animals") << animResDoc(animResMany("S"))
                            << true
                            << QStringLiteral("SELECT %1 - count(*) FROM AnimalTable WHERE eid LIKE 'S%'")
                                   .arg(kAnimResLarge)
                            << succeeded;
}

// A document of many animals is written in slices: between them the loop
// turns, a read is answered and another client's write waits with 503; the
// reply goes once every animal is written, deletions announced as they are
// committed.
void TestAnimalsResource::largeDocumentInSlices()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, body);
    QFETCH(bool, stored);
    QFETCH(QString, progress);
    QFETCH(QString, summary);
    if (stored)
        QVERIFY(animResAddStored(*m_unit));
    QSignalSpy deleted(Database::m_instance->m_animalTablePublisher, &DatabaseTableEventPublisher::rowDeleted);
    // Both setters return the former value. With a slice time of 0 ms a slice ends after its first
    // animal, so 60 animals make many turns of the loop.
    const int inOne = HttpAnimals::setAnimalsInOneTransaction(kAnimResInOneTransaction);
    const int sliceMs = SqlSlicedWork::setDefaultSliceMs(0);
    // The two settings belong to the whole process, not to the unit. The guard puts them back even
    // when a check below fails and leaves the function early.
    const auto restore = qScopeGuard([&] {
        SqlSlicedWork::setDefaultSliceMs(sliceMs);
        HttpAnimals::setAnimalsInOneTransaction(inOne);
    });
    // Once the first slice is written: another client's write, and a read.
    QTcpSocket other;
    QTcpSocket reader;
    bool sent = false;
    // -1 means that the read has not been answered yet, so the first block of the timer notes its
    // numbers once only.
    int writtenWhenRead = -1;
    int deletionsWhenRead = -1;
    QTimer between;
    // An interval of 0 fires at every turn of the event loop. If the write did not give control
    // back between slices, this timer would not run until it was over.
    between.setInterval(0);
    connect(&between, &QTimer::timeout, this, [&] {
        // The request asks for the connection to be closed after the reply, so an unconnected
        // socket means that the read has been answered. This has to stand before the next
        // condition, which leaves the function as soon as the requests are sent.
        if (sent && writtenWhenRead < 0 && reader.state() == QAbstractSocket::UnconnectedState) {
            writtenWhenRead = animResCount(progress);
            deletionsWhenRead = deleted.size();
        }
        // Waits for a moment that lies inside the sliced write but after its first slice. Sent
        // earlier, the requests would show nothing about what happens between slices.
        if (sent || !AnimalModifier::isSlicedWriteRunning() || animResCount(progress) == 0)
            return;
        sent = true;
        const QByteArray write = animResDoc(animResAnimal("OTHER"));
        other.connectToHost(QHostAddress::LocalHost, m_server->port());
        // Written before the connection stands; Qt keeps the data and sends them once it does. The
        // length is taken from the document, as the server needs it to know where the body ends.
        other.write("POST /animals HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: "
                    + QByteArray::number(write.size()) + "\r\n\r\n" + write);
        reader.connectToHost(QHostAddress::LocalHost, m_server->port());
        reader.write("GET /animals/eid/CD34 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    });
    between.start();
    // Returns when the whole document is answered. All the work of the timer above happens during
    // this call.
    const ResReply reply = send(method, target, body);
    between.stop();
    QVERIFY2(sent, "the loop did not turn between slices");
    // Only the beginning is compared, because a creation goes on to list the 60 EIDs.
    QVERIFY(animResSummary(reply).startsWith(summary));
    QCOMPARE(animResCount(progress), kAnimResLarge);
    // Strictly between 0 and 60: the read was answered while the document was half written,
    // neither before its first animal nor after its last.
    QVERIFY2(writtenWhenRead > 0 && writtenWhenRead < kAnimResLarge,
             qPrintable(QStringLiteral("read answered with %1 animals written").arg(writtenWhenRead)));
    QVERIFY(reader.readAll().startsWith("HTTP/1.1 200"));
    // The second client may get its answer later than the main request, so its connection is
    // waited for, at most five seconds.
    QVERIFY(QTest::qWaitFor([&] { return other.state() == QAbstractSocket::UnconnectedState; }, 5000));
    const QByteArray otherReply = other.readAll();
    // The refusal has to be one that the client can act on: a 503 that says when to try again. The
    // line after it makes sure that the animal was not written all the same.
    QVERIFY2(otherReply.startsWith("HTTP/1.1 503") && otherReply.contains("Retry-After:"), otherReply.constData());
    QCOMPARE(animResCount(QStringLiteral("SELECT count(*) FROM AnimalTable WHERE eid = 'OTHER'")), 0);
    if (method == "DELETE") {
        // The listeners learnt of the first slices' deletions before the end.
        QCOMPARE(deleted.size(), kAnimResLarge);
        // Deletions had been announced when the read was answered, so they are not saved up until
        // the end of the document.
        QVERIFY2(deletionsWhenRead > 0, qPrintable(QString::number(deletionsWhenRead)));
    }
}

void TestAnimalsResource::largeDocumentRefusedWhole_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("refuse"); // a temporary trigger that refuses the last animal's write
    // What the unit does once the first slice is written: "create EID" an
    // animal, "delete EID" one, "fill" its NAND; "delete EID after the
    // lookups" deletes one once the document's last animal is looked up,
    // before anything is written.
    QTest::addColumn<QString>("between");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message"); // a piece of it
    QTest::addColumn<QString>("progress"); // the animals written
    QTest::addColumn<int>("written");

    const QString created = QStringLiteral("SELECT count(*) FROM AnimalTable WHERE eid LIKE 'N%'");
    const QString rebred = QStringLiteral("SELECT count(*) FROM AnimalTable WHERE breed = 'Hereford'");
    const QString gone = QStringLiteral("SELECT %1 - count(*) FROM AnimalTable WHERE eid LIKE 'S%'").arg(kAnimResLarge);
    const QByteArray many = animResMany("N");
    const QByteArray hereford = animResDoc(animResMany("S", "Hereford"));
    // The 60 animals before the last one are fine and would fill many slices. A count of 0 shows
    // that the clash with CD34 was found before the first of them was written.
    QTest::newRow("create, the last EID stored already")
        << QByteArray("POST") << QByteArray("/animals") << animResDoc(many + animResAnimal("cd34")) << QString()
        << QString() << 400 << "3001" << "already exists" << created << 0;
    QTest::newRow("create, the last EID given twice")
        << QByteArray("POST") << QByteArray("/animals") << animResDoc(many + animResAnimal("n00")) << QString()
        << QString() << 400 << "3001" << "non-unique" << created << 0;
    // The faulty date belongs to the last animal, so the values too are read for the whole
    // document before anything is written.
    QTest::newRow("create, the last birth date does not read")
        << QByteArray("POST") << QByteArray("/animals")
        << animResDoc(many + "<ads:animal><ads:eid>N99</ads:eid><ads:dob>32 May</ads:dob></ads:animal>")
        << QString() << QString() << 400 << "3002" << "Invalid Animal Field" << created << 0;
    QTest::newRow("overwrite, the last animal not stored")
        << QByteArray("PUT") << QByteArray("/animals")
        << animResDoc(animResMany("S", "Hereford") + animResAnimal("ZZ99", QByteArray(), "Hereford")) << QString()
        << QString() << 400 << "3003" << "doesn't exist" << rebred << 0;
    // With 60 animals this is S59, and the text below reads "59 of 60 animals were written". Each
    // slice takes one animal, so a failure at the last leaves exactly the 59 before it.
    const QString last = QStringLiteral("S%1").arg(kAnimResLarge - 1);
    const QString inPart = QStringLiteral("%1 of %2 animals were written").arg(kAnimResLarge - 1).arg(kAnimResLarge);
    const QString refuseCreate = QStringLiteral("BEFORE INSERT ON main.AnimalTable WHEN NEW.eid = 'N%1'")
                                     .arg(kAnimResLarge - 1);
    // An update is recognised by the new EID, a deletion by the old one, because a deletion has no
    // new row.
    const QString refuseUpdate = QStringLiteral("BEFORE UPDATE ON main.AnimalTable WHEN NEW.eid = '%1'").arg(last);
    const QString refuseDelete = QStringLiteral("BEFORE DELETE ON main.AnimalTable WHEN OLD.eid = '%1'").arg(last);
    QTest::newRow("create, a later slice fails")
        << QByteArray("POST") << QByteArray("/animals") << animResDoc(many) << refuseCreate << QString() << 500
        << "2016" << inPart << created << kAnimResLarge - 1;
    // The unit takes n59 while N59 is still to come. LIKE ignores letter case and would count the
    // unit's animal as well, so the query leaves it out by an exact comparison and comes to 59.
    QTest::newRow("create, the unit creates one of its animals meanwhile")
        << QByteArray("POST") << QByteArray("/animals") << animResDoc(many) << QString()
        << QStringLiteral("create n%1").arg(kAnimResLarge - 1) << 409 << "2015"
        << QStringLiteral("%1 before an animal of it was created on the unit meanwhile: "
                          "Animal(EID=N%2) already exists")
               .arg(inPart)
               .arg(kAnimResLarge - 1)
        << QStringLiteral("SELECT count(*) FROM AnimalTable WHERE eid LIKE 'N%' AND eid <> 'n%1'")
               .arg(kAnimResLarge - 1)
        << kAnimResLarge - 1;
    QTest::newRow("overwrite, a later slice fails")
        << QByteArray("PUT") << QByteArray("/animals") << hereford << refuseUpdate << QString() << 500 << "2016"
        << inPart << rebred << kAnimResLarge - 1;
    QTest::newRow("delete, a later slice fails")
        << QByteArray("DELETE") << QByteArray("/animals") << animResDoc(animResMany("S")) << refuseDelete << QString()
        << 500 << "2016" << inPart << gone << kAnimResLarge - 1;
    // The NAND fills while the document is written: the slice it refuses
    // is undone, and the reply names the storage.
    QTest::newRow("create, the storage fills")
        << QByteArray("POST") << QByteArray("/animals") << animResDoc(many) << refuseCreate << "fill" << 507 << "2016"
        << inPart + QStringLiteral(" before Animals failed to create: the storage is full") << created
        << kAnimResLarge - 1;
    // The trigger refuses the last write and the full NAND supplies the reason. The same trigger
    // without "fill" gives 500, and here it becomes 507.
    QTest::newRow("overwrite, the storage fills")
        << QByteArray("PUT") << QByteArray("/animals") << hereford << refuseUpdate << "fill" << 507 << "2016"
        << inPart + QStringLiteral(" before Update Error: the storage is full") << rebred << kAnimResLarge - 1;
    QTest::newRow("delete, the storage fills")
        << QByteArray("DELETE") << QByteArray("/animals") << animResDoc(animResMany("S")) << refuseDelete << "fill"
        << 507 << "2016" << inPart + QStringLiteral(" before Delete Error: the storage is full") << gone
        << kAnimResLarge - 1;
    // An animal of the document deleted on the unit between slices: the
    // slice that finds it gone is undone and the rest of the document stops.
    const QString deletedMeanwhile = QStringLiteral("%1 before an animal of it was deleted on the unit meanwhile: "
                                                    "Animal(EID=%2) does not exist")
                                         .arg(inPart, last);
    // S59 was there when the document was checked and is gone when its slice comes. This is a
    // conflict with the unit, answered 409, and not a document that named an unknown animal, which
    // would be 400 with 3003.
    QTest::newRow("overwrite, the unit deletes one of its animals meanwhile")
        << QByteArray("PUT") << QByteArray("/animals") << hereford << QString() << "delete " + last << 409 << "2015"
        << deletedMeanwhile << rebred << kAnimResLarge - 1;
    QTest::newRow("merge, the unit deletes one of its animals meanwhile")
        << QByteArray("POST") << QByteArray("/merge/animals") << hereford << QString() << "delete " + last << 409
        << "2015" << deletedMeanwhile << rebred << kAnimResLarge - 1;
    // The first animal deleted once every animal is looked up, before the
    // first slice: nothing of the document is written.
    const QString deletedFirst = QStringLiteral("No animal of the document was written: an animal of it was deleted "
                                                "on the unit meanwhile: Animal(EID=S00) does not exist");
    // The earliest moment for a conflict: everything is looked up and nothing is written. The
    // message then speaks of no animal at all instead of "0 of 60".
    QTest::newRow("overwrite, the unit deletes its first animal before the first slice")
        << QByteArray("PUT") << QByteArray("/animals") << hereford << QString() << "delete S00 after the lookups"
        << 409 << "2015" << deletedFirst << rebred << 0;
    QTest::newRow("merge, the unit deletes its first animal before the first slice")
        << QByteArray("POST") << QByteArray("/merge/animals") << hereford << QString()
        << "delete S00 after the lookups" << 409 << "2015" << deletedFirst << rebred << 0;
    // Deleting what is gone already is done: the document asked for no more.
    QTest::newRow("delete, the unit deletes one of its animals meanwhile")
        << QByteArray("DELETE") << QByteArray("/animals") << animResDoc(animResMany("S")) << QString()
        << "delete " + last << 200 << QString() << QString() << gone << kAnimResLarge;
}

// A large document is checked whole before its first slice: one that is
// refused writes nothing. A failure in a later slice leaves the slices
// before it written and is never answered as success: the reply says how
// many animals were written, and names the storage when it was full. Every
// animal deleted is announced once, whoever deleted it.
void TestAnimalsResource::largeDocumentRefusedWhole()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, body);
    QFETCH(QString, refuse);
    QFETCH(QString, between);
    QFETCH(int, status);
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(QString, progress);
    QFETCH(int, written);
    // Stored for the creation rows too, so the count of announced deletions at the end holds for
    // every row: 60 animals less the ones that are left.
    QVERIFY(animResAddStored(*m_unit));
    // A temporary trigger belongs to the connection and is not stored in the database file.
    // RAISE(ABORT) undoes the statement and reports an error, so the write fails inside SQLite,
    // past all checks made beforehand.
    if (!refuse.isEmpty())
        QVERIFY(AdsTest::Unit::exec(QStringLiteral("CREATE TEMP TRIGGER animres_refuse %1 BEGIN "
                                                   "SELECT RAISE(ABORT, 'refused'); END")
                                        .arg(refuse)));
    QSignalSpy deleted(Database::m_instance->m_animalTablePublisher, &DatabaseTableEventPublisher::rowDeleted);
    std::unique_ptr<ResFullNand> full;
    const bool beforeFirstSlice = between.endsWith(QLatin1String(" after the lookups"));
    std::unique_ptr<AnimResLookupSeen> lookups;
    // The last animal of the document is S59. Once it has been looked up, all those before it have
    // been as well.
    if (beforeFirstSlice)
        lookups = std::make_unique<AnimResLookupSeen>(QStringLiteral("S%1").arg(kAnimResLarge - 1));
    QTimer unit;
    unit.setInterval(0);
    connect(&unit, &QTimer::timeout, this, [&] {
        // Waits until the row's moment has come: the last lookup seen, or else the first animal
        // written. An empty text means that the row wants nothing or that it has been done.
        if (between.isEmpty() || !AnimalModifier::isSlicedWriteRunning()
            || (lookups ? !lookups->seen : animResCount(progress) == 0))
            return;
        // Confirms that the moment was caught: all animals are looked up and none is written yet.
        if (lookups)
            QCOMPARE(animResCount(progress), 0);
        // Takes the second word: "delete S00 after the lookups" gives S00, and "fill" gives an
        // empty text that is not used.
        const QString eid = between.section(QLatin1Char(' '), 1, 1);
        if (between.startsWith(QLatin1String("create"))) {
            QVERIFY(m_unit->addAnimal({{"eid", eid}}) >= 0);
        } else if (between.startsWith(QLatin1String("delete"))) {
            const qint64 id = AdsTest::Unit::value(QStringLiteral("SELECT animalid FROM AnimalTable WHERE eid = ?"),
                                                   {eid})
                                  .toLongLong();
            // Goes through the table model, not through plain SQL, so that the unit's own deletion
            // is announced like any other and can be counted below.
            QVERIFY(id > 0 && AnimalTableModel::m_instance->deleteAnimalRecord(id));
        } else {
            full = std::make_unique<ResFullNand>();
            QVERIFY(full->isFull());
        }
        // Makes the step happen once. It is reached only when the checks above passed, so an empty
        // text also proves to the code after the request that the step was carried out.
        between.clear();
    });
    unit.start();
    const int inOne = HttpAnimals::setAnimalsInOneTransaction(kAnimResInOneTransaction);
    const int sliceMs = SqlSlicedWork::setDefaultSliceMs(0);
    const ResReply reply = send(method, target, body);
    unit.stop();
    // The storage has room again and the trace is off before the queries below run. The object
    // that watches the lookups must not outlive its use, as it holds the connection's only trace.
    full.reset();
    lookups.reset();
    // Passes at once for rows without a step. For the others it fails if the request ended before
    // the timer found its moment.
    QVERIFY(between.isEmpty());
    SqlSlicedWork::setDefaultSliceMs(sliceMs);
    HttpAnimals::setAnimalsInOneTransaction(inOne);
    (void)AdsTest::Unit::exec(QStringLiteral("DROP TRIGGER IF EXISTS temp.animres_refuse"));
    QCOMPARE(reply.status, status);
    QCOMPARE(resElementText(reply.body, QStringLiteral("ads:returnCode")), code);
    const QString said = resElementText(reply.body, QStringLiteral("ads:returnMessage"));
    // An empty piece is contained in every text, so the row that expects success passes here
    // whatever the reply says.
    QVERIFY2(said.contains(message), qPrintable(said));
    QCOMPARE(animResCount(progress), written);
    // A write that failed has to give up its claim as well; otherwise later changes would go on
    // being refused as long as the server runs.
    QVERIFY(!AnimalModifier::isSlicedWriteRunning());
    QSet<qint64> announced;
    for (const QList<QVariant>& signal : qAsConst(deleted))
        announced << signal.at(0).toLongLong();
    // The set drops repeated ids, so equal sizes mean that no animal was announced twice.
    QCOMPARE(announced.size(), deleted.size());
    // The announcements have to match what is really gone. In the deletion that fails late this is
    // 59, and where the unit deleted S59 itself it is 60, its own deletion included.
    QCOMPARE(deleted.size(), kAnimResLarge - animResCount(QStringLiteral("SELECT count(*) FROM AnimalTable WHERE eid "
                                                                         "LIKE 'S%'")));
}

void TestAnimalsResource::storageRefusedBySqliteIsNamed_data()
{
    QTest::addColumn<int>("inOne"); // the animals one transaction takes
    QTest::addColumn<bool>("afterFirstSlice"); // the database fills once the first slice is written
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message"); // a piece of it

    // 1000 is more than the 400 animals posted, so they go in one transaction and the storage is
    // full before it starts. The reply then speaks of no partial result.
    QTest::newRow("in one transaction") << 1000 << false << "3003" << "Animals failed to create: the storage is full";
    // With a limit of 1 the same document is written in slices. The piece starts after the number,
    // because how many animals fit before the database is full is not fixed.
    QTest::newRow("in slices") << 1 << true << "2016"
                               << " animals were written before Animals failed to create: the storage is full";
}

// A creation that SQLite refuses for want of room, while the NAND's reading
// shows room, is answered 507 naming the storage, as one the full NAND
// refused.
void TestAnimalsResource::storageRefusedBySqliteIsNamed()
{
    QFETCH(int, inOne);
    QFETCH(bool, afterFirstSlice);
    QFETCH(QString, code);
    QFETCH(QString, message);
    // Enough animals to need many new pages of the table and its indexes.
    constexpr int kAnimals = 400;
    // Each animal has an EID, a VID and a breed, so the table grows and the indexes of both IDs
    // grow with it. The database then soon needs a page that it cannot get.
    QByteArray animals;
    for (int i = 0; i < kAnimals; ++i)
        animals += animResAnimal("FULL" + QByteArray::number(i).rightJustified(4, '0'),
                                 "T" + QByteArray::number(i), "Hereford");
    const QString created = QStringLiteral("SELECT count(*) FROM AnimalTable WHERE eid LIKE 'FULL%'");
    // Empty as long as the database may grow. The object itself is the limit: creating it fills
    // the database and releasing it gives the room back.
    std::unique_ptr<ResDatabaseFull> full;
    if (!afterFirstSlice) {
        full = std::make_unique<ResDatabaseFull>();
        QVERIFY(full->isFull());
    }
    QTimer unit;
    unit.setInterval(0);
    connect(&unit, &QTimer::timeout, this, [&] {
        // In the row for one transaction the object exists already, so the timer does nothing
        // there. In the other it acts once, after the first animal is written.
        if (full || !AnimalModifier::isSlicedWriteRunning() || animResCount(created) == 0)
            return;
        full = std::make_unique<ResDatabaseFull>();
        QVERIFY(full->isFull());
    });
    unit.start();
    const int previous = HttpAnimals::setAnimalsInOneTransaction(inOne);
    const int sliceMs = SqlSlicedWork::setDefaultSliceMs(0);
    const ResReply reply = send("POST", "/animals", animResDoc(animals));
    SqlSlicedWork::setDefaultSliceMs(sliceMs);
    HttpAnimals::setAnimalsInOneTransaction(previous);
    unit.stop();
    // Fails when the timer did not find a sliced write to interrupt, as the test would then have
    // run without a full database.
    QVERIFY(full);
    full.reset();
    QCOMPARE(reply.status, 507);
    QCOMPARE(resElementText(reply.body, QStringLiteral("ads:returnCode")), code);
    const QString said = resElementText(reply.body, QStringLiteral("ads:returnMessage"));
    QVERIFY2(said.contains(message), qPrintable(said));
    const int written = animResCount(created);
    // In slices some animals are in and some are not, and the written ones stay. In one
    // transaction the failure undoes everything, so none may be left.
    QVERIFY2(afterFirstSlice ? written > 0 && written < kAnimals : written == 0, qPrintable(QString::number(written)));
    // Once the database may grow again it takes the animals.
    QCOMPARE(send("POST", "/animals", animResDoc(animResAnimal("ROOM1"))).status, 200);
}

void TestAnimalsResource::eachAnimalFoundByIndex_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("stored");

    // Three animals named by their EIDs in another letter case.
    const QByteArray wagyu = animResDoc(animResAnimal("ab 12", QByteArray(), "Wagyu")
                                        + animResAnimal("cd34", QByteArray(), "Wagyu")
                                        + animResAnimal("ef56", QByteArray(), "Wagyu"));
    // The overwrite takes over the posted spelling "ab 12" and sets the VID, which was not posted,
    // to NULL. The lines also show that the animal was found in spite of the different case, and
    // not created a second time.
    QTest::newRow("overwrite") << QByteArray("PUT") << QByteArray("/animals") << wagyu
                               << QStringList{"ab 12|NULL|Wagyu", "cd34|NULL|Wagyu", "ef56|NULL|Wagyu",
                                              "NULL|100%25|NULL"};
    QTest::newRow("merge") << QByteArray("POST") << QByteArray("/merge/animals") << wagyu
                           << QStringList{"ab 12|V1|Wagyu", "cd34|V2|Wagyu", "ef56|V3|Wagyu", "NULL|100%25|NULL"};
    // Here the VID finds the animal and the EID is the column that is reset. The index of the VIDs
    // has to serve as well as that of the EIDs.
    QTest::newRow("overwrite by VID")
        << QByteArray("PUT") << QByteArray("/animals")
        << animResDoc(animResAnimal(QByteArray(), "v1", "Wagyu") + animResAnimal(QByteArray(), "v2", "Wagyu")
                      + animResAnimal(QByteArray(), "v3", "Wagyu"))
        << QStringList{"NULL|v1|Wagyu", "NULL|v2|Wagyu", "NULL|v3|Wagyu", "NULL|100%25|NULL"};
    QTest::newRow("delete") << QByteArray("DELETE") << QByteArray("/animals") << wagyu
                            << QStringList{"NULL|100%25|NULL"};
    // A creation looks up each ID to see whether it is taken, so these lookups have to use the
    // indexes too. The new IDs match no stored animal.
    QTest::newRow("create") << QByteArray("POST") << QByteArray("/animals")
                            << animResDoc(animResAnimal("GH1", "V7") + animResAnimal("GH2", "V8")
                                          + animResAnimal("GH3", "V9"))
                            << kAnimResAll + QStringList{"GH1|V7|NULL", "GH2|V8|NULL", "GH3|V9|NULL"};
}

// Each animal of a document is found by the indexes of its IDs, letter case
// aside, and written by its row id: no statement run once per animal reads
// a whole table of the records, and only the animal named changes.
void TestAnimalsResource::eachAnimalFoundByIndex()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, stored);
    // Enough stored animals for the planner to choose an index where one serves.
    for (int i = 0; i < 200; ++i)
        QVERIFY(m_unit->addAnimal({{"eid", QStringLiteral("X%1").arg(i)}, {"vid", QStringLiteral("XV%1").arg(i)}})
                >= 0);
    // Gathers the statistics the planner goes by. They have to be taken after the animals are
    // added, or it would judge by an empty or unknown table.
    QVERIFY(AdsTest::Unit::exec(QStringLiteral("ANALYZE")));
    // Created only now, so that the 200 insertions and the analysis above are not counted as part
    // of the request.
    AnimResStatements statements;
    const ResReply reply = send(method, target, body);
    // Has to come before the loop below, which runs queries of its own while it goes through the
    // counted statements.
    statements.stop();
    QCOMPARE(reply.status, 200);
    QStringList scans;
    for (auto it = statements.runs.cbegin(); it != statements.runs.cend(); ++it) {
        // Each document names three animals, so a statement run once per animal reaches 3. One
        // that runs once or twice per request may read a whole table; its cost does not grow with
        // the document.
        if (it.value() >= 3)
            scans += statements.scans(it.key());
    }
    QVERIFY2(scans.isEmpty(), qPrintable(scans.join(QLatin1Char('\n'))));
    QStringList named = animResStored();
    // Removes the 200 additional animals by the first letter of their line. What remains are the
    // animals of init() and any created by the request, in the order of their ids.
    named.erase(std::remove_if(named.begin(), named.end(),
                               [](const QString& animal) { return animal.startsWith(QLatin1Char('X')); }),
                named.end());
    QCOMPARE(named, stored);
}

// Makes a main function with a QCoreApplication: the server, the sockets and the timers need an
// event loop, but no display. The include after it brings in the generated meta-object code,
// needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestAnimalsResource)
#include "tst_animalsresource.moc"
