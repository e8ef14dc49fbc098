/*
 * Exercises custom fields from end to end: making them, reusing them by label, naming, the limit,
 * retyping and indexing. A field lives in three places that have to agree, namely a row in the
 * attribute catalogue, usually a column in its table, and a field object in the manager; the tests
 * change one through the manager or catalogue and inspect the others. init() builds a fresh
 * database, takes the application's catalogue and puts a manager on top, and cleanup() takes them
 * down in reverse. Rows or columns written by plain SQL are invisible to the cached lists until
 * clearCache() and reInitFieldNameList() have been called.
 */
#include "database/databasetable.h"
#include "database/databasetableeventpublisher.h"
#include "field/fieldmanager.h"
#include "field/fieldutils.h"
#include "field/historicfield.h"
#include "field/relationalfield.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"

#include "fieldtestdb.h"
#include "testsql.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

using F = IFieldAttributeTable;

namespace {

// Asks SQLite for the table's real columns, so the tests do not rely on the field name list that
// the database object keeps.
QStringList columns(const QString& table)
{
    return FieldTestDb::column(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table));
}

// Accepts the prefix atf with at least four digits and nothing after them: atf0001 matches,
// atf0052_x does not.
bool isGeneratedAnimalName(const QString& name)
{
    return QRegularExpression(QStringLiteral("^atf\\d{4,}$")).match(name).hasMatch();
}

} // namespace

// Members are declared in the order they depend on each other: the manager comes last and so is
// destroyed first, ahead of the features and the database it uses.
class TestCustomFields : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addsColumnRowAndField();
    void labelDecidesWhetherToMake_data();
    void labelDecidesWhetherToMake();
    void emptyLabelNamesNoField();
    void namesFromOutsideMustBeFree_data();
    void namesFromOutsideMustBeFree();
    void treatmentFieldsGetNoColumn();
    void limitIsCheckedFirst_data();
    void limitIsCheckedFirst();
    void retypesFields_data();
    void retypesFields();
    void idFieldFoundByItsIndex_data();
    void idFieldFoundByItsIndex();

private:
    // A custom row written behind the catalogue's back, then re-read.
    void addRow(const QString& name, const QString& label, const QString& type, bool deleted);

    // Made anew for each test, so columns added by one test are not there in the next.
    std::unique_ptr<FieldTestDb> m_db;
    TestFeatures m_features;
    // Borrowed from the application object; FieldTestDb deletes it in its destructor.
    IFieldAttributeTable* m_fat = nullptr;
    std::unique_ptr<FieldManager> m_manager;
};

void TestCustomFields::init()
{
    // Everything below needs the open database and the application object, so this comes first.
    m_db = std::make_unique<FieldTestDb>();
    QVERIFY(m_db->isOpen());
    // The limit is counted in the application's catalogue: the manager uses it too.
    m_fat = m_db->app()->fieldAttributeTable();
    m_manager = std::make_unique<FieldManager>(nullptr, m_fat, &m_features);
    // The tables that get columns for custom fields are registered with this manager. The
    // treatment table is left out, as its fields have no columns.
    for (const QString& table : {Database::kAnimalTableName, Database::kWeightTableName})
        Database::m_instance->registerTable(new DatabaseTable(table, m_manager.get(), m_db->parent()));
}

void TestCustomFields::cleanup()
{
    // The manager goes first because it points at the catalogue, which is deleted along with m_db.
    m_manager.reset();
    m_db.reset();
}

// Used for fields that must exist before the call under test, with a name and state that
// addField() would not give.
void TestCustomFields::addRow(const QString& name, const QString& label, const QString& type, bool deleted)
{
    // The values are pasted into the statement, so names and labels passed here must not contain a
    // quote. A failed check leaves only this helper, not the test that called it.
    QVERIFY(FieldTestDb::exec(QStringLiteral("INSERT INTO FieldAttributeTable (fieldname, labelname, location, "
                                             "fieldtype, isDeletedFlag) VALUES ('%1', '%2', 'AnimalTable', '%3', '%4')")
                                  .arg(name, label, type, deleted ? "true" : "false")));
    // The column is added for deleted fields too: deleting a field only sets its flag, and the
    // data stays.
    QVERIFY(FieldTestDb::exec(QStringLiteral("ALTER TABLE AnimalTable ADD %1 TEXT").arg(name)));
    // Both caches were filled before the SQL above ran. Without these two calls the manager would
    // know neither the row nor the column.
    m_fat->clearCache();
    Database::m_instance->findTable(Database::kAnimalTableName)->reInitFieldNameList();
}

