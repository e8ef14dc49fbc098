// The record builders: chained setters under the tables' column names,
// values kept with their own type, a later value replacing an earlier one,
// build() an independent copy, and the data-field definition's defaults.

#include "animalfactory.h"
#include "datafieldserializerfactory.h"
#include "weightrecordfactory.h"

#include <QtTest>

// The tests share no state. Records are mostly compared as whole maps, so a column too many fails
// as surely as one missing or misnamed.
class TestRecordBuilders : public QObject
{
    Q_OBJECT

private slots:
    void animalRecord();
    void animalBuildIsACopy();
    void weightRecord_data();
    void weightRecord();
    void dataFieldDefinition();
};

void TestRecordBuilders::animalRecord()
{
    const QDate dob(2024, 8, 1);
    // Ten setter calls give nine entries, because the second withEID replaces the first: the
    // record must hold the number ending in 2 and no trace of the one ending in 1.
    const AVMap record = AnimalFactory()
                             .withEID(QStringLiteral("982000000000001"))
                             .withEID(QStringLiteral("982000000000002"))
                             .withVID(QStringLiteral("Y12"))
                             .withDOB(dob)
                             .isBreed(QStringLiteral("Angus"))
                             .withDamEID(QStringLiteral("982000000000003"))
                             .withDamVID(QStringLiteral("D4"))
                             .withEarliestDomesticSlaughterDate(dob.addDays(90))
                             .withEarliestExportSlaughterDate(dob.addDays(120))
                             .withCustomData(QStringLiteral("custom_1"), 7)
                             .build();
    // The map stands in its own parentheses because the macro would otherwise split it at its
    // commas. With a birth date of 1 August 2024, the two slaughter dates are 30 October and 29
    // November.
    QCOMPARE(record, (AVMap{{QStringLiteral("eid"), QStringLiteral("982000000000002")},
                            {QStringLiteral("vid"), QStringLiteral("Y12")},
                            {QStringLiteral("dob"), dob},
                            {QStringLiteral("breed"), QStringLiteral("Angus")},
                            {QStringLiteral("dameid"), QStringLiteral("982000000000003")},
                            {QStringLiteral("damvid"), QStringLiteral("D4")},
                            {QStringLiteral("earliestdomesticslaughterdate"), dob.addDays(90)},
                            {QStringLiteral("earliestexportslaughterdate"), dob.addDays(120)},
                            {QStringLiteral("custom_1"), 7}}));
    // QVariants of different types can compare equal, so the stored type is checked by itself.
    QCOMPARE(record.value(QStringLiteral("dob")).userType(), int(QMetaType::QDate));
    // newAnimal() drops what was set before it, so the visual number set first must not reach the
    // built record.
    QVERIFY(AnimalFactory().withVID(QStringLiteral("1")).newAnimal().build().isEmpty());
}

void TestRecordBuilders::animalBuildIsACopy()
{
    // The factory is kept in a variable, because the test goes on using it after the first
    // build().
    AnimalFactory factory;
    const AVMap first = factory.withVID(QStringLiteral("A")).build();
    // The setters change the factory itself, so their result need not be kept. Had build() shared
    // its map with the factory, "first" would now show B and gain an eid.
    factory.withVID(QStringLiteral("B")).withEID(QStringLiteral("E"));
    QCOMPARE(first, (AVMap{{QStringLiteral("vid"), QStringLiteral("A")}}));
    // build() does not empty the factory: it still holds the vid, now B, and the eid added since.
    QCOMPARE(factory.build().size(), 2);
}

