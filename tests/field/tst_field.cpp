/*
 * Checks how a Field takes its name, type, lengths, label and flags from its catalogue row, and
 * how its setters write back. A test first puts rows into FieldAttributeTable with plain SQL, then
 * builds a Field over fat() or fetches one from manager(), and compares what it answers. The model
 * behind fat() keeps what it has read, so rows must be in place before the first read or the cache
 * must be cleared. Tests of stored results read through a second FieldAttributeTableModel or
 * direct SQL, so a value held only in memory cannot pass.
 */
#include "database/databasetable.h"
#include "database/databasetableeventpublisher.h"
#include "database/fieldattributetablemodel.h"
#include "field/field.h"
#include "field/fieldmanager.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "platform/simulatedeeprom_sim.h"
#include "settings/settings.h"

#include "fieldtestdb.h"

#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

using F = IFieldAttributeTable;

// Qt Test runs the private slots in order. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row, with init() and cleanup() around each run.
class TestField : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadsItsRow();
    void fieldWithoutRow();
    void fieldsWithoutColumn_data();
    void fieldsWithoutColumn();
    void fieldsWithoutColumnReadInTheLanguage_data();
    void fieldsWithoutColumnReadInTheLanguage();
    void builtFromMap();
    void draftArrowUsesTwoRows();
    void setTypeWritesDisplayLength_data();
    void setTypeWritesDisplayLength();
    void listOfValues();
    void settersWriteThroughAndAnnounce();
    void savedFieldReadsBackAfterRestart();
    void lengths_data();
    void lengths();
    void alignment_data();
    void alignment();
    void editability_data();
    void editability();
    void perDrugParts();
    void categoryAndRepeat_data();
    void categoryAndRepeat();
    void shortLabels();
    void perFieldSettings();
    void debugStream();

private:
    IFieldAttributeTable* fat() { return m_db->app()->fieldAttributeTable(); }
    // The signal tests spy on one call's result and fetch the field through another, so they rely
    // on getting the same manager each time within a test.
    FieldManager* manager() { return m_db->app()->_fieldManager(false); }

    // Owns the database and the app reached through it. Pointers from fat() and manager() must not
    // be kept from one test to the next.
    std::unique_ptr<FieldTestDb> m_db;
};

void TestField::init()
{
    m_db = std::make_unique<FieldTestDb>();
    // A failed check here makes Qt Test skip the test function, so no test runs on a database that
    // did not open.
    QVERIFY(m_db->isOpen());
}

void TestField::cleanup()
{
    // Drops the database before init() makes the next one. Assigning over a live pointer would
    // build the new one first, and two would exist for a moment.
    m_db.reset();
}

void TestField::loadsItsRow()
{
    // The values are picked to show how text is read: the type is spelt 'list of values' where
    // other tests write 'listofvaluetype', and one flag is in capitals.
    QVERIFY(FieldTestDb::exec("INSERT INTO FieldAttributeTable (fieldname, labelname, fieldtype, location, "
                              "listofvalues, isID, maxinputlen, isRepeat, isAutoInc, isAutoCalculation, "
                              "duplicatesallowed, description) VALUES ('atf0001', 'Paddock', 'list of values', "
                              "'AnimalTable', 'North,South', 'true', 12, 'true', 'true', 'TRUE', 'true', 'Where')"));
    const Field field("atf0001", fat());
    QCOMPARE(field.name(), QStringLiteral("atf0001"));
    QCOMPARE(field.dbColumn(), QStringLiteral("atf0001"));
    QCOMPARE(field.longLabel(), QStringLiteral("Paddock"));
    QCOMPARE(field.type(), FieldType::List);
    QCOMPARE(field.location(), FieldLocation::AnimalTable);
    QCOMPARE(field.listOfValues(), (QStringList{"North", "South"}));
    QCOMPARE(field.maxInputLength(), 12);
    QVERIFY(field.isIDType());
    QVERIFY(field.canRepeat());
    QVERIFY(field.canAutoIncrement());
    // The row holds 'TRUE' here, and only the lower-case 'true' counts as set, so the flag reads
    // as false.
    QVERIFY(!field.canAutoCalculate());
    QVERIFY(field.duplicatesAllowed());
    QCOMPARE(field.description(), QStringLiteral("Where"));
    QVERIFY(field.isUserDefined());
    QVERIFY(field.hasAutoIncrementAndPrefixAttribute());
    QVERIFY(!field.deleted());
    QVERIFY(!field.hasNoDBColumn());
}

