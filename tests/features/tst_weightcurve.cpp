// QUORVEL_TEST_TIMEZONES
#include "mvp/weightcurve/iweightcurveplotview.h"
#include "mvp/weightcurve/weightcurveplot.h"
#include "mvp/weightcurve/weightcurveplotpresenter.h"

#include "../database/models_fixture.h"
#include "customwidgets/customcombobox.h"
#include "features/featureclock.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Checks the weight chart in three steps: the presenter's date, axis and label arithmetic alone,
// the presenter filling a recording view from a test database, and the plot widget storing its
// range choice. The clock stands at noon on 10 March 2025 while a test runs, so the expected chart
// limits are fixed dates. Weighings go straight into WeightTable, the presenter reads them when
// its animal or range changes, and CurveView keeps what it was last handed.
const QDate kCurveToday(2025, 3, 10);

// A call overwrites every field, so a check sees the latest refresh only; the -1 defaults tell a
// view that was never filled from one filled with 0.
class CurveView : public IWeightCurvePlotView
{
public:
    void populateCurvePlotData(const QVector<double>& x, const QVector<double>& w, const QString& start,
                               const QString& end, int m, int top, const QVector<double>& bx,
                               const QVector<double>& mins, const QVector<double>& maxs) override
    {
        xs = x;
        weights = w;
        startLabel = start;
        endLabel = end;
        months = m;
        maxWeight = top;
        bandXs = bx;
        sessionMins = mins;
        sessionMaxs = maxs;
    }

    QVector<double> xs, weights, bandXs, sessionMins, sessionMaxs;
    QString startLabel, endLabel;
    int months = -1;
    int maxWeight = -1;
};

// A weighing of the animal on that day, in the given session.
void curveWeighing(qint64 animal, qint64 session, const QDate& day, double weight)
{
    // The stamp is the local midnight that starts the day, in seconds since the epoch, so the
    // stored number depends on the time zone the test runs in.
    TestSql::exec(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, weight, datestamp) VALUES (?, ?, ?, ?)"),
                  {animal, session, weight, QDateTime(day, QTime(0, 0)).toSecsSinceEpoch()});
}

} // namespace

class TestWeightCurve : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startDate_data();
    void startDate();
    void weightAxisTop_data();
    void weightAxisTop();
    void axisLabels_data();
    void axisLabels();
    void pointsAndBand();
    void rangeChoiceSaved_data();
    void rangeChoiceSaved();
};

void TestWeightCurve::init()
{
    FeatureClock::setSource([] { return QDateTime(kCurveToday, QTime(12, 0)); });
    // The month names and the order of day and month in the expected labels come from this default
    // locale, which cleanup() leaves set.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void TestWeightCurve::cleanup()
{
    // An empty source takes the fixed time away, so that it does not outlive the test.
    FeatureClock::setSource({});
}

void TestWeightCurve::startDate_data()
{
    QTest::addColumn<int>("months");
    QTest::addColumn<QDate>("start");

    // Month ranges count the current month whole: they go back from 1 April 2025, and three months
    // before that is 1 January.
    QTest::newRow("3 months") << 3 << QDate(2025, 1, 1);
    QTest::newRow("6 months: over the year") << 6 << QDate(2024, 10, 1);
    QTest::newRow("12 months") << 12 << QDate(2024, 4, 1);
    // Year ranges start on 1 January and count the current year: 36 months are 2023, 2024 and
    // 2025, where going back from 1 April 2025 would give 1 April 2022.
    QTest::newRow("3 years") << 36 << QDate(2023, 1, 1);
    QTest::newRow("5 years") << 60 << QDate(2021, 1, 1);
}

void TestWeightCurve::startDate()
{
    QFETCH(int, months);
    QFETCH(QDate, start);
    QCOMPARE(WeightCurvePlotPresenter::calculatePlotStartDate(months), start);
}

void TestWeightCurve::weightAxisTop_data()
{
    QTest::addColumn<double>("highest");
    QTest::addColumn<int>("top");

    // Tops are 1, 2 or 5 times a power of ten and must leave some room above the highest weight:
    // 80 fits under 100, but 90 goes to 200, and 450 passes over 500 to 1000. Zero or a negative
    // weight still gives an axis of 100.
    QTest::newRow("0") << 0.0 << 100;
    QTest::newRow("80") << 80.0 << 100;
    QTest::newRow("90") << 90.0 << 200;
    QTest::newRow("400") << 400.0 << 500;
    QTest::newRow("450") << 450.0 << 1000;
    QTest::newRow("900") << 900.0 << 2000;
    QTest::newRow("6000") << 6000.0 << 10000;
    QTest::newRow("negative") << -1.0 << 100;
}

void TestWeightCurve::weightAxisTop()
{
    QFETCH(double, highest);
    QFETCH(int, top);
    WeightCurvePlotPresenter presenter(nullptr, nullptr);
    QCOMPARE(presenter.discretizeMaxWeight(highest), top);
}

void TestWeightCurve::axisLabels_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("label");

    // Dashed formats with the year last get a month name and a four-digit year, even from "yy";
    // the slashed and the year-first format stay as they are.
    QTest::newRow("dd-MM-yyyy") << "dd-MM-yyyy" << "1 Apr 2024";
    QTest::newRow("dd-MM-yy") << "dd-MM-yy" << "1 Apr 2024";
    QTest::newRow("MM-dd-yyyy") << "MM-dd-yyyy" << "Apr 1, 2024";
    QTest::newRow("dd/MM/yyyy") << "dd/MM/yyyy" << "01/04/2024";
    QTest::newRow("yyyy-MM-dd") << "yyyy-MM-dd" << "2024-04-01";
}

