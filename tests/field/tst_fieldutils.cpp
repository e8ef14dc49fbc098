/*
 * Exercises the fieldutils functions: building and recognising custom field names, mapping between
 * locations, table names and prefixes, searching labels, and enforcing the limit on custom fields.
 * Each test, and each row of a data-driven test, runs between init() and cleanup() on its own
 * FieldTestDb, so rows and counters have to be set up again in every test. Rows are put in through
 * FieldTestDb, then read back through fieldutils or the attribute table, whose cache is cleared
 * where it may have been filled earlier. Some checks go past the cache to the settings store, the
 * database or the log, to show that a change was really written.
 */
#include "field/fieldutils.h"
#include "field/ifieldmanager.h"
#include "settings/settings.h"

#include "fieldtestdb.h"

#include <QtTest>

#include <memory>

using F = IFieldAttributeTable;

class TestFieldUtils : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void customNamesFromCounters_data();
    void customNamesFromCounters();
    void customNamePattern_data();
    void customNamePattern();
    void perDrugNames_data();
    void perDrugNames();
    void treatmentColumnOfPerDrugName_data();
    void treatmentColumnOfPerDrugName();
    void locations_data();
    void locations();
    void locationOfField();
    void highestCustomNumber();
    void customFieldLimit();
    void labelSearchesAndMarks();

private:
    // Valid only between init() and cleanup(), since the table belongs to the app of the current
    // m_db. Fetch it again rather than keep the pointer.
    IFieldAttributeTable* fat() { return m_db->app()->fieldAttributeTable(); }
    void addOpenFields(const QString& prefix, const QString& location, int count);

    std::unique_ptr<FieldTestDb> m_db;
};

// Qt Test calls this before every data row too, not just once per test function. A failed QVERIFY
// here makes it skip that test.
void TestFieldUtils::init()
{
    m_db = std::make_unique<FieldTestDb>();
    QVERIFY(m_db->isOpen());
}

void TestFieldUtils::cleanup()
{
    // Releasing the database here means it is gone before the next init() builds another;
    // assignment in init() alone would construct the new one first.
    m_db.reset();
}

void TestFieldUtils::customNamesFromCounters_data()
{
    QTest::addColumn<int>("location");
    QTest::addColumn<QString>("key");
    // An invalid QVariant means that no counter is stored at all, which is a different case from a
    // stored text that isn't a number.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("counter");
    // The counter holds the last number used: stored 7 gives name 8, padded to four digits, and 8
    // is written back.
    QTest::newRow("animal, stored 7") << int(FieldLocation::AnimalTable) << "AnimalTableModel_customColumnCounter"
                                      << QVariant("7") << "atf0008" << "8";
    QTest::newRow("weight, no counter") << int(FieldLocation::WeightTable) << "WeightTableModel_customColumnCounter"
                                        << QVariant() << "wtf0001" << "1";
    QTest::newRow("unreadable counter counts as 0")
        << int(FieldLocation::WeightTable) << "WeightTableModel_customColumnCounter" << QVariant("x") << "wtf0001"
        << "1";
    // Four digits is a minimum width, not a maximum: 9999 + 1 gives atf10000, with nothing cut
    // off.
    QTest::newRow("five digits unpadded") << int(FieldLocation::AnimalTable) << "AnimalTableModel_customColumnCounter"
                                          << QVariant("9999") << "atf10000" << "10000";
}

void TestFieldUtils::customNamesFromCounters()
{
    QFETCH(int, location);
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QString, name);
    QFETCH(QString, counter);
    const auto where = static_cast<FieldLocation>(location);
    if (stored.isValid())
        QVERIFY(Settings().setSetting(key, stored));
    QCOMPARE(fieldutils::settingsKey(where), key);
    // This call has a side effect: it advances the stored counter. The checks below depend on it
    // having run exactly once, so a second call would make them fail.
    QCOMPARE(fieldutils::generateCustomFieldName(where), name);
    QCOMPARE(fieldutils::isCustomFieldName(name, where), true);
    // The counter is in the store, not only in the cache.
    Settings::clearCache();
    QCOMPARE(Settings().getSetting(key).toString(), counter);
    // After a name is generated, the suffix is the number just used, not the next free one: 8
    // after atf0008.
    QCOMPARE(fieldutils::customFieldNameSuffix(where), counter.toInt());
}

