/*
 * Checks the field catalogue, an in-memory cache over one database table, by writing through it
 * and then looking from three sides: the same model, a second model built on the same table, and
 * plain SQL. A fresh database with three rows is set up for each test, and the model reads it only
 * when first asked, so a test may still change rows by SQL before that first read. Writes announce
 * themselves through the model's publisher, whose events carry a position in name order rather
 * than a database key. A small listener turns these events into texts that the tests compare.
 */
#include "database/databasetableeventpublisher.h"
#include "database/fieldattributetablemodel.h"

#include "fieldtestdb.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using F = IFieldAttributeTable;

namespace {

// The events of one catalogue, in the order raised, with the row each saw.
struct EventLog : QObject
{
    // The log is the context object of both connections, so they end when it is destroyed. It only
    // borrows the catalogue, which has to outlive it; in the tests the log is a local variable and
    // the catalogue a member, which gives that order.
    explicit EventLog(FieldAttributeTableModel* fat)
        : m_fat(fat)
    {
        connect(fat->publisher(), &DatabaseTableEventPublisher::rowAboutToUpdate, this,
                [this](qint64 id, QList<QString> columns) { record("about", id, columns); });
        connect(fat->publisher(), &DatabaseTableEventPublisher::rowUpdated, this,
                [this](qint64 id, QList<QString> columns) { record("updated", id, columns); });
    }
    // Turns the position into a name and a label by asking the catalogue while the event is being
    // delivered. That works because the slots run directly inside the write: a label changed from
    // VID to Tag gives "about vid VID" and then "updated vid Tag". With queued delivery both texts
    // would show the final state.
    void record(const char* kind, qint64 id, const QList<QString>& columns)
    {
        const QString name = m_fat->fieldNameLookup(id);
        // A field without a label leaves the third part empty, so its text ends in a blank, as in
        // "updated atf0001 ". Expected texts have to include that blank.
        events << QStringLiteral("%1 %2 %3").arg(QLatin1String(kind), name, m_fat->getAttribute(name, F::kLabelNameColumnName));
        // Overwritten by each event, so it describes the latest one only.
        lastColumns = columns;
    }
    FieldAttributeTableModel* m_fat;
    QStringList events;
    QList<QString> lastColumns;
};

// The sixteen columns a loaded row has in the cache. They are sorted because the tests compare
// them with the keys of an attribute map, which come in ascending order. A column added to the
// cache has to be added here too.
QStringList allCachedColumns()
{
    QStringList columns = {F::kFieldNameColumnName,       F::kLabelNameColumnName,      F::kFieldTypeColumnName,
                           F::kLocationColumnName,        F::kListOfValuesColumnName,   F::kIsIDColumnName,
                           F::kMaxNumOfDisplayCharsColumnName, F::kMaxInputLengthColumnName, F::kIsRepeatColumnName,
                           F::kIsAutoIncColumnName,       F::kIsMandatoryColumnName,    F::kIsAutoCalculationColumnName,
                           F::kDescriptionColumnName,     F::kIsNewFieldFlagColumnName, F::kIsDeletedFlagColumnName,
                           F::kDuplicatesAllowedColumnName};
    std::sort(columns.begin(), columns.end());
    return columns;
}

} // namespace

// QtTest runs each private slot as a test, with init() before and cleanup() after it. A slot
// ending in _data supplies the rows for the slot of the same name, which then runs once per row,
// again with a fresh init() and cleanup().
class TestFieldAttributeTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writesThroughAndReadsBack();
    void unknownNamesAreNotErrors();
    void updateOfKnownFieldRaisesBothEventsWithWholeRow();
    void attributeOfUnknownFieldInsertsNameAndColumn();
    void failedUpdateAnswersFalseWithoutUpdatedEvent();
    void unchangedAttributesAreNotWritten();
    void identifiersAreCheckedAndQuoted();
    void addFieldMakesOpenNotNewField();
    void positionsFollowNameOrder();
    void booleanTexts_data();
    void booleanTexts();
    void openAndClosedFieldsByLocation();
    void conditionalColumnConvertsValue();
    void limits_data();
    void limits();
    void setLimitsWritesBothLengths();
    void dateFieldsFollowDateFormatLength();
    void bulkClears();
    void disableOneTrait();
    void blackList_data();
    void blackList();
    void clearCacheSeesRowsWrittenElsewhere();
    void writesDoNotWalkTheCatalogue_data();
    void writesDoNotWalkTheCatalogue();