void TestField::fieldWithoutRow()
{
    // With no row the field still works: its name stands in for the label, type and location are
    // Unknown, no input is allowed (0), yet 16 characters remain for display.
    const Field field("nosuch", fat());
    QCOMPARE(field.longLabel(), QStringLiteral("nosuch"));
    QCOMPARE(field.type(), FieldType::Unknown);
    QCOMPARE(field.location(), FieldLocation::Unknown);
    QCOMPARE(field.maxInputLength(), 0);
    QCOMPARE(field.maxDisplayChars(), 16);
    QVERIFY(!field.isUserEditable());
    // Even when a leading blank is asked for, a field that is not a list gives no entries at all.
    QCOMPARE(field.listOfValues(true, true), QStringList());

    // Some names carry a built-in label and description, so this one has both although no row was
    // inserted for it.
    const Field table(fieldnames::kSessionAnimalDataTable, fat());
    QCOMPARE(table.longLabel(), QStringLiteral("Session animals"));
    QCOMPARE(table.description(), QStringLiteral("Table of recent animals recorded in the session"));
    QVERIFY(!table.hasSetup());
    QVERIFY(field.hasSetup());
}

void TestField::fieldsWithoutColumn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("type");
    QTest::newRow("previous weight") << "@previousweight" << "Previous weight" << int(FieldType::Numeric);
    QTest::newRow("total days") << "@totaldays" << "Days since first weighed" << int(FieldType::Numeric);
    QTest::newRow("treatments") << "Treatments" << "Treatments" << int(FieldType::General);
}

void TestField::fieldsWithoutColumn()
{
    QFETCH(QString, name);
    QFETCH(QString, label);
    QFETCH(int, type);
    // A row of the same name is not read for these.
    QVERIFY(FieldTestDb::insertRow(name, "WeightTable", "datetype", "Stored label"));
    // The row just inserted differs from the expectation in type, location and label, so a field
    // that did read it would fail at least one of the checks below.
    const Field field(name, fat());
    QCOMPARE(field.dbColumn(), QString());
    QVERIFY(field.hasNoDBColumn());
    QCOMPARE(field.longLabel(), label);
    QCOMPARE(int(field.type()), type);
    QCOMPARE(field.location(), FieldLocation::Unknown);
}

namespace {
// Marks every text it is asked for, so that a test sees which texts went
// through the translator.
class FieldLabelMarkingTranslator : public QTranslator
{
public:
    // A QTranslator counts as empty until a file is loaded. This one loads none, so it has to say
    // itself that it holds texts.
    bool isEmpty() const override { return false; }
    // Ignores the context and wraps the source text, so "Previous weight" comes back as "<Previous
    // weight>" whichever class asks for it.
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override
    {
        return QStringLiteral("<%1>").arg(QString::fromUtf8(source));
    }
};
} // namespace

void TestField::fieldsWithoutColumnReadInTheLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::newRow("previous weight") << "@previousweight" << "Previous weight";
    QTest::newRow("total days") << "@totaldays" << "Days since first weighed";
    QTest::newRow("treatments") << "Treatments" << "Treatments";
}

// The fields are made before start-up installs the language: their labels
// are translated where they are shown, also for a field made from a
// catalogue row without a label (the statistics' grouping box offers
// treatments so).
void TestField::fieldsWithoutColumnReadInTheLanguage()
{
    QFETCH(QString, name);
    QFETCH(QString, label);
    const Field byName(name, fat());
    // The label key is present but its text is null, so the field has to fall back on the built-in
    // label for its name, just as byName does.
    const Field fromRow(AVMap{{F::kFieldNameColumnName, name}, {F::kLabelNameColumnName, QString()}}, fat());
    FieldLabelMarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Both labels are fetched while the translator is installed and compared only after it is
    // removed, because a failing QCOMPARE leaves the function at once.
    const QString named = byName.longLabel();
    const QString rowed = fromRow.longLabel();
    QCoreApplication::removeTranslator(&translator);
    // A label translated when the field was made would lack the angle brackets, since both fields
    // are older than the translator.
    const QString marked = QStringLiteral("<%1>").arg(label);
    QCOMPARE(named, marked);
    QCOMPARE(rowed, marked);
}