void TestCustomFields::addsColumnRowAndField()
{
    // The animal is there before the columns, to show that a new column reads as NULL in existing
    // rows.
    QVERIFY(FieldTestDb::exec("INSERT INTO AnimalTable (animalid) VALUES (7)"));
    const FieldPtr first = m_manager->addField(FieldLocation::AnimalTable, QStringLiteral("Paddock"));
    const FieldPtr second = m_manager->addField(FieldLocation::AnimalTable, QStringLiteral("Sire tag"));
    QVERIFY(first && second);
    QVERIFY2(isGeneratedAnimalName(first->name()), qPrintable(first->name()));
    // mid(3) cuts off the prefix, so atf0001 gives 1 and the next field has to give 2: the numbers
    // are handed out one after the other.
    QCOMPARE(second->name().mid(3).toInt(), first->name().mid(3).toInt() + 1);
    QVERIFY(columns(Database::kAnimalTableName).contains(first->name()));
    QVERIFY(columns(Database::kAnimalTableName).contains(second->name()));
    // The manager has to hand back the very same object, not a second one for the same row.
    QCOMPARE(m_manager->getField(first->name(), false), first);
    QCOMPARE(first->type(), FieldType::General);
    QCOMPARE(first->location(), FieldLocation::AnimalTable);
    QVERIFY(FieldTestDb::value(QStringLiteral("SELECT %1 FROM AnimalTable WHERE animalid = 7").arg(first->name()))
                .isNull());

    const AVMap row = m_fat->getAttributes(first->name());
    // What the catalogue writes when only a label is given: a general field with every flag false,
    // an empty description and the length limits for general fields.
    const AVMap expected{{F::kLabelNameColumnName, "Paddock"},
                         {F::kFieldTypeColumnName, F::kGeneralFieldType},
                         {F::kLocationColumnName, Database::kAnimalTableName},
                         {F::kIsIDColumnName, F::kFalseStr},
                         {F::kIsRepeatColumnName, F::kFalseStr},
                         {F::kIsAutoIncColumnName, F::kFalseStr},
                         {F::kIsAutoCalculationColumnName, F::kFalseStr},
                         {F::kIsMandatoryColumnName, F::kFalseStr},
                         {F::kDuplicatesAllowedColumnName, F::kFalseStr},
                         {F::kIsNewFieldFlagColumnName, F::kFalseStr},
                         {F::kIsDeletedFlagColumnName, F::kFalseStr},
                         {F::kDescriptionColumnName, ""},
                         {F::kMaxInputLengthColumnName, m_fat->maxInputLength(F::GeneralLimits)},
                         {F::kMaxNumOfDisplayCharsColumnName, m_fat->maxDisplayLength(F::GeneralLimits)}};
    // Compared as text, because a value read back from the database may have another type than the
    // expected one; the failure message names the column.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(row.value(it.key()).toString() == it.value().toString(), qPrintable(it.key()));
}

void TestCustomFields::labelDecidesWhetherToMake_data()
{
    QTest::addColumn<QString>("label");
    // Empty means that no existing field matches and a new one has to be made.
    QTest::addColumn<QString>("existing"); // the field returned instead of a new one

    QTest::newRow("label of a deleted field") << "Old paddock" << "atf0090";
    QTest::newRow("label of a current field") << "Tag colour" << "atf0091";
    // Labels are compared with their letter case, so this one is not taken for Tag colour.
    QTest::newRow("label in other letter case") << "TAG COLOUR" << "";
}

