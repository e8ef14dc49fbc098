// QUORVEL_TEST_TIMEZONES
#include "database/animaltablemodel.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "namingservice/inamingservice.h"

#include "tables_fixture.h"

#include <QtTest>

#include <memory>

namespace {
using F = IFieldAttributeTable;

// Marks both date columns with the date type. writesDates depends on that: it writes day texts to
// them and expects seconds in the table.
QList<FieldRow> sessionFields()
{
    const QString session = Database::kSessionTableName;
    return {
        {QStringLiteral("sessionname"), session},
        {QStringLiteral("sessionstartdate"), session, F::kDateFieldType},
        {QStringLiteral("sessionenddate"), session, F::kDateFieldType},
    };
}

// Reads one cell by plain SQL, past the model, so a test sees what is stored and not what the
// model makes of it. The column is pasted into the statement because a column name cannot be
// bound, so pass fixed names here.
QVariant storedSession(qint64 id, const QString& column)
{
    return TestDb::value(QStringLiteral("SELECT %1 FROM SessionTable WHERE sessionid = %2").arg(column).arg(id));
}

// Adds rows by giving one column a NULL per row. SQLite assigns the next id itself when an INTEGER
// PRIMARY KEY column gets NULL, so the caller needs no ids of its own.
void insertRows(const QString& table, const QString& column, int rows)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, column));
    QVariantList values;
    // Each list element is a typed null. execBatch runs the statement once per element, so a list
    // of three makes three rows.
    for (int i = 0; i < rows; ++i)
        values << QVariant(QVariant::LongLong);
    query.addBindValue(values);
    query.execBatch();
}
} // namespace

// Qt Test runs init and cleanup around every test function and every data row, so each row starts
// with new models on a new fixture and ids from an earlier row mean nothing. A slot named with the
// suffix _data feeds the slot of the same name, whose QFETCH names and types must match its
// columns.
class TestSessionTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void makesNamesSafe_data();
    void makesNamesSafe();
    void addsSession();
    void capacityRule_data();
    void capacityRule();
    void refusesSessionsAtCapacity_data();
    void refusesSessionsAtCapacity();
    void writesDates();
    void renamesSession();
    void listsColumnValues();
    void listsSessions_data();
    void listsSessions();
    void deletesSessions();

private:
    // The fixture hands the models their field manager, publishers and features, so it has to
    // outlive them. m_table points to the session model that init creates and cleanup deletes by
    // hand.
    std::unique_ptr<TablesFixture> m_fixture;
    SessionTableModel* m_table = nullptr;
};

// The fixture comes first because each Initialise call takes pointers from it. The animal and
// weight models are set up as well, since the capacity test limits animals and weights besides
// sessions.
void TestSessionTable::init()
{
    m_fixture = std::make_unique<TablesFixture>(sessionFields());
    QVERIFY(m_fixture->isOpen());
    AnimalTableModel::Initialise(nullptr, m_fixture->fieldManager(), m_fixture->fat(), m_fixture->animalPublisher(),
                                 &m_fixture->features);
    m_table = SessionTableModel::Initialise(m_fixture->fieldManager(), &m_fixture->features, nullptr);
    WeightTableModel::Initialise(nullptr, m_fixture->fieldManager(), m_fixture->fat(), m_fixture->weightPublisher(),
                                 nullptr, &m_fixture->features);
    // The returned pointer, the static instance and the object found by name through the naming
    // service must all be the same model.
    QCOMPARE(SessionTableModel::_instance, m_table);
    QCOMPARE(INamingService::instance()->resolve(QStringLiteral("SessionTableModel")), m_table);
}

// Takes things down in the reverse order of init, models before the fixture whose objects they
// were given.
void TestSessionTable::cleanup()
{
    delete WeightTableModel::_instance;
    delete m_table;
    m_table = nullptr;
    delete AnimalTableModel::m_instance;
    // Deleting the model must also clear the static pointer, or the next init would start with a
    // pointer to a dead object.
    QVERIFY(!SessionTableModel::_instance);
    m_fixture.reset();
}

void TestSessionTable::makesNamesSafe_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("safe");

    QTest::newRow("path-like") << "a/b:c.d" << "a_b_c_d";
    // Each of the 20 characters turns into an underscore of its own. Runs are not merged, so the
    // name keeps its length.
    QTest::newRow("only forbidden") << "\\/:.,[]{})(!;\"'*?<>|" << QString(20, QLatin1Char('_'));
    // An empty name stays empty and is still accepted as a session.
    QTest::newRow("empty") << "" << "";
    QTest::newRow("allowed characters") << "Paddock 3 - ewes & lambs" << "Paddock 3 - ewes & lambs";
}