void TestWeightCurve::axisLabels()
{
    QFETCH(QString, format);
    QFETCH(QString, label);
    QCOMPARE(QLocale().toString(QDate(2024, 4, 1), WeightCurvePlotPresenter::shortenDateFormat(format)), label);
}

void TestWeightCurve::pointsAndBand()
{
    ModelsFixture fixture;
    QVERIFY(fixture.isOpen());
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E1"));
    const qint64 other = ModelsFixture::addAnimal(QStringLiteral("E2"));
    // Session 2 is long before the chart but its heaviest weight scales it.
    curveWeighing(animal, 2, QDate(2020, 5, 1), 300);
    // The top of 1000 below comes from this record of the other animal: the 300 kg alone would
    // need only 500.
    curveWeighing(other, 2, QDate(2020, 5, 1), 450);
    curveWeighing(animal, 1, QDate(2024, 4, 1), 200);
    curveWeighing(other, 1, QDate(2024, 4, 1), 150);
    curveWeighing(animal, 2, QDate(2024, 6, 16), 0);

    CurveView view;
    WeightCurvePlotPresenter presenter(&view, nullptr);
    presenter.setAnimalId(animal);
    // Setting the same animal again must not read the data a second time, hence one refresh after
    // two calls.
    presenter.setAnimalId(animal);
    QCOMPARE(presenter.refreshes(), 1);
    QCOMPARE(view.months, 12);
    QCOMPARE(view.maxWeight, 1000);
    // The weight of 0 is not plotted; the old session lies left of the axis.
    QCOMPARE(view.weights, (QVector<double>{300, 200}));
    QCOMPARE(view.xs.size(), 2);
    QVERIFY(view.xs.first() < 0);
    // 1 April 2024 is the first day of the twelve-month axis, so it lies at exactly 0.
    QCOMPARE(view.xs.last(), 0.0);
    QCOMPARE(view.bandXs, view.xs);
    // The band covers the whole session, not the charted animal alone: session 1 holds its 200 kg
    // and the other animal's 150 kg.
    QCOMPARE(view.sessionMins.last(), 150.0);
    QCOMPARE(view.sessionMaxs.last(), 200.0);
    QCOMPARE(view.startLabel, QStringLiteral("01/04/2024"));
    QCOMPARE(view.endLabel, QStringLiteral("01/04/2025"));

    presenter.setDateRange(3);
    QCOMPARE(presenter.refreshes(), 2);
    QCOMPARE(view.startLabel, QStringLiteral("01/01/2025"));
    // The id -5 is kept as -1, no animal: the curve empties and the axis falls back to its lowest
    // top.
    presenter.setAnimalId(-5);
    QCOMPARE(presenter.animalId(), qint64(-1));
    QVERIFY(view.xs.isEmpty());
    QCOMPARE(view.maxWeight, 100);

    // The 16th of a 30-day month two months after the start lies at 2.5.
    presenter.setDateRange(12);
    // April is month 0 and June month 2, and 15 of June's 30 days have passed: 2 + 15 / 30. The
    // record must be stored before setAnimalId() reads it.
    curveWeighing(other, 1, QDate(2024, 6, 16), 160);
    presenter.setAnimalId(other);
    QCOMPARE(view.xs.last(), 2.5);
}

void TestWeightCurve::rangeChoiceSaved_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shownIndex");

    QTest::newRow("3 years stored") << 36 << 3;
    QTest::newRow("an unknown range: 12 months") << 7 << 2;
}

void TestWeightCurve::rangeChoiceSaved()
{
    QFETCH(int, stored);
    QFETCH(int, shownIndex);
    ModelsFixture fixture;
    QVERIFY(fixture.isOpen());
    QObject parent;
    FontFactory::Initialise(&parent);
    StyleAttributeLibrary::Initialise(&parent);
    GeneralSetupModel* general = fixture.db().app()->generalSetupModel();
    general->setAnimalSummaryChartRange(stored);

    WeightCurvePlot plot(nullptr);
    QCOMPARE(plot.rangeSelector()->currentIndex(), shownIndex);
    QCOMPARE(plot.dateRangeInMonths(), shownIndex == 3 ? 36 : 12);
    // Showing 12 months for the unknown 7 must not write over the stored 7; the setting changes
    // when the user chooses.
    QCOMPARE(general->animalSummaryChartRange(), stored);

    QSignalSpy changed(&plot, &WeightCurvePlot::dateRangeChanged);
    // Index 4 differs from the starting index of both rows, so the selector really changes; the
    // signal carries the 60 months, not the index.
    plot.rangeSelector()->setCurrentIndex(4);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), 60);
    QCOMPARE(general->animalSummaryChartRange(), 60);
    QFile saved(QDir::current().absoluteFilePath(QuorvelApp::kCurrentSettingsFile));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("animalSummaryChartRange"));
    // The second plot shares nothing with the first but the settings, so it shows index 4 only if
    // the choice was stored there.
    WeightCurvePlot again(nullptr);
    QCOMPARE(again.rangeSelector()->currentIndex(), 4);
}

QTEST_MAIN(TestWeightCurve)
#include "tst_weightcurve.moc"