void TestCustomFields::labelDecidesWhetherToMake()
{
    QFETCH(QString, label);
    QFETCH(QString, existing);
    // One deleted and one current field, so both kinds of match are possible in every row.
    addRow(QStringLiteral("atf0090"), QStringLiteral("Old paddock"), F::kGeneralFieldType, true);
    addRow(QStringLiteral("atf0091"), QStringLiteral("Tag colour"), F::kGeneralFieldType, false);
    // Counted after the two helper rows, which add a column each.
    const int columnsBefore = columns(Database::kAnimalTableName).size();

    const FieldPtr field = m_manager->addField(FieldLocation::AnimalTable, label);
    QVERIFY(field);
    // The same label through the other entry point. In the last data row the first call has just
    // made the field, so this one has to find it and not make another.
    const FieldPtr attributed = m_manager->addAttributedField(FieldLocation::AnimalTable,
                                                              AVMap{{F::kLabelNameColumnName, label}});
    if (existing.isEmpty()) {
        QVERIFY(isGeneratedAnimalName(field->name()));
        QCOMPARE(attributed, field);
        // Two calls but a single new column.
        QCOMPARE(columns(Database::kAnimalTableName).size(), columnsBefore + 1);
    } else {
        QCOMPARE(field->name(), existing);
        QCOMPARE(attributed, field);
        // A reused field brings its existing column with it, the deleted field included.
        QCOMPARE(columns(Database::kAnimalTableName).size(), columnsBefore);
    }
}

void TestCustomFields::emptyLabelNamesNoField()
{
    // As on a fresh unit: a row without a label.
    addRow(QStringLiteral("atf0092"), QString(), F::kDateFieldType, false);
    // If an empty label were looked up like any other, this would hand back atf0092, a date field
    // the caller knows nothing about.
    const FieldPtr field = m_manager->addField(FieldLocation::AnimalTable, QString());
    QVERIFY(field);
    QVERIFY2(isGeneratedAnimalName(field->name()) && field->name() != QLatin1String("atf0092"),
             qPrintable(field->name()));
    // No label key at all has to behave like an empty label.
    const FieldPtr attributed = m_manager->addAttributedField(FieldLocation::AnimalTable, AVMap{});
    QVERIFY(attributed);
    QVERIFY(attributed->name() != QLatin1String("atf0092"));
    // The unlabelled row keeps its date type, so it was not taken over and rewritten either.
    QCOMPARE(m_fat->getAttribute(QStringLiteral("atf0092"), F::kFieldTypeColumnName), F::kDateFieldType);
    QVERIFY(fieldutils::currentFieldsMatchingLabelName(QString(), m_manager.get()).isEmpty());
}

void TestCustomFields::namesFromOutsideMustBeFree_data()
{
    QTest::addColumn<QVariant>("name");
    QTest::addColumn<bool>("kept");

    // Kept only when the name has the form of a custom name for this very table and no column has
    // it yet; each row below breaks one of these conditions.
    QTest::newRow("free custom name") << QVariant("atf0050") << true;
    QTest::newRow("no name") << QVariant() << false;
    QTest::newRow("built-in column") << QVariant("eid") << false;
    // The wtf prefix belongs to the weight table, while the field is asked for in the animal
    // table.
    QTest::newRow("custom name of another table") << QVariant("wtf0050") << false;
    // A name ends up in an ALTER TABLE statement as it is and cannot be bound as a parameter, so
    // anything but a plain identifier has to be turned down beforehand.
    QTest::newRow("not an identifier") << QVariant("atf0051 TEXT; DROP TABLE WeightTable; --") << false;
    QTest::newRow("column already there") << QVariant("atf0052") << false;
    // The column exists as ATF0052_X. SQLite ignores letter case in column names, so adding the
    // small spelling would fail as a duplicate.
    QTest::newRow("column in other letter case") << QVariant("atf0052_x") << false;
}