// Checks the cleaning function alone and then through addSessionRecord, which has to store the
// cleaned name without help from its caller.
void TestSessionTable::makesNamesSafe()
{
    QFETCH(QString, name);
    QFETCH(QString, safe);
    QCOMPARE(SessionTableModel::validateSessionName(name), safe);
    const qint64 id = m_table->addSessionRecord(name);
    QVERIFY(id >= 0);
    QCOMPARE(m_table->getSessionName(id), safe);
}

void TestSessionTable::addsSession()
{
    QSignalSpy inserted(m_fixture->sessionPublisher(), &DatabaseTableEventPublisher::rowInserted);
    // Taken before the insert. The stored start, in whole seconds, must lie between this and the
    // time read after it.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const qint64 id = m_table->addSessionRecord(QStringLiteral("Weaning"));
    QVERIFY(id >= 0);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(0).toLongLong(), id);
    // The flag is stored as the text false and not as the number 0.
    QCOMPARE(storedSession(id, QStringLiteral("sessiondirty")).toString(), QStringLiteral("false"));
    const qint64 start = storedSession(id, QStringLiteral("sessionstartdate")).toLongLong();
    QVERIFY(start >= before && start <= QDateTime::currentSecsSinceEpoch());
    // These columns must hold NULL. The column name is passed as the message, so a failure tells
    // which one was filled.
    for (const char* column : {"sessionstarttime", "sessionenddate", "sessionendtime", "sessionnote"})
        QVERIFY2(storedSession(id, QLatin1String(column)).isNull(), column);
    QCOMPARE(storedSession(id, QStringLiteral("sessioncount")).toInt(), 0);
    QCOMPARE(m_table->getRowCount(), 1);
}

// The limits are exclusive: 999 sessions still allow a new one, 1000 do not. Each row at a limit
// leaves the other three figures at 0, so its refusal can come from that one figure alone.
void TestSessionTable::capacityRule_data()
{
    QTest::addColumn<int>("sessions");
    QTest::addColumn<int>("animals");
    QTest::addColumn<int>("weights");
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("just below every limit") << 999 << 99999 << 999999 << 99999999 << true;
    QTest::newRow("sessions at limit") << 1000 << 0 << 0 << 0 << false;
    QTest::newRow("animals at limit") << 0 << 100000 << 0 << 0 << false;
    QTest::newRow("weights at limit") << 0 << 0 << 1000000 << 0 << false;
    QTest::newRow("file at limit") << 0 << 0 << 0 << 100000000 << false;
    // A size of -1 lies below the limit, so a file whose size cannot be read does not block new
    // sessions.
    QTest::newRow("unreadable file size") << 0 << 0 << 0 << -1 << true;
}

// The figures are passed in directly, so large counts are tested without creating any rows.
void TestSessionTable::capacityRule()
{
    QFETCH(int, sessions);
    QFETCH(int, animals);
    QFETCH(int, weights);
    QFETCH(int, fileSize);
    QFETCH(bool, allowed);
    QCOMPARE(m_table->satisfyStartNewSessionConditions(sessions, animals, weights, fileSize), allowed);
}

void TestSessionTable::refusesSessionsAtCapacity_data()
{
    QTest::addColumn<QString>("limited");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("added");
    QTest::addColumn<bool>("spread");

    // Two sessions, three animals and four weight records exist; spread,
    // the weight records' ids lie further apart than the limit.
    QTest::newRow("sessions below") << "sessions" << 3 << true << false;
    // The limit is the count at which adding stops. With two sessions present, a limit of 3 lets
    // the third in and a limit of 2 refuses it.
    QTest::newRow("sessions at") << "sessions" << 2 << false << false;
    QTest::newRow("animals below") << "animals" << 4 << true << false;
    QTest::newRow("animals at") << "animals" << 3 << false << false;
    QTest::newRow("weights below") << "weights" << 5 << true << false;
    QTest::newRow("weights at") << "weights" << 4 << false << false;
    // Records are counted, not ids. The ids 1, 2, 500 and 1000 are four records, so a limit of 5
    // still admits the session although the highest id is 1000.
    QTest::newRow("weights below, ids spread") << "weights" << 5 << true << true;
    QTest::newRow("weights at, ids spread") << "weights" << 4 << false << true;
}