void TestField::builtFromMap()
{
    // The map wins over what is built in for the name: the label becomes "Drugs" instead of
    // "Treatments" and the type Numeric instead of General. Keys left out of the map are not
    // looked up in the table.
    const Field field(AVMap{{F::kFieldNameColumnName, fieldnames::kTreatments},
                            {F::kLabelNameColumnName, "Drugs"},
                            {F::kFieldTypeColumnName, "numeric"},
                            {F::kLocationColumnName, "WeightTable"},
                            {F::kMaxInputLengthColumnName, "x"},
                            {F::kListOfValuesColumnName, "a,,b"}},
                      fat());
    QCOMPARE(field.dbColumn(), QString());
    // Unlike the same field built by name, this one does not report a missing column, although its
    // dbColumn() is empty too.
    QVERIFY(!field.hasNoDBColumn());
    QCOMPARE(field.longLabel(), QStringLiteral("Drugs"));
    QCOMPARE(field.type(), FieldType::Numeric);
    QCOMPARE(field.location(), FieldLocation::WeightTable);
    // "x" is not a number, so the length falls back to the numeric default of 8.
    QCOMPARE(field.maxInputLength(), 8);
    QCOMPARE(field.listOfValues(), (QStringList{"a", "", "b"}));
    // Nothing was read: the catalogue is still unfilled.
    QCOMPARE(fat()->getRowid(fieldnames::kTreatments), -1);
}

void TestField::draftArrowUsesTwoRows()
{
    // This field is put together from two rows. The label and the repeat flag come from the 'Draft
    // arrow' row, while the column name, the description and the deleted mark come from
    // 'draftdirection'.
    QVERIFY(FieldTestDb::insertRow(fieldnames::kDraftArrow, "WeightTable", "generaltype", "Arrow"));
    QVERIFY(FieldTestDb::exec("UPDATE FieldAttributeTable SET isRepeat = 'true' WHERE fieldname = 'Draft arrow'"));
    QVERIFY(FieldTestDb::insertRow("draftdirection", "WeightTable", "listofvaluetype", "Direction", "false", "true"));
    QVERIFY(FieldTestDb::exec("UPDATE FieldAttributeTable SET description = 'Pen' WHERE fieldname = 'draftdirection'"));
    const FieldPtr field = manager()->getField(fieldnames::kDraftArrow, false);
    QVERIFY(field);
    QCOMPARE(field->dbColumn(), QStringLiteral("draftdirection"));
    QCOMPARE(field->longLabel(), QStringLiteral("Arrow"));
    QVERIFY(field->canRepeat());
    QCOMPARE(field->description(), QStringLiteral("Pen"));
    QVERIFY(field->deleted());
    // The map is keyed by the database column and not by name(), so whatever writes it back
    // addresses the 'draftdirection' row.
    QCOMPARE(Field::fieldToAVMap(*field).value(F::kFieldNameColumnName).toString(), QStringLiteral("draftdirection"));

    // The new type goes to 'draftdirection' only. The 'Draft arrow' row must keep its generaltype.
    field->setType(FieldType::Date);
    QCOMPARE(fat()->getAttribute("draftdirection", F::kFieldTypeColumnName), QStringLiteral("datetype"));
    QCOMPARE(fat()->getAttribute(fieldnames::kDraftArrow, F::kFieldTypeColumnName), QStringLiteral("generaltype"));
}

void TestField::setTypeWritesDisplayLength_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typeText");
    QTest::addColumn<QString>("display");
    // Setting the type the field already has writes nothing, so the width of 5 survives although a
    // general field would otherwise show 16.
    QTest::newRow("unchanged") << int(FieldType::General) << "generaltype" << "5";
    QTest::newRow("numeric") << int(FieldType::Numeric) << "numerictype" << "8";
    QTest::newRow("positive") << int(FieldType::NumericPositive) << "numericpositivetype" << "8";
    QTest::newRow("list") << int(FieldType::List) << "listofvaluetype" << "16";
    QTest::newRow("date") << int(FieldType::Date) << "datetype" << "10";
    QTest::newRow("time") << int(FieldType::Time) << "timetype" << "8";
    QTest::newRow("historic") << int(FieldType::Historic) << "historictype" << "16";
    // The type text is rewritten, but this type brings no width of its own, so 5 stays in the row.
    QTest::newRow("relational keeps its width") << int(FieldType::Relational) << "relationaltype" << "5";
    // Writes a width of 0. On reading, a stored 0 means that the type decides, as the "display 0
    // uses type" row of lengths_data() shows.
    QTest::newRow("unknown") << int(FieldType::Unknown) << "" << "0";
}