private:
    // Declared before the model, so that even without cleanup() the model would be destroyed
    // first.
    std::unique_ptr<FieldTestDb> m_db;
    std::unique_ptr<FieldAttributeTableModel> m_fat;
};

// Seeds three rows whose name order fixes their positions: eid is 0, vid is 1 and weight is 2.
// Many expected values below rest on these positions, on the labels and on the count of three.
void TestFieldAttributeTable::init()
{
    m_db = std::make_unique<FieldTestDb>();
    QVERIFY(m_db->isOpen());
    QVERIFY(FieldTestDb::insertRow("eid", "AnimalTable", "generaltype", "EID", "true"));
    QVERIFY(FieldTestDb::insertRow("vid", "AnimalTable", "generaltype", "VID", "true"));
    QVERIFY(FieldTestDb::insertRow("weight", "WeightTable", "numerictype", "Weight"));
    // Building the model does not load the table yet; a position asked for before the first read
    // is -1.
    m_fat = std::make_unique<FieldAttributeTableModel>(nullptr);
}

void TestFieldAttributeTable::cleanup()
{
    // The model goes before the database it works on.
    m_fat.reset();
    m_db.reset();
}

void TestFieldAttributeTable::writesThroughAndReadsBack()
{
    QVERIFY(m_fat->setAttribute("vid", F::kLabelNameColumnName, "Visual tag"));
    // The number 7 goes in as an integer and is read back below as the text "7", because single
    // attributes are answered as text.
    QVERIFY(m_fat->setAttributes("weight", {{F::kDescriptionColumnName, ""}, {F::kMaxInputLengthColumnName, 7}}));
    QCOMPARE(m_fat->getAttribute("vid", F::kLabelNameColumnName), QStringLiteral("Visual tag"));

    // The table holds what the cache holds: a second catalogue reads it back.
    FieldAttributeTableModel reread(nullptr);
    QCOMPARE(reread.getAttribute("vid", F::kLabelNameColumnName), QStringLiteral("Visual tag"));
    QCOMPARE(reread.getAttribute("weight", F::kMaxInputLengthColumnName), QStringLiteral("7"));
    // This value was never written through the model; it comes from the seeded row.
    QCOMPARE(reread.getAttribute("vid", F::kIsIDColumnName), QStringLiteral("true"));
    // An empty text is stored as NULL and reads back empty.
    QVERIFY(FieldTestDb::value("SELECT description FROM FieldAttributeTable WHERE fieldname = 'weight'").isNull());
    QCOMPARE(reread.getAttribute("weight", F::kDescriptionColumnName), QString());
    // The widest data width stays out of the cache.
    QVERIFY(!reread.getAttributes("vid").contains(F::kActualMaxDataWidthColumnName));
    QCOMPARE(reread.getAttributes("vid").keys(), allCachedColumns());
}

// Asking for a name or column the catalogue does not have gives an empty map, an empty text, false
// or -1, and leaves the table as it was.
void TestFieldAttributeTable::unknownNamesAreNotErrors()
{
    QCOMPARE(m_fat->getRowid("eid"), -1); // not yet filled
    QCOMPARE(m_fat->getAttributes("nosuch"), AVMap());
    QCOMPARE(m_fat->getAttribute("nosuch", F::kLabelNameColumnName), QString());
    QCOMPARE(m_fat->getAttribute("eid", "nosuchcolumn"), QString());
    QVERIFY(!m_fat->isRepeatField("nosuch"));
    QVERIFY(!m_fat->isDeletedField("nosuch"));
    QCOMPARE(m_fat->getRowid("nosuch"), -1);
    // The same question gave -1 at the start; the reads in between have loaded the cache.
    // getRowid() does not load it by itself, so a caller needs an earlier read or write before
    // trusting a -1.
    QCOMPARE(m_fat->getRowid("eid"), 0);
    // Disabling an unknown field answers true and does nothing: the count below shows that no row
    // was inserted for it.
    QVERIFY(m_fat->disableOneTrait("nosuch"));
    QCOMPARE(FieldTestDb::value("SELECT count(*) FROM FieldAttributeTable").toInt(), 3);
    QVERIFY(!m_fat->isMandatoryField("eid"));
}

