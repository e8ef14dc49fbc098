// QUORVEL_TEST_TIMEZONES
#include "featurefixture.h"

#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"

#include <QSignalSpy>
#include <QtTest>

using namespace featuretest;

// Checks the step between the weight gain model and the form. Most tests emit the model's signals
// by hand with chosen values, so they cover how a feature turns a number or a text into what it
// shows, not how a gain is calculated. The enabled and units tests change the recording type,
// field visibility and weight unit instead. Each run builds its own FeatureFixture, which installs
// the shared clock, live weight and features and takes them down again, so no value carries over.
class TestGainFeatures : public QObject
{
    Q_OBJECT

private slots:
    void numbersFromTheModel_data();
    void numbersFromTheModel();
    void textsFromTheModel_data();
    void textsFromTheModel();
    void dayCountAnnouncements();
    void enabled_data();
    void enabled();
    void units_data();
    void units();
};

// The weight gain model's numbers, as each feature shows them.
void TestGainFeatures::numbersFromTheModel_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("shown");

    QTest::newRow("previous weight") << "previousweight" << 0.25 << "0.25";
    // Zero is a real previous weight and is shown with two decimals, whereas the -1 of the next
    // row means there is none.
    QTest::newRow("previous weight zero") << "previousweight" << 0.0 << "0.00";
    QTest::newRow("no previous weight") << "previousweight" << -1.0 << kNone;
    // A gain may be negative, so -1 cannot mark a missing one; -9999.99 does. The neighbouring
    // -9999.98 must still be shown, which rules out a comparison that tolerates a hundredth.
    QTest::newRow("previous gain") << "previousweightgain" << -9999.98 << "-9999.98";
    QTest::newRow("no previous gain") << "previousweightgain" << -9999.99 << kNone;
    QTest::newRow("previous daily gain") << "previousdailyweightgain" << 1.25 << "1.25";
    QTest::newRow("no previous daily gain") << "previousdailyweightgain" << -9999.99 << kNone;
    QTest::newRow("total days") << "totaldays" << 12.0 << "12";
    QTest::newRow("no total days") << "totaldays" << -1.0 << kNone;
    // The two day counts treat negatives differently: total days hides -5 just like -1, while gain
    // days hides its marker -1 but shows -5.
    QTest::newRow("negative total days") << "totaldays" << -5.0 << kNone;
    QTest::newRow("gain days") << "gaindays" << 0.0 << "0";
    QTest::newRow("no gain days") << "gaindays" << -1.0 << kNone;
    QTest::newRow("negative gain days") << "gaindays" << -5.0 << "-5";
}

void TestGainFeatures::numbersFromTheModel()
{
    QFETCH(QString, column);
    QFETCH(double, number);
    QFETCH(QString, shown);

    FeatureFixture fixture;
    QVERIFY(fixture.isOpen());
    WeightGainModel* model = fixture.model;
    // Each column has its own signal, and the final branch takes whatever is not named before it,
    // here gaindays. A new column in the table therefore needs a branch of its own. The day counts
    // travel as int, hence the casts from the double column.
    if (column == QLatin1String("previousweight"))
        emit model->previousWeightChanged(number);
    else if (column == QLatin1String("previousweightgain"))
        emit model->previousWeightGainChanged(number);
    else if (column == QLatin1String("previousdailyweightgain"))
        emit model->previousDailyWeightGainChanged(number);
    else if (column == QLatin1String("totaldays"))
        emit model->totalDaysChanged(int(number));
    else
        emit model->weightGainDaysChanged(int(number));
    QCOMPARE(fixture.shown(column), shown);
}

void TestGainFeatures::textsFromTheModel_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // Three columns with four texts each make twelve rows. The column goes into the row name,
    // which keeps the names distinct.
    for (const char* column : {"dailyweightgain", "overallweightgain", "overalldailyweightgain"}) {
        // These signals carry finished text, and the feature must keep it: turning 12.50 into a
        // number and back could lose the trailing zero.
        QTest::addRow("%s: kept as written", column) << column << "12.50" << "12.50";
        QTest::addRow("%s: negative", column) << column << "-3.00" << "-3.00";
        QTest::addRow("%s: no gain", column) << column << AbstractFeature::kInvalidValue << kNone;
        // Text that does not convert to a number leaves the feature without a valid value, just as
        // kInvalidValue does.
        QTest::addRow("%s: not a number", column) << column << "n/a" << kNone;
    }
}

void TestGainFeatures::textsFromTheModel()
{
    QFETCH(QString, column);
    QFETCH(QString, text);
    QFETCH(QString, shown);

    FeatureFixture fixture;
    QVERIFY(fixture.isOpen());
    // A valid value first, so that "no gain" is a change.
    for (const QString& sent : {QStringLiteral("1.00"), text}) {
        // The daily gain is fed by the model's recent daily gain; the overall daily gain has a
        // separate signal, sent in the last branch.
        if (column == QLatin1String("dailyweightgain"))
            emit fixture.model->recentDailyWeightGainChanged(sent);
        else if (column == QLatin1String("overallweightgain"))
            emit fixture.model->overallWeightGainChanged(sent);
        else
            emit fixture.model->overallDailyWeightGainChanged(sent);
    }
    QCOMPARE(fixture.shown(column), shown);
}

