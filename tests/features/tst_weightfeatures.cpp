// QUORVEL_TEST_TIMEZONES
#include "featurefixture.h"

#include "features/carcassweightmodel.h"
#include "features/predictionfeatures.h"
#include "features/targetweightfeatures.h"
#include "fieldsetup/fieldsettingsmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "statemachine/isessionstatemachine.h"

#include <QSignalSpy>
#include <QtTest>

using namespace featuretest;

namespace {

// Checks the figures worked out from a live weight: target weight with its difference and
// percentage, carcass weight, days to a target weight and weight on a target date. Apart from the
// table interpolation, which is tested as a plain function, each test builds its own fixture,
// feeds its settings, weights and events to the features and reads the result by column name. The
// two predictions also need a daily gain, which reaches them as a signal of the fixture's model. A
// figure that cannot be given shows as kNone. Settings go in before the triggering event, because
// days to target takes up a changed target only at its next event.
const QVector<int> kAges{3, 6, 9, 15, 22, 72};
// Entry i is the share of the mature weight reached at kAges[i] months, so the two lists must keep
// the same length and order.
const QVector<double> kFractions{0.2, 0.3, 0.4, 0.6, 0.9, 1.0};

} // namespace

class TestWeightFeatures : public QObject
{
    Q_OBJECT

private slots:
    void targetFromTable_data();
    void targetFromTable();
    void targetFeatures_data();
    void targetFeatures();
    void targetFollowsTheAnimal();
    void carcassWeight_data();
    void carcassWeight();
    void carcassWeightEvents();
    void daysToTarget_data();
    void daysToTarget();
    void weightOnDate_data();
    void weightOnDate();
    void predictionAnnouncements();
    void disabledForFleeceAndVelvet_data();
    void disabledForFleeceAndVelvet();

private:
    static FieldSettingsModel* settings(FeatureFixture& fixture)
    {
        // These are the settings of the fixture's own application, so a change made here reaches
        // the features whose results the test reads.
        return fixture.models.db().app()->fieldSettingsModel();
    }
};

void TestWeightFeatures::targetFromTable_data()
{
    QTest::addColumn<double>("mature");
    QTest::addColumn<int>("days");
    QTest::addColumn<QVector<int>>("ages");
    QTest::addColumn<QVector<double>>("fractions");
    QTest::addColumn<double>("target");

    // Days count as months of 365 / 12 days: 30 days are 0.986 months, and on the line from 0 at
    // birth to 0.2 at 3 months that gives 500 * 0.2 * 0.986 / 3 = 32.88.
    QTest::newRow("before the first age: from 0 at birth") << 500.0 << 30 << kAges << kFractions << 32.876712328767;
    // 365 days are 12 months, halfway between 9 (0.4) and 15 (0.6), so half of the 500.
    QTest::newRow("12 months: between 9 and 15") << 500.0 << 365 << kAges << kFractions << 250.0;
    // 24 months are 2 of the 50 months between the last two ages: 0.9 + 0.1 * 2 / 50 = 0.904,
    // times 500.
    QTest::newRow("24 months: between 22 and 72") << 500.0 << 730 << kAges << kFractions << 452.0;
    QTest::newRow("exactly the last age") << 500.0 << 2190 << kAges << kFractions << 500.0;
    QTest::newRow("past the table: the mature weight") << 500.0 << 3000 << kAges << kFractions << 500.0;
    // 300 days are 9.9 months, past the last age of 6: the full 500 counts, not the 250 of the
    // last entry.
    QTest::newRow("past a table short of 100 %")
        << 500.0 << 300 << QVector<int>{3, 6} << QVector<double>{0.2, 0.5} << 500.0;
    QTest::newRow("empty table") << 500.0 << 10 << QVector<int>{} << QVector<double>{} << 500.0;
    // An age of zero or less gives 0, which the target feature shows as no target.
    QTest::newRow("born today") << 500.0 << 0 << kAges << kFractions << 0.0;
    QTest::newRow("born in the future") << 500.0 << -10 << kAges << kFractions << 0.0;
    QTest::newRow("no mature weight") << 0.0 << 365 << kAges << kFractions << 0.0;
}