void TestFieldUtils::customNamePattern_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("animal");
    // Expected result of the overload without a location, which accepts the prefix of any table
    // that can have custom fields.
    QTest::addColumn<bool>("any");
    QTest::newRow("animal") << "atf0001" << true << true;
    // Two digits are enough for recognition; the four-digit padding matters only when a name is
    // generated.
    QTest::newRow("with suffix") << "atf12_x" << true << true;
    QTest::newRow("weight name") << "wtf0003" << false << true;
    QTest::newRow("per-drug") << "ttf0012_drugdosage" << false << true;
    QTest::newRow("prefix alone") << "atf" << false << false;
    QTest::newRow("letter before digits") << "atfx1" << false << false;
    QTest::newRow("upper case") << "ATF0001" << false << false;
    QTest::newRow("trailing underscore") << "atf1_" << false << false;
    QTest::newRow("built-in") << "eid" << false << false;
    // In a regular expression, $ also matches just before a final newline, so a pattern that ends
    // in a plain $ would wrongly accept this row and the next.
    QTest::newRow("trailing newline") << "atf0001\n" << false << false;
    QTest::newRow("suffix with trailing newline") << "ttf0012_drugdosage\n" << false << false;
}

void TestFieldUtils::customNamePattern()
{
    QFETCH(QString, name);
    QFETCH(bool, animal);
    QFETCH(bool, any);
    QCOMPARE(fieldutils::isCustomFieldName(name, FieldLocation::AnimalTable), animal);
    QCOMPARE(fieldutils::isCustomFieldName(name), any);
    // Sessions have no custom prefix, so no name counts as custom there. An empty prefix must not
    // be taken as one that matches everything.
    QVERIFY(!fieldutils::isCustomFieldName(name, FieldLocation::SessionTable));
}

// The id is the run of digits after ttf, with leading zeros dropped: ttf0012 gives 12. A name that
// carries no drug id gives -1.
void TestFieldUtils::perDrugNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("drugId");
    QTest::newRow("dosage of drug 12") << "ttf0012_drugdosage" << qint64(12);
    QTest::newRow("without column") << "ttf0012" << qint64(12);
    QTest::newRow("no digits") << "ttfabc_drugdosage" << qint64(-1);
    QTest::newRow("animal field") << "atf0012" << qint64(-1);
    QTest::newRow("five digits") << "ttf12345_drugbatch" << qint64(12345);
}

void TestFieldUtils::perDrugNames()
{
    QFETCH(QString, name);
    QFETCH(qint64, drugId);
    QCOMPARE(fieldutils::fieldNameToDrugId(name), drugId);
    // Only a name with a column part can be rebuilt. The underscore alone isn't enough, because
    // ttfabc_drugdosage has one but no id. For ttf0012_drugdosage, 12 and drugdosage must give
    // back the same name, padding included.
    if (drugId >= 0 && name.contains('_')) {
        const QString column = fieldutils::drugFieldName(name);
        QCOMPARE(fieldutils::generateCustomDrugFieldName(drugId, column), name);
    }
}

// An empty column means the name doesn't lead to a treatment column. That covers a wrong prefix, a
// missing column part, an unknown column and also treatmentid. Of these rows, only the two
// withholding dates are read-only.
void TestFieldUtils::treatmentColumnOfPerDrugName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("dosage") << "ttf0012_drugdosage" << "drugdosage" << false;
    QTest::newRow("domestic withholding") << "ttf0012_domesticslaughterwithholdingdate"
                                          << "domesticslaughterwithholdingdate" << true;
    QTest::newRow("export withholding") << "ttf0003_exportslaughterwithholdingdate"
                                        << "exportslaughterwithholdingdate" << true;
    QTest::newRow("not a treatment column") << "ttf0012_colour" << "" << false;
    QTest::newRow("treatment key") << "ttf0012_treatmentid" << "" << false;
    QTest::newRow("no column part") << "ttf0012" << "" << false;
    QTest::newRow("animal field") << "atf0012_drugdosage" << "" << false;
}

void TestFieldUtils::treatmentColumnOfPerDrugName()
{
    QFETCH(QString, name);
    QFETCH(QString, column);
    QFETCH(bool, readOnly);
    QCOMPARE(fieldutils::fieldNameToTreatmentFieldName(name), column);
    // Takes the whole per-drug name, not the column extracted above.
    QCOMPARE(fieldutils::isTreatmentReadOnlyField(name), readOnly);
}

void TestFieldUtils::locations_data()
{
    QTest::addColumn<int>("location");
    QTest::addColumn<QString>("table");
    // Empty for the locations that have no custom fields of their own.
    QTest::addColumn<QString>("prefix");
    QTest::newRow("animal") << int(FieldLocation::AnimalTable) << "AnimalTable" << "atf";
    QTest::newRow("session") << int(FieldLocation::SessionTable) << "SessionTable" << "";
    QTest::newRow("weight") << int(FieldLocation::WeightTable) << "WeightTable" << "wtf";
    QTest::newRow("treatment") << int(FieldLocation::TreatmentTable) << "TreatmentTable" << "ttf";
    QTest::newRow("drug") << int(FieldLocation::DrugAttributeTable) << "DrugAttributeTable" << "";
    QTest::newRow("role") << int(FieldLocation::RoleTable) << "RoleTable" << "";
    QTest::newRow("user") << int(FieldLocation::UserTable) << "UserTable" << "";
}