void TestFieldAttributeTable::updateOfKnownFieldRaisesBothEventsWithWholeRow()
{
    // Nothing has been read before this write, yet the first event must already carry the right
    // position and old label, so the write has to load the cache before it raises anything.
    EventLog log(m_fat.get());
    QVERIFY(m_fat->setAttribute("vid", F::kLabelNameColumnName, "Tag"));
    // During the first event the old row is in place, during the second the new.
    QCOMPARE(log.events, (QStringList{"about vid VID", "updated vid Tag"}));
    // One column was written, but the event for a known field names all sixteen, so listeners
    // cannot tell from it which value changed.
    QCOMPARE(QStringList(log.lastColumns), allCachedColumns());
}

// Writing to a name without a row becomes an insert. There is no old row to show, so only the
// second kind of event is raised, and it names just the columns that were written.
void TestFieldAttributeTable::attributeOfUnknownFieldInsertsNameAndColumn()
{
    // Loads the cache first. If it were loaded after the insert, the new row would come from the
    // table with all its columns and the check for two keys would fail.
    m_fat->getAllFields();
    EventLog log(m_fat.get());
    QVERIFY(m_fat->setAttribute("atf0001", F::kIsRepeatColumnName, "true"));
    QCOMPARE(log.events, (QStringList{"updated atf0001 "}));
    QCOMPARE(log.lastColumns, (QList<QString>{"fieldname", "isRepeat"}));
    // Until the cache is loaded again the new row holds just these two entries; table defaults of
    // the other columns are not copied into it.
    QCOMPARE(m_fat->getAttributes("atf0001").keys(), (QList<QString>{"fieldname", "isRepeat"}));
    // The other columns keep their table defaults, except the new-field
    // flag: a row the program writes itself is not one for the next start
    // to place in the layouts.
    QCOMPARE(FieldTestDb::value("SELECT isNewFieldFlag FROM FieldAttributeTable WHERE fieldname = 'atf0001'"),
             QVariant("false"));
    QCOMPARE(FieldTestDb::value("SELECT actualMaxDataWidth FROM FieldAttributeTable WHERE fieldname = 'atf0001'")
                 .toInt(),
             -1);
    QVERIFY(m_fat->isRepeatField("atf0001"));
}