void TestWeightFeatures::targetFromTable()
{
    QFETCH(double, mature);
    QFETCH(int, days);
    QFETCH(QVector<int>, ages);
    QFETCH(QVector<double>, fractions);
    QFETCH(double, target);
    const QDate day(2026, 3, 10);
    // The birth date is counted back from a fixed day, so the age in days is exact; the tolerance
    // is for the fractions, which have no exact decimal form.
    QVERIFY(qAbs(CalculateTargetWeight(mature, day.addDays(-days), day, ages, fractions) - target) < 1e-6);
    // Without a valid birth date the result is 0 for every row, even those where an age past the
    // table gives the mature weight.
    QCOMPARE(CalculateTargetWeight(mature, QDate(), day, ages, fractions), 0.0);
}

void TestWeightFeatures::targetFeatures_data()
{
    QTest::addColumn<QVariant>("breed");
    QTest::addColumn<int>("ageDays");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<bool>("stable");
    QTest::addColumn<QStringList>("expected"); // target, difference, percentage

    QTest::newRow("under target") << QVariant("Angus") << 3000 << "480.0" << true
                                  << QStringList{"500.0", "-20.0", "96"};
    // Target and difference take their decimals from the scale's text, two in "300.00" and one in
    // "480.0"; the percentage is whole: 300 / 250 = 120.
    QTest::newRow("interpolated, two decimals") << QVariant("Angus") << 365 << "300.00" << true
                                                << QStringList{"250.00", "50.00", "120"};
    // The default weight is for a blank breed only: 480 - 400 = 80. A named breed that has no
    // weight, as in the next row, does not fall back on it.
    QTest::newRow("blank breed: the default weight") << QVariant() << 3000 << "480.0" << true
                                                     << QStringList{"400.0", "80.0", "120"};
    QTest::newRow("breed without a weight: no target") << QVariant("Hereford") << 3000 << "480.0" << true
                                                       << QStringList{"-", "-", "-"};
    // The target depends on the animal alone, while the difference and the percentage need a
    // stable weight to compare with it.
    QTest::newRow("unstable: only the target") << QVariant("Angus") << 3000 << "480.0" << false
                                               << QStringList{"500.0", "-", "-"};
    QTest::newRow("born today: no target") << QVariant("Angus") << 0 << "480.0" << true
                                           << QStringList{"-", "-", "-"};
}

void TestWeightFeatures::targetFeatures()
{
    QFETCH(QVariant, breed);
    QFETCH(int, ageDays);
    QFETCH(QString, weight);
    QFETCH(bool, stable);
    QFETCH(QStringList, expected);

    FeatureFixture fixture;
    QVERIFY(fixture.isOpen());
    // The interpolated row relies on the table set here giving 0.5 at 12 months: 500 * 0.5 = 250.
    settings(fixture)->resetTargetWeightBreedAgePercentages();
    settings(fixture)->setTargetWeightBreedWeights({{"Angus", 500}, {"default-breed", 400}});
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E1"), breed);
    QVERIFY(fixture.models.animals->updateAnimalRow(animal, QStringLiteral("dob"), kToday.addDays(-ageDays)));
    // The scale is set before the record opens, since opening it is what brings the results: they
    // need the weight, its stability and its number of decimals.
    fixture.scale.text = weight;
    fixture.scale.stable = stable;
    fixture.models.signaller()->emitAnimalRecordOpened(animal);
    const QStringList shown{fixture.shown("targetweight"), fixture.shown("targetweightdifference"),
                            fixture.shown("targetweightpercentage")};
    QCOMPARE(shown, expected);
}