void TestField::setTypeWritesDisplayLength()
{
    QFETCH(int, type);
    QFETCH(QString, typeText);
    QFETCH(QString, display);
    QVERIFY(FieldTestDb::insertRow("atf0001", "AnimalTable", "generaltype"));
    // 5 is not the width that any of the types writes, so a width that was kept can be told from
    // one that was written.
    QVERIFY(FieldTestDb::exec("UPDATE FieldAttributeTable SET maxNumOfDisplayChars = 5"));
    const FieldPtr field = manager()->getField("atf0001", false);
    QVERIFY(field);
    // The spy has to be in place before setType(), since it records only signals sent after it was
    // made.
    QSignalSpy changed(manager(), &FieldManager::fieldTypeChanged);
    field->setType(static_cast<FieldType>(type));
    QCOMPARE(int(field->type()), type);
    // One signal for a real change, none when the type is set to what it already was.
    QCOMPARE(changed.count(), type == int(FieldType::General) ? 0 : 1);
    // A new model on the same database starts without the values cached behind fat(), so it shows
    // what really reached the table.
    FieldAttributeTableModel reread(nullptr);
    QCOMPARE(reread.getAttribute("atf0001", F::kFieldTypeColumnName), typeText);
    QCOMPARE(reread.getAttribute("atf0001", F::kMaxNumOfDisplayCharsColumnName), display);
    // The two conversions must undo each other for every type in the table, otherwise a saved
    // field would come back with a different type.
    QCOMPARE(Field::FATStringToFieldType(typeText), static_cast<FieldType>(type));
    QCOMPARE(Field::fieldTypeToFATString(static_cast<FieldType>(type)), typeText);
}

void TestField::listOfValues()
{
    QVERIFY(FieldTestDb::insertRow("atf0001", "AnimalTable", "listofvaluetype"));
    // Splitting 'a,b,,' at the commas gives four entries, the last two blank.
    QVERIFY(FieldTestDb::exec("UPDATE FieldAttributeTable SET listofvalues = 'a,b,,'"));
    const FieldPtr field = manager()->getField("atf0001", false);
    QCOMPARE(field->listOfValues(), (QStringList{"a", "b", "", ""}));
    QCOMPARE(field->listOfValues(false, false), (QStringList{"a", "b", "", ""}));
    // The first argument drops blank entries and the second puts one blank in front. With both
    // set, a,b,, becomes a blank, a, b: the stored blanks go and a single one leads the list.
    QCOMPARE(field->listOfValues(true, false), (QStringList{"a", "b"}));
    QCOMPARE(field->listOfValues(true, true), (QStringList{"", "a", "b"}));

    // The field keeps all four entries in memory, but the blank at the end is not stored: the
    // column gets x,,y. The inner blank stays, as it holds its place between two values.
    field->setListOfValues({"x", "", "y", ""});
    QCOMPARE(field->listOfValues(), (QStringList{"x", "", "y", ""}));
    QCOMPARE(FieldTestDb::value("SELECT listofvalues FROM FieldAttributeTable WHERE fieldname = 'atf0001'"),
             QVariant("x,,y"));
    // An empty list is stored as NULL and not as an empty text.
    field->setListOfValues({});
    QVERIFY(FieldTestDb::value("SELECT listofvalues FROM FieldAttributeTable WHERE fieldname = 'atf0001'").isNull());

    // No type is given in the map, so this is not a list field, and its stored values are not
    // offered whatever the arguments.
    const Field general(AVMap{{F::kFieldNameColumnName, "g"}, {F::kListOfValuesColumnName, "a"}}, fat());
    QCOMPARE(general.listOfValues(true, true), QStringList());
}