void TestFieldUtils::locations()
{
    QFETCH(int, location);
    QFETCH(QString, table);
    QFETCH(QString, prefix);
    const auto where = static_cast<FieldLocation>(location);
    QCOMPARE(fieldutils::databaseTableNameFromFieldLocation(where), table);
    // Together with the line above this is a round trip, so a location added to one mapping must
    // be added to the other. The match is case-sensitive, as the lower-case check below shows.
    QCOMPARE(fieldutils::fieldLocationFromDatabaseTableName(table), where);
    QCOMPARE(fieldutils::locationToString(where), table);
    QCOMPARE(fieldutils::customFieldNamePrefix(where), prefix);
    // Texts from documents and requests: no match is Unknown, not a failure.
    QCOMPARE(fieldutils::fieldLocationFromDatabaseTableName(table.toLower()), FieldLocation::Unknown);
    // Unknown has no table name but does have a display text, so the two functions differ here
    // although they agree for every row of the table.
    QCOMPARE(fieldutils::databaseTableNameFromFieldLocation(FieldLocation::Unknown), QString());
    QCOMPARE(fieldutils::locationToString(FieldLocation::Unknown), QStringLiteral("Unknown"));
    QCOMPARE(fieldutils::typeToString(FieldType::NumericPositive), QStringLiteral("NumericPositive"));
    // A number without a matching type gives an empty text, not "Unknown".
    QCOMPARE(fieldutils::typeToString(static_cast<FieldType>(42)), QString());
}

void TestFieldUtils::locationOfField()
{
    QVERIFY(FieldTestDb::insertRow("eid", "AnimalTable"));
    QVERIFY(FieldTestDb::insertRow("odd", "Elsewhere"));
    // The row says WeightTable, yet the expected location is Unknown: for a draft statistic name
    // like this, the name overrides what is stored.
    QVERIFY(FieldTestDb::insertRow("SessionDraftStatModel_1_draftstat_Left", "WeightTable"));
    QCOMPARE(fieldutils::fieldLocation("eid"), FieldLocation::AnimalTable);
    QCOMPARE(fieldutils::fieldLocation("odd"), FieldLocation::Unknown);
    QCOMPARE(fieldutils::fieldLocation("nosuch"), FieldLocation::Unknown);
    QCOMPARE(fieldutils::fieldLocation("SessionDraftStatModel_1_draftstat_Left"), FieldLocation::Unknown);
    QVERIFY(FieldTestDb::logText().contains("fieldutils::fieldLocationFromDatabaseTableName - unknown table"));
}

// Despite the name, numberOfCustomFields() gives the highest number in use, not a count: atf0002
// and atf0010 give 10, not 2. Without custom fields it gives -1.
void TestFieldUtils::highestCustomNumber()
{
    QCOMPARE(fieldutils::numberOfCustomFields(FieldLocation::AnimalTable), -1);
    QVERIFY(FieldTestDb::insertRow("atf0002", "AnimalTable"));
    // The last argument marks the field as deleted. It still counts, so the highest number doesn't
    // drop when a field is deleted.
    QVERIFY(FieldTestDb::insertRow("atf0010", "AnimalTable", "", "", "false", "true"));
    // Prefix and location must both fit. This one is ignored for animals because of its location
    // and for weights because of its prefix, so the weight result is 7, not 30.
    QVERIFY(FieldTestDb::insertRow("atf0030", "WeightTable"));
    QVERIFY(FieldTestDb::insertRow("wtf0007", "WeightTable"));
    QVERIFY(FieldTestDb::insertRow("eid", "AnimalTable"));
    // The first check has already read the table while it had none of these fields; without this
    // the next calls could answer from the cache.
    fat()->clearCache();
    QCOMPARE(fieldutils::customFieldNames(FieldLocation::AnimalTable), (QStringList{"atf0002", "atf0010"}));
    QCOMPARE(fieldutils::numberOfCustomFields(FieldLocation::AnimalTable), 10);
    QCOMPARE(fieldutils::numberOfCustomFields(FieldLocation::WeightTable), 7);
}