// The first event is raised before the statement runs and the second only after it succeeds. A
// refused update therefore leaves one event, the old label in the cache and false as the answer.
void TestFieldAttributeTable::failedUpdateAnswersFalseWithoutUpdatedEvent()
{
    m_fat->getAllFields();
    // The trigger makes SQLite abort each UPDATE on the table, which gives a reliable failure
    // without touching the connection.
    QVERIFY(FieldTestDb::exec("CREATE TRIGGER refuse BEFORE UPDATE ON FieldAttributeTable "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EventLog log(m_fat.get());
    QVERIFY(!m_fat->setAttribute("vid", F::kLabelNameColumnName, "Tag"));
    QCOMPARE(log.events, (QStringList{"about vid VID"}));
    QCOMPARE(m_fat->getAttribute("vid", F::kLabelNameColumnName), QStringLiteral("VID"));
    // Only an update has been refused at this point, so the message with these words also stands
    // for failed updates.
    QVERIFY(FieldTestDb::logText().contains("failed to add field '"));

    QVERIFY(FieldTestDb::exec("CREATE TRIGGER refuseInsert BEFORE INSERT ON FieldAttributeTable "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // Both ways to insert are tried, addField() and a write to an unknown name. Neither may leave
    // a row in the cache.
    QVERIFY(!m_fat->addField({{F::kFieldNameColumnName, "atf0002"}}));
    QVERIFY(!m_fat->setAttribute("atf0003", F::kLabelNameColumnName, "x"));
    QCOMPARE(m_fat->getRowid("atf0002"), -1);
    // Still the one event from the refused update: a refused insert raises none.
    QCOMPARE(log.events.size(), 1);
}

// A write whose values all equal the cached ones is skipped: it answers true, runs no statement
// and raises no event. One differing value is enough for the write to go ahead.
void TestFieldAttributeTable::unchangedAttributesAreNotWritten()
{
    m_fat->getAllFields();
    // Every statement on the row fails from here on: a write that is left
    // out answers true, one that is tried answers false.
    QVERIFY(FieldTestDb::exec("CREATE TRIGGER refuse BEFORE UPDATE ON FieldAttributeTable "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EventLog log(m_fat.get());
    QVERIFY(m_fat->setAttribute("vid", F::kLabelNameColumnName, "VID"));
    // A flag given as a bool equals its stored text.
    QVERIFY(m_fat->setAttributes("vid", {{F::kIsIDColumnName, true}, {F::kLabelNameColumnName, "VID"}}));
    QCOMPARE(log.events, QStringList());

    // The label is unchanged, but the flag differs, so the update is tried and the trigger refuses
    // it.
    QVERIFY(!m_fat->setAttributes("vid", {{F::kIsIDColumnName, false}, {F::kLabelNameColumnName, "VID"}}));
    QVERIFY(!m_fat->setAttribute("vid", F::kDescriptionColumnName, "Visual tag"));
    // One entry for each of the two writes that were tried, and none for the two that were
    // skipped.
    QCOMPARE(log.events, (QStringList{"about vid VID", "about vid VID"}));
}

// Column names become part of the statement, so a name that is no column of the table is turned
// down before any event is raised. Values take another way and may hold any character.
void TestFieldAttributeTable::identifiersAreCheckedAndQuoted()
{
    EventLog log(m_fat.get());
    QVERIFY(!m_fat->setAttribute("vid", "labelname=labelname; DROP TABLE AnimalTable; --", "x"));
    QVERIFY(!m_fat->setAttributes("vid", {{"nosuchcolumn", 1}}));
    QVERIFY(log.events.isEmpty());
    // The rejected columns have not been added to the cached row either.
    QCOMPARE(m_fat->getAttributes("vid").size(), allCachedColumns().size());
    QCOMPARE(FieldTestDb::value("SELECT count(*) FROM AnimalTable").toInt(), 0);
    // The widest data width is a column of the table: it may be written.
    QVERIFY(m_fat->setAttribute("vid", F::kActualMaxDataWidthColumnName, 12));
    QCOMPARE(FieldTestDb::value("SELECT actualMaxDataWidth FROM FieldAttributeTable WHERE fieldname = 'vid'").toInt(),
             12);
    // A field name is a value: quotes in it are data.
    QVERIFY(m_fat->setAttribute("it's", F::kLabelNameColumnName, "quoted"));
    QCOMPARE(FieldAttributeTableModel(nullptr).getAttribute("it's", F::kLabelNameColumnName), QStringLiteral("quoted"));
}

// A new field needs a name, and it starts open and not new whatever the caller passes for those
// flags.
void TestFieldAttributeTable::addFieldMakesOpenNotNewField()
{
    // Neither an empty map nor one that has only a label is accepted.
    QVERIFY(!m_fat->addField(AVMap()));
    QVERIFY(!m_fat->addField({{F::kLabelNameColumnName, "no name"}}));
    m_fat->getAllFields();
    EventLog log(m_fat.get());
    QVERIFY(m_fat->addField({{F::kFieldNameColumnName, "atf0001"},
                             {F::kLocationColumnName, "AnimalTable"},
                             {F::kLabelNameColumnName, "Paddock"},
                             {F::kIsDeletedFlagColumnName, "true"},
                             {F::kIsRepeatColumnName, true}}));
    // Adding raises the second kind of event twice and the first kind not at all. The label is
    // already in place at the first of them, so a listener has to cope with hearing of the same
    // new row twice.
    QCOMPARE(log.events, (QStringList{"updated atf0001 Paddock", "updated atf0001 Paddock"}));
    // The caller passed "true" for this flag, and it was overruled.
    QCOMPARE(m_fat->getAttribute("atf0001", F::kIsDeletedFlagColumnName), QStringLiteral("false"));
    QCOMPARE(m_fat->getAttribute("atf0001", F::kIsNewFieldFlagColumnName), QStringLiteral("false"));
    // With true as the second argument the seeded eid and vid, which are open as well, are left
    // out.
    QCOMPARE(m_fat->getAllOpenFields("AnimalTable", true), QStringList{"atf0001"});
    // A bool is stored as the text that reads as true after a restart.
    QCOMPARE(FieldTestDb::value("SELECT isRepeat FROM FieldAttributeTable WHERE fieldname = 'atf0001'"),
             QVariant("true"));
}

// A position is the index of a name in ascending order, compared by character code. It is not a
// lasting key: adding a field shifts the ones behind it, so a position must be used before the
// catalogue changes.
void TestFieldAttributeTable::positionsFollowNameOrder()
{
    // Unlike getRowid(), this lookup loads the cache when it is the first call.
    QCOMPARE(m_fat->fieldNameLookup(1), QStringLiteral("vid"));
    QVERIFY(m_fat->addField({{F::kFieldNameColumnName, "Treatments"}}));
    // Upper case sorts first: everything else moves up by one.
    QCOMPARE(m_fat->getRowid("Treatments"), 0);
    // This was 1 before "Treatments" took position 0.
    QCOMPARE(m_fat->getRowid("vid"), 2);
    for (const char* name : {"Treatments", "eid", "vid", "weight"})
        QCOMPARE(m_fat->fieldNameLookup(m_fat->getRowid(name)), QString(name));
    // Four fields occupy 0 to 3, so 4 is the first position past the end; it gives an empty name,
    // as a negative one does.
    QCOMPARE(m_fat->fieldNameLookup(4), QString());
    QCOMPARE(m_fat->fieldNameLookup(-1), QString());
}

// Only the exact lower-case text counts as true. Anything else that may stand in the column, even
// "TRUE" or "1", reads as false.
void TestFieldAttributeTable::booleanTexts_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("isTrue");
    QTest::newRow("true") << "true" << true;
    QTest::newRow("capitals") << "TRUE" << false;
    QTest::newRow("one") << "1" << false;
    QTest::newRow("empty") << "" << false;
}

void TestFieldAttributeTable::booleanTexts()
{
    QFETCH(QString, stored);
    QFETCH(bool, isTrue);
    // The texts go straight into the table, since writing through the model would test its
    // conversion as well. No read has happened yet, so the first check below loads them.
    for (const QString& column : {F::kIsRepeatColumnName, F::kIsAutoIncColumnName, F::kDuplicatesAllowedColumnName,
                                  F::kIsAutoCalculationColumnName, F::kIsDeletedFlagColumnName})
        QVERIFY(FieldTestDb::exec(QStringLiteral("UPDATE FieldAttributeTable SET %1 = '%2' WHERE fieldname = 'vid'")
                                      .arg(column, stored)));
    QCOMPARE(m_fat->isRepeatField("vid"), isTrue);
    QCOMPARE(m_fat->isAutoIncField("vid"), isTrue);
    QCOMPARE(m_fat->isDuplicatesAllowedField("vid"), isTrue);
    QCOMPARE(m_fat->isAutoCalField("vid"), isTrue);
    QCOMPARE(m_fat->isDeletedField("vid"), isTrue);
    QCOMPARE(m_fat->getRepeatFields().contains("vid"), isTrue);
    QCOMPARE(m_fat->getAutoIncFields().contains("vid"), isTrue);
    QCOMPARE(m_fat->getDuplicatesAllowedFields().contains("vid"), isTrue);
    // Neither open nor closed unless the flag is exactly one of the two texts.
    QCOMPARE(m_fat->getAllClosedFields("AnimalTable").contains("vid"), isTrue);
    // With "true" the field is closed; with the other three texts it is in neither list, because
    // open requires the exact text "false". So it is missing here for each data row.
    QVERIFY(!m_fat->getAllOpenFields("AnimalTable", false).contains("vid"));
}

void TestFieldAttributeTable::openAndClosedFieldsByLocation()
{
    // The last argument sets the deleted flag, which makes this the one closed field.
    QVERIFY(FieldTestDb::insertRow("atf0002", "AnimalTable", "", "", "false", "true"));
    QVERIFY(FieldTestDb::insertRow("atf0001", "AnimalTable"));
    QVERIFY(FieldTestDb::insertRow("wtf0001", "WeightTable"));
    // Rows come back in name order and not in the order of insertion, and closed ones are
    // included.
    QCOMPARE(m_fat->getAllFields("AnimalTable"), (QStringList{"atf0001", "atf0002", "eid", "vid"}));
    QCOMPARE(m_fat->getAllOpenFields("AnimalTable", false), (QStringList{"atf0001", "eid", "vid"}));
    QCOMPARE(m_fat->getAllOpenFields("AnimalTable", true), QStringList{"atf0001"});
    QCOMPARE(m_fat->getAllClosedFields("AnimalTable"), QStringList{"atf0002"});
    // The location is compared with regard to case.
    QCOMPARE(m_fat->getAllFields("animaltable"), QStringList());
    // One entry per row with repeats kept: six rows give six entries, not two.
    QCOMPARE(m_fat->getEntireAttributeColumn(F::kLocationColumnName),
             (QStringList{"AnimalTable", "AnimalTable", "AnimalTable", "AnimalTable", "WeightTable", "WeightTable"}));
}

// The form with three arguments returns the first column for those rows whose second column equals
// the given text. No match gives an empty list.
void TestFieldAttributeTable::conditionalColumnConvertsValue()
{
    QVERIFY(m_fat->setAttribute("weight", F::kMaxInputLengthColumnName, 8));
    QCOMPARE(m_fat->getEntireAttributeColumn(F::kFieldNameColumnName, F::kLocationColumnName, "WeightTable"),
             QStringList{"weight"});
    // The given text is converted to the stored integer.
    QCOMPARE(m_fat->getEntireAttributeColumn(F::kFieldNameColumnName, F::kMaxInputLengthColumnName, "8"),
             QStringList{"weight"});
    QCOMPARE(m_fat->getEntireAttributeColumn(F::kFieldNameColumnName, F::kLocationColumnName, "Nowhere"),
             QStringList());
}

// The type is carried as an int so that rows can also hold values outside the enumeration, such as
// 14 and -1. The numbers after it are the expected input length and display length.
void TestFieldAttributeTable::limits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("display");
    QTest::newRow("general") << "generalType" << int(F::GeneralLimits) << 50 << 16;
    QTest::newRow("eid") << "eidType" << int(F::EidLimits) << 16 << 16;
    QTest::newRow("notes") << "notesType" << int(F::NotesLimits) << 128 << 20;
    QTest::newRow("name") << "nameType" << int(F::NameLimits) << 32 << 20;
    QTest::newRow("count") << "cntType" << int(F::GroupCntLimits) << 2 << 2;
    QTest::newRow("index") << "indexType" << int(F::IndexLimits) << 0 << 0;
    // An unknown name falls back to the general limits, 50 and 16, and is not reported as an
    // error.
    QTest::newRow("wrong case is no name") << "GeneralType" << int(F::GeneralLimits) << 50 << 16;
    // There are fourteen types, numbered from 0, so 13 is the last. The empty name tells the test
    // to leave out the checks by name.
    QTest::newRow("beyond the last type") << "" << 14 << 50 << 16;
    QTest::newRow("negative type") << "" << -1 << 50 << 16;
}

void TestFieldAttributeTable::limits()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(int, input);
    QFETCH(int, display);
    const auto limitsType = static_cast<F::LimitsType>(type);
    if (!name.isEmpty()) {
        // The list is the reference: whether a name is accepted has to agree with whether it is in
        // the list, including the row with the wrong case.
        QCOMPARE(m_fat->isLimitsTypeName(name), FieldAttributeTableModel::limitsTypes().contains(name));
        QCOMPARE(int(m_fat->limitsType(name)), type);
    }
    QCOMPARE(m_fat->getLimits(limitsType), F::Limits(input, display));
    QCOMPARE(m_fat->maxInputLength(limitsType), input);
    QCOMPARE(m_fat->maxDisplayLength(limitsType), display);
    QCOMPARE(FieldAttributeTableModel::limitsTypes().size(), 14);
    // These four checks do not depend on the data row. Names of fields are matched with regard to
    // case here too.
    QVERIFY(m_fat->isNameType("sessionname"));
    QVERIFY(!m_fat->isNameType("Sessionname"));
    QVERIFY(m_fat->isEIDType("eid"));
    QVERIFY(!m_fat->isEIDType("vid"));
}

// setLimits() stores both numbers of the chosen type in the field's row, 50 for input and 16 for
// display. Reading them through a second model shows that they reached the table.
void TestFieldAttributeTable::setLimitsWritesBothLengths()
{
    m_fat->setLimits("vid", F::IdLimits);
    FieldAttributeTableModel reread(nullptr);
    QCOMPARE(reread.getAttribute("vid", F::kMaxInputLengthColumnName), QStringLiteral("50"));
    QCOMPARE(reread.getAttribute("vid", F::kMaxNumOfDisplayCharsColumnName), QStringLiteral("16"));
}

void TestFieldAttributeTable::dateFieldsFollowDateFormatLength()
{
    EventLog log(m_fat.get());
    // No seeded field has the date type, so there is nothing to write and nothing to announce.
    m_fat->updateDateFieldDisplayLength(10);
    QVERIFY(log.events.isEmpty());

    QVERIFY(FieldTestDb::insertRow("dob", "AnimalTable", "datetype", "DOB"));
    QVERIFY(FieldTestDb::insertRow("dofstartdate", "AnimalTable", "datetype", "DOF"));
    // The call above has already loaded the cache, so the two rows just inserted by SQL would stay
    // unseen without this.
    m_fat->clearCache();
    // The format has ten characters, which becomes the display length of each date field. The
    // fields are written one after the other in name order, each with its own pair of events.
    m_fat->updateDateFieldDisplayLength(QStringLiteral("dd/MM/yyyy").size());
    QCOMPARE(log.events, (QStringList{"about dob DOB", "updated dob DOB", "about dofstartdate DOF",
                                      "updated dofstartdate DOF"}));
    QCOMPARE(FieldTestDb::column("SELECT maxNumOfDisplayChars FROM FieldAttributeTable WHERE fieldtype = 'datetype'"),
             (QStringList{"10", "10"}));
    // A field of another type keeps its empty display length.
    QCOMPARE(m_fat->getAttribute("eid", F::kMaxNumOfDisplayCharsColumnName), QString());
}

void TestFieldAttributeTable::bulkClears()
{
    QVERIFY(m_fat->setAttribute("eid", F::kIsAutoIncColumnName, "true"));
    QVERIFY(m_fat->setAttribute("vid", F::kIsAutoIncColumnName, "true"));
    QVERIFY(m_fat->setAttribute("vid", F::kIsRepeatColumnName, "true"));
    // eid and vid have just been written and are still listed: writing to an existing row leaves
    // its new-field flag alone, unlike an insert made by the model.
    QCOMPARE(m_fat->getAllNewFields(), (QStringList{"eid", "vid", "weight"}));

    QVERIFY(m_fat->clearAllAutoIncFields());
    QVERIFY(m_fat->getAutoIncFields().isEmpty());
    // Clearing one flag must not touch the other, which vid also had.
    QCOMPARE(m_fat->getRepeatFields(), QStringList{"vid"});
    QVERIFY(m_fat->clearAllAutoRepeatFields());
    // The second call finds nothing left to clear and still answers true.
    QVERIFY(m_fat->clearAllAutoRepeatFields());
    m_fat->clearAllIsNewFieldFlags();
    QVERIFY(m_fat->getAllNewFields().isEmpty());
    // Counts in the table itself, so it also shows that the clears were stored as the exact text
    // "false" in all three rows.
    QCOMPARE(FieldTestDb::value("SELECT count(*) FROM FieldAttributeTable WHERE isNewFieldFlag = 'false' AND "
                                "isAutoInc = 'false' AND isRepeat = 'false'")
                 .toInt(),
             3);
}

// Disabling closes a field by setting its deleted flag; the row stays, as the second model
// confirms.
void TestFieldAttributeTable::disableOneTrait()
{
    QVERIFY(m_fat->disableOneTrait("vid"));
    QVERIFY(m_fat->isDeletedField("vid"));
    QCOMPARE(FieldAttributeTableModel(nullptr).getAllClosedFields("AnimalTable"), QStringList{"vid"});
}

// Each row sets two program features and lists the field names that have to be hidden as a result.
void TestFieldAttributeTable::blackList_data()
{
    QTest::addColumn<bool>("treatments");
    QTest::addColumn<bool>("security");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("log-on on") << true << true << QStringList();
    QTest::newRow("log-on off") << true << false << QStringList{"modified", "userstamp"};
    QTest::newRow("no treatments") << false << true << QStringList{"Treatments"};
}

void TestFieldAttributeTable::blackList()
{
    QFETCH(bool, treatments);
    QFETCH(bool, security);
    QFETCH(QStringList, hidden);
    TestFeatures features;
    features.m_treatments = treatments;
    features.setSecurity(security);
    // The list is worked out from the features passed in, and the check for a single name has to
    // agree with it.
    QCOMPARE(m_fat->blackListedFieldsForDeviceModel(&features), hidden);
    QCOMPARE(m_fat->isFieldBlackListedForDeviceModel("userstamp", &features), hidden.contains("userstamp"));
    QVERIFY(!m_fat->isFieldBlackListedForDeviceModel("Userstamp", &features));
    // Without a features object nothing is hidden.
    QCOMPARE(m_fat->blackListedFieldsForDeviceModel(nullptr), QStringList());
}

void TestFieldAttributeTable::clearCacheSeesRowsWrittenElsewhere()
{
    QCOMPARE(m_fat->getAllFields().size(), 3);
    QVERIFY(FieldTestDb::insertRow("breed", "AnimalTable"));
    // Still three: once loaded, the cache does not notice rows that others insert.
    QCOMPARE(m_fat->getAllFields().size(), 3);
    m_fat->clearCache();
    QCOMPARE(m_fat->getAllFields().size(), 4);
    // "breed" sorts before "eid", so it takes the first position.
    QCOMPARE(m_fat->getRowid("breed"), 0);
}

// The same writes run on a small and a large catalogue, so a cost that grows with its size would
// show in the second row.
void TestFieldAttributeTable::writesDoNotWalkTheCatalogue_data()
{
    QTest::addColumn<int>("stored"); // fields in the catalogue beside the three
    QTest::newRow("small catalogue") << 5;
    QTest::newRow("large catalogue") << 400;
}

// A new drug's fields are written some thirty times; none of those writes
// walks the catalogue to find a field's position, however large it is, and
// the positions the events carry stay those of the name order.
void TestFieldAttributeTable::writesDoNotWalkTheCatalogue()
{
    QFETCH(int, stored);
    // The numbers are padded to three digits, from drug000 on, and all these names sort between
    // the seeded weight, vid or eid and any name starting with a capital.
    for (int i = 0; i < stored; ++i)
        QVERIFY(m_fat->addField({{F::kFieldNameColumnName, QStringLiteral("drug%1").arg(i, 3, 10, QLatin1Char('0'))}}));
    EventLog log(m_fat.get());
    // Taken after the catalogue has been filled, so only the writes below are measured.
    const quint64 walks = m_fat->positionWalks();
    // The two names fall in different places: "ttf0999_dosage" goes between eid and vid, while
    // "Atf0999_product" starts with a capital, goes to the front and shifts every other position.
    for (const QString& name : {QStringLiteral("ttf0999_dosage"), QStringLiteral("Atf0999_product")}) {
        QVERIFY(m_fat->addField({{F::kFieldNameColumnName, name}, {F::kFieldTypeColumnName, "numerictype"}}));
        QVERIFY(m_fat->setAttribute(name, F::kLabelNameColumnName, name.toUpper()));
        QVERIFY(m_fat->setAttribute(name, F::kDescriptionColumnName, "Dose"));
        QVERIFY(m_fat->setAttribute(name, F::kIsRepeatColumnName, true));
    }
    // Equal counts mean that the eight writes, together with the lookups the log makes for their
    // events, needed no walk at all.
    QCOMPARE(m_fat->positionWalks(), walks);
    QCOMPARE(log.events.last(), QStringLiteral("updated Atf0999_product ATF0999_PRODUCT"));
    QVERIFY(log.events.contains(QStringLiteral("updated ttf0999_dosage TTF0999_DOSAGE")));
    // Every position is the one a catalogue read afresh gives.
    FieldAttributeTableModel reread(nullptr);
    // The three seeded fields and the two added above come on top, so 5 stored fields make 10.
    QCOMPARE(reread.getAllFields().size(), stored + 5);
    for (const AVMap& field : reread.getAllFields()) {
        const QString name = field.value(F::kFieldNameColumnName).toString();
        QCOMPARE(m_fat->getRowid(name), reread.getRowid(name));
        QCOMPARE(m_fat->fieldNameLookup(reread.getRowid(name)), name);
    }
    // Positions run from 0 to stored + 4, so this is the first one without a field.
    QCOMPARE(m_fat->fieldNameLookup(stored + 5), QString());
}

QTEST_GUILESS_MAIN(TestFieldAttributeTable)
#include "tst_fieldattributetable.moc"