void TestField::settersWriteThroughAndAnnounce()
{
    QVERIFY(FieldTestDb::insertRow("atf0001", "AnimalTable", "generaltype", "Paddock"));
    const FieldPtr field = manager()->getField("atf0001", false);
    QSignalSpy labels(manager(), &FieldManager::fieldLabelChanged);
    QSignalSpy ids(manager(), &FieldManager::fieldIsIDChanged);
    QSignalSpy updates(fat()->publisher(), &DatabaseTableEventPublisher::rowUpdated);

    // These three calls set what the row already says, so none of them may touch the table.
    field->setLabel("Paddock");
    field->setIDType(false);
    field->setDuplicatesAllowed(false);
    QCOMPARE(updates.count(), 0);

    field->setLabel("Yard");
    field->setIDType(true);
    field->setDuplicatesAllowed(true);
    field->setCanRepeat(true);
    field->setCanAutoIncrement(true);
    field->setCanAutoCalculate(true);
    field->setDescription("Where it grazes");
    // One row update for each of the seven setters above. Writes are not gathered up, so every
    // call reaches the table on its own.
    QCOMPARE(updates.count(), 7);
    QCOMPARE(labels.count(), 1);
    // The signal carries the very pointer that getField() returned, so receivers can compare
    // fields by pointer.
    QCOMPARE(labels.at(0).at(0).value<FieldPtr>(), field);
    QCOMPARE(ids.count(), 1);
    QCOMPARE(ids.at(0).at(0).value<FieldPtr>(), field);

    // A field object the manager does not hold announces nothing.
    Field stranger("atf0001", fat());
    // The write itself still goes through: "Other" is the label read back from the table at the
    // end of this test.
    stranger.setLabel("Other");
    QCOMPARE(labels.count(), 1);

    // Joining the five flags lets one query check them together. In SQL a NULL makes the whole
    // joined text NULL, so a flag that was not written fails the comparison as well.
    const QStringList stored = FieldTestDb::column(
        "SELECT isID || duplicatesallowed || isRepeat || isAutoInc || isAutoCalculation FROM FieldAttributeTable "
        "WHERE fieldname = 'atf0001'");
    QCOMPARE(stored, QStringList{"truetruetruetruetrue"});
    FieldAttributeTableModel reread(nullptr);
    // Built over the fresh model, this field sees only what was stored, as after a restart of the
    // program.
    const Field restarted("atf0001", &reread);
    QCOMPARE(restarted.longLabel(), QStringLiteral("Other"));
    QVERIFY(restarted.isIDType() && restarted.duplicatesAllowed() && restarted.canRepeat()
            && restarted.canAutoIncrement() && restarted.canAutoCalculate());
    QCOMPARE(restarted.description(), QStringLiteral("Where it grazes"));
}

void TestField::savedFieldReadsBackAfterRestart()
{
    QVERIFY(FieldTestDb::insertRow("atf0001", "AnimalTable", "numerictype", "Score", "true"));
    const FieldPtr field = manager()->getField("atf0001", false);
    const AVMap map = Field::fieldToAVMap(*field);
    // The keys come in sorted order with capitals before small letters, which is why
    // maxNumOfDisplayChars stands before maxinputlen. This numeric field has no listofvalues entry
    // in its map.
    QCOMPARE(map.keys(), (QList<QString>{"description", "duplicatesallowed", "fieldname", "fieldtype", "isAutoCalculation",
                                         "isAutoInc", "isID", "isMandatory", "isRepeat", "labelname", "location",
                                         "maxNumOfDisplayChars", "maxinputlen"}));
    QVERIFY(manager()->saveField(field));
    FieldAttributeTableModel reread(nullptr);
    QCOMPARE(reread.getAttribute("atf0001", F::kIsIDColumnName), QStringLiteral("true"));
    QCOMPARE(reread.getAttribute("atf0001", F::kIsMandatoryColumnName), QStringLiteral("false"));
    QCOMPARE(reread.getAttribute("atf0001", F::kLocationColumnName), QStringLiteral("AnimalTable"));
    // 8 is the length a numeric field has when none is stored; lengths() covers that case.
    QCOMPARE(reread.getAttribute("atf0001", F::kMaxInputLengthColumnName), QStringLiteral("8"));
    // A null field is refused with false instead of being dereferenced.
    QVERIFY(!manager()->saveField(FieldPtr()));
}

