// QUORVEL_TEST_TIMEZONES
#include "featurefixture.h"

#include "statemachine/isessionstatemachine.h"

#include <QSignalSpy>
#include <QtTest>

using namespace featuretest;

namespace {

// One earlier weighing: days before today its session started, its weight,
// time stamp and stored gains.
struct Earlier
{
    // How many days back the weighing's session started; fixture.session() turns it into a session
    // id. 0 gives a session of the same day.
    int days;
    // The weight and both gains are variants so that a row can pass an invalid one and leave the
    // stored value empty.
    QVariant weight;
    QString time;
    QVariant gain;
    QVariant dailyGain;
};

// Expected lists are matched to this one by position, so adding, dropping or moving a name here
// means changing each expected list of gains and nextAnimalKeepsNothingOfTheLast in the same way.
const QStringList kColumns{"weightgain",     "dailyweightgain",    "overallweightgain",       "overalldailyweightgain",
                           "gaindays",       "totaldays",          "previousweight",          "previousweightgain",
                           "previousdailyweightgain"};

} // namespace

// Lets QTest carry the list as a column type. It has to stand outside the unnamed namespace,
// because the macro specialises a Qt template that lives in the global scope, and after Earlier is
// complete.
Q_DECLARE_METATYPE(QList<Earlier>)

class TestWeightGainModel : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs a test with its rows by slot name: gains_data() fills the table, then gains()
    // runs once per row. Renaming one without the other cuts the test off from its rows.
    void gains_data();
    void gains();
    void endOfAnimalResets();
    void nextAnimalKeepsNothingOfTheLast_data();
    void nextAnimalKeepsNothingOfTheLast();
    void frozenWeightChangesNothing();
    void forcedUpdate_data();
    void forcedUpdate();
    void currentSessionDate_data();
    void currentSessionDate();
    void liveWeightNeverQueries();
};

// In each row the animal now weighs 250. The gain is 250 minus the most recent earlier weight and
// the overall gain is 250 minus the oldest; each daily figure divides by its own number of days,
// gaindays or totaldays.
void TestWeightGainModel::gains_data()
{
    QTest::addColumn<QList<Earlier>>("earlier");
    QTest::addColumn<bool>("stable");
    // In the order of kColumns.
    QTest::addColumn<QStringList>("expected");

    // An invalid variant stands for a gain that was not stored; its column then shows "-".
    const QVariant none;
    QTest::newRow("weighed only in this session")
        << QList<Earlier>{} << true << QStringList{"-", "-", "-", "-", "-", "-", "-", "-", "-"};
    // 250 - 230 = 20.00, and 20 / 10 days = 2.00. With a single earlier weighing the recent and
    // the overall figures are equal. The stored gains 12.5 and 1.25 are shown as they were saved,
    // not computed again.
    QTest::newRow("ten days earlier")
        << QList<Earlier>{{10, 230.0, "09:00:00", 12.5, 1.25}} << true
        << QStringList{"20.00", "2.00", "20.00", "2.00", "10", "10", "230.00", "12.50", "1.25"};
    // Zero days apart would mean dividing by 0, so both daily columns stay "-" while the gain
    // itself and the day count 0 are still shown.
    QTest::newRow("earlier session of the same day: no daily gain")
        << QList<Earlier>{{0, 230.0, "07:00:00", none, none}} << true
        << QStringList{"20.00", "-", "20.00", "-", "0", "0", "230.00", "-", "-"};
    // Both weighings share a session date, so the time stamp decides: 09:00 (230) is the previous
    // weight, 08:00 (200) the oldest. The overall gain is 250 - 200 = 50, over 10 days 5.00.
    QTest::newRow("two in one earlier session: later time is the recent one")
        << QList<Earlier>{{10, 230.0, "09:00:00", none, none}, {10, 200.0, "08:00:00", none, none}} << true
        << QStringList{"20.00", "2.00", "50.00", "5.00", "10", "10", "230.00", "-", "-"};
    // The two spans differ here: 20 / 10 days = 2.00 against 50 / 20 days = 2.50. A negative
    // stored gain is shown with its sign.
    QTest::newRow("oldest and most recent sessions")
        << QList<Earlier>{{20, 200.0, "09:00:00", none, none}, {10, 230.0, "09:00:00", -3.0, none}} << true
        << QStringList{"20.00", "2.00", "50.00", "2.50", "10", "20", "230.00", "-3.00", "-"};
    // The weighing of 10 days ago is skipped together with its date, so gaindays is 20 and not 10,
    // and 50 / 20 = 2.50 in both pairs.
    QTest::newRow("zero weights are never chosen")
        << QList<Earlier>{{20, 200.0, "09:00:00", none, none}, {10, 0.0, "09:00:00", none, none}} << true
        << QStringList{"50.00", "2.50", "50.00", "2.50", "20", "20", "200.00", "-", "-"};
    // Unlike a zero, a negative weight is still picked and its 10 days are counted, but it is not
    // shown and no gain is worked out from it.
    QTest::newRow("a negative earlier weight is no previous weight")
        << QList<Earlier>{{10, -5.0, "09:00:00", none, none}} << true
        << QStringList{"-", "-", "-", "-", "10", "10", "-", "-", "-"};
    // Only what depends on the live weight goes blank. The day counts and the previous weight come
    // from the earlier record, so they stay.
    QTest::newRow("unstable weight: no gains")
        << QList<Earlier>{{10, 230.0, "09:00:00", none, none}} << false
        << QStringList{"-", "-", "-", "-", "10", "10", "230.00", "-", "-"};
}