void TestSessionTable::refusesSessionsAtCapacity()
{
    QFETCH(QString, limited);
    QFETCH(int, limit);
    QFETCH(bool, added);
    QFETCH(bool, spread);
    QVERIFY(m_table->addSessionRecord(QStringLiteral("one")) >= 0);
    QVERIFY(m_table->addSessionRecord(QStringLiteral("two")) >= 0);
    insertRows(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName, 3);
    // Session ids 1 and 2 are those a new table gives the two sessions above.
    QVERIFY(TestDb::exec(spread ? QStringLiteral("INSERT INTO WeightTable (rowid, sessionid) VALUES (1, 1), (2, 1), "
                                                 "(500, 2), (1000, 2)")
                                : QStringLiteral("INSERT INTO WeightTable (sessionid) VALUES (1), (1), (2), (2)")));
    // The limit is set after the setup, as a limit of 2 sessions or 3 animals could otherwise
    // interfere with it. The model was given a pointer to these features, so the change counts at
    // the next call.
    TestFeatures& features = m_fixture->features;
    (limited == QLatin1String("sessions") ? features.maxSessions
                                           : limited == QLatin1String("animals") ? features.maxAnimals
                                                                                 : features.maxWeights) = limit;
    // Created after the first two sessions, so it counts the third alone. A refused session must
    // not be announced.
    QSignalSpy inserted(m_fixture->sessionPublisher(), &DatabaseTableEventPublisher::rowInserted);
    QCOMPARE(m_table->addSessionRecord(QStringLiteral("three")) >= 0, added);
    QCOMPARE(m_table->getRowCount(), added ? 3 : 2);
    QCOMPARE(inserted.count(), added ? 1 : 0);
}

void TestSessionTable::writesDates()
{
    const qint64 id = m_table->addSessionRecord(QStringLiteral("s"));
    QSignalSpy updated(m_fixture->sessionPublisher(), &DatabaseTableEventPublisher::rowUpdated);
    // A date is stored as the seconds of its local midnight. That number depends on the time zone,
    // so it is computed here and not written out.
    const qint64 midnight = QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();

    QVERIFY(m_table->updateSessionRow(id, QStringLiteral("sessionstartdate"), QStringLiteral("2024-03-05")));
    QCOMPARE(storedSession(id, QStringLiteral("sessionstartdate")).toLongLong(), midnight);
    // The map form writes several columns in one update and announces them together, hence two
    // signals in all after two calls, the second one listing both columns.
    QVERIFY(m_table->updateSessionRow(id, AVMap{{QStringLiteral("sessionenddate"), QStringLiteral("2024-03-05")},
                                                {QStringLiteral("sessionnote"), QStringLiteral("rain")}}));
    QCOMPARE(storedSession(id, QStringLiteral("sessionenddate")).toLongLong(), midnight);
    QCOMPARE(updated.count(), 2);
    QCOMPARE(updated.at(1).at(1).value<QList<QString>>(), QStringList({"sessionenddate", "sessionnote"}));
    // Reading goes the other way: the stored seconds come back as the text 2024-03-05.
    QCOMPARE(m_table->getColValues(QStringLiteral("sessionstartdate"), Qt::AscendingOrder),
             QList<QVariant>{QStringLiteral("2024-03-05")});

    QVERIFY2(!m_table->updateSessionRow(id, QStringLiteral("nosuchcolumn"), 1), "an unknown column is refused");
    QCOMPARE(updated.count(), 2);

    // A text that is no date refuses the whole write: nothing stored, nothing announced.
    QVERIFY(!m_table->updateSessionRow(id, AVMap{{QStringLiteral("sessionenddate"), QStringLiteral("05/03/2024")},
                                                 {QStringLiteral("sessionnote"), QStringLiteral("snow")}}));
    QCOMPARE(storedSession(id, QStringLiteral("sessionenddate")).toLongLong(), midnight);
    QCOMPARE(storedSession(id, QStringLiteral("sessionnote")).toString(), QStringLiteral("rain"));
    QCOMPARE(updated.count(), 2);
}

void TestSessionTable::renamesSession()
{
    const qint64 id = m_table->addSessionRecord(QStringLiteral("old"));
    // Sets the end date to 0, so that the later comparison with the current time can hold only if
    // the rename writes a new one.
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE SessionTable SET sessionenddate = 0")));
    QStringList events;
    // Both handlers note the first column of each update, which is enough to tell the outer update
    // from the inner one.
    connect(m_fixture->sessionPublisher(), &DatabaseTableEventPublisher::rowAboutToUpdate, this,
            [&events](qint64, QList<QString> columns) { events << "about:" + columns.first(); });
    connect(m_fixture->sessionPublisher(), &DatabaseTableEventPublisher::rowUpdated, this,
            [&events](qint64, QList<QString> columns) { events << "updated:" + columns.first(); });
    const qint64 before = QDateTime::currentSecsSinceEpoch();

    // A rename cleans the name as adding does, here x?y to x_y, and also stamps the end date and
    // end time.
    QVERIFY(m_table->updateSessionRow(id, QStringLiteral("sessionname"), QStringLiteral("x?y")));
    QCOMPARE(m_table->getSessionName(id), QStringLiteral("x_y"));
    QVERIFY(storedSession(id, QStringLiteral("sessionenddate")).toLongLong() >= before);
    QVERIFY(QTime::fromString(storedSession(id, QStringLiteral("sessionendtime")).toString(), QStringLiteral("hh:mm:ss")).isValid());
    // A second update runs inside the rename. Its two signals, which begin with sessionstartdate,
    // fall between the two for the name, so a listener hears that the name is updated last.
    QCOMPARE(events, QStringList({"about:sessionname", "about:sessionstartdate", "updated:sessionstartdate",
                                  "updated:sessionname"}));
}