void TestField::lengths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    // The stored lengths are QVariants so that a row can say "not stored" with an empty one, which
    // is different from a stored 0.
    QTest::addColumn<QVariant>("storedInput");
    QTest::addColumn<QVariant>("storedDisplay");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("display");
    QTest::newRow("stored lengths") << "atf0001" << "generaltype" << QVariant(20) << QVariant(12) << 20 << 12;
    QTest::newRow("general") << "atf0001" << "generaltype" << QVariant() << QVariant() << 50 << 16;
    QTest::newRow("display 0 uses type") << "atf0001" << "numerictype" << QVariant() << QVariant(0) << 8 << 8;
    QTest::newRow("list") << "atf0001" << "listofvaluetype" << QVariant() << QVariant() << 16 << 16;
    QTest::newRow("date") << "atf0001" << "datetype" << QVariant() << QVariant() << 10 << 10;
    QTest::newRow("time") << "atf0001" << "timetype" << QVariant() << QVariant() << 8 << 8;
    QTest::newRow("relational") << "atf0001" << "relationaltype" << QVariant() << QVariant() << 50 << 16;
    // The name decides here: any other general field would get 50 characters of input, but eid
    // gets 16.
    QTest::newRow("eid") << "eid" << "generaltype" << QVariant() << QVariant() << 16 << 16;
    // A type text that is not recognised allows no input but still leaves 16 characters for
    // display, the same as a field without a row.
    QTest::newRow("unknown type") << "atf0001" << "bogus" << QVariant() << QVariant() << 0 << 16;
}

void TestField::lengths()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QVariant, storedInput);
    QFETCH(QVariant, storedDisplay);
    QFETCH(int, input);
    QFETCH(int, display);
    QVERIFY(FieldTestDb::insertRow(name, "AnimalTable", type));
    QSqlQuery query;
    // Bound values let one statement serve all rows, because an empty QVariant is written as NULL.
    // The update must come before the field is built, as the field reads through fat().
    query.prepare("UPDATE FieldAttributeTable SET maxinputlen = ?, maxNumOfDisplayChars = ?");
    query.addBindValue(storedInput);
    query.addBindValue(storedDisplay);
    QVERIFY(query.exec());
    const Field field(name, fat());
    QCOMPARE(field.maxInputLength(), input);
    QCOMPARE(field.maxDisplayChars(), display);
}

void TestField::alignment_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("right");
    QTest::newRow("numeric") << "breed" << "AnimalTable" << "numerictype" << true;
    QTest::newRow("historic") << "breed" << "AnimalTable" << "historictype" << true;
    // Only the numeric and historic types move a field of the animal table to the right. Positive
    // numbers stay left, though they are numbers too.
    QTest::newRow("positive numbers") << "breed" << "AnimalTable" << "numericpositivetype" << false;
    QTest::newRow("general") << "breed" << "AnimalTable" << "generaltype" << false;
    QTest::newRow("no column, labelled") << "SessionDraftStatModel_x" << "" << "generaltype" << true;
    // A per-drug treatment field stays left even with the numeric type that puts "breed" on the
    // right.
    QTest::newRow("treatment") << "ttf0001_drugdosage" << "TreatmentTable" << "numerictype" << false;
}

void TestField::alignment()
{
    QFETCH(QString, name);
    QFETCH(QString, location);
    QFETCH(QString, type);
    QFETCH(bool, right);
    Database::m_instance->registerTable(new DatabaseTable(Database::kAnimalTableName, nullptr, m_db->parent()));
    QVERIFY(FieldTestDb::insertRow(name, location, type, "Label"));
    const Field field(name, fat());
    QCOMPARE(field.alignment(), right ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter));
}