void TestWeightFeatures::targetFollowsTheAnimal()
{
    FeatureFixture fixture;
    QVERIFY(fixture.isOpen());
    settings(fixture)->resetTargetWeightBreedAgePercentages();
    settings(fixture)->setTargetWeightBreedWeights({{"Angus", 500}});
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E1"), QStringLiteral("Angus"));
    QVERIFY(fixture.models.animals->updateAnimalRow(animal, QStringLiteral("dob"), kToday.addDays(-3000)));
    fixture.scale.text = QStringLiteral("480.0");
    fixture.scale.stable = true;
    fixture.models.signaller()->emitAnimalRecordOpened(animal);
    QCOMPARE(fixture.shown("targetweight"), QStringLiteral("500.0"));

    // A new breed weight counts at once, an edit of the row as well.
    settings(fixture)->setTargetWeightBreedWeights({{"Angus", 600}});
    QCOMPARE(fixture.shown("targetweight"), QStringLiteral("600.0"));
    QVERIFY(fixture.models.animals->updateAnimalRow(animal, QStringLiteral("dob"), kToday.addDays(-365)));
    // At 365 days the table gives half the mature weight, now 600 * 0.5.
    QCOMPARE(fixture.shown("targetweight"), QStringLiteral("300.0"));

    // The spy starts after the recalculations above, so it counts just the two resets: the end of
    // the animal and the unknown animal.
    QSignalSpy changed(TargetWeightFeature::m_instance, &AbstractFeature::valueChanged);
    fixture.models.signaller()->emitEndOfAnimal(animal);
    QCOMPARE(fixture.shown("targetweight"), kNone);
    QCOMPARE(fixture.shown("targetweightpercentage"), kNone);
    // Reset is announced even when there was nothing to clear.
    emit fixture.models.signaller()->unknownAnimal(AVMap());
    QCOMPARE(changed.count(), 2);
    // With no open animal, a row edit computes nothing.
    QVERIFY(fixture.models.animals->updateAnimalRow(animal, QStringLiteral("dob"), kToday.addDays(-3000)));
    QCOMPARE(fixture.shown("targetweight"), kNone);
}

void TestWeightFeatures::carcassWeight_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<bool>("stable");
    QTest::addColumn<QString>("expected");

    // 420.5 * 0.525 = 220.76, rounded to the one decimal of the scale's text.
    QTest::newRow("52.5 % with one decimal") << 52.5 << "420.5" << true << "220.8";
    QTest::newRow("100 %: the live weight") << 100.0 << "420.5" << true << "420.5";
    // 0 % is a valid setting: it gives a weight of zero with the scale's two decimals, not a
    // blank.
    QTest::newRow("0 %") << 0.0 << "420.50" << true << "0.00";
    QTest::newRow("whole kilograms") << 50.0 << "422" << true << "211";
    QTest::newRow("unstable: none") << 50.0 << "420.5" << false << kNone;
}

void TestWeightFeatures::carcassWeight()
{
    QFETCH(double, percent);
    QFETCH(QString, weight);
    QFETCH(bool, stable);
    QFETCH(QString, expected);

    FeatureFixture fixture;
    QVERIFY(fixture.isOpen());
    settings(fixture)->setCarcassWeightPercent(percent);
    fixture.scale.text = weight;
    fixture.scale.stable = stable;
    // The handler is called directly with the same weight as the scale's text, since the text
    // decides the decimals shown.
    CarcassWeightModel::m_instance->eh_calculateCarcassWeight(weight.toDouble(), stable);
    QCOMPARE(fixture.shown("carcassweight"), expected);
}

