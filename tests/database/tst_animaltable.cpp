// QUORVEL_TEST_TIMEZONES
#include "animals/fixtagundosource.h"
#include "database/animaltablemodel.h"
#include "startup/quorvelapp.h"

#include "statementcount.h"
#include "tables_fixture.h"

#include <QtTest>

#include <memory>

namespace {
using F = IFieldAttributeTable;

const QString kAnimal = Database::kAnimalTableName;

// The fields the fixture starts with. After the type come up to three flags: the field is an ID,
// the ID may be shared by several animals, the field is deleted. So eid and vid must be unique,
// atf0001 is an ID that may repeat, and atf0002 is deleted while its column still exists. Changing
// a flag here changes which rule the tests below exercise.
QList<FieldRow> animalFields()
{
    return {
        {QStringLiteral("eid"), kAnimal, F::kGeneralFieldType, true, false},
        {QStringLiteral("vid"), kAnimal, F::kGeneralFieldType, true, false},
        {QStringLiteral("breed"), kAnimal},
        {QStringLiteral("dob"), kAnimal, F::kDateFieldType},
        {QStringLiteral("dameid"), kAnimal, F::kRelationalFieldType},
        {QStringLiteral("damvid"), kAnimal, F::kRelationalFieldType},
        // A tag that may be shared: an ID whose changes can be undone.
        {QStringLiteral("atf0001"), kAnimal, F::kGeneralFieldType, true, true},
        {QStringLiteral("atf0002"), kAnimal, F::kGeneralFieldType, false, false, true},
        {QStringLiteral("atf0003"), kAnimal, F::kNumericFieldType},
    };
}

// Reads the column straight from the database, past the model, so a test sees what was really
// stored and not a converted value.
QVariant stored(qint64 id, const QString& column)
{
    return TestDb::value(QStringLiteral("SELECT %1 FROM AnimalTable WHERE animalid = %2").arg(column).arg(id));
}

// Announcements of the AnimalTable publisher, as "kind:id:columns".
class PublisherLog : public QObject
{
public:
    explicit PublisherLog(DatabaseTableEventPublisher* publisher)
    {
        // The log is the context object of these connections, so they end with it. Signals arrive
        // directly in the same thread, which means the list is complete, and in order, as soon as
        // the table's call returns.
        connect(publisher, &DatabaseTableEventPublisher::rowInserted, this,
                [this](qint64 id) { events << QStringLiteral("inserted:%1").arg(id); });
        connect(publisher, &DatabaseTableEventPublisher::rowAboutToDelete, this,
                [this](qint64 id) { events << QStringLiteral("aboutToDelete:%1").arg(id); });
        connect(publisher, &DatabaseTableEventPublisher::rowDeleted, this,
                [this](qint64 id) { events << QStringLiteral("deleted:%1").arg(id); });
        connect(publisher, &DatabaseTableEventPublisher::rowAboutToUpdate, this,
                [this](qint64 id, QList<QString> columns) { events << entry("aboutToUpdate", id, columns); });
        connect(publisher, &DatabaseTableEventPublisher::rowUpdated, this,
                [this](qint64 id, QList<QString> columns) { events << entry("updated", id, columns); });
    }
    QStringList events;

private:
    // For example "updated:3:dameid,damvid" for animal 3; the columns stay in the order in which
    // the publisher names them.
    static QString entry(const char* kind, qint64 id, const QList<QString>& columns)
    {
        return QStringLiteral("%1:%2:%3").arg(QLatin1String(kind)).arg(id).arg(QStringList(columns).join(QLatin1Char(',')));
    }
};
} // namespace

// Tests AnimalTableModel through three views of the same write: its return value, the row read
// back with stored(), and the signals of the publisher and the model. Set-up data goes in by raw
// SQL, which causes no checks and no signals, and logs and spies are made after it, so they hold
// just the effects of the call under test. Many tests come in pairs, where a _data() function
// supplies the rows and each row gets its own init() and cleanup().
class TestAnimalTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void findsAnimalsByIdIgnoringCase_data();
    void findsAnimalsByIdIgnoringCase();
    void duplicateIdRule_data();
    void duplicateIdRule();
    void refusesDuplicateInOneColumn();
    void writesAcceptedColumnsOfSeveral();
    void recordsFixTagUndo_data();
    void recordsFixTagUndo();
    void convertsDates_data();
    void convertsDates();
    void refusesValuesFieldsCannotHold_data();
    void refusesValuesFieldsCannotHold();
    void leavesOutDeletedFields();
    void addsAnimals();
    void refusesAnimalsAtCapacity_data();
    void refusesAnimalsAtCapacity();
    void capacityCountsOnlyNearTheLimit();
    void capacitySeesOtherWriters_data();
    void capacitySeesOtherWriters();
    void deletesAnimals();
    void offspringFollowTheirDam();
    void offspringLinksFollowOnlyIdChanges_data();
    void offspringLinksFollowOnlyIdChanges();
    void damAndOffspringChangeTogether_data();
    void damAndOffspringChangeTogether();
    void offspringMatchIdsExactly_data();
    void offspringMatchIdsExactly();
    void newEidReachesOffspringLinkedByVid();
    void noDamLinksNoOffspring();