// Each row pairs a built record with the exact map it must equal. Columns whose setter was not
// called must be absent, not present with a null value.
void TestRecordBuilders::weightRecord_data()
{
    QTest::addColumn<AVMap>("record");
    QTest::addColumn<AVMap>("expected");
    // The animal's id is passed as a plain 5 but must be stored as a 64-bit integer;
    // weightRecord() checks the type as well as the value.
    QTest::newRow("animal and weight")
        << WeightRecordFactory().forAnimalID(5).setWeight(412.5).build()
        << AVMap{{QStringLiteral("animalid"), qint64(5)}, {QStringLiteral("weight"), 412.5}};
    const QDate day(2026, 3, 4);
    const QTime time(10, 11, 12);
    // Two setters differ in name from their columns: onDate() fills datestamp and at() fills
    // timestamp. The session id is stored as 64-bit like the animal id, while the days and counts
    // stay plain ints.
    QTest::newRow("session, stamps and gains")
        << WeightRecordFactory()
               .inSession(3)
               .onDate(day)
               .at(time)
               .setWeightGain(1.5)
               .setDaysToWeight(12)
               .setGainDays(30)
               .setDraftDirection(QStringLiteral("Left"))
               .setGroupCount(4)
               .setOffspringCount(2)
               .build()
        << AVMap{{QStringLiteral("sessionid"), qint64(3)}, {QStringLiteral("datestamp"), day},
                 {QStringLiteral("timestamp"), time}, {QStringLiteral("weightgain"), 1.5},
                 {QStringLiteral("daystoweight"), 12}, {QStringLiteral("gaindays"), 30},
                 {QStringLiteral("draftdirection"), QStringLiteral("Left")}, {QStringLiteral("groupcount"), 4},
                 {QStringLiteral("offspringcount"), 2}};
    // The builder stores differences and percentages as given and derives none of them. The
    // figures fit a weight of 412.5: 412.5 - 450 is -37.5, and 412.5 / 450 is about 91.7 percent.
    // That weight is not in the record, though, so they can only come from their setters. A
    // negative difference is kept with its sign.
    QTest::newRow("previous and target")
        << WeightRecordFactory()
               .setPreviousWeight(400.0)
               .setPreviousWeightGain(0.5)
               .setPreviousFleeceWeight(4.5)
               .setPreviousVelvetWeight(1.25)
               .setTargetWeight(450.0)
               .setTargetWeightDifference(-37.5)
               .setTargetWeightPercentage(91.7)
               .setWeightOnDate(420.0)
               .setCarcassWeight(210.0)
               .setOverallWeightGain(100.0)
               .setOverallDailyWeightGain(0.8)
               .setTotalDays(125)
               .setAnimalNotes(QStringLiteral("lame"))
               .setParentalStatus(QStringLiteral("Dry"))
               .build()
        << AVMap{{QStringLiteral("previousweight"), 400.0}, {QStringLiteral("previousweightgain"), 0.5},
                 {QStringLiteral("previousfleeceweight"), 4.5}, {QStringLiteral("previousvelvetweight"), 1.25},
                 {QStringLiteral("targetweight"), 450.0}, {QStringLiteral("targetweightdifference"), -37.5},
                 {QStringLiteral("targetweightpercentage"), 91.7}, {QStringLiteral("weightondate"), 420.0},
                 {QStringLiteral("carcassweight"), 210.0}, {QStringLiteral("overallweightgain"), 100.0},
                 {QStringLiteral("overalldailyweightgain"), 0.8}, {QStringLiteral("totaldays"), 125},
                 {QStringLiteral("animalnotes"), QStringLiteral("lame")},
                 {QStringLiteral("parentalstatus"), QStringLiteral("Dry")}};
    // Clearing leaves an empty map, so for this row the type loop in weightRecord() has nothing to
    // go through.
    QTest::newRow("cleared") << WeightRecordFactory().setWeight(1.0).newWeightRecord().build() << AVMap();
}

void TestRecordBuilders::weightRecord()
{
    QFETCH(AVMap, record);
    QFETCH(AVMap, expected);
    // This comparison comes first and settles that both maps have the same keys, so the loop over
    // the expected ones covers the whole record. An animalid stored as int 5 would pass here,
    // since it equals a 64-bit 5, and fail only on its type below.
    QCOMPARE(record, expected);
    // Stored with their own types.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(record.value(it.key()).userType(), it.value().userType());
}

void TestRecordBuilders::dataFieldDefinition()
{
    // A definition built with no setter called has field type -1, not 0, while its location is 0.
    // Code that reads a definition must therefore expect a type below zero.
    const DataFieldSerializer defaults = DataFieldSerializerFactory().build();
    // The enums are cast to int so that both sides of QCOMPARE have the same type.
    QCOMPARE(int(defaults.m_fieldType), -1);
    QCOMPARE(int(defaults.m_location), 0);
    QVERIFY(defaults.m_name.isEmpty() && defaults.m_baseFieldSource.isEmpty() && defaults.m_fromDate.isNull());
    QVERIFY(!defaults.m_isID && !defaults.m_isRepeat);

    // Kept in a variable because the checks at the end build from it twice more.
    DataFieldSerializerFactory factory;
    const DataFieldSerializer field = factory.withName(QStringLiteral("custom_3"))
                                          .withLabel(QStringLiteral("Paddock"))
                                          .withDescription(QStringLiteral("Where it grazes"))
                                          .withFieldType(FieldType(2))
                                          .setID()
                                          .setRepeat()
                                          .setLocation(FieldLocation(1))
                                          .forBaseField(QStringLiteral("weight"))
                                          .baseFieldSource(QStringLiteral("Last"))
                                          .fromDate(QDate(2025, 1, 1))
                                          .toDate(QDate(2025, 12, 31))
                                          .withListOfValues({QStringLiteral("North"), QStringLiteral("South")})
                                          .build();
    QCOMPARE(field.m_name, QStringLiteral("custom_3"));
    QCOMPARE(field.m_label, QStringLiteral("Paddock"));
    QCOMPARE(field.m_description, QStringLiteral("Where it grazes"));
    QCOMPARE(int(field.m_fieldType), 2);
    QVERIFY(field.m_isID && field.m_isRepeat);
    QCOMPARE(int(field.m_location), 1);
    // The base field and its source are two separate values with similar setters: forBaseField()
    // sets this one, baseFieldSource() the next.
    QCOMPARE(field.m_baseField, QStringLiteral("weight"));
    QCOMPARE(field.m_baseFieldSource, QStringLiteral("Last"));
    QCOMPARE(field.m_toDate, QDate(2025, 12, 31));
    QCOMPARE(field.m_listOfValues, (QStringList{QStringLiteral("North"), QStringLiteral("South")}));
    // The flags stay set until a new definition.
    QVERIFY(factory.withLabel(QStringLiteral("Other")).build().m_isID);
    // setID() takes no argument, and giving a new label leaves the flag as it was. newSerializer()
    // brings it back to false, so call it before describing another field with the same factory.
    QVERIFY(!factory.newSerializer().build().m_isID);
}

QTEST_MAIN(TestRecordBuilders)
#include "tst_recordbuilders.moc"