void TestWeightGainModel::gains()
{
    QFETCH(QList<Earlier>, earlier);
    QFETCH(bool, stable);
    QFETCH(QStringList, expected);

    FeatureFixture fixture;
    QVERIFY(fixture.isOpen());
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E1"));
    for (const Earlier& weighing : earlier)
        FeatureFixture::addWeighing(animal, fixture.session(weighing.days), weighing.weight, weighing.time,
                                 weighing.gain, weighing.dailyGain);
    // A record of this session never counts as an earlier one.
    FeatureFixture::addWeighing(animal, 1, 999.0, QStringLiteral("08:00:00"));

    // Opening the record is what makes the model read the earlier weighings, so every row has to
    // be in the table before this signal.
    fixture.models.signaller()->emitAnimalRecordOpened(animal);
    fixture.weigh(250, stable);
    QStringList shown;
    for (const QString& column : kColumns)
        shown << fixture.shown(column);
    QCOMPARE(shown, expected);
}

// The end of an animal has to blank the computed columns as well as those read from the database,
// and also drop the figures kept for later weights.
void TestWeightGainModel::endOfAnimalResets()
{
    FeatureFixture fixture;
    QVERIFY(fixture.isOpen());
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E1"));
    FeatureFixture::addWeighing(animal, fixture.session(10), 230.0, QStringLiteral("09:00:00"), 4.0, 0.4);
    fixture.models.signaller()->emitAnimalRecordOpened(animal);
    fixture.weigh(250, true);
    QCOMPARE(fixture.shown(QStringLiteral("weightgain")), QStringLiteral("20.00"));

    fixture.models.signaller()->emitEndOfAnimal(animal);
    for (const QString& column : kColumns)
        QVERIFY2(fixture.shown(column) == kNone, qPrintable(column));
    // The next weight of no animal computes nothing.
    fixture.weigh(260, true);
    // Had the old 230 been kept, the weight of 260 would give 30.00 here.
    QCOMPARE(fixture.shown(QStringLiteral("weightgain")), kNone);
}

void TestWeightGainModel::nextAnimalKeepsNothingOfTheLast_data()
{
    // The next animal's own earlier weighings; the expected columns in the
    // order of kColumns.
    QTest::addColumn<QList<Earlier>>("earlier");
    QTest::addColumn<QStringList>("expected");
    const QVariant none;
    QTest::newRow("none") << QList<Earlier>{} << QStringList{"-", "-", "-", "-", "-", "-", "-", "-", "-"};
    // 250 - 240 = 10.00, over 5 days 2.00. The stored gains are left out on purpose: the last
    // animal has 4.0 and 0.4, so anything but "-" in those columns would be left over from it.
    QTest::newRow("one without stored gains")
        << QList<Earlier>{{5, 240.0, "09:00:00", none, none}}
        << QStringList{"10.00", "2.00", "10.00", "2.00", "5", "5", "240.00", "-", "-"};
}