void TestSessionTable::listsColumnValues()
{
    m_table->addSessionRecord(QStringLiteral("a"));
    m_table->addSessionRecord(QStringLiteral("b"));
    QCOMPARE(m_table->getColValues(QStringLiteral("sessionname"), Qt::DescendingOrder),
             (QList<QVariant>{QStringLiteral("b"), QStringLiteral("a")}));
    // A text that is more than a column name gives an empty list.
    QVERIFY(m_table->getColValues(QStringLiteral("sessionname; DROP TABLE x"), Qt::AscendingOrder).isEmpty());
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QString tomorrow = QDate::currentDate().addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
    // value(0) yields an invalid variant for an empty list, so a missing row shows as an empty
    // text in the check and not as an assertion.
    const QString first = m_table->getColValues(QStringLiteral("sessionstartdate"), Qt::AscendingOrder).value(0).toString();
    QVERIFY2(first == today || first == tomorrow, qPrintable(first));
}

void TestSessionTable::listsSessions_data()
{
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("sortColumn"); // empty: no sort term
    QTest::addColumn<QString>("expected"); // rows joined by "|", values by ","

    // A new table numbers the sessions 1 and 2, so descending order puts b first.
    QTest::newRow("names newest first") << QStringList{"sessionid", "sessionname"} << "sessionid" << "2,b|1,a";
    // The constant 0 is accepted in place of a column and returned on each row.
    QTest::newRow("constant column") << QStringList{"0", "sessionname"} << "sessionname" << "0,b|0,a";
    // In a regular expression a dollar sign also matches before a final newline, so a check
    // written that way would let this text pass.
    QTest::newRow("constant with a trailing newline refused") << QStringList{"0\n", "sessionname"} << "sessionname"
                                                              << "";
    QTest::newRow("no sort term fails") << QStringList{"sessionid"} << "" << "";
    // One refused column empties the whole result; the good column next to it is not returned
    // alone.
    QTest::newRow("unknown column refused") << QStringList{"sessionid", "1;DELETE FROM SessionTable"} << "sessionid"
                                            << "";
    QTest::newRow("unknown sort column refused") << QStringList{"sessionid"} << "random()" << "";
}

void TestSessionTable::listsSessions()
{
    QFETCH(QStringList, columns);
    QFETCH(QString, sortColumn);
    QFETCH(QString, expected);
    m_table->addSessionRecord(QStringLiteral("a"));
    m_table->addSessionRecord(QStringLiteral("b"));
    QList<QPair<QString, ISessionList::ORDER>> order;
    if (!sortColumn.isEmpty())
        order.append({sortColumn, ISessionList::DESCENDING});
    // Calls through the const interface, so the listing must work without the concrete model type.
    const ISessionList* list = m_table;
    QStringList rows;
    for (const QList<QVariant>& row : list->getSessions(columns, order))
        rows << SqlUtils::convertToStrList(row).join(QLatin1Char(','));
    // No rows join to an empty text, so an empty expectation means that nothing was listed.
    QCOMPARE(rows.join(QLatin1Char('|')), expected);
    // Both sessions must still exist, which shows that the DELETE passed as a column was not run.
    QCOMPARE(m_table->getRowCount(), 2);
}

void TestSessionTable::deletesSessions()
{
    const qint64 id = m_table->addSessionRecord(QStringLiteral("a"));
    QSignalSpy aboutToDelete(m_fixture->sessionPublisher(), &DatabaseTableEventPublisher::rowAboutToDelete);
    // Deleting an unknown id counts as success and leaves the other sessions alone.
    QVERIFY(m_table->deleteSessionRecord(9999));
    QCOMPARE(m_table->getRowCount(), 1);
    QVERIFY(m_table->deleteSessionRecord(id));
    QCOMPARE(m_table->getRowCount(), 0);
    // Neither call emits rowAboutToDelete, so a listener cannot learn of a deleted session from
    // that signal.
    QCOMPARE(aboutToDelete.count(), 0);
}

// Creates an application object without a GUI, so no widgets may be used in these tests. The moc
// file is included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestSessionTable)
#include "tst_sessiontable.moc"