void TestField::editability_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("tradeMode");
    // Trade mode locks the three weight fields, while vid stays editable in it. The rows further
    // down repeat weight, fleece weight and vid without trade mode, so the mode alone explains the
    // difference.
    QTest::newRow("weight in trade mode") << "weight" << "WeightTable" << false << true;
    QTest::newRow("fleece weight in trade mode") << "fleeceweight" << "WeightTable" << false << true;
    QTest::newRow("velvet weight in trade mode") << "velvetweight" << "WeightTable" << false << true;
    QTest::newRow("fleece weight") << "fleeceweight" << "WeightTable" << true << false;
    QTest::newRow("vid in trade mode") << "vid" << "AnimalTable" << true << true;
    QTest::newRow("built-in entry field") << "vid" << "AnimalTable" << true << false;
    QTest::newRow("weight") << "weight" << "WeightTable" << true << false;
    QTest::newRow("session note") << "sessionnote" << "SessionTable" << true << false;
    QTest::newRow("custom animal field") << "atf0001" << "AnimalTable" << true << false;
    // The atf name makes a field editable only together with AnimalTable. The same name at
    // WeightTable is refused.
    QTest::newRow("custom name at another table") << "atf0001" << "WeightTable" << false << false;
    QTest::newRow("per-drug dosage") << "ttf0001_drugdosage" << "TreatmentTable" << true << false;
    // Belonging to a drug is not enough: the dosage can be entered, but the withholding date
    // cannot.
    QTest::newRow("withholding date") << "ttf0001_exportslaughterwithholdingdate" << "TreatmentTable" << false << false;
    QTest::newRow("calculated built-in") << "weightgain" << "WeightTable" << false << false;
}

void TestField::editability()
{
    QFETCH(QString, name);
    QFETCH(QString, location);
    QFETCH(bool, editable);
    QFETCH(bool, tradeMode);
    QVERIFY(FieldTestDb::insertRow(name, location));
    // Declared outside the block so that the model lives until the check at the end. Inside it,
    // the model would be gone before isUserEditable() is asked.
    std::unique_ptr<WandMSetupModel> wandm;
    if (tradeMode) {
        QVERIFY(SimulatedEeprom::ensureImage());
        wandm.reset(WandMSetupModel::Initialise(nullptr));
        wandm->setWAndMMode(WandMSetupModel::WandMModeOIMLIII);
        // Makes sure the mode took hold. Without this, the vid row would pass even if trade mode
        // had never been switched on.
        QVERIFY(wandm->isWeightsAndMeasuresOn());
    }
    QCOMPARE(Field(name, fat()).isUserEditable(), editable);
}

void TestField::perDrugParts()
{
    QVERIFY(FieldTestDb::insertRow("ttf0012_drugdosage", "TreatmentTable", "numerictype"));
    const Field dosage("ttf0012_drugdosage", fat());
    // The name is taken apart: the digits after ttf give the drug, so 0012 becomes 12, and the
    // part after the underscore is the treatment column.
    QCOMPARE(dosage.treatmentDrugId(), qint64(12));
    QCOMPARE(dosage.treatmentDatabaseColumn(), QStringLiteral("drugdosage"));
    QVERIFY(dosage.isUserDefined());

    QVERIFY(FieldTestDb::insertRow("drugdosage", "TreatmentTable"));
    // Building the first field already filled the model, so the row inserted after that would not
    // be seen without clearing the cache.
    fat()->clearCache();
    const Field plain("drugdosage", fat());
    // A bare column name belongs to no drug: the id is -1 and the column part is empty.
    QCOMPARE(plain.treatmentDrugId(), qint64(-1));
    QCOMPARE(plain.treatmentDatabaseColumn(), QString());
}

void TestField::categoryAndRepeat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("isId");
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("repeat");
    QTest::newRow("ID field") << "vid" << "AnimalTable" << "generaltype" << "true" << 0 << false;
    // The ID flag is looked at before the location: sessionmin is in category 0 with it and in
    // category 4 without it, as the next row shows.
    QTest::newRow("ID session column") << "sessionmin" << "SessionTable" << "numerictype" << "true" << 0 << false;
    QTest::newRow("session statistic") << "sessionmin" << "SessionTable" << "numerictype" << "false" << 4 << false;
    QTest::newRow("count of weights is no statistic")
        << "sessionnonnullweightcount" << "SessionTable" << "numerictype" << "false" << 3 << false;
    QTest::newRow("session field") << "sessionname" << "SessionTable" << "generaltype" << "false" << 3 << false;
    // This date has a category of its own, 2, while other fields of the animal table get 1.
    QTest::newRow("slaughter date") << "earliestdomesticslaughterdate" << "AnimalTable" << "datetype" << "false" << 2
                                    << false;
    // Only the custom atf and wtf fields have the repeat attribute. The built-in weight shares the
    // category but not the attribute.
    QTest::newRow("custom animal field") << "atf0001" << "AnimalTable" << "generaltype" << "false" << 1 << true;
    QTest::newRow("custom weight field") << "wtf0001" << "WeightTable" << "numerictype" << "false" << 1 << true;
    QTest::newRow("weight") << "weight" << "WeightTable" << "numerictype" << "false" << 1 << false;
    QTest::newRow("relational") << "dameid" << "AnimalTable" << "relationaltype" << "false" << 1 << false;
    QTest::newRow("drug column") << "units" << "DrugAttributeTable" << "generaltype" << "false" << 1 << false;
    QTest::newRow("no location") << "Histogram" << "" << "generaltype" << "false" << -1 << false;
}