// The record of the next animal opens while the last one's is still in the
// model (no end of animal between them): nothing of the last one stays.
void TestWeightGainModel::nextAnimalKeepsNothingOfTheLast()
{
    QFETCH(QList<Earlier>, earlier);
    QFETCH(QStringList, expected);
    FeatureFixture fixture;
    QVERIFY(fixture.isOpen());
    const qint64 last = ModelsFixture::addAnimal(QStringLiteral("E1"));
    FeatureFixture::addWeighing(last, fixture.session(20), 200.0, QStringLiteral("09:00:00"), 3.0, 0.3);
    FeatureFixture::addWeighing(last, fixture.session(10), 230.0, QStringLiteral("09:00:00"), 4.0, 0.4);
    const qint64 next = ModelsFixture::addAnimal(QStringLiteral("E2"));
    for (const Earlier& weighing : earlier)
        FeatureFixture::addWeighing(next, fixture.session(weighing.days), weighing.weight, weighing.time,
                                    weighing.gain, weighing.dailyGain);
    fixture.models.signaller()->emitAnimalRecordOpened(last);
    fixture.weigh(250, true);
    QCOMPARE(fixture.shown(QStringLiteral("weightgain")), QStringLiteral("20.00"));

    fixture.models.signaller()->emitAnimalRecordOpened(next);
    // The weight is the same 250 as for the last animal, so the columns can differ only because
    // the animal did.
    fixture.weigh(250, true);
    QStringList shown;
    for (const QString& column : kColumns)
        shown << fixture.shown(column);
    QCOMPARE(shown, expected);
    // The squared gain has to follow the new animal too: 10 * 10 = 100.00, where the last one's
    // gain of 20 would give 400. Without a gain it is an empty string.
    QCOMPARE(WeightGainModel::m_instance->recentSquaredGain(), expected.first() == kNone ? QString() : "100.00");
}

// While the state machine is frozen a new weight must leave the results alone: 270 would give
// 40.00, yet 20.00 stays. After the freeze ends the same 270 is taken.
void TestWeightGainModel::frozenWeightChangesNothing()
{
    FeatureFixture fixture;
    QVERIFY(fixture.isOpen());
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E1"));
    FeatureFixture::addWeighing(animal, fixture.session(10), 230.0, QStringLiteral("09:00:00"));
    fixture.models.signaller()->emitAnimalRecordOpened(animal);
    fixture.weigh(250, true);
    SM::ISessionStateMachine::instance()->setFreeze(true);
    fixture.weigh(270, true);
    QCOMPARE(fixture.shown(QStringLiteral("weightgain")), QStringLiteral("20.00"));
    QCOMPARE(fixture.shown(QStringLiteral("dailyweightgain")), QStringLiteral("2.00"));
    SM::ISessionStateMachine::instance()->setFreeze(false);
    fixture.weigh(270, true);
    QCOMPARE(fixture.shown(QStringLiteral("weightgain")), QStringLiteral("40.00"));
}

void TestWeightGainModel::forcedUpdate_data()
{
    // The weight typed into the edited record, which takes the place of the live weight in the
    // calculation.
    QTest::addColumn<double>("weight");
    QTest::addColumn<QVariantMap>("expected");

    // The edited record's session started 5 days ago; the animal was weighed
    // 15 days ago (200), 2 days ago (after that session: not earlier) and today.
    QTest::newRow("new weight") << 220.0
                                << QVariantMap{{"weightgain", "20.00"},     {"dailyweightgain", "2.00"},
                                               {"gaindays", "10"},          {"previousweight", "200.00"},
                                               {"totaldays", "10"},         {"overallweightgain", "20.00"},
                                               {"previousweightgain", "1.50"}};
    // The gains are expected as invalid variants, while days, previous weight and previous gain do
    // not depend on the new weight and are still returned.
    QTest::newRow("a weight of 0 gives no gains")
        << 0.0
        << QVariantMap{{"weightgain", QVariant()}, {"dailyweightgain", QVariant()}, {"gaindays", "10"},
                       {"previousweight", "200.00"}, {"totaldays", "10"}, {"overallweightgain", QVariant()},
                       {"previousweightgain", "1.50"}};
}