private:
    qint64 addAnimal(const QString& eid, const QString& vid = QString());

    std::unique_ptr<TablesFixture> m_fixture;
    std::unique_ptr<QObject> m_appParent;
    // Created without a parent and therefore deleted by hand in cleanup(). The class keeps a
    // static pointer to the same object, m_instance.
    AnimalTableModel* m_table = nullptr;
};

// Builds from the bottom up: the fixture with its fields, then the application singleton, then the
// table that uses them.
void TestAnimalTable::init()
{
    // The map says which ID each link to the dam is based on: dameid holds the dam's eid and
    // damvid her vid. Offspring are found and rewritten along these pairs.
    m_fixture = std::make_unique<TablesFixture>(
        animalFields(), QMap<QString, QString>{{QStringLiteral("dameid"), QStringLiteral("eid")},
                                               {QStringLiteral("damvid"), QStringLiteral("vid")}});
    QVERIFY(m_fixture->isOpen());
    m_appParent = std::make_unique<QObject>();
    // The undo state that recordsFixTagUndo() reads is reached through this singleton, so it must
    // exist before a tag is written.
    Singleton<QuorvelApp>::construct(m_appParent.get());
    m_table = AnimalTableModel::Initialise(nullptr, m_fixture->fieldManager(), m_fixture->fat(),
                                           m_fixture->animalPublisher(), &m_fixture->features);
    QCOMPARE(AnimalTableModel::m_instance, m_table);
}

// Undoes init() in reverse order, so that nothing outlives what it was built on.
void TestAnimalTable::cleanup()
{
    delete m_table;
    m_table = nullptr;
    // The static pointer must be cleared with the object; otherwise the next test would start with
    // a pointer to a deleted table.
    QVERIFY(!AnimalTableModel::m_instance);
    delete &Singleton<QuorvelApp>::instance();
    m_appParent.reset();
    m_fixture.reset();
}

// Adds a row through the model, so the capacity rule applies, and then sets both IDs by raw SQL,
// without duplicate check, undo or announcement. A VID left out is stored as empty text, not NULL,
// because the null string is placed between quotes. A negative result means that no animal was
// added and nothing was written.
qint64 TestAnimalTable::addAnimal(const QString& eid, const QString& vid)
{
    const qint64 id = m_table->addAnimalRecord();
    if (id >= 0) {
        TestDb::exec(QStringLiteral("UPDATE AnimalTable SET eid = '%1', vid = '%2' WHERE animalid = %3")
                         .arg(eid, vid).arg(id));
    }
    return id;
}

void TestAnimalTable::findsAnimalsByIdIgnoringCase_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("animal"); // 0 none, 1 first, 2 second

    QTest::newRow("eid same case") << "eid" << "ABC" << 1;
    QTest::newRow("eid lower finds upper") << "eid" << "abc" << 1;
    QTest::newRow("vid mixed case") << "vid" << "v-7x" << 2;
    QTest::newRow("empty eid never matches") << "eid" << "" << 0;
    QTest::newRow("unknown eid") << "eid" << "ABD" << 0;
    // "A%" would find "ABC" if the value were used as a LIKE pattern.
    QTest::newRow("pattern is no wildcard") << "eid" << "A%" << 0;
}

// The lookups ignore letter case and return -1 when no animal matches.
void TestAnimalTable::findsAnimalsByIdIgnoringCase()
{
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(int, animal);
    const qint64 first = addAnimal(QStringLiteral("ABC"), QString());
    const qint64 second = addAnimal(QString(), QStringLiteral("V-7X"));
    // Makes sure an animal with an empty EID exists, so the row with the empty value shows that
    // the lookup turns it down and not just that there was nothing to find.
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE AnimalTable SET eid = '' WHERE animalid = %1").arg(second)));
    const qint64 expected = animal == 1 ? first : animal == 2 ? second : -1;
    const qint64 found = column == QLatin1String("eid") ? m_table->lookupByEid(value) : m_table->lookupByVid(value);
    QCOMPARE(found, expected);
    // The EID comes back in the case in which it was stored.
    QCOMPARE(m_table->eidForAnimal(first), QStringLiteral("ABC"));
}