void TestWeightFeatures::carcassWeightEvents()
{
    FeatureFixture fixture;
    QVERIFY(fixture.isOpen());
    CarcassWeightModel* carcass = CarcassWeightModel::m_instance;
    settings(fixture)->setCarcassWeightPercent(50);
    fixture.scale.text = QStringLiteral("400.0");
    fixture.scale.stable = true;
    QSignalSpy changed(carcass, &AbstractFeature::valueChanged);
    carcass->eh_calculateCarcassWeight(400, true);
    // The second identical weight gives 200.0 again, and an unchanged value is not announced.
    carcass->eh_calculateCarcassWeight(400, true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(fixture.shown("carcassweight"), QStringLiteral("200.0"));
    // A new percentage counts at once.
    settings(fixture)->setCarcassWeightPercent(60);
    QCOMPARE(fixture.shown("carcassweight"), QStringLiteral("240.0"));
    // A frozen weight changes nothing.
    SM::ISessionStateMachine::instance()->setFreeze(true);
    carcass->eh_calculateCarcassWeight(500, true);
    QCOMPARE(fixture.shown("carcassweight"), QStringLiteral("240.0"));
    // The freeze ends before the connection checks, so the blank they end with comes from the lost
    // connection and not from a frozen state.
    SM::ISessionStateMachine::instance()->setFreeze(false);
    // A loadbar that connects leaves the figure standing; losing it clears the figure, as there is
    // no live weight behind it any more.
    carcass->eh_loadbarConnectStatusChanged(true);
    QCOMPARE(fixture.shown("carcassweight"), QStringLiteral("240.0"));
    carcass->eh_loadbarConnectStatusChanged(false);
    QCOMPARE(fixture.shown("carcassweight"), kNone);
}

void TestWeightFeatures::daysToTarget_data()
{
    QTest::addColumn<double>("weight");
    QTest::addColumn<QString>("gain");
    QTest::addColumn<QString>("expected");

    // (375 - 300) / 0.50 = 150.
    QTest::newRow("150 days") << 300.0 << "0.50" << "150";
    // 75 / 0.70 = 107.14: part of a day is cut off.
    QTest::newRow("truncated") << 300.0 << "0.70" << "107";
    // (375 - 380) / 0.50 = -10: a negative number of days means the target is behind, so nothing
    // is shown.
    QTest::newRow("past the target") << 380.0 << "0.50" << kNone;
    // -0.2 / 0.50 = -0.4 is cut to 0, which is no longer negative. A check for negative days made
    // before the cut would blank this row.
    QTest::newRow("just past: truncated to 0") << 375.2 << "0.50" << "0";
    // -25 / -0.50 = 50: a falling weight reaches a lower target, so the signs of the distance and
    // the gain count together, not the gain's alone.
    QTest::newRow("losing weight down to the target") << 400.0 << "-0.50" << "50";
    QTest::newRow("no gain") << 300.0 << AbstractFeature::kInvalidValue << kNone;
    QTest::newRow("empty gain") << 300.0 << "" << kNone;
    // A gain of zero never reaches the target and would divide by zero.
    QTest::newRow("zero gain") << 300.0 << "0.00" << kNone;
}

void TestWeightFeatures::daysToTarget()
{
    QFETCH(double, weight);
    QFETCH(QString, gain);
    QFETCH(QString, expected);

    FeatureFixture fixture;
    QVERIFY(fixture.isOpen());
    settings(fixture)->setTargetWeightInDTT(375);
    DaysToTargetWeightModel::m_instance->eh_weightChanged(weight, true);
    // The gain arrives as text, after the weight; the feature keeps the weight and works out the
    // days once it has both.
    emit fixture.model->overallDailyWeightGainChanged(gain);
    QCOMPARE(fixture.shown("daystoweight"), expected);
}

void TestWeightFeatures::weightOnDate_data()
{
    QTest::addColumn<int>("daysAhead");
    QTest::addColumn<double>("weight");
    QTest::addColumn<QString>("gain");
    QTest::addColumn<QString>("expected");

    // 300.7 + 30 * 0.85 = 326.2, shown in whole kilograms.
    QTest::newRow("30 days ahead") << 30 << 300.7 << "0.85" << "326";
    // Unlike days to target, a zero gain is usable here: the weight stays 300.7, which is cut to
    // 300 and not rounded to 301.
    QTest::newRow("zero gain: the weight") << 30 << 300.7 << "0.00" << "300";
    // 10 - 30 * 1.00 = -20: a weight below zero is not shown.
    QTest::newRow("losing below nothing") << 30 << 10.0 << "-1.00" << kNone;
    // The date must lie ahead: with no days to go there is no prediction, not even the present
    // weight.
    QTest::newRow("target date today") << 0 << 300.7 << "0.85" << kNone;
    QTest::newRow("target date past") << -3 << 300.7 << "0.85" << kNone;
    QTest::newRow("no gain") << 30 << 300.7 << AbstractFeature::kInvalidValue << kNone;
}

void TestWeightFeatures::weightOnDate()
{
    QFETCH(int, daysAhead);
    QFETCH(double, weight);
    QFETCH(QString, gain);
    QFETCH(QString, expected);

    FeatureFixture fixture;
    QVERIFY(fixture.isOpen());
    settings(fixture)->setTargetDate(kToday.addDays(daysAhead));
    WeightOnDateModel::m_instance->eh_weightChanged(weight, true);
    emit fixture.model->overallDailyWeightGainChanged(gain);
    QCOMPARE(fixture.shown("weightondate"), expected);
}

void TestWeightFeatures::predictionAnnouncements()
{
    FeatureFixture fixture;
    QVERIFY(fixture.isOpen());
    settings(fixture)->setTargetWeightInDTT(375);
    DaysToTargetWeightModel* days = DaysToTargetWeightModel::m_instance;
    QSignalSpy changed(days, &AbstractFeature::valueChanged);
    // No gain is known yet, so this weight announces a blank; the gain then gives 75 / 0.50 = 150,
    // and the repeated weight leaves it unchanged and silent.
    days->eh_weightChanged(300, true);
    emit fixture.model->overallDailyWeightGainChanged(QStringLiteral("0.50"));
    days->eh_weightChanged(300, true);
    QCOMPARE(changed.count(), 2); // blank once, then 150 once
    emit fixture.model->overallDailyWeightGainChanged(AbstractFeature::kInvalidValue);
    // The figure is already blank from the invalid gain, yet this event announces it again, unlike
    // a repeated number.
    days->eh_weightChanged(300, false);
    QCOMPARE(changed.count(), 4); // every blank is announced
    // A new target counts at the next announcement only.
    emit fixture.model->overallDailyWeightGainChanged(QStringLiteral("0.50"));
    settings(fixture)->setTargetWeightInDTT(400);
    QCOMPARE(fixture.shown("daystoweight"), QStringLiteral("150"));
    // The same weight again is enough to take up the new target: (400 - 300) / 0.50 = 200.
    days->eh_weightChanged(300, true);
    QCOMPARE(fixture.shown("daystoweight"), QStringLiteral("200"));
}

void TestWeightFeatures::disabledForFleeceAndVelvet_data()
{
    QTest::addColumn<int>("recording");
    QTest::addColumn<bool>("enabled");

    // The recording types travel through the table as plain numbers and are cast back where the
    // test sets them.
    QTest::newRow("live") << int(IRecordingSetupModel::LiveWeight) << true;
    QTest::newRow("fleece") << int(IRecordingSetupModel::FleeceWeight) << false;
    QTest::newRow("velvet") << int(IRecordingSetupModel::VelvetWeight) << false;
}

void TestWeightFeatures::disabledForFleeceAndVelvet()
{
    QFETCH(int, recording);
    QFETCH(bool, enabled);

    FeatureFixture fixture;
    QVERIFY(fixture.isOpen());
    fixture.models.db().app()->recordingSetupModel()->setWeightRecordingType(
        IRecordingSetupModel::WeightRecordingType(recording));
    for (const char* column : {"carcassweight", "targetweight", "targetweightdifference", "targetweightpercentage",
                               "daystoweight", "weightondate"}) {
        const QString name = QString::fromLatin1(column);
        // Being enabled takes both a visible field and live weight recording. With the field
        // shown, the recording type alone decides; with it hidden, the feature must be off under
        // live weight too.
        fixture.models.db().layouts()->setFieldVisible(name, true);
        // One row checks six columns, so the column's name is the failure message that tells which
        // of them went wrong.
        QVERIFY2(fixture.mapper->mapDbColumnNameToFeature(name)->isEnabled() == enabled, column);
        fixture.models.db().layouts()->setFieldVisible(name, false);
        QVERIFY2(!fixture.mapper->mapDbColumnNameToFeature(name)->isEnabled(), column);
    }
}

QTEST_MAIN(TestWeightFeatures)
#include "tst_weightfeatures.moc"