void TestCustomFields::namesFromOutsideMustBeFree()
{
    QFETCH(QVariant, name);
    QFETCH(bool, kept);
    // These columns get no catalogue row: only the table's own column list can tell that the names
    // are taken, which is why it is read again below.
    QVERIFY(FieldTestDb::exec("ALTER TABLE AnimalTable ADD atf0052 TEXT"));
    QVERIFY(FieldTestDb::exec("ALTER TABLE AnimalTable ADD ATF0052_X TEXT"));
    Database::m_instance->findTable(Database::kAnimalTableName)->reInitFieldNameList();
    AVMap attributes{{F::kLabelNameColumnName, "From a request"}, {F::kFieldTypeColumnName, F::kNumericFieldType}};
    // For an invalid variant the key is left out entirely, which is the case of a request without
    // a name.
    if (name.isValid())
        attributes.insert(F::kFieldNameColumnName, name);

    // An unusable name is replaced and not treated as an error: the field is made either way, with
    // the requested type.
    const FieldPtr field = m_manager->addAttributedField(FieldLocation::AnimalTable, attributes);
    QVERIFY(field);
    if (kept)
        QCOMPARE(field->name(), name.toString());
    else
        QVERIFY2(isGeneratedAnimalName(field->name()), qPrintable(field->name()));
    QCOMPARE(field->type(), FieldType::Numeric);
    QVERIFY(columns(Database::kAnimalTableName).contains(field->name()));
    // The weight table is still whole, so the statement hidden in one of the names was not run.
    QVERIFY(columns(Database::kWeightTableName).contains(QStringLiteral("weight")));
}

void TestCustomFields::treatmentFieldsGetNoColumn()
{
    const QStringList before = columns(Database::kTreatmentTableName);
    // The name is kept although it has a suffix after the digits, a form isGeneratedAnimalName()
    // would turn down.
    const FieldPtr field = m_manager->addNamedField(FieldLocation::TreatmentTable, QStringLiteral("ttf0012_drugdosage"));
    QVERIFY(field);
    QCOMPARE(field->location(), FieldLocation::TreatmentTable);
    QCOMPARE(m_fat->getAttribute(field->name(), F::kLocationColumnName), Database::kTreatmentTableName);
    QCOMPARE(m_manager->getField(QStringLiteral("ttf0012_drugdosage"), false), field);
    // The field exists in the catalogue and in the manager, yet the table has the same columns as
    // before.
    QCOMPARE(columns(Database::kTreatmentTableName), before);
}

void TestCustomFields::limitIsCheckedFirst_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<bool>("made");

    // The limit is 100 fields: with 99 there is room for one more.
    QTest::newRow("one below the limit") << 99 << true;
    QTest::newRow("at the limit") << 100 << false;
}

void TestCustomFields::limitIsCheckedFirst()
{
    QFETCH(int, existing);
    QFETCH(bool, made);
    // Deleted fields do not count; animal and weight fields count together.
    QVERIFY(FieldTestDb::exec("BEGIN"));
    // Even numbers go to the animal table and odd ones to the weight table: atf500, wtf501, atf502
    // and so on. With 100 rows each table has 50, so a limit counted per table would not be
    // reached.
    for (int i = 0; i < existing; ++i) {
        const QString table = i % 2 ? Database::kWeightTableName : Database::kAnimalTableName;
        QVERIFY(FieldTestDb::insertRow(QStringLiteral("%1%2").arg(i % 2 ? "wtf" : "atf").arg(500 + i), table));
    }
    // A deleted field on top. If it counted, 99 current fields would already make 100 and the
    // first data row would fail.
    QVERIFY(FieldTestDb::insertRow(QStringLiteral("atf0999"), Database::kAnimalTableName, QString(), QString(),
                                   QStringLiteral("false"), QStringLiteral("true")));
    QVERIFY(FieldTestDb::exec("COMMIT"));
    m_fat->clearCache();
    // The counter behind generated names is read before the attempt, so that a refused field can
    // be shown not to use up a number.
    const int counter = fieldutils::customFieldNameSuffix(FieldLocation::WeightTable);
    const int columnsBefore = columns(Database::kWeightTableName).size();

    // The refusal has to come before anything is written. The checks below go through the column,
    // the counter and the catalogue row, each of which could be left behind by a check made too
    // late.
    const FieldPtr field = m_manager->addField(FieldLocation::WeightTable, QStringLiteral("Scanned"));
    QCOMPARE(!field.isNull(), made);
    QCOMPARE(columns(Database::kWeightTableName).size(), columnsBefore + (made ? 1 : 0));
    QCOMPARE(fieldutils::customFieldNameSuffix(FieldLocation::WeightTable), counter + (made ? 1 : 0));
    QCOMPARE(m_fat->getEntireAttributeColumn(F::kFieldNameColumnName, F::kLabelNameColumnName, "Scanned").size(),
             made ? 1 : 0);
    // A name given by the caller does not get round the limit.
    if (!made)
        QVERIFY(!m_manager->addNamedField(FieldLocation::AnimalTable, QStringLiteral("atf0998")));
    // Treatment fields are not custom animal or weight fields.
    QVERIFY(m_manager->addNamedField(FieldLocation::TreatmentTable, QStringLiteral("ttf0003_drugbatch")));
}