void TestAnimalTable::duplicateIdRule_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("animal"); // -1 no animal yet, 0 the first, 1 the second
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("duplicate");

    // "e2" clashes with the second animal's "E2": duplicates are found without regard to case.
    QTest::newRow("another animal's eid") << "eid" << 0 << "e2" << true;
    // The animal's own row does not count, so an ID can be rewritten in another case.
    QTest::newRow("own eid in another case") << "eid" << 1 << "e2" << false;
    // E2 does exist, but for the id -1 the answer is still no duplicate.
    QTest::newRow("no animal yet") << "eid" << -1 << "E2" << false;
    QTest::newRow("empty value") << "eid" << 0 << "" << false;
    QTest::newRow("new value") << "eid" << 0 << "E9" << false;
    QTest::newRow("field allowing duplicates") << "atf0001" << 0 << "T2" << false;
    QTest::newRow("not an ID field") << "breed" << 0 << "Angus" << false;
}

// A value is a duplicate only if the field is an ID that may not be shared, the value is not
// empty, and a different animal holds it.
void TestAnimalTable::duplicateIdRule()
{
    QFETCH(QString, column);
    QFETCH(int, animal);
    QFETCH(QString, value);
    QFETCH(bool, duplicate);
    const QList<qint64> ids{addAnimal(QStringLiteral("E1")), addAnimal(QStringLiteral("E2"))};
    // There is no WHERE, so both animals get the same tag and breed. The rows for atf0001 and
    // breed thus ask about values another animal really has, and are let through because of the
    // field.
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE AnimalTable SET atf0001 = 'T2', breed = 'Angus'")));
    const qint64 id = animal < 0 ? -1 : ids.at(animal);
    QCOMPARE(m_table->isExistingId(id, m_fixture->fieldManager()->getField(column, false), value), duplicate);
}

// A refused duplicate is not a failed write. The call returns true and the usual pair of
// announcements is sent, but the old value stays and duplicateId reports the animal together with
// the refused column and value as they were given.
void TestAnimalTable::refusesDuplicateInOneColumn()
{
    const qint64 first = addAnimal(QStringLiteral("E1"));
    const qint64 second = addAnimal(QStringLiteral("E2"));
    PublisherLog log(m_fixture->animalPublisher());
    QSignalSpy refused(m_table, &AnimalTableModel::duplicateId);

    QVERIFY(m_table->updateEID(first, QStringLiteral("e2")));
    QCOMPARE(stored(first, QStringLiteral("eid")).toString(), QStringLiteral("E1"));
    QCOMPARE(log.events, QStringList({QStringLiteral("aboutToUpdate:%1:eid").arg(first),
                                      QStringLiteral("updated:%1:eid").arg(first)}));
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.at(0).at(0).toLongLong(), first);
    QCOMPARE(refused.at(0).at(1).value<AVMap>(), (AVMap{{QStringLiteral("eid"), QStringLiteral("e2")}}));
    Q_UNUSED(second)
}

// Only the duplicate column is held back: eid keeps E1 while vid and breed are written. This
// differs from a value a field cannot hold, which stops the whole write.
void TestAnimalTable::writesAcceptedColumnsOfSeveral()
{
    const qint64 first = addAnimal(QStringLiteral("E1"));
    addAnimal(QStringLiteral("E2"));
    PublisherLog log(m_fixture->animalPublisher());
    QSignalSpy refused(m_table, &AnimalTableModel::duplicateId);

    const AVMap values{{QStringLiteral("eid"), QStringLiteral("E2")},
                       {QStringLiteral("vid"), QStringLiteral("V1")},
                       {QStringLiteral("breed"), QStringLiteral("Angus")}};
    QVERIFY(m_table->updateAnimalRow(first, values));
    QCOMPARE(stored(first, QStringLiteral("eid")).toString(), QStringLiteral("E1"));
    QCOMPARE(stored(first, QStringLiteral("vid")).toString(), QStringLiteral("V1"));
    QCOMPARE(stored(first, QStringLiteral("breed")).toString(), QStringLiteral("Angus"));
    // The announcements name all three columns, the refused eid too, and in name order whatever
    // order the values were listed in.
    QCOMPARE(log.events, QStringList({QStringLiteral("aboutToUpdate:%1:breed,eid,vid").arg(first),
                                      QStringLiteral("updated:%1:breed,eid,vid").arg(first)}));
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.at(0).at(1).value<AVMap>(), (AVMap{{QStringLiteral("eid"), QStringLiteral("E2")}}));
}