void TestGainFeatures::dayCountAnnouncements()
{
    FeatureFixture fixture;
    QVERIFY(fixture.isOpen());
    // The spies are made after the fixture, so changes during start-up are not counted.
    QSignalSpy gainDays(fixture.mapper->mapDbColumnNameToFeature(QStringLiteral("gaindays")),
                        &AbstractFeature::valueChanged);
    QSignalSpy totalDays(fixture.mapper->mapDbColumnNameToFeature(QStringLiteral("totaldays")),
                         &AbstractFeature::valueChanged);
    QSignalSpy previous(fixture.mapper->mapDbColumnNameToFeature(QStringLiteral("previousweight")),
                        &AbstractFeature::valueChanged);
    for (int i = 0; i < 2; ++i) {
        emit fixture.model->weightGainDaysChanged(7);
        emit fixture.model->totalDaysChanged(7);
        emit fixture.model->previousWeightChanged(230);
    }
    // Gain days announces both signals although the 7 is unchanged. Total days and previous weight
    // announce a change of value only, so the second round adds nothing to their counts.
    QCOMPARE(gainDays.count(), 2);
    QCOMPARE(totalDays.count(), 1);
    QCOMPARE(previous.count(), 1);
}

void TestGainFeatures::enabled_data()
{
    QTest::addColumn<int>("recording");
    QTest::addColumn<bool>("shownOnForm");
    // Enabled, in the order of the columns below.
    QTest::addColumn<QList<bool>>("expected");

    const int live = IRecordingSetupModel::LiveWeight;
    const int fleece = IRecordingSetupModel::FleeceWeight;
    const int velvet = IRecordingSetupModel::VelvetWeight;
    // The first five flags belong to the current gains, which need both live weight recording and
    // a visible field. The last four, the previous values and total days, need visibility alone
    // and so stay on for fleece and velvet.
    QTest::newRow("live weight, shown") << live << true << QList<bool>{true, true, true, true, true, true, true, true, true};
    QTest::newRow("live weight, hidden")
        << live << false << QList<bool>{false, false, false, false, false, false, false, false, false};
    QTest::newRow("fleece: only the previous values")
        << fleece << true << QList<bool>{false, false, false, false, false, true, true, true, true};
    QTest::newRow("velvet: only the previous values")
        << velvet << true << QList<bool>{false, false, false, false, false, true, true, true, true};
}

void TestGainFeatures::enabled()
{
    QFETCH(int, recording);
    QFETCH(bool, shownOnForm);
    QFETCH(QList<bool>, expected);

    // This order has to match the lists in enabled_data, because the results are compared by
    // position.
    const QStringList columns{"weightgain",     "dailyweightgain",    "overallweightgain",
                              "overalldailyweightgain", "gaindays", "previousweight",
                              "previousweightgain", "previousdailyweightgain", "totaldays"};
    FeatureFixture fixture;
    QVERIFY(fixture.isOpen());
    // Recording type and visibility change after the features are made, so isEnabled has to answer
    // from the current settings.
    fixture.models.db().app()->recordingSetupModel()->setWeightRecordingType(
        IRecordingSetupModel::WeightRecordingType(recording));
    for (const QString& column : columns)
        fixture.models.db().layouts()->setFieldVisible(column, shownOnForm);
    QList<bool> enabled;
    for (const QString& column : columns)
        enabled << fixture.mapper->mapDbColumnNameToFeature(column)->isEnabled();
    QCOMPARE(enabled, expected);
}

void TestGainFeatures::units_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("expected");

    // weightgain, dailyweightgain, previousweight, totaldays
    QTest::newRow("kilograms") << int(units::weight::Kilograms) << QStringList{"kg", "kg/day", "kg", ""};
    // The daily gain adds "/day" to the weight unit, and a count of days has no unit at all.
    QTest::newRow("pounds") << int(units::weight::Pounds) << QStringList{"lb", "lb/day", "lb", ""};
}

void TestGainFeatures::units()
{
    QFETCH(int, unit);
    QFETCH(QStringList, expected);

    FeatureFixture fixture;
    QVERIFY(fixture.isOpen());
    // The unit is set on features that already exist; the two rows could not both pass if a
    // feature kept the unit it started with.
    fixture.models.db().app()->weighingSetupModel()->setWeightUnits(units::weight::WeightUnits(unit));
    QStringList shown;
    for (const char* column : {"weightgain", "dailyweightgain", "previousweight", "totaldays"})
        shown << fixture.mapper->mapDbColumnNameToFeature(QString::fromLatin1(column))->getUnits();
    QCOMPARE(shown, expected);
}

QTEST_MAIN(TestGainFeatures)
#include "tst_gainfeatures.moc"