void TestCustomFields::retypesFields_data()
{
    QTest::addColumn<QString>("fromType");
    QTest::addColumn<int>("typeValue");
    // Whether the field object survives the change. Date, numeric and general differ only in a
    // property, while historic and relational fields need an object of another kind.
    QTest::addColumn<bool>("sameObject");
    QTest::addColumn<QString>("storedType");

    QTest::newRow("numeric to date") << F::kNumericFieldType << int(FieldType::Date) << true << F::kDateFieldType;
    QTest::newRow("unchanged") << F::kGeneralFieldType << int(FieldType::General) << true << F::kGeneralFieldType;
    // Going to historic and coming back are both tried, since the object has to be replaced in
    // either direction.
    QTest::newRow("general to historic") << F::kGeneralFieldType << int(FieldType::Historic) << false
                                         << F::kHistoricFieldType;
    QTest::newRow("historic to general") << F::kHistoricFieldType << int(FieldType::General) << false
                                         << F::kGeneralFieldType;
    QTest::newRow("general to relational") << F::kGeneralFieldType << int(FieldType::Relational) << false
                                           << F::kRelationalFieldType;
}

void TestCustomFields::retypesFields()
{
    QFETCH(QString, fromType);
    QFETCH(int, typeValue);
    const auto toType = static_cast<FieldType>(typeValue);
    QFETCH(bool, sameObject);
    QFETCH(QString, storedType);
    const QString name = QStringLiteral("atf0077");
    addRow(name, QStringLiteral("Retyped"), fromType, false);
    // The text is neither a number nor a date, so any attempt to convert stored values would show.
    QVERIFY(FieldTestDb::exec("INSERT INTO AnimalTable (animalid, atf0077) VALUES (5, 'kept as stored')"));
    const FieldPtr old = m_manager->getField(name, true);
    QVERIFY(old);
    FieldLayoutSetupModel* layouts = m_manager->layouts();
    // The layout list is fetched, given the field and stored back, so that the field is in use in
    // a layout when its type changes.
    FieldList list = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
    list.field(name, true);
    layouts->setFieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, list, -1);
    // Taken before the change and held by shared pointer: the later check is on these same
    // entries, which have to be pointed at the new object.
    const QList<QSharedPointer<LayoutField>> entries = layouts->findLayoutFields(old);
    QVERIFY(!entries.isEmpty());
    // Attached after setFieldLayout(), so that only signals from the change of type are counted.
    QSignalSpy layoutChanged(layouts, &FieldLayoutSetupModel::dataTableFieldLayoutChanged);

    // The result has to be used from here on; old may no longer be the manager's object for this
    // name.
    const FieldPtr retyped = m_manager->changeFieldType(old, toType);
    QCOMPARE(retyped == old, sameObject);
    QCOMPARE(m_manager->getField(name, false), retyped);
    QCOMPARE(m_fat->getAttribute(name, F::kFieldTypeColumnName), storedType);
    // Asks for the type through the historic check, which has to give the right answer for fields
    // that are not historic as well.
    QCOMPARE(HistoricField::historicTypeChecker(retyped), toType);
    QCOMPARE(!retyped.dynamicCast<RelationalField>().isNull(), toType == FieldType::Relational);
    // Changing the type touches the catalogue and the objects, not the stored data.
    QCOMPARE(FieldTestDb::value("SELECT atf0077 FROM AnimalTable WHERE animalid = 5").toString(),
             QStringLiteral("kept as stored"));
    // An entry left on the old object would go on showing the field with its former type.
    for (const QSharedPointer<LayoutField>& entry : entries)
        QCOMPARE(entry->field(), retyped);
    // A layout has to be rebuilt only when the object was replaced; a change inside the same
    // object is not announced as a layout change.
    QCOMPARE(layoutChanged.count(), sameObject ? 0 : 1);
}