void TestAnimalTable::recordsFixTagUndo_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("undoValue");

    // With no tag before, the undo keeps the new value X. The two rows below keep A, the value
    // that would be lost.
    QTest::newRow("tag saved") << "" << "X" << int(IdSaved) << "X";
    QTest::newRow("tag deleted") << "A" << "" << int(IdDeleted) << "A";
    QTest::newRow("tag changed") << "A" << "B" << int(TagChanged) << "A";
}

// The kind of undo follows from which side is empty: nothing to X is a save, A to nothing a
// deletion, A to B a change. It is recorded for an ID field that may be shared, here atf0001.
void TestAnimalTable::recordsFixTagUndo()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, type);
    QFETCH(QString, undoValue);
    const qint64 id = addAnimal(QStringLiteral("E1"));
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE AnimalTable SET atf0001 = '%1'").arg(before)));
    FixTagUndoSource* undo = Singleton<QuorvelApp>::instance().fixTagUndoSource();
    // Starts from an empty state, so that what is read below comes from the single write that
    // follows.
    undo->clear();

    QVERIFY(m_table->updateAnimalRow(id, QStringLiteral("atf0001"), after));
    QCOMPARE(int(undo->getUndoCurrentState()), type);
    QCOMPARE(undo->getAnimalId(), id);
    QCOMPARE(undo->getUndoData(), (AVMap{{QStringLiteral("atf0001"), undoValue}}));

    // A plain ID field records nothing.
    undo->clear();
    // eid is an ID too, but one that may not be shared, and so leaves the undo state at NoUndo.
    QVERIFY(m_table->updateEID(id, QStringLiteral("E5")));
    QCOMPARE(undo->getUndoCurrentState(), NoUndo);
}

void TestAnimalTable::convertsDates_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expectedStored");
    QTest::addColumn<QVariant>("expectedRead");

    const QDate day(2023, 4, 5);
    // A date is stored as the seconds since 1970 of its local midnight. For 5 April 2023 that is
    // 1680652800 under UTC and 7200 less in a zone two hours ahead, so the expected number is
    // worked out in the zone the test runs in.
    const qint64 midnight = QDateTime(day, QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
    QTest::newRow("ISO date") << QVariant("2023-04-05") << QVariant(midnight) << QVariant(day);
    // The time of day is dropped before storing: 18:30 gives the same number as the plain date.
    QTest::newRow("ISO date-time keeps the day") << QVariant("2023-04-05T18:30:00") << QVariant(midnight)
                                                  << QVariant(day);
    QTest::newRow("QDate") << QVariant(day) << QVariant(midnight) << QVariant(day);
    // Empty text clears the date: NULL is stored, not 0, which would be a day in 1970.
    QTest::newRow("empty text") << QVariant("") << QVariant() << QVariant();
}

// Checks the conversion both ways: the number in the database, and the QDate that comes back from
// getAllDataOfAvailableColumns().
void TestAnimalTable::convertsDates()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, expectedStored);
    QFETCH(QVariant, expectedRead);
    const qint64 id = addAnimal(QStringLiteral("E1"));

    QVERIFY(m_table->updateAnimalRow(id, QStringLiteral("dob"), value));
    const QVariant raw = stored(id, QStringLiteral("dob"));
    // Compared first, because a NULL turns into 0 as a number and could pass for a real time.
    QCOMPARE(raw.isNull(), expectedStored.isNull());
    if (!expectedStored.isNull())
        QCOMPARE(raw.toLongLong(), expectedStored.toLongLong());
    QCOMPARE(m_table->getAllDataOfAvailableColumns(id).value(QStringLiteral("dob")), expectedRead);

    // The generic path writes what it is given.
    QVERIFY(m_table->updateOneField(id, QStringLiteral("dob"), QStringLiteral("2023-04-05")));
    QCOMPARE(stored(id, QStringLiteral("dob")).toString(), QStringLiteral("2023-04-05"));
}