// Recalculating a stored record of one animal while another stands on the platform must return its
// results in the map only, without changing the live columns or sending their signals.
void TestWeightGainModel::forcedUpdate()
{
    QFETCH(double, weight);
    QFETCH(QVariantMap, expected);

    FeatureFixture fixture;
    QVERIFY(fixture.isOpen());
    // The animal on the platform.
    const qint64 live = ModelsFixture::addAnimal(QStringLiteral("E1"));
    FeatureFixture::addWeighing(live, fixture.session(10), 230.0, QStringLiteral("09:00:00"));
    fixture.models.signaller()->emitAnimalRecordOpened(live);
    fixture.weigh(250, true);

    const qint64 edited = ModelsFixture::addAnimal(QStringLiteral("E2"));
    FeatureFixture::addWeighing(edited, fixture.session(15), 200.0, QStringLiteral("09:00:00"), 1.5);
    // This is the record being edited. Its own session does not count as earlier, so the previous
    // weight is 200 and not 205.
    FeatureFixture::addWeighing(edited, fixture.session(5), 205.0, QStringLiteral("09:00:00"));
    FeatureFixture::addWeighing(edited, fixture.session(2), 300.0, QStringLiteral("09:00:00"));
    FeatureFixture::addWeighing(edited, 1, 310.0, QStringLiteral("09:00:00"));

    // The spies are created after the live weighing and just before the call, so the counts of 0
    // checked below cover the forced update alone.
    QSignalSpy dailyChanged(fixture.mapper->mapDbColumnNameToFeature(QStringLiteral("dailyweightgain")),
                            &AbstractFeature::valueChanged);
    QSignalSpy gainChanged(fixture.model, &AbstractFeature::valueChanged);
    const QMap<QString, QVariant> results =
        fixture.model->forceUpdatePrevWeightAndWeightGain(fixture.session(5), edited, weight);
    // Only the listed keys are compared. value() returns an invalid variant for an absent key, so
    // an expected QVariant() accepts a missing entry too.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(results.value(it.key()) == it.value(),
                 qPrintable(it.key() + QStringLiteral(": ") + results.value(it.key()).toString()));

    // The animal on the platform is not touched, and the next weight of it
    // still counts from its own earlier weighing.
    QCOMPARE(dailyChanged.count(), 0);
    QCOMPARE(gainChanged.count(), 0);
    QCOMPARE(fixture.shown(QStringLiteral("weightgain")), QStringLiteral("20.00"));
    QCOMPARE(fixture.shown(QStringLiteral("previousweight")), QStringLiteral("230.00"));
    // 260 - 230 = 30.00 and 30 / 10 days = 3.00. Had the edited animal's 200 replaced the kept
    // weight, the gain would be 60.00.
    fixture.weigh(260, true);
    QCOMPARE(fixture.shown(QStringLiteral("weightgain")), QStringLiteral("30.00"));
    QCOMPARE(fixture.shown(QStringLiteral("dailyweightgain")), QStringLiteral("3.00"));
}

void TestWeightGainModel::currentSessionDate_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QDateTime>("expected");

    QTest::newRow("seconds") << QVariant(daysBefore(3).toSecsSinceEpoch()) << daysBefore(3);
    // A plain date carries no time of day, so it is read as local midnight of that day.
    QTest::newRow("date text of the database core")
        << QVariant(kToday.addDays(-4).toString(QStringLiteral("yyyy-MM-dd")))
        << QDateTime(kToday.addDays(-4), QTime(0, 0));
    QTest::newRow("neither: the time of reading") << QVariant(QStringLiteral("soon")) << daysBefore(0, 15);
    // A null string, which Qt's SQL binding writes as NULL.
    QTest::newRow("no date: the time of reading") << QVariant(QVariant::String) << daysBefore(0, 15);
}

void TestWeightGainModel::currentSessionDate()
{
    QFETCH(QVariant, stored);
    QFETCH(QDateTime, expected);

    FeatureFixture fixture;
    QVERIFY(fixture.isOpen());
    TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionstartdate = ? WHERE sessionid = 1"), {stored});
    // The row is changed after the fixture was set up, so the handler is called directly to make
    // the model read the session date again.
    fixture.model->eh_currentSessionIdChanged();
    QCOMPARE(fixture.model->currentSessionDate(), expected);
}

void TestWeightGainModel::liveWeightNeverQueries()
{
    FeatureFixture fixture;
    QVERIFY(fixture.isOpen());
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E1"));
    FeatureFixture::addWeighing(animal, fixture.session(10), 230.0, QStringLiteral("09:00:00"));
    fixture.models.signaller()->emitAnimalRecordOpened(animal);
    fixture.weigh(250, true);
    // A weighing added now is not seen until the animal opens again.
    FeatureFixture::addWeighing(animal, fixture.session(1), 245.0, QStringLiteral("09:00:00"));
    // The earlier weighing kept since the record opened gives 255 - 230 = 25.00. A fresh query
    // would find the 245 of yesterday and give 10.00.
    fixture.weigh(255, true);
    QCOMPARE(fixture.shown(QStringLiteral("weightgain")), QStringLiteral("25.00"));
}

// Supplies main(). The moc file is included below it because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TestWeightGainModel)
#include "tst_weightgainmodel.moc"