void TestCustomFields::idFieldFoundByItsIndex_data()
{
    QTest::addColumn<bool>("idWhenAdded");
    QTest::newRow("added as an ID") << true;
    QTest::newRow("made an ID later") << false;
}

// An ID field the user adds to the animal table is looked up through an
// index, letter case aside, as the built-in IDs are; deleted, it leaves no
// index behind. The weight table's animal index, named as an animal
// column's would be, stays whatever the catalogue says of that column.
void TestCustomFields::idFieldFoundByItsIndex()
{
    // Follows one field through its life as an ID: indexed when it is added as one or made one
    // later, used by single and combined lookups, and without an index once deleted.
    QFETCH(bool, idWhenAdded);
    AVMap attributes{{F::kLabelNameColumnName, QStringLiteral("Ear notch")}};
    if (idWhenAdded)
        attributes.insert(F::kIsIDColumnName, F::kTrueStr);
    const FieldPtr field = m_manager->addAttributedField(FieldLocation::AnimalTable, attributes);
    QVERIFY(field);
    const QString name = field->name();
    // Looks for small n7 while the stored value is N7. An index serves this comparison only if it
    // was built with NOCASE as well.
    const QString test = QStringLiteral("%1 = 'n7' COLLATE NOCASE").arg(name);
    // The index is named after the column: atf0001 would have atf0001Idx.
    const QString index = QStringLiteral("INDEX %1Idx").arg(name);
    if (!idWhenAdded) {
        // Shows that an ordinary field has no index, so the one found later comes from setting the
        // flag.
        QVERIFY(TestSql::animalLookupPlan(test).contains(QStringLiteral("SCAN")));
        // Set through the catalogue and not by SQL, because it is the catalogue that makes the
        // index along with the change.
        QVERIFY(m_fat->setAttribute(name, F::kIsIDColumnName, F::kTrueStr));
    }
    for (int i = 0; i < 20; ++i)
        QVERIFY(FieldTestDb::exec(QStringLiteral("INSERT INTO AnimalTable (%1) VALUES (?)").arg(name),
                                  {QStringLiteral("N%1").arg(i)}));

    // The second lookup joins the field to eid with OR. SQLite can avoid a scan there only if both
    // sides have an index, so one without would show as SCAN.
    for (const QString& lookup : {test, QStringLiteral("eid = 'x' COLLATE NOCASE OR ") + test}) {
        const QString plan = TestSql::animalLookupPlan(lookup);
        QVERIFY2(plan.contains(index) && !plan.contains(QStringLiteral("SCAN")), qPrintable(plan));
    }
    QCOMPARE(FieldTestDb::value(QStringLiteral("SELECT %1 FROM AnimalTable WHERE %2").arg(name, test)).toString(),
             QStringLiteral("N7"));

    // Here too the flag goes through the catalogue, which has to drop the index at that moment.
    QVERIFY(m_fat->setAttribute(name, F::kIsDeletedFlagColumnName, F::kTrueStr));
    QVERIFY(!TestSql::animalLookupPlan(test).contains(index));

    // The risky case: as an animal column without the ID flag, animalid would have its animalidIdx
    // removed, but an index of that name belongs to the weight table.
    QVERIFY(m_fat->setAttribute(QStringLiteral("animalid"), F::kLocationColumnName, Database::kAnimalTableName));
    QVERIFY(m_fat->setAttribute(QStringLiteral("animalid"), F::kIsIDColumnName, F::kFalseStr));
    // Reads the index's owner from SQLite's own schema table; an empty result would mean that the
    // index had been dropped.
    QCOMPARE(FieldTestDb::value("SELECT tbl_name FROM sqlite_master WHERE name = 'animalidIdx'").toString(),
             Database::kWeightTableName);
}

// No widgets are involved, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestCustomFields)
#include "tst_customfields.moc"