void TestAnimalTable::refusesValuesFieldsCannotHold_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("day/month/year date") << "dob" << QVariant("05/03/2024");
    QTest::newRow("words for a date") << "dob" << QVariant("5th April");
    // 1e400 lies beyond the largest double, about 1.8e308, so no finite number can stand for it.
    QTest::newRow("number overflowing to infinity") << "atf0003" << QVariant("1e400");
    QTest::newRow("not a number") << "atf0003" << QVariant("nan");
    QTest::newRow("infinity") << "atf0003" << QVariant("-inf");
    // The same refusal for a value that arrives as a double and not as text.
    QTest::newRow("infinite double") << "atf0003" << QVariant(qInf());
}

// A value that cannot be held stops the write before anything is announced or stored, and the call
// returns false. Both forms of updateAnimalRow(), with a map and with a single column, have to
// keep this rule.
void TestAnimalTable::refusesValuesFieldsCannotHold()
{
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    const qint64 id = addAnimal(QStringLiteral("E1"));
    // Known values in the columns concerned, so that a partial write would show: 86400 seconds is
    // one day after the start of 1970.
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE AnimalTable SET dob = 86400, atf0003 = '12', breed = 'Angus'")));
    PublisherLog log(m_fixture->animalPublisher());

    // The whole write is refused: the other column keeps its value too.
    const AVMap values{{column, value}, {QStringLiteral("breed"), QStringLiteral("Hereford")}};
    QVERIFY(!m_table->updateAnimalRow(id, values));
    QVERIFY(!m_table->updateAnimalRow(id, column, value));
    QCOMPARE(stored(id, QStringLiteral("dob")).toLongLong(), qint64(86400));
    QCOMPARE(stored(id, QStringLiteral("atf0003")).toString(), QStringLiteral("12"));
    QCOMPARE(stored(id, QStringLiteral("breed")).toString(), QStringLiteral("Angus"));
    // No aboutToUpdate either, unlike the refused duplicate, which is announced as usual.
    QCOMPARE(log.events, QStringList());

    // Text that is no number at all is no concern of this check.
    QVERIFY(m_table->updateAnimalRow(id, QStringLiteral("atf0003"), QStringLiteral("about 40")));
    QCOMPARE(stored(id, QStringLiteral("atf0003")).toString(), QStringLiteral("about 40"));
}

// The deleted field's value is still in the row. getAllDataOfAvailableColumns() leaves the field
// out, while getAnimalData() still returns it, so the two must not be swapped for one another.
void TestAnimalTable::leavesOutDeletedFields()
{
    const qint64 id = addAnimal(QStringLiteral("E1"));
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE AnimalTable SET atf0002 = 'kept', breed = 'Angus'")));
    const AVMap data = m_table->getAllDataOfAvailableColumns(id);
    QVERIFY(!data.contains(QStringLiteral("atf0002")));
    QCOMPARE(data.value(QStringLiteral("breed")).toString(), QStringLiteral("Angus"));
    QCOMPARE(m_table->getAnimalData(id).value(QStringLiteral("atf0002")).toString(), QStringLiteral("kept"));
}

// For each animal the publisher's rowInserted comes before the model's newAnimal, and both are
// sent before addAnimalRecord() returns. Ids grow from one animal to the next.
void TestAnimalTable::addsAnimals()
{
    QStringList order;
    connect(m_fixture->animalPublisher(), &DatabaseTableEventPublisher::rowInserted, this,
            [&order](qint64 id) { order << QStringLiteral("inserted:%1").arg(id); });
    connect(m_table, &AnimalTableModel::newAnimal, this,
            [&order](qint64 id) { order << QStringLiteral("newAnimal:%1").arg(id); });
    const qint64 first = m_table->addAnimalRecord();
    const qint64 second = m_table->addAnimalRecord();
    QVERIFY(first >= 0);
    QVERIFY(second > first);
    QCOMPARE(order, QStringList({QStringLiteral("inserted:%1").arg(first), QStringLiteral("newAnimal:%1").arg(first),
                                 QStringLiteral("inserted:%1").arg(second),
                                 QStringLiteral("newAnimal:%1").arg(second)}));
    QCOMPARE(m_table->getRowCount(), 2);
}

void TestAnimalTable::refusesAnimalsAtCapacity_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("added");

    QTest::newRow("one below the limit") << 3 << true;
    QTest::newRow("at the limit") << 2 << false;
}