// Numbers the fields from 1, so a count of 60 gives atf0001 to atf0060. A failing QVERIFY returns
// only from this helper; the calling test carries on.
void TestFieldUtils::addOpenFields(const QString& prefix, const QString& location, int count)
{
    for (int i = 1; i <= count; ++i)
        QVERIFY(FieldTestDb::insertRow(QStringLiteral("%1%2").arg(prefix).arg(i, 4, 10, QLatin1Char('0')), location));
}

void TestFieldUtils::customFieldLimit()
{
    TestFeatures features;
    // 60 + 39 = 99, one below the limit of 100. If the per-drug or the deleted field below were
    // counted, the first check would already fail.
    addOpenFields("atf", "AnimalTable", 60);
    addOpenFields("wtf", "WeightTable", 39);
    // Neither per-drug nor deleted fields count.
    QVERIFY(FieldTestDb::insertRow("ttf0001_drugdosage", "TreatmentTable"));
    QVERIFY(FieldTestDb::insertRow("wtf0100", "WeightTable", "", "", "false", "true"));
    fat()->clearCache();
    QVERIFY(fieldutils::canCreateNewFields(&features));

    // wtf0101, because the deleted field still holds the name wtf0100. This is the hundredth open
    // field, and reaching the limit is enough to refuse more. Being added through the table
    // itself, it needs no clearCache().
    QVERIFY(fat()->addField({{F::kFieldNameColumnName, "wtf0101"}, {F::kLocationColumnName, "WeightTable"}}));
    QVERIFY(!fieldutils::canCreateNewFields(&features));
    QVERIFY(FieldTestDb::logText().contains(
        "canCreateNewFields(): failed to add field due to reach max number of CustomFields. "
        "anima+weight=100 >= Max:100 on Model:LW7300"));

    // Disabling a field frees its place at once: 100 goes back to 99.
    QVERIFY(fat()->disableOneTrait("atf0001"));
    QVERIFY(fieldutils::canCreateNewFields(&features));
    // There is room at this point, so the refusal comes from the missing features alone.
    QVERIFY(!fieldutils::canCreateNewFields(nullptr));
}

void TestFieldUtils::labelSearchesAndMarks()
{
    QVERIFY(FieldTestDb::insertRow("atf0001", "AnimalTable", "numerictype", "Weight 2"));
    QVERIFY(FieldTestDb::insertRow("atf0002", "AnimalTable", "numerictype", "weight 2_old"));
    QVERIFY(FieldTestDb::insertRow("atf0003", "AnimalTable", "numerictype", "Weight 2", "false", "true"));
    QVERIFY(FieldTestDb::insertRow("atf0004", "AnimalTable", "numerictype", "Weight 20"));
    IFieldManager* manager = m_db->app()->fieldManager();

    // Keeps the order of the list, so the comparisons below check the order as well as the
    // contents.
    auto names = [](const QList<FieldPtr>& fields) {
        QStringList list;
        for (const FieldPtr& field : fields)
            list << field->name();
        return list;
    };
    // Matching ignores case and accepts the label with _old added, but it isn't a prefix search:
    // "Weight 20" stays out, as does the deleted atf0003.
    QCOMPARE(names(fieldutils::currentFieldsMatchingLabelName("Weight 2")), (QStringList{"atf0001", "atf0002"}));
    // The result also holds the open fields with that label, not just the deleted one. Callers
    // that want only deleted fields must filter it.
    QCOMPARE(names(fieldutils::deletedFieldsMatchingLabelName("WEIGHT 2", manager)),
             (QStringList{"atf0001", "atf0002", "atf0003"}));

    // Both fields are passed in, but atf0002 already ends in _old and must not become "weight
    // 2_old_old".
    fieldutils::addPostfixToAllLabelName(fieldutils::currentFieldsMatchingLabelName("Weight 2", manager));
    QCOMPARE(fat()->getAttribute("atf0001", F::kLabelNameColumnName), QStringLiteral("Weight 2_old"));
    QCOMPARE(fat()->getAttribute("atf0002", F::kLabelNameColumnName), QStringLiteral("weight 2_old"));

    const FieldPtr deleted = manager->getField("atf0003", false);
    // Works on the object passed in, so the same pointer shows the change without being fetched
    // again.
    fieldutils::reopenDeletedField(deleted);
    QVERIFY(!deleted->deleted());
    fieldutils::setTempLabelName(deleted);
    QCOMPARE(deleted->longLabel(), fieldutils::kTempLabel);
    // Read with SQL from the table itself, to show that the temporary label was stored and not
    // merely set on the field object.
    QCOMPARE(FieldTestDb::value("SELECT labelname FROM FieldAttributeTable WHERE fieldname = 'atf0003'"),
             QVariant("_TEMP"));
}

QTEST_GUILESS_MAIN(TestFieldUtils)
#include "tst_fieldutils.moc"