void TestField::categoryAndRepeat()
{
    QFETCH(QString, name);
    QFETCH(QString, location);
    QFETCH(QString, type);
    QFETCH(QString, isId);
    QFETCH(int, category);
    QFETCH(bool, repeat);
    // The label is left blank only because the ID flag comes after it in the argument list.
    QVERIFY(FieldTestDb::insertRow(name, location, type, "", isId));
    const Field field(name, fat());
    QCOMPARE(field.category(), category);
    QCOMPARE(field.hasRepeatAttribute(), repeat);
}

void TestField::shortLabels()
{
    // Only drug 12 gets a name. Drug 13 is left out on purpose, to see what a dosage field shows
    // when its drug is not found.
    QVERIFY(FieldTestDb::exec("INSERT INTO DrugAttributeTable (drugid, name) VALUES (12, 'Dose-All')"));
    QVERIFY(FieldTestDb::insertRow("ttf0012_drugdosage", "TreatmentTable", "numerictype", "Dosage"));
    QVERIFY(FieldTestDb::insertRow("ttf0013_drugdosage", "TreatmentTable", "numerictype", "Dosage"));
    QVERIFY(FieldTestDb::insertRow("offspringcount", "WeightTable", "numerictype", "Offspring count"));
    QVERIFY(FieldTestDb::insertRow("atf0001", "AnimalTable", "generaltype", "Paddock"));
    QCOMPARE(Field("ttf0012_drugdosage", fat()).shortLabel(), QStringLiteral("Dose-All"));
    // The short label of a per-drug field is the drug's name alone. Without one it is empty and
    // does not fall back on "Dosage", whereas an ordinary field such as atf0001 shows its long
    // label.
    QCOMPARE(Field("ttf0013_drugdosage", fat()).shortLabel(), QString());
    QCOMPARE(Field("offspringcount", fat()).shortLabel(), QStringLiteral("Offspring #"));
    QCOMPARE(Field("atf0001", fat()).shortLabel(), QStringLiteral("Paddock"));
}

void TestField::perFieldSettings()
{
    const Field field("dameid", fat());
    Settings store;
    // Nothing has been stored yet and the field has no row, so this is a default that depends on
    // the field's name.
    QCOMPARE(field.getSetting(&store, "baseField").toString(), QStringLiteral("eid"));
    // The setting is written through a temporary copy because the field is const. That is enough,
    // since settings are kept under the field's name and not in the object.
    Field(field).setSetting(&store, "relationship", "Sire");
    // Empties the settings cache, so the next line has to fetch the value from the store. The key
    // is the field name and the setting joined by an underscore.
    Settings::clearCache();
    QCOMPARE(Settings().getSetting("dameid_relationship").toString(), QStringLiteral("Sire"));
}

void TestField::debugStream()
{
    QVERIFY(FieldTestDb::insertRow("eid", "AnimalTable", "generaltype", "EID", "true"));
    QString text;
    // The QDebug is a temporary that ends with the statement, so its output is complete in text on
    // the next line.
    QDebug(&text) << manager()->getField("eid", false);
    QVERIFY2(text.startsWith("QMap((\"description\", "), qPrintable(text));
    QVERIFY2(text.contains("(\"isID\", QVariant(QString, \"true\"))"), qPrintable(text));
    // QDebug appends to the string it is given, so the first output has to go before the null
    // pointer is printed.
    text.clear();
    QDebug(&text) << FieldPtr();
    // Trimmed because QDebug may put a space after what it prints.
    QCOMPARE(text.trimmed(), QStringLiteral("Field(null)"));
}

// Runs the tests on a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestField)
#include "tst_field.moc"