// Two animals exist when the limit is set, so a limit of 3 leaves room for one and a limit of 2
// for none. A refused animal gives a negative id, no row and no rowInserted.
void TestAnimalTable::refusesAnimalsAtCapacity()
{
    QFETCH(int, limit);
    QFETCH(bool, added);
    QVERIFY(m_table->addAnimalRecord() >= 0);
    QVERIFY(m_table->addAnimalRecord() >= 0);
    // The table was given a pointer to these features, so a limit changed later counts from the
    // next call on.
    m_fixture->features.maxAnimals = limit;
    QSignalSpy inserted(m_fixture->animalPublisher(), &DatabaseTableEventPublisher::rowInserted);
    QCOMPARE(m_table->addAnimalRecord() >= 0, added);
    QCOMPARE(m_table->getRowCount(), added ? 3 : 2);
    QCOMPARE(inserted.count(), added ? 1 : 0);
}

// Counting all rows for each new animal would slow down adding many, so far from the limit no
// count may be run. Close to it the limit is still exact: with 12 allowed, the 11th and 12th are
// added and the 13th is refused.
void TestAnimalTable::capacityCountsOnlyNearTheLimit()
{
    m_fixture->features.maxAnimals = 12;
    StatementCount counts("COUNT(*) FROM AnimalTable");
    for (int i = 0; i < 10; ++i)
        QVERIFY(m_table->addAnimalRecord() >= 0);
    // Checked after ten animals only; the ones that follow are free to count.
    QCOMPARE(counts.count(), 0);
    QVERIFY(m_table->addAnimalRecord() >= 0);
    QVERIFY(m_table->addAnimalRecord() >= 0);
    QCOMPARE(m_table->addAnimalRecord(), qint64(-1));
    QCOMPARE(m_table->getRowCount(), 12);
}

void TestAnimalTable::capacitySeesOtherWriters_data()
{
    QTest::addColumn<int>("modelAnimals");
    QTest::addColumn<QString>("otherWrite");
    QTest::addColumn<bool>("added");

    // Limit 3.
    QTest::newRow("first animal deleted") << 3 << "DELETE FROM AnimalTable WHERE animalid = 1" << true;
    QTest::newRow("middle animal deleted") << 3 << "DELETE FROM AnimalTable WHERE animalid = 2" << true;
    // One animal from the model and two from the import make three, which is the limit.
    QTest::newRow("animals imported") << 1 << "INSERT INTO AnimalTable (vid) VALUES ('I1'), ('I2')" << false;
    // The new id lies below the ids already there, so watching for higher ids alone would miss
    // this third animal.
    QTest::newRow("animal imported with a low id") << 2 << "INSERT INTO AnimalTable (animalid) VALUES (-5)" << false;
}

// Rows may be written to the table without the model, as raw SQL does here, and the limit must
// hold for the rows really there, not for the ones the model added.
void TestAnimalTable::capacitySeesOtherWriters()
{
    QFETCH(int, modelAnimals);
    QFETCH(QString, otherWrite);
    QFETCH(bool, added);
    m_fixture->features.maxAnimals = 3;
    for (int i = 0; i < modelAnimals; ++i)
        QVERIFY(m_table->addAnimalRecord() >= 0);
    QVERIFY(TestDb::exec(otherWrite));
    QCOMPARE(m_table->addAnimalRecord() >= 0, added);
    // Refused in every case: either the call above filled the last place, or there was none to
    // begin with.
    QCOMPARE(m_table->addAnimalRecord(), qint64(-1));
    QCOMPARE(m_table->getRowCount(), 3);
}

// Deleting an id that does not exist also returns true and sends both announcements, so a listener
// cannot take them as proof that there was such an animal.
void TestAnimalTable::deletesAnimals()
{
    const qint64 id = addAnimal(QStringLiteral("E1"));
    PublisherLog log(m_fixture->animalPublisher());
    QVERIFY(m_table->deleteAnimalRecord(id));
    QVERIFY(m_table->deleteAnimalRecord(9999));
    QCOMPARE(m_table->getRowCount(), 0);
    QCOMPARE(log.events, QStringList({QStringLiteral("aboutToDelete:%1").arg(id), QStringLiteral("deleted:%1").arg(id),
                                      QStringLiteral("aboutToDelete:9999"), QStringLiteral("deleted:9999")}));
}

// An animal is offspring if either link names the dam: x by her EID, y by her VID in another case.
// E10 merely begins with E1 and must not match. A new EID is written to both offspring, so y gets
// a dameid it did not have before.
void TestAnimalTable::offspringFollowTheirDam()
{
    const qint64 dam = addAnimal(QStringLiteral("E1"), QStringLiteral("D7"));
    const qint64 x = addAnimal(QStringLiteral("X1"));
    const qint64 y = addAnimal(QStringLiteral("Y1"));
    const qint64 other = addAnimal(QStringLiteral("Z1"));
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE AnimalTable SET dameid = 'E1', damvid = '' WHERE animalid = %1").arg(x)));
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE AnimalTable SET dameid = '', damvid = 'd7' WHERE animalid = %1").arg(y)));
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE AnimalTable SET dameid = 'E10' WHERE animalid = %1").arg(other)));
    QCOMPARE(m_table->offspring(dam), (QList<qint64>{x, y}));

    PublisherLog log(m_fixture->animalPublisher());
    QVERIFY(m_table->updateEID(dam, QStringLiteral("E2")));
    QCOMPARE(stored(x, QStringLiteral("dameid")).toString(), QStringLiteral("E2"));
    QCOMPARE(stored(y, QStringLiteral("dameid")).toString(), QStringLiteral("E2"));
    QCOMPARE(stored(other, QStringLiteral("dameid")).toString(), QStringLiteral("E10"));
    // The dam's own pair comes first, then one pair for each offspring in the order offspring()
    // gives. Both link columns are named, although only the EID changed.
    QCOMPARE(log.events, QStringList({QStringLiteral("aboutToUpdate:%1:eid").arg(dam),
                                      QStringLiteral("updated:%1:eid").arg(dam),
                                      QStringLiteral("aboutToUpdate:%1:dameid,damvid").arg(x),
                                      QStringLiteral("updated:%1:dameid,damvid").arg(x),
                                      QStringLiteral("aboutToUpdate:%1:dameid,damvid").arg(y),
                                      QStringLiteral("updated:%1:dameid,damvid").arg(y)}));

    // Emptying the dam's EID empties her offspring's links to it.
    QVERIFY(m_table->updateEID(dam, QString()));
    QVERIFY(stored(x, QStringLiteral("dameid")).isNull());
}

void TestAnimalTable::offspringLinksFollowOnlyIdChanges_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("pairing");

    QTest::newRow("not an ID field") << "breed" << "Angus" << true;
    // atf0001 is an ID, but the fixture bases no link on it; only eid and vid have one.
    QTest::newRow("ID field no link is based on") << "atf0001" << "T9" << true;
    QTest::newRow("pairing not available") << "eid" << "E2" << false;
}

// The offspring's link must stay as it is when the changed column is not the base of a link, or
// when pairing is switched off in the features.
void TestAnimalTable::offspringLinksFollowOnlyIdChanges()
{
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(bool, pairing);
    m_fixture->features.offspringPairing = pairing;
    const qint64 dam = addAnimal(QStringLiteral("E1"), QStringLiteral("D7"));
    const qint64 x = addAnimal(QStringLiteral("X1"));
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE AnimalTable SET dameid = 'E1' WHERE animalid = %1").arg(x)));
    QSignalSpy updated(m_fixture->animalPublisher(), &DatabaseTableEventPublisher::rowUpdated);

    QVERIFY(m_table->updateAnimalRow(dam, column, value));
    QCOMPARE(stored(x, QStringLiteral("dameid")).toString(), QStringLiteral("E1"));
    // One update is the dam's own; a second one would mean that the offspring was rewritten.
    QCOMPARE(updated.count(), 1);
}

void TestAnimalTable::damAndOffspringChangeTogether_data()
{
    QTest::addColumn<QString>("failingColumn");

    QTest::newRow("dam's write fails") << "eid";
    QTest::newRow("offspring's rewrite fails") << "dameid";
}

// The dam's EID and her offspring's links are one change. Whichever statement the database
// refuses, the other must be taken back too, or the offspring would point to an EID no animal has.
void TestAnimalTable::damAndOffspringChangeTogether()
{
    QFETCH(QString, failingColumn);
    const qint64 dam = addAnimal(QStringLiteral("E1"));
    const qint64 x = addAnimal(QStringLiteral("X1"));
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE AnimalTable SET dameid = 'E1' WHERE animalid = %1").arg(x)));
    // The trigger refuses the value E2 in the chosen column, so the same call fails once at the
    // dam's row and once at the offspring's. It is created after the set-up writes, which
    // therefore pass.
    QVERIFY(TestDb::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF %1 ON AnimalTable "
                                        "WHEN NEW.%1 = 'E2' BEGIN SELECT RAISE(ABORT, 'refused'); END")
                             .arg(failingColumn)));
    QSignalSpy updated(m_fixture->animalPublisher(), &DatabaseTableEventPublisher::rowUpdated);

    QVERIFY(!m_table->updateEID(dam, QStringLiteral("E2")));
    QCOMPARE(stored(dam, QStringLiteral("eid")).toString(), QStringLiteral("E1"));
    QCOMPARE(stored(x, QStringLiteral("dameid")).toString(), QStringLiteral("E1"));
    // rowUpdated must not be sent for a change that was taken back.
    QCOMPARE(updated.count(), 0);
}

void TestAnimalTable::offspringMatchIdsExactly_data()
{
    QTest::addColumn<QString>("damEid");
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("found");

    QTest::newRow("same ID") << "E1" << "E1" << true;
    QTest::newRow("letter case ignored") << "E1" << "e1" << true;
    // In a LIKE pattern the underscore stands for any one character, so E_1 would match EX1.
    QTest::newRow("underscore is no wildcard") << "E_1" << "EX1" << false;
    QTest::newRow("percent is no wildcard") << "E%" << "E123" << false;
    // Put into a statement as it is, the quote would end the text and OR 1=1 would match every
    // animal, this calf included.
    QTest::newRow("quote is data") << "E1\" OR 1=1 --" << "E2" << false;
    QTest::newRow("empty ID names no dam") << "" << "" << false;
}

// Finding offspring and rewriting their links must agree on who is offspring. The calf's link
// becomes E9 if it was found, and otherwise keeps its value, even an empty one.
void TestAnimalTable::offspringMatchIdsExactly()
{
    QFETCH(QString, damEid);
    QFETCH(QString, link);
    QFETCH(bool, found);
    const qint64 dam = addAnimal(QStringLiteral("placeholder"));
    // updateOneField() stores the value exactly as given, so odd IDs reach the table without any
    // rule being applied.
    QVERIFY(m_table->updateOneField(dam, QStringLiteral("eid"), damEid));
    const qint64 calf = addAnimal(QStringLiteral("C1"));
    QVERIFY(m_table->updateOneField(calf, QStringLiteral("dameid"), link));
    QCOMPARE(m_table->offspring(dam), found ? QList<qint64>{calf} : QList<qint64>{});

    QVERIFY(m_table->updateEID(dam, QStringLiteral("E9")));
    QCOMPARE(stored(calf, QStringLiteral("dameid")).toString(), found ? QStringLiteral("E9") : link);
}

void TestAnimalTable::newEidReachesOffspringLinkedByVid()
{
    // A dam without an EID is known to her offspring by her VID only.
    const qint64 dam = addAnimal(QString(), QStringLiteral("D7"));
    const qint64 calf = addAnimal(QStringLiteral("C1"));
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE AnimalTable SET dameid = NULL, damvid = 'D7' WHERE animalid = %1").arg(calf)));
    QVERIFY(m_table->updateEID(dam, QStringLiteral("E5")));
    QCOMPARE(stored(calf, QStringLiteral("dameid")).toString(), QStringLiteral("E5"));
    // The calf is now linked by both dameid and damvid and must still be listed once.
    QCOMPARE(m_table->offspring(dam), QList<qint64>{calf});
}

// What makes a column a link to the dam is its relational field type, not its name or content.
// With both columns turned into general fields, a dameid of E1 is ordinary data: it finds no
// offspring and is not rewritten.
void TestAnimalTable::noDamLinksNoOffspring()
{
    const qint64 dam = addAnimal(QStringLiteral("E1"), QStringLiteral("D7"));
    const qint64 calf = addAnimal(QStringLiteral("C1"));
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE AnimalTable SET dameid = 'E1' WHERE animalid = %1").arg(calf)));
    for (const QString& link : {QStringLiteral("dameid"), QStringLiteral("damvid")})
        m_fixture->fat()->setAttribute(link, F::kFieldTypeColumnName, F::kGeneralFieldType);
    QVERIFY(m_table->offspring(dam).isEmpty());
    // Changing the EID still succeeds when there are no link columns to follow it.
    QVERIFY(m_table->updateEID(dam, QStringLiteral("E2")));
    QCOMPARE(stored(calf, QStringLiteral("dameid")).toString(), QStringLiteral("E1"));
}

// No fonts or widgets are used here, so a QCoreApplication is enough and the tests run without a
// display.
QTEST_GUILESS_MAIN(TestAnimalTable)
#include "tst_animaltable.moc"
